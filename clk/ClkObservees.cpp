#include "ClkObservees.h"

#include <new>

#include "BaseException.h"

ClkObservees *ClkObservees::the()
{
    static ClkObservees *instance = nullptr;
    if (instance == nullptr) {
        instance = new (std::nothrow) ClkObservees();
        if (instance == nullptr) baseSingletonFailure("ClkObservees", __LINE__, "ClkObservees");
    }
    return instance;
}

ClkObservees::ClkObservees() : _timeLine_oe(new KrnObservee<ClkTimeLine>(ClkTimeLine::the())) {}
