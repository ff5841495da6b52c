#include "XmwWidget.h"

#include "BaseException.h"
#include "XmwAssert.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <X11/Xresource.h>

#include <stdio.h>

XmwWidget::XmwWidget(const char *name) : XmwBasicWidget(name) {}

XmwWidget::~XmwWidget()
{
    if (_w) {
        XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
        XtRemoveCallback(_w, XtNdestroyCallback, deleteWrapperCallback, this);
    }
}

void XmwWidget::installDestroyHandler()
{
    BASE_ASSERT(_w != __null);
    XtAddCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
}

void XmwWidget::deleteWithWidget()
{
    BASE_ASSERT(_w != __null);
    XtAddCallback(_w, XtNdestroyCallback, deleteWrapperCallback, this);
}

void XmwWidget::deleteWrapperCallback(Widget w, XtPointer clientData, XtPointer)
{
    XmwWidget *wrapper = static_cast<XmwWidget *>(clientData);
    if (wrapper == nullptr) return;
    // The widget is on its way out: the wrapper neither unregisters from it nor destroys it.
    if (wrapper->_w == w) wrapper->_w = nullptr;
    delete wrapper;
}

void XmwWidget::widgetDestroyedCallback(Widget w, XtPointer clientData, XtPointer)
{
    if (XtIsObject(w) && clientData) static_cast<XmwWidget *>(clientData)->widgetDestroyed();
}

void XmwWidget::widgetDestroyed()
{
    _w = nullptr;
}

void XmwWidget::manage()
{
    BASE_ASSERT(_w != __null);
    // The text as the toolkit's header spells the destroy-callback name.
    if (XtHasCallbacks(_w, XtNdestroyCallback) != XtCallbackHasSome)
        baseAssertFail("XtHasCallbacks( _w, ((char*)&XtStrings[169]) ) == XtCallbackHasSome",
                       __FILE__, __LINE__, BASE_FUNCTION_SIGNATURE);
    XmwBasicWidget::manage();
}

void XmwWidget::activate()
{
    sensitize(_w);
}

void XmwWidget::deactivate()
{
    desensitize(_w);
}

int XmwWidget::isActive()
{
    return _w ? XtIsSensitive(_w) : 0;
}

void XmwWidget::sensitize(Widget w)
{
    if (w) XtSetSensitive(w, True);
}

void XmwWidget::desensitize(Widget w)
{
    if (w && XtIsSensitive(w)) XtSetSensitive(w, False);
}

void XmwWidget::setWidget(Widget w_)
{
    XMW_ASSERT_OBJECT_TEXT(w_, "XtIsObject( w_ )");
    if (_w) {
        // The old widget no longer deletes the wrapper either.
        XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
        XtRemoveCallback(_w, XtNdestroyCallback, deleteWrapperCallback, this);
    }
    _w = w_;
    installDestroyHandler();
}

void XmwWidget::getResources(const XtResourceList resources, const int count)
{
    BASE_ASSERT(_w != __null);
    BASE_ASSERT(resources != __null);
    XtGetSubresources(XtParent(_w), this, _name, className(), resources, count, nullptr, 0);
}

void XmwWidget::setDefaultResources(const Widget w, const char **lines)
{
    if (!w || !lines) return;
    XrmDatabase db = nullptr;
    char line[1000];
    for (int i = 0; lines[i]; ++i) {
        snprintf(line, sizeof line, "*%s%s", _name ? _name : "", lines[i]);
        XrmPutLineResource(&db, line);
    }
    if (!db) return;
    XrmDatabase target = XtDatabase(XtDisplay(w));
    XrmCombineDatabase(db, &target, False);
}
