#include "XmwCallback.h"

#include <X11/StringDefs.h>

XmwCallback::XmwCallback(Widget w, const char *callbackName, XtPointer clientData)
    : _w(w), _callbackName(callbackName ? callbackName : ""), _clientData(clientData),
      _removed(false)
{
    if (!_w) {
        _removed = true;
        return;
    }
    XtAddCallback(_w, _callbackName.c_str(), executeCallback, this);
    // Learn of the widget's end so that remove() never touches a destroyed widget.
    if (_callbackName != XtNdestroyCallback)
        XtAddCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
}

XmwCallback::~XmwCallback()
{
    if (!_removed) remove();
}

void XmwCallback::executeCallback(Widget w, XtPointer object, XtPointer callData)
{
    XmwCallback *self = static_cast<XmwCallback *>(object);
    self->execute(w, self->_clientData, callData);
}

void XmwCallback::remove()
{
    if (_w && !_removed) {
        XtRemoveCallback(_w, _callbackName.c_str(), executeCallback, this);
        if (_callbackName != XtNdestroyCallback)
            XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
    }
    _removed = true;
}

void XmwCallback::widgetDestroyedCallback(Widget, XtPointer object, XtPointer)
{
    XmwCallback *self = static_cast<XmwCallback *>(object);
    self->_w = nullptr;
}
