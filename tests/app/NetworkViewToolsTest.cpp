// The tools of a network view window driven as a user does, on the sample corridor with two
// state files listed (the sample's morning and an evening day written by the build): the rotate
// and zoom-box tools, moving the legend and its toggle, the prediction modes of the time line
// and the list of state files, checked through the picture the server shows and the row the
// view reports.
#include "AppDialogScript.h"

#include "ClkTimeLine.h"
#include "XclkPredictTimeBox.h"
#include "XclkTimeController.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeLine.h"
#include "XgrnColorCode.h"
#include "XgrnDrawingArea.h"
#include "XgrnDrawingWindow.h"
#include "XgrnLegend.h"
#include "XgrnMouseHandler.h"
#include "XgrnNetwork.h"
#include "XgrnSegment.h"
#include "XgrnState.h"
#include "XmtChooser.h"
#include "XmtSymbols.h"
#include "XmwAppImpl.h"
#include "XmwToggleBtn.h"
#include "XzavDemoParam.h"

#include <Xm/List.h>
#include <Xm/ToggleB.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace xzavapp;

namespace {

XzavMainWindow *startViews()
{
    static xzavtest::TempDir dir;
    static std::string init =
        dir.write("views.init", "[network]\ncorridor.dat\n"
                                "[state3d]\n1 corridor\n2 corridor-evening\n"
                                "[parameters]\n[start] = 07:02:00\n[predict] = 1800\n"
                                "[predictIter] = 2\n[predictExec] = 240\n[estim] = 120\n"
                                "[estim1] = 120\n[estimIter] = 1\n[estimExec] = 60\n");
    XzavMainWindow *mw = startApp({"-f", init});
    pump(0.3);
    mainWindowAside();
    return mw;
}

WidgetList chooserItems(Widget chooser, Cardinal &n)
{
    WidgetList items = nullptr;
    n = 0;
    if (chooser) XtVaGetValues(chooser, XmtNitemWidgets, &items, XmtNnumItems, &n, nullptr);
    return items;
}

// Clicks item k of a chooser of the view.
void chooseItem(XgrnDrawingWindow *view, const char *chooser, int k)
{
    Cardinal n = 0;
    WidgetList items = chooserItems(inView(view, chooser), n);
    ASSERT_LT((Cardinal)k, n) << chooser;
    clickOn(items[k]);
    pump(0.1);
}

void chooseTool(XgrnDrawingWindow *view, int tool)
{
    chooseItem(view, "tools", tool);
    EXPECT_EQ(XgrnMouseHandler::tool(), tool);
}

// The picture of the drawing area as the server shows it.
struct Picture {
    int w = 0, h = 0;
    unsigned long background = 0;
    std::vector<unsigned long> p;

    unsigned long at(int x, int y) const { return p[(size_t)y * w + x]; }
    // Pixels other than the background in a rectangle (clipped to the picture).
    int ink(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x)
                n += at(x, y) != background;
        return n;
    }
    int count(int x0, int y0, int x1, int y1, unsigned long colour) const
    {
        int n = 0;
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) n += at(x, y) == colour;
        return n;
    }
    // The bounding box of everything drawn: left, top, right, bottom.
    void inkBox(int &l, int &t, int &r, int &b) const
    {
        l = w, t = h, r = -1, b = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != background) {
                    l = std::min(l, x), r = std::max(r, x);
                    t = std::min(t, y), b = std::max(b, y);
                }
    }
};

Picture picture(XgrnDrawingArea *area)
{
    pump(0.1);
    Widget w = area->widget();
    Picture pic;
    Dimension width = 0, height = 0;
    Pixel bg = 0;
    XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, XmNbackground, &bg, nullptr);
    pic.w = width, pic.h = height, pic.background = bg;
    pic.p = xzavtest::pixels(XtDisplay(w), XtWindow(w), 0, 0, width, height);
    EXPECT_EQ(pic.p.size(), (size_t)width * height);
    if (pic.p.size() != (size_t)width * height) pic.p.assign((size_t)width * height, bg);
    return pic;
}

struct Started {
    XzavMainWindow *mw = nullptr;
    XgrnDrawingWindow *view = nullptr;
    XgrnDrawingArea *area = nullptr;
    Widget w = nullptr;
    int cx = 0, cy = 0;
};

// What a test changes of the one program that the tests of this file share, put back when the
// test ends (at a failed assertion too): the demo off, not paused and at its speed; the tool;
// the first view's colour code, prediction mode and times, state entry and option rows as they
// were; the views opened since closed by the window manager's close.
class ProgramRestored {
public:
    ProgramRestored()
    {
        XzavMainWindow *mw = XzavMainWindow::the();
        _speed = XzavDemoParam::the()->speed();
        _speedText = text(find("*speed"));
        _tool = XgrnMouseHandler::tool();
        _views = mw->networkViewsCount();
        if (_views < 1) return;
        XgrnDrawingWindow *view = mw->networkView(0);
        _colour = XmtChooserGetState(inView(view, "colorOpt"));
        _mode = view->predictTimeBox()->mode();
        _absolute = view->timeController()->absolutePredictionTime();
        _relative = view->timeController()->relativePredictionTime();
        _entry = view->selectedState3dEntry();
        for (const char *row : kRows) _shown.push_back(XtIsManaged(inView(view, row)));
    }
    ~ProgramRestored()
    {
        XzavMainWindow *mw = XzavMainWindow::the();
        for (const char *toggle : {"*demoPauseBtn", "*demoModeBtn"})
            if (XmToggleButtonGetState(find(toggle)))
                XmToggleButtonSetState(find(toggle), False, True);
        if (text(find("*speed")) != _speedText) typeSpeed(atoi(_speedText.c_str()));
        XzavDemoParam::the()->setSpeed(_speed);
        XmtSymbolSetValue(XmtLookupSymbol("tools"), (XtArgVal)_tool);
        while (mw->networkViewsCount() > _views && mw->networkViewsCount() > 1) {
            int count = mw->networkViewsCount();
            Widget shell = mw->networkView(count - 1)->widget();
            sendWindowManagerClose(shell);
            if (!pumpUntil([&] { return mw->networkViewsCount() < count; }, 5)) break;
        }
        if (_views < 1 || mw->networkViewsCount() < 1) return;
        XgrnDrawingWindow *view = mw->networkView(0);
        if (XmtChooserGetState(inView(view, "colorOpt")) != _colour)
            XmtChooserSetState(inView(view, "colorOpt"), _colour, True);
        if (view->predictTimeBox()->mode() != _mode)
            XmtChooserSetState(inView(view, "predictTools"), _mode, True);
        view->timeController()->setAbsolutePredictionTime(_absolute);
        view->timeController()->setRelativePredictionTime(_relative);
        if (view->selectedState3dEntry() != _entry && _entry > 0)
            XmListSelectPos(inView(view, "state3dList"), _entry, True);
        for (size_t i = 0; i < _shown.size(); ++i) {
            Widget row = inView(view, kRows[i]);
            if ((bool)XtIsManaged(row) == _shown[i]) continue;
            if (_shown[i])
                XtManageChild(row);
            else
                XtUnmanageChild(row);
        }
        pump(0.3);
    }

private:
    static constexpr const char *kRows[] = {"colorOpt", "timePredictBox", "state3dList"};
    int _speed = 0, _tool = 0, _views = 0, _colour = 0, _mode = 2, _entry = 0, _relative = 1800;
    ClkAbsTime _absolute;
    std::string _speedText;
    std::vector<bool> _shown;
};

