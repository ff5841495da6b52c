// The network drawn into a drawing area on the test server, checked through its pixels: the
// segment colour and thickness codes, missing and mismatched state, the grid, the legend, and
// sensors, signals and toll booths at the detail levels that show them.
#include <gtest/gtest.h>

#include "ViewFixture.h"

#include "GrnDrawableLane.h"
#include "GrnLink.h"
#include "GrnNormalizer.h"
#include "GrnWorldSpace.h"
#include "StateWriter.h"
#include "XgrnLegend.h"
#include "XgrnSegment.h"
#include "XgrnSensor.h"
#include "XgrnSignal.h"
#include "XgrnState.h"

#include <cmath>
#include <cstring>

#include <X11/keysym.h>

using namespace xgrntest;

namespace {

GrnPoint curbAt(XgrnSegment *s, double t)
{
    return static_cast<GrnDrawableLane *>(s->lastLane())->edgePointAt(t);
}

GrnPoint curbMiddle(XgrnSegment *s)
{
    return curbAt(s, 0.5);
}

std::string sampleState()
{
    return std::string(XZAV_BINARY_DIR) + "/corridor";
}

void setViewSymbol(const BaseString &name, int value)
{
    XmtSymbol s = XmtLookupSymbol(name.c_str());
    ASSERT_NE(s, nullptr) << name.c_str();
    XmtSymbolSetValue(s, (XtArgVal)value);
}

// Segments whose right curb, at its middle, no other segment line or curb comes near (the
// freeway's two carriageways share their left edge, so only the curbs stand apart).
std::vector<XgrnSegment *> lonelyCurbs(int n)
{
    std::vector<XgrnSegment *> out;
    XgrnNetwork *net = corridor();
    for (int i = 0; i < net->nSegments() && (int)out.size() < n; i++) {
        XgrnSegment *s = net->xsegment(i);
        if (s->length() < 100) continue;
        GrnPoint m = curbMiddle(s);
        bool alone = true;
        for (int j = 0; j < net->nSegments() && alone; j++) {
            XgrnSegment *o = net->xsegment(j);
            for (int k = 0; k <= 200 && alone; k++) {
                if (o->pointAt(k / 200.0).distance(m) < 12.0) alone = false;
                if (o != s && curbAt(o, k / 200.0).distance(m) < 12.0) alone = false;
            }
        }
        if (alone) out.push_back(s);
    }
    return out;
}

// The number of pixels that differ between two pictures of one size (-1 for other sizes).
int differing(const std::vector<unsigned long> &a, const std::vector<unsigned long> &b)
{
    if (a.size() != b.size() || a.empty()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); i++) n += a[i] != b[i];
    return n;
}

struct Fixture : ::testing::Test {
    StateSource source;
    void SetUp() override
    {
        app();
        source.demo = true;
        source.entries = {sampleState()};
        XgrnDrawingArea::setStateSource(&source);
        symbols() = Symbols();
    }
    void TearDown() override { XgrnDrawingArea::setStateSource(nullptr); }
};

using NetworkView = Fixture;

TEST_F(NetworkView, SegmentColourCodes)
{
    View v;
    XmwColor *c = XmwColor::the();
    XgrnState state(sampleState().c_str());  // row (0, 0), as the view's
    std::vector<XgrnSegment *> segs = lonelyCurbs(4);
    ASSERT_GE(segs.size(), 2u);
    // The lane view: every segment draws its right curb in the segment's colour (white in the
    // direction code).
    symbols().viewType = 0;
    setViewSymbol(v.area->thicknessSymbolName(), 1);
    for (XgrnSegment *s : segs) {
        v.area->setScale(1.0);
        v.area->centerAtWorld(curbMiddle(s));
        int i = s->index();
        struct {
            int code;
            unsigned long expected;
        } cases[] = {
            {0, c->white()},
            {1, xgrnPixel(xgrnRoadTypeColor(s->link()->type()))},
            {2,
             c->rampColor(
                 (float)XgrnDrawingArea::densityNormalizer()->normalize(state.densityAt(i)), 1.0f)},
            {3, c->rampColor((float)XgrnDrawingArea::speedNormalizer()->normalize(state.speedAt(i)),
                             1.0f)},
            {4, c->rampColor((float)XgrnDrawingArea::flowNormalizer()->normalize(state.flowAt(i)),
                             1.0f)},
            {5, c->darkGray()},
        };
        for (auto &k : cases) {
            setViewSymbol(v.area->colorSymbolName(), k.code);
            v.redraw();
            EXPECT_EQ(v.pixel(300, 200), k.expected)
                << "segment " << s->code() << " code " << k.code;
            EXPECT_TRUE(s->isDrawn());
        }
    }
}

