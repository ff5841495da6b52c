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
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwToggleBtn.h"
#include "XmwTopWindow.h"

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
      _iconWindow(None), _creator(nullptr), _creatorState(nullptr)
{
    // 1.
    XMW_ASSERT_OBJECT(parent_);

    // 2. The widget tree from the template, named "timeLine" and the name.
    std::string childName = std::string("timeLine") + (name ? name : "");
    _w = XmwTopWindow::instantiate(parent_, "TimeLineTmpl", childName, name);

    // 3. Its widgets.
    XMW_ASSERT_OBJECT(_w);
    installDestroyHandler();
    Widget timeOptUI, optionsUI, predictTimeBoxUI, printUI, predictModeBtn, rulerOpt;
    XmwTopWindow::children(_w, {{"scrolledArea", &_scrolledUI},
                                {"drawingTimeArea", &_areaUI},
                                {"timeOpt", &timeOptUI},
                                {"optionsTimeBtn", &optionsUI},
                                {"timePredictBox", &predictTimeBoxUI},
                                {"printTimeBtn", &printUI},
                                {"predictModeBtn", &predictModeBtn},
                                {"rulerOptBtn", &rulerOpt},
                                {"rulerSizeScl", &_rulerSizeUI}});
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
    _predictTimeBox.reset(new XclkPredictTimeBox(predictTimeBoxUI));

    // 6. Only the horizontal scroll bar.
    Widget vertical = nullptr;
    XtVaGetValues(_scrolledUI, XmNhorizontalScrollBar, &_horScrollBarUI, XmNverticalScrollBar,
                  &vertical, nullptr);
    XMW_ASSERT_OBJECT(_horScrollBarUI);
    if (vertical) XtUnmanageChild(vertical);

    // 7. Icon window with the watch, then up.
    _iconWindow = XmwTopWindow::setIcon(_w, _areaUI, "watch");
    XtVaSetValues(_w, XmNdeleteResponse, XmDO_NOTHING, nullptr);
    XtPopup(_w, XtGrabNone);
    XmwTopWindow::onClose(_w, wmCloseCB, this);

    // 8. The ruler.
    _ruler.reset(new XclkTimeLine(_areaUI, this));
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
    _controller.reset(new XclkTimeController(_ruler.get()));
    BASE_ASSERT(_controller != __null);
}

XclkTimeLineWindow::~XclkTimeLineWindow()
{
    if (_timeLine_oe) _timeLine_oe->detach(this);
    _timeLine_oe = nullptr;
    _callbacks.clear();
    if (_w) XtPopdown(_w);
    XmwTopWindow::removeIcon(_w, _iconWindow);
    // The controller unregisters its figures from the ruler, so it goes first.
    _controller.reset();
    _predictTimeBox.reset();
    _ruler.reset();
    // ~XmwWidget and ~XmwBasicWidget destroy the window's widget tree.
}

void XclkTimeLineWindow::addCallback(Widget w, const char *name, CallbackMethod method,
                                     XtPointer clientData)
{
    if (w == nullptr) return;
    _callbacks.emplace_back(new XclkTimeLineWindowCallback(this, method, w, name, clientData));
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

void XclkTimeLineWindow::markerDropped(XclkTimeIndicator *marker)
{
    if (_controller) _controller->forgetKeptX(marker, _estimationX, _currentX, _predictionX);
}

void XclkTimeLineWindow::toggleManagedCB(Widget, XtPointer client, XtPointer)
{
    XmwTopWindow::toggleManaged(static_cast<Widget>(client));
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
    if (XclkTimeLine::dispatching()) {
        // Out of sight and out of the notifications now.
        if (window->_timeLine_oe) window->_timeLine_oe->detach(window);
        window->_timeLine_oe = nullptr;
        window->_creator = nullptr;
        if (window->_w) XtPopdown(window->_w);
    }
    // At once when no ruler is dispatching events, else once that is over.
    XmwTopWindow::deleteLater(window, &XclkTimeLine::dispatching, false);
}
