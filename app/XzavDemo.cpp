#include "XzavDemo.h"

#include <math.h>
#include <stdint.h>

#include "BaseException.h"
#include "ClkTimeLine.h"
#include "XzavDemoParam.h"

XzavDemo::XzavDemo(ClkTimeLine *timeLine, XzavDemoParam *demoParam)
    : _tl(timeLine), _dp(demoParam), _firstCycle(0), _alternation(0), _predictionDone(0)
{
    BASE_ASSERT(timeLine != __null);
    BASE_ASSERT(demoParam != __null);
}

void XzavDemo::switchOn()
{
    ClkTimeLine *tl = _tl;
    XzavDemoParam *dp = _dp;
    tl->currentTime() = dp->start();
    dp->setCycleTime(dp->start());
    time_t cycle = dp->cycleTime().seconds();

    tl->estimationTime() = ClkAbsTime(cycle - static_cast<time_t>(dp->estim1()));
    dp->setEstim(dp->estim1());
    tl->predictionTime() = dp->cycleTime();

    tl->estimationInterval().set(ClkAbsTime(cycle - static_cast<time_t>(dp->estim())),
                                 dp->cycleTime());
    tl->predictionInterval().set(dp->cycleTime(),
                                 ClkAbsTime(cycle + static_cast<time_t>(dp->predict())));
    dp->setEstimIterCount(1);
    dp->setPredictIterCount(1);
    switchOff();
    _firstCycle = 1;
}

void XzavDemo::switchOff()
{
    _alternation = 0;
    _predictionDone = 0;
    _tl->setEstimationLabel("");
    _tl->setPredictionLabel("");
}

namespace {

// ceil(length x (r / step)), the marker's offset into its interval; r lies in [0, step].
long long markerOffset(ClkUnitTime length, uint32_t r, uint32_t step)
{
    double fraction = step == 0 ? 1.0 : static_cast<double>(r) / static_cast<double>(step);
    return static_cast<long long>(ceil(static_cast<double>(length) * fraction));
}

// ceil(exec / iterations); a count below 1 (which the field checks refuse) counts as 1.
uint32_t stepLength(ClkUnitTime exec, int iterations)
{
    if (iterations < 1) iterations = 1;
    return static_cast<uint32_t>(ceil(static_cast<double>(exec) / iterations));
}

}  // namespace

XzavDemo::Step XzavDemo::step()
{
    ClkTimeLine *tl = _tl;
    XzavDemoParam *dp = _dp;
    Step result = {false, false};

    uint32_t elapsed =
        static_cast<uint32_t>(tl->currentTime().seconds() - dp->cycleTime().seconds());
    ClkUnitTime execE = dp->estimExec();
    ClkUnitTime execP = dp->predictExec();
    ClkTimeInterval &estimInt = tl->estimationInterval();
    ClkTimeInterval &predictInt = tl->predictionInterval();

    if (elapsed <= execE) {
        uint32_t step = stepLength(execE, dp->estimIter());
        uint32_t r = static_cast<uint32_t>(elapsed % (static_cast<uint64_t>(step) + 1));
        long long offset = markerOffset(dp->estim(), r, step);
        tl->estimationTime() =
            ClkAbsTime(static_cast<time_t>(estimInt.startTime().seconds() + offset));
        if (offset >= static_cast<long long>(dp->estim())) {
            dp->setEstimIterCount(dp->estimIterCount() + 1);
            if (dp->estimIterCount() > dp->estimIter()) {
                dp->setEstimIterCount(dp->estimIter());
                tl->estimationTime() = estimInt.endTime();
            } else {
                tl->estimationTime() = estimInt.startTime();
            }
        }
    }
    if (_predictionDone == 0 && elapsed > execE) {
        tl->estimationTime() = estimInt.endTime();
        result.predictionShown = true;
        uint32_t step = stepLength(execP, dp->predictIter());
        uint32_t r = static_cast<uint32_t>(elapsed % (static_cast<uint64_t>(step) + 1));
        long long offset = markerOffset(dp->predict(), r, step);
        tl->predictionTime() =
            ClkAbsTime(static_cast<time_t>(predictInt.startTime().seconds() + offset));
        if (predictInt.endTime() <= tl->predictionTime()) {
            dp->setPredictIterCount(dp->predictIterCount() + 1);
            if (dp->predictIterCount() > dp->predictIter()) {
                dp->setPredictIterCount(dp->predictIter());
                tl->predictionTime() = predictInt.endTime();
                _predictionDone = 1;
            } else {
                tl->predictionTime() = predictInt.startTime();
            }
        }
    }
    if (_predictionDone == 1 &&
        static_cast<uint64_t>(elapsed) >= static_cast<uint64_t>(execE) + execP) {
        _predictionDone = 0;
        dp->setCycleTime(tl->currentTime());
        result.cycleEnded = true;
        return result;
    }
    std::string estimLabel =
        std::to_string(dp->estimIterCount()) + "/" + std::to_string(dp->estimIter());
    std::string predictLabel =
        std::to_string(dp->predictIterCount()) + "/" + std::to_string(dp->predictIter());
    tl->setEstimationLabel(estimLabel.c_str());
    tl->setPredictionLabel(predictLabel.c_str());
    return result;
}

