// Key and mouse handlers of a drawing area receiving real pointer and key events (XTest through
// xdotool): the operation chosen by button and modifier, motion compression and the held
// modifier key.
#include <gtest/gtest.h>

#include "XmwDrawFixture.h"

#include "XmwDrawingArea.h"
#include "XmwKeyHandler.h"
#include "XmwMouseHandler.h"

#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

using xmwdraw::settle;
using xmwdraw::xdotool;

namespace {

// Records the operations called, with the point.
class RecordingMouse : public XmwMouseHandler {
public:
    explicit RecordingMouse(XmwDrawingArea *area) : XmwMouseHandler(area) {}
    std::vector<std::string> calls;
    XmwPoint last;
    void note(const char *what, const XmwPoint &p)
    {
        calls.push_back(what);
        last = p;
    }
    void motion(const XmwPoint &p) override { note("motion", p); }
    void motionShift(const XmwPoint &p) override { note("motionShift", p); }
    void button1Press(const XmwPoint &p) override { note("button1Press", p); }
    void button1Release(const XmwPoint &p) override { note("button1Release", p); }
    void button1Motion(const XmwPoint &p) override { note("button1Motion", p); }
    void button1PressCtrl(const XmwPoint &p) override { note("button1PressCtrl", p); }
    void button1ReleaseCtrl(const XmwPoint &p) override { note("button1ReleaseCtrl", p); }
    void button1PressShift(const XmwPoint &p) override { note("button1PressShift", p); }
    void button1PressAlt(const XmwPoint &p) override { note("button1PressAlt", p); }
    void button2Press(const XmwPoint &p) override { note("button2Press", p); }
    void button2PressEsc(const XmwPoint &p) override { note("button2PressEsc", p); }
    void button2ReleaseEsc(const XmwPoint &p) override { note("button2ReleaseEsc", p); }
    void button3Press(const XmwPoint &p) override { note("button3Press", p); }
    void button3Release(const XmwPoint &p) override { note("button3Release", p); }
    void button3MotionShift(const XmwPoint &p) override { note("button3MotionShift", p); }
};

class RecordingKeys : public XmwKeyHandler {
public:
    explicit RecordingKeys(XmwDrawingArea *area) : XmwKeyHandler(area) {}
    std::vector<KeySym> presses;
    void keyPress(KeySym k) override
    {
        presses.push_back(k);
        XmwKeyHandler::keyPress(k);
    }
};

class InputHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        xmwdraw::app();
        window = new xmwdraw::Window(200, 150);
        area = new XmwDrawingArea(window->area);
        mouse = new RecordingMouse(area);
        keys = new RecordingKeys(area);
        window->rootOf(0, 0, &rootX, &rootY);
        move(100, 75);
        mouse->calls.clear();
    }
    void TearDown() override
    {
        delete keys;
        delete mouse;
        delete area;
        window->area = nullptr;
        delete window;
    }
    void move(int x, int y)
    {
        xdotool("mousemove " + std::to_string(rootX + x) + " " + std::to_string(rootY + y));
    }
    // The calls made by an xdotool command run with the pointer at (100, 75).
    std::vector<std::string> callsOf(const std::string &command)
    {
        mouse->calls.clear();
        xdotool(command);
        std::vector<std::string> out;
        for (const std::string &c : mouse->calls)
            if (c != "motion") out.push_back(c);  // crossing the window may move the pointer
        return out;
    }
    xmwdraw::Window *window = nullptr;
    XmwDrawingArea *area = nullptr;
    RecordingMouse *mouse = nullptr;
    RecordingKeys *keys = nullptr;
    int rootX = 0, rootY = 0;
};

}  // namespace

