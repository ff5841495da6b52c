// The plot widget's computations that need no display: ticks, bounds, layout, fonts.
#include <gtest/gtest.h>

#include "SciPlotP.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

struct TickCase {
    double lo, hi;
    double min, max, step;
    int majors, minors, decimals;
};

TEST(SciPlotTicks, LinearExamples)
{
    const TickCase cases[] = {
        {0, 7.3, 0, 8, 1, 8, 4, 0},         {0, 0.37, 0, 0.4, 0.05, 8, 5, 2},
        {4.5, 5.5, 4.4, 5.6, 0.2, 5, 4, 1}, {-3.2, -0.5, -3.5, 0, 0.5, 6, 5, 1},
        {0, 10, 0, 10, 2, 5, 4, 0},         {-0.00001, 5, 0, 5, 1, 5, 4, 0},
    };
    for (const TickCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi);
        SciPlotAxis a{};
        SciPlotLinearTicks(c.lo, c.hi, &a);
        EXPECT_NEAR(a.DrawOrigin, c.min, 1e-9);
        EXPECT_NEAR(a.DrawMax, c.max, 1e-9);
        EXPECT_NEAR(a.MajorInc, c.step, 1e-12);
        EXPECT_EQ(a.MajorNum, c.majors);
        EXPECT_EQ(a.MinorNum, c.minors);
        EXPECT_EQ(a.Precision, c.decimals);
        // an end at zero is written "0", never "-0"
        if (c.min == 0) {
            EXPECT_NE(SciPlotFormatNumber(a.DrawOrigin, a.Precision)[0], '-');
        }
        if (c.max == 0) {
            EXPECT_NE(SciPlotFormatNumber(a.DrawMax, a.Precision)[0], '-');
        }
    }
}

TEST(SciPlotTicks, LinearStaysSmallForHugeValues)
{
    // Values where lowering by a fraction of the value (not of the step) gave millions of ticks.
    const double cases[][2] = {{1e10 - 0.5, 1e10 + 0.5},
                               {100000, 100007},
                               {FLT_MAX * (1 - 1e-6), FLT_MAX * (1 + 1e-6)},
                               {0.9, 0.900001}};
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " .. " << c[1]);
        SciPlotAxis a{};
        SciPlotLinearTicks(c[0], c[1], &a);
        EXPECT_LE(a.DrawOrigin, c[0] + 1e-6 * a.MajorInc);
        EXPECT_GE(a.DrawMax, c[1] - 1e-6 * a.MajorInc);
        double steps = a.DrawSize / a.MajorInc;
        EXPECT_TRUE(std::isfinite(steps));
        EXPECT_LE(steps, 12.0);
        EXPECT_GT(a.DrawSize, 0.0);
    }
}

TEST(SciPlotTicks, LogExamples)
{
    SciPlotAxis a{};
    SciPlotLogTicks(3, 4500, &a);
    EXPECT_DOUBLE_EQ(a.DrawOrigin, 1);
    EXPECT_DOUBLE_EQ(a.DrawMax, 10000);
    EXPECT_DOUBLE_EQ(a.DrawSize, 4);
    EXPECT_EQ(a.MajorNum, 5);
    EXPECT_EQ(a.MinorNum, 10);
    EXPECT_EQ(a.Precision, 0);

    SciPlotLogTicks(0.02, 0.5, &a);
    EXPECT_NEAR(a.DrawOrigin, 0.01, 1e-15);
    EXPECT_NEAR(a.DrawMax, 1, 1e-12);
    EXPECT_EQ(a.Precision, 2);

    SciPlotLogTicks(5, 5, &a);  // equal bounds: one decade
    EXPECT_DOUBLE_EQ(a.DrawOrigin, 1);
    EXPECT_DOUBLE_EQ(a.DrawMax, 10);
}

TEST(SciPlotTicks, Numbers)
{
    EXPECT_EQ(SciPlotFormatNumber(0.35, 2), "0.35");
    EXPECT_EQ(SciPlotFormatNumber(8, 0), "8");
    EXPECT_EQ(SciPlotFormatNumber(1000, -3), "1000");
}

