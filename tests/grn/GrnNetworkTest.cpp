// The network container, nodes, links, labels, segments, lanes, stations, devices and paths,
// on one network built in code through the factories.
#include <gtest/gtest.h>

#include "GrnPath.h"
#include "GrnPathPointer.h"
#include "GrnTestNetwork.h"
#include "TestSupport.h"

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// Native units are metres and metres per second here, so that the worked numbers read
// directly. The network (world minimum at native (0, -100)):
//
//   node 1 --L10--> node 2 --L21--> node 4 --L30 (arcs)--> node 6 --L40--> node 7
//                     |  \--L20--> node 3 (north)
//                     \----L22--> node 5 (south, destination)
//
// L10 has two segments: S101 (100 m, 10 m/s, three lanes) and S102 (50 m, 25 m/s, two lanes).
class GrnNetworkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUnit("NativeLengthToMeter", 1.0);
        setUnit("NativeSpeedToMetersPerSecond", 1.0);
        net = new DrawableTestNetwork;
        b.reset(new NetworkBuilder(net));
        build();
    }

    void TearDown() override
    {
        b.reset();
        setUnit("NativeLengthToMeter", 0.3048);
        setUnit("NativeSpeedToMetersPerSecond", 0.447);
    }

    void build()
    {
        ASSERT_EQ(b->label(5, "Main St"), 0);
        const char *names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
        for (int i = 1; i <= 7; i++) ASSERT_EQ(b->node(i, i == 5 ? 0x20 : 0, names[i - 1]), 0);
        ASSERT_EQ(b->node(8, 0, "lonely"), 0);

        ASSERT_EQ(b->link(10, 1, 1, 2, 5), 0);
        ASSERT_EQ(b->segment(101, 10, 0, 0, 0, 100, 0, {1011, 1012, 1013}, {0x72, 0x30, 0x31}), 0);
        ASSERT_EQ(b->segment(102, 25, 100, 0, 0, 150, 0, {1021, 1022}), 0);
        ASSERT_EQ(b->link(20, 0, 2, 3), 0);
        ASSERT_EQ(b->segment(201, 15, 150, 0, 0, 150, 100, {2011}, {0x43}), 0);
        ASSERT_EQ(b->link(21, 0, 2, 4), 0);
        ASSERT_EQ(b->segment(211, 15, 150, 0, 0, 250, 0, {2111, 2112}), 0);
        ASSERT_EQ(b->link(22, 2, 2, 5), 0);
        ASSERT_EQ(b->segment(221, 15, 150, 0, 0, 150, -100, {2211}), 0);
        ASSERT_EQ(b->link(30, 0, 4, 6), 0);
        ASSERT_EQ(b->segment(301, 15, 250, 0, 0.41421356, 350, 0, {3011}), 0);
        ASSERT_EQ(b->segment(302, 15, 350, 0, -2.0, 450, 0, {3021}), 0);
        ASSERT_EQ(b->link(40, 0, 6, 7), 0);
        ASSERT_EQ(b->segment(401, 1, 450, 0, 0, 499.9, 0, {4011}), 0);

        int connectors[][2] = {{1011, 1021}, {1012, 1021}, {1013, 1022}, {1021, 2011},
                               {1021, 2111}, {1022, 2112}, {1022, 2211}, {2112, 3011},
                               {3011, 3021}, {3021, 4011}};
        for (auto &c : connectors)
            ASSERT_EQ(net->connectLanes(c[0], c[1]), 0) << c[0] << " " << c[1];
        ASSERT_EQ(net->addTurnProhibitor(10, 22), 0);

        xzavtest::Capture err(2);
        net->organize();
        organizeErrors = err.text();

        // Surveillance stations: a link-wide one at link position 40 (created first) and a lane one
        // at 120 with sensors on the outer lanes of S101.
        survA = b->keep(net->newSurvStation());
        ASSERT_EQ(survA->init(0x100, 0x21, 6, 102, 0.2f), 0);
        ASSERT_EQ(b->keep(net->newSensor())->init(1, 0.9f, -1), 0);
        survB = b->keep(net->newSurvStation());
        ASSERT_EQ(survB->init(1, 0, 6, 101, 0.3f), 0);
        ASSERT_EQ(b->keep(net->newSensor())->init(2, 1.0f, 1011), 0);
        ASSERT_EQ(b->keep(net->newSensor())->init(3, 1.0f, 1013), 0);

        // Control stations: type 3 (link-wide), type 4 with a state naming link 22, a lane-specific
        // type 5 with the state 0xffffffff, and a toll plaza.
        ctrl3 = b->keep(net->newCtrlStation());
        ASSERT_EQ(ctrl3->init(3, 100, 201, 0.5f), 0);
        ASSERT_EQ(b->keep(net->newSignal())->init(11, 5, -1), 0);
        ctrl4 = b->keep(net->newCtrlStation());
        ASSERT_EQ(ctrl4->init(4, 30, 211, 0.5f), 0);
        ASSERT_EQ(b->keep(net->newSignal())->init(12, 0x20000000 | 22, -1), 0);
        ctrl5 = b->keep(net->newCtrlStation());
        ASSERT_EQ(ctrl5->init(5, 30, 211, 0.5f), 0);
        ASSERT_EQ(b->keep(net->newSignal())->init(13, -1, 2112), 0);
        plaza = b->keep(net->newCtrlStation());
        ASSERT_EQ(plaza->init(16, 20, 301, 0.5f), 0);
        GrnTollBooth *booth = b->keep(net->newTollBooth());
        ASSERT_EQ(booth->init(14, 1, 3011, 0x40, 20, 3.5f), 0);
        net->setStationItems();
    }

    GrnNetwork *net = nullptr;
    std::unique_ptr<NetworkBuilder> b;
    std::string organizeErrors;
    GrnSurvStation *survA = nullptr, *survB = nullptr;
    GrnCtrlStation *ctrl3 = nullptr, *ctrl4 = nullptr, *ctrl5 = nullptr, *plaza = nullptr;
};

