// XzavNetCenter: the network-status centre of the main window, a text area for the status
// that the status-manager client reports. It starts with "Not Connected.".
#pragma once

#include "CzavTime.h"
#include "KrnObservee.h"
#include "KrnObserver.h"
#include "XmwWidget.h"

class XzavNetCenter : public KrnObserver, public XmwWidget {
public:
    // The assertion "XtIsObject(area_)" when the text widget is not a toolkit object.
    explicit XzavNetCenter(Widget area_);
    ~XzavNetCenter() override;

    // Attaches to the status client's observee (the assertion "_czavTime_oe != __null" on
    // none) and writes "Not Connected.".
    void initialize(KrnObservee<CzavTime> *observee);
    // Scope 0: nothing; 1 and 2: the status text (a BaseString) as it is; else the warning
    // "Bad update scope".
    void update(int scope, void *status) override;

    void write(const char *text);

private:
    KrnObservee<CzavTime> *_czavTime_oe;
    int _position;
};
