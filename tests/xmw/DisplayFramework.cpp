// The framework under the test X server: an application object started through
// XmwAppImpl::initialize with its own resource file, main windows, trigger buttons bound to
// commands, flat toggle buttons, tool tips, the hover highlight and the working dialog, driven
// with real pointer events.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "KrnCmd.h"
#include "XmtLayout.h"
#include "XmtWorkingBox.h"
#include "XmwCallback.h"
#include "XmwImage.h"
#include "XmwMenuWindow.h"
#include "XmwSymbols.h"
#include "XmwToggleBtn.h"
#include "XmwTriggerBtn.h"

#include "XmwTestApp.h"

#include <X11/Shell.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <Xm/Form.h>
#include <Xm/MessageB.h>
#include <Xm/PushB.h>

#include <chrono>
#include <string>

namespace {

using namespace xmwtest;

class CountCmd : public KrnCmd {
public:
    CountCmd(const char *name, int active) : KrnCmd(name, active)
    {
        setUndoable(0);
        setPublish(0);
    }
    void doit(void *) override { ++runs; }
    int runs = 0;
};

class TestWindow : public XmwMenuWindow {
public:
    TestWindow() : XmwMenuWindow("testWindow", 1) {}
    Widget queryWorkArea(Widget mainWindow) override { return XtNameToWidget(mainWindow, "work"); }
    Widget queryMenuPanes(Widget mainWindow) override
    {
        return XtNameToWidget(mainWindow, "menubar");
    }
};

class PlainWindow : public XmwMainWindow {
public:
    PlainWindow(const char *name, int atStart) : XmwMainWindow(name, atStart) {}
    Widget queryWorkArea(Widget mainWindow) override { return XtNameToWidget(mainWindow, "work"); }
};

// The application icon, shown by the working dialog: 12 by 9 pixels.
const char *const iconXpm[] = {"12 9 2 1",     ". c #0000ff",  "# c #ffff00",  "............",
                               "..########..", "..#......#..", "..#......#..", "..########..",
                               "..#......#..", "..#......#..", "..#......#..", "............"};

class TestApp : public XmwAppImpl {
public:
    TestApp() : XmwAppImpl("XmwTest")
    {
        static XmwImage icon("xmwTestIcon", iconXpm);
        _icon = &icon;
    }
};

TestWindow *testWindow = nullptr;
PlainWindow *hiddenWindow = nullptr;
PlainWindow *iconWindow = nullptr;

XmwAppImpl *app()
{
    static XmwAppImpl *started =
        startApp(xzavtest::sourcePath("tests/xmw/XmwFramework.ad"), new TestApp, [] {
            testWindow = new TestWindow;
            hiddenWindow = new PlainWindow("hiddenWindow", 0);
            iconWindow = new PlainWindow("iconWindow", 0);
        });
    return started;
}

Widget child(const char *name)
{
    return XtNameToWidget(testWindow->workArea(), name);
}

Widget tipShell()
{
    return XtNameToWidget(app()->shell(), "tip_shell");
}

bool tipShown()
{
    Widget tip = tipShell();
    return tip && isViewable(tip);
}

void leaveAll()
{
    xdotool("mousemove 1270 1010");
    waitFor([] { return !tipShown(); }, 1000);
}

struct Shadows {
    Pixel bottom, top;
};

Shadows shadowsOf(Widget w)
{
    Shadows s{0, 0};
    XtVaGetValues(w, XmNbottomShadowColor, &s.bottom, XmNtopShadowColor, &s.top, NULL);
    return s;
}

// The outer corner of a window (its border included) on the root window.
void outerPosition(Widget w, int *x, int *y)
{
    Window root;
    unsigned width, height, border, depth;
    XGetGeometry(XtDisplay(w), XtWindow(w), &root, x, y, &width, &height, &border, &depth);
}

// The text of a compound string, its segments joined, line breaks as "\n".
std::string plainText(XmString string)
{
    std::string result;
    XmStringContext context;
    if (string && XmStringInitContext(&context, string)) {
        char *text = nullptr;
        XmStringCharSet charset = nullptr;
        XmStringDirection direction;
        Boolean separator = False;
        while (XmStringGetNextSegment(context, &text, &charset, &direction, &separator)) {
            result += text ? text : "";
            if (separator) result += "\n";
            XtFree(text);
            XtFree(charset);
        }
        XmStringFreeContext(context);
    }
    return result;
}

// The message a working box shows (the caption stays the layout's own).
std::string workingMessage(Widget box)
{
    XmString caption = nullptr;
    XtVaGetValues(XtNameToWidget(box, "icon"), XmtNlayoutCaption, &caption, NULL);
    return plainText(caption);
}

// The pixel the server shows at (x, y) of the widget's window.
Pixel shownPixel(Widget w, int x, int y)
{
    Pixel p = xzavtest::pixel(XtDisplay(w), XtWindow(w), x, y);
    return p == ~0UL ? 0 : p;
}

TEST(XmwFramework, WindowsShownAtStartAndOnRequest)
{
    ASSERT_NE(app(), nullptr);
    settle();
    EXPECT_TRUE(isViewable(testWindow->widget()));
    EXPECT_NE(testWindow->menuBar(), nullptr);
    // Initialized at start, shown only on request.
    ASSERT_NE(hiddenWindow->widget(), nullptr);
    EXPECT_FALSE(isViewable(hiddenWindow->widget()));
    hiddenWindow->manage();
    EXPECT_TRUE(isViewable(hiddenWindow->widget()));
    hiddenWindow->unmanage();
    settle();
    EXPECT_FALSE(isViewable(hiddenWindow->widget()));

    // A window iconified before it is realized asks to start as an icon, and showing it does
    // not wait for a map that a window manager would not make.
    ASSERT_FALSE(XtIsRealized(iconWindow->widget()));
    iconWindow->iconify();
    auto start = std::chrono::steady_clock::now();
    iconWindow->manage();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    XWMHints *hints = XGetWMHints(XtDisplay(iconWindow->widget()), XtWindow(iconWindow->widget()));
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->initial_state, IconicState);
    XFree(hints);
    iconWindow->unmanage();
    settle();
}

