// KrnObservee: the subject wrapper of an observed object. It keeps the attached observers in
// attachment order and calls their update on notify. It owns neither the subject nor the
// observers; an observer detaches itself before it goes away.
#pragma once

#include "BaseList.h"
#include "KrnObserver.h"

template <class T> class KrnObservee {
public:
    // The assertion "subject_" on a null subject.
    explicit KrnObservee(T *subject_) : _subject(nullptr)
    {
        BASE_ASSERT(subject_);
        _subject = subject_;
    }
    virtual ~KrnObservee() {}

    T *subject() const { return _subject; }
    void setSubject(T *subject) { _subject = subject; }

    // The assertion "observer_"; appends the observer (an observer attached twice is called
    // twice per notification).
    void attach(KrnObserver *observer_)
    {
        BASE_ASSERT(observer_);
        observersRegister(observer_);
    }
    // The assertion "observer_"; removes the first entry of the observer.
    void detach(KrnObserver *observer_)
    {
        BASE_ASSERT(observer_);
        observersUnregister(observer_);
    }

    // Calls update(kind, argument) of every observer attached when the notification starts,
    // in attachment order. The observers may attach and detach observers meanwhile: one
    // attached meanwhile is not called by this notification, one detached meanwhile is not
    // called after it was detached.
    void notify(int kind, void *argument)
    {
        int n = _observers.count();
        if (n == 0) return;
        BaseList<KrnObserver *> snapshot(_observers);
        for (int i = 0; i < n; ++i) {
            KrnObserver *observer = snapshot[i];
            if (observer == nullptr) continue;
            // Entries of this observer met so far in the snapshot, this one included, must not
            // outnumber its entries in the current list.
            int seen = 0;
            for (int j = 0; j <= i; ++j)
                if (snapshot[j] == observer) ++seen;
            int attached = 0;
            for (int j = 0; j < _observers.count(); ++j)
                if (_observers[j] == observer) ++attached;
            if (seen <= attached) observer->update(kind, argument);
        }
    }

    BASE_LIST_MEMBERS(KrnObserver *, observers, _observers)

private:
    T *_subject;
    BaseList<KrnObserver *> _observers;
};
