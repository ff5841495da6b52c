// XmtInputField under the test X server, typed into with xdotool: patterns, backspace,
// overstrike, matchAll on Return, focus loss, verification, the error display, the buffer and
// target symbols and the value procedures.
#include "XmtTestFixture.h"

#include "XmtInputField.h"

#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include <cstring>
#include <vector>

namespace {

using namespace xmttest;

char buffer8[8] = "";
int target = 0;

struct Record {
    std::vector<std::string> inputs, errors;
    bool refuse = false;            // the verify callback refuses
    const char *replace = nullptr;  // the verify callback replaces the text
};

void onInput(Widget, XtPointer client, XtPointer call)
{
    ((Record *)client)->inputs.push_back((const char *)call);
}
void onVerify(Widget, XtPointer client, XtPointer call)
{
    Record *r = (Record *)client;
    XmtInputFieldCallbackStruct *cbs = (XmtInputFieldCallbackStruct *)call;
    if (r->refuse) cbs->okay = False;
    if (r->replace) cbs->input = (String)r->replace;
}
void onError(Widget, XtPointer client, XtPointer call)
{
    ((Record *)client)->errors.push_back(((XmtInputFieldCallbackStruct *)call)->input);
}

class InputFieldTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        static bool once = false;
        if (!once) {
            once = true;
            XmtVaRegisterSymbols("buffer8", XmtRBuffer, sizeof buffer8, buffer8, "target", XtRInt,
                                 sizeof(int), &target, NULL);
        }
        memset(buffer8, 0, sizeof buffer8);
        target = 0;
        newShell("fieldShell");
        box = XmCreateRowColumn(shell, (String) "box", NULL, 0);
        XtManageChild(box);
        other = XmCreateText(box, (String) "other", NULL, 0);
        XtManageChild(other);
    }
    Widget field(std::vector<Arg> args)
    {
        Widget f = XmtCreateInputField(box, (String) "field", args.data(), (Cardinal)args.size());
        XtAddCallback(f, XmtNinputCallback, onInput, &rec);
        XtAddCallback(f, XmtNverifyCallback, onVerify, &rec);
        XtAddCallback(f, XmtNerrorCallback, onError, &rec);
        XtManageChild(f);
        realize();
        clickOn(f);
        return f;
    }
    static Arg arg(const char *name, XtArgVal value)
    {
        Arg a;
        XtSetArg(a, (String)name, value);
        return a;
    }
    static std::string text(Widget f)
    {
        char *t = XmTextGetString(f);
        std::string s = t ? t : "";
        XtFree(t);
        return s;
    }
    static std::string input(Widget f)
    {
        const char *s = XmtInputFieldGetString(f);
        return s ? s : "(null)";
    }
    Widget box = nullptr, other = nullptr;
    Record rec;
};

TEST_F(InputFieldTest, PatternWithLiteralsTypingAndDeleting)
{
    Widget f = field({arg(XmtNpattern, (XtArgVal) "dd-dd")});
    xdotool("type 123");
    EXPECT_EQ(text(f), "12-3");
    EXPECT_EQ(XmTextGetInsertionPosition(f), 4);
    xdotool("type x");
    EXPECT_EQ(text(f), "12-3");
    // Deleting at the end; the second BackSpace takes the hyphen and the 2 together.
    xdotool("key BackSpace");
    EXPECT_EQ(text(f), "12-");
    xdotool("key BackSpace");
    EXPECT_EQ(text(f), "1");
    // Neither inserting nor deleting in the middle.
    xdotool("type 2");
    EXPECT_EQ(text(f), "12");
    xdotool("key Home");
    xdotool("type 9");
    EXPECT_EQ(text(f), "12");
    xdotool("key Delete");
    EXPECT_EQ(text(f), "12");
}

TEST_F(InputFieldTest, UpperCasePattern)
{
    Widget f = field({arg(XmtNpattern, (XtArgVal) "AAA")});
    xdotool("type abcd");
    EXPECT_EQ(text(f), "ABC");
}

TEST_F(InputFieldTest, MatchAllOnReturn)
{
    for (bool matchAll : {true, false}) {
        SCOPED_TRACE(matchAll ? "matchAll" : "no matchAll");
        rec = Record();
        Widget f = field({arg(XmtNpattern, (XtArgVal) "dd-dd"), arg(XmtNmatchAll, matchAll)});
        xdotool("type 123");
        xdotool("key Return");
        if (matchAll) {
            EXPECT_TRUE(rec.inputs.empty());
            EXPECT_EQ(rec.errors, std::vector<std::string>{"12-3"});
            EXPECT_EQ(text(f), "");  // the last good input is shown again
        } else {
            EXPECT_EQ(rec.inputs, std::vector<std::string>{"12-3"});
            EXPECT_EQ(input(f), "12-3");
        }
        XtDestroyWidget(f);
        settle();
    }
}

