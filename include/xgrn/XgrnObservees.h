// The holder of the network's observee, which the network view windows attach to.
#ifndef XGRNOBSERVEES_H
#define XGRNOBSERVEES_H

#include "KrnObservee.h"

class XgrnNetwork;

class XgrnObservees {
public:
    static XgrnObservees *the();
    KrnObservee<XgrnNetwork> *networkObservee() { return &_network; }

private:
    XgrnObservees();
    XgrnObservees(const XgrnObservees &);
    XgrnObservees &operator=(const XgrnObservees &);
    KrnObservee<XgrnNetwork> _network;
};

#endif
