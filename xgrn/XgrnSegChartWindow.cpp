#include "XgrnSegChartWindow.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "KrnCmd.h"
#include "KrnDispatcher.h"
#include "XgrnDrawingArea.h"
#include "XgrnNetwork.h"
#include "XgrnSegment.h"
#include "XgrnState.h"
#include "XgrnViewHost.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwColor.h"
#include "SciPlot.h"
#include "XmwSciPlot.h"
#include "XmwTopWindow.h"
#include "XmwTriggerBtn.h"

#include <Xm/Xm.h>

#include <string.h>

#include <cmath>
#include <string>

int XgrnSegChartWindow::_counter = 1;

XgrnSegmentSeries xgrnReadSegmentSeries(const char *baseName, int segmentIndex)
{
    // Only the segment's values are read, one positioned read per file and row; the files'
    // indexes are shared with the other readers of the unchanged files.
    XgrnSegmentSeries s;
    XgrnState state(baseName, false);
    int rows = state.rowCount(0);
    auto known = [](float v) { return std::isfinite(v) ? v : -1.0f; };
    s.row.reserve((size_t)rows);
    s.flow.reserve((size_t)rows);
    s.speed.reserve((size_t)rows);
    s.density.reserve((size_t)rows);
    for (int k = 0; k < rows; ++k) {
        s.row.push_back((float)k);
        s.flow.push_back(known(state.flow(0, k, segmentIndex)));
        s.speed.push_back(known(state.speed(0, k, segmentIndex)));
        s.density.push_back(known(state.density(0, k, segmentIndex)));
    }
    return s;
}

float xgrnCurveFraction(int i, int n)
{
    return n > 1 ? (float)i / (float)(n - 1) : 0.0f;
}

const char *xgrnBaseNameTail(const char *name)
{
    if (!name) return "";
    const char *slash = strrchr(name, '/');
    return slash && slash > name ? slash + 1 : name;
}

XgrnSegChartWindow::XgrnSegChartWindow(Widget parent_, XgrnSegment *segment, XgrnDrawingArea *area,
                                       KrnCmd *closeCmd)
    : KrnObserver(), XmwWidget("SegChartWindow"), _network_oe(nullptr), _segment(segment),
      _area(area), _closeCmd(closeCmd), _sciPlotFlowChart(nullptr), _sciPlotSpeedChart(nullptr),
      _sciPlotDensityChart(nullptr), _flowId(-1), _speedId(-1), _densityId(-1), _iconWindow(None),
      _closeTrigger(nullptr), _closing(false)
{
    // 1.
    XMW_ASSERT_OBJECT(parent_);
    openCharts().insert(this);

    // 2. The window from the template, numbered; its title names the segment.
    std::string childName = "segChartView" + std::to_string(_counter++);
    std::string title = "Segment Nr. " + std::to_string(segment ? segment->index() : 0);
    _w = XmwTopWindow::instantiate(parent_, "SegChartViewTmpl", childName, title.c_str());

    // 3.
    XMW_ASSERT_OBJECT(_w);
    installDestroyHandler();
    Widget sciPlotFlowChartUI, sciPlotSpeedChartUI, sciPlotDensityChartUI, closeUI;
    XmwTopWindow::children(_w, {{"sciplotflowchart", &sciPlotFlowChartUI},
                                {"sciplotspeedchart", &sciPlotSpeedChartUI},
                                {"sciplotdensitychart", &sciPlotDensityChartUI},
                                {"closeBtn", &closeUI}});
    XMW_ASSERT_OBJECT(sciPlotFlowChartUI);
    XMW_ASSERT_OBJECT(sciPlotSpeedChartUI);
    XMW_ASSERT_OBJECT(sciPlotDensityChartUI);
    XMW_ASSERT_OBJECT(closeUI);

    // 4. The icon.
    _iconWindow = XmwTopWindow::setIcon(_w, _w, "m_curves");

    // 5. The close button and the window manager's close run the close command.
    if (_closeCmd) _closeTrigger = XmwTriggerBtn::bindCmd(closeUI, _closeCmd);
    XmwTopWindow::onClose(_w, wmCloseCB, this);

    // 6.
    _sciPlotFlowChart = XmwSciPlot::getXmwSciPlot(sciPlotFlowChartUI);
    _sciPlotSpeedChart = XmwSciPlot::getXmwSciPlot(sciPlotSpeedChartUI);
    _sciPlotDensityChart = XmwSciPlot::getXmwSciPlot(sciPlotDensityChartUI);
    BASE_ASSERT(_sciPlotFlowChart != __null);
    BASE_ASSERT(_sciPlotSpeedChart != __null);
    BASE_ASSERT(_sciPlotDensityChart != __null);

    // 7.
    XtPopup(_w, XtGrabNone);
    plotCharts();
    if (XmwApplication::initialized()) XmwApplication::the()->processPendingEvents();
}

