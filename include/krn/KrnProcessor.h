// KrnProcessor: executes dispatched commands and records them: (command, state) records on the
// undo stack for undoable commands, records with a copy of the state on the published list
// for publishing commands. Both lists are observed through KrnObservees (kind 2).
#pragma once

#include "BaseList.h"
#include "KrnCmdState.h"

class KrnCmd;

class KrnProcessor {
public:
    // Empty lists; then KrnObservees::the()->initialize(this).
    KrnProcessor();
    // Both lists are assigned: the records are shared, not copied. The copy creates no
    // observees; assignment first cleans up this processor as the destructor does.
    KrnProcessor(const KrnProcessor &other);
    KrnProcessor &operator=(const KrnProcessor &other);
    // Deletes the undo records, releases the published states, deletes the published records.
    virtual ~KrnProcessor();

    // New state, execute, then the undo record (notified, undo command activated) and the
    // published record (notified). An inactive command is not run and leaves no record.
    void doCmd(KrnCmd *cmd_);
    // Undoes the record on top of the undo stack; returns its command.
    KrnCmd *undoCmd();
    // Undoes the record of the command's current state, wherever it stands in the stack.
    void undoCmd(KrnCmd *cmd_);
    // The first undo record from the bottom that holds the command and the state; null if none.
    KrnCmdState *findUndoCmdState(KrnCmd *cmd, void *state);
    // The commands' deleteState of every published state.
    void deleteGlobalStates();

    BASE_LIST_MEMBERS(KrnCmdState *, undoCmdStates, _undoCmdStates)
    BASE_LIST_MEMBERS(KrnCmdState *, globalCmdStates, _globalCmdStates)

private:
    void cleanUp();
    void undoRecord(KrnCmdState *kcs);

    BaseList<KrnCmdState *> _undoCmdStates;
    BaseList<KrnCmdState *> _globalCmdStates;
};
