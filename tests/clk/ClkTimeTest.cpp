#include <gtest/gtest.h>

#include "ClkAbsTime.h"
#include "ClkObservees.h"
#include "ClkTimeInterval.h"
#include "ClkTimeLine.h"
#include "KrnObserver.h"
#include "TestSupport.h"

#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Central European time (UTC+1, summer UTC+2), without needing the zone files.
const bool zoneSet = [] {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    return true;
}();

std::string str(const BaseString &s)
{
    return s.c_str() ? s.c_str() : "";
}

// The time of day in whole seconds, read as the time model reads it (time() may still show the
// previous second).
time_t wallSeconds()
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    return now.tv_sec;
}

// Today at the local time.
time_t today(int h, int m, int s)
{
    time_t now = wallSeconds();
    struct tm local;
    localtime_r(&now, &local);
    local.tm_hour = h;
    local.tm_min = m;
    local.tm_sec = s;
    return mktime(&local);
}

int currentHour()
{
    time_t now = wallSeconds();
    struct tm local;
    localtime_r(&now, &local);
    return local.tm_hour;
}

TEST(ClkAbsTime, TextFormats)
{
    ASSERT_TRUE(zoneSet);
    struct Case {
        time_t seconds;
        int format;
        const char *text;
    } cases[] = {
        {1700000000, 0, "Tue Nov 14 23:13:20 2023\n"},
        {1700000000, 1, "23:13:20"},
        {1700000000, 2, "23:13"},
        {1700000000, 7, "23:13:20"},
        {0, 0, "Thu Jan  1 01:00:00 1970\n"},
        {0, 1, "01:00:00"},
        {1690000000, 1, "06:26:40"},  // summer time
    };
    for (const Case &c : cases)
        EXPECT_EQ(str(ClkAbsTime(c.seconds).asString(c.format)), c.text)
            << c.seconds << " " << c.format;

    ClkAbsTime t(static_cast<time_t>(1700000000));
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.minute(), 13);
    EXPECT_EQ(t.second(), 20);
    std::ostringstream out;
    out << t;
    EXPECT_EQ(out.str(), "23:13:20");
}

TEST(ClkAbsTime, ConstructorsAndArithmetic)
{
    EXPECT_EQ(ClkAbsTime().seconds(), today(0, 0, 0));
    EXPECT_EQ(ClkAbsTime(7, 2, 0).seconds(), today(7, 2, 0));
    EXPECT_EQ(ClkAbsTime(10, 0, 0).secondsOfDay(), ClkUnitTime(today(10, 0, 0) - today(0, 0, 0)));
    struct tm local = {};
    local.tm_year = 123;
    local.tm_mon = 10;
    local.tm_mday = 14;
    local.tm_hour = 23;
    local.tm_min = 13;
    local.tm_sec = 20;
    local.tm_isdst = -1;
    EXPECT_EQ(ClkAbsTime(local).seconds(), 1700000000);

    ClkAbsTime a(static_cast<time_t>(1000));
    ClkAbsTime b(static_cast<time_t>(400));
    EXPECT_EQ((a - b).seconds(), 600);
    EXPECT_EQ((a + b).seconds(), 1400);
    a += -1;
    EXPECT_EQ(a.seconds(), 999);
    a.set(5);
    EXPECT_EQ(a.seconds(), 5);
    a.set(b);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a <= b && a >= b && !(a < b) && !(a > b));
    EXPECT_TRUE(ClkAbsTime(static_cast<time_t>(-5)) < ClkAbsTime(static_cast<time_t>(3)));

    // A time on yesterday's date has a very large time of day.
    ClkAbsTime yesterday(today(23, 0, 0) - 86400);
    EXPECT_GT(yesterday.secondsOfDay(), ClkUnitTime(86400 * 2));

    // Lists of seconds carry the type's own name.
    EXPECT_STREQ("BaseList<ClkUnitTime >", BaseList<ClkUnitTime>().className());
}

TEST(ClkAbsTime, ParsingByPosition)
{
    struct Case {
        const char *text;
        int format;
        int h, m, s;
    } cases[] = {
        {"08:30:15", 1, 8, 30, 15},     {"07:02:00", 1, 7, 2, 0},   {" 9: 5: 7", 1, 9, 5, 7},
        {"23:59:59xyz", 1, 23, 59, 59}, {"8", 1, 8, 0, 0},          {"", 1, 0, 0, 0},
        {"07:02", 2, 7, 2, 0},          {"17:45:30", 2, 17, 45, 0}, {"1a:2b", 2, 1, 2, 0},
    };
    for (const Case &c : cases) {
        xzavtest::Capture err(2);
        ClkAbsTime t(BaseString(c.text), c.format);
        EXPECT_EQ(t.seconds(), today(c.h, c.m, c.s)) << c.text;
        EXPECT_EQ(err.text(), "") << c.text;
    }
}