// The first view, shown whole again (home) with the legend off.
Started firstView()
{
    Started s;
    s.mw = startViews();
    EXPECT_GE(s.mw->networkViewsCount(), 1);
    if (s.mw->networkViewsCount() < 1) return s;
    s.view = s.mw->networkView(0);
    s.area = s.view->drawingArea();
    s.w = s.area->widget();
    if (XmToggleButtonGetState(inView(s.view, "legendBtn"))) clickOn(inView(s.view, "legendBtn"));
    clickOn(inView(s.view, "homeViewBtn"));
    pump(0.2);
    s.cx = s.area->width() / 2;
    s.cy = s.area->height() / 2;
    return s;
}

TEST(NetworkViewTools, RotateTurnsThePictureAboutTheWindowCentre)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    chooseTool(v.view, XgrnMouseHandler::Rotate);
    double a0 = v.area->angle();
    // A segment drawn near the centre, so that it stays in the window when turned, whose
    // middle is drawn in one colour.
    Picture p0 = picture(v.area);
    XmwPoint before;
    XgrnNetwork *net = XgrnNetwork::the();
    XgrnSegment *segment = nullptr;
    for (int i = 0; i < net->nSegments() && !segment; ++i) {
        XgrnSegment *s = net->xsegment(i);
        if (v.area->worldToPixel(s->middlePointAt(0.5), before) &&
            std::abs(before.x() - v.cx) < v.cy - 30 && std::abs(before.y() - v.cy) < v.cy - 30 &&
            std::abs(before.x() - v.cx) > 40 && p0.at(before.x(), before.y()) != p0.background)
            segment = s;
    }
    ASSERT_NE(segment, nullptr);
    GrnPoint m = segment->middlePointAt(0.5);
    int l0, t0, r0, b0;
    p0.inkBox(l0, t0, r0, b0);
    ASSERT_GT(r0 - l0, b0 - t0) << "the corridor runs across the window";

    // A quarter turn against the clock: from right of the centre to above it.
    mouseTo(v.w, v.cx + 120, v.cy, "mousedown 1");
    mouseTo(v.w, v.cx + 90, v.cy - 90);
    mouseTo(v.w, v.cx + 2, v.cy - 110);
    // While the drag lasts: the segments only, and the light green line from the centre.
    EXPECT_TRUE(v.area->isFlagSet(XgrnDrawingArea::Dragging));
    Picture drag = picture(v.area);
    EXPECT_GT(drag.count(v.cx - 2, v.cy - 100, v.cx + 3, v.cy - 20, xgrnPixel(XgrnLightGreen)), 20);
    mouseTo(v.w, v.cx, v.cy - 120, "mouseup 1");
    pump(0.3);
    EXPECT_FALSE(v.area->isFlagSet(XgrnDrawingArea::Dragging));
    // The turn is measured about the middle of the window (half pixels with an odd size).
    const double hx = v.area->width() * 0.5, hy = v.area->height() * 0.5;
    double turn = std::atan2(hy - (v.cy - 120), v.cx - hx) - std::atan2(hy - v.cy, v.cx + 120 - hx);
    EXPECT_NEAR(turn, M_PI / 2, 0.01);
    double expected = std::fmod(a0 + turn + 2 * M_PI, 2 * M_PI);
    EXPECT_NEAR(v.area->angle(), expected, 1e-9);

    // The segment's middle turned by a quarter about the window centre: right goes up.
    XmwPoint after;
    v.area->worldToPixel(m, after);
    int ex = v.cx + (before.y() - v.cy), ey = v.cy - (before.x() - v.cx);
    EXPECT_NEAR(after.x(), ex, 1);
    EXPECT_NEAR(after.y(), ey, 1);
    Picture p1 = picture(v.area);
    unsigned long colour = p0.at(before.x(), before.y());
    EXPECT_GT(p1.count(ex - 2, ey - 2, ex + 2, ey + 2, colour), 0);
    // The whole picture now runs up and down; the drag's line is gone.
    int l1, t1, r1, b1;
    p1.inkBox(l1, t1, r1, b1);
    EXPECT_GT(b1 - t1, r1 - l1);
    EXPECT_EQ(p1.count(0, 0, p1.w - 1, p1.h - 1, xgrnPixel(XgrnLightGreen)), 0);

    // Home turns it back.
    clickOn(inView(v.view, "homeViewBtn"));
    EXPECT_NEAR(v.area->angle(), a0, 1e-12);
}

