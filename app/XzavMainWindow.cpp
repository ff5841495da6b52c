#include "XzavMainWindow.h"
#include "XmwAssert.h"

#include <Xm/Protocols.h>
#include <Xm/ToggleB.h>
#include <Xm/Xm.h>

#include <string>

#include "BaseException.h"
#include "ClkObservees.h"
#include "ClkTimeLine.h"
#include "CzavInitCorbaCmd.h"
#include "CzavObservees.h"
#include "CzavTime.h"
#include "GrnOpenNetworkCmd.h"
#include "KrnDispatcher.h"
#include "KrnObservees.h"
#include "KrnUndoCmd.h"
#include "Xmt.h"
#include "XmtInputField.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwExitCmd.h"
#include "XmwFieldHandler.h"
#include "XmwMatrixItem.h"
#include "XmwToggleBtn.h"
#include "XclkCreateTimeLineCmd.h"
#include "XclkTimeController.h"
#include "XmwTriggerBtn.h"
#include "XgrnCreateViewCmd.h"
#include "XgrnDrawingArea.h"
#include "XgrnObservees.h"
#include "XgrnOpenNetworkCmd.h"
#include "XgrnViewHost.h"
#include "XzavMsgCenter.h"
#include "XzavNetCenter.h"
#include "GrnHeap.h"
#include "XzavParams.h"
#include "XzavPixmap.h"
#include "XzavSymImpl.h"

#include <Xbae/Matrix.h>

namespace {

enum FieldIndex {
    StartTime,
    UpdatePeriod,
    InitEstimInt,
    EstimInt,
    PredicInt,
    EstimExec,
    PredicExec,
    EstimIter,
    PredicIter,
    Speed
};

const char *const kFieldNames[10] = {"*startTime",  "*updatePeriod", "*initEstimInt", "*estimInt",
                                     "*predicInt",  "*estimExec",    "*predicExec",   "*estimIter",
                                     "*predicIter", "*speed"};

// The process-wide times of the clock displays.
ClkAbsTime &clockNow()
{
    static auto &now = *new ClkAbsTime;
    return now;
}

// What the network views ask of the application: the demo toggle, the init file's state3d
// entries and the real-time state name.
class ViewStateSource : public XgrnStateSource {
public:
    bool isDemoMode() const override { return XzavMainWindow::the()->isDemoOn(); }
    int state3dEntriesNum() const override { return XzavParams::the()->state3dEntriesNum(); }
    const char *state3dEntry(int index) const override
    {
        const BaseList<BaseString> &entries = XzavParams::the()->state3dEntries();
        return entries.checkIndex(index) ? entries[index].c_str() : nullptr;
    }
    const char *realTimeBaseName() const override
    {
        return XzavMainWindow::the()->realTimeStateName();
    }
};

ViewStateSource &viewStateSource()
{
    static auto &source = *new ViewStateSource;
    return source;
}

}  // namespace

XzavMainWindow *XzavMainWindow::the(const char *name, int manageAtStart)
{
    static XzavMainWindow *window = nullptr;
    if (window == nullptr) window = new XzavMainWindow(name, manageAtStart);
    return window;
}

XzavMainWindow::XzavMainWindow(const char *name, int manageAtStart)
    : KrnObserver(), XmwMenuWindow(name, manageAtStart), _exitCmd(nullptr), _secondCmd(nullptr),
      _openNetworkCmd(nullptr), _openNetworkCmdUI(nullptr), _createViewCmd(nullptr),
      _createTimeLineCmd(nullptr), _initCorbaCmd(nullptr), _demoModeBtn(nullptr),
      _demoPauseBtn(nullptr), _xzavPixmap(nullptr), _clock(nullptr), _demoClock(nullptr),
      _msgCenter(nullptr), _netCenter(nullptr), _demoParam_oe(nullptr), _demoTimerId(0),
      _clockTimerId(0), _progressTimerId(0), _progressXpm(nullptr), _demoClockUI(nullptr),
      _demoPixmap(nullptr), _fields(), _pause(0), _demo(nullptr), _minute(nullptr),
      _undoButton(nullptr)
{}

