// XmwSciPlot: the plot widget (SciPlot) with the data lists it created, default legends and
// styles, its title and axis labels, and the bounds of the data it was given. The widget type
// "XmwSciPlot" of the resource file creates one.
#pragma once

#include "XmwCallback.h"
#include "XmwWidget.h"

#include "BaseList.h"

class XmwSciPlot : public XmwWidget {
public:
    // Calls a member function of a plot wrapper from a toolkit callback list.
    class XmwSciPlotCallback : public XmwMemberCallback<XmwSciPlot> {
    public:
        using XmwMemberCallback::XmwMemberCallback;
    };
    // A member function taking (widget, client data, call data).
    typedef XmwSciPlotCallback::Method Method;

    // Indices of bound().
    enum { X_MIN = 0, X_MAX = 1, Y_MIN = 2, Y_MAX = 3 };

    // Creates the plot named `name` under parent with labels in Times bold 12 and the title in
    // Times 14; args follow these defaults.
    XmwSciPlot(Widget parent, const char *name, ArgList args = nullptr, Cardinal n = 0);
    // Deletes the lists in the widget first.
    ~XmwSciPlot() override;

    static Widget createXmwSciPlot(Widget parent, String name, ArgList args, Cardinal n);
    static XmwSciPlot *getXmwSciPlot(Widget plot_);

    // A new list of n points with the default style; without legend it is labelled with the
    // next number (1, 2, ...). Returns its id, -1 without widget.
    int createList(int n, const float *x, const float *y, const char *legend = nullptr);
    int createList(int n, const double *x, const double *y, const char *legend = nullptr);
    // Point colour 1, point style (id + 1) modulo 20, line colour 1, solid line.
    void setDefaultStyle(int id);
    void addPoints(int id, int n, const float *x, const float *y);
    void addPoints(int id, int n, const double *x, const double *y);
    void updateList(int id, int n, const float *x, const float *y);
    void updateList(int id, int n, const double *x, const double *y);
    // Widens the bounds by the points; values not above minus the largest float (missing
    // data) and values that are not finite are skipped.
    void updateBounds(int n, const float *x, const float *y);
    void updateBounds(int n, const double *x, const double *y);
    void deleteList(int id);
    // Deletes every list and restarts the default legends at 1.
    void deleteAllLists();

    // Legend when more than one list, title and axis labels; manages and redraws the plot.
    virtual void plot();
    void update();
    // A redraw keeping the axes; true when a point lies outside them.
    bool quickUpdate();
    int storePixel(Pixel pixel);
    void setListStyle(int id, int pointColor, int pointStyle, int lineColor, int lineStyle);

    void setTitle(const char *text);
    void setXLabel(const char *text);
    void setYLabel(const char *text);
    const char *title() const { return _title; }
    const char *xLabel() const { return _xLabel; }
    const char *yLabel() const { return _yLabel; }

    int listsNum() const { return _lists.count(); }
    int listId(int i) const { return _lists.checkIndex(i) ? _lists[i] : -1; }
    // Bound i (X_MIN, X_MAX, Y_MIN, Y_MAX); 0 for another index.
    double bound(int i) const { return i >= 0 && i < 4 ? _bounds[i] : 0; }

    // A new binding of method to the callback list of w; the caller owns it.
    XmwSciPlotCallback *addCallback(Widget w, const char *callbackName, Method method,
                                    XtPointer clientData = nullptr);

private:
    template <typename T> int create(int n, const T *x, const T *y, const char *legend);
    template <typename T> void widen(int n, const T *x, const T *y);

    char *_title;
    char *_xLabel;
    char *_yLabel;
    BaseList<int> _lists;
    int _legendCount;
    double _bounds[4];
};
