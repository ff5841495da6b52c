// Integer window point.
#include "XmwPoint.h"

#include <climits>
#include <cmath>

int XmwPoint::distance(const XmwPoint &other) const
{
    // The differences in double: two far points must not overflow an int when squared.
    double dx = double(other._x) - double(_x);
    double dy = double(other._y) - double(_y);
    double d = std::sqrt(dx * dx + dy * dy);
    return d >= double(INT_MAX) ? INT_MAX : int(d);
}

std::ostream &operator<<(std::ostream &stream, const XmwPoint &point)
{
    return stream << point.x() << " " << point.y();
}
