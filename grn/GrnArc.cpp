#include "GrnArc.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <unordered_map>

static const double BulgeEpsilon = 0.00001;

static double wrapOnce(double a)
{
    if (a < 0) return a + 2 * M_PI;
    if (a > 2 * M_PI) return a - 2 * M_PI;
    return a;
}

bool grnAngleCovered(double a, double lo, double hi)
{
    if (lo < hi) return a > lo && a < hi;
    return a > lo || a < hi;
}

namespace {

// The shapes of the arcs that keep theirs, by arc. Few arcs do (parallel copies live while a
// drawing needs them), so a table beside the arcs costs less than room in every arc.
std::unordered_map<const GrnArc *, GrnArc::Shape> &keptShapes()
{
    static auto *shapes = new std::unordered_map<const GrnArc *, GrnArc::Shape>;
    return *shapes;
}

}  // namespace

GrnArc::GrnArc() : _bulge(0), _length(0), _curved(false), _source(NoShape) {}

GrnArc::GrnArc(const GrnPoint &start, const GrnPoint &end, double bulge)
    : _start(start), _end(end), _bulge(bulge), _length(0), _curved(false), _source(NoShape)
{
    compute();
}

GrnArc::GrnArc(const GrnArc &o)
    : _start(o._start), _end(o._end), _bulge(o._bulge), _length(o._length), _curved(o._curved),
      _source(o._source == Kept ? NoShape : o._source)
{
    if (o._source == Kept) setKeptShape(o.shape());
}

GrnArc::GrnArc(const GrnArc &a, double o)
    : _bulge(a._bulge), _length(0), _curved(a._curved), _source(NoShape)
{
    Shape from = a.shape();
    Shape sh;
    if (_curved) {
        sh.centre = from.centre;
        sh.arcAngle = from.arcAngle;
        sh.startAngle = from.startAngle;
        sh.endAngle = from.endAngle;
        sh.radius = _bulge < 0 ? from.radius - o : from.radius + o;
        if (sh.radius < 0) sh.radius = 0;
        _length = std::fabs(sh.arcAngle) * sh.radius;
        _start = sh.centre.offset(sh.radius, sh.startAngle);
        _end = sh.centre.offset(sh.radius, sh.endAngle);
    } else {
        sh.startAngle = sh.endAngle = from.startAngle;
        double dir = from.startAngle + M_PI / 2;
        if (!(o > 0)) {
            dir = from.startAngle - M_PI / 2;
            o = -o;
        }
        _start = a._start.offset(o, dir);
        _end = a._end.offset(o, dir);
        _length = a._length;
        sh.centre = GrnPoint(_start, _end, 0.5);
    }
    setKeptShape(sh);
}

GrnArc::~GrnArc()
{
    dropKeptShape();
}

GrnArc &GrnArc::operator=(const GrnArc &o)
{
    if (this != &o) {
        Shape sh = o._source == Kept ? o.shape() : Shape();
        dropKeptShape();
        _start = o._start;
        _end = o._end;
        _bulge = o._bulge;
        _length = o._length;
        _curved = o._curved;
        if (o._source == Kept)
            setKeptShape(sh);
        else
            _source = o._source;
    }
    return *this;
}

GrnArc::Shape GrnArc::shape() const
{
    switch (_source) {
    case Derived: return derivedShape();
    case Kept: return keptShapes().find(this)->second;
    default: return Shape();
    }
}

GrnArc::Shape GrnArc::derivedShape() const
{
    Shape r;
    if (_curved) {
        double d = _start.angleTo(_end);
        double q = std::atan(std::fabs(_bulge));
        GrnPoint m(_start, _end, 0.5);
        double h = _start.distance(m);
        double s = std::fabs(_bulge * h);
        r.radius = (h * h / s + s) * 0.5;
        r.arcAngle = _bulge > 0 ? -4 * q : 4 * q;
        double dist = std::fabs(r.arcAngle) < M_PI ? r.radius - s : s - r.radius;
        double dir = (std::fabs(_bulge) - 1) * _bulge > 0 ? d + M_PI / 2 : d - M_PI / 2;
        r.centre = m.offset(dist, dir);
        r.startAngle = r.centre.angleTo(_start);
        r.endAngle = wrapOnce(r.startAngle + r.arcAngle);
    } else {
        r.radius = 0;
        r.arcAngle = 0;
        r.centre = GrnPoint(_start, _end, 0.5);
        r.startAngle = r.endAngle = _start.angleTo(_end);
    }
    return r;
}

void GrnArc::keepShape()
{
    if (_source == Derived) setKeptShape(derivedShape());
}

GrnArc::Shape &GrnArc::keptShape()
{
    keepShape();
    if (_source != Kept) setKeptShape(Shape());
    return keptShapes().find(this)->second;
}

void GrnArc::setKeptShape(const Shape &shape)
{
    keptShapes()[this] = shape;
    _source = Kept;
}

void GrnArc::dropKeptShape()
{
    if (_source == Kept) keptShapes().erase(this);
    _source = NoShape;
}

int GrnArc::setArc(double startX, double startY, double bulge, double endX, double endY)
{
    keepShape();
    _start.set(startX, startY);
    _end.set(endX, endY);
    setBulge(-bulge);
    return 0;
}

void GrnArc::setBulge(double b)
{
    keepShape();
    _bulge = b;
    _curved = std::fabs(b) > BulgeEpsilon;
}

void GrnArc::print(std::ostream &os) const
{
    os << "{";
    _start.print(os);
    os << "," << -_bulge << ",";
    _end.print(os);
    os << "}" << std::endl;
}