TEST_F(GrnNetworkFixture, ListsLookupsAndStatistics)
{
    EXPECT_EQ(net, GrnNetwork::the());
    EXPECT_EQ(net->nNodes(), 8);
    EXPECT_EQ(net->nLinks(), 6);
    EXPECT_EQ(net->nSegments(), 8);
    EXPECT_EQ(net->nLanes(), 12);
    EXPECT_EQ(net->nLabels(), 1);
    EXPECT_EQ(net->nLaneConnections(), 10);
    EXPECT_EQ(net->nTurnProhibitors(), 1);
    EXPECT_EQ(net->findLane(2112)->code(), 2112);
    EXPECT_EQ(net->findLane(4242), nullptr);
    EXPECT_EQ(net->findSegment(302), net->segment(6));
    EXPECT_EQ(net->lastLink()->code(), 40);
    EXPECT_EQ(net->findLabel(5)->name(), std::string("Main St"));
    EXPECT_TRUE(GrnSegment::codesAscending());
    EXPECT_TRUE(GrnLane::codesAscending());

    // Only node 5 is a destination.
    EXPECT_EQ(net->nDestinations(), 1);
    EXPECT_EQ(net->findNode(5)->destIndex(), 0);
    EXPECT_EQ(net->findNode(1)->destIndex(), -1);
    EXPECT_EQ(organizeErrors, "Error:: No link connected to node <8>.\n");

    std::ostringstream os;
    net->setTitle("Test network");
    net->printStatistics(os);
    std::ostringstream totals;
    totals << "Total lengths (meters):\n  Links = " << net->totalLinkLength()
           << "\n  Lanes = " << net->totalLaneLength() << "\n";
    EXPECT_EQ(os.str(), "\nTest network\nNumber of network objects:\n"
                        "  Nodes       = 8\n  Dest Nodes  = 1\n  Links       = 6\n"
                        "  Segments    = 8\n  Lanes       = 12\n  Sensors     = 3\n"
                        "  Signals     = 4\n  Toll Booths = 1\n" +
                            totals.str());
    double links = 0, lanes = 0;
    for (int i = 0; i < net->nSegments(); i++) {
        links += net->segment(i)->length();
        lanes += net->segment(i)->length() * net->segment(i)->nLanes();
    }
    EXPECT_NEAR(net->totalLinkLength(), links, 1e-9);
    EXPECT_NEAR(net->totalLaneLength(), lanes, 1e-9);

    xzavtest::Capture out(1);
    net->message("  Nodes");
    net->message(nullptr);
    net->progress(42);
    EXPECT_EQ(out.text(), "  Nodes\n\n\b\b\b\b 42%");
}

