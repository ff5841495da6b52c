#include "XgrnDrawingWindow.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "ClkTimeLine.h"
#include "XclkPredictTimeBox.h"
#include "XclkTimeController.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeInterval.h"
#include "XclkRulerGeometry.h"
#include "XgrnCreateSegChartViewCmd.h"
#include "XgrnCreateViewCmd.h"
#include "XgrnDrawingArea.h"
#include "XgrnMouseHandler.h"
#include "XgrnNetwork.h"
#include "XgrnState.h"
#include "XgrnToolBox.h"
#include "Xmt.h"
#include "XmtChooser.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmtSymbols.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwFieldHandler.h"
#include "XmwListItem.h"
#include "XmwSymImpl.h"
#include "XmwToggleBtn.h"
#include "XmwTopWindow.h"
#include "XzavDemoParam.h"
#include "XzavParams.h"

#include <Xm/List.h>
#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>
#include <Xm/Xm.h>
#include <X11/cursorfont.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <string>

namespace {

int intSymbol(const char *name, int fallback)
{
    XmtSymbol s = XmtLookupSymbol((String)name);
    if (!s || XmtSymbolSize(s) != sizeof(int)) return fallback;
    int v = 0;
    XmtSymbolGetValue(s, (XtPointer)&v);
    return v;
}

}  // namespace

long xgrnSheetFor(long predictionStart, long demoStart, long period)
{
    if (period <= 0) return 0;
    return (predictionStart - demoStart) / period;
}

long xgrnRowFor(long t, long demoStart, long predictionEnd, long rows)
{
    if (rows <= 0 || predictionEnd <= demoStart) return 0;
    double f = floor((double)(t - demoStart) / (double)(predictionEnd - demoStart) * rows);
    if (!(f >= 0)) return 0;
    return f > rows ? rows : (long)f;
}

std::string xgrnState3dListItem(const char *baseName)
{
    const char *name = baseName ? baseName : "";
    const char *slash = strrchr(name, '/');
    if (slash && slash > name) name = slash + 1;
    return std::string("  ") + name + "  ";
}

