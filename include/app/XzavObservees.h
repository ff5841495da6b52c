// XzavObservees: holds the observee of the demo parameters. The main window is its observer;
// nothing in this program notifies it.
#pragma once

#include "KrnObservee.h"
#include "XzavDemoParam.h"

class XzavObservees {
public:
    // The singleton, created on first use and never deleted.
    static XzavObservees *the();
    virtual ~XzavObservees();

    KrnObservee<XzavDemoParam> *demoParamObservee() const { return _demoParam_oe; }

    XzavObservees(const XzavObservees &) = delete;
    XzavObservees &operator=(const XzavObservees &) = delete;

private:
    XzavObservees();

    KrnObservee<XzavDemoParam> *_demoParam_oe;
};
