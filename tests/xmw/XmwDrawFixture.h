// The application of the framework's drawing tests, started once per test program through
// XmwAppImpl::initialize with the test resource file, and a top-level window holding a drawing
// area. Helpers settle the event queue, read pixels and drive the pointer with xdotool, on the
// shared display fixture (tests/support).
#pragma once

#include "DisplayFixture.h"
#include "FrameworkApp.h"
#include "TestSupport.h"

#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/Shell.h>
#include <X11/Xutil.h>
#include <Xm/DrawingA.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace xmwdraw {

// The application, started on first use with the resource file (a path below the source tree;
// only the first call's file counts).
inline XmwAppImpl *app(const char *resourceFile = "tests/xmw/XmwDrawTest.ad")
{
    return xzavtest::startFrameworkApp(xzavtest::sourcePath(resourceFile), "xmwdrawtest",
                                       "XmwDrawTest");
}

// Handles everything pending until the server and the toolkit are quiet.
inline void settle()
{
    app();
    xzavtest::settleFrameworkApp();
}

// A mapped top-level window with a drawing area of the size, background black (pixel 0).
struct Window {
    Widget shell = nullptr;
    Widget area = nullptr;

    explicit Window(int width = 200, int height = 150)
    {
        Widget top = app()->shell();
        shell = XtVaCreatePopupShell("drawTest", topLevelShellWidgetClass, top, XtNx, 20, XtNy, 20,
                                     nullptr);
        area = XtVaCreateManagedWidget("area", xmDrawingAreaWidgetClass, shell, XmNwidth, width,
                                       XmNheight, height, XmNbackground,
                                       BlackPixelOfScreen(XtScreen(top)), XmNmarginWidth, 0,
                                       XmNmarginHeight, 0, nullptr);
        XtPopup(shell, XtGrabNone);
        waitMapped();
    }
    ~Window()
    {
        if (shell) XtDestroyWidget(shell);
        settle();
    }
    void waitMapped()
    {
        for (int i = 0; i < 200 && !xzavtest::isViewable(area); i++) settle();
        settle();
    }
    unsigned long pixel(int x, int y) const
    {
        return xzavtest::pixel(XtDisplay(area), XtWindow(area), x, y);
    }
    // Number of pixels of the colour in the rectangle.
    int count(int x, int y, int w, int h, unsigned long colour) const
    {
        return xzavtest::countPixels(XtDisplay(area), XtWindow(area), x, y, w, h, colour);
    }
    // The whole window's pixels, for comparing before and after.
    std::string snapshot() const
    {
        Dimension w = 0, h = 0;
        XtVaGetValues(area, XmNwidth, &w, XmNheight, &h, nullptr);
        std::vector<unsigned long> all =
            xzavtest::pixels(XtDisplay(area), XtWindow(area), 0, 0, w, h);
        return std::string(reinterpret_cast<const char *>(all.data()),
                           all.size() * sizeof(unsigned long));
    }
    // Root coordinates of a point of the area.
    void rootOf(int x, int y, int *rx, int *ry) const
    {
        xzavtest::rootPosition(area, rx, ry);
        *rx += x;
        *ry += y;
    }
};

// Runs xdotool with the arguments, then lets the toolkit take the events.
inline int xdotool(const std::string &arguments)
{
    settle();
    int rc = xzavtest::xdotool(arguments);
    settle();
    return rc;
}

}  // namespace xmwdraw