TEST(SciPlotMissing, Values)
{
    EXPECT_TRUE(SciPlotIsMissing(-FLT_MAX));
    EXPECT_TRUE(SciPlotIsMissing(-3.4028235e38));
    EXPECT_TRUE(SciPlotIsMissing(-1e39));
    EXPECT_TRUE(SciPlotIsMissing(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(SciPlotIsMissing(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(SciPlotIsMissing(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(SciPlotIsMissing(-3.4e38));
    EXPECT_FALSE(SciPlotIsMissing(FLT_MAX));
    EXPECT_FALSE(SciPlotIsMissing(0));
}

TEST(SciPlotFonts, PatternsAndFallbacks)
{
    EXPECT_EQ(SciPlotFontPattern(0x218), "-*-helvetica-medium-r-*-*-24-*-*-*-*-*-*-*");
    EXPECT_EQ(SciPlotFontPattern(0x1000 | 0x12), "-*-times-bold-r-*-*-18-*-*-*-*-*-*-*");
    EXPECT_EQ(SciPlotFontPattern(0x2000 | 0x10c), "-*-courier-medium-o-*-*-12-*-*-*-*-*-*-*");
    EXPECT_EQ(SciPlotFontPattern(0x2000 | 0x00a), "-*-times-medium-i-*-*-10-*-*-*-*-*-*-*");
    EXPECT_EQ(SciPlotFontPattern(0x500 | 14),
              "-*-new century schoolbook-medium-r-*-*-14-*-*-*-*-*-*-*");
    EXPECT_EQ(SciPlotFontPattern(0x600 | 14), "-*-fixed-medium-r-*-*-14-*-*-*-*-*-*-*");
    const int code = 0x3000 | 0x200 | 24;
    EXPECT_EQ(SciPlotFontFallback(code, 0), code);
    EXPECT_EQ(SciPlotFontFallback(code, 1), 0x218);
    EXPECT_EQ(SciPlotFontFallback(code, 2), 24);
    EXPECT_EQ(SciPlotFontFallback(code, 3), 12);
}

TEST(SciPlotFonts, PostScriptSelection)
{
    EXPECT_EQ(SciPlotPSFontSelection(0x1000 | 0x200 | 24), "/Helvetica-Bold findfont 24 scalefont");
    EXPECT_EQ(SciPlotPSFontSelection(0x3000 | 0x000 | 18),
              "/Times-BoldItalic findfont 18 scalefont");
    EXPECT_EQ(SciPlotPSFontSelection(0x00a), "/Times-Roman findfont 10 scalefont");
    EXPECT_EQ(SciPlotPSFontSelection(0x2000 | 0x100 | 12),
              "/Courier-Oblique findfont 12 scalefont");
    EXPECT_EQ(SciPlotPSFontSelection(0x600 | 30), "/Courier findfont 10 scalefont");
    EXPECT_EQ(SciPlotPSFontSelection(0x500 | 12), "/NewCenturySchlbk-Roman findfont 12 scalefont");
    EXPECT_EQ(SciPlotPSFontSelection(0x200 | 12), "/Helvetica findfont 12 scalefont");
}

// A plot record without a display: fixed-width fake fonts, lists filled by hand.
class FakePlot {
public:
    FakePlot(int width, int height)
    {
        std::memset(&rec, 0, sizeof rec);
        rec.core.width = (Dimension)width;
        rec.core.height = (Dimension)height;
        SciPlotPart *sp = &rec.plot;
        sp->ChartType = XtCARTESIAN;
        sp->ShowLegend = sp->ShowTitle = sp->ShowXLabel = sp->ShowYLabel = True;
        sp->XAxisNumbers = sp->YAxisNumbers = sp->YNumHorz = True;
        sp->XAutoScale = sp->YAutoScale = True;
        sp->Margin = 5;
        sp->TitleMargin = 16;
        sp->LegendLineSize = 16;
        sp->LegendMargin = 3;
        sp->UserMaxX = sp->UserMaxY = 10;
        // title: 20 + 5 high, label 14 + 4, axis 9 + 3; every character 6 (axis) pixels wide
        fontAt(0, 20, 5, 12);
        fontAt(1, 14, 4, 9);
        fontAt(2, 9, 3, 6);
        sp->fonts = fonts;
        sp->num_fonts = 3;
        sp->titleFont = 0;
        sp->labelFont = 1;
        sp->axisFont = 2;
    }

    void addList(std::vector<SciPlotPoint> pts, const char *legend, bool draw = true)
    {
        lists.push_back(SciPlotList{});
        SciPlotList &l = lists.back();
        points.push_back(std::move(pts));
        l.data = points.back().data();
        l.number = l.allocated = (int)points.back().size();
        l.legend = const_cast<char *>(legend);
        l.used = True;
        l.draw = draw;
        // re-point the data after the vectors moved
        for (size_t i = 0; i < lists.size(); i++) lists[i].data = points[i].data();
        rec.plot.plotlist = lists.data();
        rec.plot.num_plotlist = (int)lists.size();
    }

    SciPlotWidget w() { return &rec; }
    SciPlotPart *sp() { return &rec.plot; }

    SciPlotRec rec;

private:
    void fontAt(int i, int ascent, int descent, int width)
    {
        XFontStruct &f = fs[i];
        std::memset(&f, 0, sizeof f);
        f.ascent = ascent;
        f.descent = descent;
        f.min_bounds.width = f.max_bounds.width = (short)width;
        f.min_char_or_byte2 = 0;
        f.max_char_or_byte2 = 255;
        fonts[i].id = 0;
        fonts[i].font = &f;
    }

    XFontStruct fs[3];
    SciPlotFont fonts[3];
    std::vector<SciPlotList> lists;
    std::vector<std::vector<SciPlotPoint>> points;
};

TEST(SciPlotBounds, Cases)
{
    {
        FakePlot p(400, 300);  // no data
        SciPlotComputeBounds(p.w());
        EXPECT_EQ(p.sp()->MinX, 0);
        EXPECT_EQ(p.sp()->MaxX, 10);
        EXPECT_EQ(p.sp()->MinY, 0);
        EXPECT_EQ(p.sp()->MaxY, 10);
        p.sp()->XLog = p.sp()->YLog = True;
        SciPlotComputeBounds(p.w());
        EXPECT_EQ(p.sp()->MinX, 1);
        EXPECT_EQ(p.sp()->MinY, 1);
    }
    {
        FakePlot p(400, 300);  // constant data is widened half a unit each way
        p.addList({{5, 5}, {5, 5}, {5, 5}}, "c");
        SciPlotComputeBounds(p.w());
        EXPECT_DOUBLE_EQ(p.sp()->MinX, 4.5);
        EXPECT_DOUBLE_EQ(p.sp()->MaxX, 5.5);
        EXPECT_DOUBLE_EQ(p.sp()->MinY, 4.5);
        EXPECT_DOUBLE_EQ(p.sp()->MaxY, 5.5);
    }
    {
        FakePlot p(400, 300);  // missing points, NaN, infinities and hidden lists are skipped
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        p.addList({{1, 2}, {-FLT_MAX, 100}, {50, -FLT_MAX}, {nan, 7}, {3, inf}, {4, 8}}, "a");
        p.addList({{1000, 1000}}, "hidden", false);
        SciPlotComputeBounds(p.w());
        EXPECT_EQ(p.sp()->MinX, 1);
        EXPECT_EQ(p.sp()->MaxX, 4);
        EXPECT_EQ(p.sp()->MinY, 2);
        EXPECT_EQ(p.sp()->MaxY, 8);
    }
    {
        FakePlot p(400, 300);  // logarithmic axes skip values <= 0; origin and user ranges
        p.addList({{-1, 0}, {2, 30}, {20, 300}}, "a");
        p.sp()->XLog = True;
        p.sp()->YOrigin = True;
        SciPlotComputeBounds(p.w());
        EXPECT_EQ(p.sp()->MinX, 2);
        EXPECT_EQ(p.sp()->MaxX, 20);
        EXPECT_EQ(p.sp()->MinY, 0);
        EXPECT_EQ(p.sp()->MaxY, 300);
        p.sp()->XLog = False;
        p.sp()->XAutoScale = False;
        p.sp()->UserMinX = -4;
        p.sp()->UserMaxX = 4;
        SciPlotComputeBounds(p.w());
        EXPECT_EQ(p.sp()->MinX, -4);
        EXPECT_EQ(p.sp()->MaxX, 4);
    }
    {
        FakePlot p(400, 300);  // the largest float and 1e10 as constant data stay finite
        p.addList({{1e10f, FLT_MAX}, {1e10f, FLT_MAX}}, "big");
        SciPlotComputeBounds(p.w());
        SciPlotComputeLayout(p.w());
        EXPECT_LT(p.sp()->MinX, 1e10);
        EXPECT_GT(p.sp()->MaxX, 1e10);
        EXPECT_LT(p.sp()->MinY, p.sp()->MaxY);
        EXPECT_LE(p.sp()->x.DrawSize / p.sp()->x.MajorInc, 12);
        EXPECT_LE(p.sp()->y.DrawSize / p.sp()->y.MajorInc, 12);
    }
}

TEST(SciPlotLayout, CartesianArithmetic)
{
    // 400 x 300, data 0..7.3 / 0..0.37; one list with the 6-character legend "series".
    FakePlot p(400, 300);
    p.addList({{0, 0}, {7.3f, 0.37f}}, "series");
    SciPlotComputeBounds(p.w());
    SciPlotComputeLayout(p.w());
    SciPlotPart *sp = p.sp();
    const double M = 5, A = 12 + 5, LH = 18;
    // legend: 36 (text) + 5 + 9 + 16 wide, 6 + 12 high
    EXPECT_EQ(sp->LegendSize.x, 66);
    EXPECT_EQ(sp->LegendSize.y, 18);
    // top y number "0.40": upright, 24 wide; half the axis-font height above the plot
    const double left = 24 + M, top = 6;
    double X0 = M + left + LH + M;
    double Y0 = M + top;
    // the last x number "8" ends inside the widget: no right overhang
    double W = 400 - M - (M + left) - (LH + M) - 66;
    double H = 300 - M - Y0 - (25 + 16) - A - (LH + M);
    EXPECT_DOUBLE_EQ(sp->x.Origin, X0);
    EXPECT_DOUBLE_EQ(sp->y.Origin, Y0);
    EXPECT_DOUBLE_EQ(sp->x.Size, W);
    EXPECT_DOUBLE_EQ(sp->y.Size, H);
    EXPECT_DOUBLE_EQ(sp->LegendPos.x, X0 + W + M);
    EXPECT_DOUBLE_EQ(sp->LegendPos.y, Y0);
    EXPECT_DOUBLE_EQ(sp->XNumBaseline, Y0 + H + M + 9);
    EXPECT_DOUBLE_EQ(sp->YNumX, X0 - M);
    EXPECT_DOUBLE_EQ(sp->XLabelY, Y0 + H + M + LH / 2 + A);
    EXPECT_DOUBLE_EQ(sp->YLabelX, X0 - left - M - LH / 2);
    EXPECT_DOUBLE_EQ(sp->TitlePos.x, M);
    EXPECT_DOUBLE_EQ(sp->TitlePos.y, 300 - M);
    EXPECT_EQ(sp->x.DrawMax, 8);
    EXPECT_NEAR(sp->y.DrawMax, 0.4, 1e-12);
}

TEST(SciPlotLayout, RightOverhangAndLegendThroughPlot)
{
    // A narrow widget whose last x number "100000" (36 pixels) sticks out at the right.
    FakePlot p(120, 200);
    p.sp()->ShowLegend = False;
    p.sp()->ShowYLabel = False;
    p.sp()->YAxisNumbers = False;
    p.addList({{0, 0}, {100000, 1}}, "a");
    SciPlotComputeBounds(p.w());
    SciPlotComputeLayout(p.w());
    SciPlotPart *sp = p.sp();
    // rough: X0 5, W 110; last label at the right end 115 + 36 = 151 > 120: ceil(151 - 120 + 5)
    EXPECT_DOUBLE_EQ(sp->x.Origin, 5);
    EXPECT_DOUBLE_EQ(sp->x.Size, 120 - 5 - 5 - 36);

    FakePlot q(400, 300);
    q.sp()->LegendThroughPlot = True;
    q.addList({{0, 0}, {1, 1}}, "ab");
    SciPlotComputeBounds(q.w());
    SciPlotComputeLayout(q.w());
    EXPECT_DOUBLE_EQ(q.sp()->LegendPos.x,
                     q.sp()->x.Origin + q.sp()->x.Size - q.sp()->LegendSize.x + 5);
}

TEST(SciPlotLayout, PolarIsSquare)
{
    FakePlot p(400, 300);
    p.sp()->ChartType = XtPOLAR;
    p.sp()->ShowLegend = False;
    p.addList({{0, 0}, {2, 90}, {-3, 180}}, "a");
    SciPlotComputeBounds(p.w());
    EXPECT_EQ(p.sp()->MaxX, 3);
    SciPlotComputeLayout(p.w());
    SciPlotPart *sp = p.sp();
    EXPECT_EQ(sp->PolarScale, 3);
    // W = 400 - 10 = 390, H = 300 - 10 - 41 = 249
    EXPECT_DOUBLE_EQ(sp->x.Size, 249);
    EXPECT_DOUBLE_EQ(sp->y.Size, 249);
    EXPECT_DOUBLE_EQ(sp->x.Center, 5 + 390 / 2.0);
    EXPECT_DOUBLE_EQ(sp->y.Center, 5 + 249 / 2.0);
    EXPECT_DOUBLE_EQ(sp->TitlePos.y, sp->y.Center + 249 / 2.0 + 16 + 20);
}

}  // namespace
