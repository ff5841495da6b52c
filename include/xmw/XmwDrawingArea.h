// XmwDrawingArea: the wrapper of a Motif drawing-area widget that the resource file created.
// It keeps one graphics context with a remembered foreground, background, font, line width and
// style, and draws in window pixels. Every colour is drawn as background XOR colour: in XOR
// mode a figure drawn twice disappears, and on the background it shows in its own colour; in
// copy mode with the background 0 the colours are drawn exactly. Expose, resize, enter and
// leave become virtual operations for the subclasses.
//
// Changes of colour, font, line width and style, and drawing function send nothing to the
// server when they change nothing. Every drawing call does nothing while the area has no
// window (before its first expose, after its widget was destroyed).
#pragma once

#include "XmwPoint.h"
#include "XmwWidget.h"

#include <X11/Xlib.h>

#include <unordered_map>
#include <utility>

class XmwDrawingArea : public XmwWidget {
public:
    // The widget must be a toolkit object (assertion "XtIsObject(area_)").
    explicit XmwDrawingArea(Widget area_);
    ~XmwDrawingArea() override;

    // Takes window, colours and the graphics context once the widget is realized.
    virtual void initialize();
    virtual void clear();
    virtual void expose() {}
    virtual void resize() {}
    virtual void leaveWindow() {}
    virtual void enterWindow() {}

    static void exposeCallback(Widget w, XtPointer clientData, XtPointer callData);
    static void resizeCallback(Widget w, XtPointer clientData, XtPointer callData);

    // Colours: the GC's foreground is always background XOR the remembered foreground.
    void setForeground(Pixel c);
    void setForeground(float f, float g);
    void setBackground(Pixel c);
    void setBackground(float f, float g);
    void setXorMode();
    void setCopyMode();
    void setLineWidth(int width);
    void setLineStyle(int style);

    // Fonts: setFont selects the font (null is ignored) and remembers its height;
    // setScalableFont selects the scalable font of that index (clamped) and returns it.
    void setFont(XFontStruct *font);
    XFontStruct *setScalableFont(int index);
    // The width of a text in the current font (0 without a font).
    int textWidth(const char *text) const;

    // Texts in the current font, centred vertically on y (baseline y + font height / 2 - 2).
    void drawStringCentered(const char *text, const XmwPoint &p);
    void drawStringCentered(const char *text, const XPoint &p);
    void drawStringLeft(const char *text, const XmwPoint &p);
    void drawStringLeft(const char *text, const XPoint &p);
    void drawStringRight(const char *text, const XmwPoint &p);
    void drawStringRight(const char *text, const XPoint &p);
    void drawString(const char *text, const XmwPoint &p) { drawStringCentered(text, p); }
    void drawString(const char *text, const XPoint &p) { drawStringCentered(text, p); }

    // The whole pixmap, centred on the point.
    void drawPixmap(const XmwPoint &p, Pixmap pixmap);
    void drawPixmap(const XPoint &p, Pixmap pixmap);

    void fillPolygon(const XmwPoint *points, int count, int shape);
    void fillPolygon(const XPoint *points, int count, int shape);
    void drawLines(const XmwPoint *points, int count);
    void drawLines(const XPoint *points, int count);
    void drawCircle(const XmwPoint &centre, int radius);
    void drawCircle(const XPoint &centre, int radius);
    void fillCircle(const XmwPoint &centre, int radius);
    void fillCircle(const XPoint &centre, int radius);
    // Between two corners given in any order.
    void drawRectangle(const XmwPoint &p1, const XmwPoint &p2);
    void drawRectangle(const XPoint &p1, const XPoint &p2);
    void drawRectangle(const XmwPoint &corner, int width, int height);
    void drawRectangle(const XPoint &corner, int width, int height);
    void fillRectangle(const XmwPoint &corner, int width, int height);
    void fillRectangle(const XPoint &corner, int width, int height);
    void drawPoint(const XmwPoint &p);
    void drawPoint(const XPoint &p);
    void drawLine(const XmwPoint &from, const XmwPoint &to);
    void drawLine(const XPoint &from, const XPoint &to);

    // Batched forms for many figures at once: one request (or as few as the server's request
    // size allows) for all of them.
    void drawSegments(const XSegment *segments, int count);
    void drawPoints(const XPoint *points, int count);

    // The rectangle between two corners given in any order, as (x, y, width, height).
    static XRectangle cornersToRectangle(int x1, int y1, int x2, int y2);
    // The coordinate as an X coordinate (16 bits), clamped rather than wrapped.
    static short clampCoordinate(int value);

    int fontHeight() const { return _fontHeight; }
    void setFontHeight(int height) { _fontHeight = height; }
    XFontStruct *font() const { return _font; }
    int lineWidth() const { return _lineWidth; }
    int lineStyle() const { return _lineStyle; }
    int height() const { return _height; }
    void setHeight(int height) { _height = height; }
    int width() const { return _width; }
    void setWidth(int width) { _width = width; }
    Pixel foreground() const { return _foreground; }
    Pixel background() const { return _background; }
    Screen *screen() const { return _screen; }
    Display *display() const { return _display; }
    Window window() const { return _window; }
    bool initialized() const { return _initialized; }
    void setInitialized(bool flag) { _initialized = flag; }
    GC gc() const { return _gc; }

    // The widget is gone: the area forgets its window and draws nothing more.
    void widgetDestroyed() override;

private:
    XmwDrawingArea(const XmwDrawingArea &) = delete;
    XmwDrawingArea &operator=(const XmwDrawingArea &) = delete;

    bool canDraw() const { return _gc != nullptr && _window != 0; }
    void drawText(const char *text, int x, int y, int align);
    void removeHandlers();
    static void crossingHandler(Widget w, XtPointer clientData, XEvent *event, Boolean *more);

    GC _gc;
    bool _initialized;
    Window _window;
    Display *_display;
    Screen *_screen;
    Pixel _background;
    Pixel _foreground;
    int _width;
    int _height;
    int _lineStyle;
    int _lineWidth;
    XFontStruct *_font;
    int _fontHeight;
    int _function;
    bool _handlersAdded;
    // Sizes of the pixmaps drawn so far, so that drawing one needs no round trip.
    std::unordered_map<Pixmap, std::pair<unsigned, unsigned>> _pixmapSizes;
};
