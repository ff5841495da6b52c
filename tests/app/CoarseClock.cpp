#include "CoarseClock.h"

#include <sys/time.h>
#include <time.h>

namespace {

int coarse = 0;

}  // namespace

// Replaces the C library's for the whole test program (the executable's definition comes first
// in the dynamic linker's search, also before the sanitizer runtime's).
extern "C" int gettimeofday(struct timeval *tv, void *) __THROW
{
    struct timespec now;
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return -1;
    tv->tv_sec = now.tv_sec;
    tv->tv_usec = now.tv_nsec / 1000;
    if (coarse) tv->tv_usec -= tv->tv_usec % 1000;
    return 0;
}

namespace xzavapp {

CoarseClock::CoarseClock()
{
    ++coarse;
}

CoarseClock::~CoarseClock()
{
    --coarse;
}

}  // namespace xzavapp
