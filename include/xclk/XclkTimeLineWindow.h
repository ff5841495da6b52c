// XclkTimeLineWindow: a top-level window from the template "TimeLineTmpl" with a scrolled
// 24-hour ruler, its figures and options (ruler size, prediction mode). It observes the time
// line: scope 0 and 1 set and redraw all figures and, when the current time has left the
// visible part, scroll to it; scope 2 moves only the markers that moved.
// The window manager's close undoes the command that created the window.
#pragma once

#include "KrnObservee.h"
#include "KrnObserver.h"
#include "XmwCallback.h"
#include "XclkPredictTimeBox.h"
#include "XclkTimeController.h"
#include "XclkTimeLine.h"
#include "XmwWidget.h"

#include <memory>
#include <vector>

class ClkAbsTime;
class ClkTimeLine;
class KrnCmd;
class XclkPredictTimeBox;
class XclkTimeController;
class XclkTimeIndicator;
class XclkTimeLine;

class XclkTimeLineWindow : public KrnObserver, public XmwWidget {
public:
    class XclkTimeLineWindowCallback : public XmwMemberCallback<XclkTimeLineWindow> {
    public:
        XclkTimeLineWindowCallback(XclkTimeLineWindow *window, Method method, Widget w,
                                   const char *name, XtPointer clientData)
            : XmwMemberCallback<XclkTimeLineWindow>(window, method, w, name, clientData)
        {}
    };

    // The parent must be a toolkit object (assertion "XtIsObject(parent_)").
    XclkTimeLineWindow(Widget parent_, const char *name);
    ~XclkTimeLineWindow() override;

    void initialize(KrnObservee<ClkTimeLine> *observee);
    void update(int scope, void *argument) override;
    void updateAll();
    void updateNo();
    void updateSelect();

    void toggleManagedCB(Widget, XtPointer client, XtPointer);
    void rulerSizeCB(Widget, XtPointer, XtPointer);
    void scrollToCurrent();
    void scrollToTime(const ClkAbsTime &time);
    // Scrolls to the current time when it lies outside the visible part of the ruler.
    void followCurrent();
    // A marker of this window's ruler was let go after a drag: the next update draws it at the
    // time line's time again, whether or not that time moved a pixel.
    void markerDropped(XclkTimeIndicator *marker);

    // The command whose undo removes this window and its record: the window manager's close
    // undoes it.
    void setCreator(KrnCmd *cmd, void *state)
    {
        _creator = cmd;
        _creatorState = state;
    }
    void *creatorState() const { return _creatorState; }
    // Deletes the window now, or, while a ruler dispatches events (the window may be drawing
    // further up the stack), hides it and deletes it once the dispatch is over.
    static void destroy(XclkTimeLineWindow *window);

    XclkTimeLine *ruler() const { return _ruler.get(); }
    XclkTimeController *controller() const { return _controller.get(); }
    XclkPredictTimeBox *predictTimeBox() const { return _predictTimeBox.get(); }
    Widget scrolledArea() const { return _scrolledUI; }
    Widget horizontalScrollBar() const { return _horScrollBarUI; }
    Widget rulerSizeScale() const { return _rulerSizeUI; }
    KrnObservee<ClkTimeLine> *observee() const { return _timeLine_oe; }

    typedef void (XclkTimeLineWindow::*CallbackMethod)(Widget, XtPointer, XtPointer);
    void addCallback(Widget w, const char *name, CallbackMethod method, XtPointer clientData);

private:
    void copyTimeLine();
    static void showCursorEH(Widget w_, XtPointer, XEvent *, Boolean *);
    static void wmCloseCB(Widget, XtPointer window, XtPointer);

    KrnObservee<ClkTimeLine> *_timeLine_oe;
    std::unique_ptr<XclkTimeLine> _ruler;
    std::unique_ptr<XclkTimeController> _controller;
    Widget _scrolledUI;
    Widget _horScrollBarUI;
    int _estimationX;
    int _currentX;
    int _predictionX;
    Widget _rulerSizeUI;
    Widget _areaUI;
    std::unique_ptr<XclkPredictTimeBox> _predictTimeBox;
    Window _iconWindow;
    KrnCmd *_creator;
    void *_creatorState;
    std::vector<std::unique_ptr<XmwCallback>> _callbacks;
};