TEST_F(GrnNetworkFixture, LinksTurnsLengthsAndTimes)
{
    GrnLink *l10 = net->findLink(10);
    EXPECT_STREQ(l10->name(), "Main St");
    EXPECT_EQ(net->findLink(20)->name(), nullptr);
    EXPECT_EQ(l10->nSegments(), 2);
    EXPECT_FLOAT_EQ(l10->segment(0)->linkOffset(), 50);
    EXPECT_FLOAT_EQ(l10->segment(1)->linkOffset(), 0);
    EXPECT_DOUBLE_EQ(l10->length(), 150);
    EXPECT_FLOAT_EQ(l10->freeFlowTime(), 12);
    EXPECT_DOUBLE_EQ(l10->freeFlowSpeed(), 12.5);
    EXPECT_FLOAT_EQ(l10->travelTime(), 12);
    EXPECT_FLOAT_EQ(l10->biasedFreeFlowTime(), 12);
    EXPECT_FLOAT_EQ(net->findLink(20)->biasedFreeFlowTime(), (100.0f / 15) / 0.8f);

    // Leaving links of node 2 sorted by start direction: east, north, south.
    GrnNode *n2 = net->findNode(2);
    ASSERT_EQ(n2->nDnLinks(), 3);
    EXPECT_EQ(n2->dnLink(0)->code(), 21);
    EXPECT_EQ(n2->dnLink(1)->code(), 20);
    EXPECT_EQ(n2->dnLink(2)->code(), 22);
    EXPECT_EQ(net->findLink(22)->upIndex(), 2);
    // Arriving heading east, the south-heading link is the first turn.
    EXPECT_EQ(l10->firstTurnIndex(), 2);
    EXPECT_EQ(l10->turnIndex(net->findLink(22)), 0);
    EXPECT_EQ(l10->turnIndex(net->findLink(21)), 1);
    EXPECT_EQ(l10->turnIndex(net->findLink(20)), 2);
    EXPECT_EQ(net->findLink(40)->firstTurnIndex(), 255);
    // The prohibited turn 10 -> 22 is allowed again by the lane connectors.
    EXPECT_EQ(l10->reachableTurns(), 0x7);
    EXPECT_TRUE(l10->isTurnReachable(net->findLink(22)));
    EXPECT_EQ(l10->laneRules(), 0x30);
    EXPECT_TRUE(net->linksConnected(l10, net->findLink(20)));
    EXPECT_FALSE(net->linksConnected(l10, net->findLink(30)));

    // Segment flags and neighbours.
    GrnSegment *s101 = net->findSegment(101), *s102 = net->findSegment(102);
    EXPECT_EQ(s101->flags(), GrnSegment::FirstInLink | GrnSegment::Entry);
    EXPECT_EQ(s102->flags(), GrnSegment::LastInLink);
    EXPECT_EQ(net->findSegment(201)->flags(), 0x1 | 0x2 | 0x20);
    EXPECT_EQ(s101->downstream(), s102);
    EXPECT_EQ(s101->upstream(), nullptr);
    EXPECT_EQ(net->findSegment(201)->previous(), s102);
    EXPECT_EQ(net->findSegment(201)->upstream(), nullptr);
    EXPECT_EQ(s102->indexInLink(), 1);
    EXPECT_EQ(s101->middleLane()->code(), 1012);
    EXPECT_TRUE(net->segmentsConnected(s101, s102));
    EXPECT_FALSE(net->segmentsConnected(s102, s101));
    EXPECT_TRUE(net->segmentsConnected(s102, net->findSegment(221)));
    EXPECT_FALSE(net->segmentsConnected(s101, net->findSegment(221)));

    // Travel times: no floor below 50 m, the free speed through the performance function above.
    EXPECT_NEAR(net->findSegment(401)->travelTime(), 49.9f, 1e-4);
    EXPECT_FLOAT_EQ(s101->travelTime(), 10);
    EXPECT_FLOAT_EQ(s102->travelTime(), 2);
}

