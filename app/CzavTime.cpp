#include "CzavTime.h"

#include <new>

#include "BaseException.h"
#include "CzavObservees.h"

namespace {

const char *const kNotConnected = "Warning: This is a non-CORBA version of xzav.";

#define CZAV_WARNING() baseWarning("CzavTime", __LINE__, kNotConnected)

}  // namespace

CzavTime *CzavTime::the()
{
    static CzavTime *instance = nullptr;
    if (instance == nullptr) {
        instance = new (std::nothrow) CzavTime();
        if (instance == nullptr) baseSingletonFailure("CzavTime", 64, "CzavTime");
    }
    return instance;
}

CzavTime::CzavTime() {}

CzavTime::~CzavTime() {}

void CzavTime::initialize()
{
    CZAV_WARNING();
    _status = kNotConnected;
    CzavObservees::the()->czavTimeObservee()->notify(2, &_status);
}

ClkAbsTime CzavTime::realTime()
{
    CZAV_WARNING();
    return ClkAbsTime(static_cast<time_t>(0));
}

ClkAbsTime CzavTime::simulTime()
{
    CZAV_WARNING();
    return ClkAbsTime(static_cast<time_t>(0));
}

ClkTimeInterval CzavTime::estimInterval()
{
    CZAV_WARNING();
    return ClkTimeInterval(0, 0);
}

ClkTimeInterval CzavTime::predictInterval()
{
    CZAV_WARNING();
    return ClkTimeInterval(0, 0);
}

int CzavTime::isEstimRunning()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::isPredictRunning()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::estimIterCurrent()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::estimIterTotal()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::predictIterCurrent()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::predictIterTotal()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::estimStepLength()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::predictStepLength()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::estimHorizon()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::predictHorizon()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::estimCycle()
{
    CZAV_WARNING();
    return 0;
}

int CzavTime::predictCycle()
{
    CZAV_WARNING();
    return 0;
}

BaseString CzavTime::estimStatus()
{
    CZAV_WARNING();
    return _estimStatus;
}

BaseString CzavTime::predictStatus()
{
    CZAV_WARNING();
    return _predictStatus;
}

BaseString CzavTime::managerName()
{
    CZAV_WARNING();
    return _managerName;
}
