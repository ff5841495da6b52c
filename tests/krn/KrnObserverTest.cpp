#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KrnObservee.h"
#include "KrnObserver.h"

namespace {

struct Subject {
    int value = 0;
};

std::vector<std::string> calls;

class Observer : public KrnObserver {
public:
    explicit Observer(const char *name) : _name(name) {}
    void update(int kind, void *argument) override
    {
        calls.push_back(_name + ":" + std::to_string(kind));
        lastArgument = argument;
        if (action) action();
    }
    std::function<void()> action;
    void *lastArgument = nullptr;

private:
    std::string _name;
};

// An observer that detaches itself when it goes away, as the program's windows do.
class Window : public Observer {
public:
    Window(const char *name, KrnObservee<Subject> &observee) : Observer(name), _observee(observee)
    {
        _observee.attach(this);
    }
    ~Window() override { _observee.detach(this); }

private:
    KrnObservee<Subject> &_observee;
};

class Observers : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Subject subject;
    KrnObservee<Subject> observee{&subject};
    Observer first{"first"};
    Observer second{"second"};
    Observer third{"third"};
};

TEST_F(Observers, NotifyInAttachmentOrder)
{
    EXPECT_EQ(&subject, observee.subject());
    observee.notify(1, nullptr);
    EXPECT_TRUE(calls.empty());

    observee.attach(&first);
    observee.attach(&second);
    int argument = 7;
    observee.notify(2, &argument);
    EXPECT_EQ((std::vector<std::string>{"first:2", "second:2"}), calls);
    EXPECT_EQ(&argument, second.lastArgument);
    EXPECT_EQ(2, observee.observersCount());
    EXPECT_EQ(&first, observee.observersAt(0));
    EXPECT_STREQ("BaseList<KrnObserver * >", observee.observers().className());

    Subject other;
    observee.setSubject(&other);
    EXPECT_EQ(&other, observee.subject());
}

TEST_F(Observers, AttachedTwiceCalledTwice)
{
    observee.attach(&first);
    observee.attach(&second);
    observee.attach(&first);
    observee.notify(0, nullptr);
    EXPECT_EQ((std::vector<std::string>{"first:0", "second:0", "first:0"}), calls);
    calls.clear();
    observee.detach(&first);
    observee.notify(0, nullptr);
    EXPECT_EQ((std::vector<std::string>{"second:0", "first:0"}), calls);
    calls.clear();
    observee.detach(&third);  // not attached: nothing changes
    observee.detach(&first);
    observee.notify(1, nullptr);
    EXPECT_EQ((std::vector<std::string>{"second:1"}), calls);
}

TEST_F(Observers, DetachDuringNotification)
{
    observee.attach(&first);
    observee.attach(&second);
    observee.attach(&third);
    // first detaches itself and third; second stays.
    first.action = [&]() {
        observee.detach(&first);
        observee.detach(&third);
    };
    observee.notify(2, nullptr);
    EXPECT_EQ((std::vector<std::string>{"first:2", "second:2"}), calls);
    calls.clear();
    observee.notify(2, nullptr);
    EXPECT_EQ((std::vector<std::string>{"second:2"}), calls);
}

TEST_F(Observers, AttachDuringNotification)
{
    observee.attach(&first);
    first.action = [&]() {
        if (observee.observersCount() < 2) observee.attach(&second);
    };
    observee.notify(2, nullptr);
    EXPECT_EQ((std::vector<std::string>{"first:2"}), calls);
    calls.clear();
    observee.notify(2, nullptr);
    EXPECT_EQ((std::vector<std::string>{"first:2", "second:2"}), calls);
}

TEST_F(Observers, ObserverDeletedDuringNotification)
{
    Window *doomed = new Window("doomed", observee);
    observee.attach(&first);
    Window *later = new Window("later", observee);
    first.action = [&]() {
        delete later;
        later = nullptr;
    };
    // Run under the sanitizers: the deleted window must not be called.
    observee.notify(2, nullptr);
    EXPECT_EQ((std::vector<std::string>{"doomed:2", "first:2"}), calls);
    EXPECT_EQ(2, observee.observersCount());
    first.action = [&]() {
        delete doomed;
        doomed = nullptr;
    };
    calls.clear();
    observee.notify(2, nullptr);
    EXPECT_EQ((std::vector<std::string>{"doomed:2", "first:2"}), calls);
    EXPECT_EQ(1, observee.observersCount());
}

TEST_F(Observers, DetachOneOfTwoEntriesDuringNotification)
{
    observee.attach(&first);
    observee.attach(&second);
    observee.attach(&first);
    second.action = [&]() { observee.detach(&first); };
    observee.notify(0, nullptr);
    // One entry of first is left, and first was already called once.
    EXPECT_EQ((std::vector<std::string>{"first:0", "second:0"}), calls);
}

TEST(ObserversDeathTest, NullArgumentsAbort)
{
    Subject subject;
    KrnObservee<Subject> observee(&subject);
    EXPECT_DEATH(
        observee.attach(nullptr),
        "attach\\(KrnObserver\\*\\) \\[with T = .*Subject\\]: Assertion `observer_' failed");
    EXPECT_DEATH(observee.detach(nullptr), "Assertion `observer_' failed");
    EXPECT_DEATH(observee.observersRegister(nullptr), "Assertion `elem != __null' failed");
    EXPECT_DEATH(KrnObservee<Subject>(nullptr), "Assertion `subject_' failed");
}

}  // namespace
