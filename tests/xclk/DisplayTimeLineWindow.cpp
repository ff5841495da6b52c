// Time-line windows of the running application under Xvfb: opened from the main window's
// button and menu, undone and closed by the window manager; bars and markers following the
// clock and the demo; markers dragged with real pointer events; prediction modes; ruler size.
#include "AppFixture.h"
#include "DisplayFixture.h"

#include "ClkObservees.h"
#include "ClkTimeLine.h"
#include "KrnDispatcher.h"
#include "KrnUndoCmd.h"
#include "XclkMouseHandler.h"
#include "XclkPredictTimeBox.h"
#include "XclkTimeController.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeInterval.h"
#include "XclkTimeLine.h"
#include "XclkTimeLineWindow.h"
#include "XmtChooser.h"
#include "XmwAppImpl.h"
#include "XmwColor.h"
#include "XzavDemoParam.h"
#include "XzavParams.h"

#include <X11/Xutil.h>
#include <Xm/DrawingA.h>
#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>
#include <Xm/ToggleB.h>

using namespace xzavapp;

namespace {

// The one application of this program, started the same way whichever case runs first.
XzavMainWindow *app()
{
    return startApp({});
}

// Raises the window of a widget above the others (no window manager stacks them).
void raise(Widget w)
{
    while (w && !XtIsShell(w)) w = XtParent(w);
    if (w == nullptr) return;
    XRaiseWindow(display(), XtWindow(w));
    pump(0.1);
}

// Clicks a widget, its window raised first.
void clickIn(Widget w)
{
    raise(w);
    clickOn(w);
}

void clickMain(const char *name)
{
    clickIn(find(name));
}

XclkTimeLineWindow *openTimeLine()
{
    int before = XzavMainWindow::the()->timeLinesCount();
    clickMain("*timeBtn");
    EXPECT_TRUE(pumpUntil([&] { return XzavMainWindow::the()->timeLinesCount() == before + 1; }));
    XclkTimeLineWindow *w = XzavMainWindow::the()->timeLine(before);
    EXPECT_TRUE(pumpUntil([&] { return w->ruler()->initialized(); }));
    pump(0.3);
    return w;
}

// What a test changes of the one program that the tests of this file share, put back when it
// ends (at a failed assertion too): the time-line windows it opened closed by the window
// manager's close, the demo switched off and not paused, at the speed it had (typed back when
// its field shows another).
class ProgramRestored {
public:
    ProgramRestored()
        : _windows(XzavMainWindow::the()->timeLinesCount()), _speed(XzavDemoParam::the()->speed()),
          _speedText(text(find("*speed")))
    {}
    ~ProgramRestored()
    {
        for (const char *toggle : {"*demoPauseBtn", "*demoModeBtn"})
            if (XmToggleButtonGetState(find(toggle)))
                XmToggleButtonSetState(find(toggle), False, True);
        if (text(find("*speed")) != _speedText) {
            raise(find("*speed"));
            typeInto(find("*speed"), _speedText);
        }
        XzavDemoParam::the()->setSpeed(_speed);
        XzavMainWindow *main = XzavMainWindow::the();
        while (main->timeLinesCount() > _windows) {
            int count = main->timeLinesCount();
            Widget shell = main->timeLine(count - 1)->widget();
            sendWindowManagerClose(shell);
            if (!pumpUntil([&] { return main->timeLinesCount() < count; }, 5)) break;
        }
        pump(0.2);
    }

private:
    int _windows, _speed;
    std::string _speedText;
};

Widget shellNamed(const char *name)
{
    return XtNameToWidget(XmwApplication::the()->shell(), name);
}

Pixel pixelAt(XclkTimeLine *ruler, int x, int y)
{
    raise(ruler->widget());
    XSync(ruler->display(), False);
    return xzavtest::pixel(ruler->display(), ruler->window(), x, y);
}

// The root position of a point of the ruler.
void rootPoint(XclkTimeLine *ruler, int x, int y, int &rx, int &ry)
{
    raise(ruler->widget());
    Window child;
    XTranslateCoordinates(ruler->display(), ruler->window(), RootWindowOfScreen(ruler->screen()), x,
                          y, &rx, &ry, &child);
}

// Presses button 1 at a ruler point, moves to another and lets go, as a user does.
void drag(XclkTimeLine *ruler, int x1, int y1, int x2, int y2)
{
    int rx1, ry1, rx2, ry2;
    rootPoint(ruler, x1, y1, rx1, ry1);
    rootPoint(ruler, x2, y2, rx2, ry2);
    xdotool("mousemove " + std::to_string(rx1) + " " + std::to_string(ry1) + " mousedown 1");
    xdotool("mousemove " + std::to_string((rx1 + rx2) / 2) + " " + std::to_string(ry2));
    xdotool("mousemove " + std::to_string(rx2) + " " + std::to_string(ry2) + " mouseup 1");
    pump(0.2);
}

void notifyTimeLine(int scope)
{
    ClkObservees::the()->timeLineObservee()->notify(scope, nullptr);
}

// Sets the time line to a time as a minute of the clock does (scope 1) and scrolls the windows
// to `scrollTo`. The running clock may move the time line on a minute's turn, and a loaded
// server may be slow to paint: the time is set again until `shown` finds it in the picture (a
// few tries).
// `adjust` may change the time line after it was set, before the windows are told.
template <class Shown, class Adjust>
bool showClockTime(std::initializer_list<XclkTimeLineWindow *> windows, const ClkAbsTime &time,
                   const ClkAbsTime &scrollTo, Shown shown, Adjust adjust)
{
    ClkTimeLine *tl = ClkTimeLine::the();
    for (int attempt = 0; attempt < 5; attempt++) {
        tl->currentTime() = time;
        tl->update();
        adjust(tl);
        notifyTimeLine(1);
        for (XclkTimeLineWindow *w : windows) w->scrollToTime(scrollTo);
        pump(0.3);
        if (shown()) return true;
    }
    return false;
}

template <class Shown>
bool showClockTime(std::initializer_list<XclkTimeLineWindow *> windows, const ClkAbsTime &time,
                   const ClkAbsTime &scrollTo, Shown shown)
{
    return showClockTime(windows, time, scrollTo, shown, [](ClkTimeLine *) {});
}

std::string lastLine(const std::string &text)
{
    size_t end = text.size() > 0 ? text.size() - 1 : 0;
    size_t start = text.rfind('\n', end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

// The message centre's line numbered `n` past the last one the case found, as it shows it.
std::string messageLine(int n, const std::string &what)
{
    return std::to_string(n) + ": " + what + "\n";
}

TEST(TimeLineWindow, OpenedUndoneAndClosedByTheWindowManager)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XzavMainWindow *main = XzavMainWindow::the();
    // The cases share the program: the messages are counted from the last one found, and the
    // undo button ends as it was found.
    ASSERT_EQ(main->timeLinesCount(), 0);
    const int m = lastMessageNumber();
    const bool undoable = XtIsSensitive(find("*undoBtn"));
    XclkTimeLineWindow *first = openTimeLine();
    Widget shell = shellNamed("timeLine1");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(first->widget(), shell);
    XWindowAttributes attributes;
    ASSERT_TRUE(pumpUntil([&] {
        XGetWindowAttributes(display(), XtWindow(shell), &attributes);
        return attributes.map_state == IsViewable;
    }));
    EXPECT_EQ(lastLine(text(find("*msgCtr"))), messageLine(m + 1, "Created new time line [ 1 ]"));
    // The window shows the time line at once: the prediction bar sits at its start time.
    ClkTimeLine *tl = ClkTimeLine::the();
    XclkTimeLine *ruler = first->ruler();
    XclkTimeInterval *bar = first->controller()->predictionTI();
    EXPECT_EQ(bar->p1().x(), ruler->xFromTime(tl->predictionInterval().startTime()));

    // Undo from the main window closes it; the next one is named 1 again.
    clickMain("*undoBtn");
    ASSERT_TRUE(pumpUntil([&] { return main->timeLinesCount() == 0; }));
    pump(0.1);
    EXPECT_EQ(shellNamed("timeLine1"), nullptr);
    EXPECT_EQ(lastLine(text(find("*msgCtr"))),
              messageLine(m + 2, "Undo [ Created new time line [ 1 ]  ]"));
    XclkTimeLineWindow *again = openTimeLine();
    EXPECT_NE(shellNamed("timeLine1"), nullptr);
    EXPECT_EQ(lastLine(text(find("*msgCtr"))), messageLine(m + 3, "Created new time line [ 1 ]"));

    // Through the menu item: the second window.
    Widget item = menuItem("newtl");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(XtIsSensitive(item));
    XtCallCallbacks(item, XmNactivateCallback, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return main->timeLinesCount() == 2; }));
    EXPECT_NE(shellNamed("timeLine2"), nullptr);
    // Each window draws its ruler in its own widgets, not in the first window's namesakes.
    for (int i = 0; i < 2; ++i) {
        Widget w = main->timeLine(i)->ruler()->widget();
        while (w && !XtIsShell(w)) w = XtParent(w);
        EXPECT_EQ(w, main->timeLine(i)->widget()) << "time line " << i;
    }

