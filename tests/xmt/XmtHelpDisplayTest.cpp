// Help under the test X server: help files read into nodes (lists, formats, bodies, replaced
// and broken nodes, includes, long lines), body errors, context help from the widget tree,
// the help dialog driven with real clicks and keys, its pool, and the help box's text area.
#include "XmtTestFixture.h"

#include "XmtAppResources.h"
#include "XmtHelp.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace xmttest;

std::string textOf(XmString s)
{
    if (!s) return "(none)";
    char *t =
        (char *)XmStringUnparse(s, NULL, XmCHARSET_TEXT, XmCHARSET_TEXT, NULL, 0, XmOUTPUT_ALL);
    std::string r = t ? t : "";
    XtFree(t);
    return r;
}

std::string labelOf(Widget w)
{
    XmString s = nullptr;
    XtVaGetValues(w, XmNlabelString, &s, NULL);
    std::string r = textOf(s);
    if (s && XtIsWidget(w)) XmStringFree(s);
    return r;
}

std::vector<std::string> listOf(String *list, int n)
{
    return std::vector<std::string>(list, list + n);
}

std::string body(XmtHelpNode *node)
{
    String b = XmtHelpNodeGetBody(node);
    std::string r = b ? b : "(null)";
    XtFree(b);
    return r;
}

std::vector<std::string> warningsOf(const std::string &type)
{
    std::vector<std::string> r;
    for (auto &m : messages())
        if (m.type == type) r.push_back(m.text);
    return r;
}

class HelpTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        messages().clear();
    }
    // The sample help files in a fresh directory that is the help-file path.
    void useSampleFiles(Widget w)
    {
        std::string bodyFile = dir.write("body.txt", "Usage, read whole.\n");
        std::string sample =
            xzavtest::readFile(xzavtest::sourcePath("tests/xmt/XmtHelpSample.txt"));
        sample = std::regex_replace(sample, std::regex("BODYFILE"), bodyFile);
        dir.write("sample.txt", sample);
        dir.write("second.txt",
                  xzavtest::readFile(xzavtest::sourcePath("tests/xmt/XmtHelpSecond.txt")));
        XmtAppResources *r = XmtGetAppResources(w);
        XtFree(r->helpFilePath);
        r->helpFilePath = XtNewString((dir.path() + "/%N%S").c_str());
    }
    xzavtest::TempDir dir;
};

