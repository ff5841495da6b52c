#include <gtest/gtest.h>

#include "DisplayFixture.h"

#include <X11/IntrinsicP.h>
#include <X11/RectObjP.h>
#include <X11/Xatom.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace xzavtest {

DisplayApp &displayApp(const char *name, const char *cls)
{
    static DisplayApp t;
    if (!t.app) {
        XtToolkitInitialize();
        t.app = XtCreateApplicationContext();
        int argc = 1;
        static std::string arg0;
        arg0 = name;
        static char *argv[] = {&arg0[0], nullptr};
        const char *where = getenv("DISPLAY");
        t.display = XtOpenDisplay(t.app, where, name, cls, nullptr, 0, &argc, argv);
    }
    return t;
}

Widget makeShell(const char *name, int screen, const char *cls)
{
    DisplayApp &t = displayApp();
    if (!t.display) return nullptr;
    Screen *s = ScreenOfDisplay(t.display, screen);
    Arg args[4];
    Cardinal n = 0;
    XtSetArg(args[n], XtNscreen, s);
    ++n;
    XtSetArg(args[n], XtNdepth, DefaultDepthOfScreen(s));
    ++n;
    XtSetArg(args[n], XtNcolormap, DefaultColormapOfScreen(s));
    ++n;
    XtSetArg(args[n], XtNvisual, DefaultVisualOfScreen(s));
    ++n;
    return XtAppCreateShell(name, cls, applicationShellWidgetClass, t.display, args, n);
}

void addResources(Display *dpy, int screen, const std::string &lines)
{
    XrmDatabase db = XtScreenDatabase(ScreenOfDisplay(dpy, screen));
    XrmDatabase more = XrmGetStringDatabase(lines.c_str());
    XrmCombineDatabase(more, &db, True);
}

ToolkitApp::ToolkitApp(const char *name, const char *cls)
{
    DisplayApp &shared = displayApp(name, cls);
    app = shared.app;
    dpy = shared.display;
    if (!dpy) return;
    shell =
        XtVaAppCreateShell(name, cls, applicationShellWidgetClass, dpy, XtNx, 0, XtNy, 0, nullptr);
}

ToolkitApp::~ToolkitApp()
{
    if (shell) XtDestroyWidget(shell);
    if (dpy) flush();
}

void ToolkitApp::flush(Widget mapped)
{
    pumpUntilIdle(app, dpy, mapped);
}

unsigned long ToolkitApp::pixel(Widget w, int x, int y)
{
    return xzavtest::pixel(dpy, XtWindow(w), x, y);
}

void settle(XtAppContext app, Display *dpy, XtInputMask mask, int rounds)
{
    for (int round = 0; round < rounds; round++) {
        XSync(dpy, False);
        for (int i = 0; i < 10000 && (XtAppPending(app) & mask); i++) XtAppProcessEvent(app, mask);
    }
    XSync(dpy, False);
}

void pumpUntilIdle(XtAppContext app, Display *dpy, Widget mapped)
{
    for (int round = 0; round < 200; round++) {
        XSync(dpy, False);
        bool any = false;
        while (XtAppPending(app) & XtIMXEvent) {
            XtAppProcessEvent(app, XtIMXEvent);
            any = true;
        }
        if (mapped && XtIsRealized(mapped)) {
            XWindowAttributes a;
            XGetWindowAttributes(dpy, XtWindow(mapped), &a);
            if (a.map_state != IsViewable) {
                usleep(5000);
                continue;
            }
            mapped = nullptr;
        }
        if (!any) {
            usleep(20000);
            XSync(dpy, False);
            if (!(XtAppPending(app) & XtIMXEvent)) return;
        }
    }
}

namespace {

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void pumpFor(XtAppContext app, Display *dpy, int milliseconds)
{
    double end = seconds() + milliseconds / 1000.0;
    do {
        XSync(dpy, False);
        while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
        usleep(2000);
    } while (seconds() < end);
}

bool waitFor(XtAppContext app, Display *dpy, const std::function<bool()> &done, int timeoutMs)
{
    double end = seconds() + timeoutMs / 1000.0;
    while (!done()) {
        if (seconds() > end) return false;
        settle(app, dpy);
        usleep(5000);
    }
    return true;
}

bool pumpUntil(XtAppContext app, Display *dpy, const std::function<bool()> &done, int timeoutMs)
{
    double end = seconds() + timeoutMs / 1000.0;
    while (!done()) {
        if (seconds() > end) return false;
        XSync(dpy, False);
        if (XtAppPending(app))
            XtAppProcessEvent(app, XtIMAll);
        else
            usleep(500);
    }
    return true;
}

bool isViewable(Widget w)
{
    XWindowAttributes a;
    return w && XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) &&
           a.map_state == IsViewable;
}

namespace {

Window findBelow(Display *dpy, Window w, const std::string &name)
{
    char *wmName = nullptr;
    if (XFetchName(dpy, w, &wmName) && wmName) {
        bool same = name == wmName;
        XFree(wmName);
        if (same) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return None;
    Window found = None;
    for (unsigned i = 0; i < n && found == None; i++) found = findBelow(dpy, children[i], name);
    if (children) XFree(children);
    return found;
}

}  // namespace

Window findWindow(Display *dpy, const std::string &name)
{
    return findBelow(dpy, DefaultRootWindow(dpy), name);
}

Window waitForWindow(XtAppContext app, Display *dpy, const std::string &name, int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        settle(app, dpy, XtIMAll, 1);
        Window w = findWindow(dpy, name);
        if (w != None || std::chrono::steady_clock::now() >= end) return w;
        usleep(10000);
    }
}

