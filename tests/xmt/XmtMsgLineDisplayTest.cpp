// XmtMsgLine under the test X server: messages and the message stack, delayed clear and pop,
// synchronous prompts typed into with xdotool, asynchronous input, the widget type and the
// procedures of callback strings.
#include "XmtTestFixture.h"

#include "XmtMsgLine.h"

#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace xmttest;

// Processes events for about ms milliseconds.
void runFor(int ms)
{
    TestApp &t = testApp();
    Boolean waiting = True;
    XtAppAddTimeOut(
        t.app, (unsigned long)ms, [](XtPointer flag, XtIntervalId *) { *(Boolean *)flag = False; },
        &waiting);
    while (waiting) XtAppProcessEvent(t.app, XtIMAll);
}

// Something to do at a given time while a request waits in its own event loop.
struct Later {
    std::function<void()> what;
};

void atTime(int ms, std::function<void()> what)
{
    Later *later = new Later{std::move(what)};
    XtAppAddTimeOut(
        testApp().app, (unsigned long)ms,
        [](XtPointer client, XtIntervalId *) {
            Later *l = (Later *)client;
            l->what();
            delete l;
        },
        later);
}

// Types with xdotool at a given time (the request's loop takes the events).
void typeLater(int ms, const std::string &arguments)
{
    atTime(ms, [arguments] {
        std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
        if (system(command.c_str()) != 0) ADD_FAILURE() << command;
    });
}

std::vector<std::string> inputs;
void onInput(Widget, XtPointer, XtPointer call)
{
    inputs.push_back((const char *)call);
}

class MsgLineTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        newShell("lineShell");
        box = XmCreateRowColumn(shell, (String) "box", NULL, 0);
        XtManageChild(box);
        other = XmCreateText(box, (String) "other", NULL, 0);
        XtManageChild(other);
        inputs.clear();
        takeWarnings();
    }
    Widget make(bool async = false)
    {
        Arg a[2];
        XtSetArg(a[0], (String)XmtNallowAsyncInput, async);
        XtSetArg(a[1], (String)XmNcolumns, 40);
        line = XmtCreateMsgLine(box, (String) "line", a, 2);
        XtAddCallback(line, XmtNinputCallback, onInput, NULL);
        XtManageChild(line);
        realize();
        focusOn(shell);
        return line;
    }
    std::string text() const
    {
        char *t = XmTextGetString(line);
        std::string s = t ? t : "";
        XtFree(t);
        return s;
    }
    std::string input() const
    {
        char *t = XmtMsgLineGetInput(line);
        std::string s = t;
        XtFree(t);
        return s;
    }
    XmTextPosition cursor() const { return XmTextGetInsertionPosition(line); }
    Widget box = nullptr, other = nullptr, line = nullptr;
};