XgrnDrawingWindow::XgrnDrawingWindow(Widget parent_, const char *name)
    : KrnObserver(), XmwWidget(name), _colorOptUI(nullptr), _state3dListUI(nullptr),
      _thicknessOptUI(nullptr), _scrolledUI(nullptr), _timeLineLayoutUI(nullptr),
      _horScrollBarUI(nullptr), _timeRowUI(nullptr), _timeSheetUI(nullptr), _network_oe(nullptr),
      _timeLine_oe(nullptr),
      // The first state entry is the shown one from the start: the area may draw (in demo mode)
      // before the list is filled.
      _selectedState3dEntry(XzavParams::the()->state3dEntriesNum() > 0 ? 1 : 0),
      _drawingArea(nullptr), _timeLine(nullptr), _timeController(nullptr), _predictTimeBox(nullptr),
      _gridToggle(nullptr), _legendToggle(nullptr), _estimationX(0), _currentX(0), _predictionX(0),
      _lastColorCode(0), _lastThicknessCode(0), _lastState3dEntry(_selectedState3dEntry),
      _gridSizeUI(nullptr), _rulerSizeUI(nullptr), _iconWindow(None), _creator(nullptr),
      _creatorState(nullptr), _closing(false)
{
    // 1.
    XMW_ASSERT_OBJECT(parent_);

    // 2. The widget tree from the template, named "networkView" and the number.
    std::string childName = std::string("networkView") + (name ? name : "");
    _w = XmwTopWindow::instantiate(parent_, "NetworkViewTmpl", childName, name);

    // 3.-4. Its widgets.
    XMW_ASSERT_OBJECT(_w);
    installDestroyHandler();
    Widget areaUI, optUI, toolBoxUI, gridViewUI, legendUI, homePB, optionsUI, colorBtn,
        thicknessBtn, state3dBtn, gridSizeBtn, timeLineBtn, timeAreaUI, predictTimeBoxUI, timeOptUI,
        optionsTimeUI, printUI, predictModeBtn, rulerOptBtn;
    XmwTopWindow::children(_w, {{"drawingArea", &areaUI},
                                {"drawingOpt", &optUI},
                                {"viewToolBox", &toolBoxUI},
                                {"gridViewBtn", &gridViewUI},
                                {"legendBtn", &legendUI},
                                {"homeViewBtn", &homePB},
                                {"optionsBtn", &optionsUI},
                                {"colorOptBtn", &colorBtn},
                                {"thicknessOptBtn", &thicknessBtn},
                                {"state3dListBtn", &state3dBtn},
                                {"gridSizeBtn", &gridSizeBtn},
                                {"timeLineBtn", &timeLineBtn},
                                {"colorOpt", &_colorOptUI},
                                {"thicknessOpt", &_thicknessOptUI},
                                {"state3dList", &_state3dListUI},
                                {"gridSizeScl", &_gridSizeUI},
                                {"timeLineLayout", &_timeLineLayoutUI},
                                {"scrolledArea", &_scrolledUI},
                                {"timeRow", &_timeRowUI},
                                {"timeSheet", &_timeSheetUI},
                                {"drawingTimeArea", &timeAreaUI},
                                {"timePredictBox", &predictTimeBoxUI},
                                {"timeOpt", &timeOptUI},
                                {"optionsTimeBtn", &optionsTimeUI},
                                {"printTimeBtn", &printUI},
                                {"predictModeBtn", &predictModeBtn},
                                {"rulerOptBtn", &rulerOptBtn},
                                {"rulerSizeScl", &_rulerSizeUI}});
    XMW_ASSERT_OBJECT(areaUI);
    XMW_ASSERT_OBJECT(optUI);
    XMW_ASSERT_OBJECT(toolBoxUI);
    XMW_ASSERT_OBJECT(homePB);
    XMW_ASSERT_OBJECT(colorBtn);
    XMW_ASSERT_OBJECT_TEXT(_colorOptUI, "XtIsObject(_colorOpt)");
    XMW_ASSERT_OBJECT(thicknessBtn);
    XMW_ASSERT_OBJECT_TEXT(_thicknessOptUI, "XtIsObject(_thicknessOpt)");
    XMW_ASSERT_OBJECT(gridSizeBtn);
    XMW_ASSERT_OBJECT(timeLineBtn);
    XMW_ASSERT_OBJECT_TEXT(_gridSizeUI, "XtIsObject(gridSizeUI)");
    XMW_ASSERT_OBJECT(_scrolledUI);
    XMW_ASSERT_OBJECT(_timeLineLayoutUI);
    XMW_ASSERT_OBJECT(_timeRowUI);
    XMW_ASSERT_OBJECT(_timeSheetUI);
    XMW_ASSERT_OBJECT(timeAreaUI);
    XMW_ASSERT_OBJECT(predictTimeBoxUI);
    XMW_ASSERT_OBJECT(timeOptUI);
    XMW_ASSERT_OBJECT(predictModeBtn);
    XMW_ASSERT_OBJECT(rulerOptBtn);
    XMW_ASSERT_OBJECT_TEXT(_rulerSizeUI, "XtIsObject(rulerSizeUI)");

    // 5. The icon.
    _iconWindow = XmwTopWindow::setIcon(_w, areaUI, "views");

    // 6. Highlight and tips.
    Widget highlighted[7] = {homePB,      colorBtn,    thicknessBtn,  state3dBtn,
                             gridSizeBtn, rulerOptBtn, predictModeBtn};
    for (Widget w : highlighted)
        if (w) XmwAppImpl::addHighlight(w);
    const char *tipNames[8] = {"homeViewBtn", "colorOptBtn", "thicknessOptBtn", "state3dListBtn",
                               "gridSizeBtn", "timeLineBtn", "rulerOptBtn",     "predictModeBtn"};
    Widget tipped[8] = {homePB,      colorBtn,    thicknessBtn, state3dBtn,
                        gridSizeBtn, timeLineBtn, rulerOptBtn,  predictModeBtn};
    for (int i = 0; i < 8; ++i)
        if (tipped[i]) XmwAppImpl::addTip(tipped[i], tipNames[i]);

    // 7. Options and time line shown.
    Widget shownToggles[3] = {optionsTimeUI, optionsUI, timeLineBtn};
    for (Widget w : shownToggles)
        if (w) XmwToggleBtn::getXmwToggleBtn(w)->setState(True);

    // 8. Only the horizontal scroll bar; the window manager's close undoes the view; up.
    Widget vertical = nullptr;
    XtVaGetValues(_scrolledUI, XmNhorizontalScrollBar, &_horScrollBarUI, XmNverticalScrollBar,
                  &vertical, nullptr);
    XMW_ASSERT_OBJECT(_horScrollBarUI);
    if (vertical) XtUnmanageChild(vertical);
    XmwTopWindow::onClose(_w, wmCloseCB, this);
    XtPopup(_w, XtGrabNone);

    // 9. The drawing area and its toggles, off.
    _drawingArea.reset(new XgrnDrawingArea(areaUI, this));
    _gridToggle = gridViewUI ? XmwToggleBtn::getXmwToggleBtn(gridViewUI) : nullptr;
    _legendToggle = legendUI ? XmwToggleBtn::getXmwToggleBtn(legendUI) : nullptr;
    if (_gridToggle) _gridToggle->setState(False);
    if (_legendToggle) _legendToggle->setState(False);
    _drawingArea->initialize();

    // 10. The tool box belongs to its widget.
    new XgrnToolBox(toolBoxUI);

    // 11. The prediction mode.
    _predictTimeBox.reset(new XclkPredictTimeBox(predictTimeBoxUI, _drawingArea.get()));
    BASE_ASSERT(_predictTimeBox != __null);

    // 12. The option menus set this view's symbols.
    XmwSymImpl::setSymbolName(_drawingArea->colorSymbolName().c_str(), _colorOptUI);
    XmwSymImpl::setSymbolName(_drawingArea->thicknessSymbolName().c_str(), _thicknessOptUI);
    _lastColorCode = intSymbol(_drawingArea->colorSymbolName().c_str(), 1);
    _lastThicknessCode = intSymbol(_drawingArea->thicknessSymbolName().c_str(), 1);
    XmScaleSetValue(_gridSizeUI, (int)lround(_drawingArea->gridSize()));

    // 13. The ruler.
    _timeLine.reset(new XclkTimeLine(timeAreaUI, static_cast<XclkRulerView *>(this)));
    _timeLine->initialize();
    XmScaleSetValue(_rulerSizeUI, _timeLine->rulerLength());
    addCallback(_rulerSizeUI, XmNvalueChangedCallback, &XgrnDrawingWindow::rulerSizeCB, nullptr);
    addCallback(_rulerSizeUI, XmNdragCallback, &XgrnDrawingWindow::rulerSizeCB, nullptr);
    addCallback(rulerOptBtn, XmNactivateCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)_rulerSizeUI);
    addCallback(predictModeBtn, XmNactivateCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)predictTimeBoxUI);
    addCallback(optionsTimeUI, XmNvalueChangedCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)timeOptUI);

    // 14. The figures.
    _timeController = new XclkTimeController(_timeLine.get());
    BASE_ASSERT(_timeController != __null);

    // 15. The first picture.
    XgrnNetwork *network = XgrnNetwork::the();
    network->computeGeometry(_drawingArea.get());
    _drawingArea->homeView();
    network->draw(_drawingArea.get());
    int homeWidth = _drawingArea->width(), homeHeight = _drawingArea->height();
    XmwApplication::the()->processPendingEvents();
    // The layout may settle the area's size only now: fit the whole network to that size.
    if (_drawingArea->width() != homeWidth || _drawingArea->height() != homeHeight) {
        _drawingArea->homeView();
        _drawingArea->redraw();
    }

    // 16. Cursors.
    XtAddEventHandler(timeAreaUI, EnterWindowMask | LeaveWindowMask, False, showTimeCursorEH, this);
    XtAddEventHandler(areaUI, EnterWindowMask | LeaveWindowMask, False, showCursorEH, this);

    // 17. Callbacks.
    addCallback(homePB, XmNactivateCallback, &XgrnDrawingWindow::homeViewCB, nullptr);
    addCallback(optionsUI, XmNvalueChangedCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)optUI);
    addCallback(timeLineBtn, XmNvalueChangedCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)_timeLineLayoutUI);
    addCallback(gridViewUI, XmNvalueChangedCallback, &XgrnDrawingWindow::gridViewCB, nullptr);
    addCallback(legendUI, XmNvalueChangedCallback, &XgrnDrawingWindow::legendCB, nullptr);
    addCallback(_colorOptUI, XmNvalueChangedCallback, &XgrnDrawingWindow::colorOptCB, nullptr);
    addCallback(_thicknessOptUI, XmNvalueChangedCallback, &XgrnDrawingWindow::thicknessOptCB,
                nullptr);
    addCallback(_state3dListUI, XmNbrowseSelectionCallback, &XgrnDrawingWindow::state3dListCB,
                nullptr);
    addCallback(_state3dListUI, XmNdefaultActionCallback, &XgrnDrawingWindow::state3dListCB,
                nullptr);
    addCallback(_gridSizeUI, XmNvalueChangedCallback, &XgrnDrawingWindow::gridSizeCB, nullptr);
    addCallback(_gridSizeUI, XmNdragCallback, &XgrnDrawingWindow::gridSizeCB, nullptr);
    addCallback(colorBtn, XmNactivateCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)_colorOptUI);
    addCallback(thicknessBtn, XmNactivateCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)_thicknessOptUI);
    addCallback(state3dBtn, XmNactivateCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)_state3dListUI);
    addCallback(gridSizeBtn, XmNactivateCallback, &XgrnDrawingWindow::toggleManagedCB,
                (XtPointer)_gridSizeUI);
    // The detail controls of the resource file (bound to the application symbols by name)
    // show and hide like the other options.
    Widget detailBtn = XmtNameToWidget(_w, "self*detailOptBtn");
    Widget detailUI = XmtNameToWidget(_w, "self*detailOpt");
    if (detailBtn && detailUI)
        addCallback(detailBtn, XmNactivateCallback, &XgrnDrawingWindow::toggleManagedCB,
                    (XtPointer)detailUI);

    // 18. The state3d list.
    XmwListItem *state3dListObj =
        _state3dListUI ? XmwListItem::getXmwListItem(_state3dListUI) : nullptr;
    BASE_ASSERT(state3dListObj != __null);
    XzavParams *params = XzavParams::the();
    for (int i = 0; i < params->state3dEntriesNum(); ++i)
        state3dListObj->addItem(xgrnState3dListItem(params->state3dEntry(i).c_str()).c_str());
    if (params->state3dEntriesNum() > 0) {
        state3dListObj->selectPos(1, false);
        _selectedState3dEntry = 1;
        _lastState3dEntry = 1;
    }
}