XzavMainWindow::~XzavMainWindow()
{
    if (_demoTimerId) XtRemoveTimeOut(_demoTimerId);
    if (_clockTimerId) XtRemoveTimeOut(_clockTimerId);
    if (_progressTimerId) XtRemoveTimeOut(_progressTimerId);
    _demoTimerId = _clockTimerId = _progressTimerId = 0;
    delete _exitCmd;
    delete _secondCmd;
    // The interface's open command refers to the model's: it goes first.
    delete _openNetworkCmdUI;
    delete _openNetworkCmd;
    delete _createViewCmd;
    delete _createTimeLineCmd;
    delete _initCorbaCmd;
    delete _clock;
    delete _msgCenter;
    delete _netCenter;
    if (_demoParam_oe != nullptr) _demoParam_oe->detach(this);
    for (int i = 0; i < _callbacks.count(); ++i) delete _callbacks[i];
    delete _xzavPixmap;
    delete _demo;
    delete _minute;
    // The undo command lives on: the undo button's wrapper, which goes with its widget, leaves it.
    if (_undoButton) KrnDispatcher::the()->undoCommand()->triggersUnregister(_undoButton);
    _undoButton = nullptr;
    // The shell and its widget tree go now rather than in the base destructor: the wrappers that
    // the resource file's types made go with their widgets, and the menu items' triggers, which
    // only watch their widgets, can then be freed. Inside an event dispatch the toolkit destroys
    // later; those triggers then keep their widgets.
    if (_w) XtDestroyWidget(_w);
    for (XmwWidget *wrapper : _wrappers)
        if (wrapper->widget() == nullptr) delete wrapper;
    _wrappers.clear();
}

void XzavMainWindow::initializeObservee(KrnObservee<XzavDemoParam> *observee)
{
    if (_demoParam_oe != nullptr) _demoParam_oe->detach(this);
    _demoParam_oe = observee;
    BASE_ASSERT(_demoParam_oe != __null);
    _demoParam_oe->attach(this);
}

void XzavMainWindow::update(int scope, void *)
{
    switch (scope) {
    case 0:
    case 2: return;
    case 1: updateDemoAll(); return;
    default: baseWarning("XzavMainWindow", 703, "Bad update scope");
    }
}

bool XzavMainWindow::networkViewsRegister(XgrnDrawingWindow *elem)
{
    BASE_ASSERT(elem != __null);
    return _networkViews.append(elem);
}

bool XzavMainWindow::networkViewsUnregister(XgrnDrawingWindow *elem)
{
    BASE_ASSERT(elem != __null);
    return _networkViews.remove(elem);
}

bool XzavMainWindow::timeLinesRegister(XclkTimeLineWindow *elem)
{
    BASE_ASSERT(elem != __null);
    return _timeLines.append(elem);
}

bool XzavMainWindow::timeLinesUnregister(XclkTimeLineWindow *elem)
{
    BASE_ASSERT(elem != __null);
    return _timeLines.remove(elem);
}

void XzavMainWindow::addCallback(Widget w, const char *callbackName, CallbackMethod method,
                                 XtPointer clientData)
{
    if (w == nullptr) return;
    _callbacks.append(new XzavMainWindowCallback(this, method, w, callbackName, clientData));
}

void XzavMainWindow::initialize()
{
    XmwMenuWindow::initialize();
    // The window manager's close ends the program through the exit command, like the exit
    // button, instead of destroying the window behind its wrapper.
    XtVaSetValues(_w, XmNdeleteResponse, XmDO_NOTHING, NULL);
    Atom deleteWindow = XmInternAtom(XtDisplay(_w), (String) "WM_DELETE_WINDOW", False);
    XmAddWMProtocolCallback(_w, deleteWindow, wmCloseCB, this);
}

void XzavMainWindow::wmCloseCB(Widget, XtPointer window, XtPointer)
{
    XzavMainWindow *self = static_cast<XzavMainWindow *>(window);
    if (self->_exitCmd) KrnDispatcher::the()->dispatchCmd(self->_exitCmd);
}

void XzavMainWindow::widgetGoneCB(Widget, XtPointer slot, XtPointer)
{
    *static_cast<Widget *>(slot) = nullptr;
}