TEST_F(HelpTest, ParsesNodesListsFormatsAndBodies)
{
    Widget s = newShell("helpParse");
    useSampleFiles(s);
    XmtAppResources *r = XmtGetAppResources(s);
    r->helpFile = XtNewString("sample");
    XmtHelpNode *top = XmtHelpLookupNode(s, "top");
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->title, "Traffic Help");
    EXPECT_EQ(listOf(top->keywords, top->num_keywords),
              (std::vector<std::string>{"speed", "density", "flow map ", "Zebra"}));
    EXPECT_EQ(listOf(top->subnodes, top->num_subnodes),
              (std::vector<std::string>{"intro", "missing", "usage"}));
    EXPECT_EQ(listOf(top->crossrefs, top->num_crossrefs), (std::vector<std::string>{"usage"}));
    EXPECT_EQ(top->format, XmtHelpFormatString);
    EXPECT_EQ(body(top),
              "The top of the help.\n  .End is only a directive at the start of a line.\n");

    // A format word that merely begins with "XmString" makes a compound-string body.
    XmtHelpNode *intro = XmtHelpLookupNode(s, "intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->format, XmtHelpFormatXmString);
    EXPECT_EQ(body(intro), "@f[BIG]Introduction@f[R]\n");

    // The later node of a name replaces the earlier; a ".Filename" body is the whole file.
    XmtHelpNode *usage = XmtHelpLookupNode(s, "usage");
    ASSERT_NE(usage, nullptr);
    EXPECT_STREQ(usage->title, "Usage");
    EXPECT_EQ(body(usage), "Usage, read whole.\n");

    EXPECT_EQ(body(XmtHelpLookupNode(s, "empty")), "");
    EXPECT_EQ(XmtHelpLookupNode(s, "broken"), nullptr);
    EXPECT_EQ(XmtHelpLookupNode(s, "missing"), nullptr);
    EXPECT_EQ(
        warningsOf("badNode"),
        (std::vector<std::string>{
            "XmtHelpParseFile: Node 'broken':\n\tExpected .Filename or .Body following .Node"}));

    // The included file is read; its own include of itself is refused, not followed forever.
    XmtHelpNode *second = XmtHelpLookupNode(s, "second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(body(second), "included\n");
    EXPECT_EQ(warningsOf("recursive").size(), 1u);
}

TEST_F(HelpTest, LongLinesBrokenFilesAndBodyErrors)
{
    Widget s = newShell("helpErrors");
    messages().clear();
    XmtHelpParseFile(s, "no-such-help-file");
    EXPECT_EQ(warningsOf("notFound"),
              (std::vector<std::string>{
                  "XmtHelpParseFile: can't find a readable help file named 'no-such-help-file'"}));

    // A line longer than 510 characters is one line: its tail never reads as a directive.
    std::string longLine = std::string(600, 'x') + ".End\n";
    std::string file = dir.write("long.txt", ".Node long\n.Title " + std::string(700, 't') +
                                                 "\n.Body\n" + longLine +
                                                 "last\n.End\n"
                                                 ".Node gone\n.Filename " +
                                                 dir.path() + "/absent.txt\n");
    XmtHelpParseFile(s, file.c_str());
    XmtHelpNode *node = XmtHelpLookupNode(s, "long");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(strlen(node->title), 510u - strlen(".Title "));
    EXPECT_EQ(body(node), longLine + "last\n");

    // Lines ended by carriage return and newline.
    std::string crlf = dir.write("crlf.txt", ".Node crlf\r\n.Title T\r\n.Body\r\nx\r\n.End\r\n");
    XmtHelpParseFile(s, crlf.c_str());
    ASSERT_NE(XmtHelpLookupNode(s, "crlf"), nullptr);
    EXPECT_STREQ(XmtHelpLookupNode(s, "crlf")->title, "T");
    EXPECT_EQ(body(XmtHelpLookupNode(s, "crlf")), "x\r\n");

    // A line holding a zero byte is still one line: the line after it is read as its own.
    std::string nul = dir.write("nul.txt", std::string(".Node nul\n.Title a\0b\n.Body\nx\0y\n.End\n"
                                                       ".Node after\n.Body\nz\n.End\n",
                                                       61));
    XmtHelpParseFile(s, nul.c_str());
    ASSERT_NE(XmtHelpLookupNode(s, "nul"), nullptr);
    EXPECT_STREQ(XmtHelpLookupNode(s, "nul")->title, "a");
    EXPECT_EQ(XmtHelpLookupNode(s, "nul")->length, 4);
    ASSERT_NE(XmtHelpLookupNode(s, "after"), nullptr);
    EXPECT_EQ(body(XmtHelpLookupNode(s, "after")), "z\n");

    // Missing body file: the system's reason is reported and there is no body.
    messages().clear();
    EXPECT_EQ(body(XmtHelpLookupNode(s, "gone")), "(null)");
    EXPECT_EQ(warningsOf("fopen"),
              (std::vector<std::string>{"XmtHelpNodeGetBody: Can't open file '" + dir.path() +
                                        "/absent.txt': No such file or directory"}));

    // A header without a body at the end of the file is dropped with the warning.
    messages().clear();
    std::string cut = dir.write("cut.txt", ".Node cut\n.Title no body");
    XmtHelpParseFile(s, cut.c_str());
    EXPECT_EQ(XmtHelpLookupNode(s, "cut"), nullptr);
    EXPECT_EQ(warningsOf("badNode").size(), 1u);
}

class ContextHelpTest : public HelpTest {
protected:
    void build(const char *name)
    {
        newShell(name);
        form = XmCreateForm(shell, (String) "form", NULL, 0);
        XtManageChild(form);
        button = XmCreatePushButton(form, (String) "button", NULL, 0);
        XtManageChild(button);
        XtVaSetValues(shell, XtNwidth, 300, XtNheight, 200, NULL);
        realize();
    }
    Widget dialogOf()
    {
        Widget d = XtNameToWidget(shell, "*xmtHelpDialog");
        return d;
    }
    Widget form = nullptr, button = nullptr;
};

TEST_F(ContextHelpTest, TextFromAncestorsAndTitleFromShell)
{
    addResources(0, "helpCtx1.form.xmtHelp: Help of the form\n"
                    "helpCtx1.xmtHelpTitle: Shell title\n"
                    "helpCtx1.form.button.xmtHelpNode: nosuchnode\n");
    build("helpCtx1");
    String text = nullptr, title = nullptr;
    XmtHelpGetContextHelp(button, &text, &title);
    EXPECT_STREQ(text, "Help of the form");
    EXPECT_STREQ(title, "Shell title");
    XtFree(text);
    XtFree(title);
    EXPECT_EQ(
        warningsOf("badNode"),
        (std::vector<std::string>{"XmtHelpGetContextHelp: help node 'nosuchnode' is undefined."}));
}

TEST_F(ContextHelpTest, ContextHelpFileReplacesScreenDatabase)
{
    addResources(0, "helpCtx5*button.xmtHelp: From the screen\n");
    newShell("helpCtx5");
    std::string file = dir.write("context.ad", "helpCtx5*button.xmtHelp: From the file\n");
    XmtAppResources *r = XmtGetAppResources(shell);
    r->contextHelpFile = XtNewString(file.c_str());
    form = XmCreateForm(shell, (String) "form", NULL, 0);
    button = XmCreatePushButton(form, (String) "button", NULL, 0);
    String text = nullptr;
    XmtHelpGetContextHelp(button, &text, nullptr);
    EXPECT_STREQ(text, "From the file");
    XtFree(text);
}

TEST_F(ContextHelpTest, NodeGivesTextAndTitle)
{
    addResources(0, "helpCtx2*button.xmtHelpNode: intro\n"
                    "helpCtx2*xmtHelpTitle: Not used\n");
    build("helpCtx2");
    useSampleFiles(shell);
    XmtHelpParseFile(shell, "sample");
    String text = nullptr, title = nullptr;
    XmtHelpGetContextHelp(button, &text, &title);
    EXPECT_STREQ(text, "@f[BIG]Introduction@f[R]\n");
    EXPECT_STREQ(title, "Introduction");
    XtFree(text);
    XtFree(title);
}

TEST_F(ContextHelpTest, DialogShownClosedByOkayAndPooled)
{
    addResources(0, "helpCtx3*button.xmtHelp: Press to go.\n");
    build("helpCtx3");
    XmtHelpDisplayContextHelp(button);
    settle();
    Widget d = dialogOf();
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 50 && !isViewable(XtParent(d)); ++i) settle();
    EXPECT_TRUE(isViewable(XtParent(d)));
    EXPECT_EQ(labelOf(XtNameToWidget(d, "*helptext")), "Press to go.");
    EXPECT_EQ(labelOf(XtNameToWidget(d, "title")), "Context Help");
    XmString dialogTitle = nullptr;
    XtVaGetValues(d, XmNdialogTitle, &dialogTitle, NULL);
    EXPECT_EQ(textOf(dialogTitle), "Help On Context");
    XmStringFree(dialogTitle);
    Pixmap icon = None;
    XtVaGetValues(XtNameToWidget(d, "icon"), XmNpixmap, &icon, NULL);
    EXPECT_EQ(icon, XmtGetAppResources(shell)->contextHelpPixmap);

    // A second request while the first is shown takes a second dialog; the form has no help.
    XmtHelpDisplayContextHelp(form);
    settle();
    std::vector<Widget> dialogs;
    for (Cardinal i = 0; i < shell->core.num_popups; ++i)
        if (!shell->core.popup_list[i]->core.being_destroyed)
            dialogs.push_back(((CompositeWidget)shell->core.popup_list[i])->composite.children[0]);
    ASSERT_EQ(dialogs.size(), 2u);
    Widget second = dialogs[0] == d ? dialogs[1] : dialogs[0];
    EXPECT_EQ(labelOf(XtNameToWidget(second, "*helptext")), "There is no help available there.");

    // Okay pressed for real: both pop down, one spare stays.
    clickOn(XtNameToWidget(second, "okay"));
    EXPECT_FALSE(isViewable(XtParent(second)));
    clickOn(XtNameToWidget(d, "okay"));
    settle();
    ASSERT_EQ(shell->core.num_popups, 1u);
    EXPECT_EQ(shell->core.popup_list[0], XtParent(second));
    EXPECT_FALSE(isViewable(XtParent(second)));

    // The spare is taken again for the next request.
    XmtHelpDisplayContextHelp(button);
    settle();
    EXPECT_EQ(dialogOf(), second);
    EXPECT_EQ(labelOf(XtNameToWidget(second, "*helptext")), "Press to go.");
}

