// A circular arc (or a straight line) from a start point to an end point, given by a bulge.
// The stored bulge has the opposite sign of the network file's: positive is clockwise.
// Positions along the arc are fractions t, 1 at the start and 0 at the end; sideways offsets
// are positive to the left of the direction of travel.
#ifndef GRNARC_H
#define GRNARC_H

#include "GrnPoint.h"
#include <iosfwd>

class GrnArc {
public:
    GrnArc();
    // Stores the bulge unchanged and computes the arc.
    GrnArc(const GrnPoint &start, const GrnPoint &end, double bulge);
    GrnArc(const GrnArc &other);
    // The parallel arc at a sideways distance.
    GrnArc(const GrnArc &other, double distance);
    virtual ~GrnArc();
    GrnArc &operator=(const GrnArc &other);

    // Sets start and end and stores the negated bulge of the file; does not compute.
    virtual int setArc(double startX, double startY, double bulge, double endX, double endY);
    // "{" start "," bulge as in the file "," end "}" and an end of line.
    virtual void print(std::ostream &os) const;
    virtual float minX() const;
    virtual float minY() const;
    virtual float maxX() const;
    virtual float maxY() const;

    void compute();

    const GrnPoint &start() const { return _start; }
    const GrnPoint &end() const { return _end; }
    GrnPoint centre() const { return shape().centre; }
    double bulge() const { return _bulge; }
    double radius() const { return shape().radius; }
    double startAngle() const { return shape().startAngle; }
    double endAngle() const { return shape().endAngle; }
    double arcAngle() const { return shape().arcAngle; }
    double length() const { return _length; }
    // Curved: |bulge| above 0.00001 and the end points not within 0.1 of each other (as
    // computed; before the first computation only the bulge decides).
    bool isArc() const { return _curved; }
    GrnPoint midpoint() const { return pointAt(0.5); }

    // Changing the ends or the bulge of a computed arc keeps its centre, radius and angles
    // until the next computation.
    void setStart(const GrnPoint &p)
    {
        keepShape();
        _start = p;
    }
    void setEnd(const GrnPoint &p)
    {
        keepShape();
        _end = p;
    }
    void setCentre(const GrnPoint &p) { keptShape().centre = p; }
    void setBulge(double b);
    void setRadius(double r) { keptShape().radius = r; }
    void setStartAngle(double a) { keptShape().startAngle = a; }
    void setEndAngle(double a) { keptShape().endAngle = a; }
    void setArcAngle(double a) { keptShape().arcAngle = a; }
    void setLength(double l) { _length = l; }

    GrnPoint pointAt(double t) const;
    GrnPoint offsetPointAt(double t, double distance) const;
    double startDirection() const;
    double endDirection() const;
    double directionAt(double t) const;
    GrnPoint nearestPoint(const GrnPoint &p, double tolerance) const;
    double distanceTo(const GrnPoint &p) const;

    // Tangent direction for a polar angle about the centre, as the start and end directions use.
    double tangentOf(double polarAngle) const;

    // Centre, radius and angles of an arc.
    struct Shape {
        GrnPoint centre;
        double radius = 0, startAngle = 0, endAngle = 0, arcAngle = 0;
    };
    // All of them at once (cheaper than one by one for an arc that derives them).
    Shape shape() const;

protected:
    GrnPoint _start, _end;
    double _bulge;
    double _length;
    bool _curved;

private:
    // Where centre, radius and angles come from. Most arcs (every segment's) derive them
    // from their ends and bulge when asked, which keeps them small; an arc whose shape is
    // not its ends' (a parallel copy, one changed after its computation) keeps it in a table
    // beside the arcs.
    enum ShapeSource : unsigned char {
        NoShape,  // never computed: all zero
        Derived,  // computed: derived from the ends and the bulge when asked
        Kept      // in the table of kept shapes
    };
    Shape derivedShape() const;
    // Makes the current shape a kept one (nothing when it is kept already).
    void keepShape();
    Shape &keptShape();
    void setKeptShape(const Shape &shape);
    void dropKeptShape();

    ShapeSource _source;
};

// Polar angle range test shared by arcs and curves: lo and hi as seen from the centre,
// wrapping through the zero direction when lo > hi.
bool grnAngleCovered(double a, double lo, double hi);

#endif
