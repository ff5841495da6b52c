// Message dialogs, the file dialog and bound dialogs, driven with real key and button events
// (xdotool) while the blocking calls run their nested event loops.
#include "XmtTestFixture.h"

#include "XmtDialog.h"
#include "XmtDialogs.h"
#include "XmtShell.h"

#include <Xm/FileSB.h>
#include <Xm/MessageB.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>
#include <X11/ShellP.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace xmttest;

namespace {

// A script of steps run from a timer while a blocking call waits: each step is retried every
// 20 ms until it returns true. After about 10 s the script gives up and rescues the blocking
// call so that the test fails instead of hanging.
struct Script {
    std::vector<std::function<bool()>> steps;
    size_t current = 0;
    int ticks = 0;
    bool timed_out = false;
    std::function<void()> rescue;
};

Script *script = nullptr;

void Tick(XtPointer, XtIntervalId *)
{
    if (!script) return;
    if (script->current < script->steps.size()) {
        if (script->steps[script->current]()) script->current++;
        if (++script->ticks > 500) {
            script->timed_out = true;
            script->current = script->steps.size();
            if (script->rescue) script->rescue();
            return;
        }
        XtAppAddTimeOut(testApp().app, 20, Tick, NULL);
    }
}

void Start(Script &s)
{
    script = &s;
    XtAppAddTimeOut(testApp().app, 20, Tick, NULL);
}

bool Viewable(Widget w)
{
    if (!w || !XtIsRealized(w)) return false;
    XWindowAttributes a;
    XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a);
    return a.map_state == IsViewable;
}

void Xdotool(const std::string &args)
{
    XSync(testApp().display, False);
    std::string cmd = "xdotool " + args + " >/dev/null 2>&1";
    int rc = system(cmd.c_str());
    EXPECT_EQ(rc, 0) << cmd;
}

// Gives the keyboard focus to a shell, as a window manager would, and types.
void Focus(Widget w)
{
    Widget shell = XmtGetShell(w);
    XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
    XSync(XtDisplay(shell), False);
}

void Click(Widget button)
{
    Position x, y;
    XtTranslateCoords(button, (Position)(button->core.width / 2),
                      (Position)(button->core.height / 2), &x, &y);
    Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

// The text of a compound string, its lines joined by newlines.
std::string TextOf(XmString s)
{
    std::string out;
    XmStringContext ctx;
    if (!s || !XmStringInitContext(&ctx, s)) return out;
    char *text;
    XmStringCharSet tag;
    XmStringDirection dir;
    Boolean sep;
    while (XmStringGetNextSegment(ctx, &text, &tag, &dir, &sep)) {
        out += text ? text : "";
        if (sep) out += "\n";
        XtFree(text);
        XtFree(tag);
    }
    XmStringFreeContext(ctx);
    return out;
}

}  // namespace

class DialogTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        build("40 % 20 XmDrawingArea a");
        XtVaSetValues(shell, XtNx, 100, XtNy, 100, NULL);
    }
    void TearDown() override
    {
        script = nullptr;
        LayoutTest::TearDown();
    }

    Widget fileDialog() { return XtNameToWidget(shell, "*xmtFileDialog"); }

    // The cached message dialogs of every shell below the test shell, pop-ups included.
    std::vector<Widget> messageDialogs()
    {
        std::vector<Widget> out;
        std::function<void(Widget)> walk = [&](Widget w) {
            if (!XtIsWidget(w)) return;
            for (Cardinal i = 0; i < w->core.num_popups; i++) {
                Widget s = w->core.popup_list[i];
                if (s->core.being_destroyed) continue;
                if (!strcmp(XtName(s), "xmtMessageDialogShell"))
                    out.push_back(((CompositeWidget)s)->composite.children[0]);
                walk(s);
            }
            if (XtIsComposite(w)) {
                CompositeWidget cw = (CompositeWidget)w;
                for (Cardinal i = 0; i < cw->composite.num_children; i++)
                    walk(cw->composite.children[i]);
            }
        };
        walk(shell);
        return out;
    }

    Widget shownMessage()
    {
        for (Widget d : messageDialogs())
            if (XtIsManaged(d) && Viewable(XtParent(d))) return d;
        return nullptr;
    }

    void rescueAll()
    {
        for (Widget d : messageDialogs())
            if (XtIsManaged(d)) XtCallCallbacks(d, XmNokCallback, NULL);
        Widget fd = fileDialog();
        if (fd && XtIsManaged(fd)) XtCallCallbacks(fd, XmNcancelCallback, NULL);
    }

    // Steps for the file dialog.
    std::function<bool()> whenFileDialogShown()
    {
        return [this] { return Viewable(XtParent(fileDialog())); };
    }
    std::function<bool()> typeInFileDialog(std::string text)
    {
        return [this, text] {
            Focus(fileDialog());
            Xdotool("type --delay 2 '" + text + "'");
            return true;
        };
    }
    std::function<bool()> key(std::string k, std::function<Widget()> where)
    {
        return [k, where] {
            Focus(where());
            Xdotool("key " + k);
            return true;
        };
    }
};