TEST_F(GrnNetworkFixture, LanesAndConnectivity)
{
    GrnLane *l2011 = net->findLane(2011);
    EXPECT_EQ(l2011->fileRules(), 0x43);
    EXPECT_EQ(l2011->rules(), 0x40);
    EXPECT_TRUE(l2011->testConnectivity(GrnLane::Rightmost));
    EXPECT_TRUE(l2011->testConnectivity(GrnLane::Leftmost));
    EXPECT_TRUE(l2011->hasNoDnLane());
    EXPECT_EQ(net->findSegment(201)->middleLane(), l2011);

    GrnLane *l1012 = net->findLane(1012);
    EXPECT_EQ(l1012->left()->code(), 1011);
    EXPECT_EQ(l1012->right()->code(), 1013);
    EXPECT_EQ(net->findLane(1011)->left(), nullptr);
    EXPECT_EQ(net->findLane(1013)->right(), nullptr);
    EXPECT_EQ(net->findLane(1013)->next()->code(), 1021);
    EXPECT_EQ(net->findLane(1011)->previous(), nullptr);
    EXPECT_EQ(net->findLane(4011)->next(), nullptr);
    EXPECT_EQ(l1012->indexInSegment(), 1);
    EXPECT_FLOAT_EQ(l1012->freeSpeed(), 10);

    // Link 22 is a marked link (type bit 0x2).
    GrnLane *l1022 = net->findLane(1022);
    EXPECT_TRUE(l1022->testConnectivity(GrnLane::DnOnMarked));
    EXPECT_FALSE(l1022->testConnectivity(GrnLane::UpOnMarked));
    EXPECT_TRUE(net->findLane(2112)->testConnectivity(GrnLane::UpDnOnMarked));
    EXPECT_TRUE(net->findLane(1013)->testConnectivity(GrnLane::DnUpOnMarked) == 0);
    EXPECT_EQ(net->findLane(1021)->nUpLanes(), 2);
    EXPECT_EQ(net->findLane(1021)->findUpLane(net->findLane(1012)), net->findLane(1012));
    EXPECT_EQ(net->findLane(1021)->findUpLane(net->findLane(1013)), nullptr);

    std::ostringstream none;
    l2011->printConnectors(none);
    EXPECT_EQ(none.str(), "");

    // Marking reaches upstream lanes within the maximum visibility of 80 m.
    net->findSegment(102)->markUpstreamLanes();
    EXPECT_TRUE(net->findLane(1021)->isMarked(0x1));
    EXPECT_TRUE(net->findLane(1011)->isMarked(0x1));
    EXPECT_TRUE(net->findLane(1013)->isMarked(0x2));
    GrnLane::clearAllMarks();
    EXPECT_FALSE(net->findLane(1011)->isMarked(0x1));
    // S101 is 100 m long, beyond the 80 m: the marking stops at its own lanes.
    net->findSegment(101)->markDownstreamLanes();
    EXPECT_TRUE(net->findLane(1011)->isMarked(0x1));
    EXPECT_FALSE(net->findLane(1021)->isMarked(0x1));
    net->findSegment(102)->markDownstreamLanes();
    EXPECT_TRUE(net->findLane(2011)->isMarked(0x1));
    EXPECT_TRUE(net->findLane(2211)->isMarked(0x2));
}

TEST_F(GrnNetworkFixture, ClearedRuleBitsLeaveTheFileRules)
{
    // Lane 2011 has the file rules 0x43, of which organising cleared 0x1 and 0x2. Clearing
    // more, low and high bits, set or not, accumulates; the file rules stay as read.
    GrnLane *lane = net->findLane(2011);
    const struct {
        int mask;
        int rules;
    } steps[] = {{0, 0x40}, {0x10000, 0x40}, {0x3, 0x40}, {0x40, 0}, {~0, 0}};
    for (const auto &step : steps) {
        lane->clearRuleBits(step.mask);
        EXPECT_EQ(lane->rules(), step.rules) << std::hex << step.mask;
        EXPECT_EQ(lane->hasRuleBit40(), (step.rules & 0x40) != 0);
        EXPECT_EQ(lane->fileRules(), 0x43);
    }
}

