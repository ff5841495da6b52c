// The display fixture shared by every test that talks to the X server.
//
// The test scripts start a private Xvfb and set $DISPLAY; these helpers open the toolkit on it,
// let the server and the toolkit settle, drive the pointer and the keyboard the way a user does
// (xdotool, which sends real input events through the server's XTEST extension), read back what
// the server shows (windows, pixels), and capture the toolkit's warnings.
//
//   displayApp(name, cls)       the one application context and display of the test program
//   ToolkitApp                  a top-level shell of its own on the program's one display
//   makeShell(name, screen)     a fresh application shell on a screen of displayApp()
//   addResources(dpy, screen, lines)   adds resource lines to a screen's database
//   settle(app, dpy, mask, rounds)     processes pending input until the queue is quiet
//   pumpUntilIdle(app, dpy, mapped)    waits for a window to be viewable and the server idle
//   pumpFor(app, dpy, ms)       processes events and timers for a while
//   waitFor(app, dpy, done, ms)        settles until a condition holds
//   pumpUntil(app, dpy, done, ms)      one event or timer at a time until a condition holds
//   isViewable(w)               a realized widget whose window is mapped and viewable
//   findWindow(dpy, name)       a window of the screen's tree by its WM_NAME
//   waitForWindow(app, dpy, name, ms)  the same, processing events until it appears
//   waitForTopLevel(dpy, name, ms)     a viewable top-level window of another program
//   xdotool(arguments)          runs one xdotool command line (mousemove, click, key, type...)
//   rootPosition(w, &x, &y)     a widget's or gadget's position on the root window
//   pointerTo(w, dx, dy, then)  moves the pointer to the middle of a widget, then more input
//   clickWidget(w, button)      a real click in the middle of a widget or gadget
//   typeText(text), pressKeys(keys)   real key events to the focus window
//   pixel(dpy, window, x, y)    one pixel of a window (~0 when it cannot be read)
//   pixels(dpy, window, x, y, w, h), countPixels(..., colour)   a rectangle of a window
//   captureWarnings(app), takeWarnings(), messages()   the toolkit's warnings, captured
//
// Display tests include <gtest/gtest.h> first, then this header, and are registered with the X
// flag of xzav_test so that they never share the server with another program.
#pragma once

#include "TestSupport.h"

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <X11/Xutil.h>

#include <functional>
#include <string>
#include <vector>

namespace xzavtest {

// ---- The application ------------------------------------------------------------------------

struct DisplayApp {
    XtAppContext app = nullptr;
    Display *display = nullptr;
};

// The test program's application context and display connection, opened on first use with the
// given application name and class (later calls return the same one, whatever they pass).
// display is null when the server cannot be opened.
DisplayApp &displayApp(const char *name = "xzavTest", const char *cls = "XzavTest");

// A fresh application shell on the given screen of displayApp() (its default visual, depth and
// colormap), of class cls. Null without a display.
Widget makeShell(const char *name, int screen = 0, const char *cls = "XzavTest");

// Adds resource lines ("name: value", separated by newlines) to a screen's database.
void addResources(Display *dpy, int screen, const std::string &lines);

// A top-level shell at (0, 0) of its own on the program's one display (displayApp), destroyed
// by the destructor with its widgets. The display stays open: Motif keeps tables per display
// that a display closed and opened again in the same process would meet.
class ToolkitApp {
public:
    explicit ToolkitApp(const char *name = "widgettest", const char *cls = "WidgetTest");
    ~ToolkitApp();
    ToolkitApp(const ToolkitApp &) = delete;
    ToolkitApp &operator=(const ToolkitApp &) = delete;

    // pumpUntilIdle on this application.
    void flush(Widget mapped = nullptr);
    // One pixel of a widget's window.
    unsigned long pixel(Widget w, int x, int y);