XgrnDrawingWindow::~XgrnDrawingWindow()
{
    if (_network_oe) _network_oe->detach(this);
    if (_timeLine_oe) _timeLine_oe->detach(this);
    _network_oe = nullptr;
    _timeLine_oe = nullptr;
    _callbacks.clear();
    if (_w) {
        XtRemoveEventHandler(XmwTopWindow::child(_w, "drawingTimeArea"),
                             EnterWindowMask | LeaveWindowMask, False, showTimeCursorEH, this);
        XtRemoveEventHandler(XmwTopWindow::child(_w, "drawingArea"),
                             EnterWindowMask | LeaveWindowMask, False, showCursorEH, this);
        XtPopdown(_w);
    }
    XmwTopWindow::removeIcon(_w, _iconWindow);
    // The controller unregisters its figures from the ruler, so it goes first.
    delete _timeController;
    _timeController = nullptr;
    _predictTimeBox.reset();
    _timeLine.reset();
    if (XgrnNetwork::selectedSegment()) XgrnNetwork::setSelectedSegment(nullptr);
    // The charts opened from this view live on without it.
    XgrnCreateSegChartViewCmd::areaClosed(_drawingArea.get());
    _drawingArea.reset();
    // The shell and its widget tree go; the wrappers of the template's toggles, list and tool
    // box go with their widgets.
    if (_w) XtDestroyWidget(_w);
    _gridToggle = _legendToggle = nullptr;
}

