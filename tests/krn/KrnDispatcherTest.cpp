#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseString.h"
#include "KrnCmd.h"
#include "KrnCmdState.h"
#include "KrnDispatcher.h"
#include "KrnObserver.h"
#include "KrnObservees.h"
#include "KrnProcessor.h"
#include "KrnUndoCmd.h"
#include "TestSupport.h"

namespace {

std::vector<std::string> events;

// A command whose states are heap integers numbered by execution.
class StateCmd : public KrnCmd {
public:
    StateCmd(const char *name, int undoable, int publish) : KrnCmd(name, 1)
    {
        setUndoable(undoable);
        setPublish(publish);
        _description = "Did ";
        _description += name;
    }
    // States that are not on the undo stack stay with the command (as in the program).
    ~StateCmd() override
    {
        for (int *s : _owned) delete s;
    }
    void *newState() override
    {
        events.push_back(std::string(name()) + ".newState");
        int *s = new int(0);
        _owned.insert(s);
        return s;
    }
    void *state() override { return _state; }
    void *copyState(void *s) override
    {
        events.push_back(std::string(name()) + ".copyState");
        return s ? new int(*static_cast<int *>(s)) : nullptr;
    }
    void deleteState(void *s) override
    {
        events.push_back(std::string(name()) + ".deleteState");
        if (s == _state) _state = nullptr;
        _owned.erase(static_cast<int *>(s));
        delete static_cast<int *>(s);
    }
    const char *description() override { return _description.c_str(); }
    const char *stateDescription(void *s) override
    {
        _stateText = "state ";
        _stateText += s ? *static_cast<int *>(s) : -1;
        return _stateText.c_str();
    }
    void doit(void *s) override
    {
        events.push_back(std::string(name()) + ".doit");
        _state = static_cast<int *>(s);
        *_state = ++executions;
        if (body) body();
    }
    void undo(void *s) override { events.push_back(std::string(name()) + ".undo"); }

    std::function<void()> body;
    int executions = 0;

private:
    int *_state = nullptr;
    std::set<int *> _owned;
    BaseString _description;
    BaseString _stateText;
};

class Recorder : public KrnObserver {
public:
    explicit Recorder(const char *tag) : _tag(tag) {}
    void update(int kind, void *argument) override
    {
        KrnCmdState *record = static_cast<KrnCmdState *>(argument);
        events.push_back(_tag + ":" + std::to_string(kind) + ":" + record->cmd()->name());
        records.push_back(record);
    }
    std::vector<KrnCmdState *> records;

private:
    std::string _tag;
};

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        dispatcher = KrnDispatcher::the();
        processor = dispatcher->processor();
        ASSERT_EQ(0, processor->undoCmdStatesCount());
        published = processor->globalCmdStatesCount();
        KrnObservees::the()->undoCmdStatesObservee()->attach(&undoRecorder);
        KrnObservees::the()->globalCmdStatesObservee()->attach(&publishRecorder);
        events.clear();
    }
    void TearDown() override
    {
        KrnObservees::the()->undoCmdStatesObservee()->detach(&undoRecorder);
        KrnObservees::the()->globalCmdStatesObservee()->detach(&publishRecorder);
        // Leave an empty stack behind, so that no record outlives its command.
        while (processor->undoCmdStatesCount() > 0) dispatcher->undoLastCmd();
        EXPECT_EQ(0, dispatcher->undoCommand()->isActive());
    }
    StateCmd *make(const char *name, int undoable = 1, int publish = 1)
    {
        commands.push_back(std::make_unique<StateCmd>(name, undoable, publish));
        return commands.back().get();
    }
    KrnCmdState *top() { return processor->undoCmdStatesAt(processor->undoCmdStatesCount() - 1); }
    KrnCmdState *lastPublished()
    {
        return processor->globalCmdStatesAt(processor->globalCmdStatesCount() - 1);
    }
    std::vector<std::string> undoStack()
    {
        std::vector<std::string> names;
        for (int i = 0; i < processor->undoCmdStatesCount(); ++i)
            names.push_back(processor->undoCmdStatesAt(i)->cmd()->name());
        return names;
    }

    KrnDispatcher *dispatcher = nullptr;
    KrnProcessor *processor = nullptr;
    int published = 0;
    Recorder undoRecorder{"undo"};
    Recorder publishRecorder{"published"};
    std::vector<std::unique_ptr<StateCmd>> commands;
};

