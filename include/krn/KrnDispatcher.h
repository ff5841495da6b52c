// KrnDispatcher: the process-wide road by which commands run. Triggers hand it commands; it
// passes them to its processor. The first call of the() creates the processor (and with it
// the kernel's observees) and then the undo command "undoCmd", inactive; the undo command is
// active exactly while the undo stack holds records.
#pragma once

class KrnCmd;
class KrnProcessor;
class KrnUndoCmd;

class KrnDispatcher {
public:
    // The instance, created on first use; a failed creation is fatal
    // ("Cannot create KrnDispatcherinstance.").
    static KrnDispatcher *the();

    // A null command gives the warning "Cannot dispatch NULL command."; else the processor's
    // doCmd.
    void dispatchCmd(KrnCmd *cmd);
    // Undoes the command's record wherever it stands in the undo stack.
    void undoCmd(KrnCmd *cmd);
    // Undoes the record holding this command and this state, wherever it stands in the undo
    // stack, as the undo command does: the undo command runs on that record and publishes it
    // (the message centre's "Undo" line). This is how a window closed by its own means undoes
    // the execution that opened it. False, and nothing done, when no such record is on the
    // stack (the window is closed already).
    bool undoCmdState(KrnCmd *cmd, void *state);
    // Undoes the top record of the undo stack; returns its command. undoneState as for
    // KrnProcessor::undoCmd().
    KrnCmd *undoLastCmd(void **undoneState = nullptr);
    void activateUndoCmd();
    void deactivateUndoCmd();
    KrnUndoCmd *undoCommand() const { return _undoCmd; }
    KrnProcessor *processor() const { return _processor; }

    // Copies are refused: fatal error "This is a singleton class. Cannot be duplicated.".
    KrnDispatcher(const KrnDispatcher &other);
    KrnDispatcher &operator=(const KrnDispatcher &other);
    virtual ~KrnDispatcher();

private:
    KrnDispatcher();

    static KrnDispatcher *_theInstance;
    KrnProcessor *_processor;
    KrnUndoCmd *_undoCmd;
};
