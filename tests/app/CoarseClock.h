// The wall clock of the test program at millisecond resolution, as on a machine whose clock has
// no finer one: gettimeofday, which the toolkit reads for its timers, is the program's own
// (interposed in front of the C library) and rounds down to the millisecond while a
// CoarseClock exists. Two timers added with the same delay within one millisecond then fall
// due at the same moment, and the toolkit runs them in the reverse order of adding them.
#pragma once

namespace xzavapp {

class CoarseClock {
public:
    CoarseClock();
    ~CoarseClock();
    CoarseClock(const CoarseClock &) = delete;
    CoarseClock &operator=(const CoarseClock &) = delete;
};

}  // namespace xzavapp
