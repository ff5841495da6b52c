// XmtChooser under the test X server: each kind's state and callbacks from real clicks, symbol
// binding both ways, the insensitivity mask, values and lookups, and the warnings.
#include "XmtTestFixture.h"

#include "XmtChooser.h"

#include <Xm/List.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

using namespace xmttest;

int tool = 0;

struct Call {
    int state, item;
    XtPointer valuep;
};

void record(Widget, XtPointer client, XtPointer call)
{
    XmtChooserCallbackStruct *cbs = (XmtChooserCallbackStruct *)call;
    ((std::vector<Call> *)client)->push_back({cbs->state, cbs->item, cbs->valuep});
}

class ChooserTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        static bool once = false;
        if (!once) {
            once = true;
            XmtVaRegisterSymbols("tool", XtRInt, sizeof(int), &tool, NULL);
        }
        tool = 0;
        addResources(0, "chooserShell*strings: \"Zero\" \"One\" \"Two\"\n");
        newShell("chooserShell");
        box = XmCreateRowColumn(shell, (String) "box", NULL, 0);
        XtManageChild(box);
    }
    Widget chooser(const char *name, std::vector<Arg> args, bool show = true)
    {
        Widget c = XmtCreateChooser(box, (String)name, args.data(), (Cardinal)args.size());
        XtAddCallback(c, XmNvalueChangedCallback, record, &calls);
        XtManageChild(c);
        if (show) realize();
        return c;
    }
    static Arg arg(const char *name, XtArgVal value)
    {
        Arg a;
        XtSetArg(a, (String)name, value);
        return a;
    }
    static Widget item(Widget c, int i)
    {
        WidgetList items = nullptr;
        XtVaGetValues(c, XmtNitemWidgets, &items, NULL);
        return items[i];
    }
    static bool isSet(Widget c, int i) { return XmToggleButtonGetState(item(c, i)); }
    Widget box = nullptr;
    std::vector<Call> calls;
};

TEST_F(ChooserTest, RadioBoxKeepsOneSelected)
{
    Widget c = chooser("radio", {arg(XmtNchooserType, XmtChooserRadioBox)});
    EXPECT_TRUE(isSet(c, 0));
    clickOn(item(c, 1));
    EXPECT_EQ(XmtChooserGetState(c), 1);
    EXPECT_FALSE(isSet(c, 0));
    EXPECT_TRUE(isSet(c, 1));
    // Clicking the selected item keeps it and still reports it.
    clickOn(item(c, 1));
    EXPECT_TRUE(isSet(c, 1));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].state, 1);
    EXPECT_EQ(calls[1].item, 1);
    EXPECT_EQ(calls[1].valuep, nullptr);
    // Out of range: the warning and nothing else.
    XmtChooserSetState(c, 3, True);
    EXPECT_EQ(takeWarnings(), "XmtChooser: Widget 'radio' has 3 items.  Item 3 requested.");
    EXPECT_EQ(XmtChooserGetState(c), 1);
    EXPECT_EQ(calls.size(), 2u);
    XmtChooserSetState(c, 2, True);
    EXPECT_TRUE(isSet(c, 2));
    EXPECT_FALSE(isSet(c, 1));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].item, -1);
}

TEST_F(ChooserTest, CheckBoxAndPaletteKeepABitMask)
{
    Widget c = chooser("check", {arg(XmtNchooserType, XmtChooserCheckBox)});
    clickOn(item(c, 0));
    clickOn(item(c, 2));
    EXPECT_EQ(XmtChooserGetState(c), 5);
    clickOn(item(c, 0));
    EXPECT_EQ(XmtChooserGetState(c), 4);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].item, 0);
    XmtChooserSetState(c, 3, False);  // any mask
    EXPECT_TRUE(isSet(c, 0) && isSet(c, 1) && !isSet(c, 2));

    Widget palette = chooser("palette", {arg(XmtNchooserType, XmtChooserCheckPalette)});
    Boolean indicator = True;
    Dimension shadow = 0, spacing = 9;
    XtVaGetValues(item(palette, 0), XmNindicatorOn, &indicator, XmNshadowThickness, &shadow, NULL);
    XtVaGetValues(palette, XmNspacing, &spacing, NULL);
    EXPECT_FALSE(indicator);
    EXPECT_EQ(shadow, 2);
    EXPECT_EQ(spacing, 0);
    clickOn(item(palette, 1));
    EXPECT_EQ(XmtChooserGetState(palette), 2);
}

