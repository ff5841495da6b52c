// XmwCallback: one toolkit callback list of one widget bound to an object. The callback is
// added by the constructor and removed by remove() or by the destructor. When the widget is
// destroyed first, the binding forgets it and never touches it again.
//
// Classes that bind callbacks to their own member functions declare a nested binding class
// derived from XmwMemberCallback<TheirClass>, for example
//     class XmwSciPlotCallback : public XmwMemberCallback<XmwSciPlot> { using ...; };
#pragma once

#include <X11/Intrinsic.h>

#include <string>

class XmwCallback {
public:
    XmwCallback(Widget w, const char *callbackName, XtPointer clientData);
    // Removes the callback unless it was removed already.
    virtual ~XmwCallback();

    virtual void execute(Widget w, XtPointer clientData, XtPointer callData) = 0;
    // Removes the callback from the widget's list and marks it removed.
    virtual void remove();

    static void executeCallback(Widget w, XtPointer object, XtPointer callData);

    Widget widget() const { return _w; }
    const char *callbackName() const { return _callbackName.c_str(); }
    XtPointer clientData() const { return _clientData; }
    bool isRemoved() const { return _removed; }

private:
    XmwCallback(const XmwCallback &) = delete;
    XmwCallback &operator=(const XmwCallback &) = delete;
    static void widgetDestroyedCallback(Widget w, XtPointer object, XtPointer callData);

    Widget _w;
    std::string _callbackName;
    XtPointer _clientData;
    bool _removed;
};

// A binding that calls a member function of a target object with (widget, client data, call
// data).
template <class T> class XmwMemberCallback : public XmwCallback {
public:
    typedef void (T::*Method)(Widget, XtPointer, XtPointer);

    XmwMemberCallback(T *target, Method method, Widget w, const char *callbackName,
                      XtPointer clientData)
        : XmwCallback(w, callbackName, clientData), _target(target), _method(method)
    {}

    void execute(Widget w, XtPointer clientData, XtPointer callData) override
    {
        (_target->*_method)(w, clientData, callData);
    }

private:
    T *_target;
    Method _method;
};