TEST_F(NetworkView, SegmentThicknessCodes)
{
    View v;
    XgrnState state(sampleState().c_str());
    XgrnSegment *s = nullptr;
    for (XgrnSegment *c : lonelyCurbs(50))
        if (!s && !c->isArc() && std::fabs(std::sin(c->startDirection())) < 1e-6) s = c;
    ASSERT_NE(s, nullptr);
    symbols().viewType = 0;
    v.area->setScale(1.0);
    v.area->centerAtWorld(curbMiddle(s));
    setViewSymbol(v.area->colorSymbolName(), 0);  // the curb in white
    int i = s->index();
    // Outward from the curb (to the right of travel) nothing else is drawn: the line of width
    // w covers about w / 2 pixels there besides the curb's own.
    int outward = std::cos(s->startDirection()) > 0 ? 1 : -1;  // east: right is down
    struct {
        int code, width;
    } cases[] = {
        {0, 0},
        {1, xgrnLanesWidth(1.0, s->nLanes())},
        {2,
         xgrnValueWidth(XgrnDrawingArea::densityNormalizer()->normalize(state.densityAt(i)), 18)},
        {3, xgrnValueWidth(XgrnDrawingArea::speedNormalizer()->normalize(state.speedAt(i)), 18)},
        {4, xgrnValueWidth(XgrnDrawingArea::flowNormalizer()->normalize(state.flowAt(i)), 18)},
        {9, 0},
    };
    unsigned long white = XmwColor::the()->white();
    for (auto &k : cases) {
        setViewSymbol(v.area->thicknessSymbolName(), k.code);
        v.redraw();
        EXPECT_EQ(s->lastThickness(), k.width) << "code " << k.code;
        int run = 0;
        for (int y = 200; y >= 0 && y < 400 && v.pixel(300, y) == white; y += outward) run++;
        EXPECT_NEAR(run, k.width / 2 + 1, 1) << "code " << k.code;
    }
}

TEST_F(NetworkView, MismatchedStateIsReportedOnceAndShowsNoValue)
{
    xzavtest::TempDir dir;
    statewriter::Day day;
    day.sheets = 1;
    day.rows = 2;
    std::string base = dir.path() + "/short", error;
    ASSERT_TRUE(statewriter::writeFiles(base, statewriter::freewayColumns(7), day, "sdf", error));
    source.entries = {base};
    View v;
    XgrnSegment *s = lonelyCurbs(1).at(0);
    symbols().viewType = 0;
    v.area->setScale(1.0);
    setViewSymbol(v.area->colorSymbolName(), 2);
    setViewSymbol(v.area->thicknessSymbolName(), 2);
    xzavtest::Capture err(2);
    v.area->centerAtWorld(curbMiddle(s));
    v.redraw();
    v.redraw();
    std::string text = err.text();
    std::string line = "Error: Number of segments in " + base + ".spd/dsy/flw (7) and ";
    size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(line, at + 1), std::string::npos) << "reported again: " << text;
    EXPECT_EQ(v.area->currentState(), nullptr);
    EXPECT_EQ(v.pixel(300, 200), XmwColor::the()->darkGray());
    EXPECT_EQ(s->lastThickness(), 0);

    // Another entry that fits is read; choosing the failed one again tries it again.
    source.entries = {base, sampleState()};
    v.window.entry = 2;
    xzavtest::Capture err2(2);
    v.redraw();
    EXPECT_NE(v.area->currentState(), nullptr);
    v.window.entry = 1;
    v.redraw();
    v.redraw();
    std::string again = err2.text();
    at = again.find(line);
    ASSERT_NE(at, std::string::npos) << again;
    EXPECT_EQ(again.find(line, at + 1), std::string::npos) << again;
}

TEST_F(NetworkView, RealTimeWithoutANameShowsNoValue)
{
    source.demo = false;
    View v;
    XgrnSegment *s = lonelyCurbs(1).at(0);
    symbols().viewType = 0;
    setViewSymbol(v.area->colorSymbolName(), 4);
    v.area->setScale(1.0);
    xzavtest::Capture err(2);
    v.area->centerAtWorld(curbMiddle(s));
    v.redraw();
    std::string text = err.text();
    EXPECT_NE(text.find("State3d: files not ready."), std::string::npos) << text;
    EXPECT_EQ(text.find("State3d: files not ready.", text.find("State3d") + 1), std::string::npos);
    EXPECT_EQ(v.pixel(300, 200), XmwColor::the()->darkGray());
}