TEST_F(ChooserTest, ListsAndTheInsensitivityMask)
{
    Widget radio = chooser("rlist", {arg(XmtNchooserType, XmtChooserRadioList)}, false);
    Widget check = chooser("clist", {arg(XmtNchooserType, XmtChooserCheckList)});
    Widget rl = XtNameToWidget(radio, "*list"), cl = XtNameToWidget(check, "*list");
    ASSERT_TRUE(rl && cl);
    // Rows are clicked where the list draws them.
    auto clickRow = [](Widget list, int row) {
        int x, y;
        rootPosition(list, &x, &y);
        Dimension h = 0;
        int visible = 1;
        XtVaGetValues(list, XmNheight, &h, XmNvisibleItemCount, &visible, NULL);
        int rowHeight = h / (visible > 0 ? visible : 1);
        xdotool("mousemove " + std::to_string(x + 10) + " " +
                std::to_string(y + rowHeight * row + rowHeight / 2) + " click 1");
    };
    clickRow(rl, 2);
    EXPECT_EQ(XmtChooserGetState(radio), 2);
    clickRow(cl, 1);
    EXPECT_EQ(XmtChooserGetState(check), 2);
    XmtChooserSetSensitive(check, 0, False);
    EXPECT_FALSE(XmtChooserGetSensitivity(check, 0));
    size_t before = calls.size();
    clickRow(cl, 0);
    EXPECT_EQ(calls.size(), before);
    EXPECT_EQ(XmtChooserGetState(check), 2);
    EXPECT_FALSE(XmListPosSelected(cl, 1));
    XmtChooserSetSensitive(check, 0, True);
    // A second click on the row within the multi-click time would be a double click.
    usleep((XtGetMultiClickTime(XtDisplay(cl)) + 100) * 1000);
    clickRow(cl, 0);
    EXPECT_EQ(XmtChooserGetState(check), 3);
}

TEST_F(ChooserTest, OptionAndButtonBox)
{
    Widget option = chooser("option", {arg(XmtNchooserType, XmtChooserOption)}, false);
    Widget buttons = chooser("buttons", {arg(XmtNchooserType, XmtChooserButtonBox)});
    XmtChooserSetState(option, 2, False);
    Widget history = nullptr;
    XtVaGetValues(XtNameToWidget(option, "option"), XmNmenuHistory, &history, NULL);
    EXPECT_STREQ(XtName(history), "item2");
    clickOn(item(buttons, 1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].state, -1);
    EXPECT_EQ(calls[0].item, 1);
    // An option item's activation (pointer drags into a posted option pane do not reach the
    // items under the test server, so the activation is called directly).
    Widget one = item(option, 1);
    XtCallCallbacks(one, XmNactivateCallback, NULL);
    EXPECT_EQ(XmtChooserGetState(option), 1);
}

