// The arithmetic of the framework's graphics classes, without a display: points, the colour
// ramp, font names and resolutions, rectangles, modifier choice and the pixmap ring.
#include <gtest/gtest.h>

#include "XmwColor.h"
#include "XmwDrawingArea.h"
#include "XmwFont.h"
#include "XmwKeyHandler.h"
#include "XmwMouseHandler.h"
#include "XmwPixmapCycler.h"
#include "XmwPoint.h"
#include "XmwRectangle.h"

#include <X11/keysym.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

TEST(XmwPointTest, DistanceIndexEqualityAndStream)
{
    XmwPoint origin;
    EXPECT_EQ(origin.distance(XmwPoint(3, 4)), 5);
    EXPECT_EQ(origin.distance(XmwPoint(1, 1)), 1);
    // Far apart points: the squares exceed an int; a distance beyond an int is held at the top.
    EXPECT_EQ(XmwPoint(-30000, -40000).distance(XmwPoint(30000, 40000)), 100000);
    EXPECT_EQ(XmwPoint(-2000000000, 0).distance(XmwPoint(2000000000, 0)), 2147483647);
    XmwPoint p(7, -3);
    EXPECT_EQ(p[0], 7);
    EXPECT_EQ(p[1], -3);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[-1], 0);
    XmwPoint q;
    q = p;
    EXPECT_TRUE(q == p);
    q = q;
    EXPECT_TRUE(q == p);
    q.setY(4);
    EXPECT_FALSE(q == p);
    std::ostringstream out;
    out << p;
    EXPECT_EQ(out.str(), "7 -3");
}

TEST(XmwColorRampTest, FractionIndex)
{
    struct Case {
        float f;
        int n;
        int expected;
    } cases[] = {
        {0.5f, 30, 14},
        {1.0f, 30, 29},
        {0.0f, 30, 0},
        {-0.2f, 30, 0},
        {2.0f, 30, 29},
        {std::numeric_limits<float>::infinity(), 30, 29},
        {-std::numeric_limits<float>::infinity(), 30, 0},
        {std::nanf(""), 30, 0},
        {0.75f, 2, 1},
        {0.6f, 2, 0},
        {0.5f, 1, 0},
        // A ramp of no columns never yields an index outside it.
        {0.5f, 0, 0},
        {1.0f, -3, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmwColor::fractionIndex(c.f, c.n), c.expected) << c.f << " of " << c.n;
}

TEST(XmwColorRampTest, RowLevelsAndHues)
{
    EXPECT_EQ(XmwColor::rowLevel(25, 50, 0, 2), 25);
    EXPECT_EQ(XmwColor::rowLevel(25, 50, 1, 2), 50);
    EXPECT_EQ(XmwColor::rowLevel(25, 50, 0, 1), 50);  // one row: the maximum
    EXPECT_EQ(XmwColor::rowLevel(25, 50, 1, 3), 38);  // 37.5 rounded

    std::vector<int> hues = XmwColor::rowHues(240, -10, 30);
    ASSERT_EQ(hues.size(), 30u);
    EXPECT_EQ(hues[0], 240);
    EXPECT_EQ(hues[24], 0);
    EXPECT_EQ(hues[25], 350);
    EXPECT_EQ(hues[29], 310);

    EXPECT_EQ(XmwColor::rowHues(350, 20, 3), (std::vector<int>{350, 10, 30}));
    EXPECT_EQ(XmwColor::rowHues(340, 20, 2), (std::vector<int>{340, 360}));  // 360 stays
    // Steps beyond a full turn still give hues within 0 .. 360.
    EXPECT_EQ(XmwColor::rowHues(0, 1000, 3), (std::vector<int>{0, 280, 200}));
    EXPECT_TRUE(XmwColor::rowHues(0, 10, 0).empty());
}

TEST(XmwFontMathTest, Resolution)
{
    EXPECT_EQ(XmwFont::resolution(1024, 361), 75.0);
    EXPECT_EQ(XmwFont::resolution(1280, 361), 100.0);
    EXPECT_EQ(XmwFont::resolution(1280, 325), 100.0);
    // A screen that reports no size.
    EXPECT_EQ(XmwFont::resolution(1280, 0), 100.0);
    EXPECT_EQ(XmwFont::resolution(1280, -5), 100.0);
}

TEST(XmwFontMathTest, ScalableFontName)
{
    std::string name;
    EXPECT_TRUE(XmwFont::scalableFontName("-adobe-helvetica-medium-r-normal--*-*-*-*-p-*-iso8859-1",
                                          120, 100, 100, name));
    EXPECT_EQ(name, "-adobe-helvetica-medium-r-normal--*-120-100-100-p-*-iso8859-1");
    EXPECT_TRUE(XmwFont::scalableFontName("-misc-fixed-bold-r-normal--13-120-75-75-c-70-iso8859-1",
                                          80, 75, 75, name));
    EXPECT_EQ(name, "-misc-fixed-bold-r-normal--*-80-75-75-c-*-iso8859-1");
    // 13 fields, 15 fields, no leading dash, nothing.
    EXPECT_FALSE(XmwFont::scalableFontName("-adobe-helvetica-medium-r-normal--*-*-*-*-p-*-iso8859",
                                           120, 100, 100, name));
    EXPECT_FALSE(XmwFont::scalableFontName(
        "-adobe-helvetica-medium-r-normal--*-*-*-*-p-*-iso8859-1-x", 120, 100, 100, name));
    EXPECT_FALSE(XmwFont::scalableFontName("fixed", 120, 100, 100, name));
    EXPECT_FALSE(XmwFont::scalableFontName(nullptr, 120, 100, 100, name));
}

TEST(XmwDrawingMathTest, RectangleFromCornersAndClamping)
{
    XRectangle r = XmwDrawingArea::cornersToRectangle(10, 20, 5, 2);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(r.height, 18);
    r = XmwDrawingArea::cornersToRectangle(5, 2, 10, 20);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.height, 18);
    EXPECT_EQ(XmwDrawingArea::clampCoordinate(40000), 32767);
    EXPECT_EQ(XmwDrawingArea::clampCoordinate(-40000), -32768);
    EXPECT_EQ(XmwDrawingArea::clampCoordinate(-12), -12);
}