TEST_F(InputFieldTest, CommitOnFocusLossOnceAndGetStringIsCommitted)
{
    Widget f = field({});
    xdotool("type abc");
    EXPECT_EQ(input(f), "(null)");
    clickOn(other);  // focus leaves the field
    EXPECT_EQ(rec.inputs, std::vector<std::string>{"abc"});
    clickOn(f);
    xdotool("key Return");
    EXPECT_EQ(rec.inputs.size(), 1u);  // unchanged text is not committed again
    xdotool("key End");
    xdotool("type d");
    EXPECT_EQ(text(f), "abcd");
    EXPECT_EQ(input(f), "abc");
    xdotool("key Return");
    EXPECT_EQ(input(f), "abcd");
    EXPECT_EQ(rec.inputs.size(), 2u);
}

TEST_F(InputFieldTest, VerifyRefusesOrReplaces)
{
    Widget f = field({arg(XmtNinput, (XtArgVal) "good")});
    rec.refuse = true;
    xdotool("key End");
    xdotool("type x");
    xdotool("key Return");
    EXPECT_EQ(text(f), "good");
    EXPECT_TRUE(rec.inputs.empty());
    rec.refuse = false;
    rec.replace = "other";
    xdotool("type y");
    xdotool("key Return");
    EXPECT_EQ(text(f), "other");
    EXPECT_EQ(input(f), "other");
    EXPECT_EQ(rec.inputs, std::vector<std::string>{"other"});
}

TEST_F(InputFieldTest, ErrorStringGivesTheTextBackOnTheNextKey)
{
    Widget f = field({arg(XmtNerrorString, (XtArgVal) "Bad!"), arg(XmtNreplaceOnError, False)});
    rec.refuse = true;
    xdotool("type abc");
    xdotool("key Return");
    EXPECT_EQ(text(f), "Bad!");
    xdotool("key End");  // no change yet
    EXPECT_EQ(text(f), "Bad!");
    xdotool("type z");  // the next change puts the user's text back
    EXPECT_EQ(text(f), "abc");
    rec.refuse = false;
    xdotool("key End");
    xdotool("type d");
    xdotool("key Return");
    EXPECT_EQ(input(f), "abcd");
}

TEST_F(InputFieldTest, ErrorColoursComeAndGo)
{
    Pixel red = 0xff0000, black = BlackPixelOfScreen(XtScreen(shell));
    Widget f = field({arg(XmtNhighlightOnError, True), arg(XmtNerrorBackground, red),
                      arg(XmtNreplaceOnError, False)});
    Pixel before = 0, during = 0, after = 0;
    XtVaGetValues(f, XmNbackground, &before, NULL);
    rec.refuse = true;
    xdotool("type abc");
    xdotool("key Return");
    XtVaGetValues(f, XmNbackground, &during, NULL);
    EXPECT_EQ(during, red);
    EXPECT_EQ(text(f), "abc");
    clickOn(other);
    clickOn(f);  // the next focus clears the error
    XtVaGetValues(f, XmNbackground, &after, NULL);
    EXPECT_EQ(after, before);
    EXPECT_EQ(text(f), "abc");
    (void)black;
}

TEST_F(InputFieldTest, OverstrikeWithinTheMaximum)
{
    Widget f = field(
        {arg(XmtNoverstrike, True), arg(XmNmaxLength, 5), arg(XmtNinput, (XtArgVal) "abcde")});
    xdotool("key End");
    xdotool("type x");
    EXPECT_EQ(text(f), "abcde");
    xdotool("key Home");
    xdotool("type XY");
    EXPECT_EQ(text(f), "XYcde");
    // The action: "off" turns it off, an empty parameter too, no parameter toggles.
    XtCallActionProc(f, (String) "overstrike", NULL, NULL, 0);
    Boolean on = True;
    XtVaGetValues(f, XmtNoverstrike, &on, NULL);
    EXPECT_FALSE(on);
    String empty[] = {(String) ""};
    XtCallActionProc(f, (String) "overstrike", NULL, empty, 1);
    XtVaGetValues(f, XmtNoverstrike, &on, NULL);
    EXPECT_FALSE(on);
    String onWord[] = {(String) "on"};
    XtCallActionProc(f, (String) "overstrike", NULL, onWord, 1);
    XtVaGetValues(f, XmtNoverstrike, &on, NULL);
    EXPECT_TRUE(on);
}

