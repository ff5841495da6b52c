// Drawing-area wrapper: one graphics context, remembered drawing state, primitives in pixels.
#include "XmwDrawingArea.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "XmwColor.h"
#include "XmwFont.h"

#include <Xm/DrawingA.h>
#include <Xm/Xm.h>

#include <climits>
#include <cstring>
#include <vector>

XmwDrawingArea::XmwDrawingArea(Widget area_)
    : XmwWidget("xmwDrawingArea"), _gc(nullptr), _initialized(false), _window(0), _display(nullptr),
      _screen(nullptr), _background(0), _foreground(0), _width(0), _height(0), _lineStyle(0),
      _lineWidth(0), _font(nullptr), _fontHeight(0), _function(GXcopy), _handlersAdded(false)
{
    XMW_ASSERT_OBJECT(area_);
    _w = area_;
    // The wrapper must learn when the toolkit destroys the widget: it then stops drawing.
    installDestroyHandler();
    XtVaSetValues(_w, XmNkeyboardFocusPolicy, XmPOINTER, nullptr);
    XtAddCallback(_w, XmNexposeCallback, exposeCallback, this);
    XtAddCallback(_w, XmNresizeCallback, resizeCallback, this);
}

XmwDrawingArea::~XmwDrawingArea()
{
    if (_gc && _display) XFreeGC(_display, _gc);
    _gc = nullptr;
    removeHandlers();
}

void XmwDrawingArea::removeHandlers()
{
    if (!_w) return;
    XtRemoveCallback(_w, XmNexposeCallback, exposeCallback, this);
    XtRemoveCallback(_w, XmNresizeCallback, resizeCallback, this);
    if (_handlersAdded)
        XtRemoveEventHandler(_w, EnterWindowMask | LeaveWindowMask, False, crossingHandler, this);
    _handlersAdded = false;
}

void XmwDrawingArea::widgetDestroyed()
{
    XmwWidget::widgetDestroyed();
    _window = 0;
    _initialized = false;
    _handlersAdded = false;
}

void XmwDrawingArea::initialize()
{
    if (!_w || !XtIsRealized(_w)) return;
    _window = XtWindow(_w);
    _display = XtDisplay(_w);
    _screen = XtScreen(_w);
    Pixel bg = 0, fg = 0;
    XtVaGetValues(_w, XmNbackground, &bg, XmNforeground, &fg, nullptr);
    _background = bg;
    _foreground = fg;
    // The GC is made for the area's own window so that its depth matches the window also on
    // a visual other than the root's. Its foreground follows the XOR rule from the start, and
    // what was chosen before the window existed is kept.
    XGCValues values;
    unsigned long mask = GCForeground | GCBackground | GCFunction | GCLineWidth | GCLineStyle |
                         GCCapStyle | GCJoinStyle;
    values.foreground = _background ^ _foreground;
    values.background = _background;
    values.function = _function;
    values.line_width = _lineWidth;
    values.line_style = _lineStyle;
    values.cap_style = CapButt;
    values.join_style = JoinMiter;
    if (_font && _font->fid != None) {
        values.font = _font->fid;
        mask |= GCFont;
    }
    if (_gc) XFreeGC(_display, _gc);
    _gc = XCreateGC(_display, _window, mask, &values);
    if (!_handlersAdded) {
        XtAddEventHandler(_w, EnterWindowMask | LeaveWindowMask, False, crossingHandler, this);
        _handlersAdded = true;
    }
    XSetWindowAttributes attributes;
    attributes.bit_gravity = ForgetGravity;
    XChangeWindowAttributes(_display, _window, CWBitGravity, &attributes);
    Dimension width = 0, height = 0;
    XtVaGetValues(_w, XmNwidth, &width, XmNheight, &height, nullptr);
    _width = width;
    _height = height;
    _initialized = true;
}