// The chooser's procedures are callable from callback strings in the resource file.
TEST_F(ChooserTest, CallbackStringsSetStateAndSensitivity)
{
    Widget c = chooser("calls", {arg(XmtNchooserType, XmtChooserRadioBox)});
    XrmValue from, to;
    const char *text =
        "XmtChooserSetState(calls, 2, False); XmtChooserSetSensitive(calls, 1, False)";
    from.addr = (XPointer)text;
    from.size = strlen(text) + 1;
    XtCallbackList list = nullptr;
    to.addr = (XPointer)&list;
    to.size = sizeof list;
    ASSERT_TRUE(XtConvertAndStore(box, XtRString, &from, XtRCallback, &to));
    ASSERT_NE(list, nullptr);
    for (XtCallbackList l = list; l->callback; l++) l->callback(box, l->closure, nullptr);
    EXPECT_EQ(XmtChooserGetState(c), 2);
    EXPECT_TRUE(isSet(c, 2));
    EXPECT_FALSE(XtIsSensitive(item(c, 1)));
    EXPECT_TRUE(XtIsSensitive(item(c, 0)));
    EXPECT_TRUE(calls.empty());  // set without notification
}

TEST_F(ChooserTest, SymbolBindingBothWays)
{
    tool = 2;
    Widget c = chooser("tools", {arg(XmtNsymbolName, (XtArgVal) "tool"), arg(XmtNstate, 0)});
    EXPECT_EQ(XmtChooserGetState(c), 2);  // the symbol wins over the state resource
    EXPECT_TRUE(isSet(c, 2));
    clickOn(item(c, 0));
    EXPECT_EQ(tool, 0);
    XmtSymbolSetValue(XmtLookupSymbol("tool"), 1);
    EXPECT_EQ(XmtChooserGetState(c), 1);
    EXPECT_TRUE(isSet(c, 1));
    EXPECT_EQ(calls.size(), 1u);  // no callback for the symbol's change
    XtVaSetValues(c, XmtNstate, 2, NULL);
    EXPECT_EQ(tool, 2);
    EXPECT_TRUE(isSet(c, 2));
    // Destroyed, the chooser leaves the symbol.
    XtDestroyWidget(c);
    settle();
    XmtSymbolSetValue(XmtLookupSymbol("tool"), 0);
    EXPECT_EQ(tool, 0);
}

TEST_F(ChooserTest, ValuesAndLookups)
{
    addResources(0, "chooserShell*named.valueStrings: \"zero\" \"one\"\n"
                    "chooserShell*named.valueType: String\n"
                    "chooserShell*ints.valueStrings: \"10\" \"x\" \"30\"\n"
                    "chooserShell*ints.valueType: Int\n"
                    "chooserShell*ints.valueSize: 4\n");
    // Fewer value strings than items: the missing values are NULL, never read past the list.
    Widget named = chooser("named", {}, false);
    String one = (String) "one", missing = (String) "Two";
    EXPECT_EQ(XmtChooserLookupItemByValue(named, &one), 1);
    EXPECT_EQ(XmtChooserLookupItemByValue(named, &missing), -1);
    EXPECT_EQ(*(String *)XmtChooserLookupItemValue(named, 2), nullptr);
    EXPECT_EQ(XmtChooserLookupItemByName(named, "Two"), 2);
    EXPECT_STREQ(XmtChooserLookupItemName(named, 0), "Zero");
    takeWarnings();
    Widget ints = chooser("ints", {}, true);
    EXPECT_NE(takeWarnings().find("XmtChooser: ints: conversion failed for item 1 of "
                                  "XmtNvalueStrings"),
              std::string::npos);
    EXPECT_EQ(*(int *)XmtChooserLookupItemValue(ints, 0), 10);
    EXPECT_EQ(*(int *)XmtChooserLookupItemValue(ints, 1), 0);
    int thirty = 30;
    EXPECT_EQ(XmtChooserLookupItemByValue(ints, &thirty), 2);
    clickOn(item(ints, 2));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(*(int *)calls[0].valuep, 30);
    EXPECT_EQ(*(int *)XmtChooserGetValue(ints), 30);
    // The dialog binding sets by value and gets the value back.
    int ten = 10, back = 0;
    _XmtChooserSetValue(ints, &ten, XrmStringToQuark(XtRInt), sizeof ten);
    EXPECT_EQ(XmtChooserGetState(ints), 0);
    _XmtChooserGetValue(ints, &back, XrmStringToQuark(XtRInt), sizeof back);
    EXPECT_EQ(back, 10);
    int five = 5;
    _XmtChooserSetValue(ints, &five, XrmStringToQuark(XtRInt), sizeof five);
    EXPECT_EQ(takeWarnings(), "XmtChooser: Widget 'ints':\n\tCan't set value from resource.\n\t"
                              "Specified value is not one of the legal values.");
    int seven = 7;
    XmtChooserSetItemValue(ints, 1, &seven);
    EXPECT_EQ(XmtChooserLookupItemByValue(ints, &seven), 1);
}