    // The window manager closes the first (not the last) window: its own creation is undone.
    Widget firstShell = again->widget();
    sendWindowManagerClose(firstShell);
    ASSERT_TRUE(pumpUntil([&] { return main->timeLinesCount() == 1; }));
    pump(0.1);
    EXPECT_EQ(shellNamed("timeLine1"), nullptr);
    EXPECT_NE(shellNamed("timeLine2"), nullptr);
    EXPECT_EQ(main->timeLine(0)->widget(), shellNamed("timeLine2"));
    // Logged as the undo of that window's own creation.
    EXPECT_EQ(lastLine(text(find("*msgCtr"))),
              messageLine(m + 5, "Undo [ Created new time line [ 1 ]  ]"));
    // The undo button now undoes the second one.
    clickMain("*undoBtn");
    ASSERT_TRUE(pumpUntil([&] { return main->timeLinesCount() == 0; }));
    EXPECT_EQ(lastLine(text(find("*msgCtr"))),
              messageLine(m + 6, "Undo [ Created new time line [ 2 ]  ]"));
    EXPECT_EQ(XtIsSensitive(find("*undoBtn")) != 0, undoable);
}

TEST(TimeLineWindow, BarsAndMarkersFollowTheClockAndTheDemo)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *a = openTimeLine();
    XclkTimeLineWindow *b = openTimeLine();
    ClkTimeLine *tl = ClkTimeLine::the();

    // A minute of the clock (scope 1): everything at the time line's times, drawn.
    XmwColor *colors = XmwColor::the();
    XclkTimeLine *ruler = a->ruler();
    int barY = ruler->rulerY() + ruler->labelHeight() / 2;
    auto drawn = [&] {
        return pixelAt(ruler, ruler->xFromTime(9, 50, 0), barY) == colors->green() &&
               pixelAt(ruler, ruler->xFromTime(10, 40, 0), barY) == colors->red() &&
               pixelAt(ruler, ruler->xFromTime(10, 0, 0), ruler->upperMarkerY() - 4) ==
                   colors->blue();
    };
    EXPECT_TRUE(showClockTime({a, b}, ClkAbsTime(10, 0, 0), ClkAbsTime(10, 0, 0), drawn))
        << "green estimation bar, red prediction bar, blue current-time marker";
    for (XclkTimeLineWindow *w : {a, b}) {
        XclkTimeLine *ruler = w->ruler();
        XclkTimeController *c = w->controller();
        EXPECT_EQ(c->estimationTI()->p1().x(), ruler->xFromTime(9, 45, 0));
        EXPECT_EQ(c->estimationTI()->p2().x(), ruler->xFromTime(10, 0, 0));
        EXPECT_EQ(c->predictionTI()->p2().x(), ruler->xFromTime(11, 0, 0));
        EXPECT_EQ(c->currentTime()->position().x(), ruler->xFromTime(10, 0, 0));
        EXPECT_EQ(c->currentTime()->position().y(), ruler->upperMarkerY());
        EXPECT_EQ(c->estimationTime()->position().y(), ruler->lowerMarkerY());
    }

    // The demo: switched on (scope 0) both windows move to its cycle, and every step moves the
    // markers of both.
    clickMain("*demoModeBtn");
    ASSERT_TRUE(pumpUntil([&] { return tl->predictionLabel() == "1/2"; }));
    for (int round = 0; round < 3; ++round) {
        pump(0.15);
        for (XclkTimeLineWindow *w : {a, b}) {
            XclkTimeController *c = w->controller();
            EXPECT_EQ(c->predictionTime()->position().x(),
                      w->ruler()->xFromTime(tl->predictionTime()))
                << round;
            EXPECT_EQ(c->currentTime()->position().x(), w->ruler()->xFromTime(tl->currentTime()))
                << round;
            EXPECT_EQ(c->estimationTime()->position().x(),
                      w->ruler()->xFromTime(tl->estimationTime()))
                << round;
        }
    }
    clickMain("*demoModeBtn");
    pump(0.2);
}

