// XmtMenu under the test X server: menus built from item lists in the resource database,
// accelerators and mnemonics from the keyboard, clicks, toggles bound to symbols, counted
// sensitivity and lookups.
#include "XmtTestFixture.h"

#include "XmtMenu.h"

#include <Xm/CascadeB.h>
#include <Xm/DrawingA.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include <map>

namespace {

using namespace xmttest;

std::map<std::string, int> &calls()
{
    static std::map<std::string, int> c;
    return c;
}
void count(Widget, XtPointer arg, XtPointer)
{
    calls()[(const char *)arg]++;
}
void other(Widget, XtPointer, XtPointer) {}

// The text of a compound string (freed).
std::string textOf(XmString s)
{
    if (!s) return "(none)";
    char *text =
        (char *)XmStringUnparse(s, NULL, XmCHARSET_TEXT, XmCHARSET_TEXT, NULL, 0, XmOUTPUT_ALL);
    std::string result = text ? text : "";
    XtFree(text);
    XmStringFree(s);
    return result;
}

Boolean verbose = True;
Boolean fast = False;

class MenuTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        calls().clear();
        static bool once = false;
        if (!once) {
            once = true;
            XmtRegisterCallbackProcedure((String) "count", count, (String)XtRString);
            XmtRegisterCallbackProcedure((String) "other", other, (String)XtRString);
            XmtVaRegisterSymbols("verbose", XtRBoolean, sizeof(Boolean), &verbose, "fast",
                                 XtRBoolean, sizeof(Boolean), &fast, NULL);
        }
        verbose = True;
        fast = False;
        addResources(0, "menuShell*bar.items: \"_File\" -> filePane; Help \"_Help\" -> helpPane;\n"
                        "menuShell*filePane.items: Title \"Options\"; ---; "
                        "Toggle On \"_Verbose\" $verbose; "
                        "save: \"_Save\" [Ctrl+s] count(save); "
                        "\"_Quit\" [Ctrl+q] count(quit); "
                        "Off \"Slow\"|\"Fast\" $fast count(fast);\n"
                        "menuShell*helpPane.items: \"_About\" count(about); \"Other\" other(x);\n");
    }
    Widget buildBar()
    {
        newShell("menuShell");
        bar = XmtCreateMenubar(shell, (String) "bar", NULL, 0);
        XtManageChild(bar);
        realize();
        return bar;
    }
    Widget bar = nullptr;
};

TEST_F(MenuTest, ItemsGetTheirWidgetsAndNames)
{
    buildBar();
    EXPECT_EQ(takeWarnings(), "");
    Widget pane = XtNameToWidget(bar, "*filePane");
    ASSERT_NE(pane, nullptr);
    for (const char *name : {"label0", "separator0", "toggle0", "save", "button0", "toggle1"})
        EXPECT_NE(XtNameToWidget(pane, name), nullptr) << name;
    EXPECT_NE(XtNameToWidget(bar, "cascade0"), nullptr);
    EXPECT_NE(XtNameToWidget(bar, "cascade1"), nullptr);
    // The help cascade is the bar's help widget.
    Widget help = nullptr;
    XtVaGetValues(bar, XmNmenuHelpWidget, &help, NULL);
    EXPECT_EQ(help, XtNameToWidget(bar, "cascade1"));
    // Lookup through the cascades.
    XmtMenuItem *save = XmtMenuGetMenuItem(bar, "save");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(XmtMenuItemGetWidget(save), XtNameToWidget(pane, "save"));
    EXPECT_EQ(XmtMenuGetMenuItem(bar, "nothing"), nullptr);
    XmtMenuItem *file = XmtMenuGetMenuItem(bar, "cascade0");
    EXPECT_EQ(XmtMenuItemGetSubmenu(file), pane);
    EXPECT_EQ(XmtMenuItemGetSubmenu(save), nullptr);
    EXPECT_FALSE(XmtMenuItemGetState(save));
    EXPECT_EQ(takeWarnings(), "XmtMenuItemGetSubmenu: specified item is not a cascade button.|"
                              "XmtMenuItemGetState: specified item is not a toggle button.");
    // Mnemonic and accelerator text.
    KeySym mnemonic = 0;
    XmString accel = nullptr;
    XtVaGetValues(XtNameToWidget(pane, "save"), XmNmnemonic, &mnemonic, XmNacceleratorText, &accel,
                  NULL);
    EXPECT_EQ(mnemonic, (KeySym)'S');
    EXPECT_EQ(textOf(accel), "Ctrl+s");
}

