// KrnObservees: the singleton that holds the observees of the command kernel: one over the
// processor's undo stack and one over its published list. Both are notified with kind 2 and
// the record after each change (see KrnProcessor).
#pragma once

#include "BaseList.h"
#include "KrnObservee.h"

class KrnCmdState;
class KrnProcessor;

typedef KrnObservee<BaseList<KrnCmdState *>> KrnCmdStatesObservee;

class KrnObservees {
public:
    // The instance, created on first use with no observees; a failed creation is fatal
    // ("Cannot create KrnObserveesinstance.").
    static KrnObservees *the();

    // Replaces the observees by new ones over the processor's two lists; a null processor is
    // fatal ("NULL Pointer").
    void initialize(KrnProcessor *processor);

    KrnCmdStatesObservee *undoCmdStatesObservee() const { return _undoCmdStates_oe; }
    KrnCmdStatesObservee *globalCmdStatesObservee() const { return _globalCmdStates_oe; }

    // Copies are refused with the warning "Cannot duplicate singleton object": the copy holds
    // no observees, and assignment leaves the target without any.
    KrnObservees(const KrnObservees &other);
    KrnObservees &operator=(const KrnObservees &other);
    virtual ~KrnObservees();

private:
    KrnObservees();
    void deleteObservees();

    static KrnObservees *_theInstance;
    KrnCmdStatesObservee *_undoCmdStates_oe;
    KrnCmdStatesObservee *_globalCmdStates_oe;
};
