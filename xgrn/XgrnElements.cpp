// The drawable nodes, segments and lanes.
#include "GrnLink.h"
#include "XgrnDrawingArea.h"
#include "XgrnLane.h"
#include "XgrnNetwork.h"
#include "XgrnNode.h"
#include "XgrnSegment.h"
#include "XgrnState.h"
#include "XmwColor.h"

#include <algorithm>
#include <cmath>

namespace {
const float HugeBound = 1.1342745e38f;
}

Pixel xgrnPixel(XgrnColorName name)
{
    XmwColor *c = XmwColor::the();
    switch (name) {
    case XgrnBlack: return c->black();
    case XgrnWhite: return c->white();
    case XgrnDarkBlue: return c->darkBlue();
    case XgrnBlue: return c->blue();
    case XgrnGreen: return c->green();
    case XgrnLightGreen: return c->lightGreen();
    case XgrnYellow: return c->yellow();
    case XgrnOrange: return c->orange();
    case XgrnRed: return c->red();
    case XgrnLightRed: return c->lightRed();
    case XgrnMagenta: return c->magenta();
    case XgrnLightGray: return c->lightGray();
    case XgrnDarkGray: return c->darkGray();
    case XgrnCyan: return c->cyan();
    }
    return c->white();
}

// Nodes.

XgrnNode::XgrnNode() {}
XgrnNode::~XgrnNode() {}

bool XgrnNode::draw(XgrnDrawingArea *area)
{
    XPoint p;
    if (!area || !area->worldToPixel(position(), p)) {
        clearStateBits(Drawn);
        return false;
    }
    int r = XgrnNetwork::nodeRadius();
    area->setForeground(xgrnPixel(testStateBits(Selected) ? XgrnLightGray : XgrnDarkGray));
    area->pixelCircle(p, r, true);
    area->setForeground(xgrnPixel(XgrnYellow));
    area->pixelCircle(p, r, false);
    setStateBits(Drawn);
    return true;
}

// Segments.

XgrnSegment::XgrnSegment() : _highlightWidth(0), _thickness(0), _color(0), _curvesBuilt(false)
{
    _bounds[0] = _bounds[1] = HugeBound;
    _bounds[2] = _bounds[3] = -HugeBound;
}

XgrnSegment::~XgrnSegment() {}

void XgrnSegment::organize()
{
    GrnSegment::organize();
    computeBounds();
}

void XgrnSegment::computeBounds()
{
    double x0 = GrnArc::minX(), y0 = GrnArc::minY(), x1 = GrnArc::maxX(), y1 = GrnArc::maxY();
    GrnDrawableLane *right = static_cast<GrnDrawableLane *>(lastLane());
    if (_curvesBuilt && right) {
        x0 = std::min(x0, right->minX());
        y0 = std::min(y0, right->minY());
        x1 = std::max(x1, right->maxX());
        y1 = std::max(y1, right->maxY());
    } else {
        // The carriageway lies to the right of the arc within its width.
        double w = std::max(nLanes(), 1) * LaneWidth;
        x0 -= w;
        y0 -= w;
        x1 += w;
        y1 += w;
    }
    _bounds[0] = (float)x0;
    _bounds[1] = (float)y0;
    _bounds[2] = (float)x1;
    _bounds[3] = (float)y1;
}

bool XgrnSegment::isVisible(XgrnDrawingArea *area) const
{
    return area && area->view().boxVisible(_bounds[0], _bounds[1], _bounds[2], _bounds[3]);
}

float XgrnSegment::density(XgrnDrawingArea *area) const
{
    XgrnState *s = area ? area->passState() : nullptr;
    return s ? s->densityAt(index()) : -1.0f;
}

float XgrnSegment::speed(XgrnDrawingArea *area) const
{
    XgrnState *s = area ? area->passState() : nullptr;
    return s ? s->speedAt(index()) : -1.0f;
}

float XgrnSegment::flow(XgrnDrawingArea *area) const
{
    XgrnState *s = area ? area->passState() : nullptr;
    return s ? s->flowAt(index()) : -1.0f;
}

Pixel XgrnSegment::color(XgrnDrawingArea *area, int kind)
{
    if (!area || area->symbols().viewType == 2) return xgrnPixel(XgrnDarkGray);
    switch (area->symbols().colorCode) {
    case XgrnCodeDirection: return xgrnPixel(xgrnDirectionColor(kind));
    case XgrnCodeRoadType: return xgrnPixel(xgrnRoadTypeColor(link() ? linkType() : 0));
    case XgrnCodeDensity:
        if (flow(area) < 0) return xgrnPixel(XgrnDarkGray);
        return area->densityColor(density(area));
    case XgrnCodeSpeed:
        if (flow(area) < 0) return xgrnPixel(XgrnDarkGray);
        return area->speedColor(speed(area));
    case XgrnCodeFlow:
        if (flow(area) >= 0) return area->flowColor(flow(area));
        return xgrnPixel(XgrnDarkGray);
    default: return xgrnPixel(XgrnDarkGray);
    }
}

