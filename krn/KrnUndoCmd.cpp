#include "KrnUndoCmd.h"

#include "BaseException.h"
#include "KrnDispatcher.h"
#include "KrnProcessor.h"

KrnUndoCmd::KrnUndoCmd(const char *name, int active)
    : KrnCmd(name, active ? 1 : 0), _current(nullptr)
{
    setUndoable(0);
    setPublish(1);
}

KrnUndoCmd::~KrnUndoCmd()
{
    delete _current;
    _current = nullptr;
}

void *KrnUndoCmd::newState()
{
    return new KrnUndoState;
}

void *KrnUndoCmd::copyState(void *state)
{
    if (state == nullptr) return nullptr;
    KrnUndoState *from = static_cast<KrnUndoState *>(state);
    KrnUndoState *copy = static_cast<KrnUndoState *>(newState());
    copy->cmd = from->cmd;
    copy->state = from->state;
    return copy;
}

void KrnUndoCmd::deleteState(void *state)
{
    KrnUndoState *p = static_cast<KrnUndoState *>(state);
    if (p == _current) _current = nullptr;
    delete p;
}

const char *KrnUndoCmd::stateDescription(void *state)
{
    KrnUndoState *p = static_cast<KrnUndoState *>(state);
    if (p == nullptr || p->cmd == nullptr) return nullptr;
    const char *description = p->cmd->description();
    const char *stateDescription = p->cmd->stateDescription(p->state);
    p->description = description;
    p->description += " [ ";
    p->description += stateDescription;
    p->description += " ] ";
    return p->description.c_str();
}

void KrnUndoCmd::doit(void *state)
{
    KrnUndoState *p = static_cast<KrnUndoState *>(state);
    BASE_ASSERT(p != __null);
    // The copy of the undone state is made before the command releases it, so that the
    // published line names what was undone.
    void *undone = nullptr;
    KrnCmd *cmd = nullptr;
    if (_targetCmd != nullptr) {
        KrnCmd *target = _targetCmd;
        void *targetState = _targetState;
        setTarget(nullptr, nullptr);
        KrnProcessor *processor = KrnDispatcher::the()->processor();
        BASE_ASSERT(processor != __null);
        if (processor->undoCmdState(target, targetState, &undone)) cmd = target;
    } else {
        cmd = KrnDispatcher::the()->undoLastCmd(&undone);
    }
    p->cmd = cmd;
    p->state = undone;
    // The record of the previous execution has been published as a copy: nothing else holds it.
    if (_current != nullptr && _current != p) delete _current;
    _current = p;
}