TEST(ClkAbsTime, RangeWarningsKeepTheCurrentValue)
{
    struct Case {
        const char *text;
        const char *warning;
    } cases[] = {
        {"25:10:00",
         "hour \\(25\\) is out of range \\[0,23\\]\\.\nCurrent value \\([0-9]+\\) used\\."},
        {"-1:10:00",
         "hour \\(-1\\) is out of range \\[0,23\\]\\.\nCurrent value \\([0-9]+\\) used\\."},
        {"10:60:00",
         "minute \\(60\\) is out of range \\[0,59\\]\\.\nCurrent value \\([0-9]+\\) used\\."},
        {"10:00:62",
         "second \\(62\\) is out of range \\[0,61\\]\\.\nCurrent value \\([0-9]+\\) used\\."},
    };
    for (const Case &c : cases) {
        xzavtest::Capture err(2);
        int before = currentHour();
        ClkAbsTime t(BaseString(c.text), 1);
        int after = currentHour();
        std::string text = err.text();
        EXPECT_TRUE(::testing::internal::RE::FullMatch(
            text, ::testing::internal::RE(std::string("ClkAbsTime:[0-9]+ Base Warning, ") +
                                          c.warning + "\n")))
            << text;
        if (c.text[0] == '2' || c.text[0] == '-') {
            EXPECT_TRUE(t.hour() == before || t.hour() == after);
            EXPECT_EQ(t.minute(), 10);
            EXPECT_EQ(t.second(), 0);
        }
    }

    // Formats without a reader take the current time.
    struct Other {
        int format;
        const char *warning;
    } others[] = {{0, "Not yet implemented. Sorry. Using setTimeOfDay()"},
                  {3, "Time string not recognized"}};
    for (const Other &o : others) {
        xzavtest::Capture err(2);
        time_t before = wallSeconds();
        ClkAbsTime t(BaseString("08:00:00"), o.format);
        time_t after = wallSeconds();
        std::string text = err.text();
        EXPECT_NE(text.find(std::string(" Base Warning, ") + o.warning + "\n"), std::string::npos)
            << text;
        EXPECT_GE(t.seconds(), before);
        EXPECT_LE(t.seconds(), after);
    }
}

TEST(ClkTimeInterval, TextAndLookups)
{
    ClkTimeInterval i(BaseString("[08:00:00,09:30:00]"), 1);
    EXPECT_EQ(static_cast<time_t>(i.start()), today(8, 0, 0));
    EXPECT_EQ(static_cast<time_t>(i.end()), today(9, 30, 0));
    EXPECT_EQ(str(i.asString(1)), "[08:00:00,09:30:00]");
    EXPECT_EQ(str(i.asString(2)), "[08:00,09:30]");
    EXPECT_EQ(i.length(), 5400);
    std::ostringstream out;
    out << i;
    EXPECT_EQ(out.str(), "[08:00:00,09:30:00]");
    ClkTimeInterval j;
    j.set(BaseString("[08:00:00,09:30:00]"));
    EXPECT_TRUE(i == j);

    ClkTimeInterval r(100, 160);
    struct Case {
        ClkTimeInterval interval;
        time_t t;
        bool in;
    } cases[] = {
        {r, 100, true},
        {r, 159, true},
        {r, 160, false},
        {r, 99, false},
        {ClkTimeInterval(160, 100), 120, false},
        {ClkTimeInterval(100, 100), 100, false},
        {ClkTimeInterval(-50, 10), -1, true},
    };
    for (const Case &c : cases) EXPECT_EQ(c.interval.contains(ClkAbsTime(c.t)), c.in) << c.t;

    EXPECT_TRUE(r.previous() == ClkTimeInterval(40, 100));
    EXPECT_TRUE(r.next() == ClkTimeInterval(160, 220));
    EXPECT_TRUE(ClkTimeInterval(ClkAbsTime(static_cast<time_t>(130)), 30) == r);
    EXPECT_TRUE(ClkTimeInterval(ClkAbsTime(static_cast<time_t>(100)),
                                ClkAbsTime(static_cast<time_t>(160))) == r);
    EXPECT_TRUE(ClkTimeInterval(100, 150) < r);
    EXPECT_TRUE(r < ClkTimeInterval(101, 102));
    EXPECT_FALSE(r < r);
    // Unsigned order: a negative start sorts after every positive one.
    EXPECT_TRUE(r < ClkTimeInterval(-1, 0));

    ClkTimeInterval s;
    s.setStart(ClkAbsTime(static_cast<time_t>(7)));
    s.setEnd(9);
    EXPECT_EQ(s.startTime().seconds(), 7);
    EXPECT_EQ(s.endTime().seconds(), 9);

    ClkTimeInterval morning(BaseString("[08:00:00,09:30:00]"), 1);
    EXPECT_TRUE(morning.containsTimeOfDay(ClkAbsTime(8, 30, 0)));
    EXPECT_FALSE(morning.containsTimeOfDay(ClkAbsTime(9, 30, 0)));
    EXPECT_FALSE(morning.containsTimeOfDay(ClkAbsTime(today(8, 30, 0) - 86400)));
}