int XgrnSegment::thickness(XgrnDrawingArea *area)
{
    if (!area || area->symbols().viewType == 2) return 0;
    switch (area->symbols().thicknessCode) {
    case XgrnWidthLanes: return xgrnLanesWidth(area->scale(), nLanes());
    case XgrnWidthDensity: return flow(area) < 0 ? 0 : area->densityWidth(density(area));
    case XgrnWidthSpeed: return flow(area) < 0 ? 0 : area->speedWidth(speed(area));
    case XgrnWidthFlow: return flow(area) >= 0 ? area->flowWidth(flow(area)) : 0;
    default: return 0;
    }
}

bool XgrnSegment::draw(XgrnDrawingArea *area)
{
    if (!isVisible(area)) {
        clearStateBits(Drawn);
        return false;
    }
    _color = color(area, 2);
    area->setForeground(_color);
    _thickness = thickness(area);
    area->setLineWidth(_thickness);
    area->setCopyMode();
    bool drew = false;
    if (isArc()) {
        int n = area->arcPieces(radius(), arcAngle(), length());
        GrnPoint prev = pointAt(1);
        for (int k = n - 1; k >= 0; k--) {
            GrnPoint p = pointAt((double)k / n);
            drew |= area->drawLine(prev, p);
            prev = p;
        }
    } else {
        drew = area->drawLine(start(), end());
    }
    if (area->symbols().viewType == 0)
        for (int i = 0; i < nLanes(); i++) {
            XgrnLane *l = static_cast<XgrnLane *>(lane(i));
            if (l) drew |= l->draw(area);
        }
    if (drew)
        setStateBits(Drawn);
    else
        clearStateBits(Drawn);
    area->setLineWidth(0);
    return drew;
}

bool XgrnSegment::highlight(XgrnDrawingArea *area, Pixel c)
{
    if (!isVisible(area)) return false;
    area->setForeground(c);
    area->setLineWidth(_highlightWidth);
    bool drew = false;
    if (isArc()) {
        int n = area->arcPieces(radius(), arcAngle(), length());
        GrnPoint prev = middlePointAt(1);
        for (int k = n; k >= 0; k--) {
            GrnPoint p = middlePointAt((double)k / n);
            drew |= area->drawLine(prev, p);
            prev = p;
        }
    } else {
        drew = area->drawLine(start(), end());
    }
    return drew;
}

// Lanes.

XgrnLane::XgrnLane() : _color(0) {}
XgrnLane::~XgrnLane() {}

Pixel XgrnLane::color(XgrnDrawingArea *area)
{
    GrnLane *r = right();
    if (r) return xgrnPixel(xgrnLaneLineColor(rules(), r->rules()));
    XgrnSegment *s = static_cast<XgrnSegment *>(segment());
    return s ? s->color(area, 1) : xgrnPixel(XgrnDarkGray);
}

int XgrnLane::edgePieces(XgrnDrawingArea *area) const
{
    if (!GrnCurve::isArc()) return 1;
    return area->arcPieces(radiusAt(0.5), sweepAngle(), length());
}

int XgrnLane::dotSteps() const
{
    double n = length() / 10.0;
    if (!(n >= 1.0)) return 1;
    return n > 1e6 ? 1000000 : (int)n;
}

bool XgrnLane::draw(XgrnDrawingArea *area)
{
    if (!area) return false;
    _color = color(area);
    area->setForeground(_color);
    bool drew = false;
    if (right()) {
        if (!area->showLaneDots()) return false;
        drew = drawDots(area);
    } else {
        drew = drawEdge(area);
    }
    if (area->showLaneMarks()) {
        if (rules() & 0x40) {
            area->setForeground(XmwColor::the()->rampColor(0.25f, 0.25f));
            drew |= drawMarks(area);
        } else if (rules() & 0x80) {
            area->setForeground(XmwColor::the()->rampColor(0.75f, 0.25f));
            drew |= drawMarks(area);
        }
    }
    return drew;
}

bool XgrnLane::drawEdge(XgrnDrawingArea *area)
{
    if (!GrnCurve::isArc()) return area->drawLine(startPoint(), endPoint());
    int n = edgePieces(area);
    bool drew = false;
    GrnPoint prev = edgePointAt(1);
    for (int k = n - 1; k >= 0; k--) {
        GrnPoint p = edgePointAt((double)k / n);
        drew |= area->drawLine(prev, p);
        prev = p;
    }
    return drew;
}

bool XgrnLane::drawDots(XgrnDrawingArea *area)
{
    int n = dotSteps();
    bool drew = false;
    for (int k = n; k >= 0; k--) drew |= area->drawPoint(edgePointAt((double)k / n));
    return drew;
}

bool XgrnLane::drawMarks(XgrnDrawingArea *area)
{
    int n = dotSteps();
    bool drew = false;
    for (int k = n; k >= 0; k--) {
        double t = (double)k / n;
        drew |= area->drawSmallDiamond(centrePointAt(t), directionAt(t));
    }
    return drew;
}

bool XgrnLane::highlight(XgrnDrawingArea *area, Pixel c)
{
    if (!area) return false;
    area->setForeground(c);
    XgrnSegment *s = static_cast<XgrnSegment *>(segment());
    if (!s || !s->isArc()) return area->drawLine(centrePointAt(1), centrePointAt(0));
    int n = area->arcPieces(s->radius(), s->arcAngle(), s->length());
    bool drew = false;
    GrnPoint prev = centrePointAt(1);
    for (int k = n; k >= 0; k--) {
        GrnPoint p = centrePointAt((double)k / n);
        drew |= area->drawLine(prev, p);
        prev = p;
    }
    return drew;
}