TEST_F(NetworkView, GridPointsInTheVisibleBox)
{
    View v;
    v.window.grid = true;
    v.area->setScale(1.0);
    // Far outside the network: only the grid shows.
    v.area->centerAtWorld(GrnPoint(-120.0, -120.0));
    v.redraw();
    unsigned long blue = XmwColor::the()->blue();
    int expected = 0, found = 0;
    const double *b = v.area->view().box();
    // The grid starts two steps before the world's lower left corner (0, 0).
    for (double x = -200; x <= 300; x += 100)
        for (double y = -200; y <= 300; y += 100) {
            XmwPoint p;
            if (!v.area->worldToPixel(GrnPoint(x, y), p)) continue;
            if (p.x() < 0 || p.y() < 0 || p.x() >= 600 || p.y() >= 400) continue;
            expected++;
            if (v.pixel(p.x(), p.y()) == blue) found++;
        }
    (void)b;
    EXPECT_GT(expected, 10);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(v.count(0, 0, 600, 400, blue), expected);
    // A size of 0 is refused; the grid stays as it was.
    EXPECT_FALSE(v.area->setGridSize(0));
    EXPECT_FALSE(v.area->setGridSize(-3));
    EXPECT_DOUBLE_EQ(v.area->gridSize(), 100.0);
    v.area->setGridSize(200);
    v.redraw();
    EXPECT_LT(v.count(0, 0, 600, 400, blue), expected);
}

TEST_F(NetworkView, LegendColourScaleAndEntries)
{
    View v;
    v.area->setScale(1.0);
    v.area->centerAtWorld(GrnPoint(-2000.0, -2000.0));  // nothing of the network in view
    XgrnLegend *legend = v.area->legend();
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->position().x(), 500);  // 600 x 5 / 6
    EXPECT_EQ(legend->position().y(), 266);  // 400 x 2 / 3
    EXPECT_FALSE(v.window.legend);
    legend->moveTo(v.area, XmwPoint(50, 40));
    EXPECT_TRUE(v.window.legend);  // a moved legend is shown
    setViewSymbol(v.area->colorSymbolName(), 2);
    v.redraw();
    v.area->setScalableFont(1);
    int e;
    int advance = xgrnScaleAdvance(v.area->fontHeight(), e);
    auto entries = xgrnColorScale(*XgrnDrawingArea::densityNormalizer(), 0.6214, 3);
    ASSERT_EQ(entries.size(), 16u);
    int y = 40 + e;
    for (auto &entry : entries) {
        unsigned long want = XmwColor::the()->rampColor((float)entry.fraction, v.area->colorRow());
        EXPECT_EQ(v.pixel(52, y), want) << y;
        y += advance;
    }
    // Labelled lines are longer than the others and carry a white text.
    EXPECT_GT(v.count(85, 40, 100, y - 40, XmwColor::the()->white()), 0);
    // Road types: eight entries one font height apart.
    setViewSymbol(v.area->colorSymbolName(), 1);
    v.redraw();
    v.area->setScalableFont(1);
    int h = v.area->fontHeight();
    EXPECT_EQ(v.pixel(52, 40 + h + 1 * h), XmwColor::the()->cyan());
    EXPECT_EQ(v.pixel(52, 40 + h + 7 * h), XmwColor::the()->lightRed());
    // Colour code 5 and the node-less view type 2 show no segment key.
    setViewSymbol(v.area->colorSymbolName(), 5);
    v.redraw();
    EXPECT_EQ(v.count(40, 30, 200, 300, XmwColor::the()->yellow()), 0);
    EXPECT_EQ(v.count(40, 30, 200, 300, XmwColor::the()->white()), 0);
}