void XgrnDrawingWindow::addCallback(Widget w, const char *name, CallbackMethod method,
                                    XtPointer clientData)
{
    if (w == nullptr) return;
    _callbacks.emplace_back(new XgrnDrawingWindowCallback(this, method, w, name, clientData));
}

void XgrnDrawingWindow::initialize(KrnObservee<XgrnNetwork> *network,
                                   KrnObservee<ClkTimeLine> *timeLine)
{
    if (_network_oe) _network_oe->detach(this);
    if (_timeLine_oe) _timeLine_oe->detach(this);
    _network_oe = network;
    _timeLine_oe = timeLine;
    BASE_ASSERT(_network_oe != __null);
    BASE_ASSERT(_timeLine_oe != __null);
    _network_oe->attach(this);
    _timeLine_oe->attach(this);
    scrollToMiddle();
}

void XgrnDrawingWindow::update(int scope, void *)
{
    if (_closing) return;
    switch (scope) {
    case 0: updateNoTime(); break;
    case 1: updateAllTime(); break;
    case 2: updateSelectTime(); break;
    default: baseWarning("XgrnDrawingWindow", 472, "Bad update scope");
    }
}

bool XgrnDrawingWindow::isGridOn() const
{
    return _gridToggle && _gridToggle->state();
}