Widget XzavMainWindow::queryWorkArea(Widget mainWindow)
{
    ClkTimeLine *tl = ClkTimeLine::the();
    XzavDemoParam *dp = XzavDemoParam::the();
    BASE_ASSERT(tl != __null);
    BASE_ASSERT(dp != __null);

    // 1. The widgets.
    _workArea = XmtNameToWidget(mainWindow, "*xzavMainLayout");
    Widget openBtn = XmtNameToWidget(mainWindow, "*openBtn");
    Widget timeBtn = XmtNameToWidget(mainWindow, "*timeBtn");
    Widget viewsBtn = XmtNameToWidget(mainWindow, "*viewsBtn");
    Widget netBtn = XmtNameToWidget(mainWindow, "*netBtn");
    Widget exitBtn = XmtNameToWidget(mainWindow, "*exitBtn");
    Widget undoBtn = XmtNameToWidget(mainWindow, "*undoBtn");
    (void)XmtNameToWidget(mainWindow, "*helpBtn");
    Widget msgCtr = XmtNameToWidget(mainWindow, "*msgCtr");
    Widget netCtr = XmtNameToWidget(mainWindow, "*netCtr");
    Widget clockUI = XmtNameToWidget(mainWindow, "*xzavClock");
    Widget clockRstUI = XmtNameToWidget(mainWindow, "*clockRstBtn");
    Widget demoRstUI = XmtNameToWidget(mainWindow, "*demoRstBtn");
    _progressXpm = XmtNameToWidget(mainWindow, "*progressXpm");
    _demoClockUI = XmtNameToWidget(mainWindow, "*xzavDemoClock");
    _demoPixmap = XmtNameToWidget(mainWindow, "*demoPixmap");
    Widget demoTB = XmtNameToWidget(mainWindow, "*demoModeBtn");
    Widget demoPauseTB = XmtNameToWidget(mainWindow, "*demoPauseBtn");
    for (int i = 0; i < 10; ++i) _fields[i] = XmtNameToWidget(mainWindow, kFieldNames[i]);
    if (_progressXpm) XtAddCallback(_progressXpm, XtNdestroyCallback, widgetGoneCB, &_progressXpm);

    // 2. The progress animation.
    XMW_ASSERT_OBJECT(_workArea);
    _xzavPixmap = new XzavPixmap(_workArea);
    BASE_ASSERT(_xzavPixmap != __null);

    // 3. The demo toggles, off.
    _demoModeBtn = XmwToggleBtn::getXmwToggleBtn(demoTB);
    _demoPauseBtn = XmwToggleBtn::getXmwToggleBtn(demoPauseTB);
    _demoModeBtn->setState(False, False);
    _demoPauseBtn->setState(False, False);

    // 4. Exit and undo.
    _exitCmd = new XmwExitCmd("exitCmd", 1);
    XmwTriggerBtn::bindCmd(exitBtn, _exitCmd);
    _undoButton = XmwTriggerBtn::bindCmd(undoBtn, KrnDispatcher::the()->undoCommand());

    // 5. The model's open-network command.
    _openNetworkCmd = new GrnOpenNetworkCmd("openNetworkCmd", 1);
    BASE_ASSERT(_openNetworkCmd != __null);

    // 6. The file dialog that loads the network.
    _openNetworkCmdUI =
        new XgrnOpenNetworkCmd("openNetworkCmdUI", _openNetworkCmd, XmwApplication::the()->shell());
    BASE_ASSERT(_openNetworkCmdUI != __null);
    XmwTriggerBtn::bindCmd(openBtn, _openNetworkCmdUI);

    // 7. New network views, under the application shell.
    _createViewCmd = new XgrnCreateViewCmd("createViewCmd", this, XmwApplication::the()->shell());
    BASE_ASSERT(_createViewCmd != __null);
    XmwTriggerBtn::bindCmd(viewsBtn, _createViewCmd);
    XgrnDrawingArea::setStateSource(&viewStateSource());

    // 8. New time lines, under the application shell; their rulers show the planning version
    // when "-p" was given.
    XclkTimeController::setPlanning(XzavParams::the()->isPlanning() != 0);
    _createTimeLineCmd =
        new XclkCreateTimeLineCmd("createTimeLineCmd", this, XmwApplication::the()->shell());
    BASE_ASSERT(_createTimeLineCmd != __null);
    XmwTriggerBtn::bindCmd(timeBtn, _createTimeLineCmd);

    // 9. The status-manager link, inactive in this build.
    _initCorbaCmd = new CzavInitCorbaCmd("initCorbaCmd", this, 0);
    BASE_ASSERT(_initCorbaCmd != __null);
    XmwTriggerBtn::bindCmd(netBtn, _initCorbaCmd);

    // 10. Network-status centre.
    XMW_ASSERT_OBJECT(netCtr);
    _netCenter = new XzavNetCenter(netCtr);
    BASE_ASSERT(_netCenter != __null);
    _netCenter->initialize(CzavObservees::the()->czavTimeObservee());

    // 11. Message centre.
    XMW_ASSERT_OBJECT(msgCtr);
    _msgCenter = new XzavMsgCenter(msgCtr);
    BASE_ASSERT(_msgCenter != __null);
    _msgCenter->initialize(KrnObservees::the()->globalCmdStatesObservee());

    // 12. Clock and progress timers.
    _demo = new XzavDemo(tl, dp);
    clockNow().setTimeOfDay();
    _minute = new XzavClockMinute(static_cast<long long>(clockNow().seconds()));
    armClockTimers();

    // 13. The clocks.
    XMW_ASSERT_OBJECT(clockUI);
    _clock = XmwMatrixItem::getXmwMatrixItem(clockUI);
    BASE_ASSERT(_clock != __null);
    XtVaSetValues(clockUI, XmNtraversalOn, False, XmNverticalScrollBarDisplayPolicy, 0,
                  XmNhorizontalScrollBarDisplayPolicy, 0, NULL);
    XMW_ASSERT_OBJECT(_demoClockUI);
    _demoClock = XmwMatrixItem::getXmwMatrixItem(_demoClockUI);
    BASE_ASSERT(_demoClock != __null);
    XtVaSetValues(_demoClockUI, XmNtraversalOn, False, XmNverticalScrollBarDisplayPolicy, 0,
                  XmNhorizontalScrollBarDisplayPolicy, 0, NULL);
    showTime(_clock, clockNow());

    // 14. Tips and highlight of the reset buttons.
    XMW_ASSERT_OBJECT(clockRstUI);
    XMW_ASSERT_OBJECT(demoRstUI);
    XMW_ASSERT_OBJECT(demoTB);
    XMW_ASSERT_OBJECT(demoPauseTB);
    XmwAppImpl::addTip(clockRstUI, "clockRstBtn");
    XmwAppImpl::addTip(demoRstUI, "demoRstBtn");
    XmwAppImpl::addHighlight(clockRstUI);
    XmwAppImpl::addHighlight(demoRstUI);

    // 15. Callbacks.
    addCallback(clockRstUI, XmNactivateCallback, &XzavMainWindow::clockResetCB, nullptr);
    addCallback(demoRstUI, XmNactivateCallback, &XzavMainWindow::demoResetCB, nullptr);
    addCallback(demoTB, XmNvalueChangedCallback, &XzavMainWindow::demoModeToggleCB, nullptr);
    addCallback(demoPauseTB, XmNvalueChangedCallback, &XzavMainWindow::demoPauseToggleCB, nullptr);
    const CallbackMethod fieldCallbacks[10] = {
        &XzavMainWindow::startTimeCB,    &XzavMainWindow::updatePeriodCB,
        &XzavMainWindow::initEstimIntCB, &XzavMainWindow::estimIntCB,
        &XzavMainWindow::predicIntCB,    &XzavMainWindow::estimExecCB,
        &XzavMainWindow::predicExecCB,   &XzavMainWindow::estimIterCB,
        &XzavMainWindow::predicIterCB,   &XzavMainWindow::speedCB};
    for (int i = 0; i < 10; ++i)
        addCallback(_fields[i], XmtNinputCallback, fieldCallbacks[i], nullptr);

    // 16. The demo parameters into the fields.
    updateDemoParamsUI();

    // 17. The network named in the init file.
    XzavParams *params = XzavParams::the();
    if (!params->networkFile().isBlank()) {
        _openNetworkCmd->setFileName(params->networkFileName());
        XmwAppImpl::showWorking("Loading network.");
        GrnHeap::prepareLoad(GrnHeap::expectedLoad(params->networkFileName()));
        KrnDispatcher::the()->dispatchCmd(_openNetworkCmd);
        GrnHeap::finishLoad();
        _openNetworkCmdUI->deactivate();
        XmwAppImpl::hideWorking();
        XmwAppImpl::showWorking("Creating view.");
        KrnDispatcher::the()->dispatchCmd(_createViewCmd);
        XmwAppImpl::hideWorking();
    }
    return _workArea;
}

