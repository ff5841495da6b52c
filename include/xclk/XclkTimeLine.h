// XclkTimeLine: the 24-hour time ruler on a drawing area, in a time-line window or embedded in
// a network view. It draws the hour, half-hour, quarter and five-minute ticks with their labels
// as far as they fit, and carries the interval bars and time markers registered with it (it
// does not own them). A redraw clears the ruler, computes the widths for the ruler length and
// places every bar and marker from its time, then draws bars, ruler and markers (markers in XOR
// mode, each once).
#pragma once

#include "BaseList.h"
#include "XclkRulerGeometry.h"
#include "XmwCallback.h"
#include "XmwDrawingArea.h"

class ClkAbsTime;
class XclkMouseHandler;
class XclkTimeController;
class XclkTimeIndicator;
class XclkTimeInterval;
class XclkTimeLineWindow;

BASE_LIST_TYPE_NAME(XclkTimeIndicator *, "XclkTimeIndicator *")
BASE_LIST_TYPE_NAME(XclkTimeInterval *, "XclkTimeInterval *")

// What a network view that embeds a ruler offers it: the view's controller, and the prediction
// view and mode that follow a drag of its prediction marker.
class XclkRulerView {
public:
    virtual ~XclkRulerView() {}
    virtual XclkTimeController *timeController() = 0;
    // The prediction marker moved (called at most every 40 ms while it is dragged).
    virtual void updatePredictionView() = 0;
    // The prediction marker was let go.
    virtual void updatePredictionMode() = 0;
    // A marker was let go after a drag: the next update draws it at the time line's time again,
    // whether or not that time moved a pixel.
    virtual void markerDropped(XclkTimeIndicator *marker) = 0;
};

class XclkTimeLine : public XmwDrawingArea {
public:
    class XclkTimeLineCallback : public XmwMemberCallback<XclkTimeLine> {
    public:
        XclkTimeLineCallback(XclkTimeLine *ruler, Method method, Widget w, const char *name,
                             XtPointer clientData)
            : XmwMemberCallback<XclkTimeLine>(ruler, method, w, name, clientData)
        {}
    };

    XclkTimeLine(Widget area, XclkTimeLineWindow *window);
    XclkTimeLine(Widget area, XclkRulerView *view);
    ~XclkTimeLine() override;

    // The area's set-up, the fixed font, the geometry of a new ruler and the mouse handler.
    // Running it again keeps the geometry and the one mouse handler.
    void initialize() override;
    void expose() override;
    void resize() override;

    void redrawAll();
    // A new ruler length from the ruler-size scale: clears, redraws at the new length and moves
    // the scroll bar of the ruler's scrolled window so that the middle of the view stays in
    // view. Returns false when the length is the present one (nothing done).
    bool resizeRuler(int length, Widget horScrollBar);
    void drawIntervals();
    void drawRuler();
    void drawIndicators();
    // Bars and ruler, then every marker but the given one (XOR).
    void redrawExcept(XclkTimeIndicator *marker);
    // Computes the widths for the ruler length, sets the area's width and places every bar and
    // marker from its time; no drawing.
    void layout();
    XclkTimeIndicator *findIndicator(const XmwPoint &p);

    int xFromTime(int hour, int minute, int second) const
    {
        return _geometry.xFromTime(hour, minute, second);
    }
    int xFromTime(const ClkAbsTime &time) const;
    // The time at x (today); x is held on the ruler.
    ClkAbsTime timeFromX(int &x) const;

    bool indicatorsRegister(XclkTimeIndicator *elem);
    bool indicatorsUnregister(XclkTimeIndicator *elem);
    int indicatorsNum() const { return _indicators.count(); }
    XclkTimeIndicator *indicatorAt(int i) const { return _indicators[i]; }
    bool intervalsRegister(XclkTimeInterval *elem);
    bool intervalsUnregister(XclkTimeInterval *elem);
    int intervalsNum() const { return _intervals.count(); }
    XclkTimeInterval *intervalAt(int i) const { return _intervals[i]; }

    typedef void (XclkTimeLine::*CallbackMethod)(Widget, XtPointer, XtPointer);
    void addCallback(Widget w, const char *name, CallbackMethod method, XtPointer clientData);

    const XclkRulerGeometry &geometry() const { return _geometry; }
    int rulerLength() const { return _geometry.rulerLength; }
    void setRulerLength(int length) { _geometry.rulerLength = length; }
    int leftMargin() const { return _geometry.leftMargin; }
    int tickHeight() const { return _tickHeight; }
    int rulerY() const { return _rulerY; }
    int upperMarkerY() const { return _upperMarkerY; }
    int lowerMarkerY() const { return _lowerMarkerY; }
    int labelHeight() const { return _labelHeight; }
    XclkTimeLineWindow *timeLineWindow() const { return _window; }
    XclkRulerView *view() const { return _view; }
    XclkMouseHandler *mouseHandler() const { return _mouseHandler; }
    // The marks of the last drawing.
    const XclkRulerMarks &marks() const { return _marks; }

    // Nested event dispatch under way in some ruler (see XclkTimeLineWindow::destroy).
    static bool dispatching() { return _dispatching > 0; }
    // Dispatches pending events with the count above raised.
    static void processPendingEvents();

private:
    void setUp();

    XclkRulerGeometry _geometry;
    int _tickHeight;
    int _rulerY;
    int _upperMarkerY;
    int _lowerMarkerY;
    int _labelHeight;
    XclkTimeLineWindow *_window;
    XclkRulerView *_view;
    XclkMouseHandler *_mouseHandler;
    BaseList<XclkTimeIndicator *> _indicators;
    BaseList<XclkTimeInterval *> _intervals;
    Pixel _rulerForeground;
    XclkRulerMarks _marks;
    bool _inLayout;
    BaseList<XmwCallback *> _callbacks;

    static int _dispatching;
};