bool XgrnDrawingWindow::isLegendOn() const
{
    return _legendToggle && _legendToggle->state();
}

void XgrnDrawingWindow::setGridOn(bool on)
{
    if (_gridToggle) _gridToggle->setState(on ? True : False, False);
}

void XgrnDrawingWindow::setLegendOn(bool on)
{
    if (_legendToggle) _legendToggle->setState(on ? True : False, False);
}

void XgrnDrawingWindow::markersFromTimeLine()
{
    ClkTimeLine *tl = ClkTimeLine::the();
    BASE_ASSERT(tl != __null);
    BASE_ASSERT(_timeController != __null);
    XclkTimeController *c = _timeController;
    c->estimationTI()->setStart(tl->estimationInterval().startTime());
    c->estimationTI()->setEnd(tl->estimationInterval().endTime());
    c->predictionTI()->setStart(tl->predictionInterval().startTime());
    c->predictionTI()->setEnd(tl->predictionInterval().endTime());
    c->estimationTime()->setTime(tl->estimationTime(), nullptr);
    c->currentTime()->setTime(tl->currentTime(), nullptr);
    switch (_predictTimeBox ? _predictTimeBox->mode() : 2) {
    case 0: c->predictionTime()->setTime(c->absolutePredictionTime(), nullptr); break;
    case 1: {
        ClkAbsTime t = tl->currentTime();
        t += c->relativePredictionTime();
        c->predictionTime()->setTime(t, nullptr);
        break;
    }
    default: c->predictionTime()->setTime(tl->predictionTime(), nullptr); break;
    }
}

void XgrnDrawingWindow::updateAllTime()
{
    markersFromTimeLine();
    if (_timeLine) {
        _timeLine->redrawAll();
    }
}

void XgrnDrawingWindow::updateNoTime()
{
    markersFromTimeLine();
    if (_timeLine) {
        _timeLine->redrawAll();
        ClkTimeLine *tl = ClkTimeLine::the();
        _estimationX = _timeLine->xFromTime(tl->estimationTime());
        _currentX = _timeLine->xFromTime(tl->currentTime());
        _predictionX = _timeLine->xFromTime(_timeController->predictionTime()->time());
    }
    scrollToMiddle();
}

void XgrnDrawingWindow::updateSelectTime()
{
    ClkTimeLine *tl = ClkTimeLine::the();
    BASE_ASSERT(tl != __null);
    BASE_ASSERT(_timeController != __null);
    if (_timeLine == nullptr) return;
    _timeLine->setXorMode();
    XclkTimeController *c = _timeController;
    if (!XzavParams::the()->isPlanning()) {
        int x = _timeLine->xFromTime(tl->estimationTime());
        if (x != _estimationX) {
            c->estimationTime()->draw();
            c->estimationTime()->setTime(tl->estimationTime(), tl->estimationLabel().c_str());
            c->estimationTime()->draw();
            _estimationX = x;
        }
        x = _timeLine->xFromTime(tl->currentTime());
        if (x != _currentX) {
            c->currentTime()->draw();
            c->currentTime()->setTime(tl->currentTime(), nullptr);
            c->currentTime()->draw();
            _currentX = x;
        }
    }
    ClkAbsTime t;
    const char *label = nullptr;
    bool forced = false;
    switch (_predictTimeBox ? _predictTimeBox->mode() : 2) {
    case 0:
        t = c->absolutePredictionTime();
        forced = true;
        break;
    case 1:
        t = tl->currentTime();
        t += c->relativePredictionTime();
        break;
    default:
        t = tl->predictionTime();
        label = tl->predictionLabel().c_str();
        break;
    }
    int x = _timeLine->xFromTime(t);
    if (x == _predictionX && !forced) return;
    c->predictionTime()->draw();
    c->predictionTime()->setTime(t, label);
    c->predictionTime()->draw();
    _predictionX = x;
    XgrnState *state = _drawingArea ? _drawingArea->state3d() : nullptr;
    if (state) selectStateRows(state, t);
}

