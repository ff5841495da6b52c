// XmwIndicator: an abstract marker on a drawing area with a name and a value text, a position
// and three colours (fill, also of the texts; background; outline). Its fonts are selected
// through the area, so that the area measures texts with the font they are drawn in.
#pragma once

#include "BaseString.h"
#include "XmwPoint.h"

#include <X11/Intrinsic.h>

class XmwDrawingArea;

class XmwIndicator {
public:
    // The area must exist (assertion "_area != __null"). The name font is the area's current
    // font; fill is the area's foreground, background its background, outline black.
    explicit XmwIndicator(XmwDrawingArea *area);
    virtual ~XmwIndicator() {}

    // Stores the position (no drawing).
    virtual void setPosition(const XmwPoint &p) { _position = p; }
    virtual void draw() = 0;
    virtual bool contains(const XmwPoint &) { return false; }

    // setPosition, then draw.
    void moveTo(const XmwPoint &p);
    void moveTo(int x, int y);

    // Selects the font in the area and remembers it with its height (null is ignored).
    void setNameFont(XFontStruct *font);
    void setValueFont(XFontStruct *font);
    XFontStruct *nameFont() const { return _nameFont; }
    XFontStruct *valueFont() const { return _valueFont; }
    int nameFontHeight() const { return _nameFontHeight; }
    int valueFontHeight() const { return _valueFontHeight; }

    const char *name() const { return _name.c_str(); }
    void setName(const char *text) { _name = text; }
    const char *value() const { return _value.c_str(); }
    void setValue(const char *text) { _value = text; }
    const XmwPoint &position() const { return _position; }
    Pixel fillColor() const { return _fillColor; }
    void setFillColor(Pixel c) { _fillColor = c; }
    Pixel backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Pixel c) { _backgroundColor = c; }
    Pixel outlineColor() const { return _outlineColor; }
    void setOutlineColor(Pixel c) { _outlineColor = c; }
    XmwDrawingArea *area() const { return _area; }
    void setArea(XmwDrawingArea *area) { _area = area; }

protected:
    // True when the area can show the figure (it exists and its widget is realized).
    bool canDraw() const;

    XmwDrawingArea *_area;
    BaseString _name;
    BaseString _value;
    XFontStruct *_nameFont;
    int _nameFontHeight;
    XFontStruct *_valueFont;
    int _valueFontHeight;
    XmwPoint _position;
    Pixel _fillColor;
    Pixel _backgroundColor;
    Pixel _outlineColor;

private:
    XmwIndicator(const XmwIndicator &) = delete;
    XmwIndicator &operator=(const XmwIndicator &) = delete;
};
