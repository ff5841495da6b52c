// The demo cycle's arithmetic, the checks of the demo fields and the clock's minute rule,
// without a display.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <string>

#include "ClkTimeLine.h"
#include "XzavDemo.h"
#include "XzavDemoParam.h"

namespace {

const bool zoneSet = [] {
    setenv("TZ", "UTC0", 1);
    tzset();
    return true;
}();

std::string hms(const ClkAbsTime &t)
{
    return t.asString(1).c_str();
}

std::string interval(ClkTimeInterval &i)
{
    return hms(i.startTime()) + "-" + hms(i.endTime());
}

// Puts the demo parameters back to their defaults before each test.
class Demo : public ::testing::Test {
protected:
    void SetUp() override
    {
        dp = XzavDemoParam::the();
        tl = ClkTimeLine::the();
        dp->setStart(ClkAbsTime(7, 2, 0));
        dp->setUpdatePeriod(120);
        dp->setEstim1(120);
        dp->setEstim(120);
        dp->setPredict(1800);
        dp->setEstimIter(1);
        dp->setEstimExec(60);
        dp->setPredictExec(240);
        dp->setPredictIter(2);
        dp->setSpeed(50);
    }
    // One tick of the demo timer; a cycle end starts the next cycle as the main window does.
    XzavDemo::Step tick(XzavDemo &demo)
    {
        tl->currentTime() += 1;
        XzavDemo::Step s = demo.step();
        if (s.cycleEnded) demo.nextCycle();
        return s;
    }
    void ticks(XzavDemo &demo, int n)
    {
        for (int i = 0; i < n; ++i) tick(demo);
    }
    XzavDemoParam *dp = nullptr;
    ClkTimeLine *tl = nullptr;
};

TEST_F(Demo, SwitchingOnSetsClockIntervalsAndMarkersFromStart)
{
    tl->setEstimationLabel("2/2");
    XzavDemo demo(tl, dp);
    demo.switchOn();
    EXPECT_EQ(hms(tl->currentTime()), "07:02:00");
    EXPECT_EQ(interval(tl->estimationInterval()), "07:00:00-07:02:00");
    EXPECT_EQ(hms(tl->estimationTime()), "07:00:00");
    EXPECT_EQ(interval(tl->predictionInterval()), "07:02:00-07:32:00");
    EXPECT_EQ(hms(tl->predictionTime()), "07:02:00");
    EXPECT_EQ(dp->estimIterCount(), 1);
    EXPECT_EQ(dp->predictIterCount(), 1);
    EXPECT_EQ(demo.firstCycle(), 1);
    EXPECT_STREQ(tl->estimationLabel().c_str(), "");
}

TEST_F(Demo, DefaultCycleMovesMarkersCountsIterationsAndRollsOn)
{
    XzavDemo demo(tl, dp);
    demo.switchOn();
    struct Expect {
        int second;           // demo seconds since the switch
        const char *estim;    // estimation marker
        const char *predict;  // prediction marker
        const char *labels;   // estimation and prediction label
        bool shown;           // prediction phase ran
    };
    const Expect table[] = {
        {1, "07:00:02", "07:02:00", "1/1 1/2", false},
        {30, "07:01:00", "07:02:00", "1/1 1/2", false},
        {60, "07:02:00", "07:02:00", "1/1 1/2", false},  // swept once, stays at the end
        {61, "07:02:00", "07:17:15", "1/1 1/2", true},   // enters at offset 915
        {120, "07:02:00", "07:02:00", "1/1 2/2", true},  // first iteration done, back to start
        {121, "07:02:00", "07:02:00", "1/1 2/2", true},
        {180, "07:02:00", "07:16:45", "1/1 2/2", true},
        {241, "07:02:00", "07:32:00", "1/1 2/2", true},  // second iteration done, stays
        {299, "07:02:00", "07:32:00", "1/1 2/2", false},
    };
    int at = 0;
    for (const Expect &e : table) {
        XzavDemo::Step s{};
        while (at < e.second) {
            s = tick(demo);
            ++at;
        }
        SCOPED_TRACE("second " + std::to_string(e.second));
        EXPECT_EQ(hms(tl->estimationTime()), e.estim);
        EXPECT_EQ(hms(tl->predictionTime()), e.predict);
        EXPECT_EQ(std::string(tl->estimationLabel().c_str()) + " " + tl->predictionLabel().c_str(),
                  e.labels);
        EXPECT_EQ(s.predictionShown, e.shown);
        EXPECT_FALSE(s.cycleEnded);
    }
    EXPECT_EQ(demo.predictionDone(), 1);
    XzavDemo::Step end = tick(demo);  // second 300
    EXPECT_TRUE(end.cycleEnded);
    EXPECT_EQ(hms(dp->cycleTime()), "07:07:00");
    EXPECT_EQ(interval(tl->estimationInterval()), "07:02:00-07:07:00");
    EXPECT_EQ(interval(tl->predictionInterval()), "07:07:00-07:37:00");
    EXPECT_EQ(dp->estim(), 300u);
    EXPECT_EQ(dp->estimIterCount(), 1);
    EXPECT_EQ(dp->predictIterCount(), 1);
    EXPECT_EQ(demo.predictionDone(), 0);
    // The second cycle starts like the first, on intervals of the new cycle.
    tick(demo);
    EXPECT_EQ(hms(tl->estimationTime()), "07:02:05");
}

TEST_F(Demo, ChangedExecutionTimesTakeEffectOneCycleLater)
{
    XzavDemo demo(tl, dp);
    demo.switchOn();
    ticks(demo, 300);  // first cycle: estim 300
    ASSERT_EQ(dp->estim(), 300u);
    dp->setEstimExec(100);  // a cycle of 340 s from now on
    ticks(demo, 340);       // second cycle ends: the old length is kept once
    EXPECT_EQ(dp->estim(), 300u);
    EXPECT_EQ(tl->estimationInterval().length(), 300);
    EXPECT_EQ(demo.alternation(), 0);
    ticks(demo, 340);
    EXPECT_EQ(dp->estim(), 340u);
    EXPECT_EQ(tl->estimationInterval().length(), 340);
}

TEST_F(Demo, EstimationPhaseOfZeroSecondsStartsWithThePrediction)
{
    dp->setEstimIter(0);
    dp->setEstimExec(0);
    XzavDemo demo(tl, dp);
    demo.switchOn();
    XzavDemo::Step s = tick(demo);
    EXPECT_TRUE(s.predictionShown);
    EXPECT_EQ(hms(tl->estimationTime()), "07:02:00");
    EXPECT_EQ(hms(tl->predictionTime()), "07:02:15");  // 1800 x 1/120
    EXPECT_STREQ(tl->estimationLabel().c_str(), "1/0");
}

TEST_F(Demo, SwitchingAgainClearsTheCycleFlagsAndLabels)
{
    XzavDemo demo(tl, dp);
    demo.switchOn();
    ticks(demo, 250);  // prediction done, labels set
    ASSERT_EQ(demo.predictionDone(), 1);
    demo.switchOff();
    EXPECT_EQ(demo.predictionDone(), 0);
    EXPECT_STREQ(tl->predictionLabel().c_str(), "");
    demo.switchOn();
    ticks(demo, 61);  // the prediction phase runs again in the new first cycle
    EXPECT_EQ(hms(tl->predictionTime()), "07:17:15");
}

TEST_F(Demo, FieldChecksRefuseWhatWouldDivideByZeroOrWrap)
{
    using namespace XzavDemoCheck;
    struct Case {
        Field field;
        long value;
        bool ok;
    };
    const Case cases[] = {
        {UpdatePeriod, 0, false},
        {UpdatePeriod, 1, true},
        {Speed, 0, false},
        {Speed, -5, false},
        {Speed, 1, true},
        {PredicIter, 0, false},
        {PredicExec, 0, false},
        {EstimIter, 0, false},  // estimExec is 60
        {EstimIter, -1, false},
        {EstimExec, -1, false},
        {EstimExec, 0, true},
        {InitEstimInt, -1, false},
        {InitEstimInt, 0, true},
        {EstimInt, -120, false},
        {PredicInt, -1, false},
        {PredicInt, 0, true},
        {PredicInt, 2147483648L, false},
        {PredicInt, 2147483647L, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(memberName(c.field)) + " " + std::to_string(c.value));
        EXPECT_EQ(check(c.field, c.value, *dp).empty(), c.ok) << check(c.field, c.value, *dp);
    }
    // An iteration count of 0 is valid with an execution time of 0, in either order of typing.
    EXPECT_TRUE(store(EstimExec, 0, *dp));
    EXPECT_TRUE(store(EstimIter, 0, *dp));
    EXPECT_FALSE(store(EstimExec, 60, *dp));
    EXPECT_EQ(dp->estimExec(), 0u);
    EXPECT_TRUE(store(EstimIter, 3, *dp));
    EXPECT_TRUE(store(EstimExec, 60, *dp));
    EXPECT_FALSE(store(Speed, 0, *dp));
    EXPECT_EQ(dp->speed(), 50);
    EXPECT_EQ(refusal(Speed, 0, check(Speed, 0, *dp), 50), "Refused speed 0 (below 1); kept 50.\n");
}

TEST(ClockMinute, MovesOncePerMinuteEvenWhenSecondZeroIsMissed)
{
    XzavClockMinute clock(36000 + 30);  // 10:00:30
    EXPECT_FALSE(clock.due(36000 + 59));
    EXPECT_TRUE(clock.due(36060));  // 10:01:00
    EXPECT_FALSE(clock.due(36060));
    EXPECT_FALSE(clock.due(36061));
    EXPECT_TRUE(clock.due(36121));  // 10:02:01: second 0 missed
    EXPECT_FALSE(clock.due(36122));
    EXPECT_TRUE(clock.due(36000));  // the wall clock set back
}

}  // namespace
