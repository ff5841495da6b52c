// The view arithmetic and the colour and width codes, without a display.
#include <gtest/gtest.h>

#include "GrnLogNormalizer.h"
#include "GrnNormalizer.h"
#include "XgrnColorCode.h"
#include "XgrnViewTransform.h"

#include <cmath>

namespace {

XgrnViewTransform view(int w, int h, double scale, double angle = 0.0, GrnPoint c = GrnPoint())
{
    XgrnViewTransform v;
    v.setWindowSize(w, h);
    v.setCentre(c);
    v.setAngle(angle);
    v.setScale(scale);
    return v;
}

TEST(ViewTransform, RoundsTowardZeroAfterAddingAHalf)
{
    EXPECT_EQ(xgrnRound(2.5), 3);
    EXPECT_EQ(xgrnRound(-1.7), -1);
    EXPECT_EQ(xgrnRound(1e300), 2000000000);
    EXPECT_EQ(xgrnRound(-1e300), -2000000000);
    EXPECT_EQ(xgrnRound(NAN), 0);
}

TEST(ViewTransform, WorldAndScreenAreInverseUnderRotation)
{
    for (double angle : {0.0, 0.3, M_PI / 2, 4.0}) {
        XgrnViewTransform v = view(600, 400, 2.0, angle, GrnPoint(100, 50));
        GrnPoint s = v.worldToScreen(GrnPoint(100, 50));
        EXPECT_DOUBLE_EQ(s.x(), 300);
        EXPECT_DOUBLE_EQ(s.y(), 200);
        GrnPoint p(130.5, 20.25);
        GrnPoint px = v.worldToScreen(p);
        // Whole pixels only on the way back: compare through a pixel point.
        GrnPoint back = v.screenToWorld((int)px.x(), (int)px.y());
        GrnPoint again = v.worldToScreen(back);
        EXPECT_NEAR(again.x(), (int)px.x(), 1e-9);
        EXPECT_NEAR(again.y(), (int)px.y(), 1e-9);
    }
    // World y grows upward, pixel y downward.
    XgrnViewTransform v = view(600, 400, 1.0);
    EXPECT_DOUBLE_EQ(v.worldToScreen(GrnPoint(10, 10)).y(), 190);
}

TEST(ViewTransform, ScaleLimitsAndDetailLevels)
{
    struct {
        double ask, scale;
        int detail;
        float row;
        int labelStep, widthScale;
    } cases[] = {
        {0.01, 0.02, 0, 1.0f, 1, 0}, {12, 10.0, 4, 0.0f, 4, 183}, {1.0, 1.0, 1, 1.0f, 1, 18},
        {2.5, 2.5, 3, 0.0f, 1, 46},  {3.6, 3.6, 4, 0.0f, 1, 66},  {0.5, 0.5, 0, 1.0f, 1, 9},
        {1.5, 1.5, 2, 0.0f, 1, 27},
    };
    for (auto &c : cases) {
        XgrnViewTransform v = view(100, 100, c.ask);
        SCOPED_TRACE(c.ask);
        EXPECT_DOUBLE_EQ(v.scale(), c.scale);
        EXPECT_EQ(v.detailLevel(), c.detail);
        EXPECT_EQ(v.colorRow(), c.row);
        EXPECT_EQ(v.labelStep(), c.labelStep);
        EXPECT_EQ(v.widthScale(), c.widthScale);
    }
    EXPECT_EQ(view(100, 100, 10.0).fontIndex(5), 4);
    EXPECT_EQ(view(100, 100, 1.0).fontIndex(5), 0);
}

TEST(ViewTransform, VisibleBoxAndEdges)
{
    XgrnViewTransform v = view(200, 100, 2.0, 0.0, GrnPoint(50, 50));
    const double *b = v.box();
    EXPECT_DOUBLE_EQ(b[XgrnViewTransform::MinX], 0);
    EXPECT_DOUBLE_EQ(b[XgrnViewTransform::MaxX], 100);
    EXPECT_DOUBLE_EQ(b[XgrnViewTransform::MinY], 25);
    EXPECT_DOUBLE_EQ(b[XgrnViewTransform::MaxY], 75);
    EXPECT_TRUE(v.isVisible(GrnPoint(100, 75)));
    EXPECT_FALSE(v.isVisible(GrnPoint(100.001, 75)));
    int x, y;
    EXPECT_FALSE(v.worldToPixel(GrnPoint(1e300, -1e300), x, y));
    // Before a scale exists the box holds everything.
    XgrnViewTransform fresh;
    EXPECT_TRUE(fresh.isVisible(GrnPoint(1e300, -1e300)));
    EXPECT_FALSE(fresh.hasScale());
}

TEST(ViewTransform, ClipsLinesToTheWindow)
{
    XgrnViewTransform v = view(100, 100, 1.0, 0.0, GrnPoint(50, 50));
    int x1, y1, x2, y2;
    // Crossing the whole window: cut at both edges, out1 toward the first point.
    ASSERT_TRUE(v.clipLine(GrnPoint(-50, 50), GrnPoint(150, 50), x1, y1, x2, y2));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 100);
    EXPECT_EQ(y1, 50);
    // Entirely left of the window.
    EXPECT_FALSE(v.clipLine(GrnPoint(-50, 10), GrnPoint(-10, 90), x1, y1, x2, y2));
    // Vertical at pixel x = 0 exactly: not drawn; just inside: drawn.
    EXPECT_FALSE(v.clipLine(GrnPoint(0, 10), GrnPoint(0, 90), x1, y1, x2, y2));
    EXPECT_TRUE(v.clipLine(GrnPoint(1, 10), GrnPoint(1, 90), x1, y1, x2, y2));
    // A zero-length line is one pixel inside the window and nothing outside it.
    ASSERT_TRUE(v.clipLine(GrnPoint(20, 20), GrnPoint(20, 20), x1, y1, x2, y2));
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    EXPECT_FALSE(v.clipLine(GrnPoint(-20, 20), GrnPoint(-20, 20), x1, y1, x2, y2));
    // Far-away ends still give window pixels.
    ASSERT_TRUE(v.clipLine(GrnPoint(-1e12, 40), GrnPoint(1e12, 40), x1, y1, x2, y2));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 100);
}

