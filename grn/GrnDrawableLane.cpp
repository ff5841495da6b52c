#include "GrnDrawableLane.h"

#include <cmath>

GrnDrawableLane::GrnDrawableLane() : _upWidth(0), _dnWidth(0), _upCount(0), _dnCount(0) {}

GrnDrawableLane::~GrnDrawableLane() {}

void GrnDrawableLane::setLayout(float upWidth, float dnWidth, int upCount, int dnCount)
{
    _upWidth = upWidth;
    _dnWidth = dnWidth;
    _upCount = (short)upCount;
    _dnCount = (short)dnCount;
}

GrnPoint GrnDrawableLane::centrePointAt(double t) const
{
    return edgePointAt(t).offset(0.5 * widthAt(t), directionAt(t) + M_PI / 2);
}

GrnPoint GrnDrawableLane::farEdgePointAt(double t) const
{
    return edgePointAt(t).offset(widthAt(t), directionAt(t) + M_PI / 2);
}
