#include "XgrnMouseHandler.h"

#include "XgrnColorCode.h"
#include "XgrnDrawingArea.h"
#include "XgrnLegend.h"
#include "XgrnNetwork.h"
#include "XmtShell.h"
#include "XmtSymbols.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/keysym.h>

#include <iostream>

XgrnMouseHandler::XgrnMouseHandler(XgrnDrawingArea *area)
    : XmwMouseHandler(area), _start(0, 0), _last(0, 0), _dragging(false)
{}

XgrnMouseHandler::~XgrnMouseHandler() {}

XgrnDrawingArea *XgrnMouseHandler::area() const
{
    return static_cast<XgrnDrawingArea *>(drawingArea());
}

int XgrnMouseHandler::tool()
{
    XmtSymbol s = XmtLookupSymbol((String) "tools");
    if (!s) return Pan;
    int v = 0;
    if (XmtSymbolSize(s) == sizeof(int)) XmtSymbolGetValue(s, (XtPointer)&v);
    return v;
}

void XgrnMouseHandler::motion(const XmwPoint &p)
{
    if (tool() == Query) XgrnNetwork::the()->selectSegment(area(), p);
}

void XgrnMouseHandler::motionShift(const XmwPoint &p)
{
    motion(p);
}

void XgrnMouseHandler::button1Press(const XmwPoint &p)
{
    XgrnDrawingArea *a = area();
    a->setFlag(XgrnDrawingArea::Dragging);
    _dragging = true;
    switch (tool()) {
    case Pan:
        _last = p;
        _start = p;
        a->panByDrag(_last, p);
        a->setForeground(xgrnPixel(XgrnYellow));
        a->XmwDrawingArea::drawLine(_start, p);
        a->fillCircle(_start, 3);
        break;
    case ZoomBox:
    case Line:
        _start = p;
        _last = p;
        break;
    // A click of these tools is no drag: the view they change is drawn whole, nodes included,
    // and the release finds nothing left to finish.
    case ZoomOut:
        a->clearFlag(XgrnDrawingArea::Dragging);
        a->zoomOutAt(p);
        break;
    case Centre:
        a->clearFlag(XgrnDrawingArea::Dragging);
        a->centerAt(p);
        break;
    case Rotate:
        _last = p;
        _start = XmwPoint(a->width() / 2, a->height() / 2);
        a->rotateByDrag(_last, p);
        a->setForeground(xgrnPixel(XgrnLightGreen));
        a->XmwDrawingArea::drawLine(_start, p);
        a->fillCircle(_start, 5);
        break;
    case Query: XgrnNetwork::the()->openSegmentChart(a, p); break;
    case Legend:
        if (a->legend()) a->legend()->moveTo(a, p);
        a->redraw();
        break;
    default: break;
    }
}

void XgrnMouseHandler::button1Motion(const XmwPoint &p)
{
    XgrnDrawingArea *a = area();
    switch (tool()) {
    case Pan:
        a->panByDrag(_last, p);
        a->setForeground(xgrnPixel(XgrnYellow));
        a->XmwDrawingArea::drawLine(_start, p);
        a->fillCircle(_start, 3);
        _last = p;
        break;
    case ZoomBox:
        a->setXorMode();
        a->setForeground(xgrnPixel(XgrnLightRed));
        a->drawRectangle(_start, _last);
        _last = p;
        a->drawRectangle(_start, _last);
        break;
    case Rotate:
        a->rotateByDrag(_last, p);
        a->setForeground(xgrnPixel(XgrnLightGreen));
        a->XmwDrawingArea::drawLine(_start, p);
        a->fillCircle(_start, 5);
        _last = p;
        break;
    case Legend:
        a->setXorMode();
        if (a->legend()) {
            a->legend()->draw(a, 3);
            a->legend()->moveTo(a, p);
            a->legend()->draw(a, 3);
        }
        _last = p;
        break;
    case Line:
        a->setXorMode();
        a->setForeground(xgrnPixel(XgrnYellow));
        a->XmwDrawingArea::drawLine(_start, _last);
        _last = p;
        a->XmwDrawingArea::drawLine(_start, _last);
        break;
    default: break;
    }
}

void XgrnMouseHandler::button1Release(const XmwPoint &p)
{
    XgrnDrawingArea *a = area();
    a->clearFlag(XgrnDrawingArea::Dragging);
    _dragging = false;
    switch (tool()) {
    case ZoomBox:
        a->setXorMode();
        a->setForeground(xgrnPixel(XgrnLightRed));
        a->drawRectangle(_start, _last);
        a->zoomToBox(_start, _last);
        break;
    case Legend:
        if (a->legend()) a->legend()->moveTo(a, p);
        a->redraw();
        break;
    case Pan:
    case Rotate: a->redraw(); break;
    case Line:
        a->setXorMode();
        a->setForeground(xgrnPixel(XgrnYellow));
        a->XmwDrawingArea::drawLine(_start, _last);
        _last = p;
        a->XmwDrawingArea::drawLine(_start, _last);
        break;
    default: break;
    }
}

void XgrnMouseHandler::endDrag(const XmwPoint &p)
{
    if (_dragging || area()->isFlagSet(XgrnDrawingArea::Dragging)) button1Release(p);
}

void XgrnMouseHandler::button1PressCtrl(const XmwPoint &p)
{
    if (tool() == Query) area()->showSegmentLabel(p, 2);
}

void XgrnMouseHandler::button1PressShift(const XmwPoint &p)
{
    if (tool() == Query) area()->showSegmentLabel(p, 1);
}

void XgrnMouseHandler::button2Press(const XmwPoint &p)
{
    if (tool() == Query) std::cout << area()->describePoint(p) << std::endl;
}

void XgrnMouseHandler::button3Press(const XmwPoint &) {}

void XgrnMouseHandler::button3Motion(const XmwPoint &p)
{
    XgrnDrawingArea *a = area();
    if (p.y() < _last.y() - 5) {
        a->zoomByKey(XK_i, 1);
        _last = p;
    } else if (p.y() > _last.y() + 5) {
        a->zoomByKey(XK_o, 1);
        _last = p;
    }
    if (XmwApplication::initialized()) XmwApplication::the()->processPendingEvents();
}

void XgrnMouseHandler::button3Release(const XmwPoint &p)
{
    _last = p;
    XmtDiscardButtonEvents(area()->widget());
}