TEST_F(DialogTest, FileDialogTypedName)
{
    xzavtest::TempDir dir;
    dir.write("network.dat", "x");
    char name[256] = "", directory[256] = "", pattern[64] = "";
    Script s;
    s.rescue = [this] { rescueAll(); };
    s.steps = {whenFileDialogShown(),
               [this] {
                   XmString label = NULL;
                   XtVaGetValues(fileDialog(), XmNselectionLabelString, &label, NULL);
                   EXPECT_EQ(TextOf(label), "Open network saved in file:");
                   XmStringFree(label);
                   return true;
               },
               typeInFileDialog("network.dat"), key("Return", [this] { return fileDialog(); })};
    Start(s);
    Boolean ok = XmtAskForFilename(layout, NULL, (String) "Open network saved in file:",
                                   (String)dir.path().c_str(), (String) "*.dat", name, sizeof name,
                                   directory, sizeof directory, pattern, sizeof pattern, NULL);
    EXPECT_FALSE(s.timed_out);
    EXPECT_TRUE(ok);
    EXPECT_EQ(std::string(name), dir.path() + "/network.dat");
    EXPECT_EQ(std::string(directory), dir.path() + "/");
    EXPECT_EQ(std::string(pattern), "*.dat");
    EXPECT_FALSE(XtIsManaged(fileDialog()));
}

TEST_F(DialogTest, FileDialogCancelAndBlankName)
{
    xzavtest::TempDir dir;
    char name[256] = "";
    Script s;
    s.rescue = [this] { rescueAll(); };
    bool stayed = false;
    s.steps = {whenFileDialogShown(),
               [this] {
                   XmTextSetString(XmFileSelectionBoxGetChild(fileDialog(), XmDIALOG_TEXT),
                                   (String) "");
                   return true;
               },
               key("Return", [this] { return fileDialog(); }),
               [this, &stayed] {
                   settle();
                   stayed = Viewable(XtParent(fileDialog()));
                   return true;
               },
               [this] {
                   Click(XmFileSelectionBoxGetChild(fileDialog(), XmDIALOG_CANCEL_BUTTON));
                   return true;
               }};
    Start(s);
    Boolean ok = XmtAskForFilename(layout, NULL, NULL, (String)dir.path().c_str(), NULL, name,
                                   sizeof name, NULL, 0, NULL, 0, NULL);
    EXPECT_FALSE(s.timed_out);
    EXPECT_TRUE(stayed);  // a blank name leaves the dialog up
    EXPECT_FALSE(ok);
    EXPECT_STREQ(name, "");
}

