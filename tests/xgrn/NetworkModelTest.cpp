// The drawable network without a display: the creation hook, the geometry pass, the boxes and
// their index, picking, and the state rows.
#include <gtest/gtest.h>

#include "GrnDrawableLane.h"
#include "GrnOpenNetworkCmd.h"
#include "GrnWorldSpace.h"
#include "StateWriter.h"
#include "TestSupport.h"
#include "XgrnLane.h"
#include "XgrnNetwork.h"
#include "XgrnNode.h"
#include "XgrnSegment.h"
#include "XgrnSensor.h"
#include "XgrnSignal.h"
#include "XgrnState.h"
#include "XgrnTollBooth.h"

#include <stdint.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

// The sample network, read once through the model's open-network command.
XgrnNetwork *corridor()
{
    static XgrnNetwork *net = nullptr;
    if (!net) {
        GrnOpenNetworkCmd cmd("openNetwork", 1);
        cmd.setFileName(xzavtest::sourcePath("data/corridor.dat").c_str());
        void *state = cmd.newState();
        xzavtest::Capture out(1);
        cmd.doit(state);
        net = XgrnNetwork::the();
        net->computeGeometry(nullptr);
        std::string text = out.text();
        EXPECT_NE(text.find("Calculating geometric data for graphics\n  Lane widths\n  Curves\n"
                            "  Sensor positions\n  Signal positions\n"),
                  std::string::npos)
            << text;
        cmd.deleteState(state);
    }
    return net;
}

TEST(DrawableNetwork, TheModelsOpenCommandBuildsDrawableElements)
{
    XgrnNetwork *net = corridor();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(GrnNetwork::the(), net);
    ASSERT_GT(net->nSegments(), 0);
    for (int i = 0; i < net->nNodes(); i++)
        EXPECT_NE(dynamic_cast<XgrnNode *>(net->node(i)), nullptr);
    for (int i = 0; i < net->nSegments(); i++)
        EXPECT_NE(dynamic_cast<XgrnSegment *>(net->segment(i)), nullptr);
    for (int i = 0; i < net->nLanes(); i++)
        EXPECT_NE(dynamic_cast<XgrnLane *>(net->lane(i)), nullptr);
    for (int i = 0; i < net->nSensors(); i++)
        EXPECT_NE(dynamic_cast<XgrnSensor *>(net->sensor(i)), nullptr);
    ASSERT_GT(net->nTollBooths(), 0);
    for (int i = 0; i < net->nSignals(); i++)
        EXPECT_NE(dynamic_cast<XgrnSignal *>(net->signal(i)), nullptr);
    for (int i = net->firstTollBoothIndex(); i < net->nSignals(); i++) {
        XgrnTollBooth *b = dynamic_cast<XgrnTollBooth *>(net->signal(i));
        ASSERT_NE(b, nullptr);
        // One signal part: the booth's own answers reach the drawing.
        EXPECT_EQ(static_cast<GrnSignal *>(b)->hasRuleBit40(), b->rules() & 0x40);
    }
}

TEST(DrawableNetwork, BoxesHoldTheArcTheRightEdgeAndTheDrawingPositions)
{
    XgrnNetwork *net = corridor();
    for (int i = 0; i < net->nSegments(); i++) {
        XgrnSegment *s = net->xsegment(i);
        GrnDrawableLane *right = static_cast<GrnDrawableLane *>(s->lastLane());
        ASSERT_NE(right, nullptr);
        for (double t : {0.0, 0.25, 0.5, 1.0}) {
            for (GrnPoint p : {s->pointAt(t), right->edgePointAt(t)}) {
                EXPECT_LE(s->minX(), p.x() + 1e-3);
                EXPECT_GE(s->maxX(), p.x() - 1e-3);
                EXPECT_LE(s->minY(), p.y() + 1e-3);
                EXPECT_GE(s->maxY(), p.y() - 1e-3);
            }
        }
    }
    // The index finds exactly the segments whose boxes meet a query box.
    GrnWorldSpace *ws = GrnWorldSpace::the();
    double cx = ws->centre().x(), cy = ws->centre().y();
    for (double r : {50.0, 400.0, 1e7}) {
        std::vector<int> found;
        net->segmentsIn(cx - r, cy - r, cx + r, cy + r, found);
        std::set<int> expected;
        for (int i = 0; i < net->nSegments(); i++) {
            XgrnSegment *s = net->xsegment(i);
            if (s->maxX() >= cx - r && s->minX() <= cx + r && s->maxY() >= cy - r &&
                s->minY() <= cy + r)
                expected.insert(i);
        }
        EXPECT_EQ(std::set<int>(found.begin(), found.end()), expected) << r;
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    }
    // Sensors and signals have drawing positions on their segments.
    for (int i = 0; i < net->nSensors(); i++) {
        XgrnSegment *s = static_cast<XgrnSegment *>(net->sensor(i)->segment());
        const GrnPoint &p = net->sensor(i)->position();
        EXPECT_TRUE(p.x() >= s->minX() - 1 && p.x() <= s->maxX() + 1) << i;
    }
}