TEST(TimeLineWindow, MarkersDragWhenTheDemoIsOffOrPaused)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();
    XclkTimeController *c = w->controller();
    ClkTimeLine *tl = ClkTimeLine::the();

    // The demo runs: a press on a marker does nothing.
    clickMain("*demoModeBtn");
    ASSERT_TRUE(pumpUntil([&] { return tl->predictionLabel() == "1/2"; }));
    w->scrollToTime(tl->currentTime());
    pump(0.2);
    XclkTimeIndicator *current = c->currentTime();
    XmwPoint at = current->position();
    int rx, ry;
    rootPoint(ruler, at.x(), at.y() - 4, rx, ry);
    xdotool("mousemove " + std::to_string(rx) + " " + std::to_string(ry) + " mousedown 1");
    EXPECT_EQ(ruler->mouseHandler()->marker(), nullptr);
    xdotool("mouseup 1");

    // Paused: the current-time marker follows the pointer and keeps its place when let go.
    clickMain("*demoPauseBtn");
    pump(0.2);
    at = current->position();
    drag(ruler, at.x(), at.y() - 4, at.x() + 100, at.y() - 4);
    EXPECT_EQ(ruler->mouseHandler()->marker(), nullptr);
    // Let go, the marker is drawn at its new time (within a pixel of where it was put).
    int x = at.x() + 100;
    EXPECT_EQ(current->time(), ruler->timeFromX(x));
    EXPECT_NEAR(current->position().x(), x, 1);
    EXPECT_NE(current->time(), tl->currentTime()) << "the time line itself stays";
    EXPECT_EQ(pixelAt(ruler, current->position().x(), at.y() - 4), XmwColor::the()->blue());
    EXPECT_NE(pixelAt(ruler, at.x(), at.y() - 4), XmwColor::the()->blue());

    // Beyond the right end: 24:00 on the ruler, 23:59:59 as time.
    ClkAbsTime savedPrediction = tl->predictionTime();
    tl->predictionTime() = ClkAbsTime(23, 40, 0);
    notifyTimeLine(1);
    w->scrollToTime(ClkAbsTime(23, 0, 0));
    pump(0.3);
    XclkTimeIndicator *prediction = c->predictionTime();
    at = prediction->position();
    int right = ruler->geometry().x24();
    drag(ruler, at.x(), at.y() + 5, right + 20, at.y() + 5);
    // Held at 24:00 while dragged; once let go, drawn at its time like every marker.
    EXPECT_EQ(prediction->time(), ClkAbsTime(23, 59, 59));
    EXPECT_EQ(prediction->position().x(), ruler->xFromTime(23, 59, 59));
    EXPECT_NEAR(prediction->position().x(), right, 1);
    EXPECT_EQ(pixelAt(ruler, prediction->position().x(), at.y() + 5), XmwColor::the()->lightRed());
    tl->predictionTime() = savedPrediction;

    // The next update of the window puts the markers back on the time line.
    notifyTimeLine(1);
    pump(0.1);
    EXPECT_EQ(prediction->time(), tl->predictionTime());
    EXPECT_EQ(current->time(), tl->currentTime());
    clickMain("*demoPauseBtn");
    clickMain("*demoModeBtn");
    pump(0.2);
}