TEST_F(GrnNetworkFixture, StationsAndDevices)
{
    // Link position: the segment's link offset plus its length times t.
    EXPECT_DOUBLE_EQ(survB->fraction(), 1 - 0.3f);
    EXPECT_NEAR(survB->linkPosition(), 120, 1e-5);
    EXPECT_NEAR(survA->linkPosition(), 40, 1e-5);
    GrnLink *l10 = net->findLink(10);
    EXPECT_EQ(l10->survStations().head()->data(), survB);
    EXPECT_EQ(l10->survStations().tail()->data(), survA);
    EXPECT_EQ(survA->code(), 1);
    EXPECT_EQ(survB->code(), 2);
    EXPECT_EQ(survA->taskCode(), 1);
    EXPECT_EQ(survA->taskField1(), 2);

    GrnSensor *s1 = net->findSensor(1);
    EXPECT_TRUE(s1->isLinkWide());
    EXPECT_EQ(s1->lane()->code(), 1022);  // the middle of two lanes
    EXPECT_FLOAT_EQ(s1->zoneWidth(), 2 * 3.66f);
    EXPECT_EQ(s1->stateBits(), 2);
    EXPECT_EQ(survA->sensor(5), s1);
    EXPECT_EQ(survB->nSlots(), 3);
    EXPECT_EQ(survB->sensor(0)->code(), 2);
    EXPECT_EQ(survB->sensor(1), nullptr);
    EXPECT_EQ(survB->sensor(2)->code(), 3);
    EXPECT_FLOAT_EQ(net->findSensor(2)->zoneWidth(), 3.66f);
    EXPECT_EQ(s1->next(), net->findSensor(2));
    EXPECT_EQ(s1->previous(), nullptr);
    EXPECT_EQ(net->findSegment(101)->survStationItem()->data(), survB);
    EXPECT_EQ(net->findSegment(102)->survStationItem()->data(), survA);

    EXPECT_EQ(ctrl3->typeWord(), 259);
    EXPECT_EQ(ctrl3->type(), 3);
    EXPECT_TRUE(ctrl3->isLinkWide());
    EXPECT_FALSE(ctrl5->isLinkWide());
    EXPECT_EQ(ctrl5->typeWord(), 5);
    EXPECT_TRUE(plaza->isTollPlaza());
    EXPECT_DOUBLE_EQ(ctrl3->visibility(), 100);
    GrnParameter::the()->updateMaxVisibility();
    EXPECT_FLOAT_EQ(GrnParameter::the()->maxVisibility(), 100);
    GrnCtrlStation::resetCounter();
    GrnParameter::the()->updateMaxVisibility();
    EXPECT_FLOAT_EQ(GrnParameter::the()->maxVisibility(), 80);

    GrnSignal *s11 = net->findSignal(11), *s12 = net->findSignal(12), *s13 = net->findSignal(13);
    EXPECT_EQ(s11->lane()->code(), 2011);
    EXPECT_EQ(s11->fileState(), 5);
    // The link code 22 in the file is the link's index 3 inside.
    EXPECT_EQ(s12->state(), 0x20000003);
    EXPECT_EQ(s12->fileState(), 0x20000000 | 22);
    // 0xffffffff is a legitimate state.
    EXPECT_EQ(s13->state(), -1);
    EXPECT_EQ(s13->stateAt(7), 0xf);
    EXPECT_EQ(s13->stateAt(8), 0);
    EXPECT_EQ(s11->stateAt(0), 5);
    EXPECT_EQ(ctrl5->signal(1), s13);
    EXPECT_EQ(ctrl5->signal(0), nullptr);
    EXPECT_EQ(s12->link()->code(), 21);
    EXPECT_EQ(s11->previous(), nullptr);
    EXPECT_EQ(s11->next(), s12);

    GrnTollBooth *booth = dynamic_cast<GrnTollBooth *>(net->findSignal(14));
    ASSERT_NE(booth, nullptr);
    EXPECT_EQ(booth->hasRuleBit40(), 0x40);
    EXPECT_EQ(booth->maxSpeed(), 20);
    EXPECT_EQ(net->firstTollBoothIndex(), 3);
    EXPECT_EQ(net->nTollBooths(), 1);
    EXPECT_EQ(net->nSignals(), 4);
    EXPECT_EQ(net->signal(3), booth);

    GrnLink *l21 = net->findLink(21);
    EXPECT_EQ(l21->ctrlStations().head()->data(), ctrl4);
    EXPECT_EQ(l21->ctrlStations().tail()->data(), ctrl5);
}

TEST_F(GrnNetworkFixture, PathsAndPathPointers)
{
    GrnPath path, second;
    ASSERT_EQ(path.init(1, 1, 5), 0);
    EXPECT_EQ(path.addLink(10), 0);
    EXPECT_EQ(path.addLink(22), 0);
    EXPECT_EQ(second.init(2, 1, 3), 0);
    EXPECT_EQ(second.index(), path.index() + 1);
    std::ostringstream os;
    path.write(os);
    EXPECT_EQ(os.str(), "  {1 1 5 2{10 22 } } # A->E\n");
    path.registerWithLinks();
    EXPECT_EQ(net->findLink(22)->nPathPointers(), 1);
    EXPECT_EQ(net->findLink(22)->pathPointer(0)->path(), &path);
    EXPECT_EQ(net->findLink(22)->pathPointer(0)->position(), 1);
    EXPECT_EQ(net->findLink(22)->pathPointer(0x8000), nullptr);
    EXPECT_EQ(path.nextLink(0)->code(), 22);
    EXPECT_EQ(path.nextLink(1), nullptr);
    // A first link that does not start at the origin is accepted.
    GrnPath third;
    EXPECT_EQ(third.init(3, 5, 5), 0);
    EXPECT_EQ(third.addLink(30), 0);
}

