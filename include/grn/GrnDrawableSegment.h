// A segment with the widths of its carriageway at both ends and the lane layout. Its arc is
// the left edge of the carriageway, which extends to the right of it.
#ifndef GRNDRAWABLESEGMENT_H
#define GRNDRAWABLESEGMENT_H

#include "GrnSegment.h"

class GrnDrawableSegment : public GrnSegment {
public:
    // Width of one lane unit, metres.
    static constexpr double LaneWidth = 3.66;

    GrnDrawableSegment();
    ~GrnDrawableSegment() override;

    double widthAt(double t) const { return t * _upWidth + (1 - t) * _dnWidth; }
    float upWidth() const { return _upWidth; }
    float dnWidth() const { return _dnWidth; }
    void setWidths(float up, float dn)
    {
        _upWidth = up;
        _dnWidth = dn;
    }

    GrnPoint pointAt(double t) const { return GrnArc::pointAt(t); }
    // The middle and the right edge of the carriageway at t.
    GrnPoint middlePointAt(double t) const;
    GrnPoint farEdgePointAt(double t) const;

    // Lane units and widths at both ends.
    void layoutLanes();
    // The right edge of the carriageway and every lane's right edge.
    void buildLaneCurves();
    // The neighbour arcs the right edge joins at each end, or null; the caller deletes them.
    // The flag is 0 for a reversed arc, else 1.
    GrnArc *upstreamEdge(int &flag) const;
    GrnArc *downstreamEdge(int &flag) const;

private:
    float _upWidth;
    float _dnWidth;
};

#endif
