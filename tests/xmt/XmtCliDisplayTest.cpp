// XmtCli under the test X server, typed into with xdotool: output and its trimming, the
// protected input, commands with continuation lines, the history, the pager, standard output
// and a given descriptor shown in the widget, the blocking line read and the procedures.
#include "XmtTestFixture.h"

#include "XmtCli.h"

#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace xmttest;

std::vector<std::string> commands;

void onInput(Widget, XtPointer, XtPointer call)
{
    commands.push_back((const char *)call);
}

int openDescriptors()
{
    int n = 0;
    DIR *d = opendir("/proc/self/fd");
    while (readdir(d)) n++;
    closedir(d);
    return n;
}

ino_t inodeOf(int fd)
{
    struct stat st;
    fstat(fd, &st);
    return st.st_ino;
}

class CliTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        commands.clear();
        newShell("cliShell");
        box = XmCreateRowColumn(shell, (String) "box", NULL, 0);
        XtManageChild(box);
    }
    Widget make(std::vector<Arg> args, bool realizeIt = true, const char *name = "cli")
    {
        Widget c = XmtCreateCli(box, (String)name, args.data(), (Cardinal)args.size());
        XtAddCallback(c, XmtNinputCallback, onInput, NULL);
        XtManageChild(c);
        if (realizeIt) {
            realize();
            clickOn(c);
        }
        return c;
    }
    static Arg arg(const char *name, XtArgVal value)
    {
        Arg a;
        XtSetArg(a, (String)name, value);
        return a;
    }
    static std::string text(Widget c)
    {
        char *t = XmTextGetString(c);
        std::string s = t ? t : "";
        XtFree(t);
        return s;
    }
    static std::string lines(int from, int to)
    {
        std::string s;
        for (int i = from; i <= to; i++) s += "line" + std::to_string(i) + "\n";
        return s;
    }
    static int topLine(Widget c)
    {
        std::string s = text(c);
        XmTextPosition top = XmTextGetTopCharacter(c);
        int n = 0;
        for (XmTextPosition i = 0; i < top && i < (XmTextPosition)s.size(); i++)
            if (s[i] == '\n') n++;
        return n;
    }
    static bool mapped(Widget w)
    {
        XWindowAttributes a;
        return w && XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) &&
               a.map_state != IsUnmapped;
    }
    Widget box = nullptr;
};

TEST_F(CliTest, OutputIsCutBackToTheSavedLines)
{
    Widget c = make({}, false);
    // 96 lines stay; the 97th cuts the text back to its last 64 lines.
    for (int i = 1; i <= 96; i++) XmtCliPrintf(c, "line%d\n", i);
    EXPECT_EQ(text(c), lines(1, 96));
    XmtCliPuts("line97\n", c);
    EXPECT_EQ(text(c), lines(34, 97));
    // Counting goes on from 64 lines: 32 more lines are kept, the next cut comes after that.
    for (int i = 98; i <= 129; i++) XmtCliPrintf(c, "line%d\n", i);
    EXPECT_EQ(text(c), lines(34, 129));
    XmtCliPuts("line130\nline131\n", c);
    EXPECT_EQ(text(c), lines(68, 131));
    // Output longer than a 16-bit position still keeps the input after it protected.
    XmtCliClear(c);
    EXPECT_EQ(text(c), "");
    std::string big(40000, 'x');
    XmtCliPuts(big.c_str(), c);
    XmtCliPuts("\n> ", c);
    XmTextInsert(c, 5, (char *)"y");
    EXPECT_EQ(text(c), big + "\n> ");
}

TEST_F(CliTest, TypedCommandsContinuationAndProtection)
{
    Widget c = make({arg(XmtNprompt, (XtArgVal) "> ")});
    EXPECT_EQ(text(c), "> ");
    xdotool("type hello");
    xdotool("key Return");
    EXPECT_EQ(commands, std::vector<std::string>{"hello"});
    EXPECT_EQ(text(c), "> hello\n> ");

    // The prompt and earlier output cannot be changed or entered.
    xdotool("key BackSpace BackSpace Left Left");
    xdotool("type ab");
    EXPECT_EQ(text(c), "> hello\n> ab");
    xdotool("key Up Up");
    EXPECT_EQ(text(c), "> hello\n> hello");
    EXPECT_EQ(XmTextGetInsertionPosition(c), XmTextGetLastPosition(c));
    xdotool("key ctrl+Home");
    xdotool("type c");
    EXPECT_EQ(text(c), "> hello\n> chello");

    // A backslash at the end continues the command on the next line.
    XmtCliClear(c);
    commands.clear();
    xdotool("type 'abc \\'");
    xdotool("key Return");
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(text(c), "abc \\\n");
    xdotool("type def");
    xdotool("key Return");
    EXPECT_EQ(commands, std::vector<std::string>{"abc  def"});
    EXPECT_EQ(text(c), "abc \\\ndef\n> ");

    // An empty command is delivered but not remembered.
    xdotool("key Return");
    EXPECT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands.back(), "");
    short count = 0;
    String *history = NULL;
    XtVaGetValues(c, XmtNhistoryNumItems, &count, XmtNhistory, &history, NULL);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(history[0], "abc  def");
    EXPECT_STREQ(history[1], "hello");

    // A command line that is not editable takes no Return.
    XmTextSetEditable(c, False);
    xdotool("key Return");
    EXPECT_EQ(commands.size(), 2u);
}

