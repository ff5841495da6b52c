// A sensor drawn as a small rectangle on its lane (or across the link), coloured by its
// measurements, with an optional label; drawn in exclusive-or mode and updated in place.
#ifndef XGRNSENSOR_H
#define XGRNSENSOR_H

#include "BaseString.h"
#include "GrnSensor.h"
#include "XmwDrawingArea.h"

#include <X11/Xlib.h>

class XgrnDrawingArea;

class XgrnSensor : public GrnSensor {
public:
    XgrnSensor();
    ~XgrnSensor() override;

    int draw(XgrnDrawingArea *area) override;
    void computePosition() override;
    const GrnPoint &position() const override { return _position; }

    virtual void erase(XgrnDrawingArea *area);
    virtual Pixel color(XgrnDrawingArea *area);
    virtual bool computeMarker(XgrnDrawingArea *area);
    // The label text for the current symbols; empty when the sensor has none.
    virtual BaseString label(XgrnDrawingArea *area);

    double direction() const { return _direction; }
    bool isDrawn() const { return _drawn != 0; }
    const XPoint *marker() const { return _marker; }
    const BaseString &lastLabel() const { return _label; }

private:
    void drawMarker(XgrnDrawingArea *area, Pixel c, const BaseString &text);

    XPoint _marker[5];
    GrnPoint _position;
    float _direction;
    Pixel _color;
    short _drawn;
    BaseString _label;
};

#endif