// The drawable geometry, computed as the view layer does: every segment's lane layout, then
// every segment's lane curves. World coordinates are native ones moved up by 100.
TEST_F(GrnNetworkFixture, LaneLayoutCurvesAndNodePositions)
{
    auto drawable = [this](int code) {
        return dynamic_cast<GrnDrawableSegment *>(net->findSegment(code));
    };
    auto lane = [this](int code) { return dynamic_cast<GrnDrawableLane *>(net->findLane(code)); };
    auto node = [this](int code) { return dynamic_cast<GrnDrawableNode *>(net->findNode(code)); };
    ASSERT_NE(drawable(101), nullptr);

    // Node positions of organize: widths are still 0, so the link ends themselves.
    EXPECT_NEAR(node(2)->position().x(), 150, 1e-9);
    EXPECT_NEAR(node(2)->position().y(), 100, 1e-9);
    EXPECT_NEAR(node(8)->position().x(), 0, 1e-9);

    for (int i = 0; i < net->nSegments(); i++)
        dynamic_cast<GrnDrawableSegment *>(net->segment(i))->layoutLanes();
    for (int i = 0; i < net->nSegments(); i++)
        dynamic_cast<GrnDrawableSegment *>(net->segment(i))->buildLaneCurves();

    struct Layout {
        int segment;
        float up, dn;
        int lane, upCount, dnCount;
        float laneUp, laneDn;
    };
    const Layout layouts[] = {
        {101, 10.98f, 10.98f, 1013, 3, 3, 3.66f, 3.66f},
        {102, 10.98f, 14.64f, 1021, 2, 2, 7.32f, 7.32f},  // fed by two lanes, feeding two
        {102, 10.98f, 14.64f, 1022, 3, 4, 3.66f, 7.32f},
        {211, 7.32f, 7.32f, 2111, 1, 1, 3.66f, 3.66f},
        {211, 7.32f, 7.32f, 2112, 2, 2, 3.66f, 3.66f},
    };
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.lane);
        EXPECT_NEAR(drawable(l.segment)->upWidth(), l.up, 1e-4);
        EXPECT_NEAR(drawable(l.segment)->dnWidth(), l.dn, 1e-4);
        EXPECT_EQ(lane(l.lane)->upCount(), l.upCount);
        EXPECT_EQ(lane(l.lane)->dnCount(), l.dnCount);
        EXPECT_NEAR(lane(l.lane)->upWidth(), l.laneUp, 1e-4);
        EXPECT_NEAR(lane(l.lane)->dnWidth(), l.laneDn, 1e-4);
    }

    // The carriageway of S101: its arc is the left edge.
    GrnPoint mid = drawable(101)->middlePointAt(0.5);
    EXPECT_NEAR(mid.x(), 50, 1e-6);
    EXPECT_NEAR(mid.y(), 100 - 5.49, 1e-4);
    EXPECT_NEAR(drawable(101)->farEdgePointAt(0.5).y(), 100 - 10.98, 1e-4);
    EXPECT_NEAR(lane(1011)->edgePointAt(1).y(), 100 - 3.66, 1e-4);
    EXPECT_NEAR(lane(1011)->centrePointAt(1).y(), 100 - 1.83, 1e-4);
    EXPECT_NEAR(lane(1011)->farEdgePointAt(1).y(), 100, 1e-4);
    EXPECT_NEAR(lane(1013)->edgePointAt(0.5).y(), 100 - 10.98, 1e-4);

    // S211 starts beside the south link, which leaves the same node: its upstream edge is that
    // link reversed (flag 0) and the right edge starts at the joint with it.
    int f1, f2;
    std::unique_ptr<GrnArc> up(drawable(211)->upstreamEdge(f1));
    std::unique_ptr<GrnArc> dn(drawable(211)->downstreamEdge(f2));
    ASSERT_TRUE(up && dn);
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(f2, 1);
    EXPECT_NEAR(lane(2112)->edgePointAt(1).x(), 150, 1e-6);
    EXPECT_NEAR(lane(2112)->edgePointAt(1).y(), 100 - 7.32, 1e-4);
    EXPECT_NEAR(lane(2111)->edgePointAt(1).y(), 100 - 3.66, 1e-4);
    GrnPoint end = lane(2112)->edgePointAt(0);
    EXPECT_NEAR(end.y(), 100 - 7.32, 1e-4);
    EXPECT_GT(end.x(), 250);
    EXPECT_LT(end.x(), 256);

    // The lane of the major arc S302 follows it the long way round.
    GrnSegment *s302 = net->findSegment(302);
    ASSERT_TRUE(s302->isArc());
    EXPECT_LT(s302->arcAngle(), -M_PI);
    ASSERT_TRUE(lane(3021)->isArc());
    EXPECT_NEAR(lane(3021)->sweepAngle(), s302->arcAngle(), 0.3);
    for (double t = 0; t <= 1; t += 0.25) {
        GrnPoint p = lane(3021)->centrePointAt(t);
        EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
        EXPECT_LT(p.distance(s302->pointAt(t)), 5);  // the minor arc would be ~100 m away
    }

    // After the layout a node sits in the middle of its carriageways.
    node(1)->computePosition();
    EXPECT_NEAR(node(1)->position().x(), 0, 1e-6);
    EXPECT_NEAR(node(1)->position().y(), 100 - 5.49, 1e-4);
}