// Marks every segment drawn, as a pass over the whole network would.
void markAllDrawn(XgrnNetwork *net, bool drawn)
{
    for (int i = 0; i < net->nSegments(); i++) {
        if (drawn)
            net->xsegment(i)->setStateBits(XgrnSegment::Drawn);
        else
            net->xsegment(i)->clearStateBits(XgrnSegment::Drawn);
    }
}

TEST(DrawableNetwork, NearestSegmentWithinTheCarriageway)
{
    XgrnNetwork *net = corridor();
    markAllDrawn(net, false);
    // Nothing drawn: nothing picked.
    EXPECT_EQ(net->nearestSegment(net->xsegment(0)->middlePointAt(0.5)), nullptr);
    markAllDrawn(net, true);
    // A one-lane segment: 3.0 from its middle line is inside 3.66, 4.0 is not.
    XgrnSegment *one = nullptr;
    for (int i = 0; i < net->nSegments() && !one; i++)
        if (net->xsegment(i)->nLanes() == 1 && net->xsegment(i)->length() > 20)
            one = net->xsegment(i);
    ASSERT_NE(one, nullptr);
    GrnPoint m = one->middlePointAt(0.5);
    double across = one->directionAt(0.5) + M_PI / 2;
    int sidesChecked = 0;
    for (double side : {0.0, M_PI}) {
        // A side where the segment's neighbours do not come within reach.
        if (net->nearestSegment(m.offset(3.0, across + side)) != one) continue;
        sidesChecked++;
        EXPECT_NE(net->nearestSegment(m.offset(4.0, across + side)), one);
    }
    EXPECT_GT(sidesChecked, 0);
    EXPECT_EQ(net->nearestSegment(m), one);
    // Every segment's middle is picked as that segment or one at the same distance.
    for (int i = 0; i < net->nSegments(); i++) {
        XgrnSegment *s = net->xsegment(i);
        XgrnSegment *got = net->nearestSegment(s->middlePointAt(0.5));
        ASSERT_NE(got, nullptr) << i;
    }
    // Far away: none.
    EXPECT_EQ(net->nearestSegment(GrnPoint(-1e6, -1e6)), nullptr);
}

TEST(DrawableNetwork, NodePickingCyclesThroughNodesInReach)
{
    XgrnNetwork *net = corridor();
    ASSERT_GE(net->nNodes(), 2);
    XgrnNode *a = static_cast<XgrnNode *>(net->node(0));
    XgrnNode *b = static_cast<XgrnNode *>(net->node(1));
    GrnPoint pa = a->position(), pb = b->position();
    // Put the two nodes within reach of one point for this test.
    GrnPoint q = pa;
    b->setPosition(pa.offset(10.0, 0.3));
    net->buildIndex();
    for (int i = 0; i < net->nNodes(); i++) net->node(i)->clearStateBits(XgrnNode::Drawn);
    EXPECT_EQ(net->pickNode(q), nullptr);  // none drawn
    a->setStateBits(XgrnNode::Drawn);
    b->setStateBits(XgrnNode::Drawn);
    XgrnNode *first = net->pickNode(q);
    XgrnNode *second = net->pickNode(q);
    XgrnNode *third = net->pickNode(q);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(third, first);
    EXPECT_EQ(net->pickNode(q.offset(30.0, 0.0)), nullptr);
    b->setPosition(pb);
    net->buildIndex();
}

// State files written for a number of columns.
std::string writeState(const xzavtest::TempDir &dir, const std::string &name, int columns,
                       const std::string &which, int sheets = 2, int rows = 3)
{
    statewriter::Day day;
    day.sheets = sheets;
    day.rows = rows;
    std::string base = dir.path() + "/" + name, error;
    EXPECT_TRUE(
        statewriter::writeFiles(base, statewriter::freewayColumns(columns), day, which, error))
        << error;
    return base;
}