namespace {

int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

}  // namespace

Window waitForTopLevel(Display *dpy, const std::string &name, int timeoutMs)
{
    double end = seconds() + timeoutMs / 1000.0;
    for (;;) {
        XErrorHandler previous = XSetErrorHandler(ignoreError);
        Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
        unsigned n = 0;
        Window found = None;
        if (XQueryTree(dpy, root, &root, &parent, &children, &n)) {
            for (unsigned k = 0; k < n && found == None; ++k) {
                char *wmName = nullptr;
                XWindowAttributes a;
                if (XFetchName(dpy, children[k], &wmName) && wmName && name == wmName &&
                    XGetWindowAttributes(dpy, children[k], &a) && a.map_state == IsViewable)
                    found = children[k];
                if (wmName) XFree(wmName);
            }
        }
        if (children) XFree(children);
        XSync(dpy, False);
        XSetErrorHandler(previous);
        if (found != None || seconds() >= end) return found;
        usleep(50000);
    }
}

unsigned long pixel(Display *dpy, Window window, int x, int y)
{
    // A point outside the window or an unviewable window is a protocol error: caught here, so
    // that it gives ~0 instead of ending the program.
    XSync(dpy, False);
    XErrorHandler previous = XSetErrorHandler(ignoreError);
    XImage *im = XGetImage(dpy, window, x, y, 1, 1, AllPlanes, ZPixmap);
    XSync(dpy, False);
    XSetErrorHandler(previous);
    if (!im) return ~0UL;
    unsigned long p = XGetPixel(im, 0, 0);
    XDestroyImage(im);
    return p;
}

std::vector<unsigned long> pixels(Display *dpy, Window window, int x, int y, int width, int height)
{
    std::vector<unsigned long> out;
    if (width <= 0 || height <= 0) return out;
    XSync(dpy, False);
    XErrorHandler previous = XSetErrorHandler(ignoreError);
    XImage *im =
        XGetImage(dpy, window, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    XSync(dpy, False);
    XSetErrorHandler(previous);
    if (!im) return out;
    out.reserve((size_t)width * (size_t)height);
    for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) out.push_back(XGetPixel(im, i, j));
    XDestroyImage(im);
    return out;
}

int countPixels(Display *dpy, Window window, int x, int y, int width, int height,
                unsigned long colour)
{
    std::vector<unsigned long> all = pixels(dpy, window, x, y, width, height);
    if (all.empty()) return -1;
    int n = 0;
    for (unsigned long p : all)
        if (p == colour) n++;
    return n;
}

int xdotool(const std::string &arguments)
{
    std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    return system(command.c_str());
}

void rootPosition(Widget w, int *x, int *y)
{
    Window child;
    int dx = 0, dy = 0;
    if (!XtIsWidget(w)) {
        dx = ((RectObj)w)->rectangle.x;
        dy = ((RectObj)w)->rectangle.y;
    }
    XTranslateCoordinates(XtDisplayOfObject(w), XtWindowOfObject(w),
                          RootWindowOfScreen(XtScreenOfObject(w)), dx, dy, x, y, &child);
}

int pointerTo(Widget w, int dx, int dy, const std::string &then)
{
    int x, y;
    rootPosition(w, &x, &y);
    RectObj r = (RectObj)w;
    return xdotool("mousemove " + std::to_string(x + r->rectangle.width / 2 + dx) + " " +
                   std::to_string(y + r->rectangle.height / 2 + dy) +
                   (then.empty() ? "" : " " + then));
}

int clickWidget(Widget w, int button)
{
    return pointerTo(w, 0, 0, "click " + std::to_string(button));
}

int typeText(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return xdotool("type -- " + quoted + "'");
}

int pressKeys(const std::string &keys)
{
    return xdotool("key " + keys);
}

// ---- Warnings -------------------------------------------------------------------------------

XtAppContext &captureContext()
{
    static XtAppContext app = nullptr;
    return app;
}

void captureHandler(String name, String type, String cls, String defaultText, String *params,
                    Cardinal *numParams)
{
    char format[1024];
    XtAppGetErrorDatabaseText(captureContext(), name, type, cls, defaultText, format, sizeof format,
                              nullptr);
    String p[10] = {};
    Cardinal n = numParams ? *numParams : 0;
    for (Cardinal i = 0; i < n && i < 10; ++i) p[i] = params[i];
    char text[4096];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    snprintf(text, sizeof text, format, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
#pragma GCC diagnostic pop
    messages().push_back(Message{name ? name : "", type ? type : "", cls ? cls : "", text});
}

std::vector<Message> &messages()
{
    static std::vector<Message> list;
    return list;
}

void captureWarnings(XtAppContext app)
{
    if (!app) {
        XtToolkitInitialize();
        app = XtCreateApplicationContext();
    }
    captureContext() = app;
    XtAppSetWarningMsgHandler(app, captureHandler);
    messages().clear();
}

std::string takeWarnings()
{
    std::string out;
    for (size_t i = 0; i < messages().size(); ++i) {
        if (i) out += "|";
        out += messages()[i].text;
    }
    messages().clear();
    return out;
}

}  // namespace xzavtest
