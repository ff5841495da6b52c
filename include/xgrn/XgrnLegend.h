// The key of a network view, drawn inside the picture: the segment colour code's entries or
// colour scale, and the sensor colour code's.
#ifndef XGRNLEGEND_H
#define XGRNLEGEND_H

#include "XmwDrawingArea.h"
#include "XmwPoint.h"

class GrnNormalizer;
class XgrnDrawingArea;

class XgrnLegend {
public:
    explicit XgrnLegend(XgrnDrawingArea *area);
    virtual ~XgrnLegend();

    virtual void placeDefault(XgrnDrawingArea *area);
    // Moves the key and turns the window's legend toggle on (without its callback).
    virtual void moveTo(XgrnDrawingArea *area, const XmwPoint &p);
    // Bit 1 the segment key, bit 2 the sensor key.
    virtual void draw(XgrnDrawingArea *area, int parts);
    virtual void drawSegmentKey(XgrnDrawingArea *area);
    virtual void drawSensorKey(XgrnDrawingArea *area);
    virtual void drawColorScale(XgrnDrawingArea *area, const char *title, const GrnNormalizer *n,
                                double divisor, int steps);
    virtual void drawItem(XgrnDrawingArea *area, Pixel c, const char *text, int advance,
                          int length);
    virtual void drawItem(XgrnDrawingArea *area, Pixel c, const char *text, int advance);
    virtual void drawTextItem(XgrnDrawingArea *area, Pixel c, const char *text, int width,
                              int height, int offset);
    virtual void drawSquareItem(XgrnDrawingArea *area, Pixel c, const char *text, int offset);
    virtual void drawBarItem(XgrnDrawingArea *area, Pixel c, const char *text, int offset);
    virtual void finish() {}

    const XmwPoint &position() const { return _position; }
    int offset() const { return _offset; }

private:
    void title(XgrnDrawingArea *area, const char *text);

    XmwPoint _position;
    int _offset;
};

#endif
