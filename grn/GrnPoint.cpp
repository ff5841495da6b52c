#include "GrnPoint.h"

#include <cmath>
#include <iomanip>
#include <iostream>

void GrnPoint::print(std::ostream &os) const
{
    os << _x << " " << _y;
}

GrnPoint GrnPoint::offset(double distance, double angle) const
{
    return GrnPoint(_x + distance * std::cos(angle), _y + distance * std::sin(angle));
}

double GrnPoint::distance(const GrnPoint &other) const
{
    return std::sqrt(squaredDistance(other));
}

double GrnPoint::angleTo(const GrnPoint &other) const
{
    double dx = other._x - _x, dy = other._y - _y;
    double s = dx * dx + dy * dy;
    if (!(s > 1e-10)) return 0;
    double c = dx / std::sqrt(s);
    if (c > 1)
        c = 1;
    else if (c < -1)
        c = -1;
    double a = std::acos(c);
    return dy < 0 ? 2 * M_PI - a : a;
}

bool GrnPoint::isWithin(const GrnPoint &other, double tolerance) const
{
    return std::fabs(_y - other._y) < tolerance && std::fabs(_x - other._x) < tolerance;
}

std::ostream &operator<<(std::ostream &os, const GrnPoint &p)
{
    std::streamsize precision = os.precision();
    os << std::setw(8) << std::setprecision(8) << p.x() << " " << std::setw(8)
       << std::setprecision(8) << p.y();
    os.precision(precision);
    return os;
}