TEST(NetworkViewTools, ZoomBoxShowsTheBoxAndADegenerateBoxOnlyRecentres)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    chooseTool(v.view, XgrnMouseHandler::ZoomBox);
    const double s0 = v.area->scale();
    ASSERT_GT(s0, 0.0);
    // A box of 240 by 150 pixels: the window holds it 3 times across (720 / 240) and 3 times
    // down (480 / 150, whole times), so the scale triples; its middle becomes the centre.
    const int x1 = v.cx - 150, y1 = v.cy - 90, x2 = v.cx + 90, y2 = v.cy + 60;
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const int fx = v.area->width() / (x2 - x1), fy = v.area->height() / (y2 - y1);
    const double s1 = std::min(10.0, s0 * std::min(fx, fy));
    const GrnPoint middle = v.area->screenToWorld(XmwPoint(mx, my));
    // A segment inside the box, and where it goes.
    XmwPoint inside;
    XgrnNetwork *net = XgrnNetwork::the();
    XgrnSegment *segment = nullptr;
    for (int i = 0; i < net->nSegments() && !segment; ++i) {
        XgrnSegment *s = net->xsegment(i);
        if (v.area->worldToPixel(s->middlePointAt(0.5), inside) && inside.x() > x1 + 20 &&
            inside.x() < x2 - 20 && inside.y() > y1 + 10 && inside.y() < y2 - 10)
            segment = s;
    }
    ASSERT_NE(segment, nullptr);
    const GrnPoint m = segment->middlePointAt(0.5);

    auto dragBox = [&](int ax, int ay, int bx, int by) {
        mouseTo(v.w, ax, ay, "mousedown 1");
        mouseTo(v.w, (ax + bx) / 2, (ay + by) / 2);
        mouseTo(v.w, bx, by);
        // The light red box follows the pointer while the drag lasts.
        Picture drag = picture(v.area);
        EXPECT_GT(drag.count(std::min(ax, bx) + 5, std::min(ay, by) - 1, std::max(ax, bx) - 5,
                             std::min(ay, by) + 1, xgrnPixel(XgrnLightRed)),
                  std::abs(bx - ax) / 2);
        xdotool("mouseup 1");
        pump(0.3);
    };

    dragBox(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(v.area->scale(), s1);
    EXPECT_NEAR(v.area->center().x(), middle.x(), 1e-6);
    EXPECT_NEAR(v.area->center().y(), middle.y(), 1e-6);
    // The box's contents fill the window: the segment moved away from the middle by the
    // factor of the zoom, and its line is drawn there; the box is gone.
    XmwPoint now;
    EXPECT_TRUE(v.area->worldToPixel(m, now));
    const double f = s1 / s0;
    EXPECT_NEAR(now.x(), v.cx + (inside.x() - mx) * f, 2);
    EXPECT_NEAR(now.y(), v.cy + (inside.y() - my) * f, 2);
    Picture zoomed = picture(v.area);
    EXPECT_GT(zoomed.ink(now.x() - 2, now.y() - 2, now.x() + 2, now.y() + 2), 0);
    EXPECT_LT(zoomed.count(x1 + 5, y1, x2 - 5, y1, xgrnPixel(XgrnLightRed)), (x2 - x1) / 4);
    // What lay well outside the box is outside the window now.
    for (int i = 0; i < net->nSegments(); ++i) {
        const GrnPoint q = net->xsegment(i)->middlePointAt(0.5);
        XmwPoint nowAt;
        bool visible = v.area->worldToPixel(q, nowAt);
        const double bx = mx + (nowAt.x() - v.cx) / f, by = my + (nowAt.y() - v.cy) / f;
        if (bx < x1 - 20 || bx > x2 + 20 || by < y1 - 20 || by > y2 + 20) {
            EXPECT_FALSE(visible) << i;
        }
    }
    // The same box dragged the other way gives the same view.
    clickOn(inView(v.view, "homeViewBtn"));
    ASSERT_DOUBLE_EQ(v.area->scale(), s0);
    dragBox(x2, y2, x1, y1);
    EXPECT_DOUBLE_EQ(v.area->scale(), s1);
    EXPECT_NEAR(v.area->center().x(), middle.x(), 1e-6);
    EXPECT_NEAR(v.area->center().y(), middle.y(), 1e-6);

    // Degenerate boxes only recentre, at the box's middle: a click, a flat and a thin drag.
    struct {
        int ax, ay, bx, by;
    } flat[] = {{v.cx + 40, v.cy - 30, v.cx + 40, v.cy - 30},
                {v.cx - 100, v.cy + 20, v.cx + 60, v.cy + 20},
                {v.cx - 20, v.cy - 80, v.cx - 20, v.cy + 70}};
    for (auto &b : flat) {
        clickOn(inView(v.view, "homeViewBtn"));
        const GrnPoint want = v.area->screenToWorld(XmwPoint((b.ax + b.bx) / 2, (b.ay + b.by) / 2));
        if (b.ax == b.bx && b.ay == b.by) {
            mouseTo(v.w, b.ax, b.ay, "click 1");
            pump(0.3);
        } else {
            mouseTo(v.w, b.ax, b.ay, "mousedown 1");
            mouseTo(v.w, b.bx, b.by, "mouseup 1");
            pump(0.3);
        }
        EXPECT_DOUBLE_EQ(v.area->scale(), s0) << b.ax << "," << b.ay;
        EXPECT_NEAR(v.area->center().x(), want.x(), 1e-6) << b.ax << "," << b.ay;
        EXPECT_NEAR(v.area->center().y(), want.y(), 1e-6) << b.ax << "," << b.ay;
        Picture pic = picture(v.area);
        EXPECT_GT(pic.ink(0, 0, pic.w - 1, pic.h - 1), 100) << "the network is still shown";
    }

    // The smallest box zooms in as far as the view goes, never beyond; a box wider than the
    // window (dragged out of it) zooms out as far as it goes, never to nothing.
    clickOn(inView(v.view, "homeViewBtn"));
    mouseTo(v.w, v.cx, v.cy, "mousedown 1");
    mouseTo(v.w, v.cx + 1, v.cy + 1, "mouseup 1");
    pump(0.3);
    EXPECT_DOUBLE_EQ(v.area->scale(), 10.0);
    mouseTo(v.w, 10, 10, "mousedown 1");
    mouseTo(v.w, v.area->width() + 40, v.area->height() - 10, "mouseup 1");
    pump(0.3);
    EXPECT_DOUBLE_EQ(v.area->scale(), 0.02);
    Picture small = picture(v.area);
    EXPECT_GT(small.ink(0, 0, small.w - 1, small.h - 1), 0);
}

// The legend's drawn key lies below and to the right of its position.
int legendInk(const Picture &p, const XmwPoint &at)
{
    return p.ink(at.x(), at.y() - 8, at.x() + 110, at.y() + 120);
}

