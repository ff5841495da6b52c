// XmwKeyHandler: turns the key events of a drawing area into keyPress and keyRelease calls with
// the keysym, and remembers the modifier key held (shift, control, lock, meta, alt, super,
// hyper, Mode_switch, Num_Lock).
#pragma once

#include <X11/Intrinsic.h>

class XmwDrawingArea;

class XmwKeyHandler {
public:
    // The area must exist (assertion "_drawingArea != __null") with a widget (assertion
    // "XtIsObject(w)").
    explicit XmwKeyHandler(XmwDrawingArea *drawingArea);
    // Removes the event handlers while the area's widget exists.
    virtual ~XmwKeyHandler();

    // Remember or forget a modifier keysym; subclasses call these for that bookkeeping.
    virtual void keyPress(KeySym keysym);
    virtual void keyRelease(KeySym keysym);

    static bool isModifierKey(KeySym keysym);

    XmwDrawingArea *drawingArea() const { return _drawingArea; }
    KeySym modifier() const { return _modifier; }
    void setModifier(KeySym keysym) { _modifier = keysym; }

private:
    XmwKeyHandler(const XmwKeyHandler &) = delete;
    XmwKeyHandler &operator=(const XmwKeyHandler &) = delete;

    static void keyEventHandler(Widget w, XtPointer clientData, XEvent *event, Boolean *more);
    static void widgetGone(Widget w, XtPointer clientData, XtPointer callData);

    XmwDrawingArea *_drawingArea;
    KeySym _modifier;
    Widget _widget;
};
