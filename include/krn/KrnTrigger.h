// KrnTrigger: what fires a command (in the program a button or a menu item). Its sensitivity
// follows the active flag of its command.
#pragma once

class KrnCmd;

class KrnTrigger {
public:
    // Registers with the command (when there is one), whose active flag sets the sensitivity;
    // without a command the trigger is sensitive.
    explicit KrnTrigger(KrnCmd *cmd = nullptr);
    // Copies keep the command and the sensitivity without registering with the command.
    KrnTrigger(const KrnTrigger &other);
    KrnTrigger &operator=(const KrnTrigger &other);
    // Does not unregister from the command.
    virtual ~KrnTrigger() {}

    virtual void activate() { _sensitive = 1; }
    virtual void deactivate() { _sensitive = 0; }

    // Moves the trigger from its command to another: the old command forgets it, the new one
    // registers it (which sets the sensitivity from its active flag).
    void setCmd(KrnCmd *cmd);
    KrnCmd *cmd() const { return _cmd; }
    // Stores the command without any registration.
    void storeCmd(KrnCmd *cmd) { _cmd = cmd; }
    int isSensitive() const { return _sensitive; }
    void setSensitive(int flag) { _sensitive = flag ? 1 : 0; }

private:
    KrnCmd *_cmd;
    unsigned char _sensitive;
};
