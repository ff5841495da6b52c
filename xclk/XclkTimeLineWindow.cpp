#include "XclkTimeLineWindow.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "ClkTimeLine.h"
#include "XclkCreateTimeLineCmd.h"
#include "XclkPredictTimeBox.h"
#include "XclkRulerGeometry.h"
#include "XclkTimeController.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeInterval.h"
#include "XclkTimeLine.h"
#include "Xmt.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwToggleBtn.h"

#include <Xm/Protocols.h>
#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>
#include <Xm/Xm.h>

#include <X11/Xutil.h>

#include <math.h>
#include <stdlib.h>

#include <string>

XclkTimeLineWindow::XclkTimeLineWindow(Widget parent_, const char *name)
    : KrnObserver(), XmwWidget(name), _timeLine_oe(nullptr), _ruler(nullptr), _controller(nullptr),
      _scrolledUI(nullptr), _horScrollBarUI(nullptr), _estimationX(0), _currentX(0),
      _predictionX(0), _rulerSizeUI(nullptr), _areaUI(nullptr), _predictTimeBox(nullptr),
      _iconPixmap(None), _iconWindow(None), _creator(nullptr), _creatorState(nullptr)
{
    // 1.
    XMW_ASSERT_OBJECT(parent_);

    // 2. The widget tree from the template, named "timeLine" and the name.
    std::string childName = std::string("timeLine") + (name ? name : "");
    String text = XmtLookupTemplate(parent_, (String) "TimeLineTmpl");
    String args[1] = {(String)(name ? name : "")};
    XmtTemplateInstantiate(parent_, (String)childName.c_str(), text, args, 1);
    _w = XmtCreateChild(parent_, (String)childName.c_str());

    // 3. Its widgets.
    XMW_ASSERT_OBJECT(_w);
    installDestroyHandler();
    _scrolledUI = XmtNameToWidget(_w, "self*scrolledArea");
    _areaUI = XmtNameToWidget(_w, "self*drawingTimeArea");
    Widget timeOptUI = XmtNameToWidget(_w, "self*timeOpt");
    Widget optionsUI = XmtNameToWidget(_w, "self*optionsTimeBtn");
    Widget predictTimeBoxUI = XmtNameToWidget(_w, "self*timePredictBox");
    (void)XmtNameToWidget(_w, "self*printTimeBtn");
    Widget predictModeBtn = XmtNameToWidget(_w, "self*predictModeBtn");
    Widget rulerOpt = XmtNameToWidget(_w, "self*rulerOptBtn");
    _rulerSizeUI = XmtNameToWidget(_w, "self*rulerSizeScl");
    XMW_ASSERT_OBJECT(_scrolledUI);
    XMW_ASSERT_OBJECT_TEXT(_areaUI, "XtIsObject(areaUI)");
    XMW_ASSERT_OBJECT(timeOptUI);
    XMW_ASSERT_OBJECT(predictTimeBoxUI);
    XMW_ASSERT_OBJECT(predictModeBtn);
    XMW_ASSERT_OBJECT(rulerOpt);
    XMW_ASSERT_OBJECT_TEXT(_rulerSizeUI, "XtIsObject(rulerSizeUI)");

    // 4. Options shown; tips and highlight of the option buttons.
    XmwToggleBtn *options = optionsUI ? XmwToggleBtn::getXmwToggleBtn(optionsUI) : nullptr;
    if (options) options->setState(True, False);
    XmwAppImpl::addTip(rulerOpt, "rulerOptBtn");
    XmwAppImpl::addTip(predictModeBtn, "predictModeBtn");
    XmwAppImpl::addHighlight(rulerOpt);
    XmwAppImpl::addHighlight(predictModeBtn);

    // 5. The prediction mode, without a drawing area to redraw.
    _predictTimeBox = new XclkPredictTimeBox(predictTimeBoxUI);

    // 6. Only the horizontal scroll bar.
    Widget vertical = nullptr;
    XtVaGetValues(_scrolledUI, XmNhorizontalScrollBar, &_horScrollBarUI, XmNverticalScrollBar,
                  &vertical, nullptr);
    XMW_ASSERT_OBJECT(_horScrollBarUI);
    if (vertical) XtUnmanageChild(vertical);

    // 7. Icon window with the watch, then up.
    Display *dpy = XtDisplay(_w);
    _iconPixmap = XmtGetPixmap(_areaUI, nullptr, (String) "watch");
    if (_iconPixmap != None) {
        Window root;
        int x, y;
        unsigned width, height, border, depth;
        XGetGeometry(dpy, _iconPixmap, &root, &x, &y, &width, &height, &border, &depth);
        _iconWindow = XCreateSimpleWindow(dpy, RootWindowOfScreen(XtScreen(_w)), 0, 0, width,
                                          height, 0, 0, 0);
        XSetWindowBackgroundPixmap(dpy, _iconWindow, _iconPixmap);
        XtVaSetValues(_w, XmNiconWindow, _iconWindow, nullptr);
    }
    XtVaSetValues(_w, XmNdeleteResponse, XmDO_NOTHING, nullptr);
    XtPopup(_w, XtGrabNone);
    Atom deleteWindow = XmInternAtom(dpy, (String) "WM_DELETE_WINDOW", False);
    XmAddWMProtocolCallback(_w, deleteWindow, wmCloseCB, this);

    // 8. The ruler.
    _ruler = new XclkTimeLine(_areaUI, this);
    _ruler->initialize();

    // 9.
    XmScaleSetValue(_rulerSizeUI, _ruler->rulerLength());

    // 10. Callbacks.
    addCallback(_rulerSizeUI, XmNvalueChangedCallback, &XclkTimeLineWindow::rulerSizeCB, nullptr);
    addCallback(_rulerSizeUI, XmNdragCallback, &XclkTimeLineWindow::rulerSizeCB, nullptr);
    addCallback(rulerOpt, XmNactivateCallback, &XclkTimeLineWindow::toggleManagedCB,
                (XtPointer)_rulerSizeUI);
    addCallback(predictModeBtn, XmNactivateCallback, &XclkTimeLineWindow::toggleManagedCB,
                (XtPointer)predictTimeBoxUI);
    if (optionsUI)
        addCallback(optionsUI, XmNvalueChangedCallback, &XclkTimeLineWindow::toggleManagedCB,
                    (XtPointer)timeOptUI);
    XtAddEventHandler(_areaUI, EnterWindowMask | LeaveWindowMask, False, showCursorEH, this);

    // 11. The figures.
    _controller = new XclkTimeController(_ruler);
    BASE_ASSERT(_controller != __null);
}