TEST_F(NetworkView, SensorsSignalsAndTollBoothsAtTheirDetailLevels)
{
    View v;
    XgrnNetwork *net = corridor();
    symbols().viewType = 0;
    symbols().sensorTypes = 1;
    symbols().signalTypes = 63;
    ASSERT_GT(net->nSensors(), 0);
    ASSERT_GT(net->nTollBooths(), 0);
    XgrnSensor *sensor = static_cast<XgrnSensor *>(net->sensor(0));
    // Close enough for detail level 3: the sensor is drawn where it stands.
    v.area->setScale(3.0);
    EXPECT_EQ(v.area->detailLevel(), 3);
    v.area->centerAtWorld(sensor->position());
    v.redraw();
    EXPECT_TRUE(sensor->isDrawn());
    EXPECT_TRUE(v.area->isFlagSet(XgrnDrawingArea::SensorsDrawn));
    // Drawing the unchanged sensors again over the picture leaves them as they are.
    std::vector<unsigned long> before =
        xzavtest::pixels(XtDisplay(v.widget), XtWindow(v.widget), 0, 0, 600, 400);
    net->drawSensors(v.area);
    v.area->setCopyMode();
    settle();
    std::vector<unsigned long> after =
        xzavtest::pixels(XtDisplay(v.widget), XtWindow(v.widget), 0, 0, 600, 400);
    ASSERT_TRUE(!before.empty() && !after.empty());
    EXPECT_TRUE(before == after);
    // Without sensor types, or at detail level 1, there are none: the marker's pixels go.
    std::vector<unsigned long> shown = v.picture();
    symbols().sensorTypes = 0;
    v.redraw();
    EXPECT_FALSE(v.area->isFlagSet(XgrnDrawingArea::SensorsDrawn));
    std::vector<unsigned long> hidden = v.picture();
    EXPECT_GT(differing(shown, hidden), 10);
    symbols().sensorTypes = 1;
    v.redraw();
    EXPECT_EQ(differing(v.picture(), shown), 0);
    v.area->setScale(1.0);
    v.area->centerAtWorld(sensor->position());
    EXPECT_FALSE(v.area->showSensors());
    v.redraw();
    std::vector<unsigned long> overview = v.picture();
    symbols().sensorTypes = 0;
    v.redraw();
    EXPECT_EQ(differing(v.picture(), overview), 0);
    symbols().sensorTypes = 1;

    // Toll booths show from detail level 2 even with no signal type chosen.
    symbols().signalTypes = 0;
    GrnSignal *booth = net->signal(net->firstTollBoothIndex());
    v.area->setScale(3.0);
    v.area->centerAtWorld(booth->position());
    v.redraw();
    EXPECT_TRUE(dynamic_cast<XgrnSignal *>(booth)->isDrawn());
    // Plain signals need their type bit.
    GrnSignal *plain = net->signal(0);
    v.area->centerAtWorld(plain->position());
    v.redraw();
    EXPECT_FALSE(v.area->showSignals());
    symbols().signalTypes = 63;
    v.redraw();
    EXPECT_TRUE(dynamic_cast<XgrnSignal *>(plain)->isDrawn());
}

}  // namespace

namespace {

std::string snapshot(const View &v)
{
    std::vector<unsigned long> all =
        xzavtest::pixels(XtDisplay(v.widget), XtWindow(v.widget), 0, 0, 600, 400);
    return std::string(reinterpret_cast<const char *>(all.data()),
                       all.size() * sizeof(unsigned long));
}

TEST_F(NetworkView, QueryHighlightLabelAndLookups)
{
    View v;
    XgrnNetwork *net = corridor();
    XgrnSegment *s = lonelyCurbs(1).at(0);
    v.area->setScale(1.0);
    v.area->centerAtWorld(s->middlePointAt(0.5));
    v.redraw();
    std::string before = snapshot(v);
    // Selecting under the pointer highlights in exclusive-or mode; selecting the same again
    // leaves one highlight; selecting nothing removes it.
    net->selectSegment(v.area, XmwPoint(300, 200));
    v.area->setCopyMode();
    settle();
    EXPECT_EQ(XgrnNetwork::selectedSegment(), s);
    std::string highlighted = snapshot(v);
    EXPECT_NE(highlighted, before);
    net->selectSegment(v.area, XmwPoint(300, 200));
    v.area->setCopyMode();
    settle();
    EXPECT_EQ(snapshot(v), highlighted);
    net->selectSegment(v.area, XmwPoint(5000, 5000));
    v.area->setCopyMode();
    settle();
    EXPECT_EQ(XgrnNetwork::selectedSegment(), nullptr);
    EXPECT_EQ(snapshot(v), before);

    // The query label in the label colour, gone with the next redraw.
    unsigned long labelColour = XmwColor::the()->rampColor(0.25f);
    v.area->showSegmentLabel(XmwPoint(300, 200), 2);
    settle();
    EXPECT_GT(v.count(200, 180, 200, 40, labelColour), 0);
    v.redraw();
    EXPECT_EQ(v.count(200, 180, 200, 40, labelColour), 0);

    // Lookups that find nothing compose their text.
    EXPECT_EQ(v.area->showElement(2, "999999", nullptr, 3), "No segment with code 999999 exists.");
    EXPECT_EQ(v.area->showElement(7, "4", nullptr, 3), "No path with code 4 exists.");
    EXPECT_EQ(v.area->showElement(2, std::to_string(s->code()).c_str(), nullptr, 3), "");
    EXPECT_EQ(v.area->showElement(8, "1", nullptr, 3), "");
    EXPECT_EQ(v.area->describePoint(XmwPoint(300, 200)).rfind("X(300 200) World(", 0), 0u);
}

}  // namespace