TEST_F(Dispatch, UndoCommandExists)
{
    KrnUndoCmd *undo = dispatcher->undoCommand();
    ASSERT_NE(nullptr, undo);
    EXPECT_STREQ("undoCmd", undo->name());
    EXPECT_EQ(0, undo->isActive());
    EXPECT_EQ(0, undo->isUndoable());
    EXPECT_EQ(1, undo->isPublish());
    EXPECT_STREQ("Undo", undo->description());
    EXPECT_EQ(dispatcher, KrnDispatcher::the());
    EXPECT_STREQ("BaseList<KrnCmdState * >", processor->undoCmdStates().className());
    EXPECT_EQ(&processor->undoCmdStates(), KrnObservees::the()->undoCmdStatesObservee()->subject());
    EXPECT_EQ(&processor->globalCmdStates(),
              KrnObservees::the()->globalCmdStatesObservee()->subject());
}

TEST_F(Dispatch, OrderOfOneDispatch)
{
    StateCmd *a = make("a");
    dispatcher->dispatchCmd(a);
    const std::vector<std::string> expected = {"a.newState", "a.doit", "undo:2:a", "a.copyState",
                                               "published:2:a"};
    EXPECT_EQ(expected, events);

    ASSERT_EQ(1, processor->undoCmdStatesCount());
    EXPECT_EQ(a, top()->cmd());
    EXPECT_EQ(a->state(), top()->state());
    ASSERT_EQ(published + 1, processor->globalCmdStatesCount());
    EXPECT_EQ(a, lastPublished()->cmd());
    EXPECT_NE(a->state(), lastPublished()->state());
    EXPECT_EQ(1, *static_cast<int *>(lastPublished()->state()));
    EXPECT_EQ(top(), undoRecorder.records.at(0));
    EXPECT_EQ(lastPublished(), publishRecorder.records.at(0));
    EXPECT_EQ(1, dispatcher->undoCommand()->isActive());
}

TEST_F(Dispatch, RecordingFlags)
{
    struct Case {
        int undoable;
        int publish;
        int undoRecords;
        int publishedRecords;
    };
    const Case cases[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}};
    for (const Case &c : cases) {
        StateCmd *cmd = make("c", c.undoable, c.publish);
        int before = processor->globalCmdStatesCount();
        dispatcher->dispatchCmd(cmd);
        EXPECT_EQ(1, cmd->executions);
        EXPECT_EQ(c.undoRecords, processor->undoCmdStatesCount());
        EXPECT_EQ(c.publishedRecords, processor->globalCmdStatesCount() - before);
        EXPECT_EQ(c.undoRecords, dispatcher->undoCommand()->isActive());
        while (processor->undoCmdStatesCount() > 0) dispatcher->undoLastCmd();
    }
}

TEST_F(Dispatch, InactiveCommandLeavesNoTrace)
{
    StateCmd *a = make("a");
    a->deactivate();
    dispatcher->dispatchCmd(a);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(0, a->executions);
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(published, processor->globalCmdStatesCount());
    EXPECT_EQ(0, dispatcher->undoCommand()->isActive());
    // The undo command itself is inactive on an empty stack: dispatching it does nothing.
    dispatcher->dispatchCmd(dispatcher->undoCommand());
    EXPECT_EQ(published, processor->globalCmdStatesCount());
}

TEST_F(Dispatch, NullCommandWarns)
{
    xzavtest::Capture err(2);
    dispatcher->dispatchCmd(nullptr);
    EXPECT_TRUE(::testing::internal::RE::FullMatch(
        err.text(), "KrnDispatcher:[0-9]+ Base Warning, Cannot dispatch NULL command\\.\n"));
    EXPECT_EQ(published, processor->globalCmdStatesCount());
    EXPECT_TRUE(events.empty());
}

TEST_F(Dispatch, UndoLastRecord)
{
    StateCmd *a = make("a");
    StateCmd *b = make("b");
    dispatcher->dispatchCmd(a);
    dispatcher->dispatchCmd(b);
    events.clear();
    EXPECT_EQ(b, dispatcher->undoLastCmd());
    const std::vector<std::string> expected = {"b.undo", "undo:2:b", "b.deleteState"};
    EXPECT_EQ(expected, events);
    EXPECT_EQ(nullptr, b->state());
    EXPECT_EQ(1, dispatcher->undoCommand()->isActive());
    EXPECT_EQ(a, dispatcher->undoLastCmd());
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(0, dispatcher->undoCommand()->isActive());
}