TEST(ClkTimeInterval, UnreadFormatsGiveAnEmptyInterval)
{
    struct Case {
        int format;
        const char *warning;
    } cases[] = {{0, "Not yet implemented. Sorry. Using [00:00:00,00:00:00]"},
                 {2, "Time string not recognized"}};
    for (const Case &c : cases) {
        xzavtest::Capture err(2);
        ClkTimeInterval i(BaseString("[08:00:00,09:30:00]"), c.format);
        std::string text = err.text();
        EXPECT_TRUE(::testing::internal::RE::FullMatch(
            text, ::testing::internal::RE(
                      std::string("ClkTimeInterval:[0-9]+ Base Warning, ") +
                      "(Not yet implemented\\. Sorry\\. Using \\[00:00:00,00:00:00\\]|"
                      "Time string not recognized)\n")))
            << text;
        EXPECT_NE(text.find(c.warning), std::string::npos);
        EXPECT_EQ(i.start(), 0u);
        EXPECT_EQ(i.end(), 0u);
    }
}

class Recorder : public KrnObserver {
public:
    void update(int kind, void *argument) override
    {
        kinds.push_back(kind);
        arguments.push_back(argument);
    }
    std::vector<int> kinds;
    std::vector<void *> arguments;
};

TEST(ClkTimeLine, IntervalsFollowTheCurrentTime)
{
    ClkTimeLine *tl = ClkTimeLine::the();
    ASSERT_EQ(tl, ClkTimeLine::the());
    time_t created = tl->currentTime().seconds();
    EXPECT_LE(created, wallSeconds());
    EXPECT_EQ(static_cast<time_t>(tl->estimationInterval().end()), created);

    tl->currentTime().setTimeOfDay(10, 0, 0);
    tl->update();
    EXPECT_EQ(str(tl->estimationInterval().asString(1)), "[09:45:00,10:00:00]");
    EXPECT_EQ(str(tl->estimationTime().asString(1)), "09:45:00");
    EXPECT_EQ(str(tl->predictionInterval().asString(1)), "[10:00:00,11:00:00]");
    EXPECT_EQ(str(tl->predictionTime().asString(1)), "10:00:00");

    // A moved marker goes back to the start of its interval.
    tl->predictionTime() += 1200;
    tl->estimationTime() += 60;
    tl->update();
    EXPECT_EQ(str(tl->predictionTime().asString(1)), "10:00:00");
    EXPECT_EQ(str(tl->estimationTime().asString(1)), "09:45:00");

    tl->currentTime() += 1;
    tl->update();
    EXPECT_EQ(str(tl->estimationInterval().asString(1)), "[09:45:01,10:00:01]");
    EXPECT_EQ(str(tl->predictionInterval().asString(1)), "[10:00:01,11:00:01]");

    tl->setEstimationLabel("1/1");
    tl->setPredictionLabel("2/2");
    tl->update();
    EXPECT_EQ(str(tl->estimationLabel()), "1/1");
    EXPECT_EQ(str(tl->predictionLabel()), "2/2");
}

TEST(ClkObservees, NotifiesTheTimeLineObservers)
{
    ClkObservees *o = ClkObservees::the();
    ASSERT_EQ(o, ClkObservees::the());
    KrnObservee<ClkTimeLine> *oe = o->timeLineObservee();
    ASSERT_NE(oe, nullptr);
    EXPECT_EQ(oe->subject(), ClkTimeLine::the());
    Recorder first, second;
    oe->attach(&first);
    oe->attach(&second);
    oe->notify(1, nullptr);
    oe->detach(&first);
    oe->notify(2, nullptr);
    EXPECT_EQ(first.kinds, std::vector<int>({1}));
    EXPECT_EQ(second.kinds, std::vector<int>({1, 2}));
    oe->detach(&second);
}

}  // namespace
