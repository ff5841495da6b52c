// A segment drawn as its carriageway's left edge (and, in the lane view, its lanes), coloured
// and sized by the view's codes; it keeps the box that culls and indexes it.
#ifndef XGRNSEGMENT_H
#define XGRNSEGMENT_H

#include "GrnDrawableSegment.h"
#include "XmwDrawingArea.h"

class XgrnDrawingArea;

class XgrnSegment : public GrnDrawableSegment {
public:
    enum { Drawn = 0x1000, Selected = 0x2000 };
    XgrnSegment();
    ~XgrnSegment() override;

    float minX() const override { return _bounds[0]; }
    float minY() const override { return _bounds[1]; }
    float maxX() const override { return _bounds[2]; }
    float maxY() const override { return _bounds[3]; }
    // The model's organisation, then the bounds.
    void organize() override;

    virtual int thickness(XgrnDrawingArea *area);
    // Kind 2 the segment line, 1 the right curb.
    virtual Pixel color(XgrnDrawingArea *area, int kind);
    virtual void setColor(Pixel c) { _color = c; }

    // The box of the arc and of the rightmost lane's curve once it exists; until then the arc's
    // box grown by the carriageway's width, which holds the whole carriageway.
    void computeBounds();
    bool isVisible(XgrnDrawingArea *area) const;
    bool draw(XgrnDrawingArea *area);
    bool highlight(XgrnDrawingArea *area, Pixel c);

    // The view's state values; -1 when the view has no value for the segment.
    float density(XgrnDrawingArea *area) const;
    float speed(XgrnDrawingArea *area) const;
    float flow(XgrnDrawingArea *area) const;

    int highlightWidth() const { return _highlightWidth; }
    void setHighlightWidth(int w) { _highlightWidth = w; }
    int lastThickness() const { return _thickness; }
    Pixel lastColor() const { return _color; }
    bool isDrawn() const { return testStateBits(Drawn) != 0; }

private:
    int _highlightWidth;
    int _thickness;
    Pixel _color;
    float _bounds[4];
    bool _curvesBuilt;

    friend class XgrnNetwork;
};

#endif