TEST(XmwFramework, WindowManagerCloseDestroysNothingBehindTheWrapper)
{
    app();
    hiddenWindow->manage();
    Widget shell = hiddenWindow->widget();
    Display *display = XtDisplay(shell);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = XtWindow(shell);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    // Motif's default answer ends the program: make that a failure.
    static bool closing = false;
    atexit([] {
        if (closing) _exit(1);
    });
    closing = true;
    XSendEvent(display, XtWindow(shell), False, NoEventMask, &event);
    settle();
    closing = false;
    EXPECT_EQ(hiddenWindow->widget(), shell);
    EXPECT_TRUE(isViewable(shell));
    hiddenWindow->unmanage();
    settle();
}

TEST(XmwFramework, WindowForgetsTheWidgetsOfItsDestroyedShell)
{
    app();
    PlainWindow *window = new PlainWindow("hiddenWindow", 0);  // the hidden window's resources
    window->initialize();
    ASSERT_NE(window->workArea(), nullptr);
    XtDestroyWidget(window->widget());
    settle();
    EXPECT_EQ(window->widget(), nullptr);
    EXPECT_EQ(window->mainWindow(), nullptr);
    EXPECT_EQ(window->workArea(), nullptr);
    delete window;
}

TEST(XmwFramework, WindowRegistryKeepsOrder)
{
    XmwAppImpl *a = app();
    int before = a->windowsNum();
    PlainWindow *w1 = new PlainWindow("w1", 0);
    PlainWindow *w2 = new PlainWindow("w2", 0);
    PlainWindow *w3 = new PlainWindow("w3", 0);
    ASSERT_EQ(a->windowsNum(), before + 3);
    a->unregisterWindow(w2);
    a->unregisterWindow(w2);  // not registered any more: nothing changes
    ASSERT_EQ(a->windowsNum(), before + 2);
    EXPECT_EQ(a->window(before), w1);
    EXPECT_EQ(a->window(before + 1), w3);
    delete w1;
    EXPECT_EQ(a->windowsNum(), before + 1);
    EXPECT_EQ(a->window(before), w3);
    delete w3;
    delete w2;
    EXPECT_EQ(a->windowsNum(), before);
    EXPECT_EQ(a->window(0), testWindow);

    // A broken object is reported, and the operation goes on.
    a->setStatus(0);
    xzavtest::Capture err(2);
    a->unregisterWindow(nullptr);
    EXPECT_EQ(a->windowsNum(), before);
    a->setStatus(a->validStatus());
    EXPECT_EQ(err.text().rfind("XmwAppImpl: ", 0), 0u);
}

