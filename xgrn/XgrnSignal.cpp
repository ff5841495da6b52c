#include "XgrnSignal.h"

#include "GrnCtrlStation.h"
#include "GrnDrawableLane.h"
#include "GrnDrawableSegment.h"
#include "GrnLink.h"
#include "GrnNode.h"
#include "XgrnDrawingArea.h"
#include "XgrnTollBooth.h"

#include <cmath>
#include <cstdio>
#include <iostream>

XgrnSignal::XgrnSignal() : _direction(0), _drawnState(0), _drawn(0) {}

XgrnSignal::~XgrnSignal() {}

void XgrnSignal::computePosition()
{
    GrnDrawableLane *l = static_cast<GrnDrawableLane *>(lane());
    GrnDrawableSegment *s = static_cast<GrnDrawableSegment *>(segment());
    if (!l || !s) return;
    double t = fraction();
    _direction = l->directionAt(t);
    _position = isLinkWide() ? s->middlePointAt(t) : l->centrePointAt(t);
}

const unsigned long *XgrnSignal::stateColors(int state)
{
    static unsigned long pair[2];
    XgrnColorName p, s;
    xgrnSignalStateColors(state, p, s);
    pair[0] = xgrnPixel(p);
    pair[1] = xgrnPixel(s);
    return pair;
}

bool XgrnSignal::isTypeShown(XgrnDrawingArea *area) const
{
    int bit;
    switch (stationType()) {
    case 1: bit = 1; break;
    case 2: bit = 2; break;
    case 3: bit = 4; break;
    case 4: bit = 8; break;
    case 10: bit = 16; break;
    case 12: bit = 32; break;
    default: return true;
    }
    return (area->symbols().signalTypes & bit) != 0;
}

int XgrnSignal::draw(XgrnDrawingArea *area)
{
    if (!area || !isTypeShown(area)) return 0;
    area->setXorMode();
    if (area->isFlagSet(XgrnDrawingArea::SignalsDrawn) && _drawn) {
        if (state() == _drawnState) return 1;
        drawShape(area);
    }
    _drawnState = state();
    _drawn = drawShape(area) ? 1 : 0;
    return _drawn;
}

bool XgrnSignal::drawShape(XgrnDrawingArea *area)
{
    const unsigned long *c = stateColors(_drawnState);
    unsigned long colors[2] = {c[0], c[1]};
    bool drew = false;
    switch (stationType()) {
    case 1: drew = drawMovements(area); break;
    case 2: drew = drawBar(area, colors); break;
    case 3: {
        unsigned limit = segment() ? (unsigned)segment()->speedLimit() : 0;
        XgrnColorName name = (unsigned)_drawnState < limit / 2 ? XgrnRed
                             : (unsigned)_drawnState < limit   ? XgrnYellow
                                                               : XgrnGreen;
        drew = drawStateText(area, xgrnPixel(name), "%d");
        break;
    }
    case 4: drew = drawStateText(area, xgrnPixel(XgrnCyan), "%8.8x"); break;
    case 10:
        drew = (_drawnState & 3) == 3 ? drawArrow(area, colors) : drawCross(area, colors);
        break;
    case 12: drew = drawDisc(area, colors); break;
    case 16: drew = hasRuleBit40() ? drawPlainBar(area, colors[0]) : drawBooth(area, colors); break;
    case 64:
        drew = (_drawnState & 0x100) ? drawFilledBox(area, colors) : drawCrossedSides(area, colors);
        break;
    default:
        std::cerr << "Error: Unknown shape for signal <" << code() << ">." << std::endl;
        return false;
    }
    if (drew && area->symbols().isSignalLabelOn && station() && station()->nSlots() > 0 &&
        station()->slot(0) == this) {
        GrnDrawableSegment *s = static_cast<GrnDrawableSegment *>(segment());
        double len = s ? s->length() : 0.0;
        if (s) {
            double t = fraction() - (len > 0 ? (area->fontHeight() / area->scale()) / len : 0.0);
            area->setForeground(xgrnPixel(XgrnYellow));
            area->drawInt(s->middlePointAt(t), code(), 0);
        }
    }
    return drew;
}

