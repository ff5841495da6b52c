// A curve in world coordinates: a circle arc concentric with a segment's arc (arc form) or a
// straight line (line form). Fractions t run from 1 at the first end point to 0 at the second.
#ifndef GRNCURVE_H
#define GRNCURVE_H

#include "GrnPoint.h"

class GrnArc;

class GrnCurve {
public:
    GrnCurve();
    // The curve parallel to the segment's arc (see setOffset).
    GrnCurve(const GrnArc &segment, double startOffset, double endOffset);
    // A connector curve (see setConnector).
    GrnCurve(const GrnArc *upstream, double upOffset, const GrnArc &segment, double startOffset,
             double endOffset, const GrnArc *downstream, double dnOffset, int mode);
    virtual ~GrnCurve();

    virtual double minX() const;
    virtual double minY() const;
    virtual double maxX() const;
    virtual double maxY() const;

    GrnPoint startPoint() const;
    GrnPoint endPoint() const;
    GrnPoint pointAt(double t) const;
    double directionAt(double t) const;
    double startDirection() const;
    double endDirection() const;
    double radiusAt(double t) const;
    double radialAngleAt(double t) const;
    bool isArc() const { return _arc != nullptr; }
    // The centre of the referenced arc; the origin for a line.
    GrnPoint centre() const;
    double sweepAngle() const { return _s; }
    double p1() const { return _p1; }
    double p2() const { return _p2; }
    double p3() const { return _p3; }
    double p4() const { return _p4; }
    const GrnArc *arc() const { return _arc; }

    // Parallel to the segment's arc, at the start offset at t = 1 and the end offset at t = 0.
    void setOffset(const GrnArc &segment, double startOffset, double endOffset);
    // From the joint with the upstream arc (or the offset start) to the joint with the
    // downstream arc (or the offset end), following the segment.
    void setConnector(const GrnArc *upstream, double upOffset, const GrnArc &segment,
                      double startOffset, double endOffset, const GrnArc *downstream,
                      double dnOffset, int mode);
    // The curve following the segment from p1 to p2.
    void setThrough(const GrnArc &segment, const GrnPoint &p1, const GrnPoint &p2);
    // The curve between the segment's arc (fraction 0) and the edge curve (fraction 1), at the
    // upstream fraction at the start and the downstream fraction at the end.
    void setLaneEdge(const GrnArc &segment, const GrnCurve &edge, double upFraction,
                     double dnFraction);

    // The point where arc a (shifted by offset oa) ends and arc b (shifted by ob) starts.
    static GrnPoint joint(const GrnArc &a, double oa, const GrnArc &b, double ob, int mode);

private:
    void setLine(const GrnPoint &p1, const GrnPoint &p2);

    double _p1, _p2, _p3, _p4;
    double _s;
    const GrnArc *_arc;
};

#endif
