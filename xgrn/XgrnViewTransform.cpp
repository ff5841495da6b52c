#include "XgrnViewTransform.h"

#include "GrnParameter.h"

#include <cmath>

namespace {
const double Huge = 5.99e307;
const double TwoPi = 2.0 * M_PI;
}  // namespace

int xgrnRound(double v)
{
    double r = v + 0.5;
    if (!(r > -2.0e9)) return r != r ? 0 : -2000000000;
    if (r > 2.0e9) return 2000000000;
    return (int)r;
}

double xgrnWrapAngle(double a)
{
    if (a < 0) return a + TwoPi;
    if (a >= TwoPi) return a - TwoPi;
    return a;
}

XgrnViewTransform::XgrnViewTransform() : _width(0), _height(0)
{
    reset();
}

void XgrnViewTransform::reset()
{
    setAngle(0.0);
    _scale = 0.0;
    setBox(-Huge, Huge, Huge, -Huge);
    _minScale = 0.02;
    _maxScale = 10.0;
    _colorRow = 1.0f;
    _detail = 0;
    _labelStep = 1;
    _widthScale = 0;
}

void XgrnViewTransform::setAngle(double a)
{
    _angle = a;
    _sine = std::sin(a);
    _cosine = std::cos(a);
}

void XgrnViewTransform::setBox(double minX, double maxY, double maxX, double minY)
{
    _box[MinX] = minX;
    _box[MaxY] = maxY;
    _box[MaxX] = maxX;
    _box[MinY] = minY;
}

double XgrnViewTransform::setScale(double s)
{
    if (s < _minScale)
        _scale = _minScale;
    else if (s > _maxScale)
        _scale = _maxScale;
    else
        _scale = s;
    updateDetailLevel();
    updateWorldBox();
    return _scale;
}

int XgrnViewTransform::fontIndex(int nSizes) const
{
    if (nSizes < 1 || _maxScale <= _minScale) return 0;
    float factor = (float)(nSizes - 1) / (float)(_maxScale - _minScale);
    float index = (float)((_scale - _minScale) * factor + 0.5);
    return (int)index;
}

void XgrnViewTransform::updateDetailLevel()
{
    int a = lanePixels();
    if (a > GrnParameter::resolution(3))
        _detail = 4;
    else if (a > GrnParameter::resolution(2))
        _detail = 3;
    else if (a > GrnParameter::resolution(1))
        _detail = 2;
    else if (a > GrnParameter::resolution(0))
        _detail = 1;
    else
        _detail = 0;
    _colorRow = _detail <= 1 ? 1.0f : 0.0f;
    int step = xgrnRound(a * 0.1);
    _labelStep = (short)(step < 1 ? 1 : step);
    _widthScale = xgrnRound(_scale * 18.3);
}

void XgrnViewTransform::updateWorldBox()
{
    if (_scale > 1e-8) {
        // The world box around the turned window: every point the window shows lies in it,
        // so that culling by the box never leaves out what is on screen.
        double hw = _width * 0.5 / _scale, hh = _height * 0.5 / _scale;
        double c = std::fabs(_cosine), s = std::fabs(_sine);
        double ex = hw * c + hh * s, ey = hw * s + hh * c;
        setBox(_centre.x() - ex, _centre.y() + ey, _centre.x() + ex, _centre.y() - ey);
    } else {
        setBox(-Huge, Huge, Huge, -Huge);
    }
}

GrnPoint XgrnViewTransform::worldToScreen(const GrnPoint &p) const
{
    double dx = p.x() - _centre.x(), dy = p.y() - _centre.y();
    return GrnPoint(_width * 0.5 + (dx * _cosine - dy * _sine) * _scale,
                    _height * 0.5 - _scale * (dx * _sine + dy * _cosine));
}

GrnPoint XgrnViewTransform::screenToWorld(int px, int py) const
{
    double u = px - _width * 0.5, v = _height * 0.5 - py;
    double s = _scale > 1e-12 ? _scale : 1e-12;
    return GrnPoint(_centre.x() + (u * _cosine + v * _sine) / s,
                    _centre.y() + (-u * _sine + v * _cosine) / s);
}

bool XgrnViewTransform::worldToPixel(const GrnPoint &p, int &x, int &y) const
{
    GrnPoint s = worldToScreen(p);
    x = xgrnRound(s.x());
    y = xgrnRound(s.y());
    return isVisible(p);
}

bool XgrnViewTransform::isVisible(const GrnPoint &p) const
{
    return _box[MinX] <= p.x() && p.x() <= _box[MaxX] && _box[MinY] <= p.y() && p.y() <= _box[MaxY];
}

bool XgrnViewTransform::isNearVisible(const GrnPoint &p, double m) const
{
    return _box[MinX] - m <= p.x() && p.x() <= _box[MaxX] + m && _box[MinY] - m <= p.y() &&
           p.y() <= _box[MaxY] + m;
}

