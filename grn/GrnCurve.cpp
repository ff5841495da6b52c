#include "GrnCurve.h"
#include "GrnArc.h"

#include <algorithm>
#include <cmath>

static const double Huge = 5.992310449541053e307;

static double wrapOnce(double a)
{
    if (a < 0) return a + 2 * M_PI;
    if (a > 2 * M_PI) return a - 2 * M_PI;
    return a;
}

GrnCurve::GrnCurve() : _p1(0), _p2(0), _p3(0), _p4(0), _s(0), _arc(nullptr) {}

GrnCurve::GrnCurve(const GrnArc &segment, double o1, double o2) : GrnCurve()
{
    setOffset(segment, o1, o2);
}

GrnCurve::GrnCurve(const GrnArc *u, double a, const GrnArc &s, double b, double c, const GrnArc *d,
                   double dd, int mode)
    : GrnCurve()
{
    setConnector(u, a, s, b, c, d, dd, mode);
}

GrnCurve::~GrnCurve() {}

GrnPoint GrnCurve::centre() const
{
    return _arc ? _arc->centre() : GrnPoint();
}

GrnPoint GrnCurve::startPoint() const
{
    if (_arc) return _arc->centre().offset(_p2, _p1);
    return GrnPoint(_p1, _p2);
}

GrnPoint GrnCurve::endPoint() const
{
    if (_arc) return _arc->centre().offset(_p4, _p3);
    return GrnPoint(_p3, _p4);
}

GrnPoint GrnCurve::pointAt(double t) const
{
    if (_arc) return _arc->centre().offset(_p4 + t * (_p2 - _p4), _p1 + (1 - t) * _s);
    return GrnPoint(_p3 + t * (_p1 - _p3), _p4 + t * (_p2 - _p4));
}

double GrnCurve::directionAt(double t) const
{
    if (!_arc) return _s;
    double a = _p1 + (1 - t) * _s;
    a = _arc->bulge() > 0.00001 ? a - M_PI / 2 : a + M_PI / 2;
    return wrapOnce(a);
}

static double tangent(const GrnArc *arc, double a)
{
    if (arc->bulge() > 0.00001) return a > M_PI / 2 ? a - M_PI / 2 : a + 3 * M_PI / 2;
    return a < 3 * M_PI / 2 ? a + M_PI / 2 : a - 3 * M_PI / 2;
}

double GrnCurve::startDirection() const
{
    return _arc ? tangent(_arc, _p1) : _s;
}

double GrnCurve::endDirection() const
{
    return _arc ? tangent(_arc, _p3) : _s;
}

double GrnCurve::radiusAt(double t) const
{
    return _arc ? _p4 + (_p2 - _p4) * t : Huge;
}

double GrnCurve::radialAngleAt(double t) const
{
    return wrapOnce(_arc ? _p1 + (1 - t) * _s : _s + M_PI / 2);
}

void GrnCurve::setLine(const GrnPoint &p1, const GrnPoint &p2)
{
    _p1 = p1.x();
    _p2 = p1.y();
    _p3 = p2.x();
    _p4 = p2.y();
    _s = p1.angleTo(p2);
    _arc = nullptr;
}

void GrnCurve::setOffset(const GrnArc &seg, double o1, double o2)
{
    if (seg.isArc()) {
        double sign = seg.bulge() >= 0 ? 1 : -1;
        GrnArc::Shape sh = seg.shape();
        _p1 = sh.startAngle;
        _p2 = std::max(0.0, sh.radius + sign * o1);
        _p3 = sh.endAngle;
        _p4 = std::max(0.0, sh.radius + sign * o2);
        _s = sh.arcAngle;
        _arc = &seg;
    } else {
        _s = seg.startAngle();
        GrnPoint a = seg.start().offset(o1, _s + M_PI / 2);
        GrnPoint b = seg.end().offset(o2, _s + M_PI / 2);
        _p1 = a.x();
        _p2 = a.y();
        _p3 = b.x();
        _p4 = b.y();
        _arc = nullptr;
    }
}

// The point moved sideways by o about direction q, ignoring offsets within 0.1.
static GrnPoint shifted(const GrnPoint &p, double o, double q)
{
    if (o > 0.1) return p.offset(o, q + M_PI / 2);
    if (o < -0.1) return p.offset(-o, q - M_PI / 2);
    return p;
}

static bool isVertical(double a)
{
    return std::fabs(a - M_PI / 2) < 0.00001 || std::fabs(a - 3 * M_PI / 2) < 0.00001;
}

