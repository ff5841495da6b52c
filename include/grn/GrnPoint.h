// A point in the plane (native or world coordinates). A plain value: no virtual functions, so
// that the arcs of every segment stay small.
#ifndef GRNPOINT_H
#define GRNPOINT_H

#include <iosfwd>

class GrnPoint {
public:
    GrnPoint() : _x(0), _y(0) {}
    GrnPoint(double x, double y) : _x(x), _y(y) {}
    GrnPoint(const GrnPoint &p) : _x(p._x), _y(p._y) {}
    // a * t + b * (1 - t): t = 1 gives a, t = 0 gives b.
    GrnPoint(const GrnPoint &a, const GrnPoint &b, double t)
        : _x(a._x * t + b._x * (1 - t)), _y(a._y * t + b._y * (1 - t))
    {}

    GrnPoint &operator=(const GrnPoint &p)
    {
        if (this != &p) {
            _x = p._x;
            _y = p._y;
        }
        return *this;
    }
    GrnPoint &set(double x, double y)
    {
        _x = x;
        _y = y;
        return *this;
    }
    int init(double x, double y)
    {
        _x = x;
        _y = y;
        return 0;
    }
    // x, one blank, y, in the stream's current number format.
    void print(std::ostream &os) const;

    double x() const { return _x; }
    double y() const { return _y; }
    double operator[](int i) const { return i == 0 ? _x : _y; }

    GrnPoint offset(double distance, double angle) const;
    GrnPoint interpolate(const GrnPoint &other, double t) const
    {
        return GrnPoint(*this, other, t);
    }
    double squaredDistance(const GrnPoint &other) const
    {
        double dx = other._x - _x, dy = other._y - _y;
        return dx * dx + dy * dy;
    }
    double distance(const GrnPoint &other) const;
    // Direction from this point to the other, in [0, 2 pi); 0 for coincident points.
    double angleTo(const GrnPoint &other) const;

    bool operator==(const GrnPoint &p) const { return _x == p._x && _y == p._y; }
    bool operator!=(const GrnPoint &p) const { return !(*this == p); }
    bool isWithin(const GrnPoint &other, double tolerance) const;
    bool isNear(const GrnPoint &other) const { return isWithin(other, 0.1); }
    bool isFar(const GrnPoint &other) const { return !isNear(other); }

private:
    double _x, _y;
};

std::ostream &operator<<(std::ostream &os, const GrnPoint &p);

#endif