Widget XzavMainWindow::queryMenuPanes(Widget mainWindow)
{
    Widget menuLoc = XmtNameToWidget(mainWindow, "*xzavMainMenuLoc");
    XMW_ASSERT_OBJECT(menuLoc);
    Widget menuBar = XmtNameToWidget(menuLoc, "*xzavMainMenu");
    XMW_ASSERT_OBJECT(menuBar);
    // The items of the window's own commands are freed with the window; the undo command
    // lives on with its item.
    auto bind = [&](const char *item, KrnCmd *cmd, bool own) {
        XmwTriggerBtn *button = nullptr;
        bindMenuItem(menuBar, item, cmd, button);
        if (button && own) _wrappers.push_back(button);
    };
    bind("exit", _exitCmd, true);
    bind("undo", KrnDispatcher::the()->undoCommand(), false);
    bind("open", _openNetworkCmdUI, true);
    bind("new", _createViewCmd, true);
    bind("newtl", _createTimeLineCmd, true);
    return menuLoc;
}

// ---------------------------------------------------------------------------------------------
// Status link
// ---------------------------------------------------------------------------------------------

void XzavMainWindow::showNetStatus(const char *text)
{
    if (_netCenter) _netCenter->write(text);
}

void XzavMainWindow::updateRealTime(ClkTimeLine *tl)
{
    ClkAbsTime now = CzavTime::the()->realTime();
    if (!isDemoOn() && _clock) showTime(_clock, now);
    if (!isDemoOn() && tl) tl->currentTime() = now;
}

