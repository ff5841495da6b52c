#include "XgrnNetwork.h"

#include "BaseException.h"
#include "GrnArc.h"
#include "GrnWorldSpace.h"
#include "KrnDispatcher.h"
#include "XgrnCreateSegChartViewCmd.h"
#include "XgrnDrawingArea.h"
#include "XgrnLane.h"
#include "XgrnNode.h"
#include "XgrnObservees.h"
#include "XgrnSegment.h"
#include "XgrnSensor.h"
#include "XgrnSignal.h"
#include "XgrnTollBooth.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwColor.h"

#include <X11/Intrinsic.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

int XgrnNetwork::_nodeRadius = 0;
XgrnNode *XgrnNetwork::_selectedNode = nullptr;
int XgrnNetwork::_pickStart = 0;
XgrnSegment *XgrnNetwork::_selectedSegment = nullptr;

namespace {
GrnNetwork *makeNetwork()
{
    return new XgrnNetwork;
}
// The model's open-network command asks for the drawable network from the start.
struct MakerRegistration {
    MakerRegistration() { XgrnNetwork::registerMaker(); }
} makerRegistration;

const double NodeReach = 18.3;
}  // namespace

extern "C" int xgrnNetworkMakerAnchor;
int xgrnNetworkMakerAnchor = 0;

XgrnNetwork::XgrnNetwork() : _indexed(false), _maxHalfWidth(0), _stamp(0) {}

XgrnNetwork::~XgrnNetwork() {}

void XgrnNetwork::registerMaker()
{
    GrnNetwork::setMaker(makeNetwork);
}

XgrnNetwork *XgrnNetwork::the()
{
    registerMaker();
    GrnNetwork *n = GrnNetwork::the();
    assert(GrnNetwork::instance() != nullptr && "GrnNetwork::_theInstance != __null");
    return dynamic_cast<XgrnNetwork *>(n);
}

GrnNode *XgrnNetwork::newNode()
{
    return new XgrnNode;
}
GrnSegment *XgrnNetwork::newSegment()
{
    return new XgrnSegment;
}
GrnLane *XgrnNetwork::newLane()
{
    return new XgrnLane;
}
GrnSensor *XgrnNetwork::newSensor()
{
    return new XgrnSensor;
}
GrnSignal *XgrnNetwork::newSignal()
{
    return new XgrnSignal;
}
GrnTollBooth *XgrnNetwork::newTollBooth()
{
    return new XgrnTollBooth;
}

void XgrnNetwork::message(const char *text)
{
    GrnNetwork::message(text);
}

void XgrnNetwork::progress(float) {}

XgrnSegment *XgrnNetwork::xsegment(int i) const
{
    return static_cast<XgrnSegment *>(segment(i));
}

XgrnLane *XgrnNetwork::xlane(int i) const
{
    return static_cast<XgrnLane *>(lane(i));
}

void XgrnNetwork::computeGeometry(XgrnDrawingArea *area)
{
    message("Calculating geometric data for graphics");
    message("  Lane widths");
    int n = nSegments();
    for (int i = 0; i < n; i++) xsegment(i)->layoutLanes();
    message("  Curves");
    for (int i = 0; i < n; i++) {
        XgrnSegment *s = xsegment(i);
        s->buildLaneCurves();
        s->_curvesBuilt = true;
        s->computeBounds();
    }
    message("  Sensor positions");
    for (int i = 0; i < nSensors(); i++) sensor(i)->computePosition();
    message("  Signal positions");
    for (int i = 0; i < nSignals(); i++) signal(i)->computePosition();
    buildIndex();
    if (area) area->setFlag(XgrnDrawingArea::GeometryReady);
}