TEST_F(Dispatch, UndoByCommandWhereverItStands)
{
    StateCmd *a = make("a");
    StateCmd *b = make("b");
    StateCmd *c = make("c");
    for (StateCmd *cmd : {a, b, c}) dispatcher->dispatchCmd(cmd);
    events.clear();
    dispatcher->undoCmd(b);
    const std::vector<std::string> expected = {"b.undo", "undo:2:b", "b.deleteState"};
    EXPECT_EQ(expected, events);
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), undoStack());
    EXPECT_EQ(1, dispatcher->undoCommand()->isActive());

    // A command that is not undoable, or none at all: nothing happens.
    StateCmd *d = make("d", 0, 1);
    dispatcher->dispatchCmd(d);
    events.clear();
    dispatcher->undoCmd(d);
    dispatcher->undoCmd(nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(2, processor->undoCmdStatesCount());

    dispatcher->undoCmd(a);
    dispatcher->undoCmd(c);
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(0, dispatcher->undoCommand()->isActive());
}

TEST_F(Dispatch, UndoCommandInUse)
{
    StateCmd *a = make("a");
    dispatcher->dispatchCmd(a);
    dispatcher->dispatchCmd(a);
    ASSERT_EQ(2, processor->undoCmdStatesCount());
    int before = processor->globalCmdStatesCount();
    KrnUndoCmd *undo = dispatcher->undoCommand();
    events.clear();
    dispatcher->dispatchCmd(undo);
    EXPECT_EQ(1, processor->undoCmdStatesCount());
    ASSERT_EQ(before + 1, processor->globalCmdStatesCount());
    EXPECT_EQ(undo, lastPublished()->cmd());
    // The undone state is copied before the command releases it.
    const std::vector<std::string> expected = {"a.undo", "undo:2:a", "a.copyState", "a.deleteState",
                                               "published:2:undoCmd"};
    EXPECT_EQ(expected, events);

    // The published record names the undone command; the state part describes the undone
    // execution (the second), not what the command holds afterwards (nothing).
    KrnUndoState *record = static_cast<KrnUndoState *>(lastPublished()->state());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(a, record->cmd);
    EXPECT_NE(undo->state(), record);
    EXPECT_EQ(nullptr, a->state());
    EXPECT_STREQ("Did a [ state 2 ] ", undo->stateDescription(record));
    EXPECT_EQ(nullptr, undo->stateDescription(nullptr));
    EXPECT_EQ(1, undo->isActive());

    dispatcher->dispatchCmd(undo);
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(0, undo->isActive());
    EXPECT_EQ(before + 2, processor->globalCmdStatesCount());
}

// Undo of one given record, the command's current state or an older one, wherever it stands.
TEST_F(Dispatch, UndoOfAGivenRecord)
{
    StateCmd *a = make("a");
    StateCmd *b = make("b");
    for (StateCmd *cmd : {a, b, a, a}) dispatcher->dispatchCmd(cmd);
    ASSERT_EQ((std::vector<std::string>{"a", "b", "a", "a"}), undoStack());
    void *first = processor->undoCmdStatesAt(0)->state();
    void *second = processor->undoCmdStatesAt(2)->state();
    void *current = a->state();
    ASSERT_EQ(current, top()->state());
    events.clear();
    size_t notified = undoRecorder.records.size();

    // The second execution of a, neither the top record nor a's current state.
    void *copy = nullptr;
    EXPECT_TRUE(processor->undoCmdState(a, second, &copy));
    const std::vector<std::string> expected = {"a.undo", "undo:2:a", "a.copyState",
                                               "a.deleteState"};
    EXPECT_EQ(expected, events);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(2, *static_cast<int *>(copy));
    delete static_cast<int *>(copy);
    EXPECT_EQ(notified + 1, undoRecorder.records.size());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "a"}), undoStack());
    EXPECT_EQ(first, processor->undoCmdStatesAt(0)->state());
    EXPECT_EQ(current, top()->state());
    EXPECT_EQ(current, a->state());
    EXPECT_EQ(1, dispatcher->undoCommand()->isActive());

    // A record that is not on the stack (undone already, another command's, or none): nothing
    // happens and nothing is said.
    int elsewhere = 0;
    events.clear();
    {
        xzavtest::Capture err(2);
        EXPECT_FALSE(processor->undoCmdState(a, &elsewhere));
        EXPECT_FALSE(processor->undoCmdState(b, current));
        EXPECT_FALSE(processor->undoCmdState(nullptr, current));
        EXPECT_FALSE(dispatcher->undoCmdState(a, &elsewhere));
        EXPECT_EQ("", err.text());
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(3, processor->undoCmdStatesCount());

    // The current state: the command forgets it; the bottom record next; the last one empties
    // the stack and the undo command goes inactive.
    EXPECT_TRUE(processor->undoCmdState(a, current));
    EXPECT_EQ(nullptr, a->state());
    EXPECT_TRUE(processor->undoCmdState(a, first));
    EXPECT_EQ((std::vector<std::string>{"b"}), undoStack());
    EXPECT_EQ(1, dispatcher->undoCommand()->isActive());
    EXPECT_TRUE(processor->undoCmdState(b, b->state()));
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(0, dispatcher->undoCommand()->isActive());
}