GrnPoint GrnCurve::joint(const GrnArc &A, double a, const GrnArc &B, double b, int mode)
{
    double qA = A.endDirection();
    double qB = B.startDirection();
    GrnPoint e = shifted(A.end(), a, qA);
    GrnPoint f = shifted(B.start(), b, qB);
    GrnPoint mid(e, f, 0.5);
    bool vA = isVertical(qA), vB = isVertical(qB);
    if ((vA && vB) ||
        (!vA && !vB && std::fabs(std::tan(qA) - std::tan(qB)) < std::tan(M_PI / 16))) {
        if (mode == 2) return f;
        if (mode == 1) return e;
        return mid;
    }
    double x, y;
    if (vA) {
        x = e.x();
        y = (x - f.x()) * std::tan(qB) + f.y();
    } else if (vB) {
        x = f.x();
        y = (x - e.x()) * std::tan(qA) + e.y();
    } else {
        double ta = std::tan(qA), tb = std::tan(qB);
        x = (f.y() - e.y() + ta * e.x() - tb * f.x()) / (ta - tb);
        y = e.y() + (x - e.x()) * ta;
    }
    GrnPoint p(x, y);
    // A joint far from the two offset ends (nearly parallel edges, one of them vertical or
    // not) falls back to their midpoint.
    if (!std::isfinite(x) || !std::isfinite(y) || p.squaredDistance(mid) > 36) return mid;
    return p;
}

void GrnCurve::setConnector(const GrnArc *U, double a, const GrnArc &S, double b, double c,
                            const GrnArc *D, double d, int mode)
{
    GrnPoint p1, p2;
    if (U) {
        p1 = joint(*U, a, S, b, mode);
    } else {
        double q = S.startDirection();
        p1 = b >= 0 ? S.start().offset(b, q + M_PI / 2) : S.start().offset(-b, q - M_PI / 2);
    }
    if (D) {
        p2 = joint(S, c, *D, d, mode);
    } else {
        double q = S.endDirection();
        p2 = c >= 0 ? S.end().offset(c, q + M_PI / 2) : S.end().offset(-c, q - M_PI / 2);
    }
    setThrough(S, p1, p2);
}

void GrnCurve::setThrough(const GrnArc &S, const GrnPoint &P1, const GrnPoint &P2)
{
    // A chord of (almost) no length has no defined sweep: it becomes a line.
    if (!S.isArc() || P1.squaredDistance(P2) < 1e-18) {
        setLine(P1, P2);
        return;
    }
    GrnArc::Shape shape = S.shape();
    const GrnPoint &K = shape.centre;
    _p1 = K.angleTo(P1);
    _p2 = K.distance(P1);
    _p3 = K.angleTo(P2);
    _p4 = K.distance(P2);
    // The sweep from the first to the second polar angle that runs the segment's way round:
    // of the angles equal to it modulo 2 pi, the one nearest the segment's own sweep. This
    // covers arcs of more than half a circle as well.
    double sweep = _p3 - _p1;
    double ref = shape.arcAngle;
    sweep += 2 * M_PI * std::round((ref - sweep) / (2 * M_PI));
    _s = sweep;
    _arc = &S;
}

void GrnCurve::setLaneEdge(const GrnArc &S, const GrnCurve &E, double fu, double fd)
{
    GrnPoint p1(E.startPoint(), S.start(), fu);
    GrnPoint p2(E.endPoint(), S.end(), fd);
    setThrough(S, p1, p2);
}

namespace {
struct Extent {
    double lo, hi;
};
}  // namespace

// Polar range covered by the curve, as for arcs: lo, hi by the sign of the sweep.
static Extent covered(double p1, double p3, double s)
{
    Extent e;
    double a1 = wrapOnce(p1), a3 = wrapOnce(p3);
    e.lo = s > 0 ? a1 : a3;
    e.hi = s > 0 ? a3 : a1;
    return e;
}

double GrnCurve::minX() const
{
    double v = std::min(startPoint().x(), endPoint().x());
    if (_arc) {
        Extent e = covered(_p1, _p3, _s);
        if (grnAngleCovered(M_PI, e.lo, e.hi)) v = centre().x() - radiusAt(0.5);
    }
    return v;
}

double GrnCurve::minY() const
{
    double v = std::min(startPoint().y(), endPoint().y());
    if (_arc) {
        Extent e = covered(_p1, _p3, _s);
        if (grnAngleCovered(3 * M_PI / 2, e.lo, e.hi)) v = centre().y() - radiusAt(0.5);
    }
    return v;
}

double GrnCurve::maxX() const
{
    double v = std::max(startPoint().x(), endPoint().x());
    if (_arc) {
        Extent e = covered(_p1, _p3, _s);
        if (e.lo > e.hi) v = centre().x() + radiusAt(0.5);
    }
    return v;
}

double GrnCurve::maxY() const
{
    double v = std::max(startPoint().y(), endPoint().y());
    if (_arc) {
        Extent e = covered(_p1, _p3, _s);
        if (grnAngleCovered(M_PI / 2, e.lo, e.hi)) v = centre().y() + radiusAt(0.5);
    }
    return v;
}