TEST_F(MenuTest, AcceleratorsAndClicksCallTheItems)
{
    buildBar();
    focusOn(shell);
    xdotool("key ctrl+s");
    xdotool("key ctrl+q");
    EXPECT_EQ(calls()["save"], 1);
    EXPECT_EQ(calls()["quit"], 1);
    // With the mouse: open the help pane, then choose "About".
    clickOn(XtNameToWidget(bar, "cascade1"));
    Widget about = XtNameToWidget(bar, "*helpPane.button0");
    ASSERT_NE(about, nullptr);
    for (int i = 0; i < 50 && !isViewable(about); ++i) settle();
    ASSERT_TRUE(isViewable(about));
    clickOn(about);
    EXPECT_EQ(calls()["about"], 1);
}

TEST_F(MenuTest, TogglesFollowTheirSymbols)
{
    buildBar();
    XmtMenuItem *verboseItem = XmtMenuGetMenuItem(bar, "toggle0");
    XmtMenuItem *fastItem = XmtMenuGetMenuItem(bar, "toggle1");
    ASSERT_TRUE(verboseItem && fastItem);
    EXPECT_TRUE(XmToggleButtonGetState(verboseItem->w));
    EXPECT_TRUE(XmtMenuItemGetState(verboseItem));
    // Set elsewhere: the button follows without calling the item's callback.
    XmtSymbolSetValue(XmtLookupSymbol("fast"), True);
    EXPECT_TRUE(XmToggleButtonGetState(fastItem->w));
    EXPECT_TRUE(XmtMenuItemGetState(fastItem));
    EXPECT_EQ(calls()["fast"], 0);
    // The alternate label is shown while set.
    XmString label = nullptr;
    XtVaGetValues(fastItem->w, XmNlabelString, &label, NULL);
    EXPECT_EQ(textOf(label), "Fast");
    // Set by the program with notification: the symbol follows and the callback runs.
    XmtMenuItemSetState(fastItem, False, True);
    EXPECT_FALSE(fast);
    EXPECT_EQ(calls()["fast"], 1);
    XmtMenuItemSetState(verboseItem, False, False);
    EXPECT_FALSE(verbose);
}

TEST_F(MenuTest, CountedSensitivity)
{
    buildBar();
    Widget quit = XtNameToWidget(bar, "*filePane.button0");
    Widget about = XtNameToWidget(bar, "*helpPane.button0");
    Widget otherButton = XtNameToWidget(bar, "*helpPane.button1");
    XmtMenuInactivateProcedure(bar, count);
    XmtMenuInactivateProcedure(bar, count);
    XmtMenuActivateProcedure(bar, count);
    EXPECT_FALSE(XtIsSensitive(quit));
    EXPECT_FALSE(XtIsSensitive(about));
    EXPECT_TRUE(XtIsSensitive(otherButton));
    XmtMenuActivateProcedure(bar, count);
    EXPECT_TRUE(XtIsSensitive(quit));
    EXPECT_TRUE(XtIsSensitive(about));
    // More activations than inactivations stay at zero.
    XmtMenuActivateProcedure(bar, count);
    XmtMenuInactivateProcedure(bar, count);
    EXPECT_FALSE(XtIsSensitive(quit));
}