TEST_F(DialogTest, FileDialogLongPathIsRefusedNotCut)
{
    xzavtest::TempDir dir;
    char name[16] = "";
    std::string long_name = "a_rather_long_file_name.dat";
    Script s;
    s.rescue = [this] { rescueAll(); };
    std::string message;
    bool dialog_stayed = false;
    s.steps = {whenFileDialogShown(),
               typeInFileDialog(long_name),
               key("Return", [this] { return fileDialog(); }),
               [this] { return shownMessage() != nullptr; },
               [this, &message, &dialog_stayed] {
                   XmString m = NULL;
                   XtVaGetValues(shownMessage(), XmNmessageString, &m, NULL);
                   message = TextOf(m);
                   XmStringFree(m);
                   dialog_stayed = Viewable(XtParent(fileDialog()));
                   return true;
               },
               [this] {
                   Click(XmMessageBoxGetChild(shownMessage(), XmDIALOG_OK_BUTTON));
                   return true;
               },
               [this] { return shownMessage() == nullptr; },
               [this] {
                   Click(XmFileSelectionBoxGetChild(fileDialog(), XmDIALOG_CANCEL_BUTTON));
                   return true;
               }};
    Start(s);
    Boolean ok = XmtAskForFilename(layout, NULL, NULL, (String)dir.path().c_str(), NULL, name,
                                   sizeof name, NULL, 0, NULL, 0, NULL);
    EXPECT_FALSE(s.timed_out);
    EXPECT_FALSE(ok);
    EXPECT_STREQ(name, "");
    EXPECT_TRUE(dialog_stayed);
    EXPECT_NE(message.find("is too long: at most 15 characters fit."), std::string::npos)
        << message;
}

TEST_F(DialogTest, FileDialogOpensTheFileAndDirectoryBufferWins)
{
    xzavtest::TempDir dir, other;
    dir.write("state.spd", "data");
    char name[256] = "", directory[256];
    snprintf(directory, sizeof directory, "%s", dir.path().c_str());
    FILE *f = nullptr;
    Script s;
    s.rescue = [this] { rescueAll(); };
    std::string shown_dir;
    std::string error;
    s.steps = {whenFileDialogShown(),
               [this, &shown_dir] {
                   XmString d = NULL;
                   XtVaGetValues(fileDialog(), XmNdirectory, &d, NULL);
                   shown_dir = TextOf(d);
                   XmStringFree(d);
                   return true;
               },
               typeInFileDialog("missing.spd"),
               key("Return", [this] { return fileDialog(); }),
               [this] { return shownMessage() != nullptr; },
               [this, &error] {
                   XmString m = NULL;
                   XtVaGetValues(shownMessage(), XmNmessageString, &m, NULL);
                   error = TextOf(m);
                   XmStringFree(m);
                   Click(XmMessageBoxGetChild(shownMessage(), XmDIALOG_OK_BUTTON));
                   return true;
               },
               [this] { return shownMessage() == nullptr; },
               [this] {
                   XmTextSetString(XmFileSelectionBoxGetChild(fileDialog(), XmDIALOG_TEXT),
                                   (String) "");
                   return true;
               },
               typeInFileDialog(dir.path() + "/state.spd"),
               key("Return", [this] { return fileDialog(); })};
    Start(s);
    Boolean ok = XmtAskForFile(layout, NULL, NULL, (String)other.path().c_str(), NULL, &f, NULL,
                               name, sizeof name, directory, sizeof directory, NULL, 0, NULL);
    EXPECT_FALSE(s.timed_out);
    EXPECT_EQ(shown_dir, dir.path() + "/");  // the directory buffer overrides the argument
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_TRUE(ok);
    ASSERT_NE(f, nullptr);
    char buf[8] = "";
    EXPECT_NE(fgets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "data");
    fclose(f);
}

TEST_F(DialogTest, TwoErrorsUseTwoDialogsAndLeaveOneCached)
{
    XmtDisplayError(layout, NULL, (String) "first");
    XmtDisplayError(layout, NULL, (String) "second");
    settle();
    ASSERT_EQ(messageDialogs().size(), 2u);
    for (int i = 0; i < 2; i++) {
        Widget d = shownMessage();
        ASSERT_NE(d, nullptr);
        Click(XmMessageBoxGetChild(d, XmDIALOG_OK_BUTTON));
        settle();
    }
    EXPECT_EQ(shownMessage(), nullptr);
    EXPECT_EQ(messageDialogs().size(), 1u);
}