namespace {

TEST_F(NetworkView, LegendSensorKey)
{
    View v;
    symbols().viewType = 0;
    symbols().sensorTypes = 1;
    v.area->setScale(3.0);  // sensors show from detail level 2
    v.area->centerAtWorld(GrnPoint(-2000.0, -2000.0));
    v.area->legend()->moveTo(v.area, XmwPoint(50, 40));
    setViewSymbol(v.area->colorSymbolName(), 5);  // no segment key
    v.area->setScalableFont(1);
    int h = v.area->fontHeight();
    // A state key: an empty line, the title, then one entry per line.
    symbols().sensorColorCode = 7;
    v.redraw();
    XmwColor *c = XmwColor::the();
    EXPECT_EQ(v.pixel(52, 40 + 2 * h), c->red());
    EXPECT_EQ(v.pixel(52, 40 + 3 * h), c->cyan());
    EXPECT_EQ(v.pixel(52, 40 + 4 * h), c->lightGray());
    // Occupancy: the colour scale below the title, in the view's ramp row.
    symbols().sensorColorCode = 3;
    v.redraw();
    int e;
    int advance = xgrnScaleAdvance(h, e);
    auto entries = xgrnColorScale(*XgrnDrawingArea::occupancyNormalizer(), 1.0, 3);
    int y = 40 + h + e;
    for (auto &entry : entries) {
        EXPECT_EQ(v.pixel(52, y), c->rampColor((float)entry.fraction, v.area->colorRow())) << y;
        y += advance;
    }
    // Without sensors in view there is no sensor key.
    symbols().sensorTypes = 0;
    v.redraw();
    EXPECT_EQ(v.count(40, 30, 200, 300, c->white()), 0);
}

}  // namespace

namespace {

TEST_F(NetworkView, ZoomPanRotateAndCentre)
{
    View v;
    EXPECT_FALSE(v.area->isFlagSet(XgrnDrawingArea::NeedsHome));
    EXPECT_TRUE(v.area->isFlagSet(XgrnDrawingArea::GeometryReady));
    v.area->zoom(1.0);
    v.area->centerAtWorld(GrnPoint(1000, 500));
    // A 250-pixel box in the 600-pixel window doubles the scale and centres on the box.
    v.area->zoomToBox(XmwPoint(100, 100), XmwPoint(350, 300));
    EXPECT_DOUBLE_EQ(v.area->scale(), 2.0);
    GrnPoint c = v.area->center();
    EXPECT_NEAR(c.x(), 1000 + (225 - 300) / 1.0, 1e-9);
    EXPECT_NEAR(c.y(), 500 - (200 - 200) / 1.0, 1e-9);
    // A zero-width box only recentres.
    v.area->zoomToBox(XmwPoint(400, 100), XmwPoint(400, 300));
    EXPECT_DOUBLE_EQ(v.area->scale(), 2.0);
    v.area->zoomInAt(XmwPoint(300, 200));
    EXPECT_DOUBLE_EQ(v.area->scale(), 2.5);
    v.area->zoomOutAt(XmwPoint(300, 200));
    EXPECT_DOUBLE_EQ(v.area->scale(), 1.875);
    // Keys: zoom by the modifier's factor, pan by a tenth of the window, rotate and wrap.
    v.area->zoom(2.0);
    v.area->zoomByKey(XK_i, 2);
    EXPECT_DOUBLE_EQ(v.area->scale(), 3.0);
    v.area->zoomByKey(XK_O, 1);
    EXPECT_DOUBLE_EQ(v.area->scale(), 2.4);
    v.area->zoomByKey(XK_x, 1);
    EXPECT_DOUBLE_EQ(v.area->scale(), 2.4);
    v.area->zoom(2.0);
    GrnPoint before = v.area->center();
    v.area->panByKey(XK_Right, 1);  // 60 pixels at scale 2: 30 metres
    EXPECT_NEAR(v.area->center().x() - before.x(), 30.0, 1e-9);
    EXPECT_NEAR(v.area->center().y(), before.y(), 1e-9);
    v.area->panByKey(XK_KP_8, 1);  // up 40 pixels: 20 metres
    EXPECT_NEAR(v.area->center().y() - before.y(), 20.0, 1e-9);
    v.area->rotateTo(15 * M_PI / 8 + 0.1);
    v.area->rotateByKey(XK_J, 1);
    EXPECT_NEAR(v.area->angle(), 0.1, 1e-12);
    v.area->rotateByKey(XK_k, 1);
    EXPECT_NEAR(v.area->angle(), 0.1 - M_PI / 8 + 2 * M_PI, 1e-12);
    // A pan drag moves the world with the pointer.
    v.area->rotateTo(0.0);
    before = v.area->center();
    v.area->panByDrag(XmwPoint(100, 100), XmwPoint(140, 80));
    EXPECT_NEAR(v.area->center().x(), before.x() - 20.0, 1e-9);
    EXPECT_NEAR(v.area->center().y(), before.y() - 10.0, 1e-9);
    // Home again.
    v.area->homeView();
    GrnWorldSpace *ws = GrnWorldSpace::the();
    EXPECT_DOUBLE_EQ(v.area->scale(), std::min(600 / ws->width(), 400 / ws->height()));
}

}  // namespace