XgrnSegChartWindow::~XgrnSegChartWindow()
{
    if (_network_oe) _network_oe->detach(this);
    _network_oe = nullptr;
    openCharts().erase(this);
    _callbacks.clear();
    // The close button goes with the window; its command may live on.
    if (_closeCmd && _closeTrigger) _closeCmd->triggersUnregister(_closeTrigger);
    _closeTrigger = nullptr;
    if (_w) XtPopdown(_w);
    XmwTopWindow::removeIcon(_w, _iconWindow);
    // ~XmwWidget destroys the window's widget tree, and with it the plot wrappers.
}

void XgrnSegChartWindow::initialize(KrnObservee<XgrnNetwork> *observee)
{
    if (_network_oe) _network_oe->detach(this);
    _network_oe = observee;
    BASE_ASSERT(_network_oe != __null);
    _network_oe->attach(this);
}

void XgrnSegChartWindow::update(int scope, void *)
{
    switch (scope) {
    case 0:
    case 2: break;
    case 1: plotCharts(); break;
    default: baseWarning("XgrnSegChartWindow", 211, "Bad update scope");
    }
}

void XgrnSegChartWindow::addCallback(Widget w, const char *name, CallbackMethod method,
                                     XtPointer clientData)
{
    if (w == nullptr) return;
    _callbacks.emplace_back(new XgrnSegChartWindowCallback(this, method, w, name, clientData));
}

void XgrnSegChartWindow::plotCharts()
{
    if (!_segment || !_area || !_sciPlotFlowChart || !_sciPlotSpeedChart || !_sciPlotDensityChart)
        return;
    XgrnStateSource *source = XgrnDrawingArea::stateSource();
    int n = source ? source->state3dEntriesNum() : 0;
    std::vector<int> colours;
    for (int i = 0; i < n; ++i) {
        Pixel pixel = XmwColor::the()->rampColor(xgrnCurveFraction(i, n), 0.0f);
        colours.push_back(_sciPlotFlowChart->storePixel(pixel));
        _sciPlotSpeedChart->storePixel(pixel);
        _sciPlotDensityChart->storePixel(pixel);
    }
    for (int i = 0; i < n; ++i) {
        const char *base = source->state3dEntry(i);
        const char *legend = xgrnBaseNameTail(base);
        XgrnSegmentSeries s = xgrnReadSegmentSeries(base, _segment->index());
        int rows = (int)s.row.size();
        const float *x = s.row.data();
        _flowId = _sciPlotFlowChart->createList(rows, x, s.flow.data(), legend);
        _sciPlotFlowChart->setListStyle(_flowId, colours[i], 1, colours[i], 1);
        _speedId = _sciPlotSpeedChart->createList(rows, x, s.speed.data(), legend);
        _sciPlotSpeedChart->setListStyle(_speedId, colours[i], 7, colours[i], 1);
        _densityId = _sciPlotDensityChart->createList(rows, x, s.density.data(), legend);
        _sciPlotDensityChart->setListStyle(_densityId, colours[i], 2, colours[i], 1);
    }
    // The titles come from the resource file.
    XmwSciPlot *plots[3] = {_sciPlotSpeedChart, _sciPlotFlowChart, _sciPlotDensityChart};
    for (XmwSciPlot *plot : plots) {
        String title = nullptr;
        XtVaGetValues(plot->widget(), XtNplotTitle, &title, nullptr);
        if (title && *title) plot->setTitle(title);
    }
    _sciPlotSpeedChart->plot();
    _sciPlotFlowChart->plot();
    _sciPlotDensityChart->plot();
}

void XgrnSegChartWindow::wmCloseCB(Widget, XtPointer window, XtPointer)
{
    XgrnSegChartWindow *self = static_cast<XgrnSegChartWindow *>(window);
    if (self->_closeCmd && !self->_closing) KrnDispatcher::the()->dispatchCmd(self->_closeCmd);
}

namespace {

// A closed chart waiting for its deletion, and what goes right after it.
struct ClosedChart {
    XgrnSegChartWindow *window;
    void (*then)(void *);
    void *object;
};

}  // namespace

void XgrnSegChartWindow::destroy(XgrnSegChartWindow *window, void (*then)(void *), void *object)
{
    if (window == nullptr) return;
    // The close button's own callback may still be running on this window.
    window->_closing = true;
    if (window->_network_oe) window->_network_oe->detach(window);
    window->_network_oe = nullptr;
    if (window->_w) XtPopdown(window->_w);
    // One deferred step: the window's destructor still talks to its close command, so whatever
    // owns that command goes after the window, whichever order the toolkit runs its timers in.
    XmwTopWindow::deleteLater(
        new ClosedChart{window, then, object},
        [](void *p) {
            ClosedChart *closed = static_cast<ClosedChart *>(p);
            delete closed->window;
            if (closed->then) closed->then(closed->object);
            delete closed;
        },
        nullptr);
}

size_t XgrnSegChartWindow::openCount()
{
    return openCharts().size();
}

std::set<XgrnSegChartWindow *> &XgrnSegChartWindow::openCharts()
{
    static std::set<XgrnSegChartWindow *> *charts = new std::set<XgrnSegChartWindow *>;
    return *charts;
}

void XgrnSegChartWindow::areaClosed(XgrnDrawingArea *area)
{
    for (XgrnSegChartWindow *chart : openCharts())
        if (chart->_area == area) chart->_area = nullptr;
}
