// ClkObservees: holds the observee of the time line. The clock's minute tick notifies it with
// scope 1, a demo step with scope 2, switching the demo on and the end of a demo cycle with
// scope 0; time-line windows and network views attach to it.
#pragma once

#include "ClkTimeLine.h"
#include "KrnObservee.h"

class ClkObservees {
public:
    // The singleton, created on first use (with the time line) and never deleted.
    static ClkObservees *the();

    KrnObservee<ClkTimeLine> *timeLineObservee() const { return _timeLine_oe; }

    ClkObservees(const ClkObservees &) = delete;
    ClkObservees &operator=(const ClkObservees &) = delete;

private:
    ClkObservees();

    KrnObservee<ClkTimeLine> *_timeLine_oe;
};