TEST(NetworkViewTools, LegendToolMovesTheLegendAndItsToggleShowsIt)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    Widget legendBtn = inView(v.view, "legendBtn");
    ASSERT_FALSE(XmToggleButtonGetState(legendBtn));
    // Two empty places of the picture, above and below the corridor.
    Picture p0 = picture(v.area);
    const XmwPoint a(20, 20), b(v.area->width() - 140, v.area->height() - 135);
    ASSERT_EQ(legendInk(p0, a), 0);
    ASSERT_EQ(legendInk(p0, b), 0);

    // A click with the legend tool puts the legend there and shows it: the toggle turns on.
    chooseTool(v.view, XgrnMouseHandler::Legend);
    // The chosen tool's item is raised, the others are flat.
    Cardinal n = 0;
    WidgetList tools = chooserItems(inView(v.view, "tools"), n);
    ASSERT_EQ(n, 7u);
    std::vector<Pixel> top(n);
    for (Cardinal i = 0; i < n; ++i) XtVaGetValues(tools[i], XmNtopShadowColor, &top[i], nullptr);
    for (Cardinal i = 1; i + 1 < n; ++i) EXPECT_EQ(top[i], top[0]) << i;
    EXPECT_NE(top[XgrnMouseHandler::Legend], top[0]);
    mouseTo(v.w, a.x(), a.y(), "click 1");
    pump(0.3);
    ASSERT_NE(v.area->legend(), nullptr);
    EXPECT_EQ(v.area->legend()->position().x(), a.x());
    EXPECT_EQ(v.area->legend()->position().y(), a.y());
    EXPECT_TRUE(XmToggleButtonGetState(legendBtn));
    EXPECT_TRUE(v.view->isLegendOn());
    Picture p1 = picture(v.area);
    EXPECT_GT(legendInk(p1, a), 100);
    // The "Road Type" key: its title in yellow, its entries' lines in their colours.
    EXPECT_GT(p1.count(a.x(), a.y() - 8, a.x() + 110, a.y() + 8, xgrnPixel(XgrnYellow)), 10);
    EXPECT_GT(p1.count(a.x(), a.y(), a.x() + 30, a.y() + 120, xgrnPixel(XgrnCyan)), 10);

    // Dragged to the other place: it follows and stays there, the first place is empty again.
    mouseTo(v.w, a.x(), a.y(), "mousedown 1");
    mouseTo(v.w, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    mouseTo(v.w, b.x(), b.y(), "mouseup 1");
    pump(0.3);
    EXPECT_EQ(v.area->legend()->position().x(), b.x());
    EXPECT_EQ(v.area->legend()->position().y(), b.y());
    Picture p2 = picture(v.area);
    EXPECT_EQ(legendInk(p2, a), 0);
    EXPECT_GT(legendInk(p2, b), 100);
    // No trace of the exclusive-or copies drawn on the way.
    const XmwPoint halfway((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    EXPECT_EQ(p2.ink(halfway.x(), halfway.y() - 8, halfway.x() + 110, halfway.y() + 8) -
                  p0.ink(halfway.x(), halfway.y() - 8, halfway.x() + 110, halfway.y() + 8),
              0);

    // The toggle hides and shows it where it was moved; the key F4 does the same.
    clickOn(legendBtn);
    pump(0.2);
    EXPECT_FALSE(v.view->isLegendOn());
    EXPECT_EQ(legendInk(picture(v.area), b), 0);
    clickOn(legendBtn);
    pump(0.2);
    EXPECT_TRUE(v.view->isLegendOn());
    EXPECT_GT(legendInk(picture(v.area), b), 100);
    // Keys go to the area once it was clicked (here with the legend tool, where it is).
    mouseTo(v.w, b.x(), b.y(), "click 1");
    pump(0.2);
    EXPECT_EQ(v.area->legend()->position().x(), b.x());
    xdotool("key F4");
    pump(0.2);
    EXPECT_FALSE(XmToggleButtonGetState(legendBtn));
    EXPECT_EQ(legendInk(picture(v.area), b), 0);
    xdotool("key F4");
    pump(0.2);
    EXPECT_TRUE(XmToggleButtonGetState(legendBtn));
    EXPECT_GT(legendInk(picture(v.area), b), 100);

    // With Control held a press of the legend tool does nothing.
    mouseTo(v.w, a.x(), a.y(), "keydown ctrl click 1 keyup ctrl");
    pump(0.3);
    EXPECT_EQ(v.area->legend()->position().x(), b.x());
    EXPECT_EQ(v.area->legend()->position().y(), b.y());
}

// Demo mode at 20 ms a demo second, until the prediction phase of the first cycle runs.
void demoIntoThePrediction()
{
    // The main window, put aside to the right of the views, comes forward for this.
    typeSpeed(20);
    if (::testing::Test::HasFatalFailure()) return;
    clickOn(find("*demoModeBtn"));
    ASSERT_TRUE(XmToggleButtonGetState(find("*demoModeBtn")));
    mainWindowAside();
    ClkTimeLine *tl = ClkTimeLine::the();
    ASSERT_TRUE(pumpUntil([tl] {
        return tl->currentTime().seconds() >= XzavDemoParam::the()->start().seconds() + 61;
    }));
}

void setPaused(bool paused)
{
    Widget pause = find("*demoPauseBtn");
    if ((bool)XmToggleButtonGetState(pause) != paused) clickOn(pause);
    ASSERT_EQ((bool)XmToggleButtonGetState(pause), paused);
    pump(0.2);
}

// The row field's text for a time: the row of the sheet of the prediction interval shown.
std::string rowText(XgrnDrawingArea *area, const ClkAbsTime &t)
{
    ClkTimeLine *tl = ClkTimeLine::the();
    XzavDemoParam *dp = XzavDemoParam::the();
    long start = (long)dp->start().seconds();
    long sheet = xgrnSheetFor((long)tl->predictionInterval().startTime().seconds(), start,
                              (long)dp->updatePeriod());
    XgrnState *state = area->currentState();
    int rows = state ? state->lastRow((int)std::max(0L, sheet)) : 0;
    long row = xgrnRowFor((long)t.seconds(), start,
                          (long)tl->predictionInterval().endTime().seconds(), rows);
    return std::to_string(row) + "/" + std::to_string(rows);
}

void colourBySpeed(XgrnDrawingWindow *view)
{
    Widget colorOpt = inView(view, "colorOpt");
    if (!XtIsManaged(colorOpt)) clickOn(inView(view, "colorOptBtn"));
    ASSERT_TRUE(XtIsManaged(colorOpt));
    chooseItem(view, "colorOpt", XgrnCodeSpeed);
    ASSERT_EQ(XmtChooserGetState(colorOpt), XgrnCodeSpeed);
}

int differingPixels(const Picture &a, const Picture &b)
{
    if (a.p.size() != b.p.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.p.size(); ++i) n += a.p[i] != b.p[i];
    return n;
}

TEST(NetworkViewTools, PredictionModesChooseTheShownRow)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    colourBySpeed(v.view);
    XclkPredictTimeBox *box = v.view->predictTimeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mode(), 2);
    // The prediction mode box is shown by its button.
    Widget boxUI = inView(v.view, "timePredictBox");
    ASSERT_FALSE(XtIsManaged(boxUI));
    clickOn(inView(v.view, "predictModeBtn"));
    ASSERT_TRUE(XtIsManaged(boxUI));
    demoIntoThePrediction();
    ClkTimeLine *tl = ClkTimeLine::the();
    XclkTimeController *c = v.view->timeController();
    Widget rowField = v.view->timeRowField();

    // Each mode puts the prediction marker at its own time and shows the state row of that
    // time: moving, the time line's prediction time; absolute, the box's fixed time (07:00
    // today, before the demo start: the first row); relative, the current time and 30 minutes
    // (after the end of the prediction: the last row).
    struct {
        int mode;
        std::function<ClkAbsTime()> time;
    } modes[] = {
        {2, [&] { return tl->predictionTime(); }},
        {0, [&] { return c->absolutePredictionTime(); }},
        {1,
         [&] {
             ClkAbsTime t = tl->currentTime();
             t += c->relativePredictionTime();
             return t;
         }},
    };
    std::vector<Picture> shown;
    std::vector<std::string> rows;
    for (auto &m : modes) {
        setPaused(false);
        chooseItem(v.view, "predictTools", m.mode);
        EXPECT_EQ(box->mode(), m.mode);
        // The demo steps until the marker stands at the mode's time (the marker moves when
        // its pixel on the ruler changes) and the row field shows the row of the marker's time.
        XclkTimeLine *ruler = v.view->ruler();
        auto shows = [&] {
            const ClkAbsTime &marker = c->predictionTime()->time();
            return ruler->xFromTime(marker) == ruler->xFromTime(m.time()) &&
                   text(rowField) == rowText(v.area, marker) && text(rowField) != "0/0";
        };
        bool reached = pumpUntil(shows, 10);
        setPaused(true);
        EXPECT_TRUE(reached) << "mode " << m.mode;
        EXPECT_TRUE(shows()) << "mode " << m.mode << ": row " << text(rowField) << ", wanted "
                             << rowText(v.area, m.time());
        rows.push_back(text(rowField));
        shown.push_back(picture(v.area));
    }
    EXPECT_EQ(rows[1].substr(0, 2), "0/");
    EXPECT_NE(rows[0], rows[1]);
    EXPECT_NE(rows[2], rows[1]);
    // The first and the last row of the sheet are coloured differently.
    EXPECT_GT(differingPixels(shown[1], shown[2]), 50);

    // In the relative mode (the last chosen) a drag of the prediction marker along the ruler
    // shows the rows of the times it passes; let go, the marker's distance from the current
    // time becomes the offset that the demo then keeps.
    XclkTimeLine *ruler = v.view->ruler();
    XclkTimeIndicator *marker = c->predictionTime();
    const XmwPoint at = marker->position();
    const long current = (long)tl->currentTime().seconds();
    // The marker shows whole on the view's ruler: its arrow and its name and time below it.
    Dimension rulerHeight = 0;
    Pixel rulerBackground = 0;
    XtVaGetValues(ruler->widget(), XmNheight, &rulerHeight, XmNbackground, &rulerBackground,
                  nullptr);
    ASSERT_GE((int)rulerHeight, at.y() + 30);
    {
        Widget rw = ruler->widget();
        std::vector<unsigned long> arrow =
            xzavtest::pixels(XtDisplay(rw), XtWindow(rw), at.x() - 4, at.y() + 1, 9, 30);
        EXPECT_GT(std::count_if(arrow.begin(), arrow.end(),
                                [&](unsigned long p) { return p != rulerBackground; }),
                  20);
    }
    mouseTo(ruler->widget(), at.x(), at.y() + 3, "mousedown 1");
    mouseTo(ruler->widget(), at.x() - 10, at.y() + 3);
    mouseTo(ruler->widget(), at.x() - 20, at.y() + 3);
    pump(0.2);
    EXPECT_LT((long)marker->time().seconds(), current + 1800 - 900);
    EXPECT_EQ(text(rowField), rowText(v.area, marker->time()));
    EXPECT_NE(text(rowField), rows[2]);
    xdotool("mouseup 1");
    pump(0.2);
    const int offset = (int)((long)marker->time().seconds() - current);
    EXPECT_EQ(c->relativePredictionTime(), offset);
    EXPECT_LT(offset, 1800 - 900);
    setPaused(false);
    EXPECT_TRUE(pumpUntil(
        [&] {
            ClkAbsTime t = tl->currentTime();
            t += offset;
            return (long)tl->currentTime().seconds() > current + 30 &&
                   ruler->xFromTime(marker->time()) == ruler->xFromTime(t) &&
                   text(rowField) == rowText(v.area, marker->time());
        },
        10));
    setPaused(true);
    // The chosen mode's item is raised, the others flat.
    Cardinal n = 0;
    WidgetList items = chooserItems(inView(v.view, "predictTools"), n);
    ASSERT_EQ(n, 3u);
    Pixel top[3];
    for (int i = 0; i < 3; ++i) XtVaGetValues(items[i], XmNtopShadowColor, &top[i], nullptr);
    EXPECT_EQ(top[0], top[2]);
    EXPECT_NE(top[1], top[0]);
}

