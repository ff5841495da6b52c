// XgrnDrawingWindow: a network view, a top-level window from the template "NetworkViewTmpl".
// It holds the network drawing area with its tool box and options (colour and thickness codes,
// the state-file list, the grid size) and an embedded 24-hour ruler with the bars and markers
// of a time controller. It observes the time line: scope 1 resets the figures, scope 0 redraws
// the ruler, scope 2 moves the markers that moved and, when the shown time moved, selects the
// matching row of the state files and redraws the network.
// The window manager's close undoes the command that created the window.
#pragma once

#include "BaseList.h"
#include "KrnObservee.h"
#include "KrnObserver.h"
#include "XclkPredictTimeBox.h"
#include "XclkTimeLine.h"
#include "XgrnDrawingArea.h"
#include "XgrnViewHost.h"
#include "XmwCallback.h"
#include "XmwWidget.h"

#include <memory>
#include <string>
#include <vector>

class ClkAbsTime;
class ClkTimeLine;
class KrnCmd;
class XclkPredictTimeBox;
class XclkTimeController;
class XgrnDrawingArea;
class XgrnNetwork;
class XgrnState;
class XmwToggleBtn;

// The state-file row shown for a time: the demo cycle's sheet and the row within it.
struct XgrnTimeRow {
    long sheet;  // before clamping; below 0 when the prediction starts before the demo
    long row;    // within [0, rows] (0 when the sheet has no rows)
};
// Sheet := (prediction start - demo start) / period (toward zero); row := floor((t - demo
// start) / (prediction end - demo start) x rows), held within [0, rows]. A period of 0 or
// less gives sheet 0; an end not after the demo start gives row 0.
long xgrnSheetFor(long predictionStart, long demoStart, long period);
long xgrnRowFor(long t, long demoStart, long predictionEnd, long rows);
// The list text of a state3d entry: two blanks, the name after its last "/", two blanks.
std::string xgrnState3dListItem(const char *baseName);

class XgrnDrawingWindow : public KrnObserver,
                          public XmwWidget,
                          public XgrnViewWindow,
                          public XclkRulerView {
public:
    class XgrnDrawingWindowCallback : public XmwMemberCallback<XgrnDrawingWindow> {
    public:
        XgrnDrawingWindowCallback(XgrnDrawingWindow *window, Method method, Widget w,
                                  const char *name, XtPointer clientData)
            : XmwMemberCallback<XgrnDrawingWindow>(window, method, w, name, clientData)
        {}
    };
    typedef void (XgrnDrawingWindow::*CallbackMethod)(Widget, XtPointer, XtPointer);

    // The parent must be a toolkit object (assertion "XtIsObject(parent_)"); the name is the
    // view's number.
    XgrnDrawingWindow(Widget parent_, const char *name);
    ~XgrnDrawingWindow() override;

    void initialize(KrnObservee<XgrnNetwork> *network, KrnObservee<ClkTimeLine> *timeLine);
    void update(int scope, void *argument) override;
    void updateAllTime();
    void updateSelectTime();
    void updateNoTime();
    void updatePredictionView() override;
    void updatePredictionMode() override;
    void markerDropped(XclkTimeIndicator *marker) override;
    XclkTimeController *timeController() override { return _timeController; }

    // XgrnViewWindow.
    bool isGridOn() const override;
    bool isLegendOn() const override;
    bool hasGridToggle() const override { return _gridToggle != nullptr; }
    bool hasLegendToggle() const override { return _legendToggle != nullptr; }
    void setGridOn(bool on) override;
    void setLegendOn(bool on) override;
    int selectedState3dEntry() const override { return _selectedState3dEntry; }

    void homeViewCB(Widget, XtPointer, XtPointer);
    void gridViewCB(Widget, XtPointer, XtPointer);
    void legendCB(Widget, XtPointer, XtPointer);
    void colorOptCB(Widget, XtPointer, XtPointer);
    void thicknessOptCB(Widget, XtPointer, XtPointer);
    void state3dListCB(Widget, XtPointer, XtPointer);
    void toggleManagedCB(Widget, XtPointer, XtPointer);
    void gridSizeCB(Widget, XtPointer, XtPointer);
    void rulerSizeCB(Widget, XtPointer, XtPointer);
    void scrollToMiddle();
    static void showCursorEH(Widget w_, XtPointer, XEvent *event, Boolean *);
    static void showTimeCursorEH(Widget w_, XtPointer, XEvent *, Boolean *);

    XgrnDrawingArea *drawingArea() const { return _drawingArea.get(); }
    XclkTimeLine *ruler() const { return _timeLine.get(); }
    XclkPredictTimeBox *predictTimeBox() const { return _predictTimeBox.get(); }
    XmwToggleBtn *gridToggle() const { return _gridToggle; }
    XmwToggleBtn *legendToggle() const { return _legendToggle; }
    KrnObservee<XgrnNetwork> *networkObservee() const { return _network_oe; }
    KrnObservee<ClkTimeLine> *timeLineObservee() const { return _timeLine_oe; }
    Widget timeRowField() const { return _timeRowUI; }
    Widget timeSheetField() const { return _timeSheetUI; }

    // The command whose undo removes this window: the window manager's close undoes it.
    void setCreator(KrnCmd *cmd, void *state)
    {
        _creator = cmd;
        _creatorState = state;
    }
    // Out of sight and out of the notifications at once; deleted once the toolkit call under
    // way has returned.
    static void destroy(XgrnDrawingWindow *window);

    void addCallback(Widget w, const char *name, CallbackMethod method, XtPointer clientData);

private:
    // Selects the state rows for a time and redraws the network.
    void selectStateRows(XgrnState *state, const ClkAbsTime &t);
    void markersFromTimeLine();
    static void wmCloseCB(Widget, XtPointer window, XtPointer);

    Widget _colorOptUI;
    Widget _state3dListUI;
    Widget _thicknessOptUI;
    Widget _scrolledUI;
    Widget _timeLineLayoutUI;
    Widget _horScrollBarUI;
    Widget _timeRowUI;
    Widget _timeSheetUI;
    KrnObservee<XgrnNetwork> *_network_oe;
    KrnObservee<ClkTimeLine> *_timeLine_oe;
    int _selectedState3dEntry;
    std::unique_ptr<XgrnDrawingArea> _drawingArea;
    std::unique_ptr<XclkTimeLine> _timeLine;
    // Owned; deleted first of the parts, before the ruler whose figures it holds.
    XclkTimeController *_timeController;
    std::unique_ptr<XclkPredictTimeBox> _predictTimeBox;
    XmwToggleBtn *_gridToggle;
    XmwToggleBtn *_legendToggle;
    int _estimationX;
    int _currentX;
    int _predictionX;
    // The codes and entry this view showed last (each view its own).
    int _lastColorCode;
    int _lastThicknessCode;
    int _lastState3dEntry;
    Widget _gridSizeUI;
    Widget _rulerSizeUI;
    Window _iconWindow;
    KrnCmd *_creator;
    void *_creatorState;
    bool _closing;
    std::vector<std::unique_ptr<XmwCallback>> _callbacks;
};