TEST(TimeLineWindow, PredictionModesAndRulerSize)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkPredictTimeBox *box = w->predictTimeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mode(), 2);

    // The options: the mode box and the scale are shown by their buttons.
    Widget boxUI = XtNameToWidget(w->widget(), "*timePredictBox");
    ASSERT_NE(boxUI, nullptr);
    EXPECT_FALSE(XtIsManaged(boxUI));
    clickIn(XtNameToWidget(w->widget(), "*predictModeBtn"));
    ASSERT_TRUE(pumpUntil([&] { return XtIsManaged(boxUI) && XtIsRealized(boxUI); }));
    pump(0.3);

    WidgetList items = nullptr;
    Cardinal count = 0;
    XtVaGetValues(box->chooser(), XmtNitemWidgets, &items, XmtNnumItems, &count, nullptr);
    ASSERT_EQ(count, 3u);
    auto shadows = [&](int i) {
        Pixel top = 0, bottom = 0;
        XtVaGetValues(items[i], XmNtopShadowColor, &top, XmNbottomShadowColor, &bottom, nullptr);
        return std::make_pair(top, bottom);
    };
    std::pair<Pixel, Pixel> raised(XmwAppImpl::mainTopShadow(), XmwAppImpl::mainBottomShadow());
    std::pair<Pixel, Pixel> flat(XmwAppImpl::mainBackground(), XmwAppImpl::mainBackground());
    EXPECT_EQ(shadows(2), raised);
    EXPECT_EQ(shadows(0), flat);
    for (int mode : {0, 1, 2}) {
        clickIn(items[mode]);
        ASSERT_TRUE(pumpUntil([&] { return box->mode() == mode; })) << mode;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shadows(i), i == mode ? raised : flat) << mode;
    }

    // The ruler size: the scale at the ruler length; a step of the scale widens the ruler and
    // keeps the current time in view.
    XclkTimeLine *ruler = w->ruler();
    Widget scale = w->rulerSizeScale();
    int value = 0;
    XmScaleGetValue(scale, &value);
    EXPECT_EQ(value, ruler->rulerLength());
    EXPECT_FALSE(XtIsManaged(scale));
    clickIn(XtNameToWidget(w->widget(), "*rulerOptBtn"));
    ASSERT_TRUE(pumpUntil([&] { return XtIsManaged(scale) && XtIsRealized(scale); }));
    pump(0.3);

    // The scale's own value again: nothing changes.
    Dimension before = 0;
    XtVaGetValues(ruler->widget(), XmNwidth, &before, nullptr);
    XtCallCallbacks(scale, XmNvalueChangedCallback, nullptr);
    Dimension same = 0;
    XtVaGetValues(ruler->widget(), XmNwidth, &same, nullptr);
    EXPECT_EQ(same, before);

    // Page up with the keyboard on the scale (a user's step), then the checks.
    Widget slider = scale;
    clickIn(w->horizontalScrollBar());  // away from the scale's own value first
    XmProcessTraversal(slider, XmTRAVERSE_CURRENT);
    pump(0.1);
    int rx, ry;
    Window child;
    XTranslateCoordinates(display(), XtWindow(scale), RootWindowOfScreen(XtScreen(scale)), 2, 2,
                          &rx, &ry, &child);
    xdotool("mousemove " + std::to_string(rx) + " " + std::to_string(ry));
    xdotool("key ctrl+Right");
    ASSERT_TRUE(pumpUntil([&] { return ruler->rulerLength() > 1200; }));
    pump(0.3);
    XmScaleGetValue(scale, &value);
    EXPECT_GT(value, 1200);
    Dimension after = 0;
    XtVaGetValues(ruler->widget(), XmNwidth, &after, nullptr);
    EXPECT_EQ(after, ruler->rulerLength() + 2 * ruler->leftMargin());
    EXPECT_GT(after, before);
    int sv, ss, si, sp;
    XmScrollBarGetValues(w->horizontalScrollBar(), &sv, &ss, &si, &sp);
    int x = ruler->xFromTime(ClkTimeLine::the()->currentTime());
    EXPECT_GE(x, sv);
    EXPECT_LE(x, sv + ss);
}