bool XgrnSignal::pixelAt(XgrnDrawingArea *area, double d, double a, XPoint &out) const
{
    return area->worldToPixel(_position.offset(d, a), out);
}

bool XgrnSignal::fourPoints(XgrnDrawingArea *area, double d, XPoint *p) const
{
    double a[4] = {_direction + 3 * M_PI / 4, _direction - 3 * M_PI / 4, _direction - M_PI / 4,
                   _direction + M_PI / 4};
    for (int i = 0; i < 4; i++)
        if (!pixelAt(area, d, a[i], p[i])) return false;
    return true;
}

namespace {
void line(XgrnDrawingArea *area, Pixel c, const XPoint &a, const XPoint &b)
{
    XPoint pts[2] = {a, b};
    area->setForeground(c);
    area->pixelLines(pts, 2);
}
}  // namespace

bool XgrnSignal::barEnds(XgrnDrawingArea *area, bool laneOnly, XPoint &a, XPoint &b,
                         double &h) const
{
    double t = fraction();
    if (!laneOnly && isLinkWide()) {
        GrnDrawableSegment *s = static_cast<GrnDrawableSegment *>(segment());
        h = s ? s->widthAt(t) / 2 : 0;
    } else {
        GrnDrawableLane *l = static_cast<GrnDrawableLane *>(lane());
        h = l ? l->widthAt(t) / 2 : 0;
    }
    return pixelAt(area, h, _direction + M_PI / 2, a) && pixelAt(area, h, _direction - M_PI / 2, b);
}

bool XgrnSignal::drawBar(XgrnDrawingArea *area, const unsigned long *colors)
{
    XPoint a, b;
    double h;
    if (!barEnds(area, false, a, b, h)) return false;
    area->setLineWidth(area->labelStep());
    line(area, colors[0], a, b);
    area->setLineWidth(0);
    return true;
}

bool XgrnSignal::drawPlainBar(XgrnDrawingArea *area, Pixel c)
{
    XPoint a, b;
    double h;
    if (!barEnds(area, false, a, b, h)) return false;
    line(area, c, a, b);
    return true;
}

bool XgrnSignal::drawBooth(XgrnDrawingArea *area, const unsigned long *colors)
{
    XPoint a, b, c;
    double h;
    if (!barEnds(area, true, a, b, h)) return false;
    GrnPoint A = _position.offset(h, _direction + M_PI / 2);
    if (!area->worldToPixel(A.offset(3.66, _direction + M_PI), c)) return false;
    line(area, colors[0], a, b);
    area->setLineWidth(area->labelStep());
    line(area, xgrnPixel(XgrnDarkGray), a, c);
    area->setLineWidth(0);
    return true;
}

bool XgrnSignal::drawArrow(XgrnDrawingArea *area, const unsigned long *colors)
{
    GrnPoint A = _position.offset(1.8, _direction);
    XPoint a, b, c, d;
    if (!area->worldToPixel(A, a) || !pixelAt(area, 1.8, _direction + M_PI, b) ||
        !area->worldToPixel(A.offset(1.44, _direction + M_PI / 8 + M_PI), c) ||
        !area->worldToPixel(A.offset(1.44, _direction - M_PI / 8 + M_PI), d))
        return false;
    area->setLineWidth(area->labelStep());
    line(area, colors[1], a, b);
    line(area, colors[0], a, c);
    line(area, colors[0], a, d);
    area->setLineWidth(0);
    return true;
}

bool XgrnSignal::drawCross(XgrnDrawingArea *area, const unsigned long *colors)
{
    XPoint p[4];
    if (!fourPoints(area, 1.6, p)) return false;
    area->setLineWidth(area->labelStep());
    line(area, colors[0], p[0], p[2]);
    line(area, colors[1], p[1], p[3]);
    area->setLineWidth(0);
    return true;
}

bool XgrnSignal::drawCrossedBox(XgrnDrawingArea *area, const unsigned long *colors)
{
    XPoint p[5];
    if (!fourPoints(area, 1.5, p)) return false;
    p[4] = p[0];
    line(area, colors[0], p[0], p[2]);
    line(area, colors[0], p[1], p[3]);
    area->setForeground(colors[1]);
    area->pixelLines(p, 5);
    return true;
}

