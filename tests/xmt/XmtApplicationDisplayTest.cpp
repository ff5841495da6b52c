// A client started through XmtInitialize builds its main window from resources: a menu bar from
// item lists, a chooser and an input field bound to symbols, and a working dialog; it is then
// worked from the keyboard and the mouse.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "XmtChooser.h"
#include "XmtCreate.h"
#include "XmtInitialize.h"
#include "XmtInputField.h"
#include "XmtMenu.h"
#include "XmtProcedures.h"
#include "XmtSymbols.h"
#include "XmtWorkingBox.h"

#include <X11/IntrinsicP.h>
#include <X11/RectObjP.h>
#include <Xm/MainW.h>
#include <Xm/ToggleB.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

XtAppContext app = nullptr;
Widget top = nullptr;
Display *display = nullptr;
std::vector<std::string> saved;
int mode = 0;
char name[16] = "";
Boolean verbose = False;

void save(Widget, XtPointer what, XtPointer)
{
    saved.push_back((const char *)what);
}

void settle()
{
    for (int round = 0; round < 4; ++round) {
        XSync(display, False);
        while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
    }
}

void xdotool(const std::string &arguments)
{
    settle();
    std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    ASSERT_EQ(system(command.c_str()), 0);
    settle();
}

void clickOn(Widget w)
{
    settle();
    Window child;
    int x, y;
    RectObj r = (RectObj)w;
    int dx = XtIsWidget(w) ? 0 : r->rectangle.x, dy = XtIsWidget(w) ? 0 : r->rectangle.y;
    XTranslateCoordinates(XtDisplayOfObject(w), XtWindowOfObject(w),
                          RootWindowOfScreen(XtScreenOfObject(w)), dx, dy, &x, &y, &child);
    xdotool("mousemove " + std::to_string(x + r->rectangle.width / 2) + " " +
            std::to_string(y + r->rectangle.height / 2) + " click 1");
}

bool viewable(Widget w)
{
    XWindowAttributes a;
    return XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) &&
           a.map_state == IsViewable;
}

String fallback[] = {
    (String) "Xapp.xmtChildren: XmMainWindow main;",
    (String) "*main.xmtChildren: XmtMenubar bar; XmtLayout work; unmanaged XmtWorkingDialog busy;",
    (String) "*bar.items: \"_File\" -> filePane;",
    (String) "*filePane.items: Toggle \"_Verbose\" $verbose; \"_Save\" [Ctrl+s] save(file);",
    (String) "*work.xmtChildren: XmtChooser mode; XmtInputField field;",
    (String) "*mode.strings: \"Walk\" \"Drive\" \"Fly\"",
    (String) "*mode.symbolName: mode",
    (String) "*field.bufferSymbolName: name",
    (String) "*field.columns: 15",
    (String) "*busy.message: Loading the network",
    NULL,
};

TEST(Application, BuiltFromResourcesAndWorkedByKeyboardAndMouse)
{
    int argc = 2;
    char prog[] = "xapp", opt[] = "-fullcmap";
    char *argv[] = {prog, opt, nullptr};
    top = XmtInitialize(&app, (String) "Xapp", NULL, 0, &argc, argv, fallback, NULL, 0);
    ASSERT_NE(top, nullptr);
    display = XtDisplay(top);
    XmtRegisterAll();
    XmtRegisterCallbackProcedure((String) "save", save, (String)XtRString);
    XmtVaRegisterSymbols("mode", XtRInt, sizeof(int), &mode, "name", XmtRBuffer, sizeof name, name,
                         "verbose", XtRBoolean, sizeof(Boolean), &verbose, NULL);
    XtVaSetValues(top, XtNallowShellResize, True, NULL);
    XmtCreateChildren(top);
    Widget bar = XtNameToWidget(top, "main.bar");
    Widget chooser = XtNameToWidget(top, "main.work.mode");
    Widget field = XtNameToWidget(top, "main.work.field");
    Widget busy = XtNameToWidget(top, "main*busy");
    ASSERT_TRUE(bar && chooser && field && busy);
    Widget menuBar = nullptr;
    XtVaGetValues(XtNameToWidget(top, "main"), XmNmenuBar, &menuBar, NULL);
    EXPECT_EQ(menuBar, bar);
    XtRealizeWidget(top);
    for (int i = 0; i < 50 && !viewable(top); ++i) settle();
    // Every window of the tree is on the private colormap.
    XWindowAttributes a;
    XGetWindowAttributes(XtDisplay(field), XtWindow(field), &a);
    EXPECT_NE(a.colormap, DefaultColormapOfScreen(XtScreen(top)));

    // Mouse: a chooser item sets the symbol; keyboard: the field fills its buffer.
    clickOn(XtNameToWidget(chooser, "item2"));
    EXPECT_EQ(mode, 2);
    clickOn(field);
    xdotool("type Ada");
    xdotool("key Return");
    EXPECT_STREQ(name, "Ada");
    EXPECT_STREQ(XmtInputFieldGetString(field), "Ada");
    // The accelerator and the menu from the mouse.
    xdotool("key ctrl+s");
    EXPECT_EQ(saved, std::vector<std::string>{"file"});
    clickOn(XtNameToWidget(bar, "cascade0"));
    Widget toggle = XtNameToWidget(bar, "*filePane.toggle0");
    for (int i = 0; i < 50 && !viewable(toggle); ++i) settle();
    clickOn(toggle);
    EXPECT_TRUE(verbose);
    // The working dialog shown and polled.
    XtManageChild(busy);
    for (int i = 0; i < 50 && !viewable(busy); ++i) settle();
    EXPECT_TRUE(viewable(busy));
    Widget stop = nullptr;
    XtVaGetValues(busy, XmtNbuttonWidget, &stop, NULL);
    EXPECT_FALSE(XmtWorkingBoxHandleEvents(busy));
    clickOn(stop);
    EXPECT_TRUE(XmtWorkingBoxHandleEvents(busy));  // pressed since the last poll
    EXPECT_FALSE(XmtWorkingBoxHandleEvents(busy));
    XtUnmanageChild(busy);
    XtDestroyWidget(top);
    settle();
}

}  // namespace
