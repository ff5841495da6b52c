// The display fixture itself: a window found by its name, a real click and real typing reaching
// a widget, a pixel read back, and a toolkit warning captured.
#include <gtest/gtest.h>

#include "DisplayFixture.h"

#include <X11/Xutil.h>

#include <string>
#include <vector>

namespace {

struct Seen {
    std::vector<int> buttons;
    std::string typed;
};

void record(Widget, XtPointer closure, XEvent *event, Boolean *)
{
    Seen *seen = static_cast<Seen *>(closure);
    if (event->type == ButtonPress) seen->buttons.push_back((int)event->xbutton.button);
    if (event->type == KeyPress) {
        char buf[8];
        KeySym sym;
        int n = XLookupString(&event->xkey, buf, sizeof buf, &sym, nullptr);
        seen->typed.append(buf, n);
    }
}

TEST(DisplayFixture, FindsClicksTypesReadsAndCaptures)
{
    xzavtest::DisplayApp &t = xzavtest::displayApp();
    ASSERT_NE(t.display, nullptr);
    Widget shell = xzavtest::makeShell("probeShell");
    XtVaSetValues(shell, XtNtitle, "fixture probe", NULL);
    Screen *screen = XtScreen(shell);
    Widget probe = XtVaCreateManagedWidget("probe", widgetClass, shell, XtNwidth, 60, XtNheight, 40,
                                           XtNbackground, BlackPixelOfScreen(screen), NULL);
    Seen seen;
    XtAddEventHandler(probe, ButtonPressMask | KeyPressMask, False, record, &seen);
    XtRealizeWidget(shell);
    xzavtest::pumpUntilIdle(t.app, t.display, shell);

    EXPECT_EQ(xzavtest::waitForWindow(t.app, t.display, "fixture probe"), XtWindow(shell));
    EXPECT_EQ(xzavtest::findWindow(t.display, "no such window"), (Window)None);
    EXPECT_EQ(xzavtest::pixel(t.display, XtWindow(probe), 30, 20), BlackPixelOfScreen(screen));
    EXPECT_EQ(xzavtest::pixel(t.display, XtWindow(probe), 500, 500), ~0UL);
    // A rectangle reads row by row; one reaching past the window cannot be read.
    Window win = XtWindow(probe);
    EXPECT_EQ(xzavtest::pixels(t.display, win, 0, 0, 60, 40).size(), 2400u);
    EXPECT_EQ(xzavtest::countPixels(t.display, win, 10, 10, 5, 4, BlackPixelOfScreen(screen)), 20);
    EXPECT_EQ(xzavtest::countPixels(t.display, win, 10, 10, 5, 4, WhitePixelOfScreen(screen)), 0);
    EXPECT_TRUE(xzavtest::pixels(t.display, win, 50, 30, 20, 20).empty());
    EXPECT_EQ(xzavtest::countPixels(t.display, win, 0, 0, 0, 5, 0), -1);
    // The window as another program sees it: viewable, at the top of the tree.
    EXPECT_EQ(xzavtest::waitForTopLevel(t.display, "fixture probe", 2000), XtWindow(shell));
    EXPECT_EQ(xzavtest::waitForTopLevel(t.display, "no such window", 100), (Window)None);

    xzavtest::clickWidget(probe, 3);
    xzavtest::settle(t.app, t.display);
    EXPECT_EQ(seen.buttons, std::vector<int>{3});
    // The waits end as soon as the click arrives, and give up when nothing comes.
    xzavtest::pointerTo(probe, 10, 5, "click 1");
    EXPECT_TRUE(xzavtest::pumpUntil(t.app, t.display, [&] { return seen.buttons.size() == 2; }));
    xzavtest::pointerTo(probe, -10, -5, "click 2");
    EXPECT_TRUE(xzavtest::waitFor(t.app, t.display, [&] { return seen.buttons.size() == 3; }));
    EXPECT_EQ(seen.buttons, (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(xzavtest::waitFor(
        t.app, t.display, [&] { return seen.buttons.size() > 3; }, 50));
    EXPECT_FALSE(xzavtest::pumpUntil(
        t.app, t.display, [&] { return seen.buttons.size() > 3; }, 50));

    XSetInputFocus(t.display, XtWindow(probe), RevertToParent, CurrentTime);
    xzavtest::settle(t.app, t.display);
    // Quotes and shell characters reach the widget as typed.
    xzavtest::typeText("a'b $x;");
    xzavtest::pressKeys("Return");
    xzavtest::settle(t.app, t.display);
    EXPECT_EQ(seen.typed, "a'b $x;\r");

    xzavtest::captureWarnings(t.app);
    String params[] = {(String) "one"};
    Cardinal n = 1;
    XtAppWarningMsg(t.app, (String) "probe", (String) "kind", (String) "ProbeWarning",
                    (String) "warned about %s", params, &n);
    ASSERT_EQ(xzavtest::messages().size(), 1u);
    EXPECT_EQ(xzavtest::messages()[0].cls, "ProbeWarning");
    EXPECT_EQ(xzavtest::takeWarnings(), "warned about one");
    EXPECT_TRUE(xzavtest::messages().empty());

    XtDestroyWidget(shell);
    xzavtest::settle(t.app, t.display);
}

}  // namespace
