#include "KrnDispatcher.h"

#include <new>

#include "BaseException.h"
#include "KrnProcessor.h"
#include "KrnUndoCmd.h"

KrnDispatcher *KrnDispatcher::_theInstance = nullptr;

KrnDispatcher *KrnDispatcher::the()
{
    if (_theInstance == nullptr) {
        _theInstance = new (std::nothrow) KrnDispatcher;
        if (_theInstance == nullptr)
            baseSingletonFailure("KrnDispatcher", __LINE__, "KrnDispatcher");
    }
    return _theInstance;
}

KrnDispatcher::KrnDispatcher() : _processor(nullptr), _undoCmd(nullptr)
{
    // The processor comes first: its construction creates the kernel's observees.
    _theInstance = this;
    _processor = new KrnProcessor;
    _undoCmd = new KrnUndoCmd("undoCmd", 0);
}

KrnDispatcher::KrnDispatcher(const KrnDispatcher &other) : _processor(nullptr), _undoCmd(nullptr)
{
    baseFatal("KrnDispatcher", __LINE__, "This is a singleton class. Cannot be duplicated.");
}

KrnDispatcher &KrnDispatcher::operator=(const KrnDispatcher &other)
{
    delete _processor;
    _processor = nullptr;
    delete _undoCmd;
    _undoCmd = nullptr;
    baseFatal("KrnDispatcher", __LINE__, "This is a singleton class. Cannot be duplicated.");
}

KrnDispatcher::~KrnDispatcher()
{
    delete _processor;
    _processor = nullptr;
    delete _undoCmd;
    _undoCmd = nullptr;
    if (_theInstance == this) _theInstance = nullptr;
}

void KrnDispatcher::dispatchCmd(KrnCmd *cmd)
{
    BASE_ASSERT(_processor != __null);
    if (cmd == nullptr) {
        baseWarning("KrnDispatcher", __LINE__, "Cannot dispatch NULL command.");
        return;
    }
    _processor->doCmd(cmd);
}

void KrnDispatcher::undoCmd(KrnCmd *cmd)
{
    BASE_ASSERT(_processor != __null);
    _processor->undoCmd(cmd);
}

bool KrnDispatcher::undoCmdState(KrnCmd *cmd, void *state)
{
    BASE_ASSERT(_processor != __null);
    if (cmd == nullptr || _undoCmd == nullptr) return false;
    if (_processor->findUndoCmdState(cmd, state) == nullptr) return false;
    _undoCmd->setTarget(cmd, state);
    dispatchCmd(_undoCmd);
    if (!_undoCmd->hasTarget()) return true;
    // The undo command did not run (it was made inactive): the record is still undone, only
    // without its published line, and the target must not linger for the next undo.
    _undoCmd->setTarget(nullptr, nullptr);
    return _processor->undoCmdState(cmd, state);
}

KrnCmd *KrnDispatcher::undoLastCmd(void **undoneState)
{
    BASE_ASSERT(_processor != __null);
    KrnCmd *cmd = _processor->undoCmd(undoneState);
    BASE_ASSERT(cmd != __null);
    return cmd;
}

void KrnDispatcher::activateUndoCmd()
{
    if (_undoCmd != nullptr) _undoCmd->activate();
}

void KrnDispatcher::deactivateUndoCmd()
{
    if (_undoCmd != nullptr) _undoCmd->deactivate();
}