TEST(TimeLineWindow, InitializedTwiceAndOverMidnight)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();

    // A prediction from 23:45 runs over midnight: its bar ends at 24:00.
    XclkTimeInterval *bar = w->controller()->predictionTI();
    int right = ruler->geometry().x24();
    int barY = ruler->rulerY() + ruler->labelHeight() / 2;
    EXPECT_TRUE(showClockTime({w}, ClkAbsTime(23, 45, 0), ClkAbsTime(23, 0, 0), [&] {
        return pixelAt(ruler, right - 2, barY) == XmwColor::the()->red() &&
               pixelAt(ruler, ruler->xFromTime(23, 40, 0), barY) != XmwColor::the()->red();
    })) << "red bar from 23:45 to the end of the day";
    EXPECT_EQ(bar->p1().x(), ruler->xFromTime(23, 45, 0));
    EXPECT_EQ(bar->p2().x(), right);

    // A second initialize keeps the geometry and the one mouse handler: a drag still moves the
    // marker once, and it shows where it was put.
    XclkMouseHandler *handler = ruler->mouseHandler();
    int length = ruler->rulerLength();
    ruler->initialize();
    EXPECT_EQ(ruler->mouseHandler(), handler);
    EXPECT_EQ(ruler->rulerLength(), length);
    // The running clock takes the time line and its marker back to the wall clock on a minute's
    // turn (the drag itself leaves the time line alone), so a drag that met one is done again.
    XclkTimeIndicator *current = w->controller()->currentTime();
    XmwPoint at;
    int x = 0;
    Pixel shown = 0;
    for (int attempt = 0; attempt < 3; attempt++) {
        at = current->position();
        drag(ruler, at.x(), at.y() - 4, at.x() - 60, at.y() - 4);
        x = current->position().x();
        shown = pixelAt(ruler, x, at.y() - 4);
        if (ClkTimeLine::the()->currentTime() == ClkAbsTime(23, 45, 0)) break;
        ASSERT_TRUE(showClockTime({w}, ClkAbsTime(23, 45, 0), ClkAbsTime(23, 0, 0), [&] {
            return current->position().x() == ruler->xFromTime(23, 45, 0);
        }));
    }
    EXPECT_NEAR(x, at.x() - 60, 1);
    EXPECT_EQ(shown, XmwColor::the()->blue());
}

TEST(TimeLineWindow, EmptyIntervalsHaveNoBar)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();
    XmwColor *colors = XmwColor::the();
    int barY = ruler->rulerY() + ruler->labelHeight() / 2;
    struct Case {
        const char *what;
        bool estimation;  // which interval is emptied
        ClkAbsTime at;    // the empty interval's start and end
        int h, m;         // a time after it where its bar would show
        Pixel colour;     // the colour it would have there
    } cases[] = {
        {"estimation [10:00,10:00]", true, ClkAbsTime(10, 0, 0), 12, 0, colors->green()},
        {"prediction [09:45,09:45]", false, ClkAbsTime(9, 45, 0), 12, 0, colors->red()},
        {"prediction at midnight", false, ClkAbsTime(0, 0, 0), 8, 0, colors->red()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto empty = [&](ClkTimeLine *tl) {
            (c.estimation ? tl->estimationInterval() : tl->predictionInterval()).set(c.at, c.at);
        };
        // The other bar is drawn as usual; the empty one nowhere after its start.
        Pixel other = c.estimation ? colors->red() : colors->green();
        int otherX = ruler->xFromTime(c.estimation ? 10 : 9, 50, 0);
        EXPECT_TRUE(showClockTime(
            {w}, ClkAbsTime(10, 0, 0), ClkAbsTime(c.h, c.m, 0),
            [&] {
                return pixelAt(ruler, otherX, barY) == other &&
                       pixelAt(ruler, ruler->xFromTime(c.h, c.m, 0), barY) != c.colour;
            },
            empty));
    }
}

// Whether the current-time marker shows at the time line's current time (read after the
// window is raised, so that no demo step comes between).
bool currentMarkerShown(XclkTimeLine *ruler)
{
    raise(ruler->widget());
    int x = ruler->xFromTime(ClkTimeLine::the()->currentTime());
    XSync(ruler->display(), False);
    return xzavtest::pixel(ruler->display(), ruler->window(), x, ruler->upperMarkerY() - 4) ==
           XmwColor::the()->blue();
}

void setDemoPause(bool on)
{
    Widget pause = find("*demoPauseBtn");
    if ((XmToggleButtonGetState(pause) != 0) != on) clickMain("*demoPauseBtn");
    EXPECT_TRUE(pumpUntil([&] { return (XmToggleButtonGetState(pause) != 0) == on; }));
    pump(0.2);
}