void XgrnDrawingWindow::selectStateRows(XgrnState *state, const ClkAbsTime &t)
{
    ClkTimeLine *tl = ClkTimeLine::the();
    XzavDemoParam *dp = XzavDemoParam::the();
    long s = (long)dp->start().seconds();
    long computed = xgrnSheetFor((long)tl->predictionInterval().startTime().seconds(), s,
                                 (long)dp->updatePeriod());
    // The sheet field shows the sheet as computed, a negative one included; the rows are
    // those of the sheet that is read.
    long sheet = std::min(std::max(computed, 0L), 0x7fffffffL);
    int rows = state->lastRow((int)sheet);
    long row =
        xgrnRowFor((long)t.seconds(), s, (long)tl->predictionInterval().endTime().seconds(), rows);
    std::string text = std::to_string(row) + "/" + std::to_string(rows);
    XmwFieldHandler::the()->setString(_timeRowUI, text.c_str());
    XmwFieldHandler::the()->setValue(
        _timeSheetUI, (int)std::max(computed, (long)std::numeric_limits<int>::min()));
    if (computed < 0) std::cerr << "Negative sheet index." << std::endl;
    state->select((int)sheet, (int)row);
    // Drawn again in any case: an unchanged row may still come with a new picture (the first
    // step of a demo, a forced update).
    _drawingArea->redraw();
}

void XgrnDrawingWindow::updatePredictionView()
{
    if (_timeController == nullptr || _timeController->predictionTime() == nullptr) return;
    BASE_ASSERT(ClkTimeLine::the() != __null);
    XgrnState *state = _drawingArea ? _drawingArea->state3d() : nullptr;
    if (state) selectStateRows(state, _timeController->predictionTime()->time());
}

void XgrnDrawingWindow::markerDropped(XclkTimeIndicator *marker)
{
    // For the prediction marker the next selective update also selects the rows of the time
    // line's time again, which the drag had changed.
    if (_timeController)
        _timeController->forgetKeptX(marker, _estimationX, _currentX, _predictionX);
}

void XgrnDrawingWindow::updatePredictionMode()
{
    ClkTimeLine *tl = ClkTimeLine::the();
    BASE_ASSERT(tl != __null);
    if (!_timeController || !_predictTimeBox) return;
    const ClkAbsTime &marker = _timeController->predictionTime()->time();
    switch (_predictTimeBox->mode()) {
    case 0: _timeController->setAbsolutePredictionTime(marker); break;
    case 1:
        _timeController->setRelativePredictionTime(
            (int)(marker.seconds() - tl->currentTime().seconds()));
        break;
    default: break;
    }
}

// Callbacks.

void XgrnDrawingWindow::homeViewCB(Widget, XtPointer, XtPointer)
{
    _drawingArea->homeView();
    _drawingArea->redraw();
}

void XgrnDrawingWindow::gridViewCB(Widget, XtPointer, XtPointer)
{
    _drawingArea->redraw();
}

void XgrnDrawingWindow::legendCB(Widget, XtPointer, XtPointer)
{
    _drawingArea->redraw();
}

void XgrnDrawingWindow::colorOptCB(Widget, XtPointer, XtPointer)
{
    int code = intSymbol(_drawingArea->colorSymbolName().c_str(), 1);
    if (code != _lastColorCode) {
        _lastColorCode = code;
        _drawingArea->redraw();
    }
}

void XgrnDrawingWindow::thicknessOptCB(Widget, XtPointer, XtPointer)
{
    int code = intSymbol(_drawingArea->thicknessSymbolName().c_str(), 1);
    if (code != _lastThicknessCode) {
        _lastThicknessCode = code;
        _drawingArea->redraw();
    }
}

void XgrnDrawingWindow::state3dListCB(Widget, XtPointer, XtPointer callData)
{
    XmListCallbackStruct *cbs = static_cast<XmListCallbackStruct *>(callData);
    // A position outside the entries (no item under a click) keeps the shown entry.
    if (!cbs || cbs->item_position < 1 ||
        cbs->item_position > XzavParams::the()->state3dEntriesNum())
        return;
    _selectedState3dEntry = cbs->item_position;
    if (_selectedState3dEntry != _lastState3dEntry) {
        _lastState3dEntry = _selectedState3dEntry;
        // The new entry's files at the shown time; the picture is new in any case.
        XgrnState *state = _drawingArea->state3d();
        if (state && _timeController)
            selectStateRows(state, _timeController->predictionTime()->time());
        else
            _drawingArea->redraw();
    }
}

