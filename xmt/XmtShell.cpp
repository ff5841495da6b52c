// Shells, cursors and modal waits.
#include "XmtShell.h"
#include "XmtAppResources.h"
#include "XmtConverters.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/Display.h>
#include <Xm/Protocols.h>
#include <Xm/AtomMgr.h>

Widget XmtGetShell(Widget w)
{
    while (w && !XtIsShell(w)) w = XtParent(w);
    return w;
}

Widget XmtGetTopLevelShell(Widget w)
{
    while (w && !XtIsTopLevelShell(w)) w = XtParent(w);
    return w;
}

Widget XmtGetApplicationShell(Widget w)
{
    if (!w) return NULL;
    while (XtParent(w)) w = XtParent(w);
    return w;
}

static Visual *ShellVisual(Widget shell)
{
    return ((ShellWidget)shell)->shell.visual;
}

Visual *XmtGetVisual(Widget w)
{
    Widget shell = XmtGetShell(w);
    Visual *v = shell ? ShellVisual(shell) : NULL;
    if (!v || v == (Visual *)CopyFromParent) v = DefaultVisualOfScreen(XtScreen(w));
    return v;
}

void _XmtFetchVisual(Widget w, Cardinal *size, XrmValue *value)
{
    static Visual *visual;
    visual = XmtGetVisual(w);
    value->addr = (XPointer)&visual;
    value->size = sizeof(Visual *);
}

// ---------------------------------------------------------------------------------------------
// Visual inheritance.

static XtInitProc previous_shell_initialize = NULL;

static void InheritVisualInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    if (previous_shell_initialize) (*previous_shell_initialize)(request, set, args, n);
    ShellWidget sw = (ShellWidget)set;
    if ((sw->shell.visual == NULL || sw->shell.visual == (Visual *)CopyFromParent) &&
        XtParent(set)) {
        Widget s = XmtGetShell(XtParent(set));
        if (s) sw->shell.visual = ShellVisual(s);
    }
}

void XmtPatchVisualInheritance(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    previous_shell_initialize = shellClassRec.core_class.initialize;
    shellClassRec.core_class.initialize = InheritVisualInitialize;
}

// ---------------------------------------------------------------------------------------------
// Window-manager protocols.

void XmtAddDeleteCallback(Widget shell, int response, XtCallbackProc proc, XtPointer data)
{
    static Atom wm_delete_window = None, wm_protocols = None;
    if (wm_delete_window == None) {
        wm_protocols = XmInternAtom(XtDisplay(shell), (String) "WM_PROTOCOLS", False);
        wm_delete_window = XmInternAtom(XtDisplay(shell), (String) "WM_DELETE_WINDOW", False);
    }
    XtVaSetValues(shell, XmNdeleteResponse, response, NULL);
    XmAddProtocolCallback(shell, wm_protocols, wm_delete_window, proc, data);
}

void XmtAddSaveYourselfCallback(Widget shell, XtCallbackProc proc, XtPointer data)
{
    static bool registered = false;
    if (!XtIsApplicationShell(shell)) {
        XmtWarningMsg("XmtAddSaveYourselfCallback", "badShell",
                      "specified shell '%s' is not an ApplicationShell.", XtName(shell));
        return;
    }
    if (registered) {
        XmtWarningMsg("XmtAddSaveYourselfCallback", "multiple",
                      "only one callback may be registered per process.");
        return;
    }
    registered = true;
    Atom wm_protocols = XmInternAtom(XtDisplay(shell), (String) "WM_PROTOCOLS", False);
    Atom save = XmInternAtom(XtDisplay(shell), (String) "WM_SAVE_YOURSELF", False);
    XmAddProtocolCallback(shell, wm_protocols, save, proc, data);
}

// ---------------------------------------------------------------------------------------------
// Raising, iconifying and focusing.

void XmtIconifyShell(Widget w)
{
    Widget shell = XmtGetShell(w);
    if (!shell || !XtIsTopLevelShell(shell)) {
        XmtWarningMsg("XmtIconifyShell", "badShell", "Shell widget '%s' is not a TopLevelShell.",
                      shell ? XtName(shell) : "");
        return;
    }
    XtVaSetValues(shell, XtNiconic, True, NULL);
}

void XmtDeiconifyShell(Widget w)
{
    Widget shell = XmtGetShell(w);
    if (!shell || !XtIsTopLevelShell(shell)) {
        XmtWarningMsg("XmtDeiconifyShell", "badShell", "Shell widget '%s' is not a TopLevelShell.",
                      shell ? XtName(shell) : "");
        return;
    }
    XtVaSetValues(shell, XtNiconic, False, NULL);
    if (XtIsRealized(shell)) XMapWindow(XtDisplay(shell), XtWindow(shell));
}

void XmtRaiseShell(Widget w)
{
    Widget shell = XmtGetShell(w);
    if (!shell || !XtIsRealized(shell)) return;
    if (XtIsTopLevelShell(shell)) XmtDeiconifyShell(shell);
    XRaiseWindow(XtDisplay(shell), XtWindow(shell));
}

void XmtLowerShell(Widget w)
{
    Widget shell = XmtGetShell(w);
    if (shell && XtIsRealized(shell)) XLowerWindow(XtDisplay(shell), XtWindow(shell));
}

