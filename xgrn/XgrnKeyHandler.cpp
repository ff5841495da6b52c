#include "XgrnKeyHandler.h"

#include "XgrnDrawingArea.h"
#include "XgrnViewHost.h"
#include "XmtSymbols.h"

#include <X11/keysym.h>

namespace {

// Flips a Boolean or Int application symbol.
void toggleSymbol(const char *name)
{
    XmtSymbol s = XmtLookupSymbol((String)name);
    if (!s) return;
    switch (XmtSymbolSize(s)) {
    case sizeof(char): {
        char v = 0;
        XmtSymbolGetValue(s, (XtPointer)&v);
        XmtSymbolSetValue(s, (XtArgVal)(v ? 0 : 1));
        break;
    }
    case sizeof(short): {
        short v = 0;
        XmtSymbolGetValue(s, (XtPointer)&v);
        XmtSymbolSetValue(s, (XtArgVal)(v ? 0 : 1));
        break;
    }
    case sizeof(int): {
        int v = 0;
        XmtSymbolGetValue(s, (XtPointer)&v);
        XmtSymbolSetValue(s, (XtArgVal)(v ? 0 : 1));
        break;
    }
    default: break;
    }
}

}  // namespace

XgrnKeyHandler::XgrnKeyHandler(XgrnDrawingArea *area) : XmwKeyHandler(area) {}

XgrnKeyHandler::~XgrnKeyHandler() {}

XgrnDrawingArea *XgrnKeyHandler::area() const
{
    return static_cast<XgrnDrawingArea *>(drawingArea());
}

double XgrnKeyHandler::modifierFactor(double c, double p, double s)
{
    switch (modifier()) {
    case XK_Shift_L:
    case XK_Shift_R: return s;
    case XK_Control_L:
    case XK_Control_R: return c;
    default: return p;
    }
}

void XgrnKeyHandler::keyPress(KeySym key)
{
    if ((key >= XK_Shift_L && key <= XK_Hyper_R) || key == XK_Mode_switch || key == XK_Num_Lock) {
        XmwKeyHandler::keyPress(key);
        return;
    }
    XgrnDrawingArea *a = area();
    // 0 Control, 1 none, 2 Shift: the index of the drawing area's step tables.
    int mod = static_cast<int>(modifierFactor(0, 1, 2));
    switch (key) {
    case XK_asterisk:
    case XK_period:
    case XK_KP_Multiply:
    case XK_KP_Decimal:
        toggleSymbol("isVersionLabelOn");
        a->redraw();
        break;
    case XK_slash:
    case XK_J:
    case XK_K:
    case XK_backslash:
    case XK_j:
    case XK_k:
    case XK_KP_Divide: a->rotateByKey(key, mod); break;
    case XK_A:
    case XK_a:
    case XK_Home:
    case XK_KP_Begin:
    case XK_KP_5:
        a->homeView();
        a->redraw();
        break;
    case XK_C:
    case XK_c: {
        XmwPoint p;
        if (a->pointerPosition(p)) a->centerAt(p);
        break;
    }
    case XK_D:
    case XK_d:
    case XK_L:
    case XK_l:
    case XK_R:
    case XK_r:
    case XK_U:
    case XK_u:
    case XK_Left:
    case XK_Up:
    case XK_Right:
    case XK_Down:
    case XK_KP_1:
    case XK_KP_2:
    case XK_KP_3:
    case XK_KP_4:
    case XK_KP_6:
    case XK_KP_7:
    case XK_KP_8:
    case XK_KP_9: a->panByKey(key, mod); break;
    case XK_G:
    case XK_g: {
        XgrnViewWindow *w = a->drawingWindow();
        if (w) w->setGridOn(!w->isGridOn());
        a->redraw();
        break;
    }
    case XK_I:
    case XK_O:
    case XK_i:
    case XK_o: a->zoomByKey(key, mod); break;
    case XK_M:
    case XK_m:
        toggleSymbol("isMapFeaturesOn");
        a->setFlag(XgrnDrawingArea::Dirty);
        break;
    case XK_F4: {
        XgrnViewWindow *w = a->drawingWindow();
        if (w) w->setLegendOn(!w->isLegendOn());
        a->redraw();
        break;
    }
    default:
        // The keypad's Home, Left, Up, Right, Down, Prior, Next and End.
        if (key >= XK_KP_Home && key <= XK_KP_End) a->panByKey(key, mod);
        break;
    }
}