void XmwDrawingArea::exposeCallback(Widget, XtPointer clientData, XtPointer)
{
    XmwDrawingArea *area = static_cast<XmwDrawingArea *>(clientData);
    if (!area) return;
    if (!area->_initialized) area->initialize();
    area->expose();
}

void XmwDrawingArea::resizeCallback(Widget w, XtPointer clientData, XtPointer)
{
    XmwDrawingArea *area = static_cast<XmwDrawingArea *>(clientData);
    if (!area) return;
    Dimension width = 0, height = 0;
    XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
    area->_width = width;
    area->_height = height;
    area->resize();
}

void XmwDrawingArea::crossingHandler(Widget, XtPointer clientData, XEvent *event, Boolean *)
{
    XmwDrawingArea *area = static_cast<XmwDrawingArea *>(clientData);
    if (!area || !event) return;
    if (event->type == EnterNotify)
        area->enterWindow();
    else if (event->type == LeaveNotify)
        area->leaveWindow();
}

void XmwDrawingArea::clear()
{
    if (_w && _window && XtIsRealized(_w)) XClearWindow(_display, _window);
}

void XmwDrawingArea::setForeground(Pixel c)
{
    if (c == _foreground) return;
    _foreground = c;
    if (_gc) XSetForeground(_display, _gc, _background ^ c);
}

void XmwDrawingArea::setForeground(float f, float g)
{
    setForeground(XmwColor::the()->rampColor(f, g));
}

void XmwDrawingArea::setBackground(Pixel c)
{
    if (c == _background) return;
    _background = c;
    if (_gc) {
        XSetBackground(_display, _gc, c);
        // The drawn foreground depends on the background.
        XSetForeground(_display, _gc, c ^ _foreground);
    }
    if (_w) XtVaSetValues(_w, XmNbackground, c, nullptr);
}

void XmwDrawingArea::setBackground(float f, float g)
{
    setBackground(XmwColor::the()->rampColor(f, g));
}

void XmwDrawingArea::setXorMode()
{
    if (_function == GXxor) return;
    _function = GXxor;
    if (_gc) XSetFunction(_display, _gc, GXxor);
}

void XmwDrawingArea::setCopyMode()
{
    if (_function == GXcopy) return;
    _function = GXcopy;
    if (_gc) XSetFunction(_display, _gc, GXcopy);
}

void XmwDrawingArea::setLineWidth(int width)
{
    if (width == _lineWidth) return;
    _lineWidth = width;
    if (_gc) XSetLineAttributes(_display, _gc, _lineWidth, _lineStyle, CapButt, JoinMiter);
}

void XmwDrawingArea::setLineStyle(int style)
{
    if (style == _lineStyle) return;
    _lineStyle = style;
    if (_gc) XSetLineAttributes(_display, _gc, _lineWidth, _lineStyle, CapButt, JoinMiter);
}

void XmwDrawingArea::setFont(XFontStruct *font)
{
    if (!font || font == _font) return;
    _font = font;
    _fontHeight = font->ascent + font->descent;
    // A font without identifier is the server's default font (the last fallback of XmwFont),
    // which a graphics context uses when no font was set.
    if (_gc && font->fid != None) XSetFont(_display, _gc, font->fid);
}

XFontStruct *XmwDrawingArea::setScalableFont(int index)
{
    XmwFont *fonts = XmwFont::the();
    XFontStruct *font = fonts->scalable(index);
    if (!font) font = fonts->fixed();
    setFont(font);
    return font;
}

int XmwDrawingArea::textWidth(const char *text) const
{
    if (!text || !_font) return 0;
    return XTextWidth(_font, text, int(strlen(text)));
}

void XmwDrawingArea::drawText(const char *text, int x, int y, int align)
{
    if (!canDraw() || !text) return;
    int n = int(strlen(text));
    if (n == 0) return;
    int w = textWidth(text);
    if (align == 0)
        x -= w / 2;
    else if (align > 0)
        x -= w;
    XDrawString(_display, _window, _gc, x, y + _fontHeight / 2 - 2, text, n);
}