void GrnArc::compute()
{
    // End points within 0.1 of each other make a straight arc whatever the bulge; every
    // query of the arc then agrees with that kind.
    _curved = std::fabs(_bulge) > BulgeEpsilon && _start.isFar(_end);
    dropKeptShape();
    _source = Derived;
    if (_curved) {
        Shape sh = derivedShape();
        _length = std::fabs(sh.arcAngle) * sh.radius;
    } else {
        _length = _start.distance(_end);
    }
}

GrnPoint GrnArc::pointAt(double t) const
{
    if (_curved) {
        Shape sh = shape();
        return sh.centre.offset(sh.radius, sh.startAngle + (1 - t) * sh.arcAngle);
    }
    return GrnPoint(_start, _end, t);
}

GrnPoint GrnArc::offsetPointAt(double t, double o) const
{
    Shape sh = shape();
    if (_curved) {
        double oo = _bulge > 0 ? o : -o;
        return sh.centre.offset(sh.radius + oo, sh.startAngle + (1 - t) * sh.arcAngle);
    }
    GrnPoint p(_start, _end, t);
    if (o > 0.1) return p.offset(o, sh.startAngle + M_PI / 2);
    if (o < -0.1) return p.offset(-o, sh.startAngle - M_PI / 2);
    return p;
}

double GrnArc::tangentOf(double a) const
{
    if (!_curved) return startAngle();
    if (_bulge > 0) return a > M_PI / 2 ? a - M_PI / 2 : a + 3 * M_PI / 2;
    return a < 3 * M_PI / 2 ? a + M_PI / 2 : a - 3 * M_PI / 2;
}

double GrnArc::startDirection() const
{
    double a = startAngle();
    return _curved ? tangentOf(a) : a;
}

double GrnArc::endDirection() const
{
    Shape sh = shape();
    return _curved ? tangentOf(sh.endAngle) : sh.startAngle;
}

double GrnArc::directionAt(double t) const
{
    Shape sh = shape();
    double r;
    if (!_curved) {
        r = sh.startAngle;
    } else {
        double a = sh.startAngle + (1 - t) * sh.arcAngle;
        r = _bulge > 0 ? a - M_PI / 2 : a + M_PI / 2;
    }
    if (r < 0)
        r += 2 * M_PI;
    else if (r >= 2 * M_PI)
        r -= 2 * M_PI;
    return r;
}

GrnPoint GrnArc::nearestPoint(const GrnPoint &p, double tolerance) const
{
    Shape sh = shape();
    if (_curved) {
        double a = sh.centre.angleTo(p);
        double lo = sh.arcAngle > 0 ? sh.startAngle : sh.endAngle;
        double hi = sh.arcAngle > 0 ? sh.endAngle : sh.startAngle;
        if (grnAngleCovered(a, lo, hi)) return sh.centre.offset(sh.radius, a);
    } else {
        double x0 = std::min(_start.x(), _end.x()) - tolerance;
        double x1 = std::max(_start.x(), _end.x()) + tolerance;
        double y0 = std::min(_start.y(), _end.y()) - tolerance;
        double y1 = std::max(_start.y(), _end.y()) + tolerance;
        if (p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1) {
            double v = std::sin(_start.angleTo(p) - sh.startAngle) * _start.distance(p);
            if (v > 0) return p.offset(v, sh.startAngle - M_PI / 2);
            return p.offset(-v, sh.startAngle + M_PI / 2);
        }
    }
    return _start.distance(p) < _end.distance(p) ? _start : _end;
}

double GrnArc::distanceTo(const GrnPoint &p) const
{
    return p.distance(nearestPoint(p, 0.1));
}

namespace {
// The covered polar range of a curved arc.
void coveredRange(double arcAngle, double startAngle, double endAngle, double &lo, double &hi)
{
    lo = arcAngle > 0 ? startAngle : endAngle;
    hi = arcAngle > 0 ? endAngle : startAngle;
}
}  // namespace

float GrnArc::minX() const
{
    double v = std::min(_start.x(), _end.x());
    if (_curved) {
        Shape sh = shape();
        double lo, hi;
        coveredRange(sh.arcAngle, sh.startAngle, sh.endAngle, lo, hi);
        if (grnAngleCovered(M_PI, lo, hi)) v = sh.centre.x() - sh.radius;
    }
    return (float)v;
}

float GrnArc::minY() const
{
    double v = std::min(_start.y(), _end.y());
    if (_curved) {
        Shape sh = shape();
        double lo, hi;
        coveredRange(sh.arcAngle, sh.startAngle, sh.endAngle, lo, hi);
        if (grnAngleCovered(3 * M_PI / 2, lo, hi)) v = sh.centre.y() - sh.radius;
    }
    return (float)v;
}

float GrnArc::maxX() const
{
    double v = std::max(_start.x(), _end.x());
    if (_curved) {
        Shape sh = shape();
        double lo, hi;
        coveredRange(sh.arcAngle, sh.startAngle, sh.endAngle, lo, hi);
        if (lo > hi) v = sh.centre.x() + sh.radius;
    }
    return (float)v;
}

float GrnArc::maxY() const
{
    double v = std::max(_start.y(), _end.y());
    if (_curved) {
        Shape sh = shape();
        double lo, hi;
        coveredRange(sh.arcAngle, sh.startAngle, sh.endAngle, lo, hi);
        if (grnAngleCovered(M_PI / 2, lo, hi)) v = sh.centre.y() + sh.radius;
    }
    return (float)v;
}
