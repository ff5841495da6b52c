// XmwMouseHandler: turns the pointer events of a drawing area into calls of one of its event
// operations, chosen by the event (pointer motion; press, release or motion of button 1, 2 or
// 3) and the modifier key held. The modifiers come from the area's own key events: Alt 1,
// Control 2, Escape 4, Meta 8, Shift 16; when several are held the first of Control, Shift,
// Meta, Alt, Escape decides. Queued motion is compressed: only the newest position is handled.
// Motion with a button held calls the motion operation and then that button's motion operation.
#pragma once

#include "XmwPoint.h"

#include <X11/Intrinsic.h>

class XmwDrawingArea;

class XmwMouseHandler {
public:
    // The modifier bits.
    enum { AltBit = 1, CtrlBit = 2, EscBit = 4, MetaBit = 8, ShiftBit = 16 };
    // Which modifier decides, in order of priority.
    enum Choice { NoModifier, Ctrl, Shift, Meta, Alt, Esc, ChoiceCount };

    // The area must exist (assertion "_drawingArea != __null") with a widget (assertion
    // "XtIsObject(w)").
    explicit XmwMouseHandler(XmwDrawingArea *drawingArea);
    // Removes the event handlers while the area's widget exists.
    virtual ~XmwMouseHandler();

    // Never called; kept free for subclasses.
    virtual void spare1() {}
    virtual void spare2() {}
    virtual void spare3() {}

    // The event operations (pointer position in window pixels); they do nothing here.
    virtual void motion(const XmwPoint &) {}
    virtual void motionCtrl(const XmwPoint &) {}
    virtual void motionShift(const XmwPoint &) {}
    virtual void motionMeta(const XmwPoint &) {}
    virtual void motionAlt(const XmwPoint &) {}
    virtual void motionEsc(const XmwPoint &) {}
    virtual void button1Press(const XmwPoint &) {}
    virtual void button1Release(const XmwPoint &) {}
    virtual void button1Motion(const XmwPoint &) {}
    virtual void button1PressCtrl(const XmwPoint &) {}
    virtual void button1ReleaseCtrl(const XmwPoint &) {}
    virtual void button1MotionCtrl(const XmwPoint &) {}
    virtual void button1PressShift(const XmwPoint &) {}
    virtual void button1ReleaseShift(const XmwPoint &) {}
    virtual void button1MotionShift(const XmwPoint &) {}
    virtual void button1PressMeta(const XmwPoint &) {}
    virtual void button1ReleaseMeta(const XmwPoint &) {}
    virtual void button1MotionMeta(const XmwPoint &) {}
    virtual void button1PressAlt(const XmwPoint &) {}
    virtual void button1ReleaseAlt(const XmwPoint &) {}
    virtual void button1MotionAlt(const XmwPoint &) {}
    virtual void button1PressEsc(const XmwPoint &) {}
    virtual void button1ReleaseEsc(const XmwPoint &) {}
    virtual void button1MotionEsc(const XmwPoint &) {}
    virtual void button2Press(const XmwPoint &) {}
    virtual void button2Release(const XmwPoint &) {}
    virtual void button2Motion(const XmwPoint &) {}
    virtual void button2PressCtrl(const XmwPoint &) {}
    virtual void button2ReleaseCtrl(const XmwPoint &) {}
    virtual void button2MotionCtrl(const XmwPoint &) {}
    virtual void button2PressEsc(const XmwPoint &) {}
    virtual void button2ReleaseEsc(const XmwPoint &) {}
    virtual void button2MotionEsc(const XmwPoint &) {}
    virtual void button2PressShift(const XmwPoint &) {}
    virtual void button2ReleaseShift(const XmwPoint &) {}
    virtual void button2MotionShift(const XmwPoint &) {}
    virtual void button2PressMeta(const XmwPoint &) {}
    virtual void button2ReleaseMeta(const XmwPoint &) {}
    virtual void button2MotionMeta(const XmwPoint &) {}
    virtual void button2PressAlt(const XmwPoint &) {}
    virtual void button2ReleaseAlt(const XmwPoint &) {}
    virtual void button2MotionAlt(const XmwPoint &) {}
    virtual void button3Press(const XmwPoint &) {}
    virtual void button3Release(const XmwPoint &) {}
    virtual void button3Motion(const XmwPoint &) {}
    virtual void button3PressCtrl(const XmwPoint &) {}
    virtual void button3ReleaseCtrl(const XmwPoint &) {}
    virtual void button3MotionCtrl(const XmwPoint &) {}
    virtual void button3PressShift(const XmwPoint &) {}
    virtual void button3ReleaseShift(const XmwPoint &) {}
    virtual void button3MotionShift(const XmwPoint &) {}
    virtual void button3PressMeta(const XmwPoint &) {}
    virtual void button3ReleaseMeta(const XmwPoint &) {}
    virtual void button3MotionMeta(const XmwPoint &) {}
    virtual void button3PressAlt(const XmwPoint &) {}
    virtual void button3ReleaseAlt(const XmwPoint &) {}
    virtual void button3MotionAlt(const XmwPoint &) {}
    virtual void button3PressEsc(const XmwPoint &) {}
    virtual void button3ReleaseEsc(const XmwPoint &) {}
    virtual void button3MotionEsc(const XmwPoint &) {}

    void setModifier(unsigned bits) { _modifier |= bits; }
    void clearModifier(unsigned bits) { _modifier &= ~bits; }
    bool isModifier(unsigned bits) const { return (_modifier & bits) != 0; }
    unsigned modifier() const { return _modifier; }
    XmwDrawingArea *drawingArea() const { return _drawingArea; }

    // The modifier bit of a key (0 for keys that are no tracked modifier).
    static unsigned modifierBit(KeySym keysym);
    // The modifier that decides for a mask.
    static Choice choose(unsigned mask);

    // Calls the operation for an event kind (0 motion, 1 press, 2 release, 3 button motion),
    // button (1 to 3; ignored for motion) and the modifiers held; other buttons call nothing.
    void dispatch(int kind, int button, const XmwPoint &p);

private:
    XmwMouseHandler(const XmwMouseHandler &) = delete;
    XmwMouseHandler &operator=(const XmwMouseHandler &) = delete;

    static void motionHandler(Widget w, XtPointer clientData, XEvent *event, Boolean *more);
    static void buttonHandler(Widget w, XtPointer clientData, XEvent *event, Boolean *more);
    static void keyHandler(Widget w, XtPointer clientData, XEvent *event, Boolean *more);
    static void widgetGone(Widget w, XtPointer clientData, XtPointer callData);

    XmwDrawingArea *_drawingArea;
    unsigned _modifier;
    Widget _widget;
};