namespace {

TEST_F(NetworkView, SignalShapesLabelsAndSensorLabels)
{
    View v;
    XgrnNetwork *net = corridor();
    symbols().viewType = 0;
    symbols().signalTypes = 63;
    symbols().sensorTypes = 1;
    XmwColor *c = XmwColor::the();
    // Thin segment lines, so that the shapes stand on the black of the carriageway.
    setViewSymbol(v.area->thicknessSymbolName(), 0);
    xzavtest::Capture err(2);
    // A message sign (type 2) in state 3 is a bar across the link in lightGreen.
    GrnSignal *sign = net->findSignal(102);
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->stationType(), 2);
    v.area->setScale(3.0);
    v.area->centerAtWorld(sign->position());
    v.redraw();
    EXPECT_GT(v.countAround(sign->position(), 30, c->lightGreen()), 3);
    // A toll booth with rule bit 0x40 in state 1: a plain bar in lightRed.
    GrnSignal *booth = net->findSignal(501);
    ASSERT_NE(booth, nullptr);
    ASSERT_TRUE(booth->hasRuleBit40());
    v.area->centerAtWorld(booth->position());
    v.redraw();
    EXPECT_TRUE(dynamic_cast<XgrnSignal *>(booth)->isDrawn());
    EXPECT_GT(v.countAround(booth->position(), 30, c->lightRed()), 3);

    // Sensor labels: the code of the first sensor of each station, kept with the picture.
    symbols().sensorLabel = 1;
    XgrnSensor *sensor = static_cast<XgrnSensor *>(net->sensor(0));
    v.area->centerAtWorld(sensor->position());
    v.redraw();
    EXPECT_STREQ(sensor->lastLabel().c_str(), std::to_string(sensor->code()).c_str());
    symbols().sensorLabel = 0;
    net->refresh(v.area);  // the label goes, the marker stays
    EXPECT_EQ(sensor->lastLabel().length(), 0);
    EXPECT_TRUE(sensor->isDrawn());
}

}  // namespace

namespace {

TEST_F(NetworkView, SetUpNeedsTheWindowsGridAndLegendToggles)
{
    struct {
        bool grid, legend;
        const char *message;
    } cases[] = {{false, true, "isGridOn\\(\\) != __null"},
                 {true, false, "isLegendOn\\(\\) != __null"}};
    for (auto &k : cases) {
        // A mapped area, wrapped only after its first exposure, whose set-up meets the window
        // without one toggle.
        Widget top = app()->shell();
        corridor();
        Widget shell = XtVaCreatePopupShell("toggleTest", topLevelShellWidgetClass, top, nullptr);
        Widget w = XtVaCreateManagedWidget("drawingArea", xmDrawingAreaWidgetClass, shell, XmNwidth,
                                           100, XmNheight, 100, nullptr);
        XtPopup(shell, XtGrabNone);
        settle();
        ViewWindow window;
        window.gridToggle = k.grid;
        window.legendToggle = k.legend;
        XgrnDrawingArea *area = new XgrnDrawingArea(w, &window);
        EXPECT_DEATH(area->initialize(), k.message);
        delete area;
        XtDestroyWidget(shell);
        settle();
    }
}

}  // namespace