TEST(ViewTransform, ArcSubdivisionKeepsChordsWithinAPixel)
{
    XgrnViewTransform v = view(100, 100, 1.0);
    // Radius 100, a quarter circle: step acos(0.99) = 0.1415 -> 12 pieces.
    EXPECT_EQ(v.arcPieces(100, M_PI / 2, 157.08), 12);
    // Never more pieces than pixels of length.
    EXPECT_EQ(v.arcPieces(100, M_PI / 2, 5.0), 5);
    // A radius below half a pixel, zero length, no scale: one piece.
    EXPECT_EQ(v.arcPieces(0.2, 1.0, 0.2), 1);
    EXPECT_EQ(v.arcPieces(100, 1.0, 0.0), 1);
    EXPECT_EQ(XgrnViewTransform().arcPieces(100, 1.0, 10), 1);
    EXPECT_EQ(v.arcPieces(100, -M_PI / 2, 157.08), 12);
}

TEST(ViewTransform, ZoomBoxUsesWholeQuotients)
{
    XgrnViewTransform v = view(600, 400, 1.0);
    double s = 0;
    ASSERT_TRUE(v.boxScale(100, 100, 350, 300, s));
    EXPECT_DOUBLE_EQ(s, 2.0);  // 600 / 250 = 2, 400 / 200 = 2
    ASSERT_TRUE(v.boxScale(350, 300, 100, 100, s));
    EXPECT_DOUBLE_EQ(s, 2.0);
    EXPECT_FALSE(v.boxScale(10, 10, 10, 50, s));
    EXPECT_FALSE(v.boxScale(10, 10, 50, 10, s));
    ASSERT_TRUE(v.boxScale(0, 0, 700, 300, s));  // wider than the window
    EXPECT_DOUBLE_EQ(s, 0.0);
}

TEST(ViewTransform, PanDirectionsAndAngleWrap)
{
    XgrnViewTransform v = view(200, 100, 1.0);
    struct {
        int dir, x, y;
    } cases[] = {{6, 120, 50}, {4, 80, 50}, {8, 100, 40}, {2, 100, 60}, {9, 114, 43}};
    for (auto &c : cases) {
        int x, y;
        ASSERT_TRUE(v.panPixel(c.dir, 0.1, x, y));
        EXPECT_EQ(x, c.x) << c.dir;
        EXPECT_EQ(y, c.y) << c.dir;
    }
    int x, y;
    EXPECT_FALSE(v.panPixel(5, 0.1, x, y));
    EXPECT_FALSE(v.panPixel(0, 0.1, x, y));
    EXPECT_NEAR(xgrnWrapAngle(15 * M_PI / 8 + 0.1 + M_PI / 8), 0.1, 1e-12);
    EXPECT_NEAR(xgrnWrapAngle(0.1 - M_PI / 8), 0.1 - M_PI / 8 + 2 * M_PI, 1e-12);
}

