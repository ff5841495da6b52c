// The drawing area under the test server: shapes in copy and exclusive-or mode checked through
// the window's pixels, the state changes that must not reach the server, expose handling and a
// widget destroyed under its wrapper; indicators and rectangles drawn on it.
#include <gtest/gtest.h>

#include "XmwDrawFixture.h"

#include "XmwColor.h"
#include "XmwDrawingArea.h"
#include "XmwFont.h"
#include "XmwIndicatorSign.h"
#include "XmwRectangle.h"

#include <X11/Xlib.h>

#include <functional>
#include <vector>

using xmwdraw::settle;

namespace {

class CountingArea : public XmwDrawingArea {
public:
    explicit CountingArea(Widget w) : XmwDrawingArea(w) {}
    void expose() override
    {
        exposes++;
        initializedAtExpose = initialized();
    }
    int exposes = 0;
    bool initializedAtExpose = false;
};

class DrawingAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        xmwdraw::app();
        window = new xmwdraw::Window(200, 150);
        area = new CountingArea(window->area);
        // The area starts on its first expose: force one.
        XClearArea(XtDisplay(window->area), XtWindow(window->area), 0, 0, 0, 0, True);
        settle();
        ASSERT_TRUE(area->initialized());
        colors = XmwColor::the();
    }
    void TearDown() override
    {
        delete area;  // destroys the drawing-area widget
        window->area = nullptr;
        delete window;
    }
    xmwdraw::Window *window = nullptr;
    CountingArea *area = nullptr;
    XmwColor *colors = nullptr;
};

}  // namespace

TEST_F(DrawingAreaTest, ExposeInitializesFirstThenCallsExpose)
{
    EXPECT_GE(area->exposes, 1);
    EXPECT_TRUE(area->initializedAtExpose);
    EXPECT_EQ(area->width(), 200);
    EXPECT_EQ(area->height(), 150);
    int before = area->exposes;
    XClearArea(XtDisplay(window->area), XtWindow(window->area), 0, 0, 0, 0, True);
    settle();
    EXPECT_EQ(area->exposes, before + 1);
}

TEST_F(DrawingAreaTest, CopyModeOnBlackDrawsTheExactColours)
{
    Pixel red = colors->lightRed(), green = colors->lightGreen();
    ASSERT_EQ(area->background(), BlackPixelOfScreen(XtScreen(window->area)));
    ASSERT_EQ(area->background(), 0UL);
    area->setCopyMode();
    area->setForeground(red);
    area->drawLine(XmwPoint(10, 10), XmwPoint(50, 10));
    area->drawRectangle(XmwPoint(10, 20), XmwPoint(5, 2));  // corners in any order
    area->setForeground(green);
    area->fillRectangle(XmwPoint(100, 100), 10, 5);
    area->fillCircle(XmwPoint(150, 40), 6);
    XSegment segments[] = {{60, 60, 80, 60}, {60, 70, 80, 70}};
    area->drawSegments(segments, 2);
    XPoint points[] = {{5, 140}, {7, 140}};
    area->drawPoints(points, 2);
    settle();

    EXPECT_EQ(window->pixel(30, 10), red);
    // The rectangle between (5, 2) and (10, 20): left edge x 5, right edge x 10.
    EXPECT_EQ(window->pixel(5, 11), red);
    EXPECT_EQ(window->pixel(10, 11), red);
    EXPECT_EQ(window->pixel(7, 2), red);
    EXPECT_EQ(window->pixel(7, 20), red);
    EXPECT_EQ(window->pixel(11, 11), 0UL);
    EXPECT_EQ(window->pixel(7, 11), 0UL);
    EXPECT_EQ(window->count(100, 100, 10, 5, green), 50);
    EXPECT_EQ(window->pixel(110, 100), 0UL);
    EXPECT_EQ(window->pixel(150, 40), green);
    EXPECT_EQ(window->pixel(70, 60), green);
    EXPECT_EQ(window->pixel(70, 70), green);
    EXPECT_EQ(window->pixel(5, 140), green);
    EXPECT_EQ(window->pixel(6, 140), 0UL);
    EXPECT_EQ(window->pixel(7, 140), green);
}