TEST(NetworkViewTools, StateFileListChangesTheColours)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    colourBySpeed(v.view);
    demoIntoThePrediction();
    setPaused(true);
    pump(0.3);
    Widget list = inView(v.view, "state3dList");
    ASSERT_NE(list, nullptr);
    // The list holds the two entries' names, the first chosen.
    int count = 0;
    XmStringTable items = nullptr;
    XtVaGetValues(list, XmNitemCount, &count, XmNitems, &items, nullptr);
    ASSERT_EQ(count, 2);
    const char *names[2] = {"  corridor  ", "  corridor-evening  "};
    for (int i = 0; i < 2; ++i) {
        char *s = nullptr;
        XmStringGetLtoR(items[i], XmFONTLIST_DEFAULT_TAG, &s);
        EXPECT_STREQ(s, names[i]);
        XtFree(s);
    }
    EXPECT_TRUE(XmListPosSelected(list, 1));
    EXPECT_EQ(v.view->selectedState3dEntry(), 1);
    const std::string row = text(v.view->timeRowField());
    Picture morning = picture(v.area);

    ASSERT_FALSE(XtIsManaged(list));
    clickOn(inView(v.view, "state3dListBtn"));
    ASSERT_TRUE(XtIsManaged(list));
    auto chooseIn = [&](XgrnDrawingWindow *view, int position) {
        Widget items = inView(view, "state3dList");
        Position x = 0, y = 0;
        Dimension w = 0, h = 0;
        ASSERT_TRUE(XmListPosToBounds(items, position, &x, &y, &w, &h));
        mouseTo(items, x + w / 2, y + h / 2, "click 1");
        pump(0.3);
        EXPECT_EQ(view->selectedState3dEntry(), position);
    };
    auto choose = [&](int position) { chooseIn(v.view, position); };
    // The evening's files at the same row colour the corridor differently.
    choose(2);
    EXPECT_EQ(text(v.view->timeRowField()), row);
    Picture evening = picture(v.area);
    EXPECT_GT(differingPixels(morning, evening), 50);
    // Back to the first: the first picture again.
    choose(1);
    EXPECT_EQ(differingPixels(morning, picture(v.area)), 0);

    // Each view keeps its own choice: with the evening chosen in the first view, choosing it
    // in a second view colours that one too.
    choose(2);
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(v.mw->networkViewsCount(), 2);
    XgrnDrawingWindow *second = v.mw->networkView(1);
    EXPECT_EQ(second->selectedState3dEntry(), 1);
    colourBySpeed(second);
    clickOn(inView(second, "state3dListBtn"));
    Picture before = picture(second->drawingArea());
    chooseIn(second, 2);
    EXPECT_GT(differingPixels(before, picture(second->drawingArea())), 50);
    EXPECT_EQ(v.view->selectedState3dEntry(), 2);
}

}  // namespace