TEST(XmwDrawingMathTest, RectangleFilledWidth)
{
    EXPECT_EQ(XmwRectangle::filledWidth(51, 0.5f), 26);
    EXPECT_EQ(XmwRectangle::filledWidth(51, 1.0f), 51);
    EXPECT_EQ(XmwRectangle::filledWidth(51, 0.0f), 0);
    EXPECT_EQ(XmwRectangle::filledWidth(51, std::nanf("")), 0);
    EXPECT_EQ(XmwRectangle::filledWidth(51, 7.0f), 51);
    EXPECT_EQ(XmwRectangle::filledWidth(51, -1.0f), 0);
}

TEST(XmwInputMathTest, ModifierBitsAndChoice)
{
    EXPECT_EQ(XmwMouseHandler::modifierBit(XK_Escape), 4u);
    EXPECT_EQ(XmwMouseHandler::modifierBit(XK_Shift_R), 16u);
    EXPECT_EQ(XmwMouseHandler::modifierBit(XK_Control_L), 2u);
    EXPECT_EQ(XmwMouseHandler::modifierBit(XK_Meta_R), 8u);
    EXPECT_EQ(XmwMouseHandler::modifierBit(XK_Alt_L), 1u);
    EXPECT_EQ(XmwMouseHandler::modifierBit(XK_Caps_Lock), 0u);
    EXPECT_EQ(XmwMouseHandler::modifierBit(XK_a), 0u);

    EXPECT_EQ(XmwMouseHandler::choose(0), XmwMouseHandler::NoModifier);
    EXPECT_EQ(XmwMouseHandler::choose(2 | 16), XmwMouseHandler::Ctrl);
    EXPECT_EQ(XmwMouseHandler::choose(16 | 8 | 1 | 4), XmwMouseHandler::Shift);
    EXPECT_EQ(XmwMouseHandler::choose(8 | 1), XmwMouseHandler::Meta);
    EXPECT_EQ(XmwMouseHandler::choose(1 | 4), XmwMouseHandler::Alt);
    EXPECT_EQ(XmwMouseHandler::choose(4), XmwMouseHandler::Esc);

    EXPECT_TRUE(XmwKeyHandler::isModifierKey(XK_Shift_L));
    EXPECT_TRUE(XmwKeyHandler::isModifierKey(XK_Hyper_R));
    EXPECT_TRUE(XmwKeyHandler::isModifierKey(XK_Mode_switch));
    EXPECT_TRUE(XmwKeyHandler::isModifierKey(XK_Num_Lock));
    EXPECT_FALSE(XmwKeyHandler::isModifierKey(XK_Escape));
    EXPECT_FALSE(XmwKeyHandler::isModifierKey(XK_a));
}

namespace {

class CountingCycler : public XmwPixmapCycler {
public:
    CountingCycler(int frames) : XmwPixmapCycler(frames, 16, 8) {}
    void load() override
    {
        loads++;
        for (int i = 0; i < _frames; i++) _pixmaps[i] = Pixmap(100 + i);
    }
    int loads = 0;
};

}  // namespace

TEST(XmwPixmapCyclerTest, LoadsOnceAndCycles)
{
    CountingCycler cycler(7);
    EXPECT_EQ(cycler.loads, 0);
    std::vector<Pixmap> seen;
    for (int i = 0; i < 9; i++) seen.push_back(cycler.next());
    EXPECT_EQ(cycler.loads, 1);
    EXPECT_EQ(seen, (std::vector<Pixmap>{100, 101, 102, 103, 104, 105, 106, 100, 101}));
    EXPECT_EQ(cycler.width(), 16);
    EXPECT_EQ(cycler.height(), 8);
    CountingCycler empty(0);
    EXPECT_EQ(empty.next(), Pixmap(None));
}