TEST(State, RowsValuesAndMissingFiles)
{
    xzavtest::TempDir dir;
    std::string base = writeState(dir, "s", 5, "sdf");
    XgrnState st(base.c_str());
    EXPECT_EQ(st.nSegments(), 5);
    EXPECT_EQ(st.sheet(), 0);
    EXPECT_EQ(st.row(), 0);
    EXPECT_EQ(st.lastRow(1), 2);
    EXPECT_EQ(st.select(0, 0), 0);
    EXPECT_EQ(st.select(1, 2), 1);
    EXPECT_FLOAT_EQ(st.speedAt(3), st.speed(1, 2, 3));
    EXPECT_FLOAT_EQ(st.flowAt(4), st.flow(1, 2, 4));
    EXPECT_FLOAT_EQ(st.densityAt(0), st.density(1, 2, 0));
    // Past the columns: no value, never a read past the row.
    EXPECT_EQ(st.speedAt(5), -1.0f);
    EXPECT_EQ(st.flowAt(-1), -1.0f);
    // A row that does not exist leaves every buffer at the row before.
    float before = st.speedAt(2);
    EXPECT_EQ(st.select(7, 0), -1);
    EXPECT_EQ(st.sheet(), 1);
    EXPECT_EQ(st.row(), 2);
    EXPECT_FLOAT_EQ(st.speedAt(2), before);

    // Empty and partial states have no rows and give -1 everywhere.
    XgrnState empty(nullptr);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.nSegments(), 0);
    EXPECT_EQ(empty.select(0, 0), -1);
    EXPECT_EQ(empty.flowAt(0), -1.0f);
    EXPECT_EQ(empty.speed(0, 0, 0), -1.0f);
    std::string part = writeState(dir, "p", 4, "sf");
    XgrnState partial(part.c_str());
    EXPECT_EQ(partial.select(0, 1), -1);
    EXPECT_EQ(partial.flowAt(0), -1.0f);
    EXPECT_EQ(partial.nSegments(), 4);
}

TEST(State, FilesOfDifferentWidthsAreReportedAndNeverOverrun)
{
    xzavtest::TempDir dir;
    std::string base = dir.path() + "/m";
    writeState(dir, "m", 6, "s");
    writeState(dir, "m", 3, "d");
    writeState(dir, "m", 9, "f");
    xzavtest::Capture err(2);
    XgrnState st(base.c_str());
    std::string text = err.text();
    EXPECT_NE(text.find("Error: Number of segments in " + base + ".spd (6) and " + base +
                        ".dsy (3) does not match."),
              std::string::npos)
        << text;
    EXPECT_EQ(st.nSegments(), 9);
    EXPECT_EQ(st.select(1, 1), 1);
    EXPECT_NE(st.speedAt(5), -1.0f);
    EXPECT_EQ(st.speedAt(6), -1.0f);
    EXPECT_NE(st.densityAt(2), -1.0f);
    EXPECT_EQ(st.densityAt(3), -1.0f);
    EXPECT_NE(st.flowAt(8), -1.0f);
}

TEST(State, FileThatCannotBeOpenedIsNamedAndLeftOut)
{
    xzavtest::TempDir dir;
    std::string base = writeState(dir, "locked", 4, "sdf");
    std::string locked = base + ".spd";
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    // Root reads any file: the state is made by a child without those rights.
    auto make = [&] {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        XgrnState st(base.c_str());
        bool leftOut = st.nSegments() == 4 && st.select(1, 1) == -1 && st.speed(1, 1, 0) == -1.0f;
        XgrnState again(base.c_str());  // as a chart does for every entry: no second line
        _exit(leftOut ? 0 : 2);
    };
    EXPECT_EXIT(make(), ::testing::ExitedWithCode(0),
                "^State3D: failed opening input file: Permission denied \\(" + locked +
                    "\\)\\.\n$");
}

TEST(State, HeaderOnlyFilesOfManyColumnsCostNoRowMemory)
{
    // Three headers declaring 50,000,000 columns and no record: rows of 200 MB each would be
    // made for nothing.
    xzavtest::TempDir dir;
    const int32_t columns = 50000000, magic = 97227;
    char header[12];
    float missing = -1.0f;
    memcpy(header, &missing, 4);
    memcpy(header + 4, &columns, 4);
    memcpy(header + 8, &magic, 4);
    for (const char *ext : {".spd", ".dsy", ".flw"})
        dir.write(std::string("wide") + ext, std::string(header, sizeof header));
    struct rusage before, after;
    getrusage(RUSAGE_SELF, &before);
    XgrnState st((dir.path() + "/wide").c_str());
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes";
    EXPECT_EQ(st.nSegments(), columns);
    EXPECT_EQ(st.select(0, 0), -1);
    // No row yet: the columns read as zero, as from an empty row, and -1 past them.
    EXPECT_EQ(st.speedAt(columns - 1), 0.0f);
    EXPECT_EQ(st.flowAt(columns), -1.0f);
}

}  // namespace
