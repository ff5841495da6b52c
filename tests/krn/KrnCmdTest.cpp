#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KrnCmd.h"
#include "KrnCmdState.h"
#include "KrnTrigger.h"

namespace {

// A command that counts its bodies and undos.
class Cmd : public KrnCmd {
public:
    Cmd(const char *name, int active) : KrnCmd(name, active) {}
    void doit(void *) override { ++doits; }
    void undo(void *) override { ++undos; }
    int doits = 0;
    int undos = 0;
};

// A trigger that counts how often it is switched.
class CountingTrigger : public KrnTrigger {
public:
    explicit CountingTrigger(KrnCmd *cmd = nullptr, int *destroyed = nullptr)
        : KrnTrigger(cmd), _destroyed(destroyed)
    {}
    ~CountingTrigger() override
    {
        if (_destroyed) ++*_destroyed;
    }
    void activate() override
    {
        ++activations;
        KrnTrigger::activate();
    }
    void deactivate() override
    {
        ++deactivations;
        KrnTrigger::deactivate();
    }
    int activations = 0;
    int deactivations = 0;

private:
    int *_destroyed;
};

TEST(KrnCmd, Defaults)
{
    Cmd c("openCmd", 1);
    EXPECT_STREQ("openCmd", c.name());
    EXPECT_TRUE(c.nameString() == "openCmd");
    EXPECT_EQ(1, c.isActive());
    EXPECT_EQ(1, c.isUndoable());
    EXPECT_EQ(1, c.isPublish());
    EXPECT_EQ(1, c.isSensitive());
    EXPECT_EQ(nullptr, c.cmd());
    EXPECT_EQ(nullptr, c.newState());
    EXPECT_EQ(nullptr, c.state());
    EXPECT_EQ(nullptr, c.copyState(nullptr));
    EXPECT_STREQ("No command description", c.description());
    EXPECT_STREQ("No state description", c.stateDescription(nullptr));
    for (int n : {c.triggersCount(), c.sameActivationsCount(), c.activationsCount(),
                  c.deactivationsCount()})
        EXPECT_EQ(0, n);
    EXPECT_EQ(0, c.triggers().capacity());
    EXPECT_STREQ("BaseList<KrnTrigger * >", c.triggers().className());
    EXPECT_STREQ("BaseList<KrnCmd * >", c.activations().className());
    c.setName("renamed");
    EXPECT_STREQ("renamed", c.name());
}

TEST(KrnCmd, ActivationFlags)
{
    struct Case {
        int initial;
        bool activate;  // else deactivate
        int previous;
        int active;
    };
    const Case cases[] = {
        {1, true, 1, 1},
        {1, false, 1, 0},
        {0, true, 0, 1},
        {0, false, 0, 0},
    };
    for (const Case &c : cases) {
        Cmd cmd("c", c.initial);
        if (c.activate)
            cmd.activate();
        else
            cmd.deactivate();
        EXPECT_EQ(c.previous, cmd.previousActive());
        EXPECT_EQ(c.active, cmd.isActive());
    }
    Cmd cmd("c", 1);
    cmd.activate();
    cmd.deactivate();
    EXPECT_EQ(1, cmd.previousActive());
    EXPECT_EQ(0, cmd.isActive());
    cmd.toggleActivation();
    EXPECT_EQ(1, cmd.isActive());
    cmd.toggleActivation();
    EXPECT_EQ(0, cmd.isActive());
    cmd.restoreActivation();  // previous was 1
    EXPECT_EQ(1, cmd.isActive());
}

TEST(KrnCmd, TriggersFollowTheCommand)
{
    Cmd cmd("c", 0);
    CountingTrigger t;
    EXPECT_EQ(1, t.isSensitive());
    cmd.registerTrigger(&t);
    EXPECT_EQ(0, t.isSensitive());
    EXPECT_EQ(&t, cmd.triggersAt(0));
    cmd.activate();
    EXPECT_EQ(1, t.isSensitive());
    EXPECT_EQ(1, t.activations);
    // Activating an active command does not call its triggers again...
    cmd.activate();
    EXPECT_EQ(1, t.activations);
    cmd.deactivate();
    EXPECT_EQ(0, t.isSensitive());
    cmd.deactivate();
    EXPECT_EQ(2, t.deactivations);  // the registration and the first deactivate

    // ...but it does call its same-activation commands every time.
    Cmd same("same", 0);
    CountingTrigger sameTrigger(&same);
    cmd.sameActivationsRegister(&same);
    cmd.activate();
    cmd.activate();
    EXPECT_EQ(1, same.isActive());
    EXPECT_EQ(1, same.previousActive());
    EXPECT_EQ(1, sameTrigger.activations);
    cmd.deactivate();
    EXPECT_EQ(0, same.isActive());
    EXPECT_EQ(0, sameTrigger.isSensitive());
    EXPECT_TRUE(cmd.sameActivationsUnregister(&same));
    EXPECT_FALSE(cmd.sameActivationsUnregister(&same));
}

TEST(KrnCmd, TriggerBuiltWithACommand)
{
    Cmd inactive("off", 0), active("on", 1);
    KrnTrigger a(&inactive);
    KrnTrigger b(&active);
    // A trigger never starts sensitive for an inactive command.
    EXPECT_EQ(0, a.isSensitive());
    EXPECT_EQ(1, b.isSensitive());
    EXPECT_EQ(&inactive, a.cmd());
    EXPECT_EQ(1, inactive.triggersCount());

    // setActive keeps the triggers in step.
    inactive.setActive(1);
    EXPECT_EQ(1, a.isSensitive());
    active.setActive(0);
    EXPECT_EQ(0, b.isSensitive());
    active.setActive(1);

    // Moving a trigger between commands.
    b.setCmd(&inactive);
    inactive.setActive(0);
    EXPECT_EQ(0, b.isSensitive());
    EXPECT_EQ(0, active.triggersCount());
    EXPECT_EQ(2, inactive.triggersCount());
    CountingTrigger c(&active);
    c.setCmd(&active);
    EXPECT_EQ(1, active.triggersCount());
    EXPECT_EQ(1, c.isSensitive());
    EXPECT_EQ(0, c.activations);  // set by the registration in the base constructor
    c.setCmd(&inactive);
    EXPECT_EQ(0, c.isSensitive());
    c.setCmd(nullptr);
    EXPECT_EQ(nullptr, c.cmd());
    EXPECT_EQ(2, inactive.triggersCount());

    // Copies take the command and the sensitivity without registering.
    KrnTrigger copy(a);
    EXPECT_EQ(&inactive, copy.cmd());
    EXPECT_EQ(a.isSensitive(), copy.isSensitive());
    EXPECT_EQ(2, inactive.triggersCount());
    copy.storeCmd(&active);
    EXPECT_EQ(&active, copy.cmd());
    EXPECT_EQ(0, active.triggersCount());
}

TEST(KrnCmd, UnregisterTrigger)
{
    Cmd cmd("c", 1);
    CountingTrigger t(&cmd), stranger;
    EXPECT_EQ(1, t.isSensitive());
    cmd.unregisterTrigger(&t);
    EXPECT_EQ(0, t.isSensitive());
    EXPECT_EQ(0, cmd.triggersCount());
    cmd.unregisterTrigger(&stranger);
    EXPECT_EQ(1, stranger.deactivations);
    // Registered twice: switched twice.
    CountingTrigger twice;
    cmd.registerTrigger(&twice);
    cmd.registerTrigger(&twice);
    cmd.deactivate();
    EXPECT_EQ(2, twice.deactivations);
}

TEST(KrnCmd, CommandAsTriggerOfAnother)
{
    Cmd leader("leader", 1), follower("follower", 1);
    leader.registerTrigger(&follower);
    leader.deactivate();
    EXPECT_EQ(0, follower.isActive());
    leader.activate();
    EXPECT_EQ(1, follower.isActive());
}

TEST(KrnCmd, ExecuteAndUnexecute)
{
    struct Case {
        int bActive;  // B is in the activations
        int cActive;  // C is in the deactivations
        int bAfterExecute;
        int cAfterExecute;
    };
    const Case cases[] = {{0, 1, 1, 0}, {1, 0, 1, 0}, {0, 0, 1, 0}, {1, 1, 1, 0}};
    for (const Case &k : cases) {
        Cmd a("a", 1), b("b", k.bActive), c("c", k.cActive);
        a.activationsRegister(&b);
        a.deactivationsRegister(&c);
        a.execute(nullptr);
        EXPECT_EQ(1, a.doits);
        EXPECT_EQ(k.bAfterExecute, b.isActive());
        EXPECT_EQ(k.cAfterExecute, c.isActive());
        a.unexecute(nullptr);
        EXPECT_EQ(1, a.undos);
        EXPECT_EQ(k.bActive, b.isActive());
        EXPECT_EQ(k.cActive, c.isActive());
    }

    Cmd off("off", 0), b("b", 0);
    off.activationsRegister(&b);
    off.execute(nullptr);
    EXPECT_EQ(0, off.doits);
    EXPECT_EQ(0, b.isActive());
}

TEST(KrnCmd, ListFamilies)
{
    Cmd cmd("c", 1);
    int destroyed = 0;
    cmd.triggersRegister(new CountingTrigger(nullptr, &destroyed));
    cmd.triggersRegister(new CountingTrigger(nullptr, &destroyed));
    cmd.triggersResize(4);
    EXPECT_EQ(4, cmd.triggers().capacity());
    EXPECT_TRUE(cmd.triggersDeleteAll());
    EXPECT_EQ(2, destroyed);
    EXPECT_EQ(0, cmd.triggers().capacity());

    Cmd x("x", 1), y("y", 1), z("z", 1);
    cmd.activationsRegister(&x);
    cmd.activationsRegister(&y);
    cmd.activationsSetItem(1, &z);
    EXPECT_EQ(&z, cmd.activationsAt(1));
    BaseList<KrnCmd *> other;
    other.append(&y);
    cmd.deactivationsAssign(cmd.activations());
    EXPECT_EQ(2, cmd.deactivationsCount());
    cmd.activationsAssign(other);
    EXPECT_EQ(1, cmd.activationsCount());
    EXPECT_TRUE(cmd.deactivationsRemoveAt(0));
    EXPECT_FALSE(cmd.deactivationsRemoveAt(5));
    EXPECT_TRUE(cmd.deactivationsRemoveAll());
    EXPECT_EQ(1, x.isActive());

    // Copying a command copies its name, its flags and its lists.
    cmd.setUndoable(0);
    cmd.setPublish(0);
    cmd.deactivate();
    Cmd copy(cmd);
    EXPECT_STREQ("c", copy.name());
    EXPECT_EQ(0, copy.isActive());
    EXPECT_EQ(0, copy.isUndoable());
    EXPECT_EQ(0, copy.isPublish());
    EXPECT_EQ(1, copy.previousActive());
    EXPECT_EQ(&y, copy.activationsAt(0));
    Cmd assigned("other", 1);
    assigned = cmd;
    EXPECT_STREQ("c", assigned.name());
    EXPECT_EQ(1, assigned.activationsCount());
}

TEST(KrnCmdState, HoldsBothPointers)
{
    Cmd cmd("c", 1);
    int state = 3;
    KrnCmdState s(&cmd, &state);
    EXPECT_EQ(&cmd, s.cmd());
    EXPECT_EQ(&state, s.state());
    KrnCmdState copy(s);
    EXPECT_EQ(&state, copy.state());
}

TEST(KrnCmdDeathTest, NullArgumentsAbort)
{
    Cmd cmd("c", 1);
    EXPECT_DEATH(
        cmd.registerTrigger(nullptr),
        "void KrnCmd::registerTrigger\\(KrnTrigger\\*\\): Assertion `trigger_ != __null' failed");
    EXPECT_DEATH(cmd.unregisterTrigger(nullptr), "unregisterTrigger.*`trigger_ != __null' failed");
    EXPECT_DEATH(
        cmd.triggersRegister(nullptr),
        "bool KrnCmd::triggersRegister\\(KrnTrigger\\*\\): Assertion `elem != __null' failed");
    EXPECT_DEATH(cmd.sameActivationsUnregister(nullptr),
                 "sameActivationsUnregister.*`elem != __null' failed");
    EXPECT_DEATH(
        KrnCmdState(nullptr, nullptr),
        "KrnCmdState::KrnCmdState\\(KrnCmd\\*, void\\*\\): Assertion `cmd_ != __null' failed");
    EXPECT_DEATH(cmd.activationsAt(0), "checkIndex\\( index_ \\)");
}

}  // namespace
