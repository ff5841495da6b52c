// xzav-firstpaint START PID TITLE [TIMEOUT]
//
// Waits until a viewable top-level window named TITLE shows a picture in its drawing area (its
// largest window below the outer frame) with more than one colour, and prints the seconds from
// START (seconds since the epoch, as `date +%s.%N` gives) to the start of the poll that saw it.
// Polls with XGetImage every few milliseconds, so the figure is much finer than a screenshot
// tool's. Exits 1 if process PID ends or TIMEOUT seconds (60) pass first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double now()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

bool viewable(Display *dpy, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
}

// A viewable window named title among the root's children and their children.
Window findView(Display *dpy, Window parent, const char *title, int depth)
{
    Window root, up, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &kids, &n)) return None;
    Window found = None;
    for (unsigned i = 0; i < n && found == None; ++i) {
        char *name = nullptr;
        if (XFetchName(dpy, kids[i], &name) && name) {
            if (std::strcmp(name, title) == 0 && viewable(dpy, kids[i])) found = kids[i];
            XFree(name);
        }
        if (found == None && depth > 0) found = findView(dpy, kids[i], title, depth - 1);
    }
    if (kids) XFree(kids);
    return found;
}

// The largest descendant of w, the first window of the tree below w (the frame) left out.
void largest(Display *dpy, Window w, bool skip, Window &best, long &area)
{
    Window root, up, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &root, &up, &kids, &n)) return;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, kids[i], &a)) continue;
        long size = long(a.width) * a.height;
        if (!(skip && i == 0) && a.map_state == IsViewable && size > area) {
            area = size;
            best = kids[i];
        }
        largest(dpy, kids[i], false, best, area);
    }
    if (kids) XFree(kids);
}

// Whether the on-screen part of w holds more than one colour.
bool painted(Display *dpy, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return false;
    int rx, ry;
    Window child;
    XTranslateCoordinates(dpy, w, a.root, 0, 0, &rx, &ry, &child);
    int x0 = rx < 0 ? -rx : 0, y0 = ry < 0 ? -ry : 0;
    int x1 = a.width, y1 = a.height;
    int sw = WidthOfScreen(a.screen), sh = HeightOfScreen(a.screen);
    if (rx + x1 > sw) x1 = sw - rx;
    if (ry + y1 > sh) y1 = sh - ry;
    if (x1 <= x0 || y1 <= y0) return false;
    XImage *img = XGetImage(dpy, w, x0, y0, x1 - x0, y1 - y0, AllPlanes, ZPixmap);
    if (!img) return false;
    unsigned long first = XGetPixel(img, 0, 0);
    bool more = false;
    for (int y = 0; y < img->height && !more; ++y)
        for (int x = 0; x < img->width; ++x)
            if (XGetPixel(img, x, y) != first) {
                more = true;
                break;
            }
    XDestroyImage(img);
    return more;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s START PID TITLE [TIMEOUT]\n", argv[0]);
        return 2;
    }
    double start = std::atof(argv[1]);
    pid_t pid = pid_t(std::atol(argv[2]));
    const char *title = argv[3];
    double timeout = argc > 4 ? std::atof(argv[4]) : 60;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const timespec pause = {0, 2000000};
    while (now() - start < timeout && kill(pid, 0) == 0) {
        double sample = now();
        Window view = findView(dpy, DefaultRootWindow(dpy), title, 1);
        if (view != None) {
            Window area = None;
            long size = 0;
            largest(dpy, view, true, area, size);
            if (area != None && painted(dpy, area)) {
                std::printf("%.3f\n", sample - start);
                return 0;
            }
        }
        nanosleep(&pause, nullptr);
    }
    return 1;
}
