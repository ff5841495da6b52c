// The application object of the framework's display tests: started once per test program
// through XmwAppImpl::initialize with the resource file named in XENVIRONMENT, and helpers
// that settle the event queue and drive the pointer with xdotool, on the shared display
// fixture (tests/support). Include after <gtest/gtest.h>.
#pragma once

#include "DisplayFixture.h"
#include "FrameworkApp.h"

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

using xzavtest::isViewable;
using xzavtest::rootPosition;

// Installs app (when given, else a plain application object of the class "XmwTest"), sets
// XENVIRONMENT to resourceFile and initializes it with the program name "xmwtest". Later calls
// return the same object (and ignore app: make it only once).
inline XmwAppImpl *startApp(const std::string &resourceFile, XmwAppImpl *app = nullptr,
                            const std::function<void()> &beforeInitialize = nullptr)
{
    return xzavtest::startFrameworkApp(resourceFile, "xmwtest", "XmwTest", app, beforeInitialize);
}

// Processes every pending event until the server and the toolkit are quiet.
inline void settle()
{
    xzavtest::settleFrameworkApp();
}

// Processes events until done() or the time is up; the result of done().
inline bool waitFor(const std::function<bool()> &done, int milliseconds = 2000)
{
    return xzavtest::waitFor(XmwApplication::the()->appContext(), XmwAppImpl::display(), done,
                             milliseconds);
}

// Settles, runs xdotool with the arguments and lets the toolkit take the events.
inline int xdotool(const std::string &arguments)
{
    settle();
    int rc = xzavtest::xdotool(arguments);
    settle();
    return rc;
}

// Moves the pointer to the middle of the widget (offset by dx, dy), or clicks there.
inline void pointerTo(Widget w, int dx = 0, int dy = 0, const char *then = "")
{
    settle();
    xzavtest::pointerTo(w, dx, dy, then);
    settle();
}

inline void clickOn(Widget w)
{
    pointerTo(w, 0, 0, "click 1");
}

}  // namespace xmwtest
