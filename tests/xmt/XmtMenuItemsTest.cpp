// The menu item-list language without a display: items, labels, mnemonics, accelerators,
// submenus, symbols, callbacks, and the parse warnings word for word.
#include <gtest/gtest.h>

#include "XmtTestFixture.h"

#include "XmtMenu.h"
#include "XmtProcedures.h"

#include <string>

namespace {

void note(Widget, XtPointer, XtPointer) {}

class MenuItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        xmttest::captureWarnings();
        // Registered once per process: a procedure registered again replaces the earlier one
        // and leaves it behind.
        static const bool registered = [] {
            XmtRegisterCallbackConverter();
            XmtRegisterCallbackProcedure((String) "note", note, (String)XtRString);
            return true;
        }();
        (void)registered;
    }
    void TearDown() override { XmtFreeMenuItems(items); }
    XmtMenuItem *parse(const char *text)
    {
        XmtFreeMenuItems(items);
        items = XmtParseMenuItems(text);
        return items;
    }
    int count() const
    {
        int n = 0;
        while (items && items[n].type != XmtMenuItemEnd) ++n;
        return n;
    }
    XmtMenuItem *items = nullptr;
};

std::string str(const char *s)
{
    return s ? s : "(null)";
}

TEST_F(MenuItems, KindsLabelsAndFlags)
{
    parse("Title \"Options\"; ---; -=-; ==; file: \"_File\" -> filePane;"
          "Toggle On \"_Verbose\" $verbose; Off \"Mode _A\"|\"Mode _B\";"
          "Help Tearoff \"_Help\" -> helpPane; Line; DoubleLine; \"a_b_c\";"
          "Pixmap \"icon_name\"; Button \"Plain\";");
    ASSERT_EQ(count(), 13) << xmttest::takeWarnings();
    EXPECT_EQ(xmttest::takeWarnings(), "");
    EXPECT_EQ(items[0].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemLabel);
    EXPECT_EQ(str(items[0].label), "Options");
    EXPECT_EQ(items[1].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemSeparator);
    EXPECT_EQ(items[2].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemSeparator);
    EXPECT_EQ(items[3].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemDoubleSeparator);
    EXPECT_EQ(items[4].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemCascadeButton);
    EXPECT_EQ(str(items[4].name), "file");
    EXPECT_EQ(str(items[4].label), "File");
    EXPECT_EQ(items[4].mnemonic, 'F');
    EXPECT_EQ(str(items[4].submenu_name), "filePane");
    EXPECT_EQ(items[5].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemToggleButton);
    EXPECT_TRUE(items[5].type & XmtMenuItemOn);
    EXPECT_EQ(str(items[5].symbol_name), "verbose");
    EXPECT_EQ(items[6].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemToggleButton);
    EXPECT_FALSE(items[6].type & XmtMenuItemOn);
    EXPECT_EQ(str(items[6].label), "Mode A");
    EXPECT_EQ(items[6].mnemonic, 'A');
    EXPECT_EQ(str(items[6].alt_label), "Mode B");
    EXPECT_EQ(items[6].alt_mnemonic, 'B');
    EXPECT_EQ(items[7].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemCascadeButton);
    EXPECT_TRUE(items[7].type & XmtMenuItemHelp);
    EXPECT_TRUE(items[7].type & XmtMenuItemTearoff);
    EXPECT_EQ(items[8].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemSeparator);
    EXPECT_EQ(items[9].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemDoubleSeparator);
    // Two "_": the first marks the mnemonic, the second stays.
    EXPECT_EQ(str(items[10].label), "ab_c");
    EXPECT_EQ(items[10].mnemonic, 'b');
    // Pixmap names keep their "_".
    EXPECT_TRUE(items[11].type & XmtMenuItemPixmap);
    EXPECT_EQ(str(items[11].label), "icon_name");
    EXPECT_EQ(items[11].mnemonic, '\0');
    EXPECT_EQ(items[12].type & XmtMenuItemTypeMask, (unsigned)XmtMenuItemPushButton);
    EXPECT_EQ(items[13].type, (unsigned)XmtMenuItemEnd);
}