bool XgrnNetwork::Grid::cellRange(double ax, double ay, double bx, double by, int &i0, int &j0,
                                  int &i1, int &j1) const
{
    if (nx <= 0 || ny <= 0) return false;
    if (!(bx >= ax) || !(by >= ay)) return false;
    double fi0 = std::floor((ax - x0) / cell), fi1 = std::floor((bx - x0) / cell);
    double fj0 = std::floor((ay - y0) / cell), fj1 = std::floor((by - y0) / cell);
    if (fi1 < 0 || fj1 < 0 || fi0 >= nx || fj0 >= ny) return false;
    i0 = fi0 < 0 ? 0 : (int)fi0;
    j0 = fj0 < 0 ? 0 : (int)fj0;
    i1 = fi1 >= nx ? nx - 1 : (int)fi1;
    j1 = fj1 >= ny ? ny - 1 : (int)fj1;
    return true;
}

namespace {
// Fills a grid with items given by their boxes.
template <class BoxOf>
void fillGrid(double x0, double y0, double x1, double y1, int n, BoxOf boxOf, double &gx0,
              double &gy0, double &cell, int &nx, int &ny, std::vector<int> &start,
              std::vector<int> &items)
{
    double w = std::max(x1 - x0, 1.0), h = std::max(y1 - y0, 1.0);
    cell = std::sqrt(w * h / std::max(n, 1)) * 2.0;
    if (!(cell > 1.0)) cell = 1.0;
    nx = std::min(2048, (int)std::ceil(w / cell) + 1);
    ny = std::min(2048, (int)std::ceil(h / cell) + 1);
    cell = std::max(cell, std::max(w / (nx - 1 > 0 ? nx - 1 : 1), h / (ny - 1 > 0 ? ny - 1 : 1)));
    gx0 = x0;
    gy0 = y0;
    std::vector<int> counts((size_t)nx * ny + 1, 0);
    auto range = [&](int k, int &i0, int &j0, int &i1, int &j1) {
        double a, b, c, d;
        boxOf(k, a, b, c, d);
        auto clampi = [](double v, int m) {
            if (!(v >= 0)) return 0;
            return v >= m ? m - 1 : (int)v;
        };
        i0 = clampi(std::floor((a - gx0) / cell), nx);
        j0 = clampi(std::floor((b - gy0) / cell), ny);
        i1 = clampi(std::floor((c - gx0) / cell), nx);
        j1 = clampi(std::floor((d - gy0) / cell), ny);
    };
    for (int k = 0; k < n; k++) {
        int i0, j0, i1, j1;
        range(k, i0, j0, i1, j1);
        for (int j = j0; j <= j1; j++)
            for (int i = i0; i <= i1; i++) counts[(size_t)j * nx + i]++;
    }
    start.assign((size_t)nx * ny + 1, 0);
    for (size_t c = 0; c < (size_t)nx * ny; c++) start[c + 1] = start[c] + counts[c];
    items.assign((size_t)start[(size_t)nx * ny], 0);
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int k = 0; k < n; k++) {
        int i0, j0, i1, j1;
        range(k, i0, j0, i1, j1);
        for (int j = j0; j <= j1; j++)
            for (int i = i0; i <= i1; i++) items[(size_t)fill[(size_t)j * nx + i]++] = k;
    }
}
}  // namespace

void XgrnNetwork::buildIndex()
{
    int n = nSegments();
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    _maxHalfWidth = 0;
    for (int i = 0; i < n; i++) {
        XgrnSegment *s = xsegment(i);
        if (s->minX() > s->maxX()) continue;
        x0 = std::min(x0, (double)s->minX());
        y0 = std::min(y0, (double)s->minY());
        x1 = std::max(x1, (double)s->maxX());
        y1 = std::max(y1, (double)s->maxY());
        _maxHalfWidth = std::max(_maxHalfWidth, 1.83 * s->nLanes());
    }
    for (int i = 0; i < nNodes(); i++) {
        const GrnPoint &p = static_cast<XgrnNode *>(node(i))->position();
        x0 = std::min(x0, p.x());
        y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x());
        y1 = std::max(y1, p.y());
    }
    if (x0 > x1) x0 = y0 = x1 = y1 = 0;
    fillGrid(
        x0, y0, x1, y1, n,
        [this](int k, double &a, double &b, double &c, double &d) {
            XgrnSegment *s = xsegment(k);
            a = s->minX();
            b = s->minY();
            c = s->maxX();
            d = s->maxY();
        },
        _segmentGrid.x0, _segmentGrid.y0, _segmentGrid.cell, _segmentGrid.nx, _segmentGrid.ny,
        _segmentGrid.start, _segmentGrid.items);
    fillGrid(
        x0, y0, x1, y1, nNodes(),
        [this](int k, double &a, double &b, double &c, double &d) {
            const GrnPoint &p = static_cast<XgrnNode *>(node(k))->position();
            a = c = p.x();
            b = d = p.y();
        },
        _nodeGrid.x0, _nodeGrid.y0, _nodeGrid.cell, _nodeGrid.nx, _nodeGrid.ny, _nodeGrid.start,
        _nodeGrid.items);
    _segmentStamps.assign((size_t)n, 0);
    _nodeStamps.assign((size_t)nNodes(), 0);
    _drawnSegments.clear();
    _drawnNodes.clear();
    _indexed = true;
}

