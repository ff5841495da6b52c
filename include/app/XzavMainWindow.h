// XzavMainWindow: the program's one main window and the hub of the application. Its work area
// holds the command buttons, the real-time clock, the demo controls with their ten parameter
// fields, the message centre and the network-status centre; its menu offers exit, undo, open,
// new view and new time line. It owns the application's commands, keeps the registries of the
// open network views and time lines, runs the clock, progress and demo timers and loads the
// network named in the init file at start. The resource file declares every widget; the
// window finds them by name.
#pragma once

#include <X11/Intrinsic.h>

#include "BaseList.h"
#include "BaseString.h"
#include "KrnObservee.h"
#include "KrnObserver.h"
#include "XmwCallback.h"
#include "XclkCreateTimeLineCmd.h"
#include "XmwMenuWindow.h"
#include "XzavDemo.h"
#include "XzavDemoParam.h"

#include <vector>

class ClkTimeLine;
class CzavInitCorbaCmd;
class GrnOpenNetworkCmd;
class KrnCmd;
class XclkTimeLineWindow;
class XgrnDrawingWindow;
class XmwExitCmd;
class XmwMatrixItem;
class XmwToggleBtn;
class XzavMsgCenter;
class XzavNetCenter;
class XzavPixmap;

class XzavMainWindow : public KrnObserver, public XmwMenuWindow, public XclkTimeLineRegistry {
public:
    // Binds a callback list of a widget to a member function of the window.
    class XzavMainWindowCallback : public XmwMemberCallback<XzavMainWindow> {
    public:
        XzavMainWindowCallback(XzavMainWindow *window, Method method, Widget w,
                               const char *callbackName, XtPointer clientData)
            : XmwMemberCallback<XzavMainWindow>(window, method, w, callbackName, clientData)
        {}
    };
    typedef void (XzavMainWindow::*CallbackMethod)(Widget, XtPointer, XtPointer);

    // The one main window, created by the first call (later arguments are ignored).
    static XzavMainWindow *the(const char *name = "xzavMainWindow", int manageAtStart = 1);
    // Deletes the commands, the clock and the centres; open views and time lines stay.
    ~XzavMainWindow() override;

    // Attaches the window to the demo-parameter observee (the assertion
    // "_demoParam_oe != __null" on none).
    void initializeObservee(KrnObservee<XzavDemoParam> *observee);
    // Scope 0 and 2: nothing; 1: updateDemoAll; else the warning "Bad update scope".
    void update(int scope, void *argument) override;

    // The framework's window set-up, then the window manager's close runs the exit command.
    void initialize() override;
    Widget queryWorkArea(Widget mainWindow) override;
    Widget queryMenuPanes(Widget mainWindow) override;

    // Registries of the open network views and time lines (not owned). A null element is an
    // assertion failure ("elem != __null"); unregistering an unknown one changes nothing.
    bool networkViewsRegister(XgrnDrawingWindow *elem);
    bool networkViewsUnregister(XgrnDrawingWindow *elem);
    int networkViewsCount() const { return _networkViews.count(); }
    XgrnDrawingWindow *networkView(int index) const { return _networkViews[index]; }
    bool timeLinesRegister(XclkTimeLineWindow *elem) override;
    bool timeLinesUnregister(XclkTimeLineWindow *elem) override;
    int timeLinesCount() const override { return _timeLines.count(); }
    XclkTimeLineWindow *timeLine(int index) const { return _timeLines[index]; }

    // The state base name the network views use while the demo is off (empty).
    const char *realTimeStateName() const { return _realTimeStateName.c_str(); }

    // Binds a callback list of a widget to a member function of this window.
    void addCallback(Widget w, const char *callbackName, CallbackMethod method,
                     XtPointer clientData);

    XmwExitCmd *exitCmd() const { return _exitCmd; }
    GrnOpenNetworkCmd *openNetworkCmd() const { return _openNetworkCmd; }
    KrnCmd *openNetworkCmdUI() const { return _openNetworkCmdUI; }
    KrnCmd *createViewCmd() const { return _createViewCmd; }
    KrnCmd *createTimeLineCmd() const { return _createTimeLineCmd; }
    CzavInitCorbaCmd *initCorbaCmd() const { return _initCorbaCmd; }
    XmwToggleBtn *demoModeBtn() const { return _demoModeBtn; }
    XmwToggleBtn *demoPauseBtn() const { return _demoPauseBtn; }
    XzavPixmap *xzavPixmap() const { return _xzavPixmap; }
    XmwMatrixItem *clock() const { return _clock; }
    XmwMatrixItem *demoClock() const { return _demoClock; }
    XzavMsgCenter *msgCenter() const { return _msgCenter; }
    XzavNetCenter *netCenter() const { return _netCenter; }

