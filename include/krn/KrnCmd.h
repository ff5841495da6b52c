// KrnCmd: the base class of every command. A command has a name, an active flag (it executes
// only while active), the recording flags undoable and publish, the triggers that fire it and
// three lists of commands whose activation it drives. Subclasses supply doit, and those with
// states also newState, state, copyState, deleteState, description and stateDescription.
//
// Commands never run themselves: the dispatcher (KrnDispatcher) calls execute and records the
// result. Description texts stay owned by the command or its state; callers copy them.
#pragma once

#include "BaseList.h"
#include "BaseString.h"
#include "KrnTrigger.h"

class KrnCmd : public KrnTrigger {
public:
    KrnCmd(const char *name, int active);
    // Copies the trigger part (without registering), the name, the flags and the four lists
    // (the list objects, not the commands in them).
    KrnCmd(const KrnCmd &other);
    KrnCmd &operator=(const KrnCmd &other);
    // Destroys the lists and the name; listed triggers and commands are not told.
    ~KrnCmd() override;

    // Activates the triggers (when the command was inactive) and the same-activation commands.
    void activate() override;
    // Deactivates the triggers (when the command was active) and the same-activation commands.
    void deactivate() override;
    // When active: doit, then activate the activations and deactivate the deactivations.
    virtual void execute(void *state);
    virtual void *newState() { return nullptr; }
    virtual void *state() { return nullptr; }
    virtual void *copyState(void *state) { return nullptr; }
    virtual void deleteState(void *state) {}
    virtual const char *description() { return "No command description"; }
    virtual const char *stateDescription(void *state) { return "No state description"; }
    virtual void doit(void *state) = 0;
    virtual void undo(void *state) {}

    // The assertion "trigger_ != __null"; appends the trigger, then sets its sensitivity from
    // the active flag.
    void registerTrigger(KrnTrigger *trigger_);
    // The assertion "trigger_ != __null"; removes the trigger, then deactivates it.
    void unregisterTrigger(KrnTrigger *trigger_);
    void restoreActivation();
    void toggleActivation();
    // undo, then restoreActivation of the activations and the deactivations.
    void unexecute(void *state);

    int isActive() const { return _active; }
    // Stores the flag; when it changes, the triggers follow it (nothing else is touched).
    void setActive(int flag);
    int previousActive() const { return _previousActive; }
    void setPreviousActive(int flag) { _previousActive = flag ? 1 : 0; }
    int isUndoable() const { return _undoable; }
    void setUndoable(int flag) { _undoable = flag ? 1 : 0; }
    int isPublish() const { return _publish; }
    void setPublish(int flag) { _publish = flag ? 1 : 0; }

    const char *name() const { return _name.c_str(); }
    const BaseString &nameString() const { return _name; }
    void setName(const char *name) { _name = name; }

    BASE_LIST_MEMBERS(KrnTrigger *, triggers, _triggers)
    BASE_LIST_MEMBERS(KrnCmd *, sameActivations, _sameActivations)
    BASE_LIST_MEMBERS(KrnCmd *, activations, _activations)
    BASE_LIST_MEMBERS(KrnCmd *, deactivations, _deactivations)

private:
    BaseString _name;
    unsigned char _active;
    unsigned char _previousActive;
    unsigned char _undoable;
    unsigned char _publish;
    BaseList<KrnTrigger *> _triggers;
    BaseList<KrnCmd *> _sameActivations;
    BaseList<KrnCmd *> _activations;
    BaseList<KrnCmd *> _deactivations;
};