TEST_F(MenuTest, NumItemsNoItemsAndMissingSubmenu)
{
    addResources(0, "menuShell*short.items: \"A\"; \"B\"; \"C\";\n"
                    "menuShell*short.numItems: 2\n"
                    "menuShell*broken.items: Submenu \"S\"; Toggle \"T\" $nothing;\n");
    newShell("menuShell");
    Widget box = XmCreateRowColumn(shell, (String) "box", NULL, 0);
    Arg workArea[1];
    XtSetArg(workArea[0], XmNrowColumnType, XmWORK_AREA);
    Widget shortMenu = XmtCreateMenu(box, (String) "short", workArea, 1);
    EXPECT_NE(XtNameToWidget(shortMenu, "button1"), nullptr);
    EXPECT_EQ(XtNameToWidget(shortMenu, "button2"), nullptr);
    // The menu keeps its own accelerator font tag: one set later is not freed with the menu.
    XtVaSetValues(shortMenu, XmtNacceleratorFontTag, "later", NULL);
    XtDestroyWidget(shortMenu);
    XmtCreateMenu(box, (String) "empty", workArea, 1);
    XmtCreateMenu(box, (String) "broken", workArea, 1);
    EXPECT_EQ(takeWarnings(),
              "XmtMenu: no items specified for widget empty|"
              "XmtMenu: no submenu specified for menu item cascade0|"
              "XmtMenu: item 'toggle0': symbol 'nothing' undefined or not of type Boolean");
}

// A menu destroyed (as windows built from templates are on undo) leaves no callback on the
// process-wide symbol.
TEST_F(MenuTest, DestroyedMenuLeavesTheSymbol)
{
    buildBar();
    XtDestroyWidget(shell);
    shell = nullptr;
    settle();
    XmtSymbolSetValue(XmtLookupSymbol("fast"), True);
    XmtSymbolSetValue(XmtLookupSymbol("verbose"), False);
    EXPECT_TRUE(fast);
}

TEST_F(MenuTest, OptionAndPopupMenus)
{
    addResources(0, "menuShell*choice_pane.items: \"One\"; \"Two\";\n"
                    "menuShell*context.items: \"_Copy\" count(copy);\n"
                    "menuShell*shifted.items: \"Paste\";\n"
                    "menuShell*shifted.menuPost: Ctrl<Btn3Down>\n");
    newShell("menuShell");
    Widget box = XmCreateRowColumn(shell, (String) "box", NULL, 0);
    XtManageChild(box);
    Widget option = XmtCreateOptionMenu(box, (String) "choice", NULL, 0);
    XtManageChild(option);
    Widget canvas = XtVaCreateManagedWidget("canvas", xmDrawingAreaWidgetClass, box, XmNwidth, 100,
                                            XmNheight, 100, NULL);
    Widget popup = XmtCreatePopupMenu(canvas, (String) "context", NULL, 0);
    Widget pad = XtVaCreateManagedWidget("pad", xmDrawingAreaWidgetClass, box, XmNwidth, 100,
                                         XmNheight, 100, NULL);
    Widget shifted = XmtCreatePopupMenu(pad, (String) "shifted", NULL, 0);
    realize();
    // A pop-up posted by "Ctrl<Btn3Down>" stays down for a plain click of button 3 and comes
    // up with Ctrl held.
    for (bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl ? "Ctrl" : "plain");
        settle();
        int x, y;
        rootPosition(pad, &x, &y);
        char buf[160];
        snprintf(buf, sizeof buf, "mousemove %d %d %s", x + pad->core.width / 2,
                 y + pad->core.height / 2,
                 ctrl ? "keydown Control_L click 3 keyup Control_L" : "click 3");
        xdotool(buf);
        for (int i = 0; i < 10 && ctrl && !XtIsManaged(shifted); ++i) settle();
        EXPECT_EQ(XtIsManaged(shifted), ctrl);
        if (XtIsManaged(shifted)) {
            XtUnmanageChild(shifted);
            settle();
        }
    }
    Widget pane = nullptr;
    XtVaGetValues(option, XmNsubMenuId, &pane, NULL);
    ASSERT_NE(pane, nullptr);
    EXPECT_STREQ(XtName(pane), "choice_pane");
    EXPECT_NE(XtNameToWidget(pane, "button1"), nullptr);
    EXPECT_STREQ(XtName(XtParent(pane)), "popup_choice_pane");
    EXPECT_STREQ(XtName(XtParent(popup)), "popup_context");
    // A click of button 3 on the parent posts the pop-up; clicking its item calls it.
    clickOn(canvas, 3);
    Widget copy = XtNameToWidget(popup, "button0");
    for (int i = 0; i < 50 && !isViewable(copy); ++i) settle();
    EXPECT_TRUE(isViewable(copy));
    xdotool("key c");  // the item's mnemonic
    EXPECT_EQ(calls()["copy"], 1);
    EXPECT_EQ(takeWarnings(), "");
}

}  // namespace