TEST_F(MenuItems, Accelerators)
{
    struct Case {
        const char *text, *translation, *label;
    } cases[] = {
        {"\"Q\" [Ctrl+q];", "Ctrl <Key>q", "Ctrl+q"},
        {"\"Q\" [Ctrl-Shift+Q];", "Ctrl Shift <Key>Q", "Ctrl-Shift+Q"},
        {"\"Q\" [Meta+Alt+Lock+F1];", "Meta Alt Lock <Key>F1", "Meta+Alt+Lock+F1"},
        {"\"Q\" [Ctrl+\"+\"];", "Ctrl <Key>43", "Ctrl++"},
        {"\"Q\" [Ctrl+\"x\"];", "Ctrl <Key>x", "Ctrl+x"},
        {"\"Q\" [7];", "<Key>7", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(parse(c.text), nullptr);
        EXPECT_EQ(str(items[0].accelerator), c.translation);
        EXPECT_EQ(str(items[0].accelerator_label), c.label);
    }
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

TEST_F(MenuItems, Callbacks)
{
    parse("\"A\" note(a); \"B\" {note(b); note(c)}; \"C\";");
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(xmttest::takeWarnings(), "");
    ASSERT_TRUE(items[0].type & XmtMenuItemCallbackList);
    XtCallbackList a = (XtCallbackList)items[0].callback;
    ASSERT_EQ(a[0].callback, XmtCallCallback);
    EXPECT_EQ(XmtCallListCount((XmtCallList)a[0].closure), 1);
    EXPECT_EQ(str(XmtCallListArg((XmtCallList)a[0].closure, 0, 0)), "a");
    XtCallbackList b = (XtCallbackList)items[1].callback;
    EXPECT_EQ(XmtCallListCount((XmtCallList)b[0].closure), 2);
    EXPECT_EQ(items[2].callback, nullptr);
    EXPECT_TRUE(XmtCallbackListCallsProcedure(a, XmtProc(note)));
}

// Each faulty item is dropped with its warning; the items around it survive.
TEST_F(MenuItems, WarningsWordForWord)
{
    struct Case {
        const char *text, *warning;
    } cases[] = {
        {"name \"X\";", "XmtMenu: colon expected after item name name."},
        {"--- \"x\";", "XmtMenu: semicolon expeced after separator."},
        {"Button Shift \"X\";", "XmtMenu: item \"\": unexpected keyword \"Shift\""},
        {"n: Toggle \"X\" | ;", "XmtMenu: item 'n': alternate label expected after '|'"},
        {"\"X\" [Ctrl q];",
         "XmtMenu: item \"X\": modifier name in accelerator must be followed by `+' or `-'"},
        {"\"X\" [Ctrl+];", "XmtMenu: item \"X\": accelerator is missing keysym"},
        {"\"X\" [Ctrl+q;", "XmtMenu: `]' expected at end of accelerator for item \"X\""},
        {"\"X\" -> ;", "XmtMenu: item \"X\": submenu name expected after `->'."},
        {"\"X\" $ ;", "XmtMenu: item 'X': symbol name expected after '$'."},
        {"\"X\" \"Y\";", "XmtMenu: item \"X\": semicolon expected at end of item description."},
        {"\"X\" {note(a)} note;",
         "XmtMenu: item \"X\": semicolon expected at end of item description."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = std::string("\"Before\";") + c.text + "\"After\";";
        parse(text.c_str());
        EXPECT_EQ(xmttest::takeWarnings(), c.warning);
        ASSERT_EQ(count(), 2);
        EXPECT_EQ(str(items[0].label), "Before");
        EXPECT_EQ(str(items[1].label), "After");
    }
}

TEST_F(MenuItems, BadCallbackKeepsItemWithoutCallback)
{
    parse("\"X\" {123};");
    ASSERT_EQ(count(), 1);
    std::string w = xmttest::takeWarnings();
    EXPECT_NE(w.find("XmtMenu: bad callback string for item 'X'"), std::string::npos) << w;
    EXPECT_EQ(items[0].callback, nullptr);
}

TEST_F(MenuItems, EmptyListIsNull)
{
    EXPECT_EQ(parse(""), nullptr);
    EXPECT_EQ(parse("name;"), nullptr);
    xmttest::takeWarnings();
}

}  // namespace
