// KrnUndoCmd: the command behind the "undo" menu item ("undoCmd"). Executing it undoes the top
// record of the undo stack (or the one record the dispatcher's undoCmdState aims it at); its
// state (KrnUndoState) names the undone command and holds a copy of the undone state, made
// before the command released it. It is not undoable and it publishes.
#pragma once

#include "BaseString.h"
#include "KrnCmd.h"

struct KrnUndoState {
    KrnCmd *cmd = nullptr;
    void *state = nullptr;
    // The text handed out by stateDescription, kept with the record.
    BaseString description;
};

class KrnUndoCmd : public KrnCmd {
public:
    KrnUndoCmd(const char *name, int active);
    ~KrnUndoCmd() override;

    void *newState() override;
    void *state() override { return _current; }
    void *copyState(void *state) override;
    void deleteState(void *state) override;
    const char *description() override { return "Undo"; }
    // The undone command's description, " [ ", its state description, " ] ".
    const char *stateDescription(void *state) override;
    // The assertion "p != __null"; undoes the last record through the dispatcher, or the
    // target record when one is set (the target is then cleared). The state record gets the
    // undone command and a copy of the undone state.
    void doit(void *state) override;

    // The record (command, state) that the next execution undoes in place of the top one.
    void setTarget(KrnCmd *cmd, void *state)
    {
        _targetCmd = cmd;
        _targetState = state;
    }
    bool hasTarget() const { return _targetCmd != nullptr; }

    // The current record no longer names the command (it is being deleted; the processor
    // releases the undone state).
    void forgetCmd(KrnCmd *cmd)
    {
        if (_current && _current->cmd == cmd) {
            _current->cmd = nullptr;
            _current->state = nullptr;
        }
    }

private:
    KrnUndoCmd(const KrnUndoCmd &) = delete;
    KrnUndoCmd &operator=(const KrnUndoCmd &) = delete;

    KrnUndoState *_current;
    KrnCmd *_targetCmd = nullptr;
    void *_targetState = nullptr;
};
