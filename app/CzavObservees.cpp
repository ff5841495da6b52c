#include "CzavObservees.h"

#include <new>

#include "BaseException.h"

CzavObservees *CzavObservees::the()
{
    static CzavObservees *instance = nullptr;
    if (instance == nullptr) {
        instance = new (std::nothrow) CzavObservees();
        if (instance == nullptr) baseSingletonFailure("CzavObservees", 58, "CzavObservees");
    }
    return instance;
}

CzavObservees::CzavObservees() : _czavTime_oe(new KrnObservee<CzavTime>(CzavTime::the())) {}

CzavObservees::~CzavObservees()
{
    delete _czavTime_oe;
}