namespace {

// Pixels of a square around a pixel of a drawing area, as the server shows them.
std::vector<unsigned long> square(XgrnDrawingArea *area, const XmwPoint &p, int half = 15)
{
    Widget w = area->widget();
    XSync(XtDisplay(w), False);
    return xzavtest::pixels(XtDisplay(w), XtWindow(w), p.x() - half, p.y() - half, 2 * half + 1,
                            2 * half + 1);
}

TEST(NetworkViewTools, EachViewKeepsItsOwnQueryHighlight)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(v.mw->networkViewsCount(), 2);
    XgrnDrawingWindow *second = v.mw->networkView(1);
    XgrnDrawingArea *area2 = second->drawingArea();
    // The second view stands to the right of the first, over its right part; both show the
    // whole network at the same scale, so a segment has the same pixel in both.
    Widget shell2 = second->widget();
    XMoveWindow(XtDisplay(shell2), XtWindow(shell2), 560, 0);
    XRaiseWindow(XtDisplay(shell2), XtWindow(shell2));
    pump(0.3);
    clickOn(inView(second, "homeViewBtn"));
    pump(0.3);
    ASSERT_EQ(area2->width(), v.area->width());
    ASSERT_DOUBLE_EQ(area2->scale(), v.area->scale());
    chooseTool(v.view, XgrnMouseHandler::Query);

    // Two segments apart from each other in the part of the first view left uncovered, each
    // the one picked at its middle; and a place that picks none.
    XgrnNetwork *net = XgrnNetwork::the();
    int sx = 0, sy = 0;
    screenPoint(v.area->widget(), 0, 0, sx, sy);
    const int visibleWidth = 560 - sx - 20;
    std::vector<std::pair<XgrnSegment *, XmwPoint>> picked;
    for (int i = 0; i < net->nSegments() && picked.size() < 2; ++i) {
        XgrnSegment *s = net->xsegment(i);
        XmwPoint p;
        if (!v.area->worldToPixel(s->middlePointAt(0.5), p) || p.x() < 20 || p.x() > visibleWidth ||
            p.y() < 20 || p.y() > v.area->height() - 20)
            continue;
        if (net->nearestSegment(v.area->screenToWorld(p)) != s) continue;
        if (!picked.empty() &&
            std::hypot(p.x() - picked[0].second.x(), p.y() - picked[0].second.y()) < 80)
            continue;
        picked.push_back({s, p});
    }
    ASSERT_EQ(picked.size(), 2u);
    const XmwPoint a = picked[0].second, b = picked[1].second;
    XmwPoint away;
    bool found = false;
    for (int y = 10; y < v.area->height() - 10 && !found; y += 10)
        for (int x = 10; x < visibleWidth && !found; x += 10) {
            away = XmwPoint(x, y);
            found = !net->nearestSegment(v.area->screenToWorld(away)) &&
                    std::hypot(x - a.x(), y - a.y()) > 40 && std::hypot(x - b.x(), y - b.y()) > 40;
        }
    ASSERT_TRUE(found);
    auto hover = [&](XgrnDrawingArea *area, const XmwPoint &p) {
        mouseTo(area->widget(), p.x(), p.y());
        pump(0.2);
    };
    hover(v.area, away);
    hover(area2, away);
    const std::vector<unsigned long> plain1a = square(v.area, a), plain1b = square(v.area, b),
                                     plain2a = square(area2, a), plain2b = square(area2, b);

    // A in the first view, then B in the second: each view shows its own highlight only.
    hover(v.area, a);
    const std::vector<unsigned long> lit1a = square(v.area, a);
    EXPECT_NE(lit1a, plain1a);
    hover(area2, b);
    EXPECT_NE(square(area2, b), plain2b);
    EXPECT_EQ(square(area2, a), plain2a) << "a mark where the second view was not hovered";
    EXPECT_EQ(square(v.area, a), lit1a);
    EXPECT_EQ(square(v.area, b), plain1b);
    // Moving away in each view removes that view's highlight and leaves no mark.
    hover(area2, away);
    EXPECT_EQ(square(area2, a), plain2a);
    EXPECT_EQ(square(area2, b), plain2b);
    hover(v.area, away);
    EXPECT_EQ(square(v.area, a), plain1a);
    EXPECT_EQ(square(v.area, b), plain1b);

    // The same segment hovered in both views is highlighted in both.
    hover(v.area, a);
    hover(area2, a);
    EXPECT_EQ(square(v.area, a), lit1a);
    EXPECT_NE(square(area2, a), plain2a);
    hover(area2, away);
    hover(v.area, away);
    EXPECT_EQ(square(v.area, a), plain1a);
    EXPECT_EQ(square(area2, a), plain2a);
}

TEST(NetworkViewTools, DemoFirstStepShowsTheStateColours)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    colourBySpeed(v.view);
    // The absolute prediction mode: its time (07:00, before the demo start) is the first row,
    // the one a state holds when it is opened.
    clickOn(inView(v.view, "predictModeBtn"));
    chooseItem(v.view, "predictTools", 0);
    ASSERT_EQ(v.view->predictTimeBox()->mode(), 0);
    Widget rowField = v.view->timeRowField();
    XmTextSetString(rowField, (String) "");
    pump(0.2);
    const XmwPoint middle(v.cx, v.cy);
    const std::vector<unsigned long> realTime = square(v.area, middle, v.cy - 1);
    // The demo switched on at its own pace: its first step shows that row's colours at once.
    Widget main = find("*speed");
    while (main && !XtIsShell(main)) main = XtParent(main);
    ASSERT_NE(main, nullptr);
    XRaiseWindow(XtDisplay(main), XtWindow(main));
    pump(0.2);
    clickOn(find("*demoModeBtn"));
    ASSERT_TRUE(pumpUntil([&] { return !text(rowField).empty(); }, 20));
    EXPECT_EQ(text(rowField).substr(0, 2), "0/");
    const std::vector<unsigned long> first = square(v.area, middle, v.cy - 1);
    int differing = 0;
    for (size_t i = 0; i < first.size() && i < realTime.size(); ++i)
        differing += first[i] != realTime[i];
    EXPECT_GT(differing, 50) << "the first step of the demo kept the earlier colours";
}

TEST(NetworkViewTools, SheetFieldShowsANegativeSheet)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    demoIntoThePrediction();
    setPaused(true);
    pump(0.3);
    ASSERT_NE(v.area->state3d(), nullptr);
    // A demo start 150 s after the start of the prediction interval: sheet -150 / 120 = -1.
    XzavDemoParam *dp = XzavDemoParam::the();
    const ClkAbsTime start = dp->start();
    ClkAbsTime later = ClkTimeLine::the()->predictionInterval().startTime();
    later += 150;
    dp->setStart(later);
    xzavtest::Capture err(2);
    v.view->updatePredictionView();
    const std::string written = err.text();
    dp->setStart(start);
    EXPECT_EQ(text(v.view->timeSheetField()), "-1");
    EXPECT_NE(written.find("Negative sheet index.\n"), std::string::npos) << written;
}

}  // namespace

namespace {

// The prediction marker dragged in a pause to an early time shows that time's row; the first
// demo step after the pause shows the demo's time again: the marker there and the network in
// the colours of its row.
TEST(NetworkViewTools, FirstStepAfterAMarkerDragShowsTheDemoRow)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    ASSERT_EQ(v.view->predictTimeBox()->mode(), 2);
    colourBySpeed(v.view);
    demoIntoThePrediction();
    setPaused(true);
    // Slow steps from here on, so that the first one after the pause is the one looked at.
    typeSpeed(3000);
    pump(0.3);
    ClkTimeLine *tl = ClkTimeLine::the();
    XclkTimeLine *ruler = v.view->ruler();
    XclkTimeIndicator *marker = v.view->timeController()->predictionTime();
    Widget rowField = v.view->timeRowField();
    const Picture demoRow = picture(v.area);