void XgrnNetwork::gather(const Grid &g, double x0, double y0, double x1, double y1,
                         std::vector<int> &out, std::vector<unsigned> &stamps)
{
    out.clear();
    int i0, j0, i1, j1;
    if (!g.cellRange(x0, y0, x1, y1, i0, j0, i1, j1)) return;
    if (++_stamp == 0) {
        std::fill(_segmentStamps.begin(), _segmentStamps.end(), 0);
        std::fill(_nodeStamps.begin(), _nodeStamps.end(), 0);
        _stamp = 1;
    }
    for (int j = j0; j <= j1; j++)
        for (int i = i0; i <= i1; i++) {
            size_t c = (size_t)j * g.nx + i;
            for (int k = g.start[c]; k < g.start[c + 1]; k++) {
                int item = g.items[(size_t)k];
                if (stamps[(size_t)item] != _stamp) {
                    stamps[(size_t)item] = _stamp;
                    out.push_back(item);
                }
            }
        }
    std::sort(out.begin(), out.end());
}

void XgrnNetwork::segmentsIn(double x0, double y0, double x1, double y1, std::vector<int> &out)
{
    if (!_indexed || (int)_segmentStamps.size() != nSegments()) buildIndex();
    gather(_segmentGrid, x0, y0, x1, y1, out, _segmentStamps);
    size_t k = 0;
    for (int i : out) {
        XgrnSegment *s = xsegment(i);
        if (s->maxX() >= x0 && s->minX() <= x1 && s->maxY() >= y0 && s->minY() <= y1) out[k++] = i;
    }
    out.resize(k);
}

void XgrnNetwork::clearDrawnFlags(XgrnDrawingArea *area)
{
    if (!area) return;
    area->clearFlag(XgrnDrawingArea::SensorsDrawn | XgrnDrawingArea::SignalsDrawn);
}

void XgrnNetwork::draw(XgrnDrawingArea *area)
{
    if (!area) return;
    drawSegments(area);
    if (area->isFlagSet(XgrnDrawingArea::Dragging)) return;
    if (area->symbols().viewType == 0) {
        drawSensors(area);
        drawSignals(area);
    } else {
        drawNodes(area);
    }
}

void XgrnNetwork::drawSegments(XgrnDrawingArea *area)
{
    if (!area) return;
    area->beginPass();
    int n = nSegments();
    for (int i : _drawnSegments)
        if (i < n) xsegment(i)->clearStateBits(XgrnSegment::Drawn);
    _drawnSegments.clear();
    area->setCopyMode();
    area->beginBatch();
    const double *b = area->view().box();
    // The index serves views that show less than half of the network's cells; a wider view
    // walks the list, which is cheaper than gathering and sorting nearly all of it.
    bool wholeWorld = !_indexed;
    if (!wholeWorld) {
        int i0, j0, i1, j1;
        if (_segmentGrid.cellRange(b[XgrnViewTransform::MinX], b[XgrnViewTransform::MinY],
                                   b[XgrnViewTransform::MaxX], b[XgrnViewTransform::MaxY], i0, j0,
                                   i1, j1))
            wholeWorld =
                2.0 * (i1 - i0 + 1) * (j1 - j0 + 1) > (double)_segmentGrid.nx * _segmentGrid.ny;
    }
    if (wholeWorld) {
        for (int i = 0; i < n; i++)
            if (xsegment(i)->draw(area)) _drawnSegments.push_back(i);
    } else {
        segmentsIn(b[XgrnViewTransform::MinX], b[XgrnViewTransform::MinY],
                   b[XgrnViewTransform::MaxX], b[XgrnViewTransform::MaxY], _candidates);
        for (int i : _candidates)
            if (xsegment(i)->draw(area)) _drawnSegments.push_back(i);
    }
    area->endBatch();
}

