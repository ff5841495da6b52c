// Key handler of a drawing area.
#include "XmwKeyHandler.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "XmwDrawingArea.h"

#include <X11/StringDefs.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

XmwKeyHandler::XmwKeyHandler(XmwDrawingArea *drawingArea)
    : _drawingArea(drawingArea), _modifier(0), _widget(nullptr)
{
    BASE_ASSERT(_drawingArea != __null);
    Widget w = _drawingArea->widget();
    XMW_ASSERT_OBJECT(w);
    _widget = w;
    XtAddEventHandler(w, KeyPressMask | KeyReleaseMask, False, keyEventHandler, this);
    XtAddCallback(w, XtNdestroyCallback, widgetGone, this);
}

XmwKeyHandler::~XmwKeyHandler()
{
    if (!_widget) return;
    XtRemoveEventHandler(_widget, KeyPressMask | KeyReleaseMask, False, keyEventHandler, this);
    XtRemoveCallback(_widget, XtNdestroyCallback, widgetGone, this);
}

void XmwKeyHandler::widgetGone(Widget, XtPointer clientData, XtPointer)
{
    static_cast<XmwKeyHandler *>(clientData)->_widget = nullptr;
}

bool XmwKeyHandler::isModifierKey(KeySym keysym)
{
    return (keysym >= XK_Shift_L && keysym <= XK_Hyper_R) || keysym == XK_Mode_switch ||
           keysym == XK_Num_Lock;
}

void XmwKeyHandler::keyPress(KeySym keysym)
{
    if (isModifierKey(keysym)) _modifier = keysym;
}

void XmwKeyHandler::keyRelease(KeySym keysym)
{
    if (isModifierKey(keysym)) _modifier = 0;
}

void XmwKeyHandler::keyEventHandler(Widget, XtPointer clientData, XEvent *event, Boolean *)
{
    if (!event || (event->type != KeyPress && event->type != KeyRelease)) return;
    XmwKeyHandler *self = static_cast<XmwKeyHandler *>(clientData);
    char buffer[20];
    KeySym keysym = NoSymbol;
    XLookupString(&event->xkey, buffer, sizeof buffer, &keysym, nullptr);
    if (event->type == KeyPress)
        self->keyPress(keysym);
    else
        self->keyRelease(keysym);
}
