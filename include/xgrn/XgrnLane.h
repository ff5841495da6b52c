// A lane drawn as its right edge (the rightmost lane), as a dotted line to its right
// neighbour, and with marks for its lane-use rules.
#ifndef XGRNLANE_H
#define XGRNLANE_H

#include "GrnDrawableLane.h"
#include "XmwDrawingArea.h"

class XgrnDrawingArea;

class XgrnLane : public GrnDrawableLane {
public:
    XgrnLane();
    ~XgrnLane() override;
    virtual Pixel color(XgrnDrawingArea *area);
    virtual void setColor(Pixel c) { _color = c; }
    virtual bool draw(XgrnDrawingArea *area);
    virtual bool drawEdge(XgrnDrawingArea *area);
    virtual bool drawDots(XgrnDrawingArea *area);
    virtual bool drawMarks(XgrnDrawingArea *area);
    virtual bool highlight(XgrnDrawingArea *area, Pixel c);
    // Pieces of the right edge's polyline at the area's scale.
    int edgePieces(XgrnDrawingArea *area) const;
    // Dots along the lane: one about every 10 metres, at least 1.
    int dotSteps() const;

private:
    Pixel _color;
};

#endif
