// XmtWorkingBox under the test X server: the dialog and its children, the scale, polling with
// the stop button pressed for real, input to other windows dropped, foreign events at the head
// of the queue, and captions set again to the same text.
#include "XmtTestFixture.h"

#include "XmtWorkingBox.h"

#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/Text.h>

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

class WorkingBoxTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        newShell("workShell");
        text = XmCreateText(shell, (String) "text", NULL, 0);
        XtManageChild(text);
    }
    Widget dialog(std::vector<Arg> args = {})
    {
        realize();
        box = XmtCreateWorkingDialog(shell, (String) "working", args.data(), (Cardinal)args.size());
        XtManageChild(box);
        settle();
        for (int i = 0; i < 50 && !isViewable(box); ++i) settle();
        return box;
    }
    // Real clicks on a widget without letting the toolkit take the events.
    static void clickQueued(Widget w, int times)
    {
        int x, y;
        rootPosition(w, &x, &y);
        std::string cmd = "xdotool mousemove " + std::to_string(x + 5) + " " +
                          std::to_string(y + 5) + " click --repeat " + std::to_string(times) +
                          " --delay 50 1 >/dev/null 2>&1";
        ASSERT_EQ(system(cmd.c_str()), 0);
        XSync(XtDisplay(w), False);
    }
    static std::string caption(Widget item)
    {
        XmString s = nullptr;
        XtVaGetValues(item, XmtNlayoutCaption, &s, NULL);
        // The layout's own string: read, not copied (a copy would have to be freed).
        return s ? textOf(s) : "(none)";
    }
    Widget text = nullptr, box = nullptr;
};

TEST_F(WorkingBoxTest, DialogChildrenAndScale)
{
    dialog({{(String)XmtNmessage, (XtArgVal) "Working..."}});
    EXPECT_STREQ(XtName(XtParent(box)), "working_shell");
    Widget icon = XtNameToWidget(box, "icon"), scale = nullptr, button = nullptr;
    XtVaGetValues(box, XmtNscaleWidget, &scale, XmtNbuttonWidget, &button, NULL);
    ASSERT_TRUE(icon && scale && button);
    EXPECT_EQ(XtNameToWidget(box, "scale"), scale);
    EXPECT_NE(XtNameToWidget(box, "separator"), nullptr);
    EXPECT_EQ(caption(icon), "Working...");
    EXPECT_EQ(caption(scale), "% Complete");
    XmString label = nullptr;
    XtVaGetValues(button, XmNlabelString, &label, NULL);
    EXPECT_EQ(textOf(label), "Stop");
    XmStringFree(label);
    Pixmap clock = None;
    XtVaGetValues(icon, XmNpixmap, &clock, NULL);
    EXPECT_NE(clock, (Pixmap)None);
    EXPECT_FALSE(XtIsSensitive(scale));
    XmtWorkingBoxSetScaleValue(box, 40);
    int value = 0;
    XmScaleGetValue(scale, &value);
    EXPECT_EQ(value, 40);
    // The same message again still reaches the caption.
    XtVaSetValues(icon, XmtNlayoutCaption, NULL, NULL);
    XtVaSetValues(box, XmtNmessage, "Working...", NULL);
    EXPECT_EQ(caption(icon), "Working...");
    XtVaSetValues(box, XmtNscaleLabel, "Done", XmtNbuttonLabel, "Halt", NULL);
    EXPECT_EQ(caption(scale), "Done");
    // Destroying the box takes its shell along.
    Widget dialogShell = XtParent(box);
    XtDestroyWidget(box);
    settle();
    EXPECT_EQ(XtNameToWidget(shell, "working_shell"), nullptr);
    (void)dialogShell;
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(WorkingBoxTest, PollingReportsTheStopButtonOnce)
{
    dialog();
    Widget button = nullptr;
    XtVaGetValues(box, XmtNbuttonWidget, &button, NULL);
    EXPECT_FALSE(XmtWorkingBoxHandleEvents(box));
    clickQueued(button, 2);
    EXPECT_TRUE(XmtWorkingBoxHandleEvents(box));
    EXPECT_FALSE(XmtWorkingBoxHandleEvents(box));
}

TEST_F(WorkingBoxTest, OtherInputIsDroppedAndForeignEventsDoNotStopThePoll)
{
    dialog();
    focusOn(shell);
    XmProcessTraversal(text, XmTRAVERSE_CURRENT);
    settle();
    // Typed while nobody polls, the keys reach the text.
    xdotool("type x");
    char *before = XmTextGetString(text);
    EXPECT_STREQ(before, "x");
    XtFree(before);
    XmTextSetString(text, (char *)"");
    // Foreign events at the head of the queue, then keys for the text and a stop press.
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = XtWindow(shell);
    e.xclient.message_type = XInternAtom(XtDisplay(shell), "XMT_TEST", False);
    e.xclient.format = 32;
    XSendEvent(XtDisplay(shell), XtWindow(shell), False, NoEventMask, &e);
    ASSERT_EQ(system("xdotool type abc >/dev/null 2>&1"), 0);
    Widget button = nullptr;
    XtVaGetValues(box, XmtNbuttonWidget, &button, NULL);
    clickQueued(button, 1);
    EXPECT_TRUE(XmtWorkingBoxHandleEvents(box));
    settle();
    char *typed = XmTextGetString(text);
    EXPECT_STREQ(typed, "");
    XtFree(typed);
}

TEST_F(WorkingBoxTest, WithoutTheButtonNeverStops)
{
    dialog({{(String)XmtNshowButton, False}, {(String)XmtNshowScale, False}});
    Widget button = nullptr, scale = nullptr;
    XtVaGetValues(box, XmtNbuttonWidget, &button, XmtNscaleWidget, &scale, NULL);
    EXPECT_FALSE(XtIsManaged(button));
    EXPECT_FALSE(XtIsManaged(scale));
    EXPECT_FALSE(XtIsManaged(XtNameToWidget(box, "separator")));
    EXPECT_FALSE(XmtWorkingBoxHandleEvents(box));
    XtVaSetValues(box, XmtNshowButton, True, NULL);
    EXPECT_TRUE(XtIsManaged(button));
}

}  // namespace