TEST(XmwFramework, TriggerButtonSensitivityFollowsItsCommand)
{
    app();
    Widget runBtn = child("runBtn");
    ASSERT_NE(runBtn, nullptr);
    EXPECT_TRUE(XtIsSensitive(runBtn));  // made by the resource file, no command yet

    CountCmd cmd("runCmd", 0);
    XmwTriggerBtn *trigger = XmwTriggerBtn::bindCmd(runBtn, &cmd);
    EXPECT_EQ(trigger, XmwTriggerBtn::getXmwTriggerBtn(runBtn));
    EXPECT_FALSE(XtIsSensitive(runBtn));
    clickOn(runBtn);
    EXPECT_EQ(cmd.runs, 0);

    cmd.activate();
    EXPECT_TRUE(XtIsSensitive(runBtn));
    clickOn(runBtn);
    EXPECT_EQ(cmd.runs, 1);

    cmd.deactivate();
    EXPECT_FALSE(XtIsSensitive(runBtn));
    clickOn(runBtn);
    EXPECT_EQ(cmd.runs, 1);

    // Leave the button as the resource file made it.
    cmd.unregisterTrigger(trigger);
    trigger->storeCmd(nullptr);
    trigger->activate();
    leaveAll();
}

// A wrapper that took its widget without installing its destroy handler.
class BareWrapper : public XmwWidget {
public:
    explicit BareWrapper(Widget w) : XmwWidget("bare") { _w = w; }
};

TEST(XmwFramework, AssertionsReadAsWritten)
{
    app();
    EXPECT_DEATH(XmwToggleBtn::getXmwToggleBtn(nullptr), "XtIsObject\\( button_ \\)");
    EXPECT_DEATH(XmwTriggerBtn::getXmwTriggerBtn(nullptr), "XtIsObject\\( button_ \\)");
    BareWrapper bare(
        XtVaCreateWidget("bare", xmPushButtonWidgetClass, testWindow->workArea(), nullptr));
    EXPECT_DEATH(bare.manage(), "XtHasCallbacks\\( _w, \\(\\(char\\*\\)&XtStrings\\[169\\]\\) "
                                "\\) == XtCallbackHasSome");
}

TEST(XmwFramework, ButtonWithoutCommandOnlyWarns)
{
    app();
    Widget bareBtn = child("bareBtn");
    ASSERT_NE(bareBtn, nullptr);
    xzavtest::Capture err(2);
    clickOn(bareBtn);
    EXPECT_EQ(err.text(), "XmwTrigger:97 Base Warning, executeCmdCallback: command undefined.\n");
    EXPECT_TRUE(XtIsSensitive(bareBtn));
    leaveAll();
}