TEST(ViewTransform, HomeViewFitsTheWorld)
{
    XgrnViewTransform v;
    v.setWindowSize(600, 400);
    v.home(3000, 1000, GrnPoint(1500, 500), 0.0);
    EXPECT_DOUBLE_EQ(v.scale(), 0.2);
    EXPECT_TRUE(v.isVisible(GrnPoint(0, 500)));
    EXPECT_TRUE(v.isVisible(GrnPoint(3000, 500)));
    // An empty world takes the largest scale rather than dividing by zero.
    v.home(0, 0, GrnPoint(5, 5), 0.0);
    EXPECT_DOUBLE_EQ(v.scale(), 10.0);
}

TEST(ViewTransform, GridCoversOnlyTheVisiblePart)
{
    XgrnViewTransform v = view(100, 100, 1.0, 0.0, GrnPoint(500, 500));
    double first;
    long count;
    // World 0..1000, grid 100: points -200 .. 1200; visible 450..550 holds 500 only.
    ASSERT_TRUE(v.gridRange(100, 0, 1000, 450, 550, first, count));
    EXPECT_DOUBLE_EQ(first, 500);
    EXPECT_EQ(count, 1);
    // The whole world in view: -200 .. 1200, 15 points.
    ASSERT_TRUE(v.gridRange(100, 0, 1000, -1e9, 1e9, first, count));
    EXPECT_DOUBLE_EQ(first, -200);
    EXPECT_EQ(count, 15);
    // A size of 0, a negative one, or points closer than a pixel: nothing, and no endless loop.
    EXPECT_FALSE(v.gridRange(0, 0, 1000, 0, 1000, first, count));
    EXPECT_FALSE(v.gridRange(-5, 0, 1000, 0, 1000, first, count));
    EXPECT_FALSE(v.gridRange(0.5, 0, 1000, 0, 1000, first, count));
    EXPECT_FALSE(v.gridRange(NAN, 0, 1000, 0, 1000, first, count));
}

TEST(ViewTransform, DemoBaseNameComesFromTheFilesOwnName)
{
    struct {
        const char *file, *base;
    } cases[] = {
        {"data/network.dat", "data/i3d"},
        {"run/network7.net", "run/i3d7"},
        {"network.dat", "i3d"},
        {"data/corridor.dat", "data/corridor"},
        // Directories are left alone: neither their "network" nor their dots count.
        {"/srv/network/corridor.dat", "/srv/network/corridor"},
        {"./run.v2/plain", "./run.v2/plain"},
        {"a.dat.old/network.x.dat", "a.dat.old/i3d.x"},
    };
    for (auto &c : cases) EXPECT_EQ(xgrnDemoBaseName(c.file), c.base) << c.file;
}

TEST(ColorCode, RoadTypeDirectionLaneAndSignalColours)
{
    EXPECT_EQ(xgrnRoadTypeColor(9), XgrnCyan);
    EXPECT_EQ(xgrnRoadTypeColor(3), XgrnLightRed);
    EXPECT_EQ(xgrnRoadTypeColor(1), XgrnYellow);
    EXPECT_EQ(xgrnRoadTypeColor(10), XgrnLightGreen);
    EXPECT_EQ(xgrnRoadTypeColor(2), XgrnRed);
    EXPECT_EQ(xgrnRoadTypeColor(11), XgrnGreen);
    EXPECT_EQ(xgrnRoadTypeColor(4), XgrnLightGray);
    EXPECT_EQ(xgrnRoadTypeColor(12), XgrnBlue);
    EXPECT_EQ(xgrnDirectionColor(1), XgrnWhite);
    EXPECT_EQ(xgrnDirectionColor(2), XgrnYellow);
    EXPECT_EQ(xgrnDirectionColor(3), XgrnMagenta);
    EXPECT_EQ(xgrnLaneLineColor(1, 0), XgrnYellow);
    EXPECT_EQ(xgrnLaneLineColor(0, 2), XgrnCyan);
    EXPECT_EQ(xgrnLaneLineColor(1, 2), XgrnLightGreen);
    EXPECT_EQ(xgrnLaneLineColor(2, 1), XgrnLightRed);
    XgrnColorName p, s;
    xgrnSignalStateColors(0x1, p, s);
    EXPECT_EQ(p, XgrnLightRed);
    EXPECT_EQ(s, XgrnLightRed);
    xgrnSignalStateColors(0xB, p, s);
    EXPECT_EQ(p, XgrnLightGreen);
    EXPECT_EQ(s, XgrnDarkBlue);
    xgrnSignalStateColors(0x6, p, s);
    EXPECT_EQ(p, XgrnYellow);
    EXPECT_EQ(s, XgrnCyan);
    xgrnSignalStateColors(0xC, p, s);
    EXPECT_EQ(p, XgrnDarkGray);
    EXPECT_EQ(s, XgrnGreen);
}

