#include <gtest/gtest.h>

#include "CzavInitCorbaCmd.h"
#include "CzavObservees.h"
#include "CzavTime.h"
#include "KrnCmdState.h"
#include "KrnDispatcher.h"
#include "KrnObserver.h"
#include "KrnProcessor.h"
#include "TestSupport.h"

#include <stdlib.h>
#include <time.h>

#include <string>
#include <vector>

namespace {

const bool zoneSet = [] {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    return true;
}();

const std::string kWarning = "Warning: This is a non-CORBA version of xzav.";

// Number of warning lines of the client in the text; every line of it must be one.
int warnings(const std::string &text)
{
    int n = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        EXPECT_TRUE(::testing::internal::RE::FullMatch(
            line,
            ::testing::internal::RE("CzavTime:[0-9]+ Base Warning, Warning: This is a non-CORBA "
                                    "version of xzav\\.")))
            << line;
        ++n;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return n;
}

class Recorder : public KrnObserver {
public:
    void update(int kind, void *argument) override
    {
        kinds.push_back(kind);
        const BaseString *text = static_cast<const BaseString *>(argument);
        texts.push_back(text ? text->c_str() : "(null)");
    }
    std::vector<int> kinds;
    std::vector<std::string> texts;
};

TEST(CzavTime, EveryQueryWarnsAndAnswersNeutrally)
{
    ASSERT_TRUE(zoneSet);
    CzavTime *c = CzavTime::the();
    ASSERT_EQ(c, CzavTime::the());
    // Empty until the client is initialized, which another case of this program may have done.
    const std::string status = c->status().c_str();
    EXPECT_TRUE(status.empty() || status == kWarning) << status;

    xzavtest::Capture err(2);
    EXPECT_EQ(c->realTime().seconds(), 0);
    EXPECT_EQ(c->simulTime().seconds(), 0);
    EXPECT_TRUE(c->estimInterval() == ClkTimeInterval(0, 0));
    EXPECT_TRUE(c->predictInterval() == ClkTimeInterval(0, 0));
    int (CzavTime::*counts[])() = {
        &CzavTime::isEstimRunning,  &CzavTime::isPredictRunning,   &CzavTime::estimIterCurrent,
        &CzavTime::estimIterTotal,  &CzavTime::predictIterCurrent, &CzavTime::predictIterTotal,
        &CzavTime::estimStepLength, &CzavTime::predictStepLength,  &CzavTime::estimHorizon,
        &CzavTime::predictHorizon,  &CzavTime::estimCycle,         &CzavTime::predictCycle};
    for (auto query : counts) EXPECT_EQ((c->*query)(), 0);
    EXPECT_STREQ(c->estimStatus().c_str(), "");
    EXPECT_STREQ(c->predictStatus().c_str(), "");
    EXPECT_STREQ(c->managerName().c_str(), "");
    EXPECT_EQ(warnings(err.text()), 4 + 12 + 3);
    EXPECT_EQ(c->status().c_str(), status) << "a query changed the status";
}

TEST(CzavTime, InitializeNotifiesTheStatusText)
{
    KrnObservee<CzavTime> *oe = CzavObservees::the()->czavTimeObservee();
    ASSERT_NE(oe, nullptr);
    EXPECT_EQ(oe->subject(), CzavTime::the());
    Recorder r;
    oe->attach(&r);
    xzavtest::Capture err(2);
    CzavTime::the()->initialize();
    EXPECT_EQ(warnings(err.text()), 1);
    oe->detach(&r);
    EXPECT_EQ(r.kinds, std::vector<int>({2}));
    EXPECT_EQ(r.texts, std::vector<std::string>({kWarning}));
    EXPECT_EQ(CzavTime::the()->status().c_str(), kWarning);
}

TEST(CzavInitCorbaCmd, DispatchWritesTheFramedDump)
{
    int mainWindow = 0;
    XzavMainWindow *window = reinterpret_cast<XzavMainWindow *>(&mainWindow);
    CzavInitCorbaCmd cmd("initCorbaCmd", window, 1);
    EXPECT_STREQ(cmd.name(), "initCorbaCmd");
    EXPECT_STREQ(cmd.description(), "Init ZAV Status Manager (CORBA)");
    EXPECT_EQ(cmd.isUndoable(), 0);
    EXPECT_EQ(cmd.isPublish(), 1);
    EXPECT_EQ(cmd.mainWindow(), window);

    KrnDispatcher *d = KrnDispatcher::the();
    const int published = d->processor()->globalCmdStatesCount();
    const int undoable = d->processor()->undoCmdStatesCount();
    Recorder r;
    CzavObservees::the()->czavTimeObservee()->attach(&r);
    xzavtest::Capture out(1);
    xzavtest::Capture err(2);
    d->dispatchCmd(&cmd);
    std::string errText = err.text();
    std::string outText = out.text();
    CzavObservees::the()->czavTimeObservee()->detach(&r);
    const std::string rule(40, '-');
    EXPECT_EQ(outText, rule +
                           "\n"
                           "Real Time: 01:00:00\n"
                           "Simul Time: 01:00:00\n"
                           "Estim Int: [01:00:00,01:00:00]\n"
                           "Predict Int: [01:00:00,01:00:00]\n"
                           "Estim is running: 0\n"
                           "Predict is running: 0\n" +
                           rule + "\n");
    EXPECT_EQ(warnings(errText), 7);
    EXPECT_EQ(r.kinds, std::vector<int>({2}));

    KrnProcessor *p = d->processor();
    ASSERT_EQ(p->globalCmdStatesCount(), published + 1);
    EXPECT_EQ(p->globalCmdStatesAt(published)->cmd(), &cmd);
    EXPECT_EQ(p->undoCmdStatesCount(), undoable);
}

TEST(CzavInitCorbaCmd, InactiveCommandDoesNothing)
{
    int mainWindow = 0;
    CzavInitCorbaCmd cmd("initCorbaCmd", reinterpret_cast<XzavMainWindow *>(&mainWindow), 0);
    EXPECT_EQ(cmd.isActive(), 0);
    xzavtest::Capture out(1);
    xzavtest::Capture err(2);
    KrnDispatcher::the()->dispatchCmd(&cmd);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(err.text(), "");
}

using CzavInitCorbaCmdDeathTest = ::testing::Test;

TEST(CzavInitCorbaCmdDeathTest, NullMainWindowIsAnAssertion)
{
    EXPECT_DEATH(CzavInitCorbaCmd("initCorbaCmd", nullptr, 0), "_mainWindow != __null");
}

}  // namespace
