// Steps run from a timer while a modal dialog's nested event loop waits: each step is retried
// every 20 ms until it returns true; after about 10 s the script gives up and calls its rescue,
// so that a test fails instead of hanging. Helpers to find the tools layer's dialogs.
#pragma once

#include "AppFixture.h"
#include "XzavDemoParam.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/FileSB.h>
#include <Xm/MessageB.h>

#include <functional>
#include <string.h>
#include <vector>

namespace xzavapp {

struct Script {
    std::vector<std::function<bool()>> steps;
    size_t current = 0;
    int ticks = 0;
    bool timedOut = false;
    std::function<void()> rescue;
};

inline Script *&runningScript()
{
    static Script *s = nullptr;
    return s;
}

inline void scriptTick(XtPointer, XtIntervalId *)
{
    Script *s = runningScript();
    if (!s || s->current >= s->steps.size()) return;
    if (s->steps[s->current]()) s->current++;
    if (++s->ticks > 500) {
        s->timedOut = true;
        s->current = s->steps.size();
        if (s->rescue) s->rescue();
        return;
    }
    XtAppAddTimeOut(appContext(), 20, scriptTick, nullptr);
}

inline void startScript(Script &s)
{
    runningScript() = &s;
    XtAppAddTimeOut(appContext(), 20, scriptTick, nullptr);
}

inline bool viewable(Widget w)
{
    if (!w || !XtIsRealized(w)) return false;
    XWindowAttributes a;
    XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a);
    return a.map_state == IsViewable;
}

// The first managed child of a viewable pop-up shell below w whose child passes the test.
inline Widget findShown(Widget w, const std::function<bool(Widget)> &test)
{
    if (!w || !XtIsWidget(w)) return nullptr;
    for (Cardinal i = 0; i < w->core.num_popups; i++) {
        Widget s = w->core.popup_list[i];
        if (s->core.being_destroyed) continue;
        CompositeWidget c = (CompositeWidget)s;
        for (Cardinal k = 0; k < c->composite.num_children; k++) {
            Widget child = c->composite.children[k];
            if (XtIsManaged(child) && viewable(s) && test(child)) return child;
        }
        if (Widget found = findShown(s, test)) return found;
    }
    if (XtIsComposite(w)) {
        CompositeWidget c = (CompositeWidget)w;
        for (Cardinal k = 0; k < c->composite.num_children; k++)
            if (Widget found = findShown(c->composite.children[k], test)) return found;
    }
    return nullptr;
}

inline Widget shownFileDialog()
{
    return findShown(XmwApplication::the()->shell(),
                     [](Widget w) { return XmIsFileSelectionBox(w) != 0; });
}

inline Widget shownMessage()
{
    return findShown(XmwApplication::the()->shell(), [](Widget w) {
        return XmIsMessageBox(w) && !XmIsFileSelectionBox(w) &&
               strcmp(XtName(XtParent(w)), "xmtMessageDialogShell") == 0;
    });
}

// The text of a compound string.
inline std::string textOf(XmString s)
{
    std::string out;
    XmStringContext ctx;
    if (!s || !XmStringInitContext(&ctx, s)) return out;
    char *text;
    XmStringCharSet tag;
    XmStringDirection dir;
    Boolean sep;
    while (XmStringGetNextSegment(ctx, &text, &tag, &dir, &sep)) {
        out += text ? text : "";
        if (sep) out += "\n";
        XtFree(text);
        XtFree(tag);
    }
    XmStringFreeContext(ctx);
    return out;
}

inline std::string messageText(Widget box)
{
    XmString m = nullptr;
    XtVaGetValues(box, XmNmessageString, &m, nullptr);
    std::string s = textOf(m);
    XmStringFree(m);
    return s;
}

// Presses Return in a dialog (its default button) through the X server, without pumping events
// (for use inside a script).
inline void pressReturnIn(Widget dialog)
{
    Widget shell = XtParent(dialog);
    XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
    XSync(XtDisplay(shell), False);
    EXPECT_EQ(system("xdotool key Return >/dev/null 2>&1"), 0);
}

// Replaces the file dialog's name with a text typed at the keyboard and presses Return.
inline void typeFileName(Widget fileBox, const std::string &name)
{
    Widget shell = XtParent(fileBox);
    Widget field = XmFileSelectionBoxGetChild(fileBox, XmDIALOG_TEXT);
    XmTextSetString(field, (String) "");
    XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
    XSync(XtDisplay(shell), False);
    std::string cmd =
        "xdotool type --delay 2 -- '" + name + "' >/dev/null 2>&1 && xdotool key Return";
    EXPECT_EQ(system(cmd.c_str()), 0);
}

// Without a window manager every top-level window starts at the top left: the main window moves
// to the right so that the windows opened later do not cover its buttons.
inline void mainWindowAside()
{
    Widget w = find("*openBtn");
    while (w && !XtIsShell(w)) w = XtParent(w);
    if (!w) return;
    XMoveWindow(XtDisplay(w), XtWindow(w), 840, 0);
    XRaiseWindow(XtDisplay(w), XtWindow(w));
    pump(0.3);
}

// Types a demo speed into the main window's field, the window brought forward for it (aside, its
// field lies off the screen), and puts the window aside again.
inline void typeSpeed(int speed)
{
    Widget main = find("*speed");
    while (main && !XtIsShell(main)) main = XtParent(main);
    ASSERT_NE(main, nullptr);
    XMoveWindow(XtDisplay(main), XtWindow(main), 0, 0);
    XRaiseWindow(XtDisplay(main), XtWindow(main));
    pump(0.3);
    typeInto(find("*speed"), std::to_string(speed));
    ASSERT_EQ(XzavDemoParam::the()->speed(), speed);
    mainWindowAside();
}

}  // namespace xzavapp