TEST(ColorCode, Widths)
{
    EXPECT_EQ(xgrnLanesWidth(1.0, 3), 7);
    GrnNormalizer density(6.214, 43.51, false, 0), speed(2.235, 35.76, true, 0);
    int ws = XgrnViewTransform().widthScale();
    (void)ws;
    int scale2 = xgrnRound(2.0 * 18.3);
    EXPECT_EQ(xgrnValueWidth(density.normalize(50.0), scale2), 37);
    EXPECT_EQ(xgrnValueWidth(speed.normalize(2.0), 18), 18);
    EXPECT_EQ(xgrnValueWidth(speed.normalize(40.0), 18), 0);
    EXPECT_EQ(xgrnValueWidth(NAN, 18), 0);
    EXPECT_FALSE(xgrnIsNumber(NAN));
    EXPECT_FALSE(xgrnIsNumber(INFINITY));
    EXPECT_TRUE(xgrnIsNumber(-1));
}

std::vector<std::string> labels(const std::vector<XgrnScaleEntry> &entries)
{
    std::vector<std::string> out;
    for (auto &e : entries)
        if (!e.label.empty()) out.push_back(e.label);
    return out;
}

TEST(ColorCode, LegendScaleLabels)
{
    GrnNormalizer density(6.214, 43.51, false, 0), speed(2.235, 35.76, true, 0);
    GrnNormalizer flow(0, 1800, false, 0), occupancy(0, 30, false, 0);
    GrnLogNormalizer count(0, 200, false, 0);
    auto d = xgrnColorScale(density, 0.6214, 3);
    EXPECT_EQ(d.size(), 16u);
    EXPECT_EQ(labels(d), (std::vector<std::string>{"10", "30", "50", "70"}));
    auto s = xgrnColorScale(speed, 0.447, 3);
    EXPECT_EQ(labels(s), (std::vector<std::string>{"5", "30", "55", "80"}));
    EXPECT_GT(s.front().fraction, s.back().fraction);  // the colours run the other way
    EXPECT_LT(d.front().fraction, d.back().fraction);
    EXPECT_EQ(labels(xgrnColorScale(flow, 1.0, 3)),
              (std::vector<std::string>{"0", "600", "1200", "1800"}));
    EXPECT_EQ(labels(xgrnColorScale(occupancy, 1.0, 3)),
              (std::vector<std::string>{"0", "10", "20", "30"}));
    EXPECT_EQ(labels(xgrnColorScale(count, 1.0, 3)),
              (std::vector<std::string>{"1", "6", "34", "200"}));
    EXPECT_TRUE(xgrnColorScale(flow, 1.0, 0).empty());
}

TEST(ColorCode, LegendLineSpacing)
{
    int e;
    EXPECT_EQ(xgrnScaleAdvance(12, e), 3);
    EXPECT_EQ(e, 18);
    EXPECT_EQ(xgrnScaleAdvance(3, e), 1);
    EXPECT_EQ(e, 4);
}

}  // namespace

namespace {

TEST(ViewTransform, VisibleBoxHoldsTheTurnedWindow)
{
    // Every pixel of the window, corners and edge middles, lies in the box at any angle.
    for (double angle : {0.0, 0.4, M_PI / 2, 2.5, M_PI, 5.0}) {
        XgrnViewTransform v = view(720, 480, 1.5, angle, GrnPoint(300, -40));
        for (int px : {0, 360, 720})
            for (int py : {0, 240, 480})
                EXPECT_TRUE(v.isVisible(v.screenToWorld(px, py)))
                    << angle << " " << px << "," << py;
    }
    // A quarter turn swaps the box's width and height.
    XgrnViewTransform v = view(720, 480, 2.0, M_PI / 2, GrnPoint(0, 0));
    const double *b = v.box();
    EXPECT_NEAR(b[XgrnViewTransform::MaxX] - b[XgrnViewTransform::MinX], 240, 1e-9);
    EXPECT_NEAR(b[XgrnViewTransform::MaxY] - b[XgrnViewTransform::MinY], 360, 1e-9);
}

}  // namespace
