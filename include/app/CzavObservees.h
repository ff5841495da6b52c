// CzavObservees: holds the observee of the status-manager client. The network-status centre is
// its only observer; CzavTime::initialize notifies it with scope 2 and the status text.
#pragma once

#include "CzavTime.h"
#include "KrnObservee.h"

class CzavObservees {
public:
    // The singleton, created on first use and never deleted.
    static CzavObservees *the();
    virtual ~CzavObservees();

    KrnObservee<CzavTime> *czavTimeObservee() const { return _czavTime_oe; }

    CzavObservees(const CzavObservees &) = delete;
    CzavObservees &operator=(const CzavObservees &) = delete;

private:
    CzavObservees();

    KrnObservee<CzavTime> *_czavTime_oe;
};