// Through the dispatcher, the undo of a given record runs the undo command on it: published
// with the undone command and its own state, and the next undo again takes the top record.
TEST_F(Dispatch, UndoOfAGivenRecordIsPublishedAsAnUndo)
{
    StateCmd *a = make("a");
    StateCmd *b = make("b");
    for (StateCmd *cmd : {a, a, b}) dispatcher->dispatchCmd(cmd);
    void *first = processor->undoCmdStatesAt(0)->state();
    KrnUndoCmd *undo = dispatcher->undoCommand();
    int before = processor->globalCmdStatesCount();
    events.clear();

    EXPECT_TRUE(dispatcher->undoCmdState(a, first));
    const std::vector<std::string> expected = {"a.undo", "undo:2:a", "a.copyState", "a.deleteState",
                                               "published:2:undoCmd"};
    EXPECT_EQ(expected, events);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), undoStack());
    ASSERT_EQ(before + 1, processor->globalCmdStatesCount());
    EXPECT_EQ(undo, lastPublished()->cmd());
    KrnUndoState *record = static_cast<KrnUndoState *>(lastPublished()->state());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(a, record->cmd);
    EXPECT_STREQ("Did a [ state 1 ] ", undo->stateDescription(record));
    EXPECT_EQ(1, undo->isActive());
    EXPECT_FALSE(undo->hasTarget());

    // The undo button after it: the top record, b.
    dispatcher->dispatchCmd(undo);
    EXPECT_EQ((std::vector<std::string>{"a"}), undoStack());
    record = static_cast<KrnUndoState *>(lastPublished()->state());
    EXPECT_EQ(b, record->cmd);

    // Should the undo command be inactive, the record is still undone, without a line.
    undo->deactivate();
    before = processor->globalCmdStatesCount();
    EXPECT_TRUE(dispatcher->undoCmdState(a, a->state()));
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(before, processor->globalCmdStatesCount());
    EXPECT_FALSE(undo->hasTarget());
    EXPECT_EQ(0, undo->isActive());
}

// A command about to be deleted is forgotten: no record of the kernel names it or its states any
// more, while the published list keeps its length (it numbers the message lines).
TEST_F(Dispatch, ForgottenCommandLeavesNoRecordNamingIt)
{
    StateCmd *a = make("a");
    StateCmd *b = make("b");
    for (StateCmd *cmd : {a, b, a}) dispatcher->dispatchCmd(cmd);
    int firstOfA = processor->globalCmdStatesCount() - 3;
    ASSERT_TRUE(dispatcher->undoCmdState(a, processor->undoCmdStatesAt(0)->state()));
    KrnUndoState *undone = static_cast<KrnUndoState *>(lastPublished()->state());
    ASSERT_EQ(a, undone->cmd);
    int count = processor->globalCmdStatesCount();

    processor->forgetCmd(a);
    EXPECT_EQ((std::vector<std::string>{"b"}), undoStack());
    EXPECT_EQ(count, processor->globalCmdStatesCount());
    for (int i = firstOfA; i < count; ++i) {
        KrnCmdState *record = processor->globalCmdStatesAt(i);
        EXPECT_NE(a, record->cmd()) << "published record " << i;
    }
    EXPECT_STREQ("releasedCmd", processor->globalCmdStatesAt(firstOfA)->cmd()->name());
    EXPECT_EQ(nullptr, processor->globalCmdStatesAt(firstOfA)->state());
    EXPECT_EQ(nullptr, undone->cmd);
    EXPECT_EQ(nullptr, undone->state);
    EXPECT_EQ(1, dispatcher->undoCommand()->isActive());

    // The last command forgotten empties the stack: undo is off.
    processor->forgetCmd(b);
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(0, dispatcher->undoCommand()->isActive());
    commands.clear();  // deleting them now touches nothing of the kernel (sanitizer build)
}

TEST_F(Dispatch, UndoStateRecords)
{
    KrnUndoCmd *undo = dispatcher->undoCommand();
    KrnUndoState *s = static_cast<KrnUndoState *>(undo->newState());
    EXPECT_EQ(nullptr, s->cmd);
    EXPECT_EQ(nullptr, s->state);
    EXPECT_EQ(nullptr, undo->copyState(nullptr));
    int inner = 5;
    s->state = &inner;
    KrnUndoState *copy = static_cast<KrnUndoState *>(undo->copyState(s));
    EXPECT_EQ(&inner, copy->state);
    undo->deleteState(copy);
    undo->deleteState(s);
}

