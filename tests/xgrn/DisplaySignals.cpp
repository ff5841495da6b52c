// Signals drawn on the test server in a small junction network: a movement signal (type 1) on
// the approach, whose junction has three leaving links, and two message signs (type 2). The
// program is built twice, once on a network without toll booths and once with a toll booth
// added, since the signal pass splits the list at the first toll booth. Every picture is
// compared with what the signals' colours must give and with a fresh drawing of the same state.
#include <gtest/gtest.h>

#include "ViewFixture.h"

#include "GrnLink.h"
#include "GrnNode.h"
#include "StateWriter.h"
#include "XgrnSignal.h"

using namespace xgrntest;

namespace {

struct Signals : ::testing::Test {
    StateSource source;
    xzavtest::TempDir dir;
    void SetUp() override
    {
        networkPath() = xzavtest::sourcePath(XZAV_SIGNALS_NETWORK);
        app();
        corridor();
        useFreeFlowState(source, dir.path(), "signals");
        symbols() = Symbols();
        symbols().viewType = 0;
    }
    void TearDown() override { XgrnDrawingArea::setStateSource(nullptr); }
};

void setViewSymbol(const BaseString &name, int value)
{
    XmtSymbolSetValue(XmtLookupSymbol(name.c_str()), (XtArgVal)value);
}

void setStates(XgrnNetwork *net, int movement, int west, int east)
{
    net->findSignal(1)->setState(movement);
    net->findSignal(2)->setState(west);
    net->findSignal(3)->setState(east);
}

TEST_F(Signals, ShownHiddenAndUpdatedInPlace)
{
    XgrnNetwork *net = corridor();
    ASSERT_EQ(net->nSignals() - net->nTollBooths(), 3);
    GrnSignal *movement = net->findSignal(1), *west = net->findSignal(2),
              *east = net->findSignal(3);
    ASSERT_TRUE(movement && west && east);
    ASSERT_EQ(movement->link()->dnNode()->nDnLinks(), 3);
    View v;
    XmwColor *c = XmwColor::the();
    // Thin dark-gray segment lines: no signal colour comes from the network itself.
    setViewSymbol(v.area->colorSymbolName(), 5);
    setViewSymbol(v.area->thicknessSymbolName(), 0);
    v.area->setScale(3.0);
    v.area->centerAtWorld(movement->position());
    ASSERT_GT(v.area->detailLevel(), 1);
    // The network's own lines, where a picture updated in place may differ from a fresh one:
    // the segments are drawn again over the signals before these are updated.
    symbols().signalTypes = 0;
    v.redraw();
    const std::vector<unsigned long> lines = v.picture();
    const unsigned long black = BlackPixelOfScreen(XtScreen(v.widget));
    auto offTheLines = [&](const std::vector<unsigned long> &a,
                           const std::vector<unsigned long> &b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size() && i < lines.size(); i++)
            n += lines[i] == black && a[i] != b[i];
        return a.size() == b.size() && !a.empty() ? n : -1;
    };

    struct {
        int types;     // "signalTypes": bit 1 movement signals, bit 2 message signs
        bool inPlace;  // the new state drawn over the old picture instead of a full redraw
    } cases[] = {{0, false}, {0, true}, {2, false}, {2, true}, {3, false}, {3, true}};
    for (auto &k : cases) {
        SCOPED_TRACE("signalTypes " + std::to_string(k.types) + (k.inPlace ? " in place" : ""));
        symbols().signalTypes = k.types;
        setStates(net, 0x213, 0x3, 0x1);
        v.redraw();
        // Movement fields 2, 3, 1 become 1, 2, 3; the west sign turns lightRed, the east one
        // lightGreen.
        setStates(net, 0x321, 0x1, 0x3);
        if (k.inPlace) {
            net->refresh(v.area);
            v.area->setCopyMode();
            settle();
        } else {
            v.redraw();
        }
        std::vector<unsigned long> shown = v.picture();
        ASSERT_FALSE(shown.empty());
        bool signs = k.types & 2, movements = k.types & 1;
        EXPECT_EQ(v.countAround(west->position(), 15, c->lightRed()) > 3, signs);
        EXPECT_EQ(v.countAround(east->position(), 15, c->lightGreen()) > 3, signs);
        EXPECT_EQ(v.countAround(west->position(), 15, c->lightGreen()), 0);
        EXPECT_EQ(v.countAround(east->position(), 15, c->lightRed()), 0);
        for (unsigned long colour : {c->lightRed(), c->yellow(), c->lightGreen()})
            EXPECT_EQ(v.countAround(movement->position(), 10, colour) > 0, movements) << colour;
        v.redraw();
        EXPECT_EQ(offTheLines(v.picture(), shown), 0) << "differs from a fresh drawing";
    }
    // A toll booth shows without any signal type chosen, as a plain bar in its state's colour.
    for (int i = net->firstTollBoothIndex(); i < net->nSignals() && net->nTollBooths() > 0; i++) {
        symbols().signalTypes = 0;
        GrnSignal *booth = net->signal(i);
        v.area->centerAtWorld(booth->position());
        v.redraw();
        EXPECT_GT(v.countAround(booth->position(), 15, c->lightRed()), 3);
    }
}

}  // namespace
