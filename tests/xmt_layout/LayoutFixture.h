// Layout widgets under the test X server: registrations, building a layout from a layout
// string in a shell, geometry and pixel read-back.
#pragma once

#include "../xmt_base/DisplayFixture.h"

#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtLayoutP.h"

#include <X11/Xutil.h>
#include <Xm/Xm.h>

namespace xmttest {

inline void registerLayoutLayer()
{
    XmtRegisterPixelConverter();
    XmtRegisterBitmapConverter();
    XmtRegisterBitmaskConverter();
    XmtRegisterPixmapConverter();
    XmtRegisterWidgetConverter();
    XmtRegisterXmStringConverter();
    XmtRegisterFontListConverter();
    XmtRegisterStringListConverter();
    XmtRegisterMotifWidgets();
    XmtRegisterXmtWidgets();
    XmtRegisterLayoutWidgets();
    XmtRegisterLayoutParser();
    XmtRegisterLayoutTypeHooks();
}

struct Geometry {
    int x, y, w, h;
    bool operator==(const Geometry &o) const
    {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

inline std::ostream &operator<<(std::ostream &os, const Geometry &g)
{
    return os << "(" << g.x << "," << g.y << " " << g.w << "x" << g.h << ")";
}

inline Geometry geometryOf(Widget w)
{
    return {w->core.x, w->core.y, w->core.width, w->core.height};
}

// Lets the server and the toolkit settle: processes the pending X events (timers are left to
// the loops that wait for them, so that a repeating timer cannot keep this spinning).
inline void settle()
{
    TestApp &t = testApp();
    for (int round = 0; round < 3; round++) {
        XSync(t.display, False);
        for (int i = 0; i < 10000 && (XtAppPending(t.app) & XtIMXEvent); i++)
            XtAppProcessEvent(t.app, XtIMXEvent);
    }
}

class LayoutTest : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        registerLayoutLayer();
    }
    void TearDown() override
    {
        if (shell) XtDestroyWidget(shell);
        shell = nullptr;
        settle();
    }

    // A shell holding a layout built from text; extra arguments for the layout.
    Widget build(const char *text, std::vector<Arg> extra = {}, bool realize = true)
    {
        shell = makeShell("layoutShell");
        XtVaSetValues(shell, XmNallowShellResize, True, NULL);
        Arg a;
        std::vector<Arg> args;
        XtSetArg(a, XmtNlayout, text);
        args.push_back(a);
        XtSetArg(a, XmNbackground, WhitePixelOfScreen(XtScreen(shell)));
        args.push_back(a);
        XtSetArg(a, XmNforeground, BlackPixelOfScreen(XtScreen(shell)));
        args.push_back(a);
        for (auto &e : extra) args.push_back(e);
        layout = XmtCreateLayout(shell, (String) "layout", args.data(), (Cardinal)args.size());
        XtManageChild(layout);
        if (realize) {
            XtRealizeWidget(shell);
            settle();
        }
        return layout;
    }

    Widget child(const char *name) { return XtNameToWidget(layout, name); }

    void resizeShell(int w, int h)
    {
        XtVaSetValues(shell, XtNwidth, (Dimension)w, XtNheight, (Dimension)h, NULL);
        settle();
    }

    // The layout window's pixels.
    unsigned long pixel(int x, int y)
    {
        XImage *img =
            XGetImage(XtDisplay(layout), XtWindow(layout), x, y, 1, 1, AllPlanes, ZPixmap);
        unsigned long p = XGetPixel(img, 0, 0);
        XDestroyImage(img);
        return p;
    }

    Widget shell = nullptr;
    Widget layout = nullptr;
};

}  // namespace xmttest
