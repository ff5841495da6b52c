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
    // Undoes the record on top of the undo stack; returns its command. When undoneState is
    // given, it receives the command's copyState of the undone state, made after the undo and
    // before the state is released.
    KrnCmd *undoCmd(void **undoneState = nullptr);
    // Undoes the record of the command's current state, wherever it stands in the stack.
    void undoCmd(KrnCmd *cmd_);
    // Undoes the record holding this command and this state, wherever it stands in the stack
    // (records above it move down, keeping their order); the state need not be the command's
    // current one. False, and nothing done, when the stack holds no such record. undoneState
    // as for undoCmd().
    bool undoCmdState(KrnCmd *cmd, void *state, void **undoneState = nullptr);
    // The first undo record from the bottom that holds the command and the state; null if none.
    KrnCmdState *findUndoCmdState(KrnCmd *cmd, void *state);
    // The commands' deleteState of every published state.
    void deleteGlobalStates();
    // Lets go of a command that is about to be deleted: its records leave the undo stack, its
    // published records keep their place but name no state and a command without states, and
    // published undo records that name it release the undone state and name no command.
    void forgetCmd(KrnCmd *cmd);

    BASE_LIST_MEMBERS(KrnCmdState *, undoCmdStates, _undoCmdStates)
    BASE_LIST_MEMBERS(KrnCmdState *, globalCmdStates, _globalCmdStates)

private:
    void cleanUp();
    KrnCmd *undoAt(int index, void **undoneState);

    BaseList<KrnCmdState *> _undoCmdStates;
    BaseList<KrnCmdState *> _globalCmdStates;
};