void XmwDrawingArea::drawStringCentered(const char *text, const XmwPoint &p)
{
    drawText(text, p.x(), p.y(), 0);
}
void XmwDrawingArea::drawStringCentered(const char *text, const XPoint &p)
{
    drawText(text, p.x, p.y, 0);
}
void XmwDrawingArea::drawStringLeft(const char *text, const XmwPoint &p)
{
    drawText(text, p.x(), p.y(), -1);
}
void XmwDrawingArea::drawStringLeft(const char *text, const XPoint &p)
{
    drawText(text, p.x, p.y, -1);
}
void XmwDrawingArea::drawStringRight(const char *text, const XmwPoint &p)
{
    drawText(text, p.x(), p.y(), 1);
}
void XmwDrawingArea::drawStringRight(const char *text, const XPoint &p)
{
    drawText(text, p.x, p.y, 1);
}

void XmwDrawingArea::drawPixmap(const XmwPoint &p, Pixmap pixmap)
{
    if (!canDraw() || !XtIsRealized(_w) || pixmap == None) return;
    unsigned w, h;
    auto found = _pixmapSizes.find(pixmap);
    if (found != _pixmapSizes.end()) {
        w = found->second.first;
        h = found->second.second;
    } else {
        Window root;
        int x, y;
        unsigned border, depth;
        if (!XGetGeometry(_display, pixmap, &root, &x, &y, &w, &h, &border, &depth)) return;
        _pixmapSizes[pixmap] = std::make_pair(w, h);
    }
    XCopyArea(_display, pixmap, _window, _gc, 0, 0, w, h, p.x() - int(w) / 2, p.y() - int(h) / 2);
}
void XmwDrawingArea::drawPixmap(const XPoint &p, Pixmap pixmap)
{
    drawPixmap(XmwPoint(p.x, p.y), pixmap);
}

short XmwDrawingArea::clampCoordinate(int value)
{
    if (value < SHRT_MIN) return SHRT_MIN;
    if (value > SHRT_MAX) return SHRT_MAX;
    return short(value);
}

static std::vector<XPoint> toXPoints(const XmwPoint *points, int count)
{
    std::vector<XPoint> out(count > 0 ? count : 0);
    for (int i = 0; i < count; i++) {
        out[i].x = XmwDrawingArea::clampCoordinate(points[i].x());
        out[i].y = XmwDrawingArea::clampCoordinate(points[i].y());
    }
    return out;
}

void XmwDrawingArea::fillPolygon(const XmwPoint *points, int count, int shape)
{
    if (!canDraw() || !points || count <= 0) return;
    std::vector<XPoint> xp = toXPoints(points, count);
    XFillPolygon(_display, _window, _gc, xp.data(), count, shape, CoordModeOrigin);
}
void XmwDrawingArea::fillPolygon(const XPoint *points, int count, int shape)
{
    if (!canDraw() || !points || count <= 0) return;
    XFillPolygon(_display, _window, _gc, const_cast<XPoint *>(points), count, shape,
                 CoordModeOrigin);
}

void XmwDrawingArea::drawLines(const XmwPoint *points, int count)
{
    if (!canDraw() || !points || count <= 0) return;
    std::vector<XPoint> xp = toXPoints(points, count);
    XDrawLines(_display, _window, _gc, xp.data(), count, CoordModeOrigin);
}
void XmwDrawingArea::drawLines(const XPoint *points, int count)
{
    if (!canDraw() || !points || count <= 0) return;
    XDrawLines(_display, _window, _gc, const_cast<XPoint *>(points), count, CoordModeOrigin);
}