TEST_F(CliTest, HistoryBrowsingAndCapacity)
{
    Widget c = make({arg(XmtNhistoryMaxItems, 3)});
    for (const char *cmd : {"one", "two", "three", "four"}) {
        xdotool(std::string("type ") + cmd);
        xdotool("key Return");
    }
    std::string out = "one\ntwo\nthree\nfour\n";
    xdotool("key Up");
    EXPECT_EQ(text(c), out + "four");
    xdotool("key Up Up");
    EXPECT_EQ(text(c), out + "two");
    // "one" was dropped: past the oldest entry nothing changes.
    xdotool("key Up");
    EXPECT_EQ(text(c), out + "two");
    xdotool("key Down Down");
    EXPECT_EQ(text(c), out + "four");
    xdotool("key Down");
    EXPECT_EQ(text(c), out);
    xdotool("key Down");
    EXPECT_EQ(text(c), out);

    // A smaller capacity drops the oldest entries; 0 removes the history.
    XtVaSetValues(c, XmtNhistoryMaxItems, 1, NULL);
    short count = 0;
    String *history = NULL;
    XtVaGetValues(c, XmtNhistoryNumItems, &count, XmtNhistory, &history, NULL);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(history[0], "four");
    XtVaSetValues(c, XmtNhistoryMaxItems, 0, NULL);
    xdotool("type five");
    xdotool("key Return Up");
    XtVaGetValues(c, XmtNhistoryNumItems, &count, NULL);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(text(c), out + "five\n");
}

TEST_F(CliTest, PagerStopsEachScreenful)
{
    Widget c = make({arg(XmNrows, 10), arg(XmNcolumns, 30), arg(XmtNpageMode, True)});
    Widget more = NULL;
    XtVaGetValues(c, XmtNpageWidget, &more, NULL);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(XtParent(more), c);
    EXPECT_FALSE(mapped(more));
    XmString label = NULL;
    XtVaGetValues(more, XmNlabelString, &label, NULL);
    char *labelText = NULL;
    ASSERT_TRUE(XmStringGetLtoR(label, (char *)XmFONTLIST_DEFAULT_TAG, &labelText));
    EXPECT_STREQ(labelText, "-- Press Spacebar for More --");
    XtFree(labelText);
    XmStringFree(label);

    XmtCliPuts(lines(1, 30).c_str(), c);
    settle();
    EXPECT_EQ(topLine(c), 0);
    EXPECT_TRUE(mapped(more));
    // The more label sits on the last visible row.
    EXPECT_LE(more->core.y + more->core.height, c->core.height);
    EXPECT_GT(more->core.y + 2 * more->core.height, c->core.height);

    xdotool("key space");
    EXPECT_EQ(topLine(c), 8);
    EXPECT_TRUE(mapped(more));
    xdotool("key Return");
    EXPECT_EQ(topLine(c), 9);
    EXPECT_TRUE(commands.empty());
    xdotool("key space");
    EXPECT_EQ(topLine(c), 17);
    // 30 lines and the empty last line: the rest fits after the next space.
    xdotool("key space");
    EXPECT_EQ(topLine(c), 21);
    EXPECT_FALSE(mapped(more));
    xdotool("key space");
    EXPECT_EQ(text(c), lines(1, 30) + " ");

    // The next page starts where the last one ended.
    XmtCliPuts(lines(31, 45).c_str(), c);
    settle();
    EXPECT_EQ(topLine(c), 30);
    EXPECT_TRUE(mapped(more));
    // Scrolling by hand leaves the pager.
    xdotool("key shift+Down");
    EXPECT_FALSE(mapped(more));
    EXPECT_EQ(topLine(c), 35);
    xdotool("key space");
    EXPECT_EQ(text(c), lines(1, 45) + "  ");
}

