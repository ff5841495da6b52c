// Markers on a drawing area: the abstract indicator and the arrow sign.
#include "XmwIndicator.h"
#include "XmwIndicatorSign.h"

#include "BaseException.h"
#include "XmwColor.h"
#include "XmwDrawingArea.h"

XmwIndicator::XmwIndicator(XmwDrawingArea *area)
    : _area(area), _nameFont(nullptr), _nameFontHeight(0), _valueFont(nullptr), _valueFontHeight(0),
      _fillColor(0), _backgroundColor(0), _outlineColor(0)
{
    BASE_ASSERT(_area != __null);
    _nameFont = _area->font();
    _nameFontHeight = _area->fontHeight();
    _fillColor = _area->foreground();
    _backgroundColor = _area->background();
    _outlineColor = XmwColor::the()->black();
}

void XmwIndicator::moveTo(const XmwPoint &p)
{
    setPosition(p);
    draw();
}

void XmwIndicator::moveTo(int x, int y)
{
    moveTo(XmwPoint(x, y));
}

void XmwIndicator::setNameFont(XFontStruct *font)
{
    if (!font) return;
    if (_area) _area->setFont(font);
    _nameFont = font;
    _nameFontHeight = font->ascent + font->descent;
}

void XmwIndicator::setValueFont(XFontStruct *font)
{
    if (!font) return;
    if (_area) _area->setFont(font);
    _valueFont = font;
    _valueFontHeight = font->ascent + font->descent;
}

bool XmwIndicator::canDraw() const
{
    return _area && _area->widget() && XtIsRealized(_area->widget());
}

XmwIndicatorSign::XmwIndicatorSign(XmwDrawingArea *area, int shape, int justify)
    : XmwIndicator(area), _shape(shape), _justify(justify), _stem(0), _halfWidth(6), _height(12),
      _notch(8)
{
    BASE_ASSERT(_shape >= SHAPE_MIN && _shape < SHAPE_MAX);
    BASE_ASSERT(_justify >= JUSTIFY_MIN && _justify < JUSTIFY_MAX);
}

void XmwIndicatorSign::draw()
{
    if (_shape == 0)
        drawUp();
    else if (_shape == 1)
        drawDown();
}

bool XmwIndicatorSign::contains(const XmwPoint &p)
{
    int x = _position.x(), y = _position.y();
    return p.x() >= x - _halfWidth && p.x() <= x + _halfWidth && p.y() >= y - _stem &&
           p.y() <= y + _height;
}

void XmwIndicatorSign::drawText(const char *text, const XmwPoint &p, int justify)
{
    if (justify == 1)
        _area->drawStringLeft(text, p);
    else if (justify == 2)
        _area->drawStringRight(text, p);
    else
        _area->drawStringCentered(text, p);
}

void XmwIndicatorSign::drawUp()
{
    if (!canDraw()) return;
    int x = _position.x(), y = _position.y();
    int w = _halfWidth, h = _height, n = _notch;
    XmwPoint outline[5] = {XmwPoint(x, y), XmwPoint(x - w, y + h), XmwPoint(x, y + n),
                           XmwPoint(x + w, y + h), XmwPoint(x, y)};
    _area->setLineStyle(LineSolid);
    _area->setForeground(_fillColor);
    _area->fillPolygon(outline, 5, Nonconvex);
    if (_stem != 0) _area->drawLine(XmwPoint(x, y - 1), XmwPoint(x, y - _stem));
    _area->setForeground(_outlineColor);
    _area->drawLines(outline, 5);
    _area->setForeground(_fillColor);
    _area->setFont(_nameFont);

    XmwPoint ref(x, y + h);
    if (!_name.isBlank()) {
        ref.setY(ref.y() + _nameFontHeight);
        drawText(_name.c_str(), ref, _justify);
    }
    if (!_value.isBlank()) {
        // Without a value font of its own the value shares the name's.
        XFontStruct *font = _valueFont ? _valueFont : _nameFont;
        ref.setY(ref.y() + (_valueFont ? _valueFontHeight : _nameFontHeight));
        _area->setFont(font);
        drawText(_value.c_str(), ref, _justify);
    }
}

void XmwIndicatorSign::drawDown()
{
    if (!canDraw()) return;
    int x = _position.x(), y = _position.y();
    int w = _halfWidth, h = _height, n = _notch;
    XmwPoint outline[5] = {XmwPoint(x, y), XmwPoint(x - w, y - h), XmwPoint(x, y - n),
                           XmwPoint(x + w, y - h), XmwPoint(x, y)};
    _area->setLineStyle(LineSolid);
    _area->setForeground(_fillColor);
    _area->fillPolygon(outline, 5, Nonconvex);
    if (_stem != 0) _area->drawLine(XmwPoint(x, y - 1), XmwPoint(x, y + _stem));
    _area->setForeground(_outlineColor);
    _area->drawLines(outline, 5);
    _area->setForeground(_fillColor);
    _area->setFont(_nameFont);

    XmwPoint ref(x, y - h + (_nameFont ? _nameFont->descent : 0));
    if (!_name.isBlank()) {
        ref.setY(ref.y() - _nameFontHeight);
        _area->drawStringCentered(_name.c_str(), ref);
    }
    if (!_value.isBlank()) {
        XFontStruct *font = _valueFont ? _valueFont : _nameFont;
        _area->setFont(font);
        ref.setY(ref.y() - (_valueFont ? _valueFontHeight : _nameFontHeight));
        _area->drawStringCentered(_value.c_str(), ref);
    }
}
