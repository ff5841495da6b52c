// Mouse handler: modifier tracking, motion compression and the choice of the event operation.
#include "XmwMouseHandler.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "XmwDrawingArea.h"

#include <X11/StringDefs.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

const EventMask motionMask = PointerMotionMask | ButtonMotionMask;
const EventMask buttonMask = ButtonPressMask | ButtonReleaseMask;
const EventMask keyMask = KeyPressMask | KeyReleaseMask;

}  // namespace

XmwMouseHandler::XmwMouseHandler(XmwDrawingArea *drawingArea)
    : _drawingArea(drawingArea), _modifier(0), _widget(nullptr)
{
    BASE_ASSERT(_drawingArea != __null);
    Widget w = _drawingArea->widget();
    XMW_ASSERT_OBJECT(w);
    _widget = w;
    // One handler takes both kinds of motion, so that a motion event is compressed once and
    // its newest position serves both the motion and the button-motion operation.
    XtAddEventHandler(w, motionMask, False, motionHandler, this);
    XtAddEventHandler(w, buttonMask, False, buttonHandler, this);
    XtAddEventHandler(w, keyMask, False, keyHandler, this);
    XtAddCallback(w, XtNdestroyCallback, widgetGone, this);
}

XmwMouseHandler::~XmwMouseHandler()
{
    if (!_widget) return;
    XtRemoveEventHandler(_widget, motionMask, False, motionHandler, this);
    XtRemoveEventHandler(_widget, buttonMask, False, buttonHandler, this);
    XtRemoveEventHandler(_widget, keyMask, False, keyHandler, this);
    XtRemoveCallback(_widget, XtNdestroyCallback, widgetGone, this);
}

void XmwMouseHandler::widgetGone(Widget, XtPointer clientData, XtPointer)
{
    static_cast<XmwMouseHandler *>(clientData)->_widget = nullptr;
}

unsigned XmwMouseHandler::modifierBit(KeySym keysym)
{
    switch (keysym) {
    case XK_Escape: return EscBit;
    case XK_Shift_L:
    case XK_Shift_R: return ShiftBit;
    case XK_Control_L:
    case XK_Control_R: return CtrlBit;
    case XK_Meta_L:
    case XK_Meta_R: return MetaBit;
    case XK_Alt_L:
    case XK_Alt_R: return AltBit;
    default: return 0;
    }
}

XmwMouseHandler::Choice XmwMouseHandler::choose(unsigned mask)
{
    if (mask & CtrlBit) return Ctrl;
    if (mask & ShiftBit) return Shift;
    if (mask & MetaBit) return Meta;
    if (mask & AltBit) return Alt;
    if (mask & EscBit) return Esc;
    return NoModifier;
}