bool XgrnViewTransform::boxVisible(double x0, double y0, double x1, double y1) const
{
    return _box[MaxX] >= x0 && x1 >= _box[MinX] && _box[MaxY] >= y0 && y1 >= _box[MinY];
}

namespace {
// The parameter range [t0, t1] of one axis of the clip.
void clipAxis(double a, double b, double size, double &t0, double &t1)
{
    double d = a - b;
    if (d > 0.1) {
        t0 = -b / d;
        t1 = (size - b) / d;
    } else if (d < -0.1) {
        t0 = (size - b) / d;
        t1 = -b / d;
    } else if (0 < a && a < size) {
        t0 = 0;
        t1 = 1;
    } else {
        t0 = 1;
        t1 = 0;
    }
}
}  // namespace

bool XgrnViewTransform::clipLine(const GrnPoint &a, const GrnPoint &b, int &x1, int &y1, int &x2,
                                 int &y2) const
{
    GrnPoint A = worldToScreen(a), B = worldToScreen(b);
    double tx0, tx1, ty0, ty1;
    clipAxis(A.x(), B.x(), _width, tx0, tx1);
    clipAxis(A.y(), B.y(), _height, ty0, ty1);
    double t0 = std::max(std::max(tx0, ty0), 0.0);
    double t1 = std::min(std::min(tx1, ty1), 1.0);
    if (!(t0 < t1)) return false;
    GrnPoint p1(A, B, t1), p0(A, B, t0);
    x1 = xgrnRound(p1.x());
    y1 = xgrnRound(p1.y());
    x2 = xgrnRound(p0.x());
    y2 = xgrnRound(p0.y());
    return true;
}

int XgrnViewTransform::arcPieces(double r, double phi, double len) const
{
    if (!(_scale > 0)) return 1;
    double d = 1.0 / _scale;
    double step = std::acos(1.0 - d / std::fabs(r));
    double n = std::ceil(std::fabs(phi / step));
    if (!(n >= 1.0)) return 1;
    double limit = std::ceil(std::fabs(len) / d);
    if (n > limit) n = limit;
    if (!(n >= 1.0)) return 1;
    return n > 1e6 ? 1000000 : (int)n;
}

bool XgrnViewTransform::boxScale(int x1, int y1, int x2, int y2, double &s) const
{
    if (x2 == x1 || y2 == y1) return false;
    double fx = std::fabs((double)(_width / (x2 - x1)) * _scale);
    double fy = std::fabs((double)(_height / (y2 - y1)) * _scale);
    s = std::min(fx, fy);
    return true;
}

bool XgrnViewTransform::panPixel(int direction, double f, int &px, int &py) const
{
    static const double table[9] = {1.25, 1.5, 1.75, 1.0, 0.0, 0.0, 0.75, 0.5, 0.25};
    if (direction < 1 || direction > 9 || direction == 5) return false;
    double a = table[direction - 1] * M_PI;
    px = xgrnRound((std::cos(a) * f + 0.5) * _width);
    py = xgrnRound((0.5 - f * std::sin(a)) * _height);
    return true;
}

void XgrnViewTransform::home(double ww, double wh, const GrnPoint &c, double rotation)
{
    double sx = ww > 0 ? _width / ww : _maxScale;
    double sy = wh > 0 ? _height / wh : _maxScale;
    _centre = c;
    setAngle(rotation);
    setScale(std::min(sx, sy));
}

bool XgrnViewTransform::gridRange(double g, double worldMin, double worldMax, double lo, double hi,
                                  double &first, long &count) const
{
    count = 0;
    if (!(g > 0) || !(g * _scale >= 1.0)) return false;
    // The grid runs from two steps before the world's rounded-down minimum to two steps after
    // its rounded-up maximum; only the part inside [lo, hi] is walked.
    double s = std::floor(worldMin / g) * g - 2 * g;
    double e = std::ceil(worldMax / g) * g + 2 * g;
    double k0 = std::max(0.0, std::ceil((lo - s) / g));
    double k1 = std::floor((std::min(hi, e + 0.00001) - s) / g);
    if (!(k1 >= k0)) return false;
    first = s + k0 * g;
    count = (long)(k1 - k0) + 1;
    return true;
}

std::string xgrnDemoBaseName(const std::string &fileName)
{
    size_t slash = fileName.rfind('/');
    size_t from = slash == std::string::npos ? 0 : slash + 1;
    std::string dir = fileName.substr(0, from), name = fileName.substr(from);
    size_t at = name.find("network");
    if (at != std::string::npos) name.replace(at, 7, "i3d");
    size_t cut = name.find(".dat");
    if (cut == std::string::npos) cut = name.rfind('.');
    if (cut != std::string::npos) name.erase(cut);
    return dir + name;
}