    // Status link (no caller in this build).
    void showNetStatus(const char *text);
    void updateRealTime(ClkTimeLine *tl);
    void updateSimulTime(ClkTimeLine *tl);

    // Clock and demo mode.
    void clockResetCB(Widget, XtPointer, XtPointer);
    void demoResetCB(Widget, XtPointer, XtPointer);
    void demoModeToggleCB(Widget, XtPointer, XtPointer);
    void demoPauseToggleCB(Widget, XtPointer, XtPointer);
    void startTimeCB(Widget, XtPointer, XtPointer);
    void updatePeriodCB(Widget, XtPointer, XtPointer);
    void initEstimIntCB(Widget, XtPointer, XtPointer);
    void estimIntCB(Widget, XtPointer, XtPointer);
    void predicIntCB(Widget, XtPointer, XtPointer);
    void estimExecCB(Widget, XtPointer, XtPointer);
    void predicExecCB(Widget, XtPointer, XtPointer);
    void estimIterCB(Widget, XtPointer, XtPointer);
    void predicIterCB(Widget, XtPointer, XtPointer);
    void speedCB(Widget, XtPointer, XtPointer);
    // Writes the demo parameters into the ten fields.
    void updateDemoParamsUI();
    // Starts the next demo cycle.
    void updateDemoAll();
    // One demo step.
    void handleDemo();
    // The clocks of the demo: the demo time and the marker time (prediction or estimation).
    void showDemoClocks(ClkTimeLine *tl, int predictionShown);
    bool isDemoOn() const;

private:
    XzavMainWindow(const char *name, int manageAtStart);

    void clockTimer();
    void progressTimer();
    void demoTimer();
    void armClockTimers();
    void armDemoTimer();
    void removeDemoTimer();
    // Reads a number field, stores it when the checks allow it, otherwise writes the reason
    // into the message centre and shows the kept value again.
    void numberField(Widget field, XzavDemoCheck::Field which);
    void notifyTimeLine(int scope);
    void showTime(XmwMatrixItem *matrix, const ClkAbsTime &time);

    static void clockTimerTC(XtPointer window, XtIntervalId *);
    static void progressTimerTC(XtPointer window, XtIntervalId *);
    static void demoTimerTC(XtPointer window, XtIntervalId *);
    static void wmCloseCB(Widget, XtPointer window, XtPointer);
    static void widgetGoneCB(Widget, XtPointer slot, XtPointer);

    XmwExitCmd *_exitCmd;
    KrnCmd *_secondCmd;
    GrnOpenNetworkCmd *_openNetworkCmd;
    KrnCmd *_openNetworkCmdUI;
    KrnCmd *_createViewCmd;
    KrnCmd *_createTimeLineCmd;
    CzavInitCorbaCmd *_initCorbaCmd;
    XmwToggleBtn *_demoModeBtn;
    XmwToggleBtn *_demoPauseBtn;
    XzavPixmap *_xzavPixmap;
    XmwMatrixItem *_clock;
    XmwMatrixItem *_demoClock;
    XzavMsgCenter *_msgCenter;
    XzavNetCenter *_netCenter;
    BaseList<XgrnDrawingWindow *> _networkViews;
    BaseList<XclkTimeLineWindow *> _timeLines;
    BaseString _realTimeStateName;
    KrnObservee<XzavDemoParam> *_demoParam_oe;
    XtIntervalId _demoTimerId;
    XtIntervalId _clockTimerId;
    XtIntervalId _progressTimerId;
    Widget _progressXpm;
    Widget _demoClockUI;
    Widget _demoPixmap;
    Widget _fields[10];
    int _pause;
    XzavDemo *_demo;
    XzavClockMinute *_minute;
    BaseList<XmwCallback *> _callbacks;
    // The triggers of the menu items of this window's own commands: they only watch their
    // widgets, and are freed with the window when the toolkit destroys its widgets at once.
    // (The wrappers that the resource file's types made go with their widgets.)
    std::vector<XmwWidget *> _wrappers;
    // The undo button's wrapper (its widget owns it), registered with the undo command, which
    // outlives the window: it leaves that registration before the window's widgets go.
    XmwTriggerBtn *_undoButton;
};