TEST_F(DialogTest, ReplacedMessageWithBadFormat)
{
    addResources(0, "*badMsg.message: count %d\n*goodMsg.message: Name: %s!\n"
                    "*goodMsg.title: Good title\n");
    XmtDisplayErrorMsg(layout, (String) "badMsg", (String) "name %s", NULL, NULL, "x");
    XmtDisplayErrorMsg(layout, (String) "goodMsg", (String) "name %s", NULL, NULL, "y");
    settle();
    EXPECT_EQ(takeWarnings(), "XmtDisplayMessage: message specified for dialog 'badMsg' has bad "
                              "format.\n\tUsing default message.");
    std::vector<std::string> texts, titles;
    for (Widget d : messageDialogs()) {
        XmString m = NULL, t = NULL;
        XtVaGetValues(d, XmNmessageString, &m, XmNdialogTitle, &t, NULL);
        texts.push_back(TextOf(m));
        titles.push_back(TextOf(t));
        XmStringFree(m);
        XmStringFree(t);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"name x", "Name: y!"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Error", "Good title"}));
    // A formatted text longer than the message buffer is cut at the buffer, never beyond it.
    std::string huge(5000, 'z');
    XmtDisplayInformationMsg(layout, NULL, (String) "%s", NULL, NULL, huge.c_str());
    settle();
    rescueAll();
    settle();
}

TEST_F(DialogTest, NestedBlockingDialogsEachWaitForTheirOwn)
{
    std::vector<std::string> events;
    Widget first = nullptr, second = nullptr;
    Script s;
    s.rescue = [this] { rescueAll(); };
    s.steps = {[this, &first] {
                   first = shownMessage();
                   return first != nullptr;
               },
               [this, &events, &second, &first] {
                   // A second blocking dialog on the same shell, shown from inside the first
                   // one's wait; the user closes the first one while the second still shows.
                   Script *outer = script;
                   Script inner;
                   inner.rescue = [this] { rescueAll(); };
                   inner.steps = {[this, &second, &first] {
                                      for (Widget d : messageDialogs())
                                          if (d != first && XtIsManaged(d) && Viewable(XtParent(d)))
                                              second = d;
                                      return second != nullptr;
                                  },
                                  [&first] {
                                      // The second dialog's modal grab keeps the pointer from
                                      // the first: it is closed the way the program would.
                                      XtCallCallbacks(first, XmNokCallback, NULL);
                                      return true;
                                  },
                                  [this, &events] {
                                      settle();
                                      events.push_back("first closed");
                                      return true;
                                  },
                                  [&second] {
                                      Click(XmMessageBoxGetChild(second, XmDIALOG_OK_BUTTON));
                                      return true;
                                  }};
                   Start(inner);
                   XmtDisplayWarningMsgAndWait(layout, NULL, (String) "second %d", NULL, NULL, 2);
                   events.push_back("second returned");
                   EXPECT_FALSE(inner.timed_out);
                   script = outer;
                   return true;
               }};
    Start(s);
    XmtDisplayErrorMsgAndWait(layout, NULL, (String) "first %d", NULL, NULL, 1);
    events.push_back("first returned");
    EXPECT_FALSE(s.timed_out);
    EXPECT_EQ(events,
              (std::vector<std::string>{"first closed", "second returned", "first returned"}));
}

TEST_F(DialogTest, ReusedDialogDoesNotHoldUpTheCallerOfItsEarlierShowing)
{
    // The first waiter's dialog is closed and at once reused for a third message while a
    // second waiter still waits: the first caller returns as soon as the second one does.
    std::vector<std::string> events;
    Widget first = nullptr, second = nullptr;
    Script s;
    s.rescue = [this] { rescueAll(); };
    s.steps = {[this, &first] {
                   first = shownMessage();
                   return first != nullptr;
               },
               [this, &events, &second, &first] {
                   Script *outer = script;
                   Script inner;
                   inner.rescue = [this] { rescueAll(); };
                   inner.steps = {[this, &second, &first] {
                                      for (Widget d : messageDialogs())
                                          if (d != first && XtIsManaged(d) && Viewable(XtParent(d)))
                                              second = d;
                                      return second != nullptr;
                                  },
                                  [this, &first] {
                                      XtCallCallbacks(first, XmNokCallback, NULL);
                                      XmtDisplayError(layout, NULL, (String) "third");
                                      return true;
                                  },
                                  [&second] {
                                      XtCallCallbacks(second, XmNokCallback, NULL);
                                      return true;
                                  }};
                   Start(inner);
                   XmtDisplayWarningMsgAndWait(layout, NULL, (String) "second %d", NULL, NULL, 2);
                   events.push_back("second returned");
                   script = outer;
                   return true;
               },
               [] { return true; },
               [] { return true; },
               [] { return true; },
               [this, &events] {
                   events.push_back("third closed");
                   rescueAll();
                   return true;
               }};
    Start(s);
    XmtDisplayErrorMsgAndWait(layout, NULL, (String) "first %d", NULL, NULL, 1);
    events.push_back("first returned");
    script = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"second returned", "first returned"}));
    rescueAll();
    settle();
}

