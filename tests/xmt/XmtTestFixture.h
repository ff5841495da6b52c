// The tools layer's tests on top of the shared display fixture (tests/support/DisplayFixture.h):
// the application opened as "xmtTest" of class "XmtTest", the layer's registrations, and the
// test classes of the layout widgets, the other widgets and the resource-built widget trees.
#pragma once

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "TestSupport.h"

#include "XmtAppResources.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmtInitialize.h"
#include "XmtLayoutP.h"
#include "XmtProcedures.h"
#include "XmtSymbols.h"

#include <X11/IntrinsicP.h>
#include <X11/RectObjP.h>
#include <Xm/Display.h>
#include <Xm/Screen.h>
#include <Xm/Xm.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace xmttest {

using xzavtest::captureContext;
using xzavtest::captureHandler;
using xzavtest::captureWarnings;
using xzavtest::Message;
using xzavtest::messages;
using xzavtest::rootPosition;
using xzavtest::takeWarnings;

using TestApp = xzavtest::DisplayApp;

// The program's application context and display, opened on first use.
inline TestApp &testApp()
{
    return xzavtest::displayApp("xmtTest", "XmtTest");
}

// A fresh application shell of class "XmtTest" on the given screen.
inline Widget makeShell(const char *name, int screen = 0)
{
    if (!testApp().display) return nullptr;
    return xzavtest::makeShell(name, screen, "XmtTest");
}

// Adds resource lines to a screen's database.
inline void addResources(int screen, const std::string &lines)
{
    xzavtest::addResources(testApp().display, screen, lines);
}

// Writes a file below dir, creating its directories; returns its full path.
inline std::string put(const xzavtest::TempDir &dir, const std::string &relative,
                       const std::string &contents)
{
    std::filesystem::path full = std::filesystem::path(dir.path()) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full) << contents;
    return full.string();
}

// Processes every pending event, timer and input until the server and the toolkit are quiet.
inline void settle()
{
    xzavtest::settle(testApp().app, testApp().display);
}

// Settles, runs an xdotool command line and lets the toolkit take the events it caused.
inline int xdotool(const std::string &arguments)
{
    settle();
    int rc = xzavtest::xdotool(arguments);
    settle();
    return rc;
}

// Clicks a button in the middle of a widget or gadget.
inline void clickOn(Widget w, int button = 1)
{
    settle();
    xzavtest::clickWidget(w, button);
    settle();
}

// Gives the keyboard focus to the shell's window.
inline void focusOn(Widget shell)
{
    settle();
    XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
    settle();
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(testApp().display, nullptr) << "no test display";
        captureWarnings(testApp().app);
    }
};

// ---- Layout widgets -------------------------------------------------------------------------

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

    // The layout tests settle X events only: timers are left to the loops that wait for them,
    // so that a repeating timer cannot keep this spinning.
    static void settle() { xzavtest::settle(testApp().app, testApp().display, XtIMXEvent, 3); }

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
        return xzavtest::pixel(XtDisplay(layout), XtWindow(layout), x, y);
    }

    Widget shell = nullptr;
    Widget layout = nullptr;
};

// ---- The other widgets ----------------------------------------------------------------------

inline void registerWidgetsLayer()
{
    // Motif's display and screen objects exist before the layer's colour converter, as after
    // XmtInitialize.
    XmGetXmDisplay(testApp().display);
    XmGetXmScreen(DefaultScreenOfDisplay(testApp().display));
    XmtRegisterAll();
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
    static bool isViewable(Widget w) { return xzavtest::isViewable(w); }
    Widget shell = nullptr;
};

}  // namespace xmttest

// ---- Widget trees built from resources ------------------------------------------------------

namespace xmtbuild {

struct Env {
    XtAppContext app = nullptr;
    Display *dpy = nullptr;
    Widget root = nullptr;
};

// The application opened as "xmtbuild" of class "XmtBuild", a root shell of that name, and
// every registration of the layer.
inline Env &env()
{
    static Env e;
    if (e.root == nullptr) {
        xzavtest::DisplayApp &t = xzavtest::displayApp("xmtbuild", "XmtBuild");
        e.app = t.app;
        e.dpy = t.display;
        if (e.dpy == nullptr) return e;
        e.root = XtVaAppCreateShell("xmtbuild", "XmtBuild", applicationShellWidgetClass, e.dpy,
                                    XtNwidth, 10, XtNheight, 10, NULL);
        XmtRegisterMotifWidgets();
        XmtRegisterXmtWidgets();
        XmtRegisterPixelConverter();
        XmtRegisterBitmapConverter();
        XmtRegisterBitmaskConverter();
        XmtRegisterPixmapConverter();
        XmtRegisterColorTableConverter();
        XmtRegisterWidgetConverter();
        XmtRegisterCallbackConverter();
        XmtRegisterXmStringConverter();
        XmtRegisterFontListConverter();
        XmtRegisterStringListConverter();
        XmtRegisterPixmapListConverter();
        XmtRegisterUnixProcedures();
        XmtRegisterXtProcedures();
        XmtRegisterXmtProcedures();
        XmtInitializeApplicationShell(e.root, nullptr, 0);
    }
    return e;
}

// Adds resource lines ("name: value") to the screen database of the root shell.
inline void resources(const char *const *lines)
{
    XrmDatabase db = XtScreenDatabase(XtScreen(env().root));
    for (; *lines; lines++) XrmPutLineResource(&db, *lines);
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(env().root, nullptr) << "no display";
        xzavtest::captureWarnings(env().app);
    }
    Widget root() { return env().root; }
    Display *dpy() { return env().dpy; }
};

}  // namespace xmtbuild