TEST_F(InputHandlerTest, ButtonAndModifierChooseTheOperation)
{
    struct Case {
        const char *command;
        std::vector<std::string> calls;
    } cases[] = {
        {"click 1", {"button1Press", "button1Release"}},
        {"keydown Control_L keydown Shift_L click 1 keyup Shift_L keyup Control_L",
         {"button1PressCtrl", "button1ReleaseCtrl"}},
        {"keydown Shift_L click 1 keyup Shift_L", {"button1PressShift"}},
        {"keydown Alt_L click 1 keyup Alt_L", {"button1PressAlt"}},
        {"keydown Escape click 2 keyup Escape", {"button2PressEsc", "button2ReleaseEsc"}},
        {"click 2", {"button2Press"}},
        {"click 3", {"button3Press", "button3Release"}},
        {"click 4", {}},
        {"click 5", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(callsOf(c.command), c.calls) << c.command;
        EXPECT_EQ(mouse->modifier(), 0u) << c.command;
    }
    EXPECT_TRUE(mouse->last == XmwPoint(100, 75));
}

TEST_F(InputHandlerTest, MotionReportsTheNewestPointWithItsButton)
{
    move(20, 30);
    ASSERT_FALSE(mouse->calls.empty());
    EXPECT_EQ(mouse->calls.back(), "motion");
    EXPECT_TRUE(mouse->last == XmwPoint(20, 30));

    // A drag: every motion reaches both the motion and the button-1 motion operation with the
    // same (newest) point.
    mouse->calls.clear();
    xdotool("mousedown 1");
    move(40, 50);
    move(60, 70);
    ASSERT_GE(mouse->calls.size(), 3u);
    EXPECT_EQ(mouse->calls.back(), "button1Motion");
    EXPECT_EQ(mouse->calls[mouse->calls.size() - 2], "motion");
    EXPECT_TRUE(mouse->last == XmwPoint(60, 70));
    xdotool("mouseup 1");
    EXPECT_EQ(mouse->calls.back(), "button1Release");

    // With Shift held, button-3 motion takes its Shift operation.
    mouse->calls.clear();
    xdotool("keydown Shift_L mousedown 3");
    move(80, 90);
    xdotool("mouseup 3 keyup Shift_L");
    std::vector<std::string> seen = mouse->calls;
    EXPECT_NE(std::find(seen.begin(), seen.end(), "button3MotionShift"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "motionShift"), seen.end());
}

TEST_F(InputHandlerTest, QueuedMotionIsCompressed)
{
    // Motions queued before the handler runs arrive as one call at the last position.
    mouse->calls.clear();
    Display *d = XtDisplay(window->area);
    settle();
    // One xdotool run without settling in between, so that the motions queue up.
    std::string moves;
    for (int i = 0; i < 10; i++)
        moves +=
            " mousemove " + std::to_string(rootX + 10 + 10 * i) + " " + std::to_string(rootY + 20);
    ASSERT_EQ(xzavtest::xdotool(moves), 0);
    XSync(d, False);
    settle();
    EXPECT_EQ(mouse->calls.size(), 1u);
    EXPECT_TRUE(mouse->last == XmwPoint(100, 20));
}

TEST_F(InputHandlerTest, KeyHandlerTracksTheHeldModifier)
{
    xdotool("keydown Shift_L");
    EXPECT_EQ(keys->modifier(), KeySym(XK_Shift_L));
    xdotool("key a");
    EXPECT_EQ(keys->modifier(), KeySym(XK_Shift_L));  // other keys leave it
    xdotool("keyup Shift_L");
    EXPECT_EQ(keys->modifier(), KeySym(0));
    xdotool("key Num_Lock");
    xdotool("key Num_Lock");
    ASSERT_FALSE(keys->presses.empty());
    EXPECT_EQ(keys->presses.front(), KeySym(XK_Shift_L));
    EXPECT_EQ(keys->presses[1], KeySym(XK_A));
    EXPECT_EQ(keys->modifier(), KeySym(0));
}

TEST_F(InputHandlerTest, HandlersOutliveTheirWidget)
{
    xzavtest::captureWarnings(XtWidgetToApplicationContext(window->shell));
    XtDestroyWidget(window->area);
    settle();
    window->area = nullptr;
    // Deleting the handlers now must not touch the destroyed widget (the sanitizer run sees a
    // use after free): the toolkit has nothing to warn about, and handlers of a new area get
    // their events as before.
    delete keys;
    keys = nullptr;
    delete mouse;
    mouse = nullptr;
    settle();
    EXPECT_EQ(xzavtest::takeWarnings(), "");
    xmwdraw::Window next(200, 150);
    XmwDrawingArea nextArea(next.area);
    RecordingMouse nextMouse(&nextArea);
    int x = 0, y = 0;
    next.rootOf(100, 75, &x, &y);
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    EXPECT_NE(std::find(nextMouse.calls.begin(), nextMouse.calls.end(), "button1Press"),
              nextMouse.calls.end());
}