void XgrnNetwork::drawNodes(XgrnDrawingArea *area)
{
    if (!area) return;
    area->setCopyMode();
    _nodeRadius = xgrnRound(area->scale() * 7.32);
    int n = nNodes();
    for (int i : _drawnNodes)
        if (i < n) node(i)->clearStateBits(XgrnNode::Drawn);
    _drawnNodes.clear();
    for (int i = 0; i < n; i++) {
        XgrnNode *nd = static_cast<XgrnNode *>(node(i));
        if (!area->isVisible(nd->position())) {
            nd->clearStateBits(XgrnNode::Drawn);
            continue;
        }
        if (nd->draw(area)) _drawnNodes.push_back(i);
    }
    if (_selectedNode) _selectedNode->draw(area);
}

void XgrnNetwork::drawSensors(XgrnDrawingArea *area)
{
    if (!area || !area->showSensors()) return;
    double margin = 40.0 + 10.0 / std::max(area->scale(), 1e-6);
    for (int i = 0; i < nSensors(); i++) {
        GrnSensor *s = sensor(i);
        if (area->view().isNearVisible(s->position(), margin)) s->draw(area);
    }
    area->setFlag(XgrnDrawingArea::SensorsDrawn);
}

void XgrnNetwork::drawSignals(XgrnDrawingArea *area)
{
    if (!area) return;
    double margin = 40.0 + 10.0 / std::max(area->scale(), 1e-6);
    // The plain signals precede the toll booths. Without toll booths the split is at 0, so
    // the second loop draws every signal, and the first none: a signal drawn by both would
    // be drawn twice, which removes it again.
    int first = nTollBooths() > 0 ? firstTollBoothIndex() : 0;
    if (area->showSignals())
        for (int i = 0; i < first && i < nSignals(); i++) {
            GrnSignal *s = signal(i);
            if (area->view().isNearVisible(s->position(), margin)) s->draw(area);
        }
    if (area->detailLevel() > 1) {
        for (int i = first; i < nSignals(); i++) {
            GrnSignal *s = signal(i);
            if (area->view().isNearVisible(s->position(), margin)) s->draw(area);
        }
    }
    area->setFlag(XgrnDrawingArea::SignalsDrawn);
}

void XgrnNetwork::refresh(XgrnDrawingArea *area)
{
    if (!area) return;
    if (area->isFlagSet(XgrnDrawingArea::Dirty))
        area->redraw();
    else
        draw(area);
    if (area->widget()) {
        XtAppContext app = XtWidgetToApplicationContext(area->widget());
        while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
    }
}

namespace {
// The point of a middle line nearest to q. On a straight line it is the foot of the
// perpendicular held within the line's ends, so that a pointer reaches as far across the line
// in every direction; the arc's own nearest point would keep the foot only inside a box around
// the ends that grows with the line's slant.
GrnPoint middleLineNearest(const GrnArc &middle, const GrnPoint &q)
{
    if (middle.isArc()) return middle.nearestPoint(q, 0.0);
    const GrnPoint &a = middle.start(), &b = middle.end();
    double dx = b.x() - a.x(), dy = b.y() - a.y();
    double len2 = dx * dx + dy * dy;
    if (len2 <= 0.0) return a;
    double t = ((q.x() - a.x()) * dx + (q.y() - a.y()) * dy) / len2;
    t = std::min(1.0, std::max(0.0, t));
    return GrnPoint(a.x() + t * dx, a.y() + t * dy);
}
}  // namespace