void XgrnDrawingWindow::toggleManagedCB(Widget, XtPointer client, XtPointer)
{
    XmwTopWindow::toggleManaged(static_cast<Widget>(client));
}

void XgrnDrawingWindow::gridSizeCB(Widget, XtPointer, XtPointer)
{
    int v = 0;
    XmScaleGetValue(_gridSizeUI, &v);
    if (fabs((double)v - _drawingArea->gridSize()) < 0.00001) return;
    if (!isGridOn() && _gridToggle) _gridToggle->setState(True, True);
    _drawingArea->setXorMode();
    _drawingArea->drawGrid();
    if (!_drawingArea->setGridSize(v)) return;
    _drawingArea->drawGrid();
    _drawingArea->setCopyMode();
}

void XgrnDrawingWindow::rulerSizeCB(Widget, XtPointer, XtPointer)
{
    if (_timeLine == nullptr) return;
    int v = 0;
    XmScaleGetValue(_rulerSizeUI, &v);
    if (!_timeLine->resizeRuler(v, _horScrollBarUI)) return;
    scrollToMiddle();
}

void XgrnDrawingWindow::scrollToMiddle()
{
    if (_timeLine == nullptr || _horScrollBarUI == nullptr) return;
    ClkTimeLine *tl = ClkTimeLine::the();
    unsigned long a = (unsigned long)tl->estimationInterval().startTime().seconds();
    unsigned long b = (unsigned long)tl->predictionInterval().endTime().seconds();
    ClkAbsTime middle((time_t)((a + b) / 2));
    int x = _timeLine->xFromTime(middle);
    int minimum = 0, maximum = 0;
    XtVaGetValues(_horScrollBarUI, XmNminimum, &minimum, XmNmaximum, &maximum, nullptr);
    int value, slider, increment, page;
    XmScrollBarGetValues(_horScrollBarUI, &value, &slider, &increment, &page);
    int wanted =
        XclkRulerGeometry::scrollValue(x, _timeLine->rulerLength(), minimum, maximum, slider);
    XmScrollBarSetValues(_horScrollBarUI, wanted, slider, increment, page, True);
    _timeLine->redrawAll();
}

void XgrnDrawingWindow::showCursorEH(Widget w_, XtPointer, XEvent *event, Boolean *)
{
    XMW_ASSERT_OBJECT_TEXT(w_, "XtIsObject( w_ )");
    if (!XtIsRealized(w_)) return;
    if (event->type == EnterNotify) {
        static const unsigned shapes[8] = {XC_hand2,    XC_sizing,         XC_dotbox, XC_cross,
                                           XC_exchange, XC_question_arrow, XC_tcross, XC_pencil};
        int tool = XgrnMouseHandler::tool();
        unsigned shape = tool >= 0 && tool < 8 ? shapes[tool] : XC_hand1;
        XDefineCursor(XtDisplay(w_), XtWindow(w_), XmwApplication::the()->cursor(shape));
    } else if (event->type == LeaveNotify) {
        XUndefineCursor(XtDisplay(w_), XtWindow(w_));
    }
}

void XgrnDrawingWindow::showTimeCursorEH(Widget w_, XtPointer, XEvent *, Boolean *)
{
    XMW_ASSERT_OBJECT_TEXT(w_, "XtIsObject( w_ )");
}

void XgrnDrawingWindow::wmCloseCB(Widget, XtPointer window, XtPointer)
{
    XgrnDrawingWindow *self = static_cast<XgrnDrawingWindow *>(window);
    if (self->_creator && !self->_closing)
        static_cast<XgrnCreateViewCmd *>(self->_creator)->closeWindow(self->_creatorState);
}

void XgrnDrawingWindow::destroy(XgrnDrawingWindow *window)
{
    if (window == nullptr) return;
    window->_closing = true;
    if (window->_network_oe) window->_network_oe->detach(window);
    if (window->_timeLine_oe) window->_timeLine_oe->detach(window);
    window->_network_oe = nullptr;
    window->_timeLine_oe = nullptr;
    window->_creator = nullptr;
    if (window->_w) XtPopdown(window->_w);
    // A ruler still dispatching events, or an area in the event loop of its redraw, may be
    // drawing this window.
    XmwTopWindow::deleteLater(
        window, [] { return XclkTimeLine::dispatching() || XgrnDrawingArea::redrawing(); });
}