TEST_F(DialogTest, ModelessBlockingWarns)
{
    Script s;
    s.rescue = [this] { rescueAll(); };
    s.steps = {[this] { return shownMessage() != nullptr; },
               [this] {
                   Focus(shownMessage());
                   Xdotool("key Return");
                   return true;
               }};
    Start(s);
    XmtDisplayMessageAndWait(layout, NULL, NULL, (String) "hello", NULL, NULL, None,
                             XmDIALOG_MESSAGE, XmDIALOG_MODELESS);
    EXPECT_FALSE(s.timed_out);
    EXPECT_EQ(takeWarnings(),
              "XmtDisplayMessageAndWait: Can't use a modeless dialog with a blocking function.");
}

// ---------------------------------------------------------------------------------------------
// Bound dialogs.

namespace {

struct Values {
    String name;
    char buffer[8];
    Boolean flag;
};

XtResource value_resources[] = {
    {(String) "name", (String) "Name", (String)XtRString, sizeof(String), XtOffsetOf(Values, name),
     (String)XtRString, (XtPointer) "default"},
    {(String) "buffer", (String) "Buffer", (String) "Buffer", 8, XtOffsetOf(Values, buffer),
     (String)XtRString, (XtPointer) ""},
    {(String) "flag", (String) "Flag", (String)XtRBoolean, sizeof(Boolean),
     XtOffsetOf(Values, flag), (String)XtRImmediate, (XtPointer)False},
};

}  // namespace

TEST_F(DialogTest, BoundDialogRoundTrip)
{
    addResources(0,
                 "*valueDialog.xmtChildren: unmanaged XmtLayout form;\n"
                 "*valueDialog.form.xmtChildren: XmTextField name = name; XmTextField buf = buffer;"
                 " XmToggleButton flag = flag; XmPushButton ok; XmPushButton cancel;\n"
                 "*valueDialog.form.layout: name buf flag Row { ok cancel }\n");
    Widget form = XmtBuildDialog(layout, (String) "valueDialog", value_resources, 3);
    ASSERT_NE(form, nullptr);
    Widget ok = XtNameToWidget(form, "ok"), cancel = XtNameToWidget(form, "cancel");
    XtAddCallback(ok, XmNactivateCallback, XmtDialogOkayCallback, NULL);
    XtAddCallback(cancel, XmNactivateCallback, XmtDialogCancelCallback, NULL);
    Values v = {(String) "start", "abc", True};
    Script s;
    s.rescue = [&] { XtCallCallbacks(cancel, XmNactivateCallback, NULL); };
    bool second_refused = false;
    s.steps = {[form] { return Viewable(XtParent(form)); },
               [&] {
                   // The same dialog asked for again while it blocks: refused at once.
                   second_refused = XmtDialogDoSync(form, &v) == (XtPointer)False;
                   EXPECT_EQ(takeWarnings(),
                             "XmtDialogDoSync: dialog 'form' already blocking for input.");
                   Widget buf = XtNameToWidget(form, "buf");
                   XmTextFieldSetString(buf, (String) "");
                   Focus(form);
                   XmProcessTraversal(buf, XmTRAVERSE_CURRENT);
                   Xdotool("type --delay 2 'longer than eight'");
                   return true;
               },
               [&] {
                   Click(XmtNameToWidget(form, "flag"));
                   return true;
               },
               [&] {
                   Click(ok);
                   return true;
               }};
    Start(s);
    XtPointer result = XmtDialogDoSync(form, &v);
    EXPECT_FALSE(s.timed_out);
    EXPECT_TRUE(second_refused);
    EXPECT_EQ(result, (XtPointer)True);
    EXPECT_STREQ(v.name, "start");
    EXPECT_STREQ(v.buffer, "longer ");  // truncated to size - 1, with the warning
    EXPECT_FALSE(v.flag);
    EXPECT_EQ(takeWarnings(),
              "XmtDialogGetDialogValues: The input value is 17 characters long\n\tand does not fit "
              "into a buffer 8 characters long.\n\tThe trailing characters have been truncated.");
    XtFree(v.name);
    EXPECT_FALSE(XtIsManaged(form));
}

