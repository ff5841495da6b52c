// Builds a synthetic grid network in code (through the factories, as the reader does), then
// runs the organisation step and the drawable geometry on it, printing the elapsed time of
// each phase and the peak memory. By default it runs a grid of about 100,000 segments and one
// ten times larger, each in a child process, and prints the ratio of their times.
//
//   grnmodel_bench [side [segmentsPerLink]]   one run on a side x side grid of nodes
#include "GrnDrawableLane.h"
#include "GrnDrawableNode.h"
#include "GrnDrawableSegment.h"
#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnNode.h"
#include "GrnSegment.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class DrawableNetwork : public GrnNetwork {
public:
    GrnNode *newNode() override { return new GrnDrawableNode; }
    GrnSegment *newSegment() override { return new GrnDrawableSegment; }
    GrnLane *newLane() override { return new GrnDrawableLane; }
};

double seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

const int LanesPerSegment = 2;
const double Spacing = 300;  // native units between nodes

struct Result {
    int segments, lanes, connections;
    double build, organize, geometry, total;
    long peakKb;
};

// A side x side grid; every pair of neighbouring nodes is joined by a link in each direction,
// each link a run of segments (the middle one curved) with two lanes. Lanes connect along the
// link, straight on and into every other link leaving the node.
Result run(int side, int perLink)
{
    Result r{};
    auto t0 = std::chrono::steady_clock::now();
    GrnNetwork *net = new DrawableNetwork;
    long links = 4L * side * (side - 1);
    net->reserveNodes(side * side);
    net->reserveLinks((int)links);
    net->reserveSegments((int)(links * perLink));
    net->reserveLanes((int)(links * perLink * LanesPerSegment));

    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
            net->newNode()->init(y * side + x + 1, (x + y) % 7 == 0 ? 0x20 : 0, "n");

    int linkCode = 1, segCode = 1, laneCode = 1;
    auto addLink = [&](int from, int to) {
        int fx = (from - 1) % side, fy = (from - 1) / side, tx = (to - 1) % side,
            ty = (to - 1) / side;
        net->newLink()->init(linkCode++, 1, from, to, 0);
        double x0 = fx * Spacing, y0 = fy * Spacing, dx = (tx - fx) * Spacing / perLink,
               dy = (ty - fy) * Spacing / perLink;
        // Keep to the right of the centre line, so the two directions do not overlap.
        double ox = dy / std::hypot(dx, dy) * 20, oy = -dx / std::hypot(dx, dy) * 20;
        for (int s = 0; s < perLink; s++) {
            GrnSegment *seg = net->newSegment();
            seg->init(segCode++, 40, 30.0f, 0);
            double bulge = (s == perLink / 2) ? 0.1 : 0.0;
            seg->setArc(x0 + ox + s * dx, y0 + oy + s * dy, bulge, x0 + ox + (s + 1) * dx,
                        y0 + oy + (s + 1) * dy);
            for (int l = 0; l < LanesPerSegment; l++) net->newLane()->init(laneCode++, 0x30);
        }
    };
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++) {
            int n = y * side + x + 1;
            if (x + 1 < side) {
                addLink(n, n + 1);
                addLink(n + 1, n);
            }
            if (y + 1 < side) {
                addLink(n, n + side);
                addLink(n + side, n);
            }
        }

    // Lane connectors: along each link, and from the last segment into the leaving links.
    for (int i = 0; i < net->nLinks(); i++) {
        GrnLink *l = net->link(i);
        for (int s = 0; s + 1 < l->nSegments(); s++)
            for (int k = 0; k < LanesPerSegment; k++)
                net->connectLanes(l->segment(s)->lane(k)->code(),
                                  l->segment(s + 1)->lane(k)->code());
    }
    for (int i = 0; i < net->nLinks(); i++) {
        GrnLink *l = net->link(i);
        GrnNode *n = l->dnNode();
        GrnSegment *last = l->lastSegment();
        for (int j = 0; j < n->nDnLinks(); j++) {
            GrnLink *out = n->dnLink(j);
            if (out->dnNode() == l->upNode()) continue;  // no U-turns
            for (int k = 0; k < LanesPerSegment; k++)
                net->connectLanes(last->lane(k)->code(), out->firstSegment()->lane(k)->code());
        }
    }
    r.build = seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    net->organize();
    r.organize = seconds(t1);

    auto t2 = std::chrono::steady_clock::now();
    for (int i = 0; i < net->nSegments(); i++)
        static_cast<GrnDrawableSegment *>(net->segment(i))->layoutLanes();
    for (int i = 0; i < net->nSegments(); i++)
        static_cast<GrnDrawableSegment *>(net->segment(i))->buildLaneCurves();
    for (int i = 0; i < net->nNodes(); i++) net->node(i)->computePosition();
    r.geometry = seconds(t2);
    r.total = seconds(t0);

    r.segments = net->nSegments();
    r.lanes = net->nLanes();
    r.connections = net->nLaneConnections();
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    r.peakKb = usage.ru_maxrss;
    // The network keeps its elements for the life of the process; the process ends here.
    return r;
}

void print(int side, int perLink, const Result &r)
{
    printf("grid %dx%d, %d segments per link: %d segments, %d lanes, %d lane connections\n", side,
           side, perLink, r.segments, r.lanes, r.connections);
    printf("  build %.3f s, organize %.3f s, drawable geometry %.3f s, total %.3f s, peak memory "
           "%.1f MB\n",
           r.build, r.organize, r.geometry, r.total, r.peakKb / 1024.0);
    fflush(stdout);
}

// Runs one size in a child process (so that each peak memory is its own); returns its total.
double runChild(int side, int perLink)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Result r = run(side, perLink);
        print(side, perLink, r);
        if (write(fds[1], &r.total, sizeof r.total) != (ssize_t)sizeof r.total) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    double total = -1;
    if (read(fds[0], &total, sizeof total) != (ssize_t)sizeof total) total = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return total;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1) {
        int side = atoi(argv[1]);
        int perLink = argc > 2 ? atoi(argv[2]) : 2;
        if (side < 2 || perLink < 1) {
            fprintf(stderr, "usage: %s [side [segmentsPerLink]]\n", argv[0]);
            return 2;
        }
        print(side, perLink, run(side, perLink));
        return 0;
    }
    // About 100,000 segments, then about ten times as many.
    double small = runChild(112, 2);
    double large = runChild(354, 2);
    if (small > 0 && large > 0)
        printf("ten times the network took %.1f times as long\n", large / small);
    return (small > 0 && large > 0) ? 0 : 1;
}
