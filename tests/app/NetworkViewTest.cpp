// Network views of the running program on the sample corridor: new views and undo, the
// window manager's close, the tools and keys on the drawing, and segment charts opened by the
// query tool and closed by their close button, by undo and by the window manager.
#include "AppDialogScript.h"
#include "CoarseClock.h"

#include "ClkTimeLine.h"
#include "KrnDispatcher.h"
#include "XgrnCreateSegChartViewCmd.h"
#include "XgrnCreateViewCmd.h"
#include "XgrnDrawingArea.h"
#include "XgrnDrawingWindow.h"
#include "XgrnNetwork.h"
#include "XgrnSegChartWindow.h"
#include "XgrnSegment.h"
#include "XgrnMouseHandler.h"
#include "XmtChooser.h"
#include "XmwColor.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeLine.h"
#include "XclkTimeLineWindow.h"
#include "XmwSciPlot.h"
#include "XzavDemoParam.h"

#include <X11/Xatom.h>
#include <Xm/CascadeB.h>
#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>
#include <Xm/ToggleB.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace xzavapp;

namespace {

XzavMainWindow *startCorridor()
{
    XzavMainWindow *mw = startApp({"-f", "corridor.init"});
    pump(0.3);
    mainWindowAside();
    return mw;
}

std::string lastLine(const std::string &s)
{
    size_t end = s.size() && s.back() == '\n' ? s.size() - 1 : s.size();
    size_t start = s.rfind('\n', end ? end - 1 : 0);
    size_t from = start == std::string::npos ? 0 : start + 1;
    return s.substr(from, end - from);
}

std::string lastMessage()
{
    return lastLine(text(find("*msgCtr")));
}

std::string message(int number, const std::string &what)
{
    return std::to_string(number) + ": " + what;
}

// The name of a segment chart window: the program numbers them over its whole run.
std::string chartName(int number)
{
    return "segChartView" + std::to_string(number);
}

// The number of the newest segment chart window shown, 0 when none is.
int newestChart()
{
    Widget shell = XmwApplication::the()->shell();
    int newest = 0;
    for (Cardinal i = 0; i < shell->core.num_popups; ++i) {
        Widget w = shell->core.popup_list[i];
        const char *name = XtName(w);
        if (!w->core.being_destroyed && strncmp(name, "segChartView", 12) == 0)
            newest = std::max(newest, atoi(name + 12));
    }
    return newest;
}

// A test that closed every view opens the first again, as the program starts with it.
void firstViewAgain(XzavMainWindow *mw)
{
    if (mw->networkViewsCount() > 0) return;
    clickOn(find("*viewsBtn"));
    EXPECT_TRUE(pumpUntil([&] { return mw->networkViewsCount() == 1; }, 5));
    pump(0.3);
    mainWindowAside();
}

// The window manager's close: WM_DELETE_WINDOW sent to the shell.
void wmClose(Widget shell)
{
    sendWindowManagerClose(shell);
    pump(0.3);
}

// Chooses an item of the main window's menu bar as a user does: its pulldown's cascade button,
// then the item.
void chooseMenuItem(const char *name)
{
    Widget item = menuItem(name);
    ASSERT_NE(item, nullptr);
    WidgetList children = nullptr;
    Cardinal n = 0;
    XtVaGetValues(find("*xzavMainMenu"), XmNchildren, &children, XmNnumChildren, &n, nullptr);
    Widget cascade = nullptr;
    for (Cardinal i = 0; i < n && !cascade; ++i) {
        Widget pulldown = nullptr;
        if (XmIsCascadeButton(children[i]))
            XtVaGetValues(children[i], XmNsubMenuId, &pulldown, nullptr);
        if (pulldown == XtParent(item)) cascade = children[i];
    }
    ASSERT_NE(cascade, nullptr);
    clickOn(cascade);
    ASSERT_TRUE(pumpUntil([&] { return viewable(item); }, 5));
    clickOn(item);
    pump(0.3);
}

// Chooses a tool in a view's tool box by clicking its item.
void chooseTool(XgrnDrawingWindow *view, int tool)
{
    Widget chooser = XmtNameToWidget(view->widget(), "*tools");
    ASSERT_NE(chooser, nullptr);
    WidgetList items = nullptr;
    Cardinal n = 0;
    XtVaGetValues(chooser, XmtNitemWidgets, &items, XmtNnumItems, &n, nullptr);
    ASSERT_LT((Cardinal)tool, n);
    clickOn(items[tool]);
    pump(0.1);
    EXPECT_EQ(XgrnMouseHandler::tool(), tool);
}

// At start the view's bars hold the time line's intervals: the ruler shows no bar across the
// day, at most the hour of the prediction.
TEST(NetworkViewWindow, RulerStartsWithoutADayLongBar)
{
    XzavMainWindow *mw = startCorridor();
    XgrnDrawingWindow *view = mw->networkView(0);
    XclkTimeLine *ruler = view->ruler();
    ASSERT_TRUE(pumpUntil([&] { return ruler->initialized(); }));
    Widget shell = view->widget();
    XRaiseWindow(display(), XtWindow(shell));
    Widget bar = nullptr;
    XtVaGetValues(XtNameToWidget(shell, "*scrolledArea"), XmNhorizontalScrollBar, &bar, nullptr);
    ASSERT_NE(bar, nullptr);
    int value, slider, increment, page;
    XmScrollBarGetValues(bar, &value, &slider, &increment, &page);
    // Drawn: an hour tick in view stands out from its background.
    int left = value;
    int hour = ruler->xFromTime(ruler->timeFromX(left).hour() + 1, 0, 0);
    Display *dpy = display();
    auto drawn = [&] {
        XSync(dpy, False);
        Window w = ruler->window();
        int y = ruler->rulerY() - 4;
        return xzavtest::pixel(dpy, w, hour, y) != xzavtest::pixel(dpy, w, hour + 7, y);
    };
    ASSERT_TRUE(pumpUntil(drawn, 5));
    int red = xzavtest::countPixels(dpy, ruler->window(), value,
                                    ruler->rulerY() + ruler->labelHeight() / 2, slider, 1,
                                    XmwColor::the()->red());
    EXPECT_GE(red, 0);
    EXPECT_LE(red, ruler->xFromTime(1, 10, 0) - ruler->xFromTime(0, 0, 0)) << "of " << slider;
}

// A point of the view's first picture on a segment, well inside the window.
XmwPoint segmentPoint(XgrnDrawingArea *area)
{
    XgrnNetwork *net = XgrnNetwork::the();
    XmwPoint p;
    for (int i = 0; i < net->nSegments(); ++i) {
        XgrnSegment *s = net->xsegment(i);
        if (area->worldToPixel(s->middlePointAt(0.5), p) && p.x() > 20 && p.y() > 20 &&
            p.x() < area->width() - 20 && p.y() < area->height() - 20)
            return p;
    }
    ADD_FAILURE() << "no segment inside the view";
    return p;
}

// A click of the query tool at p: the segment there is picked and its chart opens.
void openChart(XgrnDrawingArea *area, const XmwPoint &p)
{
    mouseTo(area->widget(), p.x() - 2, p.y());
    mouseTo(area->widget(), p.x(), p.y());
    pump(0.2);
    EXPECT_NE(XgrnNetwork::selectedSegment(), nullptr);
    xdotool("click 1");
    pump(0.5);
}

TEST(NetworkViewWindow, NewViewsUndoAndWindowManagerClose)
{
    XzavMainWindow *mw = startCorridor();
    ASSERT_EQ(mw->networkViewsCount(), 1);
    const int n = lastMessageNumber();
    EXPECT_STREQ(XtName(mw->networkView(0)->widget()), "networkView1");
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(mw->networkViewsCount(), 2);
    EXPECT_STREQ(XtName(mw->networkView(1)->widget()), "networkView2");
    EXPECT_EQ(lastMessage(), message(n + 1, "Created new network view [ 2 ]"));
    // Each view works on its own widgets, not on its namesakes in the first view.
    EXPECT_NE(mw->networkView(1)->drawingArea()->widget(),
              mw->networkView(0)->drawingArea()->widget());
    EXPECT_NE(mw->networkView(1)->gridToggle(), mw->networkView(0)->gridToggle());
    // Undo from the menu closes the newest view; the message centre names the undone view.
    // The next one takes its number again.
    chooseMenuItem("undo");
    EXPECT_EQ(mw->networkViewsCount(), 1);
    EXPECT_EQ(lastMessage(), message(n + 2, "Undo [ Created new network view [ 2 ]  ]"));
    EXPECT_EQ(XtNameToWidget(XmwApplication::the()->shell(), "networkView2"), nullptr);
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(mw->networkViewsCount(), 2);
    EXPECT_STREQ(XtName(mw->networkView(1)->widget()), "networkView2");
    // The window manager's close of the first view undoes exactly that view's creation.
    Widget first = mw->networkView(0)->widget();
    wmClose(first);
    ASSERT_EQ(mw->networkViewsCount(), 1);
    EXPECT_EQ(lastMessage(), message(n + 4, "Undo [ Created new network view [ 1 ]  ]"));
    EXPECT_STREQ(XtName(mw->networkView(0)->widget()), "networkView2");
    EXPECT_EQ(XtNameToWidget(XmwApplication::the()->shell(), "networkView1"), nullptr);
    // Its record left the undo list: the undo button now removes the second view, and then
    // there is nothing left to undo.
    clickOn(find("*undoBtn"));
    pump(0.3);
    EXPECT_EQ(mw->networkViewsCount(), 0);
    EXPECT_EQ(lastMessage(), message(n + 5, "Undo [ Created new network view [ 2 ]  ]"));
    EXPECT_FALSE(XtIsSensitive(find("*undoBtn")));
    firstViewAgain(mw);
}

TEST(NetworkViewWindow, ToolsAndKeysChangeTheView)
{
    XzavMainWindow *mw = startCorridor();
    ASSERT_EQ(mw->networkViewsCount(), 1);
    XgrnDrawingWindow *view = mw->networkView(0);
    XgrnDrawingArea *area = view->drawingArea();
    Widget w = area->widget();
    int cx = area->width() / 2, cy = area->height() / 2;

    // Zoom out at a click: scale x 0.75.
    chooseTool(view, XgrnMouseHandler::ZoomOut);
    double s0 = area->scale();
    mouseTo(w, cx, cy, "click 1");
    pump(0.2);
    EXPECT_NEAR(area->scale(), s0 * 0.75, s0 * 1e-6);

    // Centre at a click: that point becomes the centre, the scale stays.
    chooseTool(view, XgrnMouseHandler::Centre);
    GrnPoint target = area->screenToWorld(XmwPoint(cx + 60, cy - 40));
    double s1 = area->scale();
    mouseTo(w, cx + 60, cy - 40, "click 1");
    pump(0.2);
    EXPECT_NEAR(area->center().x(), target.x(), 2 / s1);
    EXPECT_NEAR(area->center().y(), target.y(), 2 / s1);
    EXPECT_DOUBLE_EQ(area->scale(), s1);

    // Keys: "i" zooms in by 1.25, Shift+"i" by 1.5, "g" toggles the grid without its callback.
    mouseTo(w, cx, cy);
    xdotool("key i");
    pump(0.2);
    EXPECT_NEAR(area->scale(), s1 * 1.25, s1 * 1e-6);
    xdotool("key shift+i");
    pump(0.2);
    EXPECT_NEAR(area->scale(), s1 * 1.25 * 1.5, s1 * 1e-6);
    EXPECT_FALSE(view->isGridOn());
    xdotool("key g");
    pump(0.2);
    EXPECT_TRUE(view->isGridOn());

    // A pan drag moves the picture; a drag let go while Control is held still ends.
    chooseTool(view, XgrnMouseHandler::Pan);
    GrnPoint before = area->center();
    mouseTo(w, cx, cy, "mousedown 1");
    mouseTo(w, cx - 40, cy, "");
    mouseTo(w, cx - 80, cy, "keydown ctrl mouseup 1 keyup ctrl");
    pump(0.3);
    EXPECT_FALSE(area->isFlagSet(XgrnDrawingArea::Dragging));
    EXPECT_GT(std::hypot(area->center().x() - before.x(), area->center().y() - before.y()), 0.0);
}

TEST(NetworkViewWindow, QueryToolOpensSegmentChartsThatCloseThreeWays)
{
    // Each way closes the chart in one step whatever the order of the toolkit's timers.
    CoarseClock coarse;
    XzavMainWindow *mw = startCorridor();
    ASSERT_EQ(mw->networkViewsCount(), 1);
    const int n = lastMessageNumber();
    XgrnDrawingWindow *view = mw->networkView(0);
    XgrnDrawingArea *area = view->drawingArea();
    chooseTool(view, XgrnMouseHandler::Query);

    XmwPoint p = segmentPoint(area);
    Widget shell = XmwApplication::the()->shell();

    openChart(area, p);
    const int c = newestChart();
    Widget chart = XtNameToWidget(shell, chartName(c).c_str());
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(viewable(chart));
    EXPECT_EQ(lastMessage(), message(n + 1, "Created new segment chart view [ Segment Chart ]"));
    // One curve per state3d entry of the init file (one here).
    XmwSciPlot *flow = XmwSciPlot::getXmwSciPlot(XtNameToWidget(chart, "*sciplotflowchart"));
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->listsNum(), 1);
    clickOn(XtNameToWidget(chart, "*closeBtn"));
    pump(0.3);
    EXPECT_EQ(XtNameToWidget(shell, chartName(c).c_str()), nullptr);
    // The close is logged as the undo of the chart's creation.
    EXPECT_EQ(lastMessage(),
              message(n + 2, "Undo [ Created new segment chart view [ Segment Chart ]  ]"));

