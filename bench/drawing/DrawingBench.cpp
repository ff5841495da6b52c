// Times the drawing area with 100,000 short segments in eight colours, as a network view draws
// them: one drawLine per segment with its colour set each time, and the batched drawSegments
// with one call per colour. Also counts the requests that repeated, unchanged colour and line
// settings cost (they must cost none).
#include "XmwDrawingArea.h"

#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <Xm/DrawingA.h>
#include <Xm/Xm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void drain(XtAppContext app, Display *dpy)
{
    XSync(dpy, False);
    while (XtAppPending(app) & XtIMXEvent) XtAppProcessEvent(app, XtIMXEvent);
    XSync(dpy, False);
}

}  // namespace

int main(int argc, char **argv)
{
    XtAppContext app;
    Widget top = XtOpenApplication(&app, "DrawingBench", nullptr, 0, &argc, argv, nullptr,
                                   applicationShellWidgetClass, nullptr, 0);
    if (!top) {
        fprintf(stderr, "drawing_bench: cannot open the display\n");
        return 1;
    }
    Widget w = XtVaCreateManagedWidget("area", xmDrawingAreaWidgetClass, top, XmNwidth, 800,
                                       XmNheight, 600, nullptr);
    XtRealizeWidget(top);
    Display *dpy = XtDisplay(top);
    XmwDrawingArea area(w);
    area.initialize();
    drain(app, dpy);

    const int n = 100000, colours = 8;
    std::vector<XSegment> segments(n);
    srand(7);
    for (XSegment &s : segments) {
        s.x1 = short(rand() % 800);
        s.y1 = short(rand() % 600);
        s.x2 = short(s.x1 + rand() % 21 - 10);
        s.y2 = short(s.y1 + rand() % 21 - 10);
    }

    double t0 = now();
    unsigned long r0 = NextRequest(dpy);
    for (int i = 0; i < n; i++) {
        const XSegment &s = segments[i];
        area.setForeground(Pixel(i % colours) * 0x203040);
        area.drawLine(XmwPoint(s.x1, s.y1), XmwPoint(s.x2, s.y2));
    }
    drain(app, dpy);
    double single = now() - t0;
    unsigned long singleRequests = NextRequest(dpy) - r0;

    std::vector<std::vector<XSegment>> byColour(colours);
    for (int i = 0; i < n; i++) byColour[i % colours].push_back(segments[i]);
    t0 = now();
    r0 = NextRequest(dpy);
    for (int c = 0; c < colours; c++) {
        area.setForeground(Pixel(c) * 0x203040);
        area.drawSegments(byColour[c].data(), int(byColour[c].size()));
    }
    drain(app, dpy);
    double batched = now() - t0;
    unsigned long batchedRequests = NextRequest(dpy) - r0;

    XFlush(dpy);
    r0 = NextRequest(dpy);
    for (int i = 0; i < n; i++) {
        area.setForeground(Pixel(7) * 0x203040);
        area.setLineWidth(0);
        area.setLineStyle(LineSolid);
        area.setCopyMode();
    }
    unsigned long idleRequests = NextRequest(dpy) - r0;

    printf("segments: %d in %d colours\n", n, colours);
    printf("one drawLine each : %8.1f ms, %lu requests\n", single * 1000, singleRequests);
    printf("drawSegments      : %8.1f ms, %lu requests\n", batched * 1000, batchedRequests);
    printf("unchanged settings: %lu requests for %d rounds\n", idleRequests, n);
    return 0;
}