XclkTimeLineWindow::~XclkTimeLineWindow()
{
    if (_timeLine_oe) _timeLine_oe->detach(this);
    _timeLine_oe = nullptr;
    for (int i = 0; i < _callbacks.count(); ++i) delete _callbacks[i];
    _callbacks.removeAll();
    if (_w) {
        XtPopdown(_w);
        XtVaSetValues(_w, XmNiconWindow, None, nullptr);
    }
    if (_iconWindow != None && XmwApplication::initialized())
        XDestroyWindow(XmwAppImpl::display(), _iconWindow);
    _iconWindow = None;
    // The controller unregisters its figures from the ruler, so it goes first.
    delete _controller;
    _controller = nullptr;
    delete _predictTimeBox;
    _predictTimeBox = nullptr;
    delete _ruler;
    _ruler = nullptr;
    // ~XmwWidget and ~XmwBasicWidget destroy the window's widget tree.
}

void XclkTimeLineWindow::addCallback(Widget w, const char *name, CallbackMethod method,
                                     XtPointer clientData)
{
    if (w == nullptr) return;
    _callbacks.append(new XclkTimeLineWindowCallback(this, method, w, name, clientData));
}

void XclkTimeLineWindow::initialize(KrnObservee<ClkTimeLine> *observee)
{
    if (_timeLine_oe) _timeLine_oe->detach(this);
    _timeLine_oe = observee;
    BASE_ASSERT(_timeLine_oe != __null);
    _timeLine_oe->attach(this);
}

void XclkTimeLineWindow::update(int scope, void *)
{
    switch (scope) {
    case 0: updateNo(); break;
    case 1: updateAll(); break;
    case 2: updateSelect(); break;
    default: baseWarning("XclkTimeLineWindow", 255, "Bad update scope");
    }
}

void XclkTimeLineWindow::copyTimeLine()
{
    ClkTimeLine *tl = ClkTimeLine::the();
    BASE_ASSERT(tl != __null);
    BASE_ASSERT(_controller != __null);
    _controller->estimationTI()->setStart(tl->estimationInterval().startTime());
    _controller->estimationTI()->setEnd(tl->estimationInterval().endTime());
    _controller->predictionTI()->setStart(tl->predictionInterval().startTime());
    _controller->predictionTI()->setEnd(tl->predictionInterval().endTime());
    _controller->estimationTime()->setTime(tl->estimationTime(), tl->estimationLabel().c_str());
    _controller->predictionTime()->setTime(tl->predictionTime(), tl->predictionLabel().c_str());
    _controller->currentTime()->setTime(tl->currentTime(), nullptr);
    if (_ruler) {
        _estimationX = _ruler->xFromTime(tl->estimationTime());
        _currentX = _ruler->xFromTime(tl->currentTime());
        _predictionX = _ruler->xFromTime(tl->predictionTime());
        _ruler->clear();
        _ruler->redrawAll();
    }
}

void XclkTimeLineWindow::updateAll()
{
    copyTimeLine();
    followCurrent();
}

void XclkTimeLineWindow::updateNo()
{
    copyTimeLine();
    followCurrent();
}

