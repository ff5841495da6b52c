// A partly filled bar on a drawing area.
#include "XmwRectangle.h"

#include "BaseException.h"
#include "XmwColor.h"
#include "XmwDrawingArea.h"

#include <cmath>

XmwRectangle::XmwRectangle(XmwDrawingArea *area)
    : _area(area), _font(nullptr), _fontHeight(0), _fillFraction(1.0f), _fillColor(0),
      _textColor(0), _outlineColor(0)
{
    BASE_ASSERT(_area != __null);
    _font = _area->font();
    _fontHeight = _area->fontHeight();
    _fillColor = _area->foreground();
    _textColor = _area->background();
    _outlineColor = XmwColor::the()->black();
}

void XmwRectangle::set(const XmwPoint &p1, const XmwPoint &p2)
{
    setP1(p1);
    setP2(p2);
    draw();
}

void XmwRectangle::set(int x1, int y1, int x2, int y2)
{
    set(XmwPoint(x1, y1), XmwPoint(x2, y2));
}

bool XmwRectangle::contains(const XmwPoint &p)
{
    return _p1.x() <= p.x() && p.x() <= _p2.x() && _p1.y() <= p.y() && p.y() <= _p2.y();
}

void XmwRectangle::setFont(XFontStruct *font)
{
    if (!font) return;
    if (_area) _area->setFont(font);
    _font = font;
    _fontHeight = font->ascent + font->descent;
}

int XmwRectangle::filledWidth(int width, float fraction)
{
    if (std::isnan(fraction) || fraction < 0.0f) fraction = 0.0f;
    if (fraction > 1.0f) fraction = 1.0f;
    return int(float(width) * fraction + 0.5f);
}

void XmwRectangle::draw()
{
    if (!_area || !_area->widget() || !XtIsRealized(_area->widget())) return;
    int width = _p2.x() - _p1.x();
    _area->setLineStyle(LineSolid);
    _area->setForeground(_fillColor);
    _area->fillRectangle(_p1, filledWidth(width, _fillFraction), _p2.y() - _p1.y());
    _area->setForeground(_outlineColor);
    _area->drawRectangle(_p1, _p2);
    _area->setFont(_font);
    int cx = (_p1.x() + _p2.x()) / 2;
    if (!_name.isBlank() && _area->textWidth(_name.c_str()) < width) {
        _area->setForeground(_fillColor);
        _area->drawStringCentered(_name.c_str(), XmwPoint(cx, _p2.y() + _fontHeight));
    }
    if (!_value.isBlank() && _area->textWidth(_value.c_str()) < width) {
        int descent = _font ? _font->descent : 0;
        _area->setForeground(_textColor);
        _area->drawStringCentered(_value.c_str(), XmwPoint(cx, (_p1.y() + _p2.y() + descent) / 2));
    }
}