    XtAppContext app = nullptr;
    Display *dpy = nullptr;
    Widget shell = nullptr;
};

// ---- Event pumping --------------------------------------------------------------------------

// Lets the server and the toolkit settle: rounds times, a round trip to the server and then the
// pending input of the kinds in mask (at most 10000 per round), and a last round trip. With
// XtIMXEvent, timers are left to the loops that wait for them, so a repeating timer cannot keep
// this spinning.
void settle(XtAppContext app, Display *dpy, XtInputMask mask = XtIMAll, int rounds = 4);

// Handles X events until nothing is pending after a round trip and a short pause, first waiting
// for mapped (when given and realized) to become viewable. Gives up after 200 rounds.
void pumpUntilIdle(XtAppContext app, Display *dpy, Widget mapped = nullptr);

// Processes the pending events and timers, round trip by round trip, for milliseconds.
void pumpFor(XtAppContext app, Display *dpy, int milliseconds);

// Settles (all kinds of input) until done() holds, pausing briefly between rounds; false when
// it still does not hold after timeoutMs milliseconds.
bool waitFor(XtAppContext app, Display *dpy, const std::function<bool()> &done,
             int timeoutMs = 2000);

// Processes one event or timer at a time until done() holds, so that the caller sees the
// first moment it does; false when it still does not hold after timeoutMs milliseconds.
bool pumpUntil(XtAppContext app, Display *dpy, const std::function<bool()> &done,
               int timeoutMs = 20000);

// A realized widget (not null) whose window is mapped and viewable.
bool isViewable(Widget w);

// ---- Windows --------------------------------------------------------------------------------

// The first window below the default root (depth first) whose WM_NAME is name; None when none.
Window findWindow(Display *dpy, const std::string &name);

// Processes events until findWindow finds name or timeoutMs milliseconds have passed.
Window waitForWindow(XtAppContext app, Display *dpy, const std::string &name, int timeoutMs = 5000);

// Waits, without a toolkit, for a viewable child of the default root whose WM_NAME is name (the
// window of a program the test started); None when none shows within timeoutMs milliseconds.
// Windows that vanish while they are looked at are no error.
Window waitForTopLevel(Display *dpy, const std::string &name, int timeoutMs = 20000);

// One pixel of a window, ~0 when it cannot be read (unmapped, outside the window).
unsigned long pixel(Display *dpy, Window window, int x, int y);

// The pixels of a rectangle of a window, row by row; empty when they cannot be read.
std::vector<unsigned long> pixels(Display *dpy, Window window, int x, int y, int width, int height);

// The number of pixels of the colour in a rectangle of a window; -1 when it cannot be read.
int countPixels(Display *dpy, Window window, int x, int y, int width, int height,
                unsigned long colour);

// ---- Pointer and keyboard -------------------------------------------------------------------

// Runs "xdotool <arguments>" with its output discarded; returns the exit status of system().
// Callers settle before and after, so that the toolkit has taken the events.
int xdotool(const std::string &arguments);

// The position of a widget or gadget on the root window.
void rootPosition(Widget w, int *x, int *y);

// Moves the pointer to the middle of a widget or gadget, offset by (dx, dy), followed by the
// xdotool commands in then ("click 1"...).
int pointerTo(Widget w, int dx = 0, int dy = 0, const std::string &then = "");

// A real click (button press and release) in the middle of a widget or gadget.
int clickWidget(Widget w, int button = 1);

// Real key events for each character of text, and for named keys ("Return", "ctrl+c"...).
int typeText(const std::string &text);
int pressKeys(const std::string &keys);

// ---- Toolkit warnings -----------------------------------------------------------------------

struct Message {
    std::string name, type, cls, text;
};

// The warnings captured since the last captureWarnings or takeWarnings.
std::vector<Message> &messages();

// Installs a warning handler that records the formatted texts (libXt's own handler refuses to
// format messages for the root user, and the tests may run as root: this one formats the error
// database's text for name, type and class, else the default, with the parameters). The
// handler is process-wide in libXt. app may be null: then a context is created for the lookup
// of the database texts. Clears what was captured.
void captureWarnings(XtAppContext app = nullptr);

// The context whose error database formats the captured texts, and the handler itself (for a
// handler of a test's own that records and then does more).
XtAppContext &captureContext();
void captureHandler(String name, String type, String cls, String defaultText, String *params,
                    Cardinal *numParams);

// The texts captured so far, joined with "|" between messages; clears them.
std::string takeWarnings();

}  // namespace xzavtest
