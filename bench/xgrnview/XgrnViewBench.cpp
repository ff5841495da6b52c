// Network view benchmark:
//
//   xgrnview [SEGMENTS [NETWORK-FILE]]
//
// Generates a network of SEGMENTS segments (100000 by default) with grngen unless a file is
// given, reads it, writes state files for it, and draws it into a 1000 x 800 network view on
// the X server of $DISPLAY. Prints the geometry time, the full redraw at the home view under
// each colour code, a redraw at a close zoom (a hundredth of the network in view) and the
// mean time of 1,000 picks of the nearest segment.
#include "GrnOpenNetworkCmd.h"
#include "StateWriter.h"
#include "XgrnDrawingArea.h"
#include "XgrnNetwork.h"
#include "XgrnSegment.h"
#include "XmtSymbols.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/Shell.h>
#include <Xm/DrawingA.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct BenchWindow : XgrnViewWindow {
    bool isGridOn() const override { return false; }
    bool isLegendOn() const override { return true; }
    bool hasGridToggle() const override { return true; }
    bool hasLegendToggle() const override { return true; }
    void setLegendOn(bool) override {}
    void setGridOn(bool) override {}
    int selectedState3dEntry() const override { return 1; }
};

struct Source : XgrnStateSource {
    std::string base;
    bool isDemoMode() const override { return true; }
    int state3dEntriesNum() const override { return 1; }
    const char *state3dEntry(int) const override { return base.c_str(); }
    const char *realTimeBaseName() const override { return ""; }
};

void settle(XmwAppImpl *app)
{
    for (int i = 0; i < 4; i++) {
        XSync(XmwAppImpl::display(), False);
        while (XtAppPending(app->appContext())) XtAppProcessEvent(app->appContext(), XtIMAll);
    }
}

// The median time of a redraw, the server's work included.
double timeRedraw(XmwAppImpl *app, XgrnDrawingArea *area, int runs)
{
    std::vector<double> t;
    for (int i = 0; i < runs; i++) {
        settle(app);
        double t0 = now();
        area->redraw();
        XSync(XmwAppImpl::display(), False);
        t.push_back(now() - t0);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    long segments = argc > 1 ? atol(argv[1]) : 100000;
    std::string file;
    char dir[] = "/tmp/xgrnviewXXXXXX";
    if (!mkdtemp(dir)) {
        perror("mkdtemp");
        return 1;
    }
    if (argc > 2) {
        file = argv[2];
    } else {
        file = std::string(dir) + "/net.dat";
        std::string cmd = std::string(XGRNVIEW_GRNGEN) + " " + std::to_string(segments) + " " +
                          file + " > /dev/null";
        if (system(cmd.c_str()) != 0) {
            fprintf(stderr, "xgrnview: grngen failed\n");
            return 1;
        }
    }

    setenv("XENVIRONMENT", XGRNVIEW_RESOURCES, 1);
    static char arg0[] = "xgrnview";
    static char *av[] = {arg0, nullptr};
    int ac = 1;
    XmwAppImpl *app = XmwApplication::the("XgrnViewBench");
    app->initialize(&ac, av);

    double t0 = now();
    {
        GrnOpenNetworkCmd cmd("openNetwork", 1);
        cmd.setFileName(file.c_str());
        void *state = cmd.newState();
        cmd.doit(state);
        cmd.deleteState(state);
    }
    XgrnNetwork *net = XgrnNetwork::the();
    double tRead = now() - t0;

    Source source;
    source.base = std::string(dir) + "/state";
    {
        std::vector<statewriter::Column> columns = statewriter::freewayColumns(net->nSegments());
        statewriter::Day day;
        day.sheets = 1;
        day.rows = 2;
        day.start = 8 * 3600;
        std::string error;
        if (!statewriter::writeFiles(source.base, columns, day, "sdf", error)) {
            fprintf(stderr, "xgrnview: %s\n", error.c_str());
            return 1;
        }
    }
    XgrnDrawingArea::setStateSource(&source);

    Widget top = app->shell();
    Widget shell = XtVaCreatePopupShell("bench", topLevelShellWidgetClass, top, nullptr);
    Widget w = XtVaCreateManagedWidget("drawingArea", xmDrawingAreaWidgetClass, shell, XmNwidth,
                                       1000, XmNheight, 800, XmNbackground,
                                       BlackPixelOfScreen(XtScreen(top)), nullptr);
    BenchWindow window;
    XgrnDrawingArea *area = new XgrnDrawingArea(w, &window);
    XtPopup(shell, XtGrabNone);
    for (int i = 0; i < 100 && !area->initialized(); i++) settle(app);
    area->initialize();

    t0 = now();
    net->computeGeometry(area);
    double tGeometry = now() - t0;
    area->homeView();
    area->redraw();

    printf("network: %d segments, %d lanes, %d nodes (read %.2f s)\n", net->nSegments(),
           net->nLanes(), net->nNodes(), tRead);
    printf("geometry: %.3f s\n", tGeometry);
    const char *names[] = {"direction", "road type", "density", "speed", "flow"};
    XmtSymbol colour = XmtLookupSymbol(area->colorSymbolName().c_str());
    XmtSymbol thickness = XmtLookupSymbol(area->thicknessSymbolName().c_str());
    for (int code = 0; code <= 4; code++) {
        XmtSymbolSetValue(colour, (XtArgVal)code);
        XmtSymbolSetValue(thickness, (XtArgVal)(code >= 2 ? code : 1));
        printf("home redraw, colour code %d (%s): %.1f ms\n", code, names[code],
               timeRedraw(app, area, 7) * 1000);
    }
    // The lane view: every segment's right curb besides its left edge.
    static int viewType = 1;
    XmtVaRegisterSymbols("viewType", "Int", (Cardinal)sizeof(int), &viewType, nullptr);
    viewType = 0;
    printf("home redraw, lane view, colour code 4: %.1f ms\n", timeRedraw(app, area, 7) * 1000);
    viewType = 1;
    // Picks at home view, where every segment was drawn.
    std::mt19937 rng(7);
    std::vector<GrnPoint> points;
    for (int i = 0; i < 1000; i++) {
        XgrnSegment *s = net->xsegment((int)(rng() % (unsigned)net->nSegments()));
        std::uniform_real_distribution<double> off(-6.0, 6.0);
        GrnPoint m = s->middlePointAt(0.5);
        points.push_back(GrnPoint(m.x() + off(rng), m.y() + off(rng)));
    }
    t0 = now();
    int hits = 0;
    for (const GrnPoint &p : points) hits += net->nearestSegment(p) != nullptr;
    double tPick = (now() - t0) / points.size();
    printf("pick nearest segment: %.1f us each (%d of 1000 hit)\n", tPick * 1e6, hits);

    // A hundredth of the network in view.
    XmtSymbolSetValue(colour, (XtArgVal)3);
    XmtSymbolSetValue(thickness, (XtArgVal)3);
    area->setScale(area->scale() * 10);
    area->updateWorldBox();
    double tClose = timeRedraw(app, area, 7);
    printf("close-zoom redraw (scale x10, %zu segments drawn): %.2f ms\n",
           net->drawnSegments().size(), tClose * 1000);
    area->setScale(area->scale() * 10);
    double tCloser = timeRedraw(app, area, 7);
    printf("closer-zoom redraw (scale x100, %zu segments drawn): %.2f ms\n",
           net->drawnSegments().size(), tCloser * 1000);

    std::string rm = std::string("rm -rf ") + dir;
    if (system(rm.c_str()) != 0) return 1;
    return 0;
}