TEST_F(DrawingAreaTest, TextAlignmentAndCentredPixmap)
{
    Pixel white = colors->white();
    area->setCopyMode();
    area->setForeground(white);
    XFontStruct *font = XmwFont::the()->fixed();
    area->setFont(font);
    int w = area->textWidth("HHHH");
    ASSERT_EQ(w, XTextWidth(font, "HHHH", 4));
    // Left starts at x, right ends at x, centred straddles it; all centred on y = 30.
    area->drawStringLeft("HHHH", XmwPoint(100, 30));
    settle();
    EXPECT_EQ(window->count(0, 0, 100, 60, white), 0);
    EXPECT_GT(window->count(100, 0, w, 60, white), 0);
    EXPECT_GT(window->count(100, 0, 200 - 100, 30, white), 0);   // reaches above y
    EXPECT_GT(window->count(100, 30, 200 - 100, 30, white), 0);  // and below it
    area->clear();
    area->drawStringRight("HHHH", XmwPoint(100, 30));
    settle();
    EXPECT_EQ(window->count(100, 0, 100, 60, white), 0);
    EXPECT_GT(window->count(100 - w, 0, w, 60, white), 0);
    area->clear();
    area->drawString("HHHH", XmwPoint(100, 30));
    settle();
    EXPECT_GT(window->count(100 - w / 2, 0, w / 2, 60, white), 0);
    EXPECT_GT(window->count(100, 0, w / 2, 60, white), 0);
    EXPECT_EQ(window->count(0, 0, 100 - w / 2 - 1, 60, white), 0);
    area->clear();

    Display *d = XtDisplay(window->area);
    Pixmap pixmap = XCreatePixmap(d, XtWindow(window->area), 4, 4,
                                  DefaultDepthOfScreen(XtScreen(window->area)));
    GC gc = XCreateGC(d, pixmap, 0, nullptr);
    XSetForeground(d, gc, colors->cyan());
    XFillRectangle(d, pixmap, gc, 0, 0, 4, 4);
    area->drawPixmap(XmwPoint(50, 50), pixmap);
    settle();
    EXPECT_EQ(window->count(48, 48, 4, 4, colors->cyan()), 16);
    EXPECT_EQ(window->count(44, 44, 12, 12, colors->cyan()), 16);
    XFreeGC(d, gc);
    XFreePixmap(d, pixmap);
}

TEST_F(DrawingAreaTest, ExclusiveOrTwiceRestoresThePixels)
{
    // A background other than 0, set after the foreground: the XOR foreground must follow it,
    // so that a figure shows in its own colour on the background.
    Pixel yellow = colors->yellow();
    area->setForeground(yellow);
    area->setBackground(colors->darkBlue());
    area->clear();
    settle();
    std::string clean = window->snapshot();

    area->setXorMode();
    std::vector<std::function<void()>> shapes = {
        [&] { area->drawLine(XmwPoint(10, 10), XmwPoint(120, 90)); },
        [&] { area->drawRectangle(XmwPoint(30, 30), XmwPoint(5, 5)); },
        [&] { area->fillRectangle(XmwPoint(40, 40), 20, 10); },
        [&] { area->drawCircle(XmwPoint(100, 50), 15); },
        [&] { area->fillCircle(XmwPoint(150, 100), 8); },
        [&] {
            XmwPoint poly[] = {XmwPoint(20, 100), XmwPoint(60, 140), XmwPoint(20, 140)};
            area->fillPolygon(poly, 3, Convex);
        },
        [&] {
            XmwPoint line[] = {XmwPoint(100, 10), XmwPoint(190, 10), XmwPoint(190, 60)};
            area->drawLines(line, 3);
        },
        [&] { area->drawPoint(XmwPoint(3, 3)); },
        [&] {
            area->setFont(XmwFont::the()->fixed());
            area->drawString("Xor", XmwPoint(100, 130));
        },
    };
    for (size_t i = 0; i < shapes.size(); i++) {
        shapes[i]();
        settle();
        EXPECT_NE(window->snapshot(), clean) << "shape " << i << " drew nothing";
        if (i == 0) {
            EXPECT_EQ(window->pixel(10, 10), yellow);
        }
        shapes[i]();
        settle();
        EXPECT_EQ(window->snapshot(), clean) << "shape " << i << " left pixels behind";
    }
}

