// The application object of the framework's display tests: started once per test program
// through XmwAppImpl::initialize with the resource file named in XENVIRONMENT, and helpers
// that settle the event queue and drive the pointer with xdotool.
// Include after <gtest/gtest.h>.
#pragma once

#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/IntrinsicP.h>
#include <X11/RectObjP.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace xmwtest {

// Installs app (when given, else a plain application object of the class "XmwTest"), sets
// XENVIRONMENT to resourceFile and initializes it with the program name "xmwtest". Later calls
// return the same object (and ignore app: make it only once).
inline XmwAppImpl *startApp(const std::string &resourceFile, XmwAppImpl *app = nullptr,
                            const std::function<void()> &beforeInitialize = nullptr)
{
    static XmwAppImpl *started = nullptr;
    if (started) return started;
    setenv("XENVIRONMENT", resourceFile.c_str(), 1);
    started = app ? XmwApplication::the(app) : XmwApplication::the("XmwTest");
    if (beforeInitialize) beforeInitialize();
    static char name[] = "xmwtest";
    static char *argv[] = {name, nullptr};
    static int argc = 1;
    started->initialize(&argc, argv);
    return started;
}

// Processes every pending event until the server and the toolkit are quiet.
inline void settle()
{
    XtAppContext app = XmwApplication::the()->appContext();
    Display *display = XmwAppImpl::display();
    for (int round = 0; round < 4; ++round) {
        XSync(display, False);
        while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
    }
}

// Processes events until done() or the time is up; the result of done().
inline bool waitFor(const std::function<bool()> &done, int milliseconds = 2000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline int xdotool(const std::string &arguments)
{
    settle();
    std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    int rc = system(command.c_str());
    settle();
    return rc;
}

// The position of a widget or gadget on the root window.
inline void rootPosition(Widget w, int *x, int *y)
{
    Window child;
    int dx = 0, dy = 0;
    if (!XtIsWidget(w)) {
        dx = ((RectObj)w)->rectangle.x;
        dy = ((RectObj)w)->rectangle.y;
    }
    XTranslateCoordinates(XtDisplayOfObject(w), XtWindowOfObject(w),
                          RootWindowOfScreen(XtScreenOfObject(w)), dx, dy, x, y, &child);
}

// Moves the pointer to the middle of the widget (offset by dx, dy), or clicks there.
inline void pointerTo(Widget w, int dx = 0, int dy = 0, const char *then = "")
{
    settle();
    int x, y;
    rootPosition(w, &x, &y);
    RectObj r = (RectObj)w;
    xdotool("mousemove " + std::to_string(x + r->rectangle.width / 2 + dx) + " " +
            std::to_string(y + r->rectangle.height / 2 + dy) + " " + then);
}

inline void clickOn(Widget w)
{
    pointerTo(w, 0, 0, "click 1");
}

inline bool isViewable(Widget w)
{
    XWindowAttributes a;
    return w && XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) &&
           a.map_state == IsViewable;
}

}  // namespace xmwtest
