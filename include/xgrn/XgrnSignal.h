// A signal drawn by the shape of its control station's type, coloured by its state; drawn in
// exclusive-or mode and updated in place.
#ifndef XGRNSIGNAL_H
#define XGRNSIGNAL_H

#include "GrnSignal.h"
#include "XmwDrawingArea.h"

class XgrnDrawingArea;

class XgrnSignal : public virtual GrnSignal {
public:
    XgrnSignal();
    ~XgrnSignal() override;

    void computePosition() override;
    // The (primary, secondary) pair of a state, pixels; shared, overwritten by the next call.
    const unsigned long *stateColors(int state) override;
    int draw(XgrnDrawingArea *area) override;
    const GrnPoint &position() const override { return _position; }

    virtual bool isTypeShown(XgrnDrawingArea *area) const;
    virtual bool drawShape(XgrnDrawingArea *area);
    virtual bool drawDisc(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawDiscAt(XgrnDrawingArea *area, const unsigned long *colors, double angle);
    virtual bool drawArrow(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawCross(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawCrossedBox(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawFilledBox(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawCrossedSides(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawBar(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawBooth(XgrnDrawingArea *area, const unsigned long *colors);
    virtual bool drawStateText(XgrnDrawingArea *area, Pixel c, const char *format);
    virtual bool drawPlainBar(XgrnDrawingArea *area, Pixel c);
    virtual bool drawMovements(XgrnDrawingArea *area);
    virtual bool drawMovement(XgrnDrawingArea *area, double direction, int linkIndex,
                              int fieldIndex);

    double direction() const { return _direction; }
    int drawnState() const { return _drawnState; }
    bool isDrawn() const { return _drawn != 0; }

private:
    // The point at distance d from the position in direction a, as a visible pixel.
    bool pixelAt(XgrnDrawingArea *area, double d, double a, XPoint &out) const;
    bool fourPoints(XgrnDrawingArea *area, double d, XPoint *p) const;
    bool barEnds(XgrnDrawingArea *area, bool laneOnly, XPoint &a, XPoint &b, double &h) const;

    GrnPoint _position;
    double _direction;
    int _drawnState;
    short _drawn;
};

#endif