TEST_F(DrawingAreaTest, UnchangedStateSendsNothingToTheServer)
{
    Display *d = XtDisplay(window->area);
    area->setForeground(colors->red());
    area->setBackground(colors->darkGray());
    area->setLineWidth(3);
    area->setLineStyle(LineOnOffDash);
    area->setXorMode();
    area->setFont(XmwFont::the()->fixed());
    XSync(d, False);
    struct Change {
        const char *what;
        std::function<void()> call;
    } changes[] = {
        {"foreground", [&] { area->setForeground(colors->red()); }},
        {"background", [&] { area->setBackground(colors->darkGray()); }},
        {"line width", [&] { area->setLineWidth(3); }},
        {"line style", [&] { area->setLineStyle(LineOnOffDash); }},
        {"xor mode", [&] { area->setXorMode(); }},
        {"font", [&] { area->setFont(XmwFont::the()->fixed()); }},
    };
    // Each unchanged setting followed by a point costs the point's request alone; a real change
    // costs one more.
    for (const Change &c : changes) {
        XFlush(d);  // Xlib joins a point to a point request still in its buffer
        unsigned long before = NextRequest(d);
        c.call();
        area->drawPoint(XmwPoint(1, 1));
        EXPECT_EQ(NextRequest(d) - before, 1UL) << c.what;
    }
    XFlush(d);
    unsigned long before = NextRequest(d);
    area->setLineWidth(1);
    area->drawPoint(XmwPoint(1, 1));
    EXPECT_EQ(NextRequest(d) - before, 2UL);
    before = NextRequest(d);
    area->setBackground(colors->blue());
    EXPECT_GT(NextRequest(d), before);
    area->setBackground(colors->darkGray());
    XGCValues v;
    XGetGCValues(d, area->gc(), GCLineWidth | GCLineStyle | GCForeground, &v);
    EXPECT_EQ(v.line_width, 1);
    EXPECT_EQ(v.line_style, LineOnOffDash);
    EXPECT_EQ(v.foreground, colors->red() ^ colors->darkGray());
}

TEST_F(DrawingAreaTest, DestroyedWidgetIsForgottenAndNotDrawnOn)
{
    XtDestroyWidget(window->area);
    settle();
    window->area = nullptr;
    EXPECT_EQ(area->widget(), nullptr);
    EXPECT_FALSE(area->initialized());
    // None of these may touch the destroyed window (an X error would end the program).
    area->clear();
    area->drawLine(XmwPoint(0, 0), XmwPoint(10, 10));
    area->fillCircle(XmwPoint(5, 5), 3);
    area->drawString("gone", XmwPoint(5, 5));
    area->setBackground(colors->blue());
    XSync(XtDisplay(window->shell), False);
    settle();
}

TEST_F(DrawingAreaTest, ScalableFontsAreClampedAndSelected)
{
    XmwFont *fonts = XmwFont::the();
    ASSERT_GT(fonts->scalablesNum(), 0);
    EXPECT_EQ(area->setScalableFont(99), fonts->scalableAt(fonts->scalablesNum() - 1));
    EXPECT_EQ(area->setScalableFont(-4), fonts->scalableAt(0));
    EXPECT_EQ(area->font(), fonts->scalableAt(0));
    EXPECT_EQ(area->fontHeight(), fonts->scalableAt(0)->ascent + fonts->scalableAt(0)->descent);
}

