#include "KrnCmd.h"

#include "KrnCmdState.h"

// ---------------------------------------------------------------------------------------------
// KrnTrigger

KrnTrigger::KrnTrigger(KrnCmd *cmd) : _cmd(nullptr), _sensitive(1)
{
    // Registering sets the sensitivity from the command's active flag, and it stays so: a
    // trigger of an inactive command must not fire it.
    setCmd(cmd);
}

KrnTrigger::KrnTrigger(const KrnTrigger &other) : _cmd(other._cmd), _sensitive(other._sensitive) {}

KrnTrigger &KrnTrigger::operator=(const KrnTrigger &other)
{
    if (&other != this) {
        _cmd = other._cmd;
        _sensitive = other._sensitive;
    }
    return *this;
}

void KrnTrigger::setCmd(KrnCmd *cmd)
{
    if (cmd == _cmd) return;
    KrnCmd *previous = _cmd;
    _cmd = cmd;
    if (previous != nullptr) previous->triggersUnregister(this);
    if (cmd != nullptr) cmd->registerTrigger(this);
}

// ---------------------------------------------------------------------------------------------
// KrnCmdState

KrnCmdState::KrnCmdState(KrnCmd *cmd_, void *state_) : _cmd(nullptr), _state(state_)
{
    BASE_ASSERT(cmd_ != __null);
    _cmd = cmd_;
}

// ---------------------------------------------------------------------------------------------
// KrnCmd

KrnCmd::KrnCmd(const char *name, int active)
    : KrnTrigger(nullptr), _name(name), _active(active ? 1 : 0), _previousActive(active ? 1 : 0),
      _undoable(1), _publish(1)
{}

KrnCmd::KrnCmd(const KrnCmd &other)
    : KrnTrigger(other), _name(other._name), _active(other._active),
      _previousActive(other._previousActive), _undoable(other._undoable), _publish(other._publish),
      _triggers(other._triggers), _sameActivations(other._sameActivations),
      _activations(other._activations), _deactivations(other._deactivations)
{}

KrnCmd &KrnCmd::operator=(const KrnCmd &other)
{
    if (&other != this) {
        KrnTrigger::operator=(other);
        _name = other._name;
        _active = other._active;
        _previousActive = other._previousActive;
        _undoable = other._undoable;
        _publish = other._publish;
        _triggers = other._triggers;
        _sameActivations = other._sameActivations;
        _activations = other._activations;
        _deactivations = other._deactivations;
    }
    return *this;
}

KrnCmd::~KrnCmd() {}

void KrnCmd::activate()
{
    if (!_active)
        for (int i = 0; i < _triggers.count(); ++i) _triggers[i]->activate();
    for (int i = 0; i < _sameActivations.count(); ++i) _sameActivations[i]->activate();
    _previousActive = _active;
    _active = 1;
}

void KrnCmd::deactivate()
{
    if (_active)
        for (int i = 0; i < _triggers.count(); ++i) _triggers[i]->deactivate();
    for (int i = 0; i < _sameActivations.count(); ++i) _sameActivations[i]->deactivate();
    _previousActive = _active;
    _active = 0;
}

void KrnCmd::execute(void *state)
{
    if (!_active) return;
    doit(state);
    for (int i = 0; i < _activations.count(); ++i) _activations[i]->activate();
    for (int i = 0; i < _deactivations.count(); ++i) _deactivations[i]->deactivate();
}

void KrnCmd::unexecute(void *state)
{
    undo(state);
    for (int i = 0; i < _activations.count(); ++i) _activations[i]->restoreActivation();
    for (int i = 0; i < _deactivations.count(); ++i) _deactivations[i]->restoreActivation();
}

void KrnCmd::registerTrigger(KrnTrigger *trigger_)
{
    BASE_ASSERT(trigger_ != __null);
    _triggers.append(trigger_);
    if (_active)
        trigger_->activate();
    else
        trigger_->deactivate();
}

void KrnCmd::unregisterTrigger(KrnTrigger *trigger_)
{
    BASE_ASSERT(trigger_ != __null);
    _triggers.remove(trigger_);
    trigger_->deactivate();
}

void KrnCmd::setActive(int flag)
{
    unsigned char active = flag ? 1 : 0;
    if (active == _active) return;
    _active = active;
    // The triggers follow the flag.
    for (int i = 0; i < _triggers.count(); ++i) {
        if (_active)
            _triggers[i]->activate();
        else
            _triggers[i]->deactivate();
    }
}

void KrnCmd::restoreActivation()
{
    if (_previousActive)
        activate();
    else
        deactivate();
}

void KrnCmd::toggleActivation()
{
    if (_active)
        deactivate();
    else
        activate();
}
