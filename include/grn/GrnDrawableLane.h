// A lane with its right edge as a curve and its widths at both ends.
#ifndef GRNDRAWABLELANE_H
#define GRNDRAWABLELANE_H

#include "GrnCurve.h"
#include "GrnLane.h"

class GrnDrawableLane : public GrnLane, public GrnCurve {
public:
    GrnDrawableLane();
    ~GrnDrawableLane() override;

    double widthAt(double t) const { return t * _upWidth + (1 - t) * _dnWidth; }
    float upWidth() const { return _upWidth; }
    float dnWidth() const { return _dnWidth; }
    short upCount() const { return _upCount; }
    short dnCount() const { return _dnCount; }
    void setLayout(float upWidth, float dnWidth, int upCount, int dnCount);

    // The right edge, the middle and the left edge of the lane at t.
    GrnPoint edgePointAt(double t) const { return GrnCurve::pointAt(t); }
    GrnPoint centrePointAt(double t) const;
    GrnPoint farEdgePointAt(double t) const;

private:
    float _upWidth;
    float _dnWidth;
    short _upCount;
    short _dnCount;
};

#endif