// Every element message and result, word for word.
TEST_F(GrnNetworkFixture, ElementMessages)
{
    GrnPath path;
    path.init(9, 1, 2);
    path.addLink(10);
    GrnNetwork *n = net;
    NetworkBuilder &k = *b;
    struct Row {
        std::function<int()> run;
        int result;
        const char *message;
    };
    const Row rows[] = {
        {[&] { return k.label(0, "x"); }, -1, "Error:: Label code <0> is not allowed. "},
        {[&] { return k.link(90, 0, 99, 2); }, -1, "Error:: Unknown UpNode <99>. "},
        {[&] { return k.link(91, 0, 1, 98); }, -1, "Error:: Unknown DnNode <98>. "},
        {[&] { return k.link(92, 0, 7, 8, 77); }, -1, "Warning:: Unknown label <77>. "},
        {[&] { return n->findSegment(101)->init(101, 1, 1, 0); }, -1,
         "Error:: Segment <101> cannot be initialized twice. "},
        {[&] { return n->findLane(1011)->init(1011, 0); }, -1,
         "Error:: Lane <1011> cannot be initialized twice. "},
        {[&] { return n->connectLanes(9999, 1021); }, -1, "Error:: unknown upstream lane <9999>. "},
        {[&] { return n->connectLanes(1011, 9998); }, -1, "Error:: unknown upstream lane <9998>. "},
        {[&] { return n->connectLanes(1022, 3011); }, -1,
         "Error:: lanes <1022> and <3011> are not neighbors. "},
        {[&] { return n->connectLanes(1021, 2011); }, 1,
         "Warning:: lanes <1021> and <2011> are already connected. "},
        {[&] { return n->addTurnProhibitor(99, 20); }, -1, "Error:: unknown upstream link <99>. "},
        {[&] { return n->addTurnProhibitor(10, 98); }, -1, "Error:: unknown upstream link <98>. "},
        {[&] { return n->addTurnProhibitor(10, 30); }, -1,
         "Error:: links <10> and <30> are not neighbors. "},
        {[&] { return k.keep(n->newSurvStation())->init(1, 0, 1, 999, 0.5f); }, -1,
         "Error:: Unknown segment <999>. "},
        {[&] { return k.keep(n->newCtrlStation())->init(5, 1, 998, 0.5f); }, -1,
         "Error:: Unknown segment <998>. "},
        {[&] { return n->findSensor(1)->init(1, 1, -1); }, -1,
         "Error:: Sensor <1> cannot be initialized twice. "},
        {[&] { return k.keep(n->newSensor())->init(4, 1, 2011); }, -1,
         "Error:: Unknown lane ID <2011>. "},
        {[&] { return n->findSignal(11)->init(11, 0, -1); }, -1,
         "Error:: Signal <11> cannot be initialized twice. "},
        {[&] {
             n->setCurrentCtrlStation(ctrl4);
             return k.keep(n->newSignal())->init(15, 0x3000ffff, -1);
         },
         -1, "Error:: Unknown link ID <65535>. "},
        {[&] { return k.keep(n->newSignal())->init(16, 0, 1011); }, -1,
         "Error:: Unknown lane ID <1011>. "},
        {[&] { return GrnPath().init(1, 55, 5); }, -1, "Error:: Unknown origin node <55>. "},
        {[&] { return GrnPath().init(1, 1, 54); }, -1, "Error:: Unknown destination node <54>. "},
        {[&] { return path.addLink(12345); }, -1, "Error:: Unkonwn link code <12345>. "},
        {[&] { return path.addLink(30); }, -1, "Error:: Link <30> is not connected to link <10>. "},
        {[&] {
             GrnSegment *s = k.keep(n->newSegment());
             return s->init(5001, 30, 0, 0);
         },
         1, "Warning:: Segment <5001> has no free speed. "},
        {[&] { return n->lastSegment()->setArc(7, 7, 0, 7, 7); }, 1,
         "Warning:: Segment <5001> has zero length. "},
        {[&] { return k.keep(n->newLane())->init(5002, 0); }, 1,
         "Warning:: Lane <5002> has zero length. "},
    };
    for (const Row &r : rows) {
        xzavtest::Capture err(2);
        int result = r.run();
        EXPECT_EQ(err.text(), r.message);
        EXPECT_EQ(result, r.result) << r.message;
    }
    EXPECT_EQ(path.nLinks(), 1);
    EXPECT_EQ(net->nLaneConnections(), 10);
    // A zero-length segment with no free speed still gives a finite time.
    EXPECT_TRUE(std::isfinite(net->lastSegment()->travelTime()));
}