bool XgrnSignal::drawFilledBox(XgrnDrawingArea *area, const unsigned long *colors)
{
    XPoint p[4];
    if (!fourPoints(area, 1.5, p)) return false;
    area->setForeground(colors[1]);
    area->pixelFillPolygon(p, 4, Convex);
    line(area, colors[0], p[0], p[2]);
    line(area, colors[0], p[1], p[3]);
    return true;
}

bool XgrnSignal::drawCrossedSides(XgrnDrawingArea *area, const unsigned long *colors)
{
    XPoint p[4];
    if (!fourPoints(area, 1.5, p)) return false;
    line(area, colors[0], p[0], p[2]);
    line(area, colors[0], p[1], p[3]);
    line(area, colors[1], p[0], p[3]);
    line(area, colors[1], p[1], p[2]);
    return true;
}

bool XgrnSignal::drawDisc(XgrnDrawingArea *area, const unsigned long *colors)
{
    int r = xgrnRound(area->scale());
    XPoint p;
    if (r <= 0 || !area->worldToPixel(_position, p)) return false;
    area->setForeground(colors[0]);
    area->pixelCircle(p, r, true);
    area->setForeground(colors[1]);
    area->pixelCircle(p, r, false);
    return true;
}

bool XgrnSignal::drawDiscAt(XgrnDrawingArea *area, const unsigned long *colors, double angle)
{
    int r = xgrnRound(area->scale());
    XPoint p;
    if (r <= 0 || !pixelAt(area, 1.6, angle, p)) return false;
    area->setForeground(colors[0]);
    area->pixelCircle(p, r, true);
    area->setForeground(colors[1]);
    area->pixelCircle(p, r, false);
    return true;
}

bool XgrnSignal::drawStateText(XgrnDrawingArea *area, Pixel c, const char *format)
{
    XPoint p;
    if (!area->worldToPixel(_position, p)) return false;
    char buf[12];
    std::snprintf(buf, sizeof buf, format, _drawnState);
    area->setForeground(c);
    area->pixelText(p, buf, 0);
    return true;
}

bool XgrnSignal::drawMovements(XgrnDrawingArea *area)
{
    GrnLink *l = link();
    GrnNode *dn = l ? l->dnNode() : nullptr;
    int n = dn ? dn->nDnLinks() : 0;
    int s = l ? l->firstTurnIndex() : 255;
    GrnSegment *seg = segment();
    double d = seg ? seg->directionAt(fraction()) : _direction;
    if (s == 255 || n <= 0) return drawMovement(area, d, 0, 0);
    bool drew = false;
    for (int i = 0; i < n; i++) drew |= drawMovement(area, d, ((i + s) % n + n) % n, i);
    return drew;
}

bool XgrnSignal::drawMovement(XgrnDrawingArea *area, double d, int linkIndex, int fieldIndex)
{
    // The colours of the drawn state, so that drawing the old picture again removes it. A
    // state word holds eight 4-bit fields; movements beyond them have no field of their own
    // and show the state of none (0).
    int field = fieldIndex >= 0 && fieldIndex <= 7
                    ? (int)(((unsigned)_drawnState >> (4 * fieldIndex)) & 0xf)
                    : 0;
    const unsigned long *c = stateColors(field);
    unsigned long colors[2] = {c[0], c[1]};
    GrnLink *l = link();
    GrnNode *dn = l ? l->dnNode() : nullptr;
    GrnLink *leaving =
        (dn && linkIndex >= 0 && linkIndex < dn->nDnLinks()) ? dn->dnLink(linkIndex) : nullptr;
    if (!leaving) return drawDisc(area, colors);
    double back = d >= M_PI ? d - M_PI : d + M_PI;
    if (std::fabs(leaving->startDirection() - back) < M_PI / 8) return false;
    GrnSegment *first = leaving->firstSegment();
    double a = first ? first->startDirection() : leaving->startDirection();
    return drawDiscAt(area, colors, a);
}

XgrnTollBooth::XgrnTollBooth() {}
XgrnTollBooth::~XgrnTollBooth() {}