TEST_F(DialogTest, ShellUtilities)
{
    EXPECT_EQ(XmtGetShell(layout), shell);
    EXPECT_EQ(XmtGetTopLevelShell(layout), shell);
    EXPECT_EQ(XmtGetApplicationShell(layout), shell);
    EXPECT_EQ(XmtGetShell(NULL), nullptr);
    EXPECT_EQ(XmtGetVisual(layout), DefaultVisualOfScreen(XtScreen(layout)));
    // Near the right edge of the screen the moved shell stays whole on the screen.
    Xdotool("mousemove 1275 1020");
    XmtMoveShellToPointer(layout);
    settle();
    Screen *scr = XtScreen(shell);
    EXPECT_EQ(shell->core.x + 0, WidthOfScreen(scr) - shell->core.width);
    EXPECT_EQ(shell->core.y + 0, HeightOfScreen(scr) - shell->core.height);
    // Discarders take only their events and end.
    Xdotool("mousemove 10 10 click 1");
    XmtDiscardButtonEvents(layout);
    XmtDiscardKeyPressEvents(layout);
    XmtWaitUntilMapped(layout);
    XmtDisplayCursor(layout, XCreateFontCursor(XtDisplay(layout), 150));
    XmtDisplayBusyCursor(layout);
    XmtDisplayDefaultCursor(layout);
    XmtAddSaveYourselfCallback(layout, NULL, NULL);
    EXPECT_EQ(takeWarnings(),
              "XmtAddSaveYourselfCallback: specified shell 'layout' is not an ApplicationShell.");
}

TEST_F(DialogTest, PopupShellsInheritTheVisual)
{
    XmtPatchVisualInheritance();
    // On the 8-bit screen: a pop-up created without a visual takes its ancestor shell's.
    Widget root8 = makeShell("root8", 1);
    Visual *v = DefaultVisualOfScreen(ScreenOfDisplay(testApp().display, 1));
    XtVaSetValues(root8, XtNvisual, v, NULL);
    Widget pop = XtVaCreatePopupShell("pop", transientShellWidgetClass, root8, NULL);
    EXPECT_EQ(((ShellWidget)pop)->shell.visual, v);
    Visual *other = DefaultVisualOfScreen(ScreenOfDisplay(testApp().display, 0));
    Widget own =
        XtVaCreatePopupShell("own", transientShellWidgetClass, root8, XtNvisual, other, NULL);
    EXPECT_EQ(((ShellWidget)own)->shell.visual, other);
    XtDestroyWidget(root8);
}

TEST_F(DialogTest, HelpButtonAppendsTheHelpText)
{
    XmtDisplayErrorMsg(layout, NULL, (String) "Cannot read %s.", NULL, (String) "Check the path.",
                       "net.dat");
    settle();
    Widget d = shownMessage();
    ASSERT_NE(d, nullptr);
    Widget help = XmMessageBoxGetChild(d, XmDIALOG_HELP_BUTTON);
    EXPECT_TRUE(XtIsManaged(help));
    Click(help);
    settle();
    XmString m = NULL;
    XtVaGetValues(d, XmNmessageString, &m, NULL);
    EXPECT_EQ(TextOf(m), "Cannot read net.dat.\nCheck the path.");
    XmStringFree(m);
    EXPECT_FALSE(XtIsSensitive(help));
    Click(XmMessageBoxGetChild(d, XmDIALOG_OK_BUTTON));
    settle();
    EXPECT_EQ(shownMessage(), nullptr);
    // Without a help text the Help button is not shown.
    XmtDisplayWarning(layout, NULL, (String) "plain");
    settle();
    d = shownMessage();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(XtIsManaged(XmMessageBoxGetChild(d, XmDIALOG_HELP_BUTTON)));
    rescueAll();
}
