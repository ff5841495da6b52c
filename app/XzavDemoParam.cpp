#include "XzavDemoParam.h"

#include <stdint.h>

#include <new>
#include <string>

#include "BaseException.h"

XzavDemoParam *XzavDemoParam::the()
{
    static XzavDemoParam *instance = nullptr;
    if (instance == nullptr) {
        instance = new (std::nothrow) XzavDemoParam();
        if (instance == nullptr) baseSingletonFailure("XzavDemoParam", 57, "XzavDemoParam");
    }
    return instance;
}

XzavDemoParam::XzavDemoParam()
    : _start(7, 2, 0), _cycleTime(0, 0, 0), _updatePeriod(120), _estim1(120), _estim(120),
      _predict(1800), _estimExec(60), _predictExec(240), _estimIter(1), _predictIter(2),
      _estimIterCount(0), _predictIterCount(0), _speed(50), _hourlyTable1(24), _hourlyTable2(24)
{
    for (int hour = 0; hour < 24; ++hour) {
        ClkUnitTime first = 60;
        ClkUnitTime second = 120;
        if (hour == 7 || hour == 16) {
            first = 180;
            second = 420;
        } else if (hour == 8 || hour == 17 || hour == 18) {
            first = 120;
            second = 300;
        }
        _hourlyTable1.append(first);
        _hourlyTable2.append(second);
    }
}

XzavDemoParam::~XzavDemoParam() {}

bool XzavDemoParam::inRange(const char *member, long value, long minimum, long current) const
{
    if (value >= minimum && value <= INT32_MAX) return true;
    std::string message = std::string(member) + " (" + std::to_string(value) +
                          ") is out of range [" + std::to_string(minimum) + "," +
                          std::to_string(INT32_MAX) + "].\nCurrent value (" +
                          std::to_string(current) + ") used.";
    baseWarning("XzavDemoParam", __LINE__, message.c_str());
    return false;
}

#define XZAV_CHECKED_SETTER(Name, member, field, minimum, Type)                                    \
    bool XzavDemoParam::Name(long value)                                                           \
    {                                                                                              \
        if (!inRange(member, value, minimum, static_cast<long>(field))) return false;              \
        field = static_cast<Type>(value);                                                          \
        return true;                                                                               \
    }

XZAV_CHECKED_SETTER(setUpdatePeriod, "updatePeriod", _updatePeriod, 1, ClkUnitTime)
XZAV_CHECKED_SETTER(setEstim1, "estim1", _estim1, 0, ClkUnitTime)
XZAV_CHECKED_SETTER(setEstim, "estim", _estim, 0, ClkUnitTime)
XZAV_CHECKED_SETTER(setPredict, "predict", _predict, 0, ClkUnitTime)
XZAV_CHECKED_SETTER(setEstimExec, "estimExec", _estimExec, 0, ClkUnitTime)
XZAV_CHECKED_SETTER(setPredictExec, "predictExec", _predictExec, 1, ClkUnitTime)
XZAV_CHECKED_SETTER(setEstimIter, "estimIter", _estimIter, 0, int)
XZAV_CHECKED_SETTER(setPredictIter, "predictIter", _predictIter, 1, int)
XZAV_CHECKED_SETTER(setSpeed, "speed", _speed, 1, int)