TEST_F(DrawingAreaTest, SignDrawsArrowAndXorTwiceErasesIt)
{
    area->setFont(XmwFont::the()->fixed());
    XmwIndicatorSign sign(area, 0, 0);
    sign.setFillColor(colors->lightGreen());
    sign.setName("T");
    sign.setValue("12:00");
    sign.setValueFont(XmwFont::the()->fixedSmall());
    sign.setStem(10);
    settle();
    std::string clean = window->snapshot();

    area->setXorMode();
    sign.moveTo(100, 50);
    settle();
    // Inside the body, below the tip, the fill colour shows (drawn in XOR on black).
    EXPECT_EQ(window->pixel(100, 54), colors->lightGreen());
    EXPECT_EQ(window->pixel(100, 45), colors->lightGreen());  // the stem
    EXPECT_NE(window->snapshot(), clean);
    sign.draw();
    settle();
    EXPECT_EQ(window->snapshot(), clean);
    // Measuring and drawing use the font the sign selected last.
    EXPECT_EQ(area->font(), XmwFont::the()->fixedSmall());

    EXPECT_TRUE(sign.contains(XmwPoint(100, 40)));
    EXPECT_TRUE(sign.contains(XmwPoint(106, 62)));
    EXPECT_FALSE(sign.contains(XmwPoint(107, 50)));
    EXPECT_FALSE(sign.contains(XmwPoint(100, 39)));
    EXPECT_FALSE(sign.contains(XmwPoint(100, 63)));
}

TEST_F(DrawingAreaTest, DownSignPointsDown)
{
    XmwIndicatorSign sign(area, 1);
    sign.setFillColor(colors->yellow());
    area->setCopyMode();
    sign.moveTo(60, 60);
    settle();
    EXPECT_EQ(window->pixel(60, 56), colors->yellow());  // body above the tip
    EXPECT_EQ(window->pixel(60, 66), 0UL);
}

TEST_F(DrawingAreaTest, RectangleFillsItsFractionAndFitsItsTexts)
{
    XFontStruct *font = XmwFont::the()->fixed();
    XmwRectangle bar(area);
    bar.setFont(font);
    bar.setFillColor(colors->green());
    bar.setOutlineColor(colors->red());
    bar.setFillFraction(0.5f);
    area->setCopyMode();
    bar.set(0, 0, 51, 20);
    settle();
    // 51 x 0.5 + 0.5 truncated: 26 columns filled, the outline on row 0 and column 51.
    EXPECT_EQ(window->count(0, 5, 60, 1, colors->green()), 25);  // columns 1 .. 25 inside
    EXPECT_EQ(window->pixel(25, 5), colors->green());
    EXPECT_EQ(window->pixel(26, 5), 0UL);
    EXPECT_EQ(window->pixel(51, 5), colors->red());
    EXPECT_TRUE(bar.contains(XmwPoint(51, 20)));
    EXPECT_FALSE(bar.contains(XmwPoint(52, 10)));

    // A value exactly as wide as the bar is not drawn; one pixel wider a bar shows it.
    area->clear();
    bar.setFillFraction(0.0f);
    bar.setOutlineColor(colors->black());
    bar.setTextColor(colors->yellow());
    bar.setValue("MMMM");
    int w = XTextWidth(font, "MMMM", 4);
    bar.set(10, 40, 10 + w, 70);
    settle();
    EXPECT_EQ(window->count(10, 40, w + 1, 31, colors->yellow()), 0);
    bar.set(10, 40, 11 + w, 70);
    settle();
    EXPECT_GT(window->count(10, 40, w + 2, 31, colors->yellow()), 0);
}

TEST_F(DrawingAreaTest, SignRefusesInvalidShapeOrJustification)
{
    XmwColor::the();  // made before the fork, so the child sends nothing to the server
    EXPECT_DEATH(XmwIndicatorSign sign(area, 2, 0), "_shape >= SHAPE_MIN && _shape < SHAPE_MAX");
    EXPECT_DEATH(XmwIndicatorSign sign(area, 0, 3),
                 "_justify >= JUSTIFY_MIN && _justify < JUSTIFY_MAX");
    XmwDrawingArea *none = nullptr;
    EXPECT_DEATH(XmwIndicatorSign sign(none), "_area != __null");
}