    // The next chart is number 2; undo closes it.
    openChart(area, p);
    ASSERT_NE(XtNameToWidget(shell, chartName(c + 1).c_str()), nullptr);
    clickOn(find("*undoBtn"));
    pump(0.3);
    EXPECT_EQ(XtNameToWidget(shell, chartName(c + 1).c_str()), nullptr);
    EXPECT_EQ(lastMessage(),
              message(n + 4, "Undo [ Created new segment chart view [ Segment Chart ]  ]"));

    // And the window manager's close runs the close button's command, also when other
    // commands (a time line here) were dispatched after the chart's opening.
    openChart(area, p);
    chart = XtNameToWidget(shell, chartName(c + 2).c_str());
    ASSERT_NE(chart, nullptr);
    clickOn(find("*timeBtn"));
    ASSERT_TRUE(pumpUntil([&] { return mw->timeLinesCount() == 1; }));
    pump(0.3);
    EXPECT_EQ(lastMessage(), message(n + 6, "Created new time line [ 1 ]"));
    wmClose(chart);
    EXPECT_EQ(XtNameToWidget(shell, chartName(c + 2).c_str()), nullptr);
    EXPECT_EQ(lastMessage(),
              message(n + 7, "Undo [ Created new segment chart view [ Segment Chart ]  ]"));
    EXPECT_EQ(mw->timeLinesCount(), 1);
    // The time line and the first view's creation are left to undo, newest first.
    EXPECT_EQ(mw->networkViewsCount(), 1);
    clickOn(find("*undoBtn"));
    ASSERT_TRUE(pumpUntil([&] { return mw->timeLinesCount() == 0; }));
    EXPECT_EQ(lastMessage(), message(n + 8, "Undo [ Created new time line [ 1 ]  ]"));
    EXPECT_EQ(mw->networkViewsCount(), 1);
    clickOn(find("*undoBtn"));
    pump(0.3);
    EXPECT_EQ(mw->networkViewsCount(), 0);
    EXPECT_EQ(lastMessage(), message(n + 9, "Undo [ Created new network view [ 1 ]  ]"));
    EXPECT_FALSE(XtIsSensitive(find("*undoBtn")));
    EXPECT_EQ(XgrnSegChartWindow::openCount(), 0u);
    EXPECT_EQ(XgrnCreateSegChartViewCmd::liveCount(), 0u);
    firstViewAgain(mw);
}

