// The shared X setup of the display tests: one application context, display and root shell,
// the registrations of the tools layer, warnings captured.
#pragma once

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "../xmt_base/XmtTestWarnings.h"

#include "XmtAppResources.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmtProcedures.h"

#include <X11/Shell.h>
#include <X11/StringDefs.h>

#include <string>

namespace xmtbuild {

struct Env {
    XtAppContext app = nullptr;
    Display *dpy = nullptr;
    Widget root = nullptr;
};

inline Env &env()
{
    static Env e;
    if (e.root == nullptr) {
        XtToolkitInitialize();
        e.app = XtCreateApplicationContext();
        int argc = 1;
        char arg0[] = "xmtbuild";
        char *argv[] = {arg0, nullptr};
        e.dpy = XtOpenDisplay(e.app, nullptr, "xmtbuild", "XmtBuild", nullptr, 0, &argc, argv);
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
        xmttest::captureWarnings(env().app);
    }
    Widget root() { return env().root; }
    Display *dpy() { return env().dpy; }
};

}  // namespace xmtbuild