TEST_F(ContextHelpTest, PickedWithTheHelpCursor)
{
    addResources(0, "helpCtx4*button.xmtHelp: Picked button.\n");
    build("helpCtx4");
    int x, y;
    rootPosition(button, &x, &y);
    std::string cmd = "(sleep 0.5; xdotool mousemove " + std::to_string(x + 4) + " " +
                      std::to_string(y + 4) + " click 1) >/dev/null 2>&1 &";
    ASSERT_EQ(system(cmd.c_str()), 0);
    XmtHelpDoContextHelp(button);
    settle();
    Widget d = dialogOf();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(labelOf(XtNameToWidget(d, "*helptext")), "Picked button.");
}

class HelpBoxTest : public HelpTest {};

TEST_F(HelpBoxTest, TextAreaSizePagingKeysAndRepeatedText)
{
    newShell("helpBox");
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "Line " + std::to_string(i) + (i < 30 ? "\n" : "");
    Arg args[3];
    XtSetArg(args[0], XmtNhelpText, (XtArgVal)text.c_str());
    XtSetArg(args[1], XmtNhelpTitle, (XtArgVal) "Long help");
    XtSetArg(args[2], XmtNvisibleLines, 5);
    Widget box = XmtCreateHelpBox(shell, (String) "box", args, 3);
    XtManageChild(box);
    realize();
    Widget label = XtNameToWidget(box, "*helptext");
    Widget scrolled = XtNameToWidget(box, "scrolled");
    ASSERT_TRUE(label && scrolled);
    Dimension areaH = 0;
    XtVaGetValues(scrolled, XmtNlayoutHeight, &areaH, NULL);
    // About five of the thirty lines.
    int lineH = (label->core.height - 4) / 30;
    EXPECT_GT(areaH, 5 * lineH);
    EXPECT_LT(areaH, 8 * lineH);
    Widget vsb = nullptr;
    XtVaGetValues(scrolled, XmNverticalScrollBar, &vsb, NULL);
    ASSERT_NE(vsb, nullptr);
    EXPECT_TRUE(isViewable(vsb));

    // Space on the Okay button pages the text down.
    Widget okay = XtNameToWidget(box, "okay");
    focusOn(shell);
    XmProcessTraversal(okay, XmTRAVERSE_CURRENT);
    settle();
    int before = 0, after = 0;
    XtVaGetValues(vsb, XmNvalue, &before, NULL);
    xdotool("key space");
    XtVaGetValues(vsb, XmNvalue, &after, NULL);
    EXPECT_GT(after, before);

    // The same text set again still takes effect (here: scrolls back to the top).
    XtVaSetValues(box, XmtNhelpText, text.c_str(), NULL);
    settle();
    XtVaGetValues(vsb, XmNvalue, &after, NULL);
    EXPECT_EQ(after, before);
    XtVaSetValues(box, XmtNhelpText, "Short", NULL);
    XtVaSetValues(box, XmtNhelpText, "Short", NULL);
    EXPECT_EQ(labelOf(label), "Short");
    EXPECT_EQ(labelOf(XtNameToWidget(box, "title")), "Long help");
}

