// Picking a segment with the pointer, without a display, on one-lane segments running east,
// north, north-east and along a curve: the reach across the middle line and past its ends is
// the carriageway's full width (3.66) whatever the segment's direction.
#include <gtest/gtest.h>

#include "GrnOpenNetworkCmd.h"
#include "TestSupport.h"
#include "XgrnNetwork.h"
#include "XgrnSegment.h"

#include <cmath>
#include <string>

namespace {

XgrnNetwork *picking()
{
    static XgrnNetwork *net = nullptr;
    if (!net) {
        GrnOpenNetworkCmd cmd("openNetwork", 1);
        cmd.setFileName(xzavtest::sourcePath("tests/xgrn/picking.dat").c_str());
        void *state = cmd.newState();
        xzavtest::Capture out(1);
        cmd.doit(state);
        net = XgrnNetwork::the();
        net->computeGeometry(nullptr);
        out.text();
        cmd.deleteState(state);
    }
    return net;
}

// Only the segment counts as drawn, so that picking sees no other.
void drawnAlone(XgrnNetwork *net, XgrnSegment *s)
{
    for (int i = 0; i < net->nSegments(); i++) net->xsegment(i)->clearStateBits(XgrnSegment::Drawn);
    s->setStateBits(XgrnSegment::Drawn);
}

TEST(Picking, FullWidthReachInEveryDirection)
{
    XgrnNetwork *net = picking();
    for (int code : {121, 341, 561, 781}) {
        XgrnSegment *s = static_cast<XgrnSegment *>(net->findSegment(code));
        ASSERT_NE(s, nullptr) << code;
        ASSERT_EQ(s->nLanes(), 1);
        SCOPED_TRACE("segment " + std::to_string(code));
        drawnAlone(net, s);
        EXPECT_EQ(s->isArc(), code == 781);
        GrnPoint m = s->middlePointAt(0.5);
        double across = s->directionAt(0.5) + M_PI / 2;
        for (double side : {0.0, M_PI}) {
            EXPECT_EQ(net->nearestSegment(m.offset(3.0, across + side)), s) << side;
            EXPECT_EQ(net->nearestSegment(m.offset(4.0, across + side)), nullptr) << side;
        }
        // Past the end the reach is measured from the end point (parameter 0 is the
        // segment's end, 1 its start).
        GrnPoint end = s->middlePointAt(0.0);
        double on = s->directionAt(0.0);
        EXPECT_EQ(net->nearestSegment(end.offset(3.0, on)), s);
        EXPECT_EQ(net->nearestSegment(end.offset(3.0, on).offset(3.0, on + M_PI / 2)), nullptr);
        EXPECT_EQ(net->nearestSegment(end.offset(3.0, on).offset(3.0, on - M_PI / 2)), nullptr);
    }
}

}  // namespace
