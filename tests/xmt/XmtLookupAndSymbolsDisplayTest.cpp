// Qualified resource lookup, localisation, resource files found along the search path, and
// symbols bound to widget resources.
#include "XmtTestFixture.h"

#include "XmtAppResources.h"
#include "XmtLookup.h"
#include "XmtSymbols.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using xmttest::DisplayTest;

class XmtLookupTest : public DisplayTest {};

TEST_F(XmtLookupTest, QualifiersFollowTheScreen)
{
    xmttest::addResources(0, "*_ColorTables_.color.24.theme: deep\n"
                             "*_Pixmaps_.color.24.large*icon: bigIcon\n"
                             "*_Bitmaps_*mark: looseMark\n");
    xmttest::addResources(1, "*_ColorTables_.color.8.theme: shallow\n"
                             "*_Pixmaps_.color.8.small*icon: smallIcon\n"
                             "*_Pixmaps_*icon: anyIcon\n");
    Screen *s0 = ScreenOfDisplay(xmttest::testApp().display, 0);
    Screen *s1 = ScreenOfDisplay(xmttest::testApp().display, 1);
    // Without a palette the "TVDp" lookup uses the visual kind and depth only.
    EXPECT_STREQ(XmtLookupResource(s0, "TVDp", "theme"), "deep");
    EXPECT_STREQ(XmtLookupResource(s1, "TVDp", "theme"), "shallow");
    EXPECT_STREQ(XmtLookupResource(s0, "PVDZltc", "icon"), "bigIcon");
    EXPECT_STREQ(XmtLookupResource(s1, "PVDZltc", "icon"), "smallIcon");
    EXPECT_STREQ(XmtLookupResource(s1, "P", "icon"), "anyIcon");
    EXPECT_STREQ(XmtLookupResource(s0, "BZltc", "mark"), "looseMark");
    EXPECT_EQ(XmtLookupResource(s0, "TVDp", "absent"), nullptr);
}