TEST_F(HelpBoxTest, NodeSuppliesTextAndTitle)
{
    newShell("helpBoxNode");
    useSampleFiles(shell);
    XmtHelpParseFile(shell, "sample");
    messages().clear();
    Arg args[1];
    XtSetArg(args[0], XmtNhelpNode, (XtArgVal) "usage");
    Widget box = XmtCreateHelpBox(shell, (String) "box", args, 1);
    XtManageChild(box);
    realize();
    EXPECT_EQ(labelOf(XtNameToWidget(box, "*helptext")), "Usage, read whole.");
    EXPECT_EQ(labelOf(XtNameToWidget(box, "title")), "Usage");
    XtVaSetValues(box, XmtNhelpNode, "nothing", NULL);
    EXPECT_EQ(warningsOf("badNode"),
              (std::vector<std::string>{"HelpBox: box: help node 'nothing' is undefined."}));
}

}  // namespace

namespace {

using namespace xmttest;

TEST_F(HelpTest, RegisteredTypesAndProcedures)
{
    for (const char *name :
         {"XmtHelpDoContextHelp", "XmtHelpDisplayContextHelp", "XmtHelpContextHelpCallback"})
        EXPECT_NE(XmtLookupProcedure((String)name), nullptr) << name;
    // Their argument types: the calling widget, and for the callback the two unused values.
    struct {
        const char *name;
        std::vector<std::string> types;
    } typed[] = {
        {"XmtHelpDoContextHelp", {XmtRCallbackWidget}},
        {"XmtHelpDisplayContextHelp", {XtRWidget}},
        {"XmtHelpContextHelpCallback",
         {XmtRCallbackWidget, XmtRCallbackUnused, XmtRCallbackUnused}},
    };
    for (auto &t : typed) {
        XmtProcedureInfo *info = XmtLookupProcedure((String)t.name);
        ASSERT_NE(info, nullptr) << t.name;
        std::vector<std::string> types;
        for (int i = 0; i < XmtMAX_PROCEDURE_ARGS && info->argument_types[i]; ++i)
            types.push_back(info->argument_types[i]);
        EXPECT_EQ(types, t.types) << t.name;
    }
    XmtWidgetType *box = XmtLookupWidgetType((String) "XmtHelpBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popup, False);
    XmtWidgetType *dialog = XmtLookupWidgetType((String) "XmtHelpDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->popup, True);
}

}  // namespace

namespace {

using namespace xmttest;

std::vector<std::string> itemsOf(Widget list)
{
    XmStringTable items = nullptr;
    int count = 0;
    XtVaGetValues(list, XmNitems, &items, XmNitemCount, &count, NULL);
    std::vector<std::string> r;
    for (int i = 0; i < count; ++i) r.push_back(textOf(items[i]));
    return r;
}

int selectedPosition(Widget list)
{
    int *positions = nullptr, count = 0;
    if (!XmListGetSelectedPos(list, &positions, &count)) return 0;
    int r = count > 0 ? positions[0] : 0;
    XtFree((char *)positions);
    return r;
}

class HelpBrowserTest : public HelpTest {
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        newShell("helpBrowser");
        useSampleFiles(shell);
        XmtHelpParseFile(shell, "sample");
        messages().clear();
        Arg args[1];
        XtSetArg(args[0], XmtNtopNode, (XtArgVal) "top");
        browser = XmtCreateHelpBrowser(shell, (String) "browser", args, 1);
        realize();
        XtManageChild(browser);
        settle();
        for (int i = 0; i < 50 && !isViewable(XtParent(browser)); ++i) settle();
        toc = XtNameToWidget(browser, "*toc");
        index = XtNameToWidget(browser, "*index");
    }
    Widget child(const char *name) { return XtNameToWidget(browser, name); }
    Widget browser = nullptr, toc = nullptr, index = nullptr;
};

TEST_F(HelpBrowserTest, ContentsIndexAndFirstSection)
{
    EXPECT_STREQ(XtName(XtParent(browser)), "browser_shell");
    String title = nullptr;
    XtVaGetValues(XtParent(browser), XtNtitle, &title, NULL);
    EXPECT_STREQ(title, "Online Help");
    // The undefined subsection is left out and the next one takes its number.
    EXPECT_EQ(itemsOf(toc),
              (std::vector<std::string>{"1  Traffic Help", "1.1  Introduction", "1.2  Usage"}));
    EXPECT_EQ(warningsOf("noNode"),
              (std::vector<std::string>{"XmtHelpBrowser: undefined help node 'missing'"}));
    std::vector<std::string> keywords = itemsOf(index);
    std::vector<std::string> sorted = keywords;
    std::sort(sorted.begin(), sorted.end(), [](const std::string &a, const std::string &b) {
        return strcoll(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(keywords.size(), 4u);
    EXPECT_EQ(keywords, sorted);

    EXPECT_EQ(selectedPosition(toc), 1);
    char *text = XmTextGetString(XtNameToWidget(browser, "*text"));
    EXPECT_STREQ(text,
                 "The top of the help.\n  .End is only a directive at the start of a line.\n");
    XtFree(text);
    EXPECT_FALSE(XtIsSensitive(child("prev")));
    EXPECT_TRUE(XtIsSensitive(child("next")));
    EXPECT_EQ(labelOf(XtNameToWidget(browser, "*text_title_pane.path5")), "1  Traffic Help");
    EXPECT_FALSE(XtIsManaged(XtNameToWidget(browser, "*text_title_pane.path4")));
    EXPECT_EQ(labelOf(XtNameToWidget(browser, "*text_title_pane.crossref0")), "1.2  Usage");
    EXPECT_TRUE(XtIsManaged(XtNameToWidget(browser, "*text_title_pane.crossrefLabel")));
    EXPECT_FALSE(XtIsManaged(XtNameToWidget(browser, "*text_title_pane.crossref1")));
    EXPECT_EQ(messages().size(), 1u);  // the default font lists convert without complaint

    // One text row: space pages the two-line text down.
    XtVaSetValues(browser, XmtNtextRows, 1, NULL);
    settle();
    Widget vsb = nullptr;
    XtVaGetValues(child("textSW"), XmNverticalScrollBar, &vsb, NULL);
    ASSERT_NE(vsb, nullptr);
    int before = -1, after = -1;
    XtVaGetValues(vsb, XmNvalue, &before, NULL);
    focusOn(XtParent(browser));
    XmProcessTraversal(child("next"), XmTRAVERSE_CURRENT);
    xdotool("key space");
    XtVaGetValues(vsb, XmNvalue, &after, NULL);
    EXPECT_GT(after, before);
}

TEST_F(HelpBrowserTest, KeysButtonsAndLists)
{
    Widget next = child("next");
    focusOn(XtParent(browser));
    XmProcessTraversal(next, XmTRAVERSE_CURRENT);
    settle();
    // At the first section "previous-section" stays.
    xdotool("key P");
    EXPECT_EQ(selectedPosition(toc), 1);
    // "next-section" to the compound-string section: the label area replaces the text area.
    xdotool("key N");
    EXPECT_EQ(selectedPosition(toc), 2);
    EXPECT_TRUE(XtIsManaged(child("labelSW")));
    EXPECT_FALSE(XtIsManaged(child("textSW")));
    EXPECT_EQ(labelOf(XtNameToWidget(browser, "*label")), "Introduction");
    EXPECT_EQ(labelOf(XtNameToWidget(browser, "*text_title_pane.path4")), "1  Traffic Help");
    EXPECT_TRUE(XtIsSensitive(child("prev")));

    // The Next button pressed for real: the last section.
    clickOn(next);
    EXPECT_EQ(selectedPosition(toc), 3);
    EXPECT_FALSE(XtIsSensitive(next));
    EXPECT_TRUE(XtIsManaged(child("textSW")));
    char *text = XmTextGetString(XtNameToWidget(browser, "*text"));
    EXPECT_STREQ(text, "Usage, read whole.\n");
    XtFree(text);

    // "parent-section" goes up; choosing an index entry goes to its section.
    XmProcessTraversal(child("prev"), XmTRAVERSE_CURRENT);
    settle();
    xdotool("key U");
    EXPECT_EQ(selectedPosition(toc), 1);
    XmListSelectPos(toc, 3, True);
    EXPECT_EQ(selectedPosition(toc), 3);
    XmListSelectPos(index, 1, True);
    EXPECT_EQ(selectedPosition(toc), 1);

    // A new current node is gone to; Done unmanages the browser.
    XtVaSetValues(browser, XmtNcurrentNode, "intro", NULL);
    EXPECT_EQ(selectedPosition(toc), 2);
    clickOn(child("done"));
    EXPECT_FALSE(XtIsManaged(browser));
}

}  // namespace

namespace {

using namespace xmttest;

TEST_F(HelpTest, SectionThatContainsItselfIsLeftOut)
{
    newShell("helpLoop");
    std::string file = dir.write("loop.txt", ".Node a\n.Title A\n.Subsections b\n.Body\n.End\n"
                                             ".Node b\n.Title B\n.Subsections a, b\n.Body\n.End\n");
    XmtHelpParseFile(shell, file.c_str());
    Arg args[1];
    XtSetArg(args[0], XmtNtopNode, (XtArgVal) "a");
    Widget browser = XmtCreateHelpBrowser(shell, (String) "browser", args, 1);
    EXPECT_EQ(itemsOf(XtNameToWidget(browser, "*toc")),
              (std::vector<std::string>{"1  A", "1.1  B"}));
    EXPECT_EQ(warningsOf("loop").size(), 2u);
}

TEST_F(HelpTest, InstallContextHelpOnTraversableWidgets)
{
    newShell("helpInstall");
    Widget form = XmCreateForm(shell, (String) "form", NULL, 0);
    Widget on = XmCreatePushButton(form, (String) "on", NULL, 0);
    Arg off[1];
    XtSetArg(off[0], XmNtraversalOn, False);
    Widget label = XmCreateLabel(form, (String) "label", off, 1);
    XmtHelpInstallContextHelp(shell, XmtHelpContextHelpCallback, NULL);
    EXPECT_EQ(XtHasCallbacks(form, XmNhelpCallback), XtCallbackHasSome);
    EXPECT_EQ(XtHasCallbacks(on, XmNhelpCallback), XtCallbackHasSome);
    EXPECT_EQ(XtHasCallbacks(label, XmNhelpCallback), XtCallbackHasNone);
}

}  // namespace