// Every chart frees what it made when it closes (its plots, their wrappers, its commands):
// under the sanitizer build the leak checker at the end of this program finds nothing, however
// many charts were opened. A chart also outlives the view it was opened from.
TEST(NetworkViewWindow, ChartsFreeTheirPartsAndOutliveTheirView)
{
    // A clock of millisecond resolution: the deletions a close defers fall due together.
    CoarseClock coarse;
    XzavMainWindow *mw = startCorridor();
    ASSERT_EQ(mw->networkViewsCount(), 1);
    const int n = lastMessageNumber();
    int c = 0;  // the number of the first chart opened here
    XgrnDrawingWindow *view = mw->networkView(0);
    chooseTool(view, XgrnMouseHandler::Query);
    XmwPoint p = segmentPoint(view->drawingArea());
    Widget shell = XmwApplication::the()->shell();

    for (int i = 1; i <= 20; ++i) {
        openChart(view->drawingArea(), p);
        if (i == 1) c = newestChart();
        std::string name = chartName(c + i - 1);
        Widget chart = XtNameToWidget(shell, name.c_str());
        ASSERT_NE(chart, nullptr) << name;
        clickOn(XtNameToWidget(chart, "*closeBtn"));
        ASSERT_TRUE(pumpUntil([&] { return !XtNameToWidget(shell, name.c_str()); }, 5)) << name;
    }
    EXPECT_EQ(lastMessage(),
              message(n + 40, "Undo [ Created new segment chart view [ Segment Chart ]  ]"));
    // The registries hold only the living: the closed charts and their commands are gone.
    ASSERT_TRUE(pumpUntil([] { return XgrnCreateSegChartViewCmd::liveCount() == 0; }, 5));
    EXPECT_EQ(XgrnSegChartWindow::openCount(), 0u);

    // A chart of a second view, which the window manager closes first.
    clickOn(find("*viewsBtn"));
    ASSERT_TRUE(pumpUntil([&] { return mw->networkViewsCount() == 2; }, 5));
    pump(0.3);
    XgrnDrawingWindow *second = mw->networkView(1);
    chooseTool(second, XgrnMouseHandler::Query);
    openChart(second->drawingArea(), segmentPoint(second->drawingArea()));
    Widget chart = XtNameToWidget(shell, chartName(c + 20).c_str());
    ASSERT_NE(chart, nullptr);
    wmClose(second->widget());
    ASSERT_TRUE(pumpUntil([&] { return mw->networkViewsCount() == 1; }, 5));
    pump(0.3);
    EXPECT_EQ(lastMessage(), message(n + 43, "Undo [ Created new network view [ 2 ]  ]"));

    // The chart is still there and works: its plot redraws when uncovered, and it closes.
    ASSERT_TRUE(viewable(chart));
    Widget plot = XtNameToWidget(chart, "*sciplotflowchart");
    ASSERT_NE(plot, nullptr);
    XClearArea(XtDisplay(plot), XtWindow(plot), 0, 0, 0, 0, True);
    clickOn(plot);
    pump(0.3);
    clickOn(XtNameToWidget(chart, "*closeBtn"));
    ASSERT_TRUE(pumpUntil([&] { return !XtNameToWidget(shell, chartName(c + 20).c_str()); }, 5));
    EXPECT_EQ(lastMessage(),
              message(n + 44, "Undo [ Created new segment chart view [ Segment Chart ]  ]"));
    EXPECT_EQ(mw->networkViewsCount(), 1);
    ASSERT_TRUE(pumpUntil([] { return XgrnCreateSegChartViewCmd::liveCount() == 0; }, 5));
    EXPECT_EQ(XgrnSegChartWindow::openCount(), 0u);
}

}  // namespace