TEST_F(CliTest, StandardOutputShownByOneWidget)
{
    int before = openDescriptors();
    ino_t original = inodeOf(1);
    Widget c = make({arg(XmtNdisplayStdout, True)});
    Widget d = make({arg(XmtNdisplayStdout, True)}, false, "second");
    EXPECT_EQ(takeWarnings(), "XmtCli: stdout is already being displayed by another widget.");
    Boolean shown = True;
    XtVaGetValues(d, XmtNdisplayStdout, &shown, NULL);
    EXPECT_FALSE(shown);
    EXPECT_NE(inodeOf(1), original);

    ASSERT_EQ(write(1, "to stdout\n", 10), 10);
    settle();
    EXPECT_EQ(text(c), "to stdout\n");
    EXPECT_EQ(text(d), "");

    // More than the pipe holds: the writer is not blocked for ever.
    std::string big(200000, 'z');
    ssize_t written = write(1, big.data(), big.size());
    EXPECT_LT(written, (ssize_t)big.size());
    XmtCliFlush(c);
    EXPECT_EQ(text(c).size(), 10u + (size_t)written);

    // Standard error goes into the same pipe.
    XtVaSetValues(c, XmtNdisplayStderr, True, NULL);
    XmtCliClear(c);
    ASSERT_EQ(write(2, "err\n", 4), 4);
    XmtCliFlush(c);
    EXPECT_EQ(text(c), "err\n");

    // Switched off, descriptor 1 is back; the other widget may take it now.
    XtVaSetValues(c, XmtNdisplayStdout, False, NULL);
    EXPECT_EQ(inodeOf(1), original);
    XtVaSetValues(d, XmtNdisplayStdout, True, NULL);
    EXPECT_EQ(takeWarnings(), "");
    ASSERT_EQ(write(1, "second\n", 7), 7);
    XmtCliFlush(d);
    EXPECT_EQ(text(d), "second\n");

    // Destruction puts both streams back and closes everything.
    XtDestroyWidget(shell);
    shell = nullptr;
    settle();
    EXPECT_EQ(inodeOf(1), original);
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(CliTest, DescriptorDataAndEndOfFile)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Widget c = make({arg(XmtNfildes, fds[0])});
    ASSERT_EQ(write(fds[1], "abc", 3), 3);
    settle();
    EXPECT_EQ(text(c), "abc");
    ASSERT_EQ(write(fds[1], "def", 3), 3);
    XmtCliFlush(c);
    EXPECT_EQ(text(c), "abcdef");

    // End of file appends nothing, and the event loop does not spin on the descriptor.
    close(fds[1]);
    settle();
    EXPECT_EQ(text(c), "abcdef");
    XtAppContext app = XtWidgetToApplicationContext(c);
    EXPECT_EQ(XtAppPending(app) & XtIMAlternateInput, 0u);
    EXPECT_GE(fcntl(fds[0], F_GETFD), 0);  // the descriptor stays the application's

    // A terminal whose other side has closed fails every read (EIO) yet stays readable:
    // that ends the listening too.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    XtVaSetValues(c, XmtNfildes, master, NULL);
    ASSERT_EQ(write(slave, "pty", 3), 3);
    settle();
    EXPECT_EQ(text(c), "abcdefpty");
    close(slave);
    settle();
    EXPECT_EQ(XtAppPending(app) & XtIMAlternateInput, 0u);
    EXPECT_EQ(text(c), "abcdefpty");
    XmtCliClear(c);
    XmtCliPuts("abcdef", c);
    XtVaSetValues(c, XmtNfildes, -1, NULL);
    close(master);

    // A new descriptor replaces the registration.
    int other[2];
    ASSERT_EQ(pipe(other), 0);
    XtVaSetValues(c, XmtNfildes, other[0], NULL);
    ASSERT_EQ(write(other[1], "ghi", 3), 3);
    settle();
    EXPECT_EQ(text(c), "abcdefghi");
    XtDestroyWidget(shell);
    shell = nullptr;
    settle();
    close(fds[0]);
    close(other[0]);
    close(other[1]);
}

struct GetsCase {
    Widget cli;
    bool nested;
    std::string nestedResult;
};

void typeLater(XtPointer client, XtIntervalId *)
{
    GetsCase *g = (GetsCase *)client;
    if (g->nested) {
        char small[8] = "x";
        XmtCliGets(small, sizeof small, g->cli);
        g->nestedResult = small;
    }
    // The user types while XmtCliGets waits.
    if (system("xdotool type abcdefghijklmno && xdotool key Return") != 0) ADD_FAILURE();
}

TEST_F(CliTest, BlockingReadCutsLongLines)
{
    Widget c = make({arg(XmtNprompt, (XtArgVal) "$ ")});
    XmTextSetEditable(c, False);
    GetsCase g{c, true, "unset"};
    XtAppAddTimeOut(XtWidgetToApplicationContext(c), 10, typeLater, &g);
    char buffer[10];
    EXPECT_EQ(XmtCliGets(buffer, sizeof buffer, c), buffer);
    EXPECT_STREQ(buffer, "abcdefghi");
    EXPECT_EQ(g.nestedResult, "");
    EXPECT_EQ(takeWarnings(), "XmtCli widget already waiting for input.\n|"
                              "XmtCliGets: input longer than buffer.\n\t6 characters lost.");

    // The read hands the line over instead of calling inputCallback; editability is restored.
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(text(c), "$ abcdefghijklmno\n");
    EXPECT_FALSE(XmTextGetEditable(c));

    // A command line destroyed while a read waits ends the read with an empty line.
    XtAppAddTimeOut(
        XtWidgetToApplicationContext(c), 10,
        [](XtPointer client, XtIntervalId *) { XtDestroyWidget((Widget)client); }, c);
    EXPECT_STREQ(XmtCliGets(buffer, sizeof buffer, c), "");
    settle();
}

