// XgrnSegChartWindow: a top-level window from the template "SegChartViewTmpl" with three plots
// of one road segment over the rows of the first sheet of every state3d entry: flow, speed and
// density, one curve per entry in the colours of the ramp's first row. Its close button and the
// window manager's close run its close command, which undoes the command that opened it.
#ifndef XGRNSEGCHARTWINDOW_H
#define XGRNSEGCHARTWINDOW_H

#include "BaseList.h"
#include "KrnObservee.h"
#include "KrnObserver.h"
#include "XmwCallback.h"
#include "XmwWidget.h"

#include <memory>
#include <set>
#include <vector>

class KrnCmd;
class XgrnDrawingArea;
class XgrnNetwork;
class XgrnSegment;
class XmwSciPlot;
class XmwTriggerBtn;

// The values of one segment over the rows of the first sheet of one state3d entry.
struct XgrnSegmentSeries {
    std::vector<float> row, flow, speed, density;
};
// Reads them from the state files of a base name (empty when the files are missing).
XgrnSegmentSeries xgrnReadSegmentSeries(const char *baseName, int segmentIndex);
// The ramp fraction of curve i of n: i / (n - 1), and 0 for the only curve.
float xgrnCurveFraction(int i, int n);
// The legend of an entry: the name after its last "/" (from the second character on).
const char *xgrnBaseNameTail(const char *name);

class XgrnSegChartWindow : public KrnObserver, public XmwWidget {
public:
    class XgrnSegChartWindowCallback : public XmwMemberCallback<XgrnSegChartWindow> {
    public:
        XgrnSegChartWindowCallback(XgrnSegChartWindow *window, Method method, Widget w,
                                   const char *name, XtPointer clientData)
            : XmwMemberCallback<XgrnSegChartWindow>(window, method, w, name, clientData)
        {}
    };
    typedef void (XgrnSegChartWindow::*CallbackMethod)(Widget, XtPointer, XtPointer);

    XgrnSegChartWindow(Widget parent_, XgrnSegment *segment, XgrnDrawingArea *area,
                       KrnCmd *closeCmd);
    ~XgrnSegChartWindow() override;

    void initialize(KrnObservee<XgrnNetwork> *observee);
    void update(int scope, void *argument) override;
    void plotCharts();
    void addCallback(Widget w, const char *name, CallbackMethod method, XtPointer clientData);

    XgrnSegment *segment() const { return _segment; }
    XgrnDrawingArea *area() const { return _area; }
    KrnCmd *closeCmd() const { return _closeCmd; }
    XmwSciPlot *flowChart() const { return _sciPlotFlowChart; }
    XmwSciPlot *speedChart() const { return _sciPlotSpeedChart; }
    XmwSciPlot *densityChart() const { return _sciPlotDensityChart; }
    // The process-wide number of the next chart window (from 1).
    static int counter() { return _counter; }
    // Out of sight at once, deleted once the toolkit call under way has returned; then, in the
    // same step, then (object) when given (the owner of the close command lets go of it).
    static void destroy(XgrnSegChartWindow *window, void (*then)(void *) = nullptr,
                        void *object = nullptr);
    // The number of chart windows not deleted yet.
    static size_t openCount();
    // The drawing area is being deleted (its view closed): the charts opened from it forget it.
    static void areaClosed(XgrnDrawingArea *area);

private:
    static void wmCloseCB(Widget, XtPointer window, XtPointer);
    static std::set<XgrnSegChartWindow *> &openCharts();

    KrnObservee<XgrnNetwork> *_network_oe;
    XgrnSegment *_segment;
    XgrnDrawingArea *_area;
    KrnCmd *_closeCmd;
    XmwSciPlot *_sciPlotFlowChart;
    XmwSciPlot *_sciPlotSpeedChart;
    XmwSciPlot *_sciPlotDensityChart;
    int _flowId, _speedId, _densityId;
    Window _iconWindow;
    XmwTriggerBtn *_closeTrigger;
    bool _closing;
    std::vector<std::unique_ptr<XmwCallback>> _callbacks;

    static int _counter;
};

#endif
