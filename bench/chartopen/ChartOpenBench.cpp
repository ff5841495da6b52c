// Benchmark of opening a segment chart over many state3d entries.
//
//   scripts/xvfb-run-private bench/chartopen/chartopen [--entries N] [--charts N]
//
// Writes an init file whose state3d section names the sample corridor's state files (a day of
// sheets, written by the build) N times (10,000), starts the application on it on the X server
// of $DISPLAY, and opens charts (3) for one segment of the first network view as the query tool
// does: each time runs from the dispatch of the create command until the chart is drawn and
// the server has answered (wall-clock and processor time). Then it times reading the charts' values alone (all entries, one
// segment) and prints the process's peak memory.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "KrnDispatcher.h"
#include "XgrnCreateSegChartViewCmd.h"
#include "XgrnDrawingWindow.h"
#include "XgrnNetwork.h"
#include "XgrnSegChartWindow.h"
#include "XgrnSegment.h"
#include "XmwApplication.h"
#include "Xzav.h"
#include "XzavAppImpl.h"
#include "XzavMainWindow.h"
#include "XzavParams.h"

#include <X11/Intrinsic.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processes events and timers until none is left and the server has answered.
void settle(XtAppContext app, Display *dpy)
{
    for (int quiet = 0; quiet < 3;) {
        XSync(dpy, False);
        if (XtAppPending(app)) {
            XtAppProcessEvent(app, XtIMAll);
            quiet = 0;
        } else {
            ++quiet;
        }
    }
}

// Processor time of this process so far, user and system, seconds.
double cpuSeconds()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

void pumpFor(XtAppContext app, Display *dpy, double seconds)
{
    auto start = Clock::now();
    while (secondsSince(start) < seconds) {
        if (XtAppPending(app))
            XtAppProcessEvent(app, XtIMAll);
        else
            usleep(1000);
    }
    settle(app, dpy);
}

}  // namespace

int main(int argc, char **argv)
{
    int entries = 10000;
    int charts = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--entries") == 0) entries = atoi(argv[i + 1]);
        if (strcmp(argv[i], "--charts") == 0) charts = atoi(argv[i + 1]);
    }
    if (entries < 1 || charts < 1) {
        fprintf(stderr, "usage: chartopen [--entries N] [--charts N]\n");
        return 2;
    }
    if (!getenv("DISPLAY")) {
        fprintf(stderr, "chartopen: no DISPLAY (run it under scripts/xvfb-run-private)\n");
        return 2;
    }

    const std::string build = CHARTOPEN_BUILD;
    char dirTemplate[] = "/tmp/chartopen-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        perror("chartopen: mkdtemp");
        return 1;
    }
    const std::string initFile = std::string(dirTemplate) + "/charts.init";
    {
        std::ofstream init(initFile);
        init << "[network]\n" << build << "/corridor.dat\n[state3d]\n";
        for (int i = 0; i < entries; ++i) init << i + 1 << " " << build << "/corridor\n";
        init << "[parameters]\n[start] = 07:02:00\n[predict] = 1800\n[predictIter] = 2\n"
                "[predictExec] = 240\n[estim] = 120\n[estim1] = 120\n[estimIter] = 1\n"
                "[estimExec] = 60\n";
    }

    setenv("XENVIRONMENT", (build + "/Xzav.ad").c_str(), 1);
    if (chdir(build.c_str()) != 0) {
        perror("chartopen: chdir");
        return 1;
    }
    static std::vector<std::string> args = {build + "/xzav", "-f", initFile};
    static std::vector<char *> appArgv;
    for (std::string &a : args) appArgv.push_back(&a[0]);
    appArgv.push_back(nullptr);
    static int appArgc = static_cast<int>(args.size());

    // The start-up prints the parse of the init file: keep it off the figures.
    fflush(stdout);
    int savedOut = dup(1);
    FILE *quiet = freopen("/dev/null", "w", stdout);
    (void)quiet;
    auto t0 = Clock::now();
    static Xzav *xzav = new Xzav();
    (void)xzav;
    XzavApplication::the()->initialize(&appArgc, appArgv.data());
    XtAppContext app = XmwApplication::the()->appContext();
    Display *dpy = XtDisplay(XmwApplication::the()->shell());
    XzavMainWindow *mw = XzavMainWindow::the();
    pumpFor(app, dpy, 0.5);
    double startUp = secondsSince(t0);
    fflush(stdout);
    dup2(savedOut, 1);
    close(savedOut);

    if (mw->networkViewsCount() < 1 || XgrnNetwork::the()->nSegments() < 1) {
        fprintf(stderr, "chartopen: no network view\n");
        return 1;
    }
    XgrnDrawingArea *area = mw->networkView(0)->drawingArea();
    XgrnSegment *segment = XgrnNetwork::the()->xsegment(XgrnNetwork::the()->nSegments() / 2);
    printf("chartopen: %d state3d entries (the sample corridor's files), %d segments\n",
           XzavParams::the()->state3dEntriesNum(), XgrnNetwork::the()->nSegments());
    printf("  start-up with the first view: %.3f s\n", startUp);

    for (int c = 0; c < charts; ++c) {
        auto t = Clock::now();
        double cpu = cpuSeconds();
        KrnDispatcher::the()->dispatchCmd(new XgrnCreateSegChartViewCmd(
            "segChart", segment, area, XmwApplication::the()->shell()));
        settle(app, dpy);
        printf("  chart %d opened and drawn: %.3f s (processor %.3f s)\n", c + 1, secondsSince(t),
               cpuSeconds() - cpu);
    }

    auto t = Clock::now();
    double cpu = cpuSeconds();
    size_t values = 0;
    for (int i = 0; i < XzavParams::the()->state3dEntriesNum(); ++i) {
        std::string base = XzavParams::the()->state3dEntry(i).c_str();
        values += 3 * xgrnReadSegmentSeries(base.c_str(), segment->index()).row.size();
    }
    printf("  reading the values of one chart alone: %.3f s (processor %.3f s, %zu values)\n",
           secondsSince(t), cpuSeconds() - cpu, values);

    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("  peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    fflush(stdout);
    unlink(initFile.c_str());
    rmdir(dirTemplate);
    _exit(0);
}
