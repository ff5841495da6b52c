// A toolkit application on the test display for the widget tests: a top-level shell, event
// processing until the server is idle, and pixel reads from a window.
#pragma once

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <unistd.h>

class WidgetTestApp {
public:
    WidgetTestApp()
    {
        XtToolkitInitialize();
        app = XtCreateApplicationContext();
        int argc = 0;
        dpy = XtOpenDisplay(app, nullptr, "widgettest", "WidgetTest", nullptr, 0, &argc, nullptr);
        if (!dpy) return;
        shell = XtVaAppCreateShell("widgettest", "WidgetTest", applicationShellWidgetClass, dpy,
                                   XtNx, 0, XtNy, 0, nullptr);
    }
    ~WidgetTestApp()
    {
        if (shell) XtDestroyWidget(shell);
        if (dpy) {
            flush();
            XtCloseDisplay(dpy);
        }
        XtDestroyApplicationContext(app);
    }

    // Handles events until nothing is pending after a round trip, waiting for a window to be
    // mapped first when one is given.
    void flush(Widget mapped = nullptr)
    {
        for (int round = 0; round < 200; round++) {
            XSync(dpy, False);
            bool any = false;
            while (XtAppPending(app) & XtIMXEvent) {
                XtAppProcessEvent(app, XtIMXEvent);
                any = true;
            }
            if (mapped && XtIsRealized(mapped)) {
                XWindowAttributes a;
                XGetWindowAttributes(dpy, XtWindow(mapped), &a);
                if (a.map_state != IsViewable) {
                    usleep(5000);
                    continue;
                }
                mapped = nullptr;
            }
            if (!any) {
                usleep(20000);
                XSync(dpy, False);
                if (!(XtAppPending(app) & XtIMXEvent)) return;
            }
        }
    }

    unsigned long pixel(Widget w, int x, int y)
    {
        XImage *im = XGetImage(dpy, XtWindow(w), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!im) return ~0UL;
        unsigned long p = XGetPixel(im, 0, 0);
        XDestroyImage(im);
        return p;
    }

    XtAppContext app = nullptr;
    Display *dpy = nullptr;
    Widget shell = nullptr;
};
