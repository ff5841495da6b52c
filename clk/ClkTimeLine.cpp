#include "ClkTimeLine.h"

#include <new>

#include "BaseException.h"

ClkTimeLine *ClkTimeLine::the()
{
    static ClkTimeLine *instance = nullptr;
    if (instance == nullptr) {
        instance = new (std::nothrow) ClkTimeLine();
        if (instance == nullptr) baseSingletonFailure("ClkTimeLine", __LINE__, "ClkTimeLine");
    }
    return instance;
}

ClkTimeLine::ClkTimeLine()
    : _estimationStep(300), _estimationLength(900), _predictionStep(300), _predictionLength(3600)
{
    _currentTime.setTimeOfDay();
    update();
}

void ClkTimeLine::update()
{
    ClkAbsTime now = _currentTime;
    ClkAbsTime estimationStart = now;
    estimationStart += -_estimationLength;
    _estimationInterval.set(estimationStart, now);
    _estimationTime = _estimationInterval.startTime();

    ClkAbsTime predictionEnd = now;
    predictionEnd += _predictionLength;
    _predictionInterval.set(now, predictionEnd);
    _predictionTime = _predictionInterval.startTime();
}
