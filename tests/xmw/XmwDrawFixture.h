// The application of the framework's drawing tests, started once per test program through
// XmwAppImpl::initialize with the test resource file, and a top-level window holding a drawing
// area. Helpers settle the event queue, read pixels and drive the pointer with xdotool.
#pragma once

#include "TestSupport.h"

#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/Shell.h>
#include <X11/Xutil.h>
#include <Xm/DrawingA.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace xmwdraw {

// The application, started on first use with the resource file (a path below the source tree;
// only the first call's file counts).
inline XmwAppImpl *app(const char *resourceFile = "tests/xmw/XmwDrawTest.ad")
{
    static XmwAppImpl *instance = nullptr;
    if (!instance) {
        setenv("XENVIRONMENT", xzavtest::sourcePath(resourceFile).c_str(), 1);
        static char arg0[] = "xmwdrawtest";
        static char *argv[] = {arg0, nullptr};
        int argc = 1;
        instance = XmwApplication::the("XmwDrawTest");
        fflush(stdout);
        instance->initialize(&argc, argv);
    }
    return instance;
}

// Handles everything pending until the server and the toolkit are quiet.
inline void settle()
{
    Display *d = XmwAppImpl::display();
    XtAppContext c = app()->appContext();
    for (int round = 0; round < 4; round++) {
        XSync(d, False);
        while (XtAppPending(c)) XtAppProcessEvent(c, XtIMAll);
    }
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
        for (int i = 0; i < 200; i++) {
            settle();
            XWindowAttributes a;
            if (XtIsRealized(area) && XGetWindowAttributes(XtDisplay(area), XtWindow(area), &a) &&
                a.map_state == IsViewable)
                break;
        }
        settle();
    }
    unsigned long pixel(int x, int y) const
    {
        XSync(XtDisplay(area), False);
        XImage *im = XGetImage(XtDisplay(area), XtWindow(area), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!im) return ~0UL;
        unsigned long p = XGetPixel(im, 0, 0);
        XDestroyImage(im);
        return p;
    }
    // Number of pixels of the colour in the rectangle.
    int count(int x, int y, int w, int h, unsigned long colour) const
    {
        XSync(XtDisplay(area), False);
        XImage *im = XGetImage(XtDisplay(area), XtWindow(area), x, y, w, h, AllPlanes, ZPixmap);
        if (!im) return -1;
        int n = 0;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++)
                if (XGetPixel(im, i, j) == colour) n++;
        XDestroyImage(im);
        return n;
    }
    // The whole window's pixels, for comparing before and after.
    std::string snapshot() const
    {
        XSync(XtDisplay(area), False);
        Dimension w = 0, h = 0;
        XtVaGetValues(area, XmNwidth, &w, XmNheight, &h, nullptr);
        XImage *im = XGetImage(XtDisplay(area), XtWindow(area), 0, 0, w, h, AllPlanes, ZPixmap);
        if (!im) return std::string();
        std::string s;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                unsigned long p = XGetPixel(im, i, j);
                s.append(reinterpret_cast<const char *>(&p), sizeof p);
            }
        XDestroyImage(im);
        return s;
    }
    // Root coordinates of a point of the area.
    void rootOf(int x, int y, int *rx, int *ry) const
    {
        ::Window child;
        XTranslateCoordinates(XtDisplay(area), XtWindow(area), RootWindowOfScreen(XtScreen(area)),
                              x, y, rx, ry, &child);
    }
};

// Runs xdotool with the arguments, then lets the toolkit take the events.
inline int xdotool(const std::string &arguments)
{
    settle();
    std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    int rc = system(command.c_str());
    settle();
    return rc;
}

}  // namespace xmwdraw