static void Focus(Widget shell)
{
    if (!shell || !XtIsRealized(shell)) return;
    XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent,
                   XtLastTimestampProcessed(XtDisplay(shell)));
}

void XmtSetFocusToShell(Widget w)
{
    Widget shell = XmtGetShell(w);
    XmtRaiseShell(shell);
    Focus(shell);
}

void XmtWarpToShell(Widget w)
{
    Widget shell = XmtGetShell(w);
    XmtRaiseShell(shell);
    if (!shell || !XtIsRealized(shell)) return;
    XWarpPointer(XtDisplay(shell), None, XtWindow(shell), 0, 0, 0, 0, shell->core.width / 2,
                 shell->core.height / 2);
    Focus(shell);
}

void XmtMoveShellToPointer(Widget w)
{
    Widget shell = XmtGetShell(w);
    XmtRaiseShell(shell);
    if (!shell) return;
    Window root, child;
    int rx, ry, wx, wy;
    unsigned int mask;
    Screen *s = XtScreen(shell);
    if (!XQueryPointer(XtDisplay(shell), RootWindowOfScreen(s), &root, &child, &rx, &ry, &wx, &wy,
                       &mask))
        return;
    int width = shell->core.width + 2 * shell->core.border_width;
    int height = shell->core.height + 2 * shell->core.border_width;
    int x = rx - width / 2, y = ry - height / 2;
    if (x > WidthOfScreen(s) - width) x = WidthOfScreen(s) - width;
    if (y > HeightOfScreen(s) - height) y = HeightOfScreen(s) - height;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    XtVaSetValues(shell, XtNx, (Position)x, XtNy, (Position)y, NULL);
    Focus(shell);
}

void XmtFocusShell(Widget w)
{
    static int style = -1;
    if (style < 0) {
        static String names[] = {(String) "focus", (String) "move", (String) "none",
                                 (String) "warp"};
        static int values[] = {1, 3, 0, 2};
        XmtRegisterEnumConverter((String) "FocusStyle", names, values, 4, NULL);
        int value = -1;
        XtResource r = {
            (String) "focusStyle", (String) "FocusStyle", (String) "FocusStyle", sizeof(int), 0,
            (String)XtRImmediate,  (XtPointer)-1};
        XtGetApplicationResources(XmtGetApplicationShell(w), &value, &r, 1, NULL, 0);
        if (value < 0 || value > 3) value = XmIsMotifWMRunning(XmtGetApplicationShell(w)) ? 1 : 0;
        style = value;
    }
    switch (style) {
    case 1: XmtSetFocusToShell(w); break;
    case 2: XmtWarpToShell(w); break;
    case 3: XmtMoveShellToPointer(w); break;
    default: XmtRaiseShell(w); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Cursors.

void XmtDisplayCursor(Widget w, Cursor cursor)
{
    Widget shell = XmtGetShell(w);
    if (!shell || !XtIsRealized(shell)) return;
    XDefineCursor(XtDisplay(shell), XtWindow(shell), cursor);
    XFlush(XtDisplay(shell));
}

void XmtDisplayBusyCursor(Widget w)
{
    XmtAppResources *r = XmtGetAppResources(w);
    XmtDisplayCursor(w, r ? r->busyCursor : None);
}

void XmtDisplayDefaultCursor(Widget w)
{
    XmtAppResources *r = XmtGetAppResources(w);
    XmtDisplayCursor(w, r ? r->cursor : None);
}

// ---------------------------------------------------------------------------------------------
// Waits and discarders.

void XmtWaitUntilCleared(Widget w, Boolean *flag)
{
    XtAppContext app = XtWidgetToApplicationContext(w);
    Display *dpy = XtDisplay(w);
    while (*flag) XtAppProcessEvent(app, XtIMAll);
    // w may have been destroyed while the flag was waited for: only the display is used now.
    XSync(dpy, False);
    XmUpdateDisplay(XmGetXmDisplay(dpy));
}

static bool Viewable(Widget w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a)) return true;
    return a.map_state == IsViewable;
}

void XmtWaitUntilMapped(Widget w)
{
    Widget shell = XmtGetShell(w);
    Widget top = XmtGetTopLevelShell(w);
    if (!shell || !top || !XtIsRealized(shell) || !XtIsRealized(top)) return;
    XtAppContext app = XtWidgetToApplicationContext(w);
    for (;;) {
        if (shell->core.being_destroyed || Viewable(shell)) break;
        if (top != shell && !Viewable(top)) break;
        // A pop-up shell that is not popped up will not be mapped: do not wait for it.
        if (XtParent(shell) && !((ShellWidget)shell)->shell.popped_up && !(XtIsManaged(shell)))
            break;
        XEvent event;
        XtAppNextEvent(app, &event);
        XtDispatchEvent(&event);
    }
    XmUpdateDisplay(top);
}

void XmtDiscardButtonEvents(Widget w)
{
    Display *dpy = XtDisplay(w);
    XEvent event;
    XSync(dpy, False);
    while (XCheckMaskEvent(
        dpy, ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ButtonMotionMask, &event)) {}
}

void XmtDiscardKeyPressEvents(Widget w)
{
    Display *dpy = XtDisplay(w);
    XEvent event;
    XSync(dpy, False);
    while (XCheckMaskEvent(dpy, KeyPressMask, &event)) {}
}