TEST_F(Dispatch, NestedDispatchIsRecordedFirst)
{
    StateCmd *inner = make("inner");
    StateCmd *outer = make("outer");
    outer->body = [&]() { dispatcher->dispatchCmd(inner); };
    dispatcher->dispatchCmd(outer);
    const std::vector<std::string> expected = {
        "outer.newState",  "outer.doit",        "inner.newState",    "inner.doit",
        "undo:2:inner",    "inner.copyState",   "published:2:inner", "undo:2:outer",
        "outer.copyState", "published:2:outer",
    };
    EXPECT_EQ(expected, events);
    EXPECT_EQ((std::vector<std::string>{"inner", "outer"}), undoStack());
    EXPECT_EQ(outer, lastPublished()->cmd());
}

TEST_F(Dispatch, ObserverUndoesDuringNotification)
{
    // An observer of the published list that undoes what was just recorded.
    class Undoer : public KrnObserver {
    public:
        void update(int, void *) override
        {
            if (KrnDispatcher::the()->processor()->undoCmdStatesCount() > 0)
                KrnDispatcher::the()->undoLastCmd();
        }
    } undoer;
    KrnObservees::the()->globalCmdStatesObservee()->attach(&undoer);
    StateCmd *a = make("a");
    dispatcher->dispatchCmd(a);
    KrnObservees::the()->globalCmdStatesObservee()->detach(&undoer);
    EXPECT_EQ(0, processor->undoCmdStatesCount());
    EXPECT_EQ(0, dispatcher->undoCommand()->isActive());
}

TEST(KrnObservees, CopiesAreRefused)
{
    KrnDispatcher::the();
    xzavtest::Capture err(2);
    KrnObservees copy(*KrnObservees::the());
    EXPECT_EQ(nullptr, copy.undoCmdStatesObservee());
    EXPECT_EQ(nullptr, copy.globalCmdStatesObservee());
    KrnObservees other(copy);
    other = *KrnObservees::the();
    EXPECT_EQ(nullptr, other.undoCmdStatesObservee());
    std::string text = err.text();
    EXPECT_TRUE(::testing::internal::RE::FullMatch(
        text, "(KrnObservees:[0-9]+ Base Warning, Cannot duplicate singleton object\n){3}"))
        << text;
    EXPECT_NE(nullptr, KrnObservees::the()->undoCmdStatesObservee());
}

TEST(KrnDispatcherDeathTest, CopiesAreFatal)
{
    const char *message = "^KrnDispatcher:[0-9]+ Base Exception, This is a singleton class\\. "
                          "Cannot be duplicated\\.\n$";
    EXPECT_EXIT({ KrnDispatcher copy(*KrnDispatcher::the()); }, ::testing::ExitedWithCode(255),
                message);
    EXPECT_EXIT(*KrnDispatcher::the() = *KrnDispatcher::the(), ::testing::ExitedWithCode(255),
                message);
}

TEST(KrnDispatcherDeathTest, AssertionsOfUndo)
{
    KrnDispatcher *dispatcher = KrnDispatcher::the();
    ASSERT_EQ(0, dispatcher->processor()->undoCmdStatesCount());
    EXPECT_DEATH(dispatcher->undoLastCmd(), "checkIndex\\( index_ \\)");
    StateCmd a("a", 1, 1);
    EXPECT_DEATH(dispatcher->undoCmd(&a),
                 "void KrnProcessor::undoCmd\\(KrnCmd\\*\\): Assertion `kcs != __null' failed");
    EXPECT_DEATH(dispatcher->undoCommand()->doit(nullptr),
                 "virtual void KrnUndoCmd::doit\\(void\\*\\): Assertion `p != __null' failed");
    EXPECT_DEATH(dispatcher->processor()->doCmd(nullptr),
                 "doCmd\\(KrnCmd\\*\\): Assertion `cmd_ != __null' failed");
    EXPECT_DEATH(dispatcher->processor()->undoCmdStatesRegister(nullptr),
                 "`elem != __null' failed");
}

TEST(KrnObserveesDeathTest, NullProcessorIsFatal)
{
    EXPECT_EXIT(KrnObservees::the()->initialize(nullptr), ::testing::ExitedWithCode(255),
                "^KrnObservees:[0-9]+ Base Exception, NULL Pointer\n$");
}

}  // namespace
