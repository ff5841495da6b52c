#include "XclkTimeLine.h"

#include "BaseException.h"
#include "ClkAbsTime.h"
#include "XclkMouseHandler.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeInterval.h"
#include "XclkTimeLineWindow.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwFont.h"

#include <Xm/ScrollBar.h>

#include <Xm/Xm.h>

#include <string>
#include <vector>

int XclkTimeLine::_dispatching = 0;

XclkTimeLine::XclkTimeLine(Widget area, XclkTimeLineWindow *window)
    : XmwDrawingArea(area), _tickHeight(0), _rulerY(0), _upperMarkerY(0), _lowerMarkerY(0),
      _labelHeight(0), _window(window), _view(nullptr), _mouseHandler(nullptr), _rulerForeground(0),
      _marks(), _inLayout(false)
{}

XclkTimeLine::XclkTimeLine(Widget area, XclkRulerView *view)
    : XmwDrawingArea(area), _tickHeight(0), _rulerY(0), _upperMarkerY(0), _lowerMarkerY(0),
      _labelHeight(0), _window(nullptr), _view(view), _mouseHandler(nullptr), _rulerForeground(0),
      _marks(), _inLayout(false)
{}

XclkTimeLine::~XclkTimeLine()
{
    delete _mouseHandler;
    for (int i = 0; i < _callbacks.count(); ++i) delete _callbacks[i];
}

void XclkTimeLine::initialize()
{
    bool first = _mouseHandler == nullptr;
    XmwDrawingArea::initialize();
    if (!first) return;
    setUp();
    _mouseHandler = new XclkMouseHandler(this);
}

void XclkTimeLine::setUp()
{
    setFont(XmwFont::the()->fixed());
    _rulerForeground = foreground();
    _geometry.rulerLength = 1200;
    _tickHeight = 8;
    _geometry.leftMargin = 20;
    _labelHeight = 3 * fontHeight() / 2;
    if (_labelHeight < 15) _labelHeight = 15;
    _rulerY = 60 + _labelHeight;
    _upperMarkerY = _rulerY - _tickHeight - _labelHeight;
    _lowerMarkerY = _rulerY + _labelHeight + 1;
}

void XclkTimeLine::expose()
{
    redrawAll();
}

void XclkTimeLine::resize()
{
    if (_inLayout) return;  // our own width change; its expose redraws
    if (_window) _window->scrollToCurrent();
    redrawAll();
}

void XclkTimeLine::layout()
{
    if (_geometry.rulerLength <= 0) return;
    _geometry.computeWidths(_geometry.rulerLength);
    setFont(XmwFont::the()->fixed());
    int labelWidth = textWidth("MM:MM");
    _marks = _geometry.marks(labelWidth, textWidth("MM"));
    _geometry.leftMargin = labelWidth;
    Widget w = widget();
    if (w) {
        Dimension width = 0;
        XtVaGetValues(w, XmNwidth, &width, nullptr);
        int wanted = _geometry.rulerLength + 2 * labelWidth;
        if (wanted > 0 && width != wanted) {
            _inLayout = true;
            XtVaSetValues(w, XmNwidth, (Dimension)wanted, nullptr);
            _inLayout = false;
        }
    }
    for (int i = 0; i < _intervals.count(); ++i) _intervals[i]->place();
    for (int i = 0; i < _indicators.count(); ++i) _indicators[i]->place();
}

void XclkTimeLine::redrawAll()
{
    // The markers are drawn in exclusive-or: on a ruler that still shows them they would vanish
    // or garble, so every full redraw starts from a cleared ruler.
    clear();
    layout();
    drawIntervals();
    drawRuler();
    drawIndicators();
}

void XclkTimeLine::drawIntervals()
{
    setCopyMode();
    for (int i = 0; i < _intervals.count(); ++i) _intervals[i]->draw();
}