void XzavMainWindow::updateSimulTime(ClkTimeLine *tl)
{
    CzavTime *client = CzavTime::the();
    ClkAbsTime simul = client->simulTime();
    if (isDemoOn() || _demoClock == nullptr) return;
    showTime(_demoClock, simul);
    if (tl == nullptr) return;
    tl->estimationInterval() = client->estimInterval();
    tl->predictionInterval() = client->predictInterval();
    std::string estim =
        std::to_string(client->estimIterCurrent()) + "/" + std::to_string(client->estimIterTotal());
    std::string predict = std::to_string(client->predictIterCurrent()) + "/" +
                          std::to_string(client->predictIterTotal());
    tl->setEstimationLabel(estim.c_str());
    tl->setPredictionLabel(predict.c_str());
    if (tl->predictionInterval().startTime() < simul) {
        tl->predictionTime() = simul;
        tl->estimationTime() = tl->predictionInterval().startTime();
    } else {
        tl->estimationTime() = simul;
    }
    notifyTimeLine(1);
    XgrnObservees::the()->networkObservee()->notify(2, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Timers
// ---------------------------------------------------------------------------------------------

void XzavMainWindow::armClockTimers()
{
    XtAppContext app = XtWidgetToApplicationContext(_workArea);
    if (_clockTimerId == 0) _clockTimerId = XtAppAddTimeOut(app, 1000, clockTimerTC, this);
    if (_progressTimerId == 0) _progressTimerId = XtAppAddTimeOut(app, 500, progressTimerTC, this);
}

void XzavMainWindow::armDemoTimer()
{
    if (_demoTimerId != 0 || _workArea == nullptr) return;
    int speed = XzavDemoParam::the()->speed();
    _demoTimerId =
        XtAppAddTimeOut(XtWidgetToApplicationContext(_workArea),
                        static_cast<unsigned long>(speed < 1 ? 1 : speed), demoTimerTC, this);
}

void XzavMainWindow::removeDemoTimer()
{
    if (_demoTimerId != 0) XtRemoveTimeOut(_demoTimerId);
    _demoTimerId = 0;
}

void XzavMainWindow::clockTimerTC(XtPointer window, XtIntervalId *)
{
    static_cast<XzavMainWindow *>(window)->clockTimer();
}

void XzavMainWindow::progressTimerTC(XtPointer window, XtIntervalId *)
{
    static_cast<XzavMainWindow *>(window)->progressTimer();
}

void XzavMainWindow::demoTimerTC(XtPointer window, XtIntervalId *)
{
    static_cast<XzavMainWindow *>(window)->demoTimer();
}

void XzavMainWindow::clockTimer()
{
    _clockTimerId = 0;
    ClkTimeLine *tl = ClkTimeLine::the();
    BASE_ASSERT(tl != __null);
    ClkAbsTime &now = clockNow();
    now.setTimeOfDay();
    if (!isDemoOn()) {
        if (_clock) showTime(_clock, now);
        if (_minute && _minute->due(static_cast<long long>(now.seconds()))) {
            tl->currentTime() = now;
            tl->update();
            notifyTimeLine(1);
        }
    } else if (_minute) {
        // The minutes that pass during the demo are taken as handled, so that the clock takes
        // the time line back at the first full minute after the demo, not at its first tick.
        _minute->due(static_cast<long long>(now.seconds()));
    }
    if (_clockTimerId == 0 && _workArea)
        _clockTimerId =
            XtAppAddTimeOut(XtWidgetToApplicationContext(_workArea), 1000, clockTimerTC, this);
}

void XzavMainWindow::progressTimer()
{
    _progressTimerId = 0;
    if (_progressXpm == nullptr || !XtIsObject(_progressXpm) || _xzavPixmap == nullptr) return;
    Pixmap next = _xzavPixmap->next();
    XtVaSetValues(_progressXpm, XmNpixmap, next, NULL);
    if (_progressTimerId == 0)
        _progressTimerId =
            XtAppAddTimeOut(XtWidgetToApplicationContext(_workArea), 500, progressTimerTC, this);
}

void XzavMainWindow::demoTimer()
{
    // Cleared first, so that a step that lets events through (a toggle, the restart button)
    // never leaves two demo timers armed.
    _demoTimerId = 0;
    if (!isDemoOn()) return;
    if (_pause == 0) {
        ClkTimeLine::the()->currentTime() += 1;
        handleDemo();
    }
    if (isDemoOn()) armDemoTimer();
}

void XzavMainWindow::clockResetCB(Widget, XtPointer, XtPointer)
{
    if (_clockTimerId) XtRemoveTimeOut(_clockTimerId);
    if (_progressTimerId) XtRemoveTimeOut(_progressTimerId);
    _clockTimerId = _progressTimerId = 0;
    armClockTimers();
}

void XzavMainWindow::demoResetCB(Widget, XtPointer, XtPointer)
{
    removeDemoTimer();
    if (isDemoOn()) armDemoTimer();
}

bool XzavMainWindow::isDemoOn() const
{
    return _demoModeBtn != nullptr && _demoModeBtn->widget() != nullptr && _demoModeBtn->state();
}

void XzavMainWindow::demoModeToggleCB(Widget, XtPointer, XtPointer)
{
    ClkTimeLine *tl = ClkTimeLine::the();
    XzavDemoParam *dp = XzavDemoParam::the();
    BASE_ASSERT(tl != __null);
    BASE_ASSERT(dp != __null);
    bool planning = XzavParams::the()->isPlanning() != 0;
    removeDemoTimer();
    if (isDemoOn()) {
        XzavSymbols::the()->isDemoModeOn().setValue(True);
        if (planning && _clock) _clock->unmanage();
        _demo->switchOn();
        notifyTimeLine(0);
        armDemoTimer();
    } else {
        XzavSymbols::the()->isDemoModeOn().setValue(False);
        if (planning && _clock) _clock->manage();
        _demo->switchOff();
    }
}

void XzavMainWindow::demoPauseToggleCB(Widget, XtPointer, XtPointer)
{
    Boolean set = _demoPauseBtn && _demoPauseBtn->widget() && _demoPauseBtn->state();
    _pause = set ? 1 : 0;
    XzavSymbols::the()->isDemoPauseOn().setValue(set ? True : False);
}

// ---------------------------------------------------------------------------------------------
// Demo cycle
// ---------------------------------------------------------------------------------------------

void XzavMainWindow::notifyTimeLine(int scope)
{
    ClkObservees::the()->timeLineObservee()->notify(scope, ClkTimeLine::the());
}

void XzavMainWindow::showTime(XmwMatrixItem *matrix, const ClkAbsTime &time)
{
    if (matrix == nullptr) return;
    matrix->cancelEdit();
    matrix->setCell(0, 0, time.asString(1).c_str());
}

void XzavMainWindow::handleDemo()
{
    ClkTimeLine *tl = ClkTimeLine::the();
    BASE_ASSERT(tl != __null);
    BASE_ASSERT(XzavDemoParam::the() != __null);
    XzavDemo::Step step = _demo->step();
    if (step.cycleEnded)
        updateDemoAll();
    else
        notifyTimeLine(2);
    showDemoClocks(tl, step.predictionShown ? 1 : 0);
    XmwApplication::the()->processPendingEvents();
}

void XzavMainWindow::updateDemoAll()
{
    BASE_ASSERT(ClkTimeLine::the() != __null);
    BASE_ASSERT(XzavDemoParam::the() != __null);
    updateDemoParamsUI();
    if (_demo) _demo->nextCycle();
    notifyTimeLine(0);
}

void XzavMainWindow::showDemoClocks(ClkTimeLine *tl, int predictionShown)
{
    static auto &demoNow = *new ClkAbsTime;
    static auto &simulated = *new ClkAbsTime;
    demoNow = tl->currentTime();
    simulated = predictionShown == 1 ? tl->predictionTime() : tl->estimationTime();
    if (!isDemoOn()) return;
    showTime(_clock, demoNow);
    showTime(_demoClock, simulated);
}

void XzavMainWindow::updateDemoParamsUI()
{
    XzavDemoParam *dp = XzavDemoParam::the();
    XmwFieldHandler *fh = XmwFieldHandler::the();
    if (_fields[StartTime]) fh->setString(_fields[StartTime], dp->start().asString(2).c_str());
    const XzavDemoCheck::Field longFields[] = {
        XzavDemoCheck::UpdatePeriod, XzavDemoCheck::InitEstimInt, XzavDemoCheck::EstimInt,
        XzavDemoCheck::PredicInt,    XzavDemoCheck::EstimExec,    XzavDemoCheck::PredicExec};
    for (int i = 0; i < 6; ++i)
        if (_fields[UpdatePeriod + i])
            fh->setValue(_fields[UpdatePeriod + i], XzavDemoCheck::current(longFields[i], *dp));
    if (_fields[EstimIter]) fh->setValue(_fields[EstimIter], dp->estimIter());
    if (_fields[PredicIter]) fh->setValue(_fields[PredicIter], dp->predictIter());
    if (_fields[Speed]) fh->setValue(_fields[Speed], dp->speed());
}

void XzavMainWindow::numberField(Widget field, XzavDemoCheck::Field which)
{
    if (field == nullptr) return;
    XzavDemoParam *dp = XzavDemoParam::the();
    XmwFieldHandler *fh = XmwFieldHandler::the();
    long value = 0;
    fh->getValue(field, &value);
    std::string reason = XzavDemoCheck::check(which, value, *dp);
    if (reason.empty() && XzavDemoCheck::store(which, value, *dp)) return;
    long kept = XzavDemoCheck::current(which, *dp);
    if (_msgCenter) _msgCenter->write(XzavDemoCheck::refusal(which, value, reason, kept).c_str());
    if (which == XzavDemoCheck::EstimIter || which == XzavDemoCheck::PredicIter ||
        which == XzavDemoCheck::Speed)
        fh->setValue(field, static_cast<int>(kept));
    else
        fh->setValue(field, kept);
}

void XzavMainWindow::startTimeCB(Widget, XtPointer, XtPointer)
{
    Widget field = _fields[StartTime];
    if (field == nullptr) return;
    const char *text = XmwFieldHandler::the()->getString(field);
    // Today at the typed hours and minutes; a part out of range keeps the current value, with
    // the time's own warning.
    XzavDemoParam::the()->start().set(BaseString(text ? text : ""), 2);
}

void XzavMainWindow::updatePeriodCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[UpdatePeriod], XzavDemoCheck::UpdatePeriod);
}

void XzavMainWindow::initEstimIntCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[InitEstimInt], XzavDemoCheck::InitEstimInt);
}

void XzavMainWindow::estimIntCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[EstimInt], XzavDemoCheck::EstimInt);
}

void XzavMainWindow::predicIntCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[PredicInt], XzavDemoCheck::PredicInt);
}

void XzavMainWindow::estimExecCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[EstimExec], XzavDemoCheck::EstimExec);
}

void XzavMainWindow::predicExecCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[PredicExec], XzavDemoCheck::PredicExec);
}

void XzavMainWindow::estimIterCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[EstimIter], XzavDemoCheck::EstimIter);
}

void XzavMainWindow::predicIterCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[PredicIter], XzavDemoCheck::PredicIter);
}

void XzavMainWindow::speedCB(Widget, XtPointer, XtPointer)
{
    numberField(_fields[Speed], XzavDemoCheck::Speed);
}