    const XmwPoint at = marker->position();
    const int early = ruler->xFromTime(tl->estimationInterval().startTime());
    mouseTo(ruler->widget(), at.x(), at.y() + 3, "mousedown 1");
    mouseTo(ruler->widget(), (at.x() + early) / 2, at.y() + 3);
    mouseTo(ruler->widget(), early, at.y() + 3, "mouseup 1");
    pump(0.3);
    ASSERT_EQ(text(rowField).substr(0, 2), "0/");
    const Picture dragged = picture(v.area);
    ASSERT_GT(differingPixels(dragged, demoRow), 50);

    const long paused = (long)tl->currentTime().seconds();
    setPaused(false);
    ASSERT_TRUE(pumpUntil([&] { return (long)tl->currentTime().seconds() > paused; }, 10));
    pump(0.3);
    ASSERT_EQ((long)tl->currentTime().seconds(), paused + 1) << "one step only";
    EXPECT_EQ(marker->position().x(), ruler->xFromTime(tl->predictionTime()));
    EXPECT_EQ(text(rowField), rowText(v.area, tl->predictionTime()));
    EXPECT_GT(differingPixels(picture(v.area), dragged), 50) << "the dragged row's colours stayed";
}

// Lit pixels of a that have no lit pixel of b within one pixel of (x + dx, y), among those
// whose shifted place lies inside b; and how many were looked at.
void missingAfterShift(const Picture &a, const Picture &b, int dx, int &missing, int &looked)
{
    missing = looked = 0;
    for (int y = 1; y + 1 < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const int bx = x + dx;
            if (a.at(x, y) == a.background || bx < 1 || bx + 1 >= b.w) continue;
            ++looked;
            if (b.ink(bx - 1, y - 1, bx + 1, y + 1) == 0) ++missing;
        }
}

TEST(NetworkViewTools, ARotatedViewDrawsEverythingItShows)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    // Zoomed in twice and turned by a quarter with the keys (the area has the keys once
    // clicked; a click of the pan tool leaves the view where it is).
    chooseTool(v.view, XgrnMouseHandler::Pan);
    mouseTo(v.w, v.cx, v.cy, "click 1");
    xdotool("key i");
    xdotool("key i");
    // Each turn by the keys draws all that the turned window shows: the same picture as a full
    // redraw of the view as it stands (a click of the pan tool, which moves nothing). An eighth
    // of a turn shows the corners that the unturned window left out.
    for (double angle : {M_PI / 4, M_PI / 2}) {
        xdotool("key shift+j");
        pump(0.3);
        ASSERT_NEAR(v.area->angle(), angle, 1e-9);
        const Picture turned = picture(v.area);
        mouseTo(v.w, v.cx, v.cy, "click 1");
        pump(0.3);
        const Picture full = picture(v.area);
        ASSERT_GT(full.ink(0, 0, full.w - 1, full.h - 1), 500);
        EXPECT_EQ(differingPixels(turned, full), 0) << "turned by the keys to " << angle;
    }
    const Picture before = picture(v.area);
    ASSERT_GT(before.ink(0, 0, before.w - 175, before.h - 1), 500);
    // Dragged 175 pixels to the right: what stayed in the window is drawn where it moved.
    mouseTo(v.w, v.cx - 100, v.cy, "mousedown 1");
    mouseTo(v.w, v.cx - 20, v.cy);
    mouseTo(v.w, v.cx + 75, v.cy, "mouseup 1");
    pump(0.3);
    const Picture after = picture(v.area);
    int missing = 0, looked = 0;
    missingAfterShift(before, after, 175, missing, looked);
    ASSERT_GT(looked, 500);
    EXPECT_LT(missing, looked / 50) << missing << " of " << looked << " lit pixels lost";
}

// The picture of a full redraw of the view as it stands: the grid switched on and off.
Picture fullRedraw(Started &v)
{
    clickOn(inView(v.view, "gridViewBtn"));
    clickOn(inView(v.view, "gridViewBtn"));
    pump(0.2);
    return picture(v.area);
}

TEST(NetworkViewTools, ZoomOutAndCentreClicksDrawTheWholePicture)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    // Nodes are drawn on top of the segments (the view type "Nodes").
    ASSERT_EQ(v.area->symbols().viewType, 1);
    const unsigned long node = xgrnPixel(XgrnDarkGray);
    struct {
        int tool, dx, dy;
    } clicks[] = {{XgrnMouseHandler::ZoomOut, 30, -10},
                  {XgrnMouseHandler::Centre, -40, 15},
                  {XgrnMouseHandler::Centre, 25, 5}};
    // Zoomed in by the keys first, so that the node dots are large enough to count.
    chooseTool(v.view, XgrnMouseHandler::Pan);
    mouseTo(v.w, v.cx, v.cy, "click 1");
    xdotool("key i");
    xdotool("key i");
    for (auto &c : clicks) {
        chooseTool(v.view, c.tool);
        const double scale = v.area->scale();
        // The pointer rests in the area first: the tool's tip, popped down as it leaves the
        // tool box, exposes the area and so draws it anew before the click.
        mouseTo(v.w, v.cx + c.dx, v.cy + c.dy);
        pump(0.5);
        xdotool("click 1");
        pump(0.3);
        EXPECT_FALSE(v.area->isFlagSet(XgrnDrawingArea::Dragging)) << c.tool;
        EXPECT_NEAR(v.area->scale(), c.tool == XgrnMouseHandler::ZoomOut ? scale * 0.75 : scale,
                    1e-9);
        const Picture clicked = picture(v.area);
        const Picture full = fullRedraw(v);
        EXPECT_GT(full.count(0, 0, full.w - 1, full.h - 1, node), 5) << c.tool;
        EXPECT_EQ(differingPixels(clicked, full), 0) << "tool " << c.tool;
    }
}

}  // namespace

