// The time ruler's arithmetic without a display: widths, marks, time to pixel and back, bar
// spans, scrolling, marker texts and the figures of the planning version.
#include <gtest/gtest.h>

#include <string.h>

#include "XclkFigureStyle.h"
#include "XclkRulerGeometry.h"

namespace {

XclkRulerGeometry ruler(int length, int margin)
{
    XclkRulerGeometry g;
    g.computeWidths(length);
    g.leftMargin = margin;
    return g;
}

TEST(RulerGeometry, WidthsFollowTheRulerLength)
{
    struct {
        int length, twoHours, hour, half, quarter, five, result;
    } cases[] = {
        {1200, 100, 50, 25, 13, 4, 1200},  // the first drawing
        {1000, 83, 42, 21, 11, 4, 1008},   // 41.5 rounds up: the length follows the hours
        {2400, 200, 100, 50, 25, 8, 2400}, {24, 2, 1, 1, 1, 0, 24}, {5, 0, 0, 0, 0, 0, 0},
    };
    for (auto &c : cases) {
        XclkRulerGeometry g = ruler(c.length, 0);
        EXPECT_EQ(g.twoHourWidth, c.twoHours) << c.length;
        EXPECT_EQ(g.hourWidth, c.hour) << c.length;
        EXPECT_EQ(g.halfHourWidth, c.half) << c.length;
        EXPECT_EQ(g.quarterWidth, c.quarter) << c.length;
        EXPECT_EQ(g.fiveMinuteWidth, c.five) << c.length;
        EXPECT_EQ(g.rulerLength, c.result) << c.length;
    }
    XclkRulerGeometry g = ruler(1200, 0);
    g.computeWidths(0);
    EXPECT_EQ(g.hourWidth, 50) << "a length of 0 keeps the widths";
}

TEST(RulerGeometry, MarksDependOnTheTextWidths)
{
    // "MM:MM" 35 and "MM" 14 pixels wide (the 7x13 font).
    XclkRulerMarks m = ruler(1200, 0).marks(35, 14);
    EXPECT_TRUE(m.hourLabels);
    EXPECT_FALSE(m.hourNumbers);
    EXPECT_FALSE(m.halfHourLabels);
    EXPECT_TRUE(m.halfHourTicks);
    EXPECT_TRUE(m.quarterTicks);
    EXPECT_TRUE(m.fiveMinuteTicks);

    m = ruler(600, 0).marks(35, 14);  // hour 25
    EXPECT_FALSE(m.hourLabels);
    EXPECT_TRUE(m.hourNumbers);
    EXPECT_TRUE(m.halfHourTicks);
    EXPECT_TRUE(m.quarterTicks);     // 7 + 1 < 13
    EXPECT_TRUE(m.fiveMinuteTicks);  // 2 + 1 < 7
    m = ruler(4800, 0).marks(35, 14);
    EXPECT_TRUE(m.hourLabels);
    EXPECT_TRUE(m.halfHourLabels);
    m = ruler(240, 0).marks(35, 14);  // hour 10
    EXPECT_FALSE(m.hourLabels);
    EXPECT_FALSE(m.hourNumbers);
    EXPECT_TRUE(m.halfHourTicks);
}

TEST(RulerGeometry, TimeToPixel)
{
    XclkRulerGeometry g = ruler(1200, 30);
    struct {
        int h, m, s, x;
    } cases[] = {
        {0, 0, 0, 30},         {24, 0, 0, 30 + 1200},  {12, 45, 0, 30 + 638},
        {12, 30, 0, 30 + 625}, {12, 35, 0, 30 + 629},  {12, 40, 0, 30 + 633},
        {12, 15, 0, 30 + 613}, {12, 5, 0, 30 + 604},   {12, 10, 0, 30 + 608},
        {12, 7, 0, 30 + 606},  {12, 9, 0, 30 + 607},   {12, 59, 0, 30 + 649},
        {7, 30, 0, 30 + 375},  {7, 30, 299, 30 + 378}, {23, 59, 59, 30 + 1199},
    };
    for (auto &c : cases)
        EXPECT_EQ(g.xFromTime(c.h, c.m, c.s), c.x) << c.h << ":" << c.m << ":" << c.s;

    // Every minute lies at or after the one before and within a pixel and a half of the
    // linear position (the five-minute ticks are 4 pixels apart for 50/12 of a pixel).
    int previous = g.xFromTime(0, 0, 0);
    for (int minute = 0; minute < 24 * 60; ++minute) {
        int x = g.xFromTime(minute / 60, minute % 60, 0);
        EXPECT_GE(x, previous) << minute;
        EXPECT_NEAR(x - 30, minute * 1200.0 / 1440.0, 1.5) << minute;
        previous = x;
    }
}

TEST(RulerGeometry, PixelToTimeClampsAndRoundTrips)
{
    XclkRulerGeometry g = ruler(1200, 30);
    struct {
        int x, seconds, xAfter;
    } cases[] = {
        {0, 0, 30},          {29, 0, 30},         {30, 0, 30},         {630, 43200, 630},
        {1230, 86400, 1230}, {1231, 86399, 1230}, {5000, 86399, 1230}, {31, 72, 31},
    };
    for (auto &c : cases) {
        int x = c.x;
        EXPECT_EQ(g.secondsFromX(x), c.seconds) << c.x;
        EXPECT_EQ(x, c.xAfter) << c.x;
    }
    // Both ways: the pixel of a time read back from that pixel is the same pixel.
    for (int x = 30; x <= 1230; x += 7) {
        int p = x;
        int s = g.secondsFromX(p);
        EXPECT_NEAR(g.xFromTime(s / 3600, (s / 60) % 60, s % 60), x, 1.5) << x;
    }

    XclkRulerGeometry empty;  // no drawing yet: every time is at the margin
    int x = 40;
    EXPECT_EQ(empty.secondsFromX(x), 0);
    EXPECT_EQ(x, 40);
}

TEST(RulerGeometry, OnlyBarsOverMidnightEndAt24)
{
    XclkRulerGeometry g = ruler(1200, 30);
    auto endX = [&](int h1, int m1, int s1, long length) {
        int startOfDay = h1 * 3600 + m1 * 60 + s1;
        int endOfDay = static_cast<int>((startOfDay + length) % 86400);
        int start = g.xFromTime(h1, m1, s1);
        int end = g.xFromTime(endOfDay / 3600, endOfDay / 60 % 60, endOfDay % 60);
        return g.barEndX(start, end, length, startOfDay, endOfDay);
    };
    struct Case {
        int h, m, s;
        long length;
        int x;
        const char *what;
    } cases[] = {
        {23, 30, 0, 900, g.xFromTime(23, 45, 0), "within the day"},
        {23, 30, 0, 3600, 1230, "over midnight"},
        {23, 30, 0, 1800, 1230, "ends at 24:00"},
        {10, 0, 0, 86400, 1230, "a whole day"},
        {0, 0, 0, 0, 30, "empty at 00:00"},
        {7, 2, 0, 0, g.xFromTime(7, 2, 0), "empty"},
        {7, 2, 0, -60, g.xFromTime(7, 2, 0), "ends before its start"},
        {7, 2, 0, 20, g.xFromTime(7, 2, 0), "narrower than a pixel"},
    };
    for (const Case &c : cases) EXPECT_EQ(endX(c.h, c.m, c.s, c.length), c.x) << c.what;
}

TEST(RulerGeometry, ScrollValueStaysInRange)
{
    // x 630 of a ruler of 1200 on a bar from 0 to 1260 with a slider of 400: centred at 462.
    EXPECT_EQ(XclkRulerGeometry::scrollValue(630, 1200, 0, 1260, 400), 462);
    EXPECT_EQ(XclkRulerGeometry::scrollValue(30, 1200, 0, 1260, 400), 0);
    EXPECT_EQ(XclkRulerGeometry::scrollValue(1230, 1200, 0, 1260, 400), 860);
    EXPECT_EQ(XclkRulerGeometry::scrollValue(630, 0, 0, 1260, 400), 0) << "no length";
    EXPECT_EQ(XclkRulerGeometry::scrollValue(630, -5, 3, 1260, 400), 3);
    EXPECT_EQ(XclkRulerGeometry::scrollValue(630, 1200, 0, 300, 400), 0) << "slider wider";
    EXPECT_EQ(XclkRulerGeometry::clampScroll(-20, 0, 100, 10), 0);
    EXPECT_EQ(XclkRulerGeometry::clampScroll(95, 0, 100, 10), 90);
    // x 630 (661.5 in scroll units) is in view with the bar at 462, not when the bar shows 0..400
    // or 700..1100.
    EXPECT_TRUE(XclkRulerGeometry::inView(630, 1200, 0, 1260, 462, 400));
    EXPECT_FALSE(XclkRulerGeometry::inView(630, 1200, 0, 1260, 0, 400));
    EXPECT_FALSE(XclkRulerGeometry::inView(630, 1200, 0, 1260, 700, 400));
}

TEST(RulerGeometry, MarkerValueTexts)
{
    struct {
        const char *label;
        int justify;
        const char *text;
    } cases[] = {
        {nullptr, 0, "07:30"},    {"", 2, "07:30"},         {"1/1", 2, "1/1  07:30"},
        {"2/2", 1, "07:30  2/2"}, {"2/2", 0, "07:30  2/2"},
    };
    for (auto &c : cases)
        EXPECT_STREQ(XclkRulerGeometry::markerValue("07:30", c.label, c.justify).c_str(), c.text);
}

TEST(FigureStyle, PlanningShowsOnlyTheBlueTimeMarkerAndBar)
{
    for (bool planning : {false, true}) {
        XclkFigureStyle e = XclkFigureStyle::of(XclkEstimationBar, planning);
        XclkFigureStyle p = XclkFigureStyle::of(XclkPredictionBar, planning);
        XclkFigureStyle em = XclkFigureStyle::of(XclkEstimationMarker, planning);
        XclkFigureStyle pm = XclkFigureStyle::of(XclkPredictionMarker, planning);
        XclkFigureStyle cm = XclkFigureStyle::of(XclkCurrentMarker, planning);
        EXPECT_EQ(e.registered, !planning);
        EXPECT_EQ(em.registered, !planning);
        EXPECT_EQ(cm.registered, !planning);
        EXPECT_TRUE(p.registered);
        EXPECT_TRUE(pm.registered);
        EXPECT_STREQ(p.fill, planning ? "blue" : "red");
        EXPECT_STREQ(pm.name, planning ? "Time" : "Prediction");
        EXPECT_STREQ(pm.fill, planning ? "blue" : "lightRed");
        EXPECT_STREQ(pm.outline, planning ? "cyan" : "red");
        EXPECT_EQ(pm.justify, planning ? 0 : 1);
        EXPECT_EQ(em.justify, 2);
        EXPECT_STREQ(em.name, "Estimation");
        EXPECT_TRUE(cm.upper);
        EXPECT_EQ(cm.shape, 1);
        EXPECT_STREQ(cm.name, "Current Time");
        EXPECT_FALSE(pm.upper);
    }
}

}  // namespace