XgrnSegment *XgrnNetwork::nearestSegment(const GrnPoint &q)
{
    if (!_indexed) buildIndex();
    double r = 2.0 * _maxHalfWidth + 0.001;
    segmentsIn(q.x() - r, q.y() - r, q.x() + r, q.y() + r, _candidates);
    XgrnSegment *best = nullptr;
    double least = 5.99e307;
    for (int i : _candidates) {
        XgrnSegment *s = xsegment(i);
        if (!s->isDrawn()) continue;
        GrnArc middle(s->middlePointAt(1), s->middlePointAt(0), s->bulge());
        double d = middleLineNearest(middle, q).squaredDistance(q);
        if (d < least) {
            least = d;
            best = s;
        }
    }
    if (best && 2 * 1.83 * best->nLanes() >= std::sqrt(least)) return best;
    return nullptr;
}

XgrnNode *XgrnNetwork::pickNode(const GrnPoint &q)
{
    int n = nNodes();
    if (n == 0) return nullptr;
    if (!_indexed || (int)_nodeStamps.size() != n) buildIndex();
    gather(_nodeGrid, q.x() - NodeReach, q.y() - NodeReach, q.x() + NodeReach, q.y() + NodeReach,
           _candidates, _nodeStamps);
    int start = _pickStart % n;
    int bestOrder = n;
    XgrnNode *best = nullptr;
    for (int i : _candidates) {
        XgrnNode *nd = static_cast<XgrnNode *>(node(i));
        if (!nd->testStateBits(XgrnNode::Drawn)) continue;
        if (nd->position().distance(q) > NodeReach) continue;
        int order = ((i - start) % n + n) % n;
        if (order < bestOrder) {
            bestOrder = order;
            best = nd;
        }
    }
    if (best) _pickStart = (bestOrder + start + 1) % n;
    return best;
}

void XgrnNetwork::selectNode(XgrnDrawingArea *area, const XmwPoint &p)
{
    if (!area) return;
    area->setCopyMode();
    if (_selectedNode) {
        _selectedNode->clearStateBits(XgrnNode::Selected);
        _selectedNode->draw(area);
    }
    _selectedNode = pickNode(area->screenToWorld(p));
    if (!_selectedNode) return;
    _selectedNode->setStateBits(XgrnNode::Selected);
    if (area->symbols().viewType == 2) {
        _selectedNode->selectedHook();
        area->redraw();
    } else {
        _selectedNode->draw(area);
    }
}

void XgrnNetwork::selectSegment(XgrnDrawingArea *area, const XmwPoint &p)
{
    if (!area) return;
    area->setCopyMode();
    // Each view removes the highlight it drew itself, with the width it drew it with; the
    // selection that a chart opens is the last pick of any view.
    if (XgrnSegment *old = area->highlightedSegment()) {
        old->clearStateBits(XgrnSegment::Selected);
        area->setXorMode();
        old->setHighlightWidth(area->highlightedWidth());
        old->highlight(area, XmwColor::the()->white());
    }
    _selectedSegment = nearestSegment(area->screenToWorld(p));
    if (_selectedSegment) _selectedSegment->setStateBits(XgrnSegment::Selected);
    area->setHighlighted(_selectedSegment, 0);
    area->redrawHighlight();
}

void XgrnNetwork::openSegmentChart(XgrnDrawingArea *area, const XmwPoint &)
{
    if (!area || !_selectedSegment) return;
    // Each chart has its own command: the message centre lists it and undo closes that chart.
    // The command ends with its chart: closing the chart deletes it.
    XgrnCreateSegChartViewCmd *cmd = new XgrnCreateSegChartViewCmd(
        "segChart", _selectedSegment, area, XmwApplication::the()->shell());
    cmd->deleteWhenClosed();
    KrnDispatcher::the()->dispatchCmd(cmd);
}

XgrnObservees::XgrnObservees() : _network(XgrnNetwork::the()) {}

XgrnObservees *XgrnObservees::the()
{
    static XgrnObservees *instance = nullptr;
    if (!instance) {
        instance = new (std::nothrow) XgrnObservees;
        if (!instance) baseSingletonFailure("XgrnObservees", 58, "XgrnObservees");
    }
    return instance;
}
