// XzavDemo: the arithmetic of the demo mode, apart from the windows that show it. It moves the
// one time line of the program (ClkTimeLine) through rolling cycles of an estimation phase and
// a prediction phase, with the parameters and counters of XzavDemoParam. The main window
// drives it from its demo timer, notifies the time-line observee and shows the clocks.
//
// With the defaults (estimExec 60, predictExec 240, estimIter 1, predictIter 2, predict 1800)
// a cycle lasts 300 demo seconds: the estimation marker sweeps the estimation interval in
// seconds 1 to 60, the prediction marker sweeps the prediction interval twice in seconds 61 to
// 241, and at second 300 the intervals move on to the new cycle time.
#pragma once

#include <string>

class ClkTimeLine;
class XzavDemoParam;

class XzavDemo {
public:
    XzavDemo(ClkTimeLine *timeLine, XzavDemoParam *demoParam);

    // The demo is switched on: the time line's current time and the cycle time := start; the
    // estimation interval [start - estim1, start] with its marker at its start (estim :=
    // estim1), the prediction interval [start, start + predict] with its marker at its start;
    // both iteration counters 1; first cycle; the cycle flags and the time line's labels are
    // cleared. The caller notifies the time line with scope 0.
    void switchOn();
    // The demo is switched off: the cycle flags and the time line's labels are cleared.
    void switchOff();

    // What one demo step did.
    struct Step {
        bool cycleEnded;       // the cycle is over: the caller starts the next (nextCycle)
        bool predictionShown;  // the prediction phase ran: the demo clock shows its marker
    };
    // One demo step, after the caller advanced the current time by one second: moves the
    // estimation or prediction marker and counts the iterations; sets the labels
    // ("count/total") unless the cycle ended. The cycle time is set to the current time at
    // the end of a cycle.
    Step step();

    // Starts the next cycle at the cycle time: estim := estimExec + predictExec (a change of
    // the execution times takes effect one cycle later, every other cycle); the estimation
    // interval ends and the prediction interval starts at the cycle time; counters 1. The
    // markers stay. The caller notifies the time line with scope 0.
    void nextCycle();

    int firstCycle() const { return _firstCycle; }
    int alternation() const { return _alternation; }
    int predictionDone() const { return _predictionDone; }

private:
    ClkTimeLine *_tl;
    XzavDemoParam *_dp;
    int _firstCycle;
    int _alternation;
    int _predictionDone;
};

// The ten demo-parameter fields and the checks of the values typed into them, so that no demo
// step divides by zero and no time wraps.
namespace XzavDemoCheck {

enum Field {
    UpdatePeriod,
    InitEstimInt,
    EstimInt,
    PredicInt,
    EstimExec,
    PredicExec,
    EstimIter,
    PredicIter,
    Speed
};

// The member name of the field ("updatePeriod", "estim1", ...).
const char *memberName(Field field);

// Empty when the value may be stored; otherwise the reason it is refused. Refused: a value
// beyond 2147483647; a negative length, time or count; an update period, prediction
// execution time, prediction iteration count or speed below 1; an estimation iteration count
// of 0 while the estimation phase runs (estimExec above 0), and an estimation execution time
// above 0 while the estimation iteration count is 0. An estimation execution time of 0 with
// an iteration count of 0 is valid: the phase never runs.
std::string check(Field field, long value, const XzavDemoParam &dp);

// Stores a checked value into its member; false (nothing stored) when check refuses it.
bool store(Field field, long value, XzavDemoParam &dp);

// The member's current value.
long current(Field field, const XzavDemoParam &dp);

// The line the message centre shows for a refused value, ending in a line end.
std::string refusal(Field field, long value, const std::string &reason, long kept);

}  // namespace XzavDemoCheck

// The clock moves the time line once per minute of the day. A tick that lands on second 0 is
// due; so is the first tick of a new minute when the timer missed second 0.
class XzavClockMinute {
public:
    // The minute of the given time is taken as handled already.
    explicit XzavClockMinute(long long startSeconds);
    // True once per minute: when the time lies in a later minute than the last handled one.
    bool due(long long nowSeconds);

private:
    long long _lastMinute;
};