TEST_F(ChooserTest, ItemCountsAndTheFirst32Items)
{
    Widget three = chooser("three", {arg(XmtNnumItems, 5)}, false);
    WidgetList items = nullptr;
    XtVaGetValues(three, XmtNitemWidgets, &items, NULL);
    EXPECT_NE(XtNameToWidget(three, "item2"), nullptr);
    EXPECT_EQ(XtNameToWidget(three, "item3"), nullptr);
    XmtChooserSetSensitive(three, 2, False);
    EXPECT_FALSE(XtIsSensitive(XtNameToWidget(three, "item2")));
    // A check chooser takes at most 32 items.
    std::string many;
    for (int i = 0; i < 40; ++i) many += "\"i" + std::to_string(i) + "\" ";
    addResources(0, "chooserShell*many.strings: " + many + "\n" +
                        "chooserShell*radios.strings: " + many + "\n");
    takeWarnings();
    Widget check = chooser("many", {arg(XmtNchooserType, XmtChooserCheckBox)}, false);
    EXPECT_EQ(takeWarnings(), "XmtChooser: many: a CheckBox, CheckPalette or CheckList chooser "
                              "has at most 32 items;\n\tthe other 8 items are ignored.");
    EXPECT_NE(XtNameToWidget(check, "item31"), nullptr);
    EXPECT_EQ(XtNameToWidget(check, "item32"), nullptr);
    XmtChooserSetState(check, (int)0x80000001u, False);
    EXPECT_TRUE(XmToggleButtonGetState(XtNameToWidget(check, "item31")));
    Widget radios = chooser("radios", {}, false);
    XmtChooserSetSensitive(radios, 32, False);
    EXPECT_FALSE(XmtChooserGetSensitivity(radios, 32));
    EXPECT_TRUE(XtIsSensitive(XtNameToWidget(radios, "item32")));
    EXPECT_EQ(takeWarnings(), "XmtChooserSetSensitive: can only set sensitivity on first 32 items.|"
                              "XmtChooserGetSensitivity: can only get sensitivity on first 32 "
                              "items.");
    XtVaSetValues(radios, XmtNchooserType, XmtChooserCheckBox, NULL);
    EXPECT_EQ(takeWarnings(), "XmtChooser: radios: can't change XmtNchooserType resource.");
}

// A font list set later is the chooser's own copy: the caller may free its list at once.
TEST_F(ChooserTest, FontListSetLaterIsCopied)
{
    Widget c = chooser("fonts", {});
    XFontStruct *font = XLoadQueryFont(XtDisplay(c), "fixed");
    ASSERT_NE(font, nullptr);
    XmFontList fl = XmFontListCreate(font, XmFONTLIST_DEFAULT_TAG);
    ASSERT_NE(fl, nullptr);
    XtVaSetValues(c, XmNfontList, fl, NULL);
    XmFontListFree(fl);
    XmFontList held = nullptr;
    XtVaGetValues(c, XmNfontList, &held, NULL);
    EXPECT_NE(held, fl);
    XtDestroyWidget(c);
    settle();
    // The font lists only refer to the font: it is freed once the chooser is gone.
    XFreeFont(XtDisplay(shell), font);
    EXPECT_EQ(takeWarnings(), "");
}

}  // namespace