// A ruler widened so far that the window shows three and a half hours: the window follows the
// demo to its time when the demo starts, and at the next cycle's start after the user looked
// elsewhere.
TEST(TimeLineWindow, WidenedRulerFollowsTheDemo)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();
    Widget scale = w->rulerSizeScale();
    XmScaleSetValue(scale, 4800);
    XtCallCallbacks(scale, XmNvalueChangedCallback, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ruler->rulerLength() == 4800; }));
    w->scrollToTime(ClkAbsTime(2, 0, 0));
    pump(0.3);

    typeInto(find("*speed"), "5");  // a demo cycle in 1.5 s
    clickMain("*demoModeBtn");
    ASSERT_TRUE(pumpUntil([] { return XmToggleButtonGetState(find("*demoModeBtn")) != 0; }));
    setDemoPause(true);
    EXPECT_TRUE(currentMarkerShown(ruler)) << "at the demo's start";

    // Looking elsewhere; the next cycle brings the window back.
    w->scrollToTime(ClkAbsTime(2, 0, 0));
    pump(0.3);
    ASSERT_FALSE(currentMarkerShown(ruler));
    ClkAbsTime cycle = XzavDemoParam::the()->cycleTime();
    setDemoPause(false);
    EXPECT_TRUE(pumpUntil([&] { return XzavDemoParam::the()->cycleTime() != cycle; }, 10));
    setDemoPause(true);
    EXPECT_TRUE(currentMarkerShown(ruler)) << "at the next cycle";

    setDemoPause(false);
    clickMain("*demoModeBtn");
    typeInto(find("*speed"), "50");
    XmScaleSetValue(scale, 1200);
    XtCallCallbacks(scale, XmNvalueChangedCallback, nullptr);
    pump(0.2);
}

// Switched off, the demo leaves the time line at its time until the wall clock's next full
// minute; the clock's ticks in between do not take it back.
TEST(TimeLineWindow, DemoSwitchedOffKeepsItsTimeUntilTheNextMinute)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();
    ClkTimeLine *tl = ClkTimeLine::the();
    clickMain("*demoModeBtn");
    Widget demo = find("*demoModeBtn");
    ASSERT_TRUE(pumpUntil([&] { return XmToggleButtonGetState(demo) != 0; }));
    // The demo runs over a minute's turn of the wall clock and is switched off far from the
    // next one.
    ClkAbsTime on;
    on.setTimeOfDay();
    ASSERT_TRUE(pumpUntil(
        [&] {
            ClkAbsTime now;
            now.setTimeOfDay();
            return now.seconds() / 60 != on.seconds() / 60 && now.second() >= 2 &&
                   now.second() <= 50;
        },
        70));
    clickMain("*demoModeBtn");
    ASSERT_TRUE(pumpUntil([&] { return XmToggleButtonGetState(demo) == 0; }));
    ClkAbsTime held = tl->currentTime();
    pump(1.5);  // at least one tick of the clock
    w->scrollToTime(held);
    pump(0.3);
    EXPECT_EQ(tl->currentTime(), held);
    EXPECT_TRUE(currentMarkerShown(ruler)) << "the marker stays at " << held.asString(1).c_str();
}

// Markers dragged in a pause move only themselves: the first demo step after the pause shows
// each marker once at the time line's time again, and nothing where it was dropped, however
// little that time moved.
TEST(TimeLineWindow, DraggedMarkersComeBackAtTheNextStep)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();
    XclkTimeController *c = w->controller();
    ClkTimeLine *tl = ClkTimeLine::the();
    XzavDemoParam *dp = XzavDemoParam::the();
    clickMain("*demoModeBtn");
    ASSERT_TRUE(pumpUntil(
        [&] { return tl->currentTime().seconds() - dp->cycleTime().seconds() > 62; }, 20));
    setDemoPause(true);
    // Slow steps from here on, so that the first one after the pause is the one looked at.
    raise(find("*speed"));
    typeInto(find("*speed"), "3000");
    ASSERT_EQ(dp->speed(), 3000);
    w->scrollToTime(tl->currentTime());
    pump(0.3);

    // The part of the ruler the window shows, as the server shows it.
    int left = 0, width = 0, increment, page;
    XmScrollBarGetValues(w->horizontalScrollBar(), &left, &width, &increment, &page);
    const int height = ruler->lowerMarkerY() + 40;
    auto visible = [&] {
        raise(ruler->widget());
        XSync(display(), False);
        return xzavtest::pixels(display(), ruler->window(), left, 0, width, height);
    };

    // The current-time marker dragged to the right, the estimation marker to the left.
    struct Dragged {
        XclkTimeIndicator *marker;
        int dy, dx;
        Pixel colour;
        int to = 0;
    } dragged[] = {{c->currentTime(), -4, 200, XmwColor::the()->blue()},
                   {c->estimationTime(), 5, -200, XmwColor::the()->lightGreen()}};
    for (Dragged &d : dragged) {
        const XmwPoint at = d.marker->position();
        d.to = at.x() + d.dx;
        ASSERT_TRUE(d.to > left + 20 && d.to < left + width - 20) << d.marker->name();
        drag(ruler, at.x(), at.y() + d.dy, d.to, at.y() + d.dy);
        ASSERT_NEAR(d.marker->position().x(), d.to, 1) << d.marker->name();
    }

    // Resumed for one step.
    const long paused = (long)tl->currentTime().seconds();
    setDemoPause(false);
    ASSERT_TRUE(pumpUntil([&] { return (long)tl->currentTime().seconds() > paused; }, 10));
    setDemoPause(true);
    ASSERT_EQ((long)tl->currentTime().seconds(), paused + 1) << "one step only";

    const std::vector<unsigned long> shown = visible();
    struct {
        ClkAbsTime time;
        int y;
        Pixel colour;
        const char *name;
    } markers[] = {
        {tl->currentTime(), ruler->upperMarkerY() - 4, XmwColor::the()->blue(), "Current Time"},
        {tl->estimationTime(), ruler->lowerMarkerY() + 5, XmwColor::the()->lightGreen(),
         "Estimation"},
        {tl->predictionTime(), ruler->lowerMarkerY() + 5, XmwColor::the()->lightRed(),
         "Prediction"},
    };
    for (auto &m : markers)
        EXPECT_EQ(pixelAt(ruler, ruler->xFromTime(m.time), m.y), m.colour) << m.name;
    for (const Dragged &d : dragged)
        EXPECT_NE(pixelAt(ruler, d.to, d.marker->position().y() + d.dy), d.colour)
            << d.marker->name() << " still where it was dropped";
    // Drawn anew by an expose of the whole ruler: the same picture.
    XClearArea(display(), ruler->window(), 0, 0, 0, 0, True);
    pump(0.3);
    EXPECT_EQ(visible(), shown) << "a marker drawn twice or left behind";
}

