// Times the plot widget with three series of 100,000 points each: a full update (bounds, layout,
// display list and drawing), an expose replay of the display list (which must not recompute
// the layout), a quick update, and appending points one at a time (which must stay linear).
#include "SciPlotP.h"

#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <Xm/Xm.h>

#include <chrono>
#include <cmath>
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
    const int n = 100000;
    const int rounds = 5;
    XtAppContext app;
    Widget top = XtVaAppInitialize(&app, "PlotBench", nullptr, 0, &argc, argv, nullptr, nullptr);
    if (!top) return 1;
    Display *dpy = XtDisplay(top);
    Widget w = XtVaCreateManagedWidget("plot", sciplotWidgetClass, top, XtNwidth, 800, XtNheight,
                                       600, nullptr);
    XtRealizeWidget(top);
    drain(app, dpy);

    std::vector<float> x(n), y1(n), y2(n), y3(n);
    for (int i = 0; i < n; i++) {
        x[i] = (float)i;
        y1[i] = (float)(1000 + 500 * std::sin(i * 0.001));
        y2[i] = (float)(800 + 300 * std::cos(i * 0.0007));
        y3[i] = (i % 1000 == 999) ? -3.4028235e38f : (float)(200 + i * 0.01);
    }
    int a = SciPlotListCreateFloat(w, n, x.data(), y1.data(), "sine");
    int b = SciPlotListCreateFloat(w, n, x.data(), y2.data(), "cosine");
    int c = SciPlotListCreateFloat(w, n, x.data(), y3.data(), "rising");
    SciPlotListSetStyle(w, a, 2, XtMARKER_CIRCLE, 2, XtLINE_SOLID);
    SciPlotListSetStyle(w, b, 1, XtMARKER_SQUARE, 1, XtLINE_DOTTED);
    SciPlotListSetStyle(w, c, 1, XtMARKER_DIAMOND, 1, XtLINE_SOLID);
    SciPlotPart *sp = &((SciPlotWidget)w)->plot;

    double best = 1e9;
    for (int r = 0; r < rounds; r++) {
        double t0 = now();
        SciPlotUpdate(w);
        XSync(dpy, False);
        best = std::min(best, now() - t0);
    }
    std::printf("full update (3 x %d points, %d display items): %.1f ms\n", n, sp->num_drawlist,
                best * 1e3);

    int layouts = sp->layout_count;
    best = 1e9;
    for (int r = 0; r < rounds; r++) {
        double t0 = now();
        XClearArea(dpy, XtWindow(w), 0, 0, 0, 0, True);
        drain(app, dpy);
        best = std::min(best, now() - t0);
    }
    std::printf("expose replay: %.1f ms (layout computed %d times during replays)\n", best * 1e3,
                sp->layout_count - layouts);

    best = 1e9;
    for (int r = 0; r < rounds; r++) {
        double t0 = now();
        SciPlotQuickUpdate(w);
        XSync(dpy, False);
        best = std::min(best, now() - t0);
    }
    std::printf("quick update: %.1f ms\n", best * 1e3);

    // Appending one point at a time: time per point for growing totals.
    for (int total : {100000, 200000, 400000, 800000}) {
        float xs[1], ys[1];
        int id = SciPlotListCreateFloat(w, 0, xs, ys, "append");
        double t0 = now();
        for (int i = 0; i < total; i++) {
            xs[0] = (float)i;
            ys[0] = (float)i;
            SciPlotListAddFloat(w, id, 1, xs, ys);
        }
        double dt = now() - t0;
        std::printf("append %d points one at a time: %.1f ms (%.1f ns per point)\n", total,
                    dt * 1e3, dt / total * 1e9);
        SciPlotListDelete(w, id);
    }
    XtDestroyWidget(top);
    return 0;
}
