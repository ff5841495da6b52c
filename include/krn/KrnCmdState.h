// KrnCmdState: a (command, state) record of the undo stack or the published list. It owns
// neither the command nor the state.
#pragma once

class KrnCmd;

class KrnCmdState {
public:
    // The assertion "cmd_ != __null".
    KrnCmdState(KrnCmd *cmd_, void *state_);
    KrnCmdState(const KrnCmdState &other) : _cmd(other._cmd), _state(other._state) {}
    KrnCmdState &operator=(const KrnCmdState &other)
    {
        _cmd = other._cmd;
        _state = other._state;
        return *this;
    }
    virtual ~KrnCmdState() {}

    KrnCmd *cmd() const { return _cmd; }
    void *state() const { return _state; }

private:
    KrnCmd *_cmd;
    void *_state;
};
