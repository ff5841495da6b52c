// KrnObserver: the observer interface. Observees (KrnObservee) call update with a kind (the
// time views call it scope) and an untyped argument whose meaning the two sides agree on.
#pragma once

class KrnObserver {
public:
    KrnObserver() {}
    KrnObserver(const KrnObserver &) {}
    KrnObserver &operator=(const KrnObserver &) { return *this; }
    virtual ~KrnObserver() {}

    virtual void update(int kind, void *argument) = 0;
};