void XclkTimeLine::drawRuler()
{
    if (_geometry.rulerLength <= 0 || _geometry.hourWidth <= 0) return;
    setCopyMode();
    setForeground(_rulerForeground);
    XmwFont *fonts = XmwFont::the();
    setFont(fonts->fixed());

    const XclkRulerMarks &m = _marks;
    int x0 = _geometry.leftMargin;
    drawLine(XmwPoint(x0, _rulerY), XmwPoint(x0 + _geometry.rulerLength, _rulerY));
    int hourTick = _tickHeight;
    int halfTick = 3 * _tickHeight / 4;
    int quarterTick = _tickHeight / 2;
    int fiveTick = _tickHeight / 4;

    std::vector<XSegment> ticks;
    auto tick = [&](int x, int height) {
        XSegment s;
        s.x1 = s.x2 = clampCoordinate(x);
        s.y1 = clampCoordinate(_rulerY);
        s.y2 = clampCoordinate(_rulerY - height);
        ticks.push_back(s);
    };
    for (int h = 0; h <= 24; ++h) {
        int x = xFromTime(h, 0, 0);
        tick(x, hourTick);
        if (m.hourLabels) {
            setFont(fonts->fixed());
            std::string label = std::to_string(h) + ":00";
            drawStringCentered(label.c_str(), XmwPoint(x, _rulerY - hourTick - fontHeight() / 2));
        } else if (m.hourNumbers) {
            std::string label = std::to_string(h);
            drawStringCentered(label.c_str(), XmwPoint(x, _rulerY - hourTick - fontHeight() / 2));
        }
        setFont(fonts->fixedSmall());
        if (h == 24 || !m.halfHourTicks) continue;
        int xh = xFromTime(h, 30, 0);
        tick(xh, halfTick);
        if (m.halfHourLabels) {
            std::string label = std::to_string(h) + ":30";
            drawStringCentered(label.c_str(), XmwPoint(xh, _rulerY - halfTick - fontHeight() / 2));
        }
        if (!m.quarterTicks) continue;
        for (int q = 15; q <= 45; q += 30) {
            tick(xFromTime(h, q, 0), quarterTick);
            if (!m.fiveMinuteTicks) continue;
            for (int d = -10; d <= 10; d += 5)
                if (d != 0) tick(xFromTime(h, q + d, 0), fiveTick);
        }
    }
    drawSegments(ticks.data(), static_cast<int>(ticks.size()));
    setFont(fonts->fixed());
}

void XclkTimeLine::drawIndicators()
{
    setXorMode();
    for (int i = 0; i < _indicators.count(); ++i) _indicators[i]->draw();
    processPendingEvents();
}

void XclkTimeLine::redrawExcept(XclkTimeIndicator *marker)
{
    layout();
    drawIntervals();
    drawRuler();
    setXorMode();
    for (int i = 0; i < _indicators.count(); ++i) {
        XclkTimeIndicator *other = _indicators[i];
        if (other == marker) continue;
        other->setTime(other->time(), nullptr);
        other->draw();
    }
    processPendingEvents();
}

void XclkTimeLine::processPendingEvents()
{
    if (!XmwApplication::initialized()) return;
    ++_dispatching;
    XmwApplication::the()->processPendingEvents();
    --_dispatching;
}

XclkTimeIndicator *XclkTimeLine::findIndicator(const XmwPoint &p)
{
    for (int i = 0; i < _indicators.count(); ++i)
        if (_indicators[i]->contains(p)) return _indicators[i];
    return nullptr;
}

int XclkTimeLine::xFromTime(const ClkAbsTime &time) const
{
    int h, m, s;
    time.timeOfDay(h, m, s);
    return xFromTime(h, m, s);
}

ClkAbsTime XclkTimeLine::timeFromX(int &x) const
{
    ClkAbsTime t;  // today 00:00:00
    t += _geometry.secondsFromX(x);
    return t;
}

bool XclkTimeLine::indicatorsRegister(XclkTimeIndicator *elem)
{
    BASE_ASSERT(elem != __null);
    return _indicators.append(elem);
}

bool XclkTimeLine::indicatorsUnregister(XclkTimeIndicator *elem)
{
    BASE_ASSERT(elem != __null);
    return _indicators.remove(elem);
}

bool XclkTimeLine::intervalsRegister(XclkTimeInterval *elem)
{
    BASE_ASSERT(elem != __null);
    return _intervals.append(elem);
}

bool XclkTimeLine::intervalsUnregister(XclkTimeInterval *elem)
{
    BASE_ASSERT(elem != __null);
    return _intervals.remove(elem);
}

void XclkTimeLine::addCallback(Widget w, const char *name, CallbackMethod method,
                               XtPointer clientData)
{
    _callbacks.append(new XclkTimeLineCallback(this, method, w, name, clientData));
}

bool XclkTimeLine::resizeRuler(int length, Widget horScrollBar)
{
    if (length == rulerLength()) return false;
    int value, slider, increment, page;
    XmScrollBarGetValues(horScrollBar, &value, &slider, &increment, &page);
    clear();
    setRulerLength(length);
    redrawAll();
    int newValue, newSlider, minimum = 0, maximum = 0;
    XmScrollBarGetValues(horScrollBar, &newValue, &newSlider, &increment, &page);
    XtVaGetValues(horScrollBar, XmNminimum, &minimum, XmNmaximum, &maximum, nullptr);
    newValue = XclkRulerGeometry::clampScroll(value + (slider - newSlider) / 2, minimum, maximum,
                                              newSlider);
    XmScrollBarSetValues(horScrollBar, newValue, newSlider, increment, page, True);
    return true;
}