void XmwDrawingArea::drawCircle(const XmwPoint &c, int r)
{
    if (!canDraw() || r < 0) return;
    XDrawArc(_display, _window, _gc, c.x() - r, c.y() - r, 2 * r, 2 * r, 0, 360 * 64);
}
void XmwDrawingArea::drawCircle(const XPoint &c, int r)
{
    drawCircle(XmwPoint(c.x, c.y), r);
}
void XmwDrawingArea::fillCircle(const XmwPoint &c, int r)
{
    if (!canDraw() || r < 0) return;
    XFillArc(_display, _window, _gc, c.x() - r, c.y() - r, 2 * r, 2 * r, 0, 360 * 64);
}
void XmwDrawingArea::fillCircle(const XPoint &c, int r)
{
    fillCircle(XmwPoint(c.x, c.y), r);
}

XRectangle XmwDrawingArea::cornersToRectangle(int x1, int y1, int x2, int y2)
{
    XRectangle r;
    r.x = clampCoordinate(x1 < x2 ? x1 : x2);
    r.y = clampCoordinate(y1 < y2 ? y1 : y2);
    int w = x1 < x2 ? x2 - x1 : x1 - x2;
    int h = y1 < y2 ? y2 - y1 : y1 - y2;
    r.width = (unsigned short)(w > USHRT_MAX ? USHRT_MAX : w);
    r.height = (unsigned short)(h > USHRT_MAX ? USHRT_MAX : h);
    return r;
}

void XmwDrawingArea::drawRectangle(const XmwPoint &p1, const XmwPoint &p2)
{
    if (!canDraw()) return;
    XRectangle r = cornersToRectangle(p1.x(), p1.y(), p2.x(), p2.y());
    XDrawRectangle(_display, _window, _gc, r.x, r.y, r.width, r.height);
}
void XmwDrawingArea::drawRectangle(const XPoint &p1, const XPoint &p2)
{
    drawRectangle(XmwPoint(p1.x, p1.y), XmwPoint(p2.x, p2.y));
}
void XmwDrawingArea::drawRectangle(const XmwPoint &corner, int width, int height)
{
    if (!canDraw() || width < 0 || height < 0) return;
    XDrawRectangle(_display, _window, _gc, corner.x(), corner.y(), width, height);
}
void XmwDrawingArea::drawRectangle(const XPoint &corner, int width, int height)
{
    drawRectangle(XmwPoint(corner.x, corner.y), width, height);
}
void XmwDrawingArea::fillRectangle(const XmwPoint &corner, int width, int height)
{
    if (!canDraw() || width <= 0 || height <= 0) return;
    XFillRectangle(_display, _window, _gc, corner.x(), corner.y(), width, height);
}
void XmwDrawingArea::fillRectangle(const XPoint &corner, int width, int height)
{
    fillRectangle(XmwPoint(corner.x, corner.y), width, height);
}

void XmwDrawingArea::drawPoint(const XmwPoint &p)
{
    if (!canDraw()) return;
    XDrawPoint(_display, _window, _gc, p.x(), p.y());
}
void XmwDrawingArea::drawPoint(const XPoint &p)
{
    drawPoint(XmwPoint(p.x, p.y));
}

void XmwDrawingArea::drawLine(const XmwPoint &from, const XmwPoint &to)
{
    if (!canDraw()) return;
    XDrawLine(_display, _window, _gc, from.x(), from.y(), to.x(), to.y());
}
void XmwDrawingArea::drawLine(const XPoint &from, const XPoint &to)
{
    drawLine(XmwPoint(from.x, from.y), XmwPoint(to.x, to.y));
}

void XmwDrawingArea::drawSegments(const XSegment *segments, int count)
{
    if (!canDraw() || !segments || count <= 0) return;
    XDrawSegments(_display, _window, _gc, const_cast<XSegment *>(segments), count);
}

void XmwDrawingArea::drawPoints(const XPoint *points, int count)
{
    if (!canDraw() || !points || count <= 0) return;
    XDrawPoints(_display, _window, _gc, const_cast<XPoint *>(points), count, CoordModeOrigin);
}