void XmwMouseHandler::dispatch(int kind, int button, const XmwPoint &p)
{
    typedef void (XmwMouseHandler::*Op)(const XmwPoint &);
    static const Op motionOps[ChoiceCount] = {
        &XmwMouseHandler::motion,     &XmwMouseHandler::motionCtrl, &XmwMouseHandler::motionShift,
        &XmwMouseHandler::motionMeta, &XmwMouseHandler::motionAlt,  &XmwMouseHandler::motionEsc};
    static const Op buttonOps[3][3][ChoiceCount] = {
        {
            {&XmwMouseHandler::button1Press, &XmwMouseHandler::button1PressCtrl,
             &XmwMouseHandler::button1PressShift, &XmwMouseHandler::button1PressMeta,
             &XmwMouseHandler::button1PressAlt, &XmwMouseHandler::button1PressEsc},
            {&XmwMouseHandler::button2Press, &XmwMouseHandler::button2PressCtrl,
             &XmwMouseHandler::button2PressShift, &XmwMouseHandler::button2PressMeta,
             &XmwMouseHandler::button2PressAlt, &XmwMouseHandler::button2PressEsc},
            {&XmwMouseHandler::button3Press, &XmwMouseHandler::button3PressCtrl,
             &XmwMouseHandler::button3PressShift, &XmwMouseHandler::button3PressMeta,
             &XmwMouseHandler::button3PressAlt, &XmwMouseHandler::button3PressEsc},
        },
        {
            {&XmwMouseHandler::button1Release, &XmwMouseHandler::button1ReleaseCtrl,
             &XmwMouseHandler::button1ReleaseShift, &XmwMouseHandler::button1ReleaseMeta,
             &XmwMouseHandler::button1ReleaseAlt, &XmwMouseHandler::button1ReleaseEsc},
            {&XmwMouseHandler::button2Release, &XmwMouseHandler::button2ReleaseCtrl,
             &XmwMouseHandler::button2ReleaseShift, &XmwMouseHandler::button2ReleaseMeta,
             &XmwMouseHandler::button2ReleaseAlt, &XmwMouseHandler::button2ReleaseEsc},
            {&XmwMouseHandler::button3Release, &XmwMouseHandler::button3ReleaseCtrl,
             &XmwMouseHandler::button3ReleaseShift, &XmwMouseHandler::button3ReleaseMeta,
             &XmwMouseHandler::button3ReleaseAlt, &XmwMouseHandler::button3ReleaseEsc},
        },
        {
            {&XmwMouseHandler::button1Motion, &XmwMouseHandler::button1MotionCtrl,
             &XmwMouseHandler::button1MotionShift, &XmwMouseHandler::button1MotionMeta,
             &XmwMouseHandler::button1MotionAlt, &XmwMouseHandler::button1MotionEsc},
            {&XmwMouseHandler::button2Motion, &XmwMouseHandler::button2MotionCtrl,
             &XmwMouseHandler::button2MotionShift, &XmwMouseHandler::button2MotionMeta,
             &XmwMouseHandler::button2MotionAlt, &XmwMouseHandler::button2MotionEsc},
            {&XmwMouseHandler::button3Motion, &XmwMouseHandler::button3MotionCtrl,
             &XmwMouseHandler::button3MotionShift, &XmwMouseHandler::button3MotionMeta,
             &XmwMouseHandler::button3MotionAlt, &XmwMouseHandler::button3MotionEsc},
        },
    };
    Choice c = choose(_modifier);
    if (kind == 0) {
        (this->*motionOps[c])(p);
        return;
    }
    if (kind < 1 || kind > 3 || button < 1 || button > 3) return;
    (this->*buttonOps[kind - 1][button - 1][c])(p);
}

void XmwMouseHandler::keyHandler(Widget, XtPointer clientData, XEvent *event, Boolean *)
{
    if (!event || (event->type != KeyPress && event->type != KeyRelease)) return;
    XmwMouseHandler *self = static_cast<XmwMouseHandler *>(clientData);
    char buffer[20];
    KeySym keysym = NoSymbol;
    XLookupString(&event->xkey, buffer, sizeof buffer, &keysym, nullptr);
    unsigned bit = modifierBit(keysym);
    if (!bit) return;
    if (event->type == KeyPress)
        self->setModifier(bit);
    else
        self->clearModifier(bit);
}

void XmwMouseHandler::buttonHandler(Widget, XtPointer clientData, XEvent *event, Boolean *)
{
    if (!event || (event->type != ButtonPress && event->type != ButtonRelease)) return;
    XmwMouseHandler *self = static_cast<XmwMouseHandler *>(clientData);
    unsigned button = event->xbutton.button;
    if (button < 1 || button > 3) return;
    self->dispatch(event->type == ButtonPress ? 1 : 2, int(button),
                   XmwPoint(event->xbutton.x, event->xbutton.y));
}

void XmwMouseHandler::motionHandler(Widget w, XtPointer clientData, XEvent *event, Boolean *)
{
    if (!event || event->type != MotionNotify) return;
    XmwMouseHandler *self = static_cast<XmwMouseHandler *>(clientData);
    // Only the newest of the queued motions of this window counts.
    XEvent latest = *event;
    XEvent next;
    Display *display = XtDisplay(w);
    Window window = XtWindow(w);
    while (XCheckWindowEvent(display, window, motionMask, &next))
        if (next.type == MotionNotify) latest = next;
    XmwPoint p(latest.xmotion.x, latest.xmotion.y);
    unsigned state = latest.xmotion.state;
    int button = (state & Button1Mask)   ? 1
                 : (state & Button2Mask) ? 2
                 : (state & Button3Mask) ? 3
                                         : 0;
    self->dispatch(0, 0, p);
    if (button) self->dispatch(3, button, p);
}