TEST_F(XmtLookupTest, DebugOutputNamesTheQuery)
{
    Screen *s0 = ScreenOfDisplay(xmttest::testApp().display, 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the switch is read once
    EXPECT_EXIT(
        {
            setenv("XMTDEBUGLOOKUP", "1", 1);
            std::string out;
            {
                xzavtest::Capture capture(1);
                XmtLookupResource(s0, "TVDpZ", "a.b");
                out = capture.text();
            }
            bool ok = out == "Looking for: _ColorTables_.color.24.large.a.b\n";
            if (!ok) fprintf(stderr, "got '%s'\n", out.c_str());
            exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(XmtLookupTest, Localize)
{
    std::string longCategory(300, 'c');
    xmttest::addResources(0, "*_Messages_*Dialogs.greeting: Hello\n"
                             "*_Messages_*bare: Bare tag\n"
                             "*_Messages_*XmLabel.tip: A label\n"
                             "*_Messages_*" +
                                 longCategory + ".tag: Long\n");
    Widget shell = xmttest::makeShell("localRoot");
    Widget label = XmCreateLabel(shell, const_cast<String>("label"), nullptr, 0);
    EXPECT_STREQ(XmtLocalize(shell, "default", "Dialogs", "greeting"), "Hello");
    EXPECT_STREQ(XmtLocalize(shell, "default", "Dialogs", "missing"), "default");
    EXPECT_STREQ(XmtLocalizeTag(shell, "default", "bare"), "Bare tag");
    EXPECT_STREQ(XmtLocalizeWidget(label, "default", "tip"), "A label");
    EXPECT_STREQ(XmtLocalizeScreen(XtScreen(shell), "default", "Dialogs", "greeting"), "Hello");
    // A category and tag longer than any fixed buffer are looked up whole.
    EXPECT_STREQ(XmtLocalize(shell, "default", longCategory.c_str(), "tag"), "Long");
    XtDestroyWidget(shell);
}

TEST_F(XmtLookupTest, ResourceFilesAlongTheResourceFilePath)
{
    xzavtest::TempDir dir;
    xmttest::put(dir, "Extra.ad", "xmtRequires: <Base>\n*extraValue: extra\n*shared: extra\n");
    xmttest::put(dir, "Base.ad", "*baseValue: base\n*shared: base\n");
    xmttest::addResources(0, "filesRoot.resourceFilePath: " + dir.path() + "/%N%S\n");
    Widget shell = xmttest::makeShell("filesRoot");
    EXPECT_TRUE(XmtLoadResourceFile(shell, "Extra", False, True));
    XrmDatabase db = XtScreenDatabase(XtScreen(shell));
    char *type = nullptr;
    XrmValue v;
    ASSERT_TRUE(XrmGetResource(db, "x.extraValue", "X.ExtraValue", &type, &v));
    EXPECT_STREQ(v.addr, "extra");
    ASSERT_TRUE(XrmGetResource(db, "x.baseValue", "X.BaseValue", &type, &v));
    EXPECT_STREQ(v.addr, "base");
    ASSERT_TRUE(XrmGetResource(db, "x.shared", "X.Shared", &type, &v));
    EXPECT_STREQ(v.addr, "extra");
    EXPECT_TRUE(XmtLoadResourceFile(shell, "Base", False, True));  // loaded before: not again
    ASSERT_TRUE(XrmGetResource(db, "x.shared", "X.Shared", &type, &v));
    EXPECT_STREQ(v.addr, "extra");
    EXPECT_FALSE(XmtLoadResourceFile(shell, "Missing", False, True));
    EXPECT_EQ(xmttest::takeWarnings(), "XmtLoadResourceFile: file 'Missing' not found.");
    XmtLoadResourceFileList(shell, "<Other>");
    EXPECT_EQ(xmttest::takeWarnings(), "XmtLoadResourceFile: file 'Other' not found.");
    XtDestroyWidget(shell);
}

class XmtWidgetSymbolsTest : public DisplayTest {};

TEST_F(XmtWidgetSymbolsTest, WidgetAndConstraintResources)
{
    Widget shell = xmttest::makeShell("symbolRoot");
    Widget form = XmCreateForm(shell, const_cast<String>("form"), nullptr, 0);
    Widget label = XmCreateLabel(form, const_cast<String>("label"), nullptr, 0);
    XtManageChild(label);
    XmtRegisterWidgetResource("labelWidth", label, XmNwidth);
    XmtRegisterWidgetResource("labelOffset", label, XmNleftOffset);
    XmtSymbol width = XmtLookupSymbol("labelWidth");
    XmtSymbol offset = XmtLookupSymbol("labelOffset");
    ASSERT_NE(width, nullptr);
    EXPECT_STREQ(XmtSymbolType(width), XmRHorizontalDimension);
    EXPECT_EQ(XmtSymbolSize(width), static_cast<int>(sizeof(Dimension)));
    EXPECT_STREQ(XmtSymbolType(offset), XmRHorizontalInt);
    XmtSymbolSetValue(width, 80);
    XmtSymbolSetValue(offset, 7);
    Dimension w = 0;
    int left = 0;
    XtVaGetValues(label, XmNwidth, &w, XmNleftOffset, &left, nullptr);
    EXPECT_EQ(w, 80);
    EXPECT_EQ(left, 7);
    Dimension got = 0;
    XmtSymbolGetValue(width, &got);
    EXPECT_EQ(got, 80);
    XtDestroyWidget(shell);
}

TEST_F(XmtWidgetSymbolsTest, TypedValuesAreConverted)
{
    Widget shell = xmttest::makeShell("typedRoot");
    static short count = 0;
    static char buffer[16];
    XmtVaRegisterSymbols("typedCount", XtRShort, sizeof(short), &count, "typedBuffer", XmtRBuffer,
                         sizeof buffer, buffer, NULL);
    XmtSymbol s = XmtLookupSymbol("typedCount");
    const char *text = "42";
    EXPECT_TRUE(XmtSymbolSetTypedValue(shell, s, XtRString, reinterpret_cast<XtArgVal>(text), 3));
    EXPECT_EQ(count, 42);
    EXPECT_TRUE(XmtSymbolSetTypedValue(shell, s, XtRInt, 9, sizeof(int)));
    EXPECT_EQ(count, 9);
    EXPECT_TRUE(XmtSymbolSetTypedValue(shell, XmtLookupSymbol("typedBuffer"), XtRString,
                                       reinterpret_cast<XtArgVal>("words"), 6));
    EXPECT_STREQ(buffer, "words");
    xmttest::takeWarnings();
    const char *bad = "many";
    EXPECT_FALSE(XmtSymbolSetTypedValue(shell, s, XtRString, reinterpret_cast<XtArgVal>(bad), 5));
    EXPECT_EQ(count, 9);
    ASSERT_FALSE(xmttest::messages().empty());
    EXPECT_EQ(xmttest::messages().back().text,
              "XmtSymbolSetTypedValue: Couldn't set symbol 'typedCount'.");
    XtDestroyWidget(shell);
}

TEST_F(XmtWidgetSymbolsTest, SetValueFromStrings)
{
    Widget shell = xmttest::makeShell("setRoot");
    Widget label = XmCreateLabel(shell, const_cast<String>("lbl"), nullptr, 0);
    XmtSetValue(label, const_cast<String>(XmNwidth), const_cast<String>("55"));
    Dimension w = 0;
    XtVaGetValues(label, XmNwidth, &w, nullptr);
    EXPECT_EQ(w, 55);
    XmtSetTypedValue(label, const_cast<String>(XmNwidth),
                     const_cast<String>(XmRHorizontalDimension), const_cast<String>("66"));
    XtVaGetValues(label, XmNwidth, &w, nullptr);
    EXPECT_EQ(w, 66);
    XmtSetTypedValue(label, const_cast<String>(XmNbackground), const_cast<String>(XtRPixel),
                     const_cast<String>("#0000ff"));
    Pixel bg = 0;
    XtVaGetValues(label, XmNbackground, &bg, nullptr);
    EXPECT_EQ(bg, 0x0000ffUL);
    xmttest::takeWarnings();
    XmtSetTypedValue(label, const_cast<String>(XmNwidth),
                     const_cast<String>(XmRHorizontalDimension), const_cast<String>("wide"));
    ASSERT_FALSE(xmttest::messages().empty());
    EXPECT_EQ(
        xmttest::messages().back().text,
        "XmtSetTypedValue: Can't set resource 'width' of widget 'lbl':\n\t conversion failed.");
    XtDestroyWidget(shell);
}

}  // namespace
