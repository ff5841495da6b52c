#include "XmwSciPlot.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "SciPlot.h"

#include <Xm/Xm.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

char *copyText(const char *text)
{
    if (!text) return nullptr;
    char *copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

void replaceText(char *&own, const char *text)
{
    char *copy = copyText(text);
    delete[] own;
    own = copy;
}

// The default legends of all plots are printed into this one buffer; the plot widget copies
// the legend of each list it creates.
char defaultLegend[32];

}  // namespace

XmwSciPlot::XmwSciPlot(Widget parent, const char *name, ArgList args, Cardinal n)
    : XmwWidget(name), _title(nullptr), _xLabel(nullptr), _yLabel(nullptr),
      _legendCount(0), _bounds{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX}
{
    Arg fonts[2];
    XtSetArg(fonts[0], XtNlabelFont, XtFONT_TIMES | XtFONT_BOLD | 12);
    XtSetArg(fonts[1], XtNtitleFont, XtFONT_TIMES | 14);
    _w = XtCreateWidget(_name, sciplotWidgetClass, parent, fonts, 2);
    installDestroyHandler();
    if (n > 0) XtSetValues(_w, args, n);
}

XmwSciPlot::~XmwSciPlot()
{
    deleteAllLists();
    delete[] _title;
    delete[] _xLabel;
    delete[] _yLabel;
}

Widget XmwSciPlot::createXmwSciPlot(Widget parent, String name, ArgList args, Cardinal n)
{
    XmwSciPlot *plot = new XmwSciPlot(parent, name, args, n);
    XtVaSetValues(plot->widget(), XmNuserData, (XtPointer)plot, NULL);
    // The widget owns the wrapper from here on.
    plot->deleteWithWidget();
    return plot->widget();
}

XmwSciPlot *XmwSciPlot::getXmwSciPlot(Widget plot_)
{
    // The assertions' texts are their messages: keep them as written.
    // clang-format off
    XMW_ASSERT_OBJECT_TEXT(plot_, "XtIsObject( plot_ )");
    XtPointer ptr = nullptr;
    XtVaGetValues(plot_, XmNuserData, &ptr, NULL);
    BASE_ASSERT(ptr != __null);
    // clang-format on
    return static_cast<XmwSciPlot *>(ptr);
}

template <typename T> int XmwSciPlot::create(int n, const T *x, const T *y, const char *legend)
{
    if (!_w) return -1;
    if (!legend) {
        std::snprintf(defaultLegend, sizeof defaultLegend, "%d", ++_legendCount);
        legend = defaultLegend;
    }
    int id;
    if constexpr (std::is_same<T, float>::value)
        id = SciPlotListCreateFloat(_w, n, x, y, legend);
    else
        id = SciPlotListCreateDouble(_w, n, x, y, legend);
    if (id < 0) return id;
    setDefaultStyle(id);
    _lists.append(id);
    widen(n, x, y);
    return id;
}

int XmwSciPlot::createList(int n, const float *x, const float *y, const char *legend)
{
    return create(n, x, y, legend);
}

int XmwSciPlot::createList(int n, const double *x, const double *y, const char *legend)
{
    return create(n, x, y, legend);
}

void XmwSciPlot::setDefaultStyle(int id)
{
    if (_w) SciPlotListSetStyle(_w, id, 1, (id + 1) % 20, 1, XtLINE_SOLID);
}

void XmwSciPlot::addPoints(int id, int n, const float *x, const float *y)
{
    if (!_w) return;
    SciPlotListAddFloat(_w, id, n, x, y);
    widen(n, x, y);
}

void XmwSciPlot::addPoints(int id, int n, const double *x, const double *y)
{
    if (!_w) return;
    SciPlotListAddDouble(_w, id, n, x, y);
    widen(n, x, y);
}

void XmwSciPlot::updateList(int id, int n, const float *x, const float *y)
{
    if (!_w) return;
    SciPlotListUpdateFloat(_w, id, n, x, y);
    widen(n, x, y);
}

void XmwSciPlot::updateList(int id, int n, const double *x, const double *y)
{
    if (!_w) return;
    SciPlotListUpdateDouble(_w, id, n, x, y);
    widen(n, x, y);
}

template <typename T> void XmwSciPlot::widen(int n, const T *x, const T *y)
{
    // Minus the largest float marks a missing value; so do values that are not finite.
    auto present = [](double v) { return v > -FLT_MAX && std::isfinite(v); };
    for (int i = 0; x && i < n; ++i) {
        double v = x[i];
        if (!present(v)) continue;
        if (v < _bounds[X_MIN]) _bounds[X_MIN] = v;
        if (v > _bounds[X_MAX]) _bounds[X_MAX] = v;
    }
    for (int i = 0; y && i < n; ++i) {
        double v = y[i];
        if (!present(v)) continue;
        if (v < _bounds[Y_MIN]) _bounds[Y_MIN] = v;
        if (v > _bounds[Y_MAX]) _bounds[Y_MAX] = v;
    }
}

void XmwSciPlot::updateBounds(int n, const float *x, const float *y)
{
    widen(n, x, y);
}

void XmwSciPlot::updateBounds(int n, const double *x, const double *y)
{
    widen(n, x, y);
}

void XmwSciPlot::deleteList(int id)
{
    int i = _lists.find(id);
    if (i < 0) return;
    _lists.removeAt(i);
    if (_w) SciPlotListDelete(_w, id);
}

void XmwSciPlot::deleteAllLists()
{
    if (_w)
        for (int i = 0; i < _lists.count(); ++i) SciPlotListDelete(_w, _lists[i]);
    _lists.removeAll();
    _legendCount = 0;
}

void XmwSciPlot::plot()
{
    if (!_w) return;
    XtVaSetValues(_w, XtNshowLegend, _lists.count() > 1 ? True : False, NULL);
    if (_title)
        XtVaSetValues(_w, XtNshowTitle, True, XtNplotTitle, _title, NULL);
    else
        XtVaSetValues(_w, XtNshowTitle, False, NULL);
    if (_xLabel) XtVaSetValues(_w, XtNxLabel, _xLabel, NULL);
    if (_yLabel) XtVaSetValues(_w, XtNyLabel, _yLabel, NULL);
    manage();
    update();
}

void XmwSciPlot::update()
{
    if (_w) SciPlotUpdate(_w);
}

bool XmwSciPlot::quickUpdate()
{
    return _w && SciPlotQuickUpdate(_w);
}

int XmwSciPlot::storePixel(Pixel pixel)
{
    return _w ? SciPlotStorePixel(_w, pixel) : -1;
}

void XmwSciPlot::setListStyle(int id, int pointColor, int pointStyle, int lineColor, int lineStyle)
{
    if (_w) SciPlotListSetStyle(_w, id, pointColor, pointStyle, lineColor, lineStyle);
}

void XmwSciPlot::setTitle(const char *text)
{
    replaceText(_title, text);
}

void XmwSciPlot::setXLabel(const char *text)
{
    replaceText(_xLabel, text);
}

void XmwSciPlot::setYLabel(const char *text)
{
    replaceText(_yLabel, text);
}

XmwSciPlot::XmwSciPlotCallback *XmwSciPlot::addCallback(Widget w, const char *callbackName,
                                                        Method method, XtPointer clientData)
{
    return new XmwSciPlotCallback(this, method, w, callbackName, clientData);
}
