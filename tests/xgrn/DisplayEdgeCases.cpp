// A small network of edge cases drawn on the test server: a signal whose node has nine leaving
// links (more than its state word has fields), a segment and a lane of zero length, and grids
// whose points would be closer than a pixel. Run under the sanitizers these show that no
// drawing reads outside its data or loops without end.
#include <gtest/gtest.h>

#include "ViewFixture.h"

#include "GrnLink.h"
#include "GrnNode.h"
#include "StateWriter.h"
#include "XgrnSegment.h"
#include "XgrnSignal.h"

#include <chrono>

using namespace xgrntest;

namespace {

void setViewSymbol(View &v, int colour)
{
    XmtSymbolSetValue(XmtLookupSymbol(v.area->colorSymbolName().c_str()), (XtArgVal)colour);
}

struct EdgeCases : ::testing::Test {
    StateSource source;
    xzavtest::TempDir dir;
    void SetUp() override
    {
        networkPath() = xzavtest::sourcePath("tests/xgrn/edges.dat");
        app();
        corridor();
        useFreeFlowState(source, dir.path(), "edges");
        symbols() = Symbols();
        symbols().viewType = 0;
        symbols().signalTypes = 1;
        symbols().sensorTypes = 1;
    }
    void TearDown() override { XgrnDrawingArea::setStateSource(nullptr); }
};

TEST_F(EdgeCases, MovementsOfANodeWithNineLeavingLinks)
{
    XgrnNetwork *net = corridor();
    ASSERT_EQ(net->nSignals(), 1);
    XgrnSignal *signal = dynamic_cast<XgrnSignal *>(net->signal(0));
    ASSERT_NE(signal, nullptr);
    ASSERT_EQ(signal->stationType(), 1);
    ASSERT_EQ(signal->link()->dnNode()->nDnLinks(), 9);
    View v;
    for (int colour = 0; colour <= 4; colour++) {
        setViewSymbol(v, colour);
        for (double scale : {3.0, 10.0}) {
            v.area->setScale(scale);
            v.area->centerAtWorld(signal->position());
            v.redraw();
            EXPECT_TRUE(signal->isDrawn()) << scale;
        }
    }
    // A state change redraws the movements in place.
    signal->setState(0x7);
    net->drawSignals(v.area);
    EXPECT_EQ(signal->drawnState(), 0x7);
}

TEST_F(EdgeCases, ZeroLengthSegmentsAndLanes)
{
    XgrnNetwork *net = corridor();
    XgrnSegment *zero = nullptr;
    for (int i = 0; i < net->nSegments(); i++)
        if (net->xsegment(i)->length() == 0) zero = net->xsegment(i);
    ASSERT_NE(zero, nullptr);
    View v;
    for (int thickness = 0; thickness <= 4; thickness++)
        for (double scale : {0.02, 1.0, 3.0, 10.0}) {
            XmtSymbolSetValue(XmtLookupSymbol(v.area->thicknessSymbolName().c_str()),
                              (XtArgVal)thickness);
            v.area->setScale(scale);
            v.area->centerAtWorld(zero->start());
            v.redraw();
        }
    // Picking at it finds a segment near by (its neighbour or itself), and nothing goes wrong.
    EXPECT_NE(net->nearestSegment(zero->start()), nullptr);
    EXPECT_TRUE(zero->isVisible(v.area));
}

TEST_F(EdgeCases, GridsFinerThanAPixelDrawNothingAndEndAtOnce)
{
    View v;
    v.window.grid = true;
    v.area->setScale(0.02);
    ASSERT_TRUE(v.area->setGridSize(1e-6));
    auto t0 = std::chrono::steady_clock::now();
    v.area->centerAtWorld(GrnPoint(0, 0));
    v.redraw();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(v.count(0, 0, 600, 400, XmwColor::the()->blue()), 0);
    EXPECT_FALSE(v.area->setGridSize(0.0));
    EXPECT_DOUBLE_EQ(v.area->gridSize(), 1e-6);
}

}  // namespace