namespace {

// The part of a view's ruler that its scrolled window shows, in ruler coordinates.
struct RulerSight {
    int left = 0, width = 0;
};

RulerSight rulerSight(XgrnDrawingWindow *view)
{
    Widget bar = nullptr;
    XtVaGetValues(XtNameToWidget(view->widget(), "*scrolledArea"), XmNhorizontalScrollBar, &bar,
                  nullptr);
    RulerSight s;
    int increment, page;
    if (bar) XmScrollBarGetValues(bar, &s.left, &s.width, &increment, &page);
    return s;
}

// The visible ruler as the server shows it, the view's window raised above the others.
std::vector<unsigned long> visibleRuler(XgrnDrawingWindow *view)
{
    XRaiseWindow(display(), XtWindow(view->widget()));
    pump(0.2);
    XclkTimeLine *ruler = view->ruler();
    RulerSight s = rulerSight(view);
    XSync(display(), False);
    return xzavtest::pixels(display(), ruler->window(), s.left, 0, s.width,
                            ruler->lowerMarkerY() + 40);
}

// The same after the server asked the ruler to draw itself anew (an expose of the whole ruler):
// every bar and marker drawn once from its time, on a cleared ruler.
std::vector<unsigned long> exposedRuler(XgrnDrawingWindow *view)
{
    XclkTimeLine *ruler = view->ruler();
    XClearArea(display(), ruler->window(), 0, 0, 0, 0, True);
    pump(0.3);
    return visibleRuler(view);
}

bool markerShown(XgrnDrawingWindow *view, const ClkAbsTime &t, bool upper, Pixel colour)
{
    XclkTimeLine *ruler = view->ruler();
    int x = ruler->xFromTime(t);
    RulerSight s = rulerSight(view);
    EXPECT_TRUE(x >= s.left && x < s.left + s.width) << t.asString(1).c_str() << " out of sight";
    int y = upper ? ruler->upperMarkerY() - 4 : ruler->lowerMarkerY() + 5;
    XSync(display(), False);
    return xzavtest::pixel(display(), ruler->window(), x, y) == colour;
}

void setToggle(const char *name, bool on)
{
    Widget toggle = find(name);
    if ((XmToggleButtonGetState(toggle) != 0) != on) clickOn(toggle);
    EXPECT_TRUE(pumpUntil([&] { return (XmToggleButtonGetState(toggle) != 0) == on; }, 5)) << name;
    pump(0.2);
}

// A view opened a few seconds after the wall clock's minute turned shows the time line at once:
// its ruler carries the "Current Time" marker at the time line's current time, drawn as a time
// line's window draws it, not at midnight until the next minute. (That time is the wall clock's
// minute, or, in the minute after a demo was switched off, the demo's last time.)
TEST(NetworkViewWindow, NewViewShowsTheCurrentTimeAtOnce)
{
    XzavMainWindow *mw = startCorridor();
    ASSERT_FALSE(XmToggleButtonGetState(find("*demoModeBtn")));
    ASSERT_EQ(mw->networkViewsCount(), 1);
    ASSERT_EQ(mw->timeLinesCount(), 0);
    ClkTimeLine *tl = ClkTimeLine::the();
    ClkAbsTime now;
    ASSERT_TRUE(pumpUntil(
        [&] {
            now.setTimeOfDay();
            return now.second() >= 2 && now.second() <= 30;
        },
        40));
    const ClkAbsTime current = tl->currentTime();
    clickOn(find("*viewsBtn"));
    ASSERT_TRUE(pumpUntil([&] { return mw->networkViewsCount() == 2; }, 5));
    XgrnDrawingWindow *view = mw->networkView(1);
    ASSERT_TRUE(pumpUntil([&] { return view->ruler()->initialized(); }, 5));
    clickOn(find("*timeBtn"));
    ASSERT_TRUE(pumpUntil([&] { return mw->timeLinesCount() == 1; }, 5));
    pump(0.5);
    visibleRuler(view);
    EXPECT_TRUE(markerShown(view, current, true, XmwColor::the()->blue()));

    // The marker with its name and time: the same pixels as in the time line's window, whose
    // ruler has the same geometry.
    XclkTimeLine *ruler = view->ruler();
    XclkTimeLine *reference = mw->timeLine(0)->ruler();
    ASSERT_EQ(reference->xFromTime(current), ruler->xFromTime(current));
    int x = ruler->xFromTime(current) - 50, height = ruler->rulerY() - 1;
    XRaiseWindow(display(), XtWindow(view->widget()));
    pump(0.2);
    std::vector<unsigned long> shown =
        xzavtest::pixels(display(), ruler->window(), x, 0, 100, height);
    mw->timeLine(0)->scrollToTime(current);
    XRaiseWindow(display(), XtWindow(mw->timeLine(0)->widget()));
    pump(0.3);
    std::vector<unsigned long> expected =
        xzavtest::pixels(display(), reference->window(), x, 0, 100, height);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(tl->currentTime(), current) << "the time line moved while the views were checked";

    wmClose(mw->timeLine(0)->widget());
    wmClose(view->widget());
    EXPECT_TRUE(
        pumpUntil([&] { return mw->timeLinesCount() == 0 && mw->networkViewsCount() == 1; }, 5));
}

// The demo switched on, off and on again: the view's ruler shows each marker once, at the time
// line's times (a marker drawn twice in exclusive-or vanishes, one drawn over a stale copy is
// garbled), the same picture as a ruler drawn anew.
TEST(NetworkViewWindow, RulerTrueAfterTheDemoIsSwitchedOnAgain)
{
    XzavMainWindow *mw = startCorridor();
    XgrnDrawingWindow *view = mw->networkView(0);
    ASSERT_TRUE(pumpUntil([&] { return view->ruler()->initialized(); }, 5));
    ClkTimeLine *tl = ClkTimeLine::the();
    setToggle("*demoModeBtn", true);
    setToggle("*demoModeBtn", false);
    setToggle("*demoModeBtn", true);
    // Into the prediction phase (after the first minute of demo time), where the estimation and
    // prediction markers stand apart.
    XzavDemoParam *dp = XzavDemoParam::the();
    ASSERT_TRUE(pumpUntil(
        [&] { return tl->currentTime().seconds() - dp->cycleTime().seconds() > 62; }, 20));
    setToggle("*demoPauseBtn", true);

    std::vector<unsigned long> shown = visibleRuler(view);
    XmwColor *colors = XmwColor::the();
    EXPECT_TRUE(markerShown(view, tl->currentTime(), true, colors->blue())) << "Current Time";
    EXPECT_TRUE(markerShown(view, tl->estimationTime(), false, colors->lightGreen()))
        << "Estimation";
    EXPECT_TRUE(markerShown(view, tl->predictionTime(), false, colors->lightRed())) << "Prediction";
    std::vector<unsigned long> anew = exposedRuler(view);
    ASSERT_FALSE(anew.empty());
    EXPECT_EQ(shown, anew);

    setToggle("*demoPauseBtn", false);
    setToggle("*demoModeBtn", false);
}

// Markers dragged in a pause move only themselves: the first demo step after the pause shows
// each marker once at the time line's time again, and nothing where it was dropped, however
// little that time moved (the current time moves a pixel only every 72 demo seconds).
TEST(NetworkViewWindow, DraggedMarkersComeBackAtTheNextStep)
{
    XzavMainWindow *mw = startCorridor();
    XgrnDrawingWindow *view = mw->networkView(0);
    XclkTimeLine *ruler = view->ruler();
    ASSERT_TRUE(pumpUntil([&] { return ruler->initialized(); }, 5));
    ClkTimeLine *tl = ClkTimeLine::the();
    XzavDemoParam *dp = XzavDemoParam::the();
    struct SpeedRestored {
        int speed = XzavDemoParam::the()->speed();
        ~SpeedRestored()
        {
            setToggle("*demoPauseBtn", false);
            setToggle("*demoModeBtn", false);
            typeSpeed(speed);
        }
    } restored;
    setToggle("*demoModeBtn", true);
    ASSERT_TRUE(pumpUntil(
        [&] { return tl->currentTime().seconds() - dp->cycleTime().seconds() > 62; }, 20));
    setToggle("*demoPauseBtn", true);
    // Slow steps from here on, so that the first one after the pause is the one looked at.
    typeSpeed(3000);
    ASSERT_EQ(dp->speed(), 3000);

    // The current-time marker dragged to the right, the estimation marker to the left, each as
    // far as the visible part of the ruler allows (up to 200 pixels).
    XclkTimeController *c = view->timeController();
    visibleRuler(view);
    const RulerSight sight = rulerSight(view);
    struct Dragged {
        XclkTimeIndicator *marker;
        int dy, direction;
        Pixel colour;
        int from = 0, to = 0;
    } dragged[] = {{c->currentTime(), -4, 1, XmwColor::the()->blue()},
                   {c->estimationTime(), 5, -1, XmwColor::the()->lightGreen()}};
    for (Dragged &d : dragged) {
        const XmwPoint at = d.marker->position();
        d.from = at.x();
        const int room =
            d.direction > 0 ? sight.left + sight.width - 30 - at.x() : at.x() - sight.left - 30;
        ASSERT_GE(room, 80) << d.marker->name();
        d.to = at.x() + d.direction * std::min(200, room);
        mouseTo(ruler->widget(), at.x(), at.y() + d.dy, "mousedown 1");
        mouseTo(ruler->widget(), (at.x() + d.to) / 2, at.y() + d.dy);
        mouseTo(ruler->widget(), d.to, at.y() + d.dy, "mouseup 1");
        pump(0.3);
        ASSERT_NEAR(d.marker->position().x(), d.to, 1) << d.marker->name();
    }

    // Resumed for one step.
    const long paused = (long)tl->currentTime().seconds();
    setToggle("*demoPauseBtn", false);
    ASSERT_TRUE(pumpUntil([&] { return (long)tl->currentTime().seconds() > paused; }, 10));
    setToggle("*demoPauseBtn", true);
    ASSERT_EQ((long)tl->currentTime().seconds(), paused + 1) << "one step only";

    const std::vector<unsigned long> shown = visibleRuler(view);
    XmwColor *colors = XmwColor::the();
    EXPECT_TRUE(markerShown(view, tl->currentTime(), true, colors->blue())) << "Current Time";
    EXPECT_TRUE(markerShown(view, tl->estimationTime(), false, colors->lightGreen()))
        << "Estimation";
    EXPECT_TRUE(markerShown(view, tl->predictionTime(), false, colors->lightRed())) << "Prediction";
    for (const Dragged &d : dragged) {
        const int y = d.dy < 0 ? ruler->upperMarkerY() - 4 : ruler->lowerMarkerY() + 5;
        EXPECT_NE(xzavtest::pixel(display(), ruler->window(), d.to, y), d.colour)
            << d.marker->name() << " still where it was dropped";
    }
    std::vector<unsigned long> anew = exposedRuler(view);
    ASSERT_FALSE(anew.empty());
    EXPECT_EQ(shown, anew) << "a marker drawn twice or left behind";
}

// In the planning version the view's ruler carries one marker, "Time". A ruler made so short
// during the demo that the window shows it whole, so that the view no longer scrolls at a cycle
// end, keeps that marker once on the ruler, at the time line's prediction time, through the next
// cycle.
TEST(NetworkViewWindowPlanning, ShortRulerKeepsOneTimeMarkerThroughTheDemo)
{
    // Started as every case of this program starts it, without "-p": the first view is made
    // again under the planning version, and again without it after the case.
    XzavMainWindow *mw = startCorridor();
    ASSERT_EQ(mw->networkViewsCount(), 1);
    struct PlanningFirstView {
        XzavMainWindow *mw;
        std::optional<PlanningVersion> planning;
        explicit PlanningFirstView(XzavMainWindow *m) : mw(m)
        {
            planning.emplace();
            remake();
        }
        ~PlanningFirstView()
        {
            planning.reset();
            remake();
        }
        void remake()
        {
            if (mw->networkViewsCount() > 0) wmClose(mw->networkView(0)->widget());
            EXPECT_TRUE(pumpUntil([&] { return mw->networkViewsCount() == 0; }, 5));
            firstViewAgain(mw);
        }
    } planning(mw);
    ASSERT_EQ(mw->networkViewsCount(), 1);
    XgrnDrawingWindow *view = mw->networkView(0);
    XclkTimeLine *ruler = view->ruler();
    ASSERT_TRUE(pumpUntil([&] { return ruler->initialized(); }, 5));
    ASSERT_EQ(ruler->indicatorsNum(), 1);
    ClkTimeLine *tl = ClkTimeLine::the();
    setToggle("*demoModeBtn", true);
    ASSERT_TRUE(pumpUntil([&] { return tl->predictionLabel() == "1/2"; }, 20));  // it steps

    // The scale shown by its button and moved with the keyboard, as a user does.
    Widget scale = XtNameToWidget(view->widget(), "*rulerSizeScl");
    ASSERT_NE(scale, nullptr);
    XRaiseWindow(display(), XtWindow(view->widget()));
    clickOn(XtNameToWidget(view->widget(), "*rulerOptBtn"));
    ASSERT_TRUE(pumpUntil([&] { return XtIsManaged(scale) && XtIsRealized(scale); }, 5));
    pump(0.3);
    XmProcessTraversal(scale, XmTRAVERSE_CURRENT);
    mouseTo(scale, 2, 2);
    for (int i = 0; i < 10 && ruler->rulerLength() > 600; ++i) {
        xdotool("key ctrl+Left");
        pump(0.2);
    }
    ASSERT_EQ(ruler->rulerLength(), 600);
    RulerSight sight = rulerSight(view);
    ASSERT_EQ(sight.left, 0);
    ASSERT_GE(sight.width, ruler->geometry().x24());

    // The next cycle (15 s at the demo's speed), into its prediction phase: the marker has moved.
    XzavDemoParam *dp = XzavDemoParam::the();
    ClkAbsTime cycle = dp->cycleTime();
    ASSERT_TRUE(pumpUntil([&] { return dp->cycleTime() != cycle; }, 40));
    ASSERT_TRUE(pumpUntil(
        [&] { return tl->currentTime().seconds() - dp->cycleTime().seconds() > 62; }, 20));
    setToggle("*demoPauseBtn", true);

    std::vector<unsigned long> shown = visibleRuler(view);
    EXPECT_TRUE(markerShown(view, tl->predictionTime(), false, XmwColor::the()->blue()));
    std::vector<unsigned long> anew = exposedRuler(view);
    ASSERT_FALSE(anew.empty());
    EXPECT_EQ(shown, anew);

    setToggle("*demoPauseBtn", false);
    setToggle("*demoModeBtn", false);
}

}  // namespace
