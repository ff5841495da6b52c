// The test display, an application context and root shells for the tools-layer tests.
#pragma once

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "XmtTestWarnings.h"

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace xmttest {

struct TestApp {
    XtAppContext app = nullptr;
    Display *display = nullptr;
};

// One application context and display connection per process, opened on first use.
inline TestApp &testApp()
{
    static TestApp t;
    if (!t.app) {
        XtToolkitInitialize();
        t.app = XtCreateApplicationContext();
        int argc = 1;
        static char name[] = "xmtTest";
        static char *argv[] = {name, nullptr};
        const char *where = getenv("DISPLAY");
        t.display = XtOpenDisplay(t.app, where, "xmtTest", "XmtTest", nullptr, 0, &argc, argv);
    }
    return t;
}

// A fresh application shell on the given screen (its default visual, depth and colormap).
inline Widget makeShell(const char *name, int screen = 0)
{
    TestApp &t = testApp();
    if (!t.display) return nullptr;
    Screen *s = ScreenOfDisplay(t.display, screen);
    Arg args[4];
    Cardinal n = 0;
    XtSetArg(args[n], XtNscreen, s);
    ++n;
    XtSetArg(args[n], XtNdepth, DefaultDepthOfScreen(s));
    ++n;
    XtSetArg(args[n], XtNcolormap, DefaultColormapOfScreen(s));
    ++n;
    XtSetArg(args[n], XtNvisual, DefaultVisualOfScreen(s));
    ++n;
    return XtAppCreateShell(name, "XmtTest", applicationShellWidgetClass, t.display, args, n);
}

// Adds resource lines to a screen's database.
inline void addResources(int screen, const std::string &lines)
{
    TestApp &t = testApp();
    XrmDatabase db = XtScreenDatabase(ScreenOfDisplay(t.display, screen));
    XrmDatabase more = XrmGetStringDatabase(lines.c_str());
    XrmCombineDatabase(more, &db, True);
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

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(testApp().display, nullptr) << "no test display";
        captureWarnings(testApp().app);
    }
};

}  // namespace xmttest