TEST(TimeLineWindowPlanning, OneBlueBarAndOneTimeMarker)
{
    // Started as every case of this program starts it, without "-p": the planning version is
    // chosen for this case's window and put back after it, whatever ran before.
    ASSERT_NE(app(), nullptr);
    PlanningVersion planning;
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();
    ASSERT_EQ(ruler->intervalsNum(), 1);
    ASSERT_EQ(ruler->indicatorsNum(), 1);
    XclkTimeIndicator *marker = ruler->indicatorAt(0);
    EXPECT_STREQ(marker->name(), "Time");
    EXPECT_EQ(marker->justify(), 0);
    EXPECT_EQ(ruler->intervalAt(0), w->controller()->predictionTI());

    int barY = ruler->rulerY() + ruler->labelHeight() / 2;
    EXPECT_TRUE(showClockTime({w}, ClkAbsTime(10, 0, 0), ClkAbsTime(10, 0, 0), [&] {
        return pixelAt(ruler, ruler->xFromTime(10, 30, 0), barY) == XmwColor::the()->blue();
    })) << "blue bar from 10:00";
    EXPECT_NE(pixelAt(ruler, ruler->xFromTime(9, 50, 0), barY), XmwColor::the()->green());

    // Where the current-time marker would be, a press starts no drag.
    int x = ruler->xFromTime(10, 0, 0);
    int rx, ry;
    rootPoint(ruler, x, ruler->upperMarkerY() - 4, rx, ry);
    xdotool("mousemove " + std::to_string(rx) + " " + std::to_string(ry) + " mousedown 1");
    EXPECT_EQ(ruler->mouseHandler()->marker(), nullptr);
    xdotool("mouseup 1");
}

}  // namespace

namespace {

// A network view as far as the ruler sees it: counts what the ruler asks of it.
class CountingView : public XclkRulerView {
public:
    XclkTimeController *controller = nullptr;
    int viewUpdates = 0;
    int modeUpdates = 0;
    int viewUpdatesAtMode = -1;
    XclkTimeController *timeController() override { return controller; }
    void updatePredictionView() override { ++viewUpdates; }
    void updatePredictionMode() override
    {
        ++modeUpdates;
        viewUpdatesAtMode = viewUpdates;
    }
    void markerDropped(XclkTimeIndicator *) override {}
};

TEST(TimeLineInView, DraggingThePredictionMarkerMergesTheViewRedraws)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    Widget shell = XtVaCreatePopupShell("rulerView", topLevelShellWidgetClass,
                                        XmwApplication::the()->shell(), nullptr);
    Widget area = XtVaCreateManagedWidget("drawingTimeArea", xmDrawingAreaWidgetClass, shell,
                                          XmNwidth, 1300, XmNheight, 140, nullptr);
    XtPopup(shell, XtGrabNone);
    CountingView view;
    XclkTimeLine *ruler = new XclkTimeLine(area, &view);
    ASSERT_TRUE(pumpUntil([&] { return XtIsRealized(area) != 0; }));
    ruler->initialize();
    view.controller = new XclkTimeController(ruler);
    XclkTimeIndicator *prediction = view.controller->predictionTime();
    prediction->setTime(ClkAbsTime(1, 0, 0), nullptr);
    ruler->clear();
    ruler->redrawAll();
    pump(0.2);

    // Press, then a burst of motion handled event by event: one redraw of the view.
    XmwMouseHandler *handler = ruler->mouseHandler();
    XmwPoint at = prediction->position();
    handler->dispatch(1, 1, XmwPoint(at.x(), at.y() + 5));
    ASSERT_EQ(ruler->mouseHandler()->marker(), prediction);
    for (int i = 1; i <= 20; ++i) handler->dispatch(3, 1, XmwPoint(at.x() + 5 * i, at.y() + 5));
    EXPECT_EQ(view.viewUpdates, 0);
    pump(0.2);
    EXPECT_EQ(view.viewUpdates, 1);
    EXPECT_EQ(prediction->position().x(), at.x() + 100);

    // Motion and release at once: the pending redraw comes before the mode update.
    handler->dispatch(3, 1, XmwPoint(at.x() + 120, at.y() + 5));
    handler->dispatch(2, 1, XmwPoint(at.x() + 120, at.y() + 5));
    EXPECT_EQ(view.viewUpdates, 2);
    EXPECT_EQ(view.modeUpdates, 1);
    EXPECT_EQ(view.viewUpdatesAtMode, 2);
    pump(0.2);
    EXPECT_EQ(view.viewUpdates, 2);

