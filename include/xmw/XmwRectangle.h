// XmwRectangle: a bar between two corners (p1 upper left, p2 lower right), filled from the left
// by a fraction, with its name below it and its value inside. The font is selected through the
// area, so that the area measures texts with the font they are drawn in.
#pragma once

#include "BaseString.h"
#include "XmwPoint.h"

#include <X11/Intrinsic.h>

class XmwDrawingArea;

class XmwRectangle {
public:
    // The area must exist (assertion "_area != __null"). Font: the area's current font; both
    // corners (0, 0); fill fraction 1; fill the area's foreground, text colour its background,
    // outline black.
    explicit XmwRectangle(XmwDrawingArea *area);
    virtual ~XmwRectangle() {}

    // None of these draws.
    virtual void setP1(const XmwPoint &p) { _p1 = p; }
    virtual void setP2(const XmwPoint &p) { _p2 = p; }
    virtual void setHeight(int h) { _p2.setY(_p1.y() + h); }
    virtual void setWidth(int w) { _p2.setX(_p1.x() + w); }
    virtual void draw();
    // Both corners, then draw.
    virtual void set(const XmwPoint &p1, const XmwPoint &p2);
    virtual void set(int x1, int y1, int x2, int y2);
    // p1.x <= x <= p2.x and p1.y <= y <= p2.y.
    virtual bool contains(const XmwPoint &p);

    // The filled width of a bar width: width x fraction rounded (fraction NaN counts as 0 and
    // is held within 0 .. 1).
    static int filledWidth(int width, float fraction);

    // Selects the font in the area and remembers it with its height (null is ignored).
    void setFont(XFontStruct *font);
    XFontStruct *font() const { return _font; }
    int fontHeight() const { return _fontHeight; }
    const char *name() const { return _name.c_str(); }
    void setName(const char *text) { _name = text; }
    const char *value() const { return _value.c_str(); }
    void setValue(const char *text) { _value = text; }
    float fillFraction() const { return _fillFraction; }
    void setFillFraction(float f) { _fillFraction = f; }
    const XmwPoint &p1() const { return _p1; }
    const XmwPoint &p2() const { return _p2; }
    Pixel fillColor() const { return _fillColor; }
    void setFillColor(Pixel c) { _fillColor = c; }
    Pixel textColor() const { return _textColor; }
    void setTextColor(Pixel c) { _textColor = c; }
    Pixel outlineColor() const { return _outlineColor; }
    void setOutlineColor(Pixel c) { _outlineColor = c; }
    XmwDrawingArea *area() const { return _area; }
    void setArea(XmwDrawingArea *area) { _area = area; }

protected:
    XmwDrawingArea *_area;
    BaseString _name;
    BaseString _value;
    XFontStruct *_font;
    int _fontHeight;
    float _fillFraction;
    XmwPoint _p1;
    XmwPoint _p2;
    Pixel _fillColor;
    Pixel _textColor;
    Pixel _outlineColor;

private:
    XmwRectangle(const XmwRectangle &) = delete;
    XmwRectangle &operator=(const XmwRectangle &) = delete;
};