TEST_F(InputFieldTest, BufferAndTargetSymbols)
{
    Widget f = field({arg(XmtNbufferSymbolName, (XtArgVal) "buffer8"),
                      arg(XmtNtargetSymbolName, (XtArgVal) "target")});
    // The buffer holds 7 characters and its terminator: so does the field.
    xdotool("type 123456789");
    EXPECT_EQ(text(f), "1234567");
    xdotool("key Return");
    EXPECT_STREQ(buffer8, "1234567");
    EXPECT_EQ(target, 1234567);
    // A text the target cannot take is refused and leaves the buffer alone.
    xdotool("key BackSpace BackSpace");
    xdotool("type x");
    xdotool("key Return");
    EXPECT_STREQ(buffer8, "1234567");
    EXPECT_EQ(target, 1234567);
    takeWarnings();
    // Set elsewhere: the field follows and converts into the target.
    XmtSymbolSetValue(XmtLookupSymbol("buffer8"), (XtArgVal) "42");
    EXPECT_EQ(text(f), "42");
    EXPECT_EQ(input(f), "42");
    EXPECT_EQ(target, 42);
    // From the program: a text longer than the buffer is cut in both, with a warning.
    XmtInputFieldSetString(f, "0123456789");
    EXPECT_EQ(input(f), "0123456");
    EXPECT_STREQ(buffer8, "0123456");
    EXPECT_NE(takeWarnings().find("does not fit into a buffer 8 characters long"),
              std::string::npos);
    // The same through the "input" resource: the field shows what the buffer holds.
    XtVaSetValues(f, XmtNinput, "abcdefghij", NULL);
    EXPECT_EQ(input(f), "abcdefg");
    EXPECT_EQ(text(f), "abcdefg");
    EXPECT_STREQ(buffer8, "abcdefg");
    EXPECT_NE(takeWarnings().find("does not fit into a buffer 8 characters long"),
              std::string::npos);
    // Destroyed, the field leaves the symbol.
    XtDestroyWidget(f);
    settle();
    XmtSymbolSetValue(XmtLookupSymbol("buffer8"), (XtArgVal) "7");
    EXPECT_EQ(target, 123456);
}

TEST_F(InputFieldTest, BindingWarningsAndValueProcedures)
{
    Widget f = field({arg(XmtNbufferSymbolName, (XtArgVal) "nothing"),
                      arg(XmtNtargetSymbolName, (XtArgVal) "nowhere")});
    EXPECT_EQ(takeWarnings(), "XmtInputField: field: buffer symbol 'nothing' is undefined.|"
                              "XmtInputField: field: target symbol 'nowhere' is undefined.");
    XtVaSetValues(f, XmtNbufferSymbolName, "target", NULL);
    EXPECT_EQ(takeWarnings(), "XmtInputField: field: buffer symbol 'target' has wrong type;\n"
                              "\tshould be XmtRBuffer.|"
                              "XmtInputField: field: target symbol 'nowhere' is undefined.");
    int i = -12;
    _XmtInputFieldSetValue(f, &i, XrmStringToQuark(XtRInt), sizeof i);
    EXPECT_EQ(input(f), "-12");
    EXPECT_EQ(text(f), "-12");
    double d = 2.5;
    _XmtInputFieldSetValue(f, &d, XrmStringToQuark("Double"), sizeof d);
    EXPECT_EQ(input(f), "2.5");
    float back = 0;
    _XmtInputFieldGetValue(f, &back, XrmStringToQuark(XtRFloat), sizeof back);
    EXPECT_EQ(back, 2.5f);
    char small[3];
    _XmtInputFieldGetValue(f, small, XrmStringToQuark(XmtRBuffer), sizeof small);
    EXPECT_STREQ(small, "2.");
    EXPECT_EQ(takeWarnings(), "XmtInputField: The input value is 3 characters long\n\tand does "
                              "not fit into a buffer 3 characters long.\n\tThe trailing "
                              "characters have been truncated.");
    Pixel p = 0;
    _XmtInputFieldSetValue(f, &p, XrmStringToQuark(XtRPixel), sizeof p);
    EXPECT_EQ(takeWarnings(), "XmtInputField: Type mismatch:\n\tCan't set value from resource "
                              "of type 'Pixel'.  String or Buffer expected.");
}

}  // namespace