TEST_F(CliTest, ScrolledCliAndProcedures)
{
    Widget c = XmtCreateScrolledCli(box, (String) "term", NULL, 0);
    XtManageChild(c);
    Widget sw = XtParent(c);
    EXPECT_STREQ(XtName(sw), "termSW");
    EXPECT_TRUE(XtIsManaged(sw));
    realize();
    XmtWidgetType *type = XmtLookupWidgetType((String) "XmtScrolledCli");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(XmtLookupWidgetType((String) "XmtCli"), nullptr);

    XmtCallList calls = XmtParseCallbackString("XmtCliPuts(one, *term); XmtCliPrintf(*term, "
                                               "+100%%); XmtCliPrintf(*term, %d)");
    ASSERT_NE(calls, nullptr);
    XmtCallCallback(shell, (XtPointer)calls, NULL);
    XmtFreeCallList(calls);
    EXPECT_EQ(text(c), "one+100%");
    EXPECT_EQ(takeWarnings(),
              "XmtCliPrintf: format '%d' takes arguments that a callback string cannot supply.");
    calls = XmtParseCallbackString("XmtCliClear(*term)");
    XmtCallCallback(shell, (XtPointer)calls, NULL);
    XmtFreeCallList(calls);
    EXPECT_EQ(text(c), "");

    // Moving the scroll bar leaves the pager.
    XtVaSetValues(c, XmtNpageMode, True, XmNrows, 5, NULL);
    settle();
    Widget more = NULL, bar = NULL;
    XtVaGetValues(c, XmtNpageWidget, &more, NULL);
    XtVaGetValues(sw, XmNverticalScrollBar, &bar, NULL);
    ASSERT_NE(bar, nullptr);
    XmtCliPuts(lines(1, 20).c_str(), c);
    settle();
    ASSERT_TRUE(mapped(more));
    clickOn(bar);
    EXPECT_FALSE(mapped(more));

    // Destroying the command line takes its scrolled window along.
    XtDestroyWidget(c);
    settle();
    WidgetList children = NULL;
    Cardinal n = 0;
    XtVaGetValues(box, XmNchildren, &children, XmNnumChildren, &n, NULL);
    EXPECT_EQ(n, 0u);
}

TEST_F(CliTest, PagerInAScrolledWindowKeepsPagingThroughItsOwnScrolling)
{
    // The widget's own scrolling moves the scroll bar too; only the user's moves end paging.
    struct {
        const char *keys;
        int tops[2];
    } cases[] = {{"space", {8, 9}}, {"Return", {1, 2}}};
    for (auto &k : cases) {
        SCOPED_TRACE(k.keys);
        Widget c = XmtCreateScrolledCli(box, (String) "paged", NULL, 0);
        XtVaSetValues(c, XmNrows, 10, XmNcolumns, 30, XmtNpageMode, True, NULL);
        XtAddCallback(c, XmtNinputCallback, onInput, NULL);
        XtManageChild(c);
        realize();
        clickOn(c);
        Widget more = NULL;
        XtVaGetValues(c, XmtNpageWidget, &more, NULL);
        XmtCliPuts(lines(1, 30).c_str(), c);
        settle();
        EXPECT_EQ(topLine(c), 0);
        xdotool(std::string("key ") + k.keys);
        EXPECT_EQ(topLine(c), k.tops[0]);
        EXPECT_TRUE(mapped(more));
        xdotool("key Return");
        EXPECT_EQ(topLine(c), k.tops[1]);
        EXPECT_TRUE(mapped(more));
        EXPECT_TRUE(commands.empty());
        XtDestroyWidget(XtParent(c));
        settle();
    }
}

TEST_F(CliTest, OtherClassesAreRefused)
{
    Widget text = XmCreateText(box, (String) "plain", NULL, 0);
    EXPECT_DEATH(
        {
            XtAppSetWarningMsgHandler(testApp().app,
                                      [](String name, String type, String cls, String message,
                                         String *params, Cardinal *count) {
                                          captureHandler(name, type, cls, message, params, count);
                                          fprintf(stderr, "%s\n", messages().back().text.c_str());
                                      });
            XmtCliPuts("x", text);
        },
        "class XmText was passed to procedure XmtCliPuts");
}

}  // namespace
