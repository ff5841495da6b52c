#include "GrnArc.h"

#include <algorithm>
#include <cmath>
#include <iostream>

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

GrnArc::GrnArc()
    : _bulge(0), _radius(0), _startAngle(0), _endAngle(0), _arcAngle(0), _length(0), _curved(false)
{}

GrnArc::GrnArc(const GrnPoint &start, const GrnPoint &end, double bulge)
    : _start(start), _end(end), _bulge(bulge), _radius(0), _startAngle(0), _endAngle(0),
      _arcAngle(0), _length(0), _curved(false)
{
    compute();
}

GrnArc::GrnArc(const GrnArc &o)
    : _start(o._start), _end(o._end), _centre(o._centre), _bulge(o._bulge), _radius(o._radius),
      _startAngle(o._startAngle), _endAngle(o._endAngle), _arcAngle(o._arcAngle),
      _length(o._length), _curved(o._curved)
{}

GrnArc::GrnArc(const GrnArc &a, double o)
    : _bulge(a._bulge), _radius(0), _startAngle(0), _endAngle(0), _arcAngle(0), _length(0),
      _curved(a._curved)
{
    if (_curved) {
        _centre = a._centre;
        _arcAngle = a._arcAngle;
        _startAngle = a._startAngle;
        _endAngle = a._endAngle;
        _radius = _bulge < 0 ? a._radius - o : a._radius + o;
        if (_radius < 0) _radius = 0;
        _length = std::fabs(_arcAngle) * _radius;
        _start = _centre.offset(_radius, _startAngle);
        _end = _centre.offset(_radius, _endAngle);
    } else {
        _startAngle = _endAngle = a._startAngle;
        double dir = a._startAngle + M_PI / 2;
        if (!(o > 0)) {
            dir = a._startAngle - M_PI / 2;
            o = -o;
        }
        _start = a._start.offset(o, dir);
        _end = a._end.offset(o, dir);
        _length = a._length;
        _centre = GrnPoint(_start, _end, 0.5);
    }
}

GrnArc::~GrnArc() {}

GrnArc &GrnArc::operator=(const GrnArc &o)
{
    if (this != &o) {
        _start = o._start;
        _end = o._end;
        _centre = o._centre;
        _bulge = o._bulge;
        _radius = o._radius;
        _startAngle = o._startAngle;
        _endAngle = o._endAngle;
        _arcAngle = o._arcAngle;
        _length = o._length;
        _curved = o._curved;
    }
    return *this;
}

int GrnArc::setArc(double startX, double startY, double bulge, double endX, double endY)
{
    _start.set(startX, startY);
    _end.set(endX, endY);
    setBulge(-bulge);
    return 0;
}

void GrnArc::setBulge(double b)
{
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
    if (_curved) {
        double d = _start.angleTo(_end);
        double q = std::atan(std::fabs(_bulge));
        GrnPoint m(_start, _end, 0.5);
        double h = _start.distance(m);
        double s = std::fabs(_bulge * h);
        _radius = (h * h / s + s) * 0.5;
        _arcAngle = _bulge > 0 ? -4 * q : 4 * q;
        double dist = std::fabs(_arcAngle) < M_PI ? _radius - s : s - _radius;
        double dir = (std::fabs(_bulge) - 1) * _bulge > 0 ? d + M_PI / 2 : d - M_PI / 2;
        _centre = m.offset(dist, dir);
        _length = std::fabs(_arcAngle) * _radius;
        _startAngle = _centre.angleTo(_start);
        _endAngle = wrapOnce(_startAngle + _arcAngle);
    } else {
        _radius = 0;
        _arcAngle = 0;
        _centre = GrnPoint(_start, _end, 0.5);
        _length = _start.distance(_end);
        _startAngle = _endAngle = _start.angleTo(_end);
    }
}

GrnPoint GrnArc::pointAt(double t) const
{
    if (_curved) return _centre.offset(_radius, _startAngle + (1 - t) * _arcAngle);
    return GrnPoint(_start, _end, t);
}

GrnPoint GrnArc::offsetPointAt(double t, double o) const
{
    if (_curved) {
        double oo = _bulge > 0 ? o : -o;
        return _centre.offset(_radius + oo, _startAngle + (1 - t) * _arcAngle);
    }
    GrnPoint p(_start, _end, t);
    if (o > 0.1) return p.offset(o, _startAngle + M_PI / 2);
    if (o < -0.1) return p.offset(-o, _startAngle - M_PI / 2);
    return p;
}

double GrnArc::tangentOf(double a) const
{
    if (!_curved) return _startAngle;
    if (_bulge > 0) return a > M_PI / 2 ? a - M_PI / 2 : a + 3 * M_PI / 2;
    return a < 3 * M_PI / 2 ? a + M_PI / 2 : a - 3 * M_PI / 2;
}

double GrnArc::startDirection() const
{
    return tangentOf(_startAngle);
}

double GrnArc::endDirection() const
{
    return _curved ? tangentOf(_endAngle) : _startAngle;
}

double GrnArc::directionAt(double t) const
{
    double r;
    if (!_curved) {
        r = _startAngle;
    } else {
        double a = _startAngle + (1 - t) * _arcAngle;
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
    if (_curved) {
        double a = _centre.angleTo(p);
        double lo = _arcAngle > 0 ? _startAngle : _endAngle;
        double hi = _arcAngle > 0 ? _endAngle : _startAngle;
        if (grnAngleCovered(a, lo, hi)) return _centre.offset(_radius, a);
    } else {
        double x0 = std::min(_start.x(), _end.x()) - tolerance;
        double x1 = std::max(_start.x(), _end.x()) + tolerance;
        double y0 = std::min(_start.y(), _end.y()) - tolerance;
        double y1 = std::max(_start.y(), _end.y()) + tolerance;
        if (p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1) {
            double v = std::sin(_start.angleTo(p) - _startAngle) * _start.distance(p);
            if (v > 0) return p.offset(v, _startAngle - M_PI / 2);
            return p.offset(-v, _startAngle + M_PI / 2);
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
        double lo, hi;
        coveredRange(_arcAngle, _startAngle, _endAngle, lo, hi);
        if (grnAngleCovered(M_PI, lo, hi)) v = _centre.x() - _radius;
    }
    return (float)v;
}

float GrnArc::minY() const
{
    double v = std::min(_start.y(), _end.y());
    if (_curved) {
        double lo, hi;
        coveredRange(_arcAngle, _startAngle, _endAngle, lo, hi);
        if (grnAngleCovered(3 * M_PI / 2, lo, hi)) v = _centre.y() - _radius;
    }
    return (float)v;
}

float GrnArc::maxX() const
{
    double v = std::max(_start.x(), _end.x());
    if (_curved) {
        double lo, hi;
        coveredRange(_arcAngle, _startAngle, _endAngle, lo, hi);
        if (lo > hi) v = _centre.x() + _radius;
    }
    return (float)v;
}

float GrnArc::maxY() const
{
    double v = std::max(_start.y(), _end.y());
    if (_curved) {
        double lo, hi;
        coveredRange(_arcAngle, _startAngle, _endAngle, lo, hi);
        if (grnAngleCovered(M_PI / 2, lo, hi)) v = _centre.y() + _radius;
    }
    return (float)v;
}
