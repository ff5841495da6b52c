// Network views of the running program on the sample corridor: new views and undo, the
// window manager's close, the tools and keys on the drawing, and segment charts opened by the
// query tool and closed by their close button, by undo and by the window manager.
#include "AppDialogScript.h"
#include "CoarseClock.h"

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
#include "XclkTimeLine.h"
#include "XmwSciPlot.h"

#include <X11/Xatom.h>
#include <Xm/CascadeB.h>
#include <Xm/ScrollBar.h>

#include <cmath>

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

// The window manager's close: WM_DELETE_WINDOW sent to the shell.
void wmClose(Widget shell)
{
    Display *dpy = XtDisplay(shell);
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = XtWindow(shell);
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, XtWindow(shell), False, NoEventMask, &e);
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

// At start, until the clock's first full minute sets them, the view's bars hold empty intervals:
// the ruler shows no bar across the day, at most the hour of a prediction set since.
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
    EXPECT_STREQ(XtName(mw->networkView(0)->widget()), "networkView1");
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(mw->networkViewsCount(), 2);
    EXPECT_STREQ(XtName(mw->networkView(1)->widget()), "networkView2");
    EXPECT_EQ(lastMessage(), "3: Created new network view [ 2 ]");
    // Each view works on its own widgets, not on its namesakes in the first view.
    EXPECT_NE(mw->networkView(1)->drawingArea()->widget(),
              mw->networkView(0)->drawingArea()->widget());
    EXPECT_NE(mw->networkView(1)->gridToggle(), mw->networkView(0)->gridToggle());
    // Undo from the menu closes the newest view; the message centre names the undone view.
    // The next one takes its number again.
    chooseMenuItem("undo");
    EXPECT_EQ(mw->networkViewsCount(), 1);
    EXPECT_EQ(lastMessage(), "4: Undo [ Created new network view [ 2 ]  ]");
    EXPECT_EQ(XtNameToWidget(XmwApplication::the()->shell(), "networkView2"), nullptr);
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(mw->networkViewsCount(), 2);
    EXPECT_STREQ(XtName(mw->networkView(1)->widget()), "networkView2");
    // The window manager's close of the first view undoes exactly that view's creation.
    Widget first = mw->networkView(0)->widget();
    wmClose(first);
    ASSERT_EQ(mw->networkViewsCount(), 1);
    EXPECT_EQ(lastMessage(), "6: Undo [ Created new network view [ 1 ]  ]");
    EXPECT_STREQ(XtName(mw->networkView(0)->widget()), "networkView2");
    EXPECT_EQ(XtNameToWidget(XmwApplication::the()->shell(), "networkView1"), nullptr);
    // Its record left the undo list: the undo button now removes the second view, and then
    // there is nothing left to undo.
    clickOn(find("*undoBtn"));
    pump(0.3);
    EXPECT_EQ(mw->networkViewsCount(), 0);
    EXPECT_EQ(lastMessage(), "7: Undo [ Created new network view [ 2 ]  ]");
    EXPECT_FALSE(XtIsSensitive(find("*undoBtn")));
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
    XgrnDrawingWindow *view = mw->networkView(0);
    XgrnDrawingArea *area = view->drawingArea();
    chooseTool(view, XgrnMouseHandler::Query);

    XmwPoint p = segmentPoint(area);
    Widget shell = XmwApplication::the()->shell();

    openChart(area, p);
    Widget chart = XtNameToWidget(shell, "segChartView1");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(viewable(chart));
    EXPECT_EQ(lastMessage(), "3: Created new segment chart view [ Segment Chart ]");
    // One curve per state3d entry of the init file (one here).
    XmwSciPlot *flow = XmwSciPlot::getXmwSciPlot(XtNameToWidget(chart, "*sciplotflowchart"));
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->listsNum(), 1);
    clickOn(XtNameToWidget(chart, "*closeBtn"));
    pump(0.3);
    EXPECT_EQ(XtNameToWidget(shell, "segChartView1"), nullptr);
    // The close is logged as the undo of the chart's creation.
    EXPECT_EQ(lastMessage(), "4: Undo [ Created new segment chart view [ Segment Chart ]  ]");

    // The next chart is number 2; undo closes it.
    openChart(area, p);
    ASSERT_NE(XtNameToWidget(shell, "segChartView2"), nullptr);
    clickOn(find("*undoBtn"));
    pump(0.3);
    EXPECT_EQ(XtNameToWidget(shell, "segChartView2"), nullptr);
    EXPECT_EQ(lastMessage(), "6: Undo [ Created new segment chart view [ Segment Chart ]  ]");

    // And the window manager's close runs the close button's command, also when other
    // commands (a time line here) were dispatched after the chart's opening.
    openChart(area, p);
    chart = XtNameToWidget(shell, "segChartView3");
    ASSERT_NE(chart, nullptr);
    clickOn(find("*timeBtn"));
    ASSERT_TRUE(pumpUntil([&] { return mw->timeLinesCount() == 1; }));
    pump(0.3);
    EXPECT_EQ(lastMessage(), "8: Created new time line [ 1 ]");
    wmClose(chart);
    EXPECT_EQ(XtNameToWidget(shell, "segChartView3"), nullptr);
    EXPECT_EQ(lastMessage(), "9: Undo [ Created new segment chart view [ Segment Chart ]  ]");
    EXPECT_EQ(mw->timeLinesCount(), 1);
    // The time line and the first view's creation are left to undo, newest first.
    EXPECT_EQ(mw->networkViewsCount(), 1);
    clickOn(find("*undoBtn"));
    ASSERT_TRUE(pumpUntil([&] { return mw->timeLinesCount() == 0; }));
    EXPECT_EQ(lastMessage(), "10: Undo [ Created new time line [ 1 ]  ]");
    EXPECT_EQ(mw->networkViewsCount(), 1);
    clickOn(find("*undoBtn"));
    pump(0.3);
    EXPECT_EQ(mw->networkViewsCount(), 0);
    EXPECT_EQ(lastMessage(), "11: Undo [ Created new network view [ 1 ]  ]");
    EXPECT_FALSE(XtIsSensitive(find("*undoBtn")));
    EXPECT_EQ(XgrnSegChartWindow::openCount(), 0u);
    EXPECT_EQ(XgrnCreateSegChartViewCmd::liveCount(), 0u);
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
    XgrnDrawingWindow *view = mw->networkView(0);
    chooseTool(view, XgrnMouseHandler::Query);
    XmwPoint p = segmentPoint(view->drawingArea());
    Widget shell = XmwApplication::the()->shell();

    for (int i = 1; i <= 20; ++i) {
        openChart(view->drawingArea(), p);
        std::string name = "segChartView" + std::to_string(i);
        Widget chart = XtNameToWidget(shell, name.c_str());
        ASSERT_NE(chart, nullptr) << name;
        clickOn(XtNameToWidget(chart, "*closeBtn"));
        ASSERT_TRUE(pumpUntil([&] { return !XtNameToWidget(shell, name.c_str()); }, 5)) << name;
    }
    EXPECT_EQ(lastMessage(), "42: Undo [ Created new segment chart view [ Segment Chart ]  ]");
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
    Widget chart = XtNameToWidget(shell, "segChartView21");
    ASSERT_NE(chart, nullptr);
    wmClose(second->widget());
    ASSERT_TRUE(pumpUntil([&] { return mw->networkViewsCount() == 1; }, 5));
    pump(0.3);
    EXPECT_EQ(lastMessage(), "45: Undo [ Created new network view [ 2 ]  ]");

    // The chart is still there and works: its plot redraws when uncovered, and it closes.
    ASSERT_TRUE(viewable(chart));
    Widget plot = XtNameToWidget(chart, "*sciplotflowchart");
    ASSERT_NE(plot, nullptr);
    XClearArea(XtDisplay(plot), XtWindow(plot), 0, 0, 0, 0, True);
    clickOn(plot);
    pump(0.3);
    clickOn(XtNameToWidget(chart, "*closeBtn"));
    ASSERT_TRUE(pumpUntil([&] { return !XtNameToWidget(shell, "segChartView21"); }, 5));
    EXPECT_EQ(lastMessage(), "46: Undo [ Created new segment chart view [ Segment Chart ]  ]");
    EXPECT_EQ(mw->networkViewsCount(), 1);
    ASSERT_TRUE(pumpUntil([] { return XgrnCreateSegChartViewCmd::liveCount() == 0; }, 5));
    EXPECT_EQ(XgrnSegChartWindow::openCount(), 0u);
}

}  // namespace