void XzavDemo::nextCycle()
{
    ClkTimeLine *tl = _tl;
    XzavDemoParam *dp = _dp;
    ClkUnitTime old = dp->estim();
    dp->setEstim(static_cast<long>(dp->estimExec()) + static_cast<long>(dp->predictExec()));
    time_t cycle = dp->cycleTime().seconds();
    time_t start;
    if (_firstCycle == 1) {
        start = cycle - static_cast<time_t>(dp->estim());
        _firstCycle = 0;
        _alternation = 1;
    } else if (dp->estim() == old || _alternation == 0) {
        start = cycle - static_cast<time_t>(dp->estim());
        _alternation = 1;
    } else {
        start = cycle - static_cast<time_t>(old);
        dp->setEstim(old);
        _alternation = 0;
    }
    tl->estimationInterval().set(ClkAbsTime(start), dp->cycleTime());
    tl->predictionInterval().set(dp->cycleTime(),
                                 ClkAbsTime(cycle + static_cast<time_t>(dp->predict())));
    dp->setEstimIterCount(1);
    dp->setPredictIterCount(1);
}

namespace XzavDemoCheck {

const char *memberName(Field field)
{
    switch (field) {
    case UpdatePeriod: return "updatePeriod";
    case InitEstimInt: return "estim1";
    case EstimInt: return "estim";
    case PredicInt: return "predict";
    case EstimExec: return "estimExec";
    case PredicExec: return "predictExec";
    case EstimIter: return "estimIter";
    case PredicIter: return "predictIter";
    case Speed: return "speed";
    }
    return "";
}

long current(Field field, const XzavDemoParam &dp)
{
    switch (field) {
    case UpdatePeriod: return dp.updatePeriod();
    case InitEstimInt: return dp.estim1();
    case EstimInt: return dp.estim();
    case PredicInt: return dp.predict();
    case EstimExec: return dp.estimExec();
    case PredicExec: return dp.predictExec();
    case EstimIter: return dp.estimIter();
    case PredicIter: return dp.predictIter();
    case Speed: return dp.speed();
    }
    return 0;
}

std::string check(Field field, long value, const XzavDemoParam &dp)
{
    if (value > INT32_MAX) return "above 2147483647";
    long minimum = 0;
    switch (field) {
    case UpdatePeriod:
    case PredicExec:
    case PredicIter:
    case Speed: minimum = 1; break;
    default: break;
    }
    if (value < minimum) return minimum == 0 ? "negative" : "below 1";
    if (field == EstimIter && value == 0 && dp.estimExec() > 0)
        return "estimExec is " + std::to_string(dp.estimExec()) +
               ", so estimIter must be at least 1";
    if (field == EstimExec && value > 0 && dp.estimIter() == 0)
        return "estimIter is 0, so estimExec must be 0";
    return "";
}

bool store(Field field, long value, XzavDemoParam &dp)
{
    if (!check(field, value, dp).empty()) return false;
    switch (field) {
    case UpdatePeriod: return dp.setUpdatePeriod(value);
    case InitEstimInt: return dp.setEstim1(value);
    case EstimInt: return dp.setEstim(value);
    case PredicInt: return dp.setPredict(value);
    case EstimExec: return dp.setEstimExec(value);
    case PredicExec: return dp.setPredictExec(value);
    case EstimIter: return dp.setEstimIter(value);
    case PredicIter: return dp.setPredictIter(value);
    case Speed: return dp.setSpeed(value);
    }
    return false;
}

std::string refusal(Field field, long value, const std::string &reason, long kept)
{
    return std::string("Refused ") + memberName(field) + " " + std::to_string(value) + " (" +
           reason + "); kept " + std::to_string(kept) + ".\n";
}

}  // namespace XzavDemoCheck

XzavClockMinute::XzavClockMinute(long long startSeconds) : _lastMinute(startSeconds / 60) {}

bool XzavClockMinute::due(long long nowSeconds)
{
    long long minute = nowSeconds / 60;
    if (minute == _lastMinute) return false;
    _lastMinute = minute;
    return true;
}