TEST(GrnNetworkTest, DestinationsDuplicatesAndWideNodes)
{
    setUnit("NativeLengthToMeter", 1.0);
    GrnNetwork *net = new GrnNetwork;
    {
        NetworkBuilder b(net);
        ASSERT_EQ(b.node(1, 0, "a"), 0);
        ASSERT_EQ(b.node(1, 0, "twin"), 0);
        ASSERT_EQ(b.node(2, 0, "b"), 0);
        EXPECT_STREQ(net->findNode(1)->name(), "a");
        ASSERT_EQ(b.link(1, 0, 2, 1), 0);
        ASSERT_EQ(b.segment(5, 10, 0, -10, 0, 0, 0, {50}), 0);
        // Ten links leave node 1, spread around it.
        for (int i = 0; i < 10; i++) {
            ASSERT_EQ(b.node(100 + i, 0, "end"), 0);
            ASSERT_EQ(b.link(10 + i, 0, 1, 100 + i), 0);
            double a = 0.3 + i * 0.6;
            ASSERT_EQ(b.segment(i == 0   ? 7
                                : i == 1 ? 6
                                         : 20 + i,
                                10, 0, 0, 0, 50 * std::cos(a), 50 * std::sin(a), {60 + i}),
                      0);
            ASSERT_EQ(net->connectLanes(50, 60 + i), 0);
        }
        EXPECT_FALSE(GrnSegment::codesAscending());
        // Zero free speed: a warning, and finite derived values.
        ASSERT_EQ(b.link(2, 0, 2, 100), 0);
        {
            xzavtest::Capture warn(2);
            ASSERT_EQ(b.segment(40, 0, 0, -10, 0, 3, -10, {70}), 1);
            EXPECT_EQ(warn.text(), "Warning:: Segment <40> has no free speed. ");
        }
        ASSERT_EQ(b.keep(net->newCtrlStation())->init(3, 1, 5, 0.5f), 0);
        ASSERT_EQ(b.keep(net->newSignal())->init(1, 0, -1), 0);

        xzavtest::Capture err(2);
        net->organize();
        EXPECT_EQ(err.text(),
                  "Warning:: network file contains no destination nodes -- treating all nodes as "
                  "destination nodes for shortest path calculations.\n");
        EXPECT_EQ(net->nDestinations(), net->nNodes());
        EXPECT_EQ(net->node(5)->destIndex(), 5);

        GrnLink *in = net->findLink(1);
        EXPECT_EQ(net->findNode(1)->nDnLinks(), 10);
        EXPECT_EQ(in->reachableTurns(), 0xff);
        int reachable = 0;
        for (int i = 0; i < 10; i++) reachable += in->isTurnReachable(net->findNode(1)->dnLink(i));
        EXPECT_EQ(reachable, 8);
        EXPECT_FALSE(in->isTurnReachable(net->findNode(1)->dnLink(9)));
        for (int i = 1; i < 10; i++)
            EXPECT_LE(net->findNode(1)->dnLink(i - 1)->startDirection(),
                      net->findNode(1)->dnLink(i)->startDirection());

        GrnLink *slow = net->findLink(2);
        EXPECT_TRUE(std::isfinite(slow->freeFlowTime()));
        EXPECT_TRUE(std::isfinite(slow->freeFlowSpeed()));
        EXPECT_TRUE(std::isfinite(slow->travelTime()));
        // Without toll booths every signal is a plain signal.
        EXPECT_EQ(net->firstTollBoothIndex(), 1);
    }
    setUnit("NativeLengthToMeter", 0.3048);
}

GrnNetwork *makeDrawable()
{
    return new DrawableTestNetwork;
}

TEST(GrnNetworkTest, CreationHook)
{
    ASSERT_EQ(GrnNetwork::instance(), nullptr);
    GrnNetwork::setMaker(makeDrawable);
    GrnNetwork *made = GrnNetwork::the();
    EXPECT_NE(dynamic_cast<DrawableTestNetwork *>(made), nullptr);
    EXPECT_EQ(GrnNetwork::the(), made);
    delete made;
    EXPECT_EQ(GrnNetwork::instance(), nullptr);
    GrnNetwork::setMaker(nullptr);
    GrnNetwork *plain = GrnNetwork::the();
    EXPECT_EQ(dynamic_cast<DrawableTestNetwork *>(plain), nullptr);
    delete plain;
}

}  // namespace
