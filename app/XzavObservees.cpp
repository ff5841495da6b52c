#include "XzavObservees.h"

#include <new>

#include "BaseException.h"

XzavObservees *XzavObservees::the()
{
    static XzavObservees *instance = nullptr;
    if (instance == nullptr) {
        instance = new (std::nothrow) XzavObservees();
        if (instance == nullptr) baseSingletonFailure("XzavObservees", 58, "XzavObservees");
    }
    return instance;
}

XzavObservees::XzavObservees() : _demoParam_oe(new KrnObservee<XzavDemoParam>(XzavDemoParam::the()))
{}

XzavObservees::~XzavObservees() {}