void XclkTimeLineWindow::updateSelect()
{
    ClkTimeLine *tl = ClkTimeLine::the();
    BASE_ASSERT(tl != __null);
    BASE_ASSERT(_controller != __null);
    if (_ruler == nullptr) return;
    _ruler->setXorMode();
    struct {
        XclkTimeIndicator *marker;
        ClkAbsTime *time;
        const char *label;
        int *kept;
        bool always;
    } markers[3] = {
        {_controller->estimationTime(), &tl->estimationTime(), tl->estimationLabel().c_str(),
         &_estimationX, false},
        {_controller->currentTime(), &tl->currentTime(), nullptr, &_currentX, false},
        {_controller->predictionTime(), &tl->predictionTime(), tl->predictionLabel().c_str(),
         &_predictionX, true},
    };
    bool planning = XclkTimeController::isPlanning();
    for (auto &m : markers) {
        if (planning && !m.always) continue;
        int x = _ruler->xFromTime(*m.time);
        if (x == *m.kept) continue;
        m.marker->draw();
        m.marker->setTime(*m.time, m.label);
        m.marker->draw();
        *m.kept = x;
    }
}

void XclkTimeLineWindow::toggleManagedCB(Widget, XtPointer client, XtPointer)
{
    Widget w = static_cast<Widget>(client);
    if (w == nullptr || !XtIsObject(w)) return;
    if (XtIsManaged(w))
        XtUnmanageChild(w);
    else
        XtManageChild(w);
}

void XclkTimeLineWindow::rulerSizeCB(Widget, XtPointer, XtPointer)
{
    if (_ruler == nullptr || _rulerSizeUI == nullptr || !XtIsObject(_rulerSizeUI)) return;
    int v = 0;
    XmScaleGetValue(_rulerSizeUI, &v);
    if (!_ruler->resizeRuler(v, _horScrollBarUI)) return;
    scrollToCurrent();
}

void XclkTimeLineWindow::scrollToCurrent()
{
    scrollToTime(ClkTimeLine::the()->currentTime());
}

void XclkTimeLineWindow::scrollToTime(const ClkAbsTime &time)
{
    if (_ruler == nullptr || _horScrollBarUI == nullptr) return;
    int x = _ruler->xFromTime(time);
    int minimum = 0, maximum = 0;
    XtVaGetValues(_horScrollBarUI, XmNminimum, &minimum, XmNmaximum, &maximum, nullptr);
    int value, slider, increment, page;
    XmScrollBarGetValues(_horScrollBarUI, &value, &slider, &increment, &page);
    int wanted = XclkRulerGeometry::scrollValue(x, _ruler->rulerLength(), minimum, maximum, slider);
    XmScrollBarSetValues(_horScrollBarUI, wanted, slider, increment, page, True);
}

void XclkTimeLineWindow::followCurrent()
{
    if (_ruler == nullptr || _horScrollBarUI == nullptr) return;
    int x = _ruler->xFromTime(ClkTimeLine::the()->currentTime());
    int minimum = 0, maximum = 0;
    XtVaGetValues(_horScrollBarUI, XmNminimum, &minimum, XmNmaximum, &maximum, nullptr);
    int value, slider, increment, page;
    XmScrollBarGetValues(_horScrollBarUI, &value, &slider, &increment, &page);
    if (XclkRulerGeometry::inView(x, _ruler->rulerLength(), minimum, maximum, value, slider))
        return;
    scrollToCurrent();
}

void XclkTimeLineWindow::showCursorEH(Widget w_, XtPointer, XEvent *, Boolean *)
{
    XMW_ASSERT_OBJECT_TEXT(w_, "XtIsObject( w_ )");
}

void XclkTimeLineWindow::wmCloseCB(Widget, XtPointer window, XtPointer)
{
    XclkTimeLineWindow *self = static_cast<XclkTimeLineWindow *>(window);
    if (self->_creator)
        static_cast<XclkCreateTimeLineCmd *>(self->_creator)->closeWindow(self->_creatorState);
}

void XclkTimeLineWindow::destroy(XclkTimeLineWindow *window)
{
    if (window == nullptr) return;
    if (!XclkTimeLine::dispatching() || !XmwApplication::initialized()) {
        delete window;
        return;
    }
    // Out of sight and out of the notifications now; deleted when no ruler is drawing.
    if (window->_timeLine_oe) window->_timeLine_oe->detach(window);
    window->_timeLine_oe = nullptr;
    window->_creator = nullptr;
    if (window->_w) XtPopdown(window->_w);
    // Not a zero delay: a timer due at once would keep the dispatching loop from ending.
    XtAppAddTimeOut(XmwApplication::the()->appContext(), 50, destroyLaterTC, window);
}

void XclkTimeLineWindow::destroyLaterTC(XtPointer window, XtIntervalId *)
{
    XclkTimeLineWindow::destroy(static_cast<XclkTimeLineWindow *>(window));
}