TEST_F(MsgLineTest, MessagesAndTheStack)
{
    make();
    XmtMsgLineSet(line, "Hello");
    XmtMsgLineAppend(line, ", world");
    XmtMsgLinePrintf(line, " %d%%", 42);
    EXPECT_EQ(text(), "Hello, world 42%");
    EXPECT_EQ(input(), "");
    EXPECT_EQ(cursor(), 16);

    // Input stays after the message when more is appended; the cursor moves along.
    XmtMsgLineSetInput(line, "abc");
    EXPECT_EQ(input(), "abc");
    EXPECT_EQ(cursor(), 19);
    XmtMsgLineAppend(line, "!");
    EXPECT_EQ(text(), "Hello, world 42%!abc");
    EXPECT_EQ(input(), "abc");
    EXPECT_EQ(cursor(), 20);

    XmtMsgLinePush(line);
    XmtMsgLineSet(line, "Other");
    EXPECT_EQ(input(), "");
    XmtMsgLinePop(line, 0);
    EXPECT_EQ(text(), "Hello, world 42%!abc");
    EXPECT_EQ(input(), "abc");
    EXPECT_EQ(cursor(), 20);
    // The stack is empty now: popping does nothing.
    XmtMsgLinePop(line, 0);
    EXPECT_EQ(text(), "Hello, world 42%!abc");

    XmtMsgLineClear(line, 0);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(input(), "");

    // A long formatted message is kept whole.
    std::string longText(3000, 'x');
    XmtMsgLinePrintf(line, "<%s>", longText.c_str());
    EXPECT_EQ(text(), "<" + longText + ">");
    EXPECT_EQ(input(), "");
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(MsgLineTest, DelayedClearAndPop)
{
    make();
    // A set during a pending clear performs the clear first; the new message stays.
    XmtMsgLineSet(line, "first");
    XmtMsgLineClear(line, 2000);
    std::string seen;
    atTime(1000, [&] {
        XmtMsgLineAppend(line, " more");
        seen = text();
        XmtMsgLineSet(line, "second");
    });
    runFor(1200);
    EXPECT_EQ(seen, " more");
    runFor(1300);
    EXPECT_EQ(text(), "second");

    // Two pops, at the next press and after 500 ms: only one is performed.
    XmtMsgLineSet(line, "A");
    XmtMsgLinePush(line);
    XmtMsgLineSet(line, "B");
    XmtMsgLinePush(line);
    XmtMsgLineSet(line, "C");
    XmtMsgLinePop(line, -1);
    XmtMsgLinePop(line, 500);
    runFor(300);
    EXPECT_EQ(text(), "C");
    runFor(400);
    EXPECT_EQ(text(), "B");
    clickOn(other);
    xdotool("type q");
    EXPECT_EQ(text(), "B");

    // Clear at the next key press anywhere: the press itself still types into the other text.
    XmtMsgLineClear(line, -1);
    runFor(200);
    EXPECT_EQ(text(), "B");
    xdotool("type z");
    EXPECT_EQ(text(), "");
    char *typed = XmTextGetString(other);
    EXPECT_STREQ(typed, "qz");
    XtFree(typed);

    // A pop at the next button press; a clear scheduled meanwhile performs the pop first.
    XmtMsgLineSet(line, "D");
    XmtMsgLinePop(line, -1);
    xdotool("type w");
    EXPECT_EQ(text(), "A");
    XmtMsgLinePush(line);
    XmtMsgLineSet(line, "E");
    XmtMsgLinePop(line, -1);
    XmtMsgLineClear(line, 300);
    EXPECT_EQ(text(), "A");
    runFor(400);
    EXPECT_EQ(text(), "");
    clickOn(other);
    EXPECT_EQ(text(), "");
}

TEST_F(MsgLineTest, NumbersRefuseOtherCharactersAndCancelRemovesTheInput)
{
    make();
    XmProcessTraversal(other, XmTRAVERSE_CURRENT);
    XmtMsgLineSet(line, "Count: ");
    int value = -7;
    typeLater(100, "type 1a2");
    typeLater(400, "key Return");
    EXPECT_TRUE(XmtMsgLineGetInt(line, &value));
    EXPECT_EQ(value, 12);
    EXPECT_EQ(text(), "Count: 12");
    // The focus went back to where it was.
    EXPECT_EQ(XmGetFocusWidget(line), other);
    // The line is read-only again.
    xdotool("type 3");
    EXPECT_EQ(text(), "Count: 12");

    XmtMsgLineSet(line, "Again: ");
    value = -7;
    typeLater(100, "type 5");
    typeLater(300, "key ctrl+c");
    EXPECT_FALSE(XmtMsgLineGetInt(line, &value));
    EXPECT_EQ(value, -7);
    EXPECT_EQ(text(), "Again: ");

    // A number out of range is not taken: Return rings and the request goes on.
    XmtMsgLineSet(line, "Big: ");
    typeLater(100, "type -- -99999999999");
    typeLater(600, "key Return BackSpace BackSpace Return");
    EXPECT_TRUE(XmtMsgLineGetInt(line, &value));
    EXPECT_EQ(value, -999999999);

    unsigned u = 0;
    XmtMsgLineSet(line, "Unsigned: ");
    typeLater(100, "type -- -+7x");
    typeLater(400, "key Return");
    EXPECT_TRUE(XmtMsgLineGetUnsigned(line, &u));
    EXPECT_EQ(u, 7u);
    EXPECT_EQ(text(), "Unsigned: 7");

    double d = 0;
    XmtMsgLineSet(line, "Real: ");
    typeLater(100, "type -- -1.5e2kg");
    typeLater(500, "key Escape");
    EXPECT_FALSE(XmtMsgLineGetDouble(line, &d));
    XmtMsgLineSet(line, "Real: ");
    typeLater(100, "type -- -1.5e2kg");
    typeLater(500, "key Return");
    EXPECT_TRUE(XmtMsgLineGetDouble(line, &d));
    EXPECT_DOUBLE_EQ(d, -150.0);
    EXPECT_EQ(text(), "Real: -1.5e2");
}

TEST_F(MsgLineTest, StringsCharactersAndThePrompt)
{
    make();
    XmtMsgLineSet(line, "Name: ");
    char buffer[5];
    // A click into the prompt does not move the typing position; Home goes to the input start.
    typeLater(100, "type ab");
    atTime(300, [&] {
        int x, y;
        rootPosition(line, &x, &y);
        char command[128];
        snprintf(command, sizeof command, "xdotool mousemove %d %d click 1 >/dev/null 2>&1", x + 8,
                 y + line->core.height / 2);
        EXPECT_EQ(system(command), 0);
    });
    typeLater(600, "type c");
    typeLater(800, "key Home");
    typeLater(1000, "type Z");
    typeLater(1200, "key Tab Return");
    EXPECT_EQ(XmtMsgLineGetString(line, buffer, sizeof buffer), buffer);
    // Tab is typed too; the answer is cut to the buffer.
    EXPECT_STREQ(buffer, "Z\tab");
    EXPECT_EQ(text(), "Name: Z\tabc");
    // The answer stays after the prompt and counts as message now.
    EXPECT_EQ(input(), "");

    XmtMsgLineSet(line, "Key? ");
    typeLater(100, "type xy");
    EXPECT_EQ(XmtMsgLineGetChar(line), 'x');
    settle();
    EXPECT_EQ(text(), "Key? x");

    XmtMsgLineSet(line, "Key? ");
    typeLater(100, "key ctrl+g");
    EXPECT_EQ(XmtMsgLineGetChar(line), -1);

    // A second request while one is running is refused at once.
    XmtMsgLineSet(line, "Outer: ");
    String inner = buffer;
    atTime(100, [&] { inner = XmtMsgLineGetString(line, buffer, sizeof buffer); });
    typeLater(200, "type ok");
    typeLater(400, "key Return");
    EXPECT_EQ(XmtMsgLineGetString(line, buffer, sizeof buffer), buffer);
    EXPECT_EQ(inner, nullptr);
    EXPECT_STREQ(buffer, "ok");
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(MsgLineTest, DestroyingTheLineEndsARequest)
{
    make();
    XmtMsgLineSet(line, "Wait: ");
    XmtMsgLinePush(line);
    XmtMsgLineClear(line, -1);
    Widget doomed = line;
    atTime(200, [&] { XtDestroyWidget(doomed); });
    int value = 3;
    EXPECT_FALSE(XmtMsgLineGetInt(doomed, &value));
    EXPECT_EQ(value, 3);
    line = nullptr;
    // The line's hook and timers went with it.
    xdotool("type a");
    runFor(100);
}

TEST_F(MsgLineTest, AsynchronousInput)
{
    make(true);
    XmtMsgLineSet(line, "> ");
    clickOn(line);
    xdotool("type hi");
    EXPECT_EQ(input(), "hi");
    // The message cannot be deleted.
    xdotool("key BackSpace BackSpace BackSpace BackSpace");
    EXPECT_EQ(text(), "> ");
    xdotool("type go");
    xdotool("key Return");
    ASSERT_EQ(inputs, std::vector<std::string>{"go"});
    EXPECT_EQ(input(), "");
    xdotool("type x");
    EXPECT_EQ(text(), "> gox");

    // Switched off, the line takes no typing.
    XtVaSetValues(line, XmtNallowAsyncInput, False, NULL);
    xdotool("type y");
    EXPECT_EQ(text(), "> gox");
}

TEST_F(MsgLineTest, WidgetTypeAndCallbackProcedures)
{
    make();
    XmtWidgetType *type = XmtLookupWidgetType((String) "XmtMsgLine");
    ASSERT_NE(type, nullptr);
    XmtCallList calls = XmtParseCallbackString(
        "XmtMsgLineSet(*line, one); XmtMsgLinePush(*line); XmtMsgLineAppend(*line, +two);"
        "XmtMsgLinePrintf(*line, -100%%);");
    ASSERT_NE(calls, nullptr);
    XmtCallCallback(shell, (XtPointer)calls, NULL);
    XmtFreeCallList(calls);
    EXPECT_EQ(text(), "one+two-100%");
    calls = XmtParseCallbackString("XmtMsgLinePrintf(*line, -%s); XmtMsgLinePop(*line, 0);");
    XmtCallCallback(shell, (XtPointer)calls, NULL);
    XmtFreeCallList(calls);
    EXPECT_EQ(text(), "one");
    EXPECT_EQ(takeWarnings(),
              "XmtMsgLinePrintf: format '-%s' takes arguments that a callback string cannot "
              "supply.");
    calls = XmtParseCallbackString("XmtMsgLineClear(*line, 0)");
    XmtCallCallback(shell, (XtPointer)calls, NULL);
    XmtFreeCallList(calls);
    EXPECT_EQ(text(), "");
}

TEST_F(MsgLineTest, OtherClassesAreRefused)
{
    EXPECT_DEATH(
        {
            XtAppSetWarningMsgHandler(testApp().app,
                                      [](String name, String type, String cls, String text,
                                         String *params, Cardinal *count) {
                                          captureHandler(name, type, cls, text, params, count);
                                          fprintf(stderr, "%s\n", messages().back().text.c_str());
                                      });
            XmtMsgLineSet(other, (String) "x");
        },
        "passed to procedure XmtMsgLineSet");
}

}  // namespace
