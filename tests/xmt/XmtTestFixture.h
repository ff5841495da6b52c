// Tools-layer widgets under the test X server: registrations, realized shells, settling the
// event queue, and driving the pointer and keyboard with xdotool.
#pragma once

#include "../xmt_base/DisplayFixture.h"

#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtInitialize.h"
#include "XmtLayout.h"
#include "XmtProcedures.h"
#include "XmtSymbols.h"

#include <X11/IntrinsicP.h>
#include <X11/RectObjP.h>
#include <Xm/Display.h>
#include <Xm/Screen.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace xmttest {

inline void registerWidgetsLayer()
{
    // Motif's display and screen objects exist before the layer's colour converter, as after
    // XmtInitialize.
    XmGetXmDisplay(testApp().display);
    XmGetXmScreen(DefaultScreenOfDisplay(testApp().display));
    XmtRegisterAll();
}

// Processes every pending event until the server and the toolkit are quiet.
inline void settle()
{
    TestApp &t = testApp();
    XSync(t.display, False);
    for (int round = 0; round < 4; round++) {
        while (XtAppPending(t.app)) XtAppProcessEvent(t.app, XtIMAll);
        XSync(t.display, False);
    }
}

// Runs an xdotool command line (arguments after "xdotool"), then lets the toolkit take the
// events it caused.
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

// Clicks button 1 in the middle of a widget (real pointer events through the XTEST extension).
inline void clickOn(Widget w, int button = 1)
{
    int x, y;
    settle();
    rootPosition(w, &x, &y);
    char buf[128];
    RectObj r = (RectObj)w;
    snprintf(buf, sizeof buf, "mousemove %d %d click %d", x + r->rectangle.width / 2,
             y + r->rectangle.height / 2, button);
    xdotool(buf);
}

// Gives the keyboard focus to the shell's window.
inline void focusOn(Widget shell)
{
    settle();
    XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
    settle();
}

class WidgetsTest : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        registerWidgetsLayer();
    }
    void TearDown() override
    {
        if (shell) XtDestroyWidget(shell);
        shell = nullptr;
        settle();
    }
    Widget newShell(const char *name)
    {
        shell = makeShell(name);
        XtVaSetValues(shell, XtNallowShellResize, True, NULL);
        return shell;
    }
    void realize()
    {
        XtRealizeWidget(shell);
        settle();
        // Without a window manager the first map may take a moment to reach the screen.
        for (int i = 0; i < 50 && !isViewable(shell); ++i) settle();
    }
    static bool isViewable(Widget w)
    {
        XWindowAttributes a;
        return XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) &&
               a.map_state == IsViewable;
    }
    Widget shell = nullptr;
};

}  // namespace xmttest