TEST(XmwFramework, MenuItemsFollowTheirCommands)
{
    app();
    CountCmd undo("undoCmd", 0);
    XmwTriggerBtn *undoItem = nullptr;
    XmwMenuWindow::bindMenuItem(testWindow->menuBar(), "undo", &undo, undoItem);
    ASSERT_NE(undoItem, nullptr);
    Widget item = nullptr;
    EXPECT_EQ(XmwMenuWindow::menuItemWidget(testWindow->menuBar(), "undo", item),
              undoItem->widget());
    EXPECT_FALSE(XtIsSensitive(item));
    undo.activate();
    EXPECT_TRUE(XtIsSensitive(item));

    XmwTriggerBtn *missing = nullptr;
    XmwMenuWindow::bindMenuItem(testWindow->menuBar(), "nothing", &undo, missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(XmwMenuWindow::menuItemWidget(testWindow->menuBar(), "nothing", item), nullptr);

    undo.unregisterTrigger(undoItem);
    delete undoItem;  // destroys the item's widget with it
    EXPECT_EQ(XmwMenuWindow::menuItemWidget(testWindow->menuBar(), "other", item) != nullptr, true);
}

TEST(XmwFramework, WrappersForgetWidgetsTheToolkitDestroyed)
{
    app();
    Widget form = XmCreateForm(testWindow->workArea(), (String) "scratch", nullptr, 0);
    XtManageChild(form);
    XmwToggleBtn *toggle = new XmwToggleBtn(form, "scratchToggle", nullptr, 0);
    XtManageChild(toggle->widget());

    struct Target {
        void pressed(Widget, XtPointer data, XtPointer) { calls += (int)(intptr_t)data; }
        int calls = 0;
    } target;
    Widget button = XmCreatePushButton(form, (String) "scratchBtn", nullptr, 0);
    XtManageChild(button);
    auto *kept = new XmwMemberCallback<Target>(&target, &Target::pressed, button,
                                               XmNactivateCallback, (XtPointer)1);
    auto *removed = new XmwMemberCallback<Target>(&target, &Target::pressed, button,
                                                  XmNactivateCallback, (XtPointer)10);
    removed->remove();
    XtCallCallbacks(button, XmNactivateCallback, nullptr);
    EXPECT_EQ(target.calls, 1);
    delete removed;  // removed already: not removed again

    XtDestroyWidget(form);
    settle();
    EXPECT_EQ(toggle->widget(), nullptr);
    EXPECT_FALSE(toggle->isActive());
    toggle->activate();
    toggle->deactivate();
    EXPECT_EQ(kept->widget(), nullptr);
    delete kept;
    delete toggle;
}

TEST(XmwFramework, TipShowsAfterItsDelayBelowTheWidget)
{
    app();
    leaveAll();
    Widget runBtn = child("runBtn");
    auto start = std::chrono::steady_clock::now();
    pointerTo(runBtn);
    ASSERT_TRUE(waitFor(tipShown, 2000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(240));

    int bx, by, tx, ty;
    rootPosition(runBtn, &bx, &by);
    outerPosition(tipShell(), &tx, &ty);
    EXPECT_EQ(tx, bx + 4);
    EXPECT_EQ(ty, by + (int)runBtn->core.height + 4);
    XmString text = nullptr;
    XtVaGetValues(XtNameToWidget(tipShell(), "*tiplabel"), XmNlabelString, &text, NULL);
    char *shown = nullptr;
    XmStringGetLtoR(text, XmFONTLIST_DEFAULT_TAG, &shown);
    EXPECT_STREQ(shown, "Runs the command");
    XtFree(shown);
    XmStringFree(text);

    // Leaving takes it away; leaving before the delay shows nothing.
    leaveAll();
    EXPECT_FALSE(tipShown());
    pointerTo(runBtn);
    xdotool("mousemove 1270 1010");
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    settle();
    EXPECT_FALSE(tipShown());

    // Switching the symbol off stops the tips at once.
    XmwSymbols::the()->showTips().setValue(False);
    pointerTo(runBtn);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    settle();
    EXPECT_FALSE(tipShown());
    XmwSymbols::the()->showTips().setValue(True);
    leaveAll();

    // A widget without a tip text shows none.
    pointerTo(child("quietBtn"));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    settle();
    EXPECT_FALSE(tipShown());
    leaveAll();
}

TEST(XmwFramework, TipAtTheRightEdgeEndsAtTheEdge)
{
    XmwAppImpl *a = app();
    leaveAll();
    int screenWidth = WidthOfScreen(XtScreen(a->shell()));
    Widget shell = XtVaCreatePopupShell("edgeShell", topLevelShellWidgetClass, a->shell(), XtNx,
                                        screenWidth - 40, XtNy, 300, NULL);
    XmwTriggerBtn *edge = new XmwTriggerBtn(shell, "edgeBtn", nullptr, nullptr, 0);
    XtVaSetValues(edge->widget(), XtNwidth, 40, XtNheight, 30, NULL);
    XtManageChild(edge->widget());
    XtPopup(shell, XtGrabNone);
    ASSERT_TRUE(waitFor([shell] { return isViewable(shell); }));
    pointerTo(edge->widget());
    ASSERT_TRUE(waitFor(tipShown, 2000));
    int tx, ty;
    outerPosition(tipShell(), &tx, &ty);
    EXPECT_GT(tipShell()->core.width, 40);
    EXPECT_EQ(tx + (int)tipShell()->core.width, screenWidth);
    leaveAll();
    XtDestroyWidget(shell);
    settle();
    delete edge;  // its widget went with the shell
}

TEST(XmwFramework, DestroyingAWidgetCancelsItsPendingTip)
{
    app();
    leaveAll();
    XmwTriggerBtn *doomed =
        new XmwTriggerBtn(testWindow->workArea(), "doomedBtn", nullptr, nullptr, 0);
    XtManageChild(doomed->widget());
    settle();
    pointerTo(doomed->widget());
    delete doomed;
    settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    settle();
    EXPECT_FALSE(tipShown());
    leaveAll();
}

TEST(XmwFramework, HoverRaisesFlatButtons)
{
    app();
    leaveAll();
    Pixel ts = XmwAppImpl::mainTopShadow(), bs = XmwAppImpl::mainBottomShadow();
    Pixel bg = XmwAppImpl::mainBackground();
    ASSERT_NE(ts, bs);

    // A text button is raised in the main shadows and gets its own colours back.
    Widget runBtn = child("runBtn");
    Shadows own = shadowsOf(runBtn);
    ASSERT_NE(own.top, ts);
    pointerTo(runBtn);
    EXPECT_EQ(shadowsOf(runBtn).top, ts);
    EXPECT_EQ(shadowsOf(runBtn).bottom, bs);
    EXPECT_EQ(shownPixel(runBtn, 0, 0), ts);
    leaveAll();
    EXPECT_EQ(shadowsOf(runBtn).top, own.top);
    EXPECT_EQ(shadowsOf(runBtn).bottom, own.bottom);
    EXPECT_EQ(shownPixel(runBtn, 0, 0), own.top);

    // A flat toggle is flat while unset and raised while set, under the pointer or not.
    XmwToggleBtn *toggle = XmwToggleBtn::getXmwToggleBtn(child("flatToggle"));
    Widget t = toggle->widget();
    EXPECT_EQ(shadowsOf(t).top, bg);
    EXPECT_EQ(shadowsOf(t).bottom, bg);
    toggle->setState(True);
    EXPECT_TRUE(toggle->state());
    EXPECT_EQ(shadowsOf(t).top, ts);
    EXPECT_EQ(shadowsOf(t).bottom, bs);
    pointerTo(t);
    leaveAll();
    EXPECT_EQ(shadowsOf(t).top, ts);
    toggle->setState(False);
    EXPECT_EQ(shadowsOf(t).top, bg);
    pointerTo(t);
    EXPECT_EQ(shadowsOf(t).top, ts);
    leaveAll();
    EXPECT_EQ(shadowsOf(t).top, bg);
    toggle->toggle(False);
    EXPECT_TRUE(toggle->state());
    toggle->setState(False);
}

TEST(XmwFramework, WorkingDialogIsCentredAndGoesAway)
{
    XmwAppImpl *a = app();
    XmwAppImpl::showWorking("Crunching numbers.");
    Widget shell = XtNameToWidget(a->shell(), "working");
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(isViewable(shell));
    Widget box = XtNameToWidget(shell, "working_box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(workingMessage(box), "Crunching numbers.\nPlease wait ...");
    // It shows the application's icon.
    Pixmap icon = None;
    XtVaGetValues(XtNameToWidget(box, "icon"), XmNpixmap, &icon, NULL);
    ASSERT_NE(icon, None);
    Window root;
    int ix, iy;
    unsigned iw = 0, ih = 0, ib, id;
    XGetGeometry(XtDisplay(box), icon, &root, &ix, &iy, &iw, &ih, &ib, &id);
    EXPECT_EQ(iw, 12u);
    EXPECT_EQ(ih, 9u);
    int x, y;
    outerPosition(shell, &x, &y);
    Screen *screen = XtScreen(shell);
    EXPECT_EQ(x, (WidthOfScreen(screen) - (int)shell->core.width) / 2);
    EXPECT_EQ(y, (HeightOfScreen(screen) - (int)shell->core.height) / 2);
    Window window = XtWindow(shell);

    // Showing another replaces it; a long message is cut.
    XmwAppImpl::showWorking(std::string(300, 'x').c_str());
    shell = XtNameToWidget(a->shell(), "working");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(workingMessage(XtNameToWidget(shell, "working_box")), std::string(199, 'x'));

    XmwAppImpl::hideWorking();
    settle();
    EXPECT_EQ(XtNameToWidget(a->shell(), "working"), nullptr);
    XWindowAttributes attributes;
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    EXPECT_FALSE(XGetWindowAttributes(XtDisplay(a->shell()), window, &attributes));
    XSetErrorHandler(nullptr);
}

TEST(XmwFramework, PendingEventsAreDispatchedWithoutWaiting)
{
    XmwAppImpl *a = app();
    settle();
    bool fired = false;
    XtAppAddTimeOut(
        a->appContext(), 0, [](XtPointer flag, XtIntervalId *) { *(bool *)flag = true; }, &fired);
    XtIntervalId later = XtAppAddTimeOut(
        a->appContext(), 10000, [](XtPointer, XtIntervalId *) {}, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto start = std::chrono::steady_clock::now();
    EXPECT_GE(a->processPendingEvents(), 1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(a->processPendingEvents(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    XtRemoveTimeOut(later);
}

TEST(XmwFramework, MissingWidgetReportWaitsForTheUser)
{
    XmwAppImpl *a = app();
    static std::string shown;
    static bool clicked = false;
    shown.clear();
    clicked = false;
    // The user reads the dialog and presses its OK button.
    XtAppAddTimeOut(
        a->appContext(), 300,
        [](XtPointer shell, XtIntervalId *) {
            Widget dialog = XtNameToWidget((Widget)shell, "*xmtMessageDialog");
            if (!dialog) return;
            XmString text = nullptr;
            XtVaGetValues(dialog, XmNmessageString, &text, NULL);
            shown = plainText(text);
            XmStringFree(text);
            Widget ok = XmMessageBoxGetChild(dialog, XmDIALOG_OK_BUTTON);
            int x, y;
            rootPosition(ok, &x, &y);
            clicked = xzavtest::xdotool("mousemove " + std::to_string(x + 5) + " " +
                                        std::to_string(y + 5) + " click 1") == 0;
        },
        a->shell());
    auto start = std::chrono::steady_clock::now();
    XmwAppImpl::widgetMissingReport("clockLabel");
    EXPECT_TRUE(clicked);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_NE(shown.find("clockLabel not found in resources."), std::string::npos) << shown;
    settle();
}

TEST(XmwFramework, CursorsAreCachedByShape)
{
    XmwAppImpl *a = app();
    Cursor hand = a->cursor(XC_hand1);
    EXPECT_NE(hand, 0u);
    EXPECT_EQ(a->cursor(0), hand);
    EXPECT_EQ(a->cursor(XC_xterm), a->cursor(XC_xterm));
    EXPECT_NE(a->cursor(XC_xterm), hand);
}

}  // namespace
