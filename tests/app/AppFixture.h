// The application built inside a test program: the same static objects as the program xzav,
// started with a command line, its events pumped by the test and its widgets clicked and typed
// into through the X server with xdotool, on the shared display fixture (tests/support). One
// application per test program.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "TestSupport.h"

#include "Xmt.h"
#include "XmwApplication.h"
#include "XclkTimeController.h"
#include "XmwMenuWindow.h"
#include "Xzav.h"
#include "XzavAppImpl.h"
#include "XzavMainWindow.h"
#include "XzavParams.h"

#include <X11/IntrinsicP.h>
#include <X11/RectObjP.h>
#include <Xbae/Matrix.h>
#include <Xm/Text.h>

namespace xzavapp {

inline double seconds()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Builds and starts the application once with the given arguments (after the program name),
// in the build directory, with the resource file of the build.
inline XzavMainWindow *startApp(const std::vector<std::string> &args)
{
    static XzavMainWindow *window = nullptr;
    if (window) return window;
    setenv("XENVIRONMENT", XZAV_BINARY_DIR "/Xzav.ad", 1);
    if (chdir(XZAV_BINARY_DIR) != 0) ADD_FAILURE() << "no build directory";
    static std::vector<std::string> storage;
    storage.push_back(XZAV_BINARY_DIR "/xzav");
    storage.insert(storage.end(), args.begin(), args.end());
    static std::vector<char *> argv;
    for (std::string &s : storage) argv.push_back(&s[0]);
    argv.push_back(nullptr);
    static int argc = static_cast<int>(storage.size());
    static Xzav *xzav = new Xzav();
    (void)xzav;
    XzavApplication::the()->initialize(&argc, argv.data());
    window = XzavMainWindow::the();
    return window;
}

inline XtAppContext appContext()
{
    return XmwApplication::the()->appContext();
}

inline Display *display()
{
    return XtDisplay(XmwApplication::the()->shell());
}

// Processes events and timers for the given time.
inline void pump(double forSeconds)
{
    xzavtest::pumpFor(appContext(), display(), static_cast<int>(forSeconds * 1000));
}

// Processes one event or timer at a time until the condition holds; false after the timeout.
template <class Condition> bool pumpUntil(Condition condition, double timeout = 20)
{
    return xzavtest::pumpUntil(appContext(), display(), condition,
                               static_cast<int>(timeout * 1000));
}

inline Widget find(const char *name)
{
    return XmtNameToWidget(XzavMainWindow::the()->widget(), name);
}

inline void xdotool(const std::string &arguments)
{
    pump(0.05);
    EXPECT_EQ(xzavtest::xdotool(arguments), 0) << "xdotool " << arguments;
    pump(0.1);
}

// The screen position of a pixel of a widget.
inline void screenPoint(Widget w, int x, int y, int &sx, int &sy)
{
    Window child;
    XTranslateCoordinates(XtDisplay(w), XtWindow(w), RootWindowOfScreen(XtScreen(w)), x, y, &sx,
                          &sy, &child);
}

// Moves the pointer over a pixel of a widget; then, further xdotool commands.
inline void mouseTo(Widget w, int x, int y, const std::string &then = "")
{
    int sx, sy;
    screenPoint(w, x, y, sx, sy);
    xdotool("mousemove " + std::to_string(sx) + " " + std::to_string(sy) + " " + then);
}

inline void clickOn(Widget w)
{
    ASSERT_NE(w, nullptr);
    pump(0.1);
    EXPECT_EQ(xzavtest::clickWidget(w), 0) << "click on " << XtName(w);
    pump(0.1);
}

// A widget of one window (a view, a time line, a chart) by name: a "*" name of the tools layer
// would search from the top of the widget tree and find the namesake in another window.
template <class Window> inline Widget inView(Window *window, const char *name)
{
    return XtNameToWidget(window->widget(), (std::string("*") + name).c_str());
}

// Replaces the text of an input field as a user does and confirms it with Return.
inline void typeInto(Widget field, const std::string &text)
{
    clickOn(field);
    xdotool("key End");
    xdotool("key --repeat 12 BackSpace");
    if (!text.empty()) xdotool("type -- '" + text + "'");
    xdotool("key Return");
}

inline std::string text(Widget w)
{
    char *chars = XmTextGetString(w);
    std::string s = chars ? chars : "";
    XtFree(chars);
    return s;
}

// The number of the message centre's last numbered line ("N: ..."; 0 before any): the cases of
// a program share its one message centre, so each counts its messages from where it found them.
inline int lastMessageNumber()
{
    std::string all = text(find("*msgCtr"));
    int number = 0;
    for (size_t at = 0; at < all.size();) {
        size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(at, end - at);
        size_t colon = line.find(": ");
        if (colon != std::string::npos && colon > 0 &&
            line.find_first_not_of("0123456789") == colon)
            number = atoi(line.c_str());
        at = end + 1;
    }
    return number;
}

inline std::string cell(Widget matrix)
{
    String s = XbaeMatrixGetCell(matrix, 0, 0);
    return s ? s : "";
}

// The planning version chosen for one case and put back after it: a program whose cases run
// whole was started once, with or without "-p", and a case of the other version makes its
// windows under this.
class PlanningVersion {
public:
    PlanningVersion() { set(1); }
    ~PlanningVersion() { set(_was); }
    PlanningVersion(const PlanningVersion &) = delete;
    PlanningVersion &operator=(const PlanningVersion &) = delete;

private:
    static void set(int on)
    {
        XzavParams::the()->setPlanning(on);
        XclkTimeController::setPlanning(on != 0);
    }
    int _was = XzavParams::the()->isPlanning();
};

// The window manager's close of a top-level window (WM_DELETE_WINDOW, as a click on its frame's
// close box sends it); the caller waits for what it does.
inline void sendWindowManagerClose(Widget shell)
{
    XClientMessageEvent e = {};
    e.type = ClientMessage;
    e.window = XtWindow(shell);
    e.message_type = XInternAtom(XtDisplay(shell), "WM_PROTOCOLS", False);
    e.format = 32;
    e.data.l[0] = (long)XInternAtom(XtDisplay(shell), "WM_DELETE_WINDOW", False);
    e.data.l[1] = CurrentTime;
    XSendEvent(XtDisplay(shell), XtWindow(shell), False, NoEventMask, (XEvent *)&e);
}

inline Widget menuItem(const char *name)
{
    Widget w = nullptr;
    XmwMenuWindow::menuItemWidget(find("*xzavMainMenu"), name, w);
    return w;
}

}  // namespace xzavapp
