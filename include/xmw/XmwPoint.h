// XmwPoint: an integer point (x, y) in window pixels, taken by every drawing and mouse
// operation of the framework.
#pragma once

#include <ostream>

class XmwPoint {
public:
    XmwPoint() : _x(0), _y(0) {}
    XmwPoint(int x, int y) : _x(x), _y(y) {}
    XmwPoint(const XmwPoint &other) : _x(other._x), _y(other._y) {}
    virtual ~XmwPoint() {}

    XmwPoint &operator=(const XmwPoint &other)
    {
        if (this != &other) copy(other);
        return *this;
    }
    void copy(const XmwPoint &other)
    {
        _x = other._x;
        _y = other._y;
    }
    void set(int x, int y)
    {
        _x = x;
        _y = y;
    }
    int x() const { return _x; }
    int y() const { return _y; }
    void setX(int x) { _x = x; }
    void setY(int y) { _y = y; }

    // x for 0, y for 1, 0 for any other index.
    int operator[](int i) const { return i == 0 ? _x : (i == 1 ? _y : 0); }
    // The Euclidean distance, truncated to an integer.
    int distance(const XmwPoint &other) const;
    bool operator==(const XmwPoint &other) const { return _x == other._x && _y == other._y; }

private:
    int _x;
    int _y;
};

// Writes x, a blank and y.
std::ostream &operator<<(std::ostream &stream, const XmwPoint &point);