    // Another marker moves without asking the view.
    XclkTimeIndicator *current = view.controller->currentTime();
    current->setTime(ClkAbsTime(3, 0, 0), nullptr);
    ruler->clear();
    ruler->redrawAll();
    at = current->position();
    handler->dispatch(1, 1, XmwPoint(at.x(), at.y() - 4));
    ASSERT_EQ(ruler->mouseHandler()->marker(), current);
    handler->dispatch(3, 1, XmwPoint(at.x() + 30, at.y() - 4));
    handler->dispatch(2, 1, XmwPoint(at.x() + 30, at.y() - 4));
    pump(0.2);
    EXPECT_EQ(view.viewUpdates, 2);
    EXPECT_EQ(view.modeUpdates, 1);

    delete view.controller;
    delete ruler;
    XtDestroyWidget(shell);
    pump(0.1);
}

}  // namespace

namespace {

void undoTC(XtPointer, XtIntervalId *)
{
    KrnDispatcher::the()->dispatchCmd(KrnDispatcher::the()->undoCommand());
}

TEST(TimeLineWindow, UndoneWhileItsRulerDispatchesEvents)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XzavMainWindow *main = XzavMainWindow::the();
    const int messages = lastMessageNumber();

    // During the redraw of an update: the window goes once the update is over.
    XclkTimeLineWindow *w = openTimeLine();
    XtAppAddTimeOut(appContext(), 0, undoTC, nullptr);
    notifyTimeLine(1);
    EXPECT_EQ(main->timeLinesCount(), 0);
    ASSERT_TRUE(pumpUntil([] { return shellNamed("timeLine1") == nullptr; }));

    // During the redraw that starts a drag: the press finishes on the live ruler.
    w = openTimeLine();
    XclkTimeLine *ruler = w->ruler();
    XmwPoint at = w->controller()->currentTime()->position();
    XtAppAddTimeOut(appContext(), 0, undoTC, nullptr);
    ruler->mouseHandler()->dispatch(1, 1, XmwPoint(at.x(), at.y() - 4));
    EXPECT_EQ(main->timeLinesCount(), 0);
    ASSERT_TRUE(pumpUntil([] { return shellNamed("timeLine1") == nullptr; }));
    EXPECT_EQ(lastMessageNumber(), messages + 4);
}

}  // namespace

namespace {

// Where a widget's window lies inside its shell's window, as the server has them.
struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
};

Placed placed(Widget w, Widget shell)
{
    Placed p;
    XWindowAttributes a;
    XGetWindowAttributes(display(), XtWindow(w), &a);
    Window child;
    XTranslateCoordinates(display(), XtWindow(w), XtWindow(shell), 0, 0, &p.x, &p.y, &child);
    p.width = a.width, p.height = a.height;
    return p;
}

// Opening the ruler-size and the prediction-mode rows: the window grows to hold them, so that
// their buttons keep their whole labels and the ruler keeps its height.
TEST(TimeLineWindow, OptionRowsShowWhole)
{
    ASSERT_NE(app(), nullptr);
    ProgramRestored restored;
    XclkTimeLineWindow *w = openTimeLine();
    Widget shell = w->widget();
    Widget clip = nullptr;
    XtVaGetValues(XtNameToWidget(shell, "*scrolledArea"), XmNclipWindow, &clip, nullptr);
    ASSERT_NE(clip, nullptr);
    raise(shell);
    XSync(display(), False);
    const int rulerShown = placed(clip, shell).height;

    clickIn(XtNameToWidget(shell, "*rulerOptBtn"));
    clickIn(XtNameToWidget(shell, "*predictModeBtn"));
    Widget scale = w->rulerSizeScale();
    Widget box = XtNameToWidget(shell, "*timePredictBox");
    ASSERT_TRUE(
        pumpUntil([&] { return xzavtest::isViewable(scale) && xzavtest::isViewable(box); }));
    pump(0.3);
    XSync(display(), False);
    const Placed window = placed(shell, shell);
    for (const char *name :
         {"*rulerOptBtn", "*predictModeBtn", "*printTimeBtn", "*rulerSizeScl", "*predictTools"}) {
        Widget c = XtNameToWidget(shell, name);
        ASSERT_NE(c, nullptr) << name;
        XtWidgetGeometry wanted;
        XtQueryGeometry(c, nullptr, &wanted);
        Placed at = placed(c, shell);
        EXPECT_GE(at.width, (int)wanted.width) << name << ": its label is cut";
        EXPECT_GE(at.x, 0) << name;
        EXPECT_LE(at.x + at.width, window.width) << name << " reaches out of the window";
        EXPECT_LE(at.y + at.height, window.height) << name << " reaches out of the window";
    }
    EXPECT_GE(placed(clip, shell).height, rulerShown) << "the ruler lost height";

    clickIn(XtNameToWidget(shell, "*rulerOptBtn"));
    clickIn(XtNameToWidget(shell, "*predictModeBtn"));
    pump(0.2);
}

}  // namespace