namespace {

TEST(NetworkViewTools, QueryHighlightStaysTrueAfterFullRedraws)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    chooseTool(v.view, XgrnMouseHandler::Query);
    // Two segments apart, each the one picked at its middle, and a place that picks none.
    XgrnNetwork *net = XgrnNetwork::the();
    std::vector<XmwPoint> at;
    for (int i = 0; i < net->nSegments() && at.size() < 2; ++i) {
        XgrnSegment *s = net->xsegment(i);
        XmwPoint p;
        if (!v.area->worldToPixel(s->middlePointAt(0.5), p) || p.x() < 20 ||
            p.x() > v.area->width() - 20 || p.y() < 20 || p.y() > v.area->height() - 20)
            continue;
        if (net->nearestSegment(v.area->screenToWorld(p)) != s) continue;
        if (!at.empty() && std::hypot(p.x() - at[0].x(), p.y() - at[0].y()) < 80) continue;
        at.push_back(p);
    }
    ASSERT_EQ(at.size(), 2u);
    const XmwPoint a = at[0], b = at[1];
    XmwPoint away;
    bool found = false;
    for (int y = 10; y < v.area->height() - 10 && !found; y += 10)
        for (int x = 10; x < v.area->width() - 10 && !found; x += 10) {
            away = XmwPoint(x, y);
            found = !net->nearestSegment(v.area->screenToWorld(away)) &&
                    std::hypot(x - a.x(), y - a.y()) > 40 && std::hypot(x - b.x(), y - b.y()) > 40;
        }
    ASSERT_TRUE(found);
    auto hover = [&](const XmwPoint &p) {
        mouseTo(v.w, p.x(), p.y());
        pump(0.3);
    };
    hover(away);
    const std::vector<unsigned long> plainA = square(v.area, a), plainB = square(v.area, b);
    hover(b);
    const std::vector<unsigned long> litB = square(v.area, b);
    ASSERT_NE(litB, plainB);
    hover(away);
    ASSERT_EQ(square(v.area, b), plainB);

    // A window of another client over the drawing area, shown and taken away again.
    auto coverAndUncover = [&] {
        Display *dpy = XtDisplay(v.w);
        int sx = 0, sy = 0;
        screenPoint(v.w, 0, 0, sx, sy);
        XSetWindowAttributes attributes;
        attributes.override_redirect = True;
        attributes.background_pixel = WhitePixel(dpy, DefaultScreen(dpy));
        Window cover = XCreateWindow(dpy, DefaultRootWindow(dpy), sx, sy, v.area->width(),
                                     v.area->height(), 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(dpy, cover);
        XSync(dpy, False);
        pump(0.3);
        XDestroyWindow(dpy, cover);
        XSync(dpy, False);
        pump(0.3);
    };
    // Hovered, drawn anew in full (Home; an expose), then another segment hovered: its
    // highlight shows, and nothing is left at the first; moved away, both are plain.
    const std::pair<const char *, std::function<void()>> redraws[] = {
        {"home", [&] { clickOn(inView(v.view, "homeViewBtn")); }},
        {"expose", coverAndUncover},
    };
    for (const auto &redraw : redraws) {
        hover(a);
        ASSERT_TRUE(square(v.area, a) != plainA) << redraw.first;
        redraw.second();
        hover(b);
        EXPECT_TRUE(square(v.area, b) == litB) << redraw.first << ": the highlight is missing";
        EXPECT_TRUE(square(v.area, a) == plainA) << redraw.first << ": a mark of the first";
        hover(away);
        EXPECT_TRUE(square(v.area, a) == plainA) << redraw.first << ": a mark of the first";
        EXPECT_TRUE(square(v.area, b) == plainB) << redraw.first << ": a mark of the second";
    }
}

}  // namespace

namespace {

// Which item of a view's tool box the server shows raised: its left and bottom edges in the main
// window's shadow colours (either way round, as a set toggle shows them sunk), where a flat item
// shows the background; -1 when none is, -2 when more than one is. (The right ends of the wider
// items lie under the drawing area.)
int raisedTool(XgrnDrawingWindow *view)
{
    XRaiseWindow(display(), XtWindow(view->widget()));
    pump(0.3);
    Cardinal n = 0;
    WidgetList items = chooserItems(inView(view, "tools"), n);
    const Pixel bg = XmwAppImpl::mainBackground(), ts = XmwAppImpl::mainTopShadow(),
                bs = XmwAppImpl::mainBottomShadow();
    int raised = -1;
    XSync(display(), False);
    for (Cardinal i = 0; i < n; ++i) {
        Dimension h = 0, highlight = 0;
        XtVaGetValues(items[i], XmNheight, &h, XmNhighlightThickness, &highlight, nullptr);
        const unsigned long left = xzavtest::pixel(display(), XtWindow(items[i]), highlight, h / 2);
        const unsigned long bottom =
            xzavtest::pixel(display(), XtWindow(items[i]), highlight + 4, h - 1 - highlight);
        const bool shadowed = (left == ts && bottom == bs) || (left == bs && bottom == ts);
        EXPECT_TRUE(shadowed || (left == bg && bottom == bg))
            << "item " << i << ": " << std::hex << left << " " << bottom << " (background " << bg
            << ", shadows " << ts << " " << bs << ")";
        if (shadowed) raised = raised == -1 ? (int)i : -2;
    }
    return raised;
}

// The tool is one setting of the program: chosen in one view's tool box, it shows raised in
// every view's box, and every view acts with it.
TEST(NetworkViewTools, EveryViewsToolBoxShowsTheTool)
{
    Started v = firstView();
    ProgramRestored restored;
    ASSERT_NE(v.area, nullptr);
    chooseTool(v.view, XgrnMouseHandler::Pan);
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(v.mw->networkViewsCount(), 2);
    XgrnDrawingWindow *second = v.mw->networkView(1);
    XgrnDrawingArea *area2 = second->drawingArea();
    Widget shell2 = second->widget();
    XMoveWindow(display(), XtWindow(shell2), 560, 0);
    pump(0.3);
    EXPECT_EQ(raisedTool(second), XgrnMouseHandler::Pan);

    // The centre tool chosen in the first view: the second view's box raises it too, and a
    // click in the second view centres that view on the clicked point.
    XRaiseWindow(display(), XtWindow(v.view->widget()));
    chooseTool(v.view, XgrnMouseHandler::Centre);
    mouseTo(v.area->widget(), 5, 5);
    pump(0.5);
    EXPECT_EQ(raisedTool(second), XgrnMouseHandler::Centre);
    EXPECT_EQ(raisedTool(v.view), XgrnMouseHandler::Centre);
    const XmwPoint p(area2->width() / 2 + 40, area2->height() / 2 + 20);
    const GrnPoint clicked = area2->screenToWorld(p);
    XRaiseWindow(display(), XtWindow(shell2));
    pump(0.2);
    mouseTo(area2->widget(), p.x(), p.y(), "click 1");
    pump(0.3);
    EXPECT_NEAR(area2->center().x(), clicked.x(), 1e-6);
    EXPECT_NEAR(area2->center().y(), clicked.y(), 1e-6);

    // The other way: the zoom-box tool chosen in the second view shows in the first.
    XRaiseWindow(display(), XtWindow(shell2));
    chooseTool(second, XgrnMouseHandler::ZoomBox);
    // The pointer leaves the box, so that the item's tip goes.
    mouseTo(area2->widget(), area2->width() / 2, area2->height() / 2);
    pump(0.5);
    EXPECT_EQ(raisedTool(v.view), XgrnMouseHandler::ZoomBox);
    EXPECT_EQ(raisedTool(second), XgrnMouseHandler::ZoomBox);
}

}  // namespace
