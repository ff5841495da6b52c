// Frames and captions of the children of an XmtLayout, drawn by the layout in its own window.
#include "XmtLayoutP.h"

#include <Xm/DrawP.h>

static void FillBand(Display *dpy, Window win, GC gc, int x, int y, int w, int h)
{
    if (w > 0 && h > 0) XFillRectangle(dpy, win, gc, x, y, (unsigned)w, (unsigned)h);
}

// Draws a frame of the given spec in the frame rectangle r.
static void DrawFrame(XmtLayoutWidget lw, const XmtLayoutFrameSpec &f, XRectangle r)
{
    Display *dpy = XtDisplay((Widget)lw);
    Window win = XtWindow((Widget)lw);
    int t = f.thickness;
    if (t <= 0 || r.width == 0 || r.height == 0) return;
    int line = t == 1 ? XmtLayoutFrameSingleLine : f.line_type;
    int h = f.margin + f.thickness;
    int x = r.x, y = r.y, W = r.width, H = r.height;
    GC gc = lw->layout.gc;
    GC top = lw->manager.top_shadow_GC, bottom = lw->manager.bottom_shadow_GC;

    if (f.type == XmtLayoutFrameBox) {
        switch (line) {
        case XmtLayoutFrameSingleLine:
            FillBand(dpy, win, gc, x, y, W, t);
            FillBand(dpy, win, gc, x, y + H - t, W, t);
            FillBand(dpy, win, gc, x, y, t, H);
            FillBand(dpy, win, gc, x + W - t, y, t, H);
            break;
        case XmtLayoutFrameDoubleLine:
            XDrawRectangle(dpy, win, gc, x, y, W - 1, H - 1);
            if (W - 1 - 2 * (t - 1) >= 0 && H - 1 - 2 * (t - 1) >= 0)
                XDrawRectangle(dpy, win, gc, x + t - 1, y + t - 1, W - 1 - 2 * (t - 1),
                               H - 1 - 2 * (t - 1));
            break;
        default: {
            unsigned char type = XmSHADOW_IN;
            if (line == XmtLayoutFrameShadowOut)
                type = XmSHADOW_OUT;
            else if (line == XmtLayoutFrameEtchedIn)
                type = XmSHADOW_ETCHED_IN;
            else if (line == XmtLayoutFrameEtchedOut)
                type = XmSHADOW_ETCHED_OUT;
            XmeDrawShadows(dpy, win, top, bottom, (Position)x, (Position)y, (Dimension)W,
                           (Dimension)H, (Dimension)t, type);
            break;
        }
        }
        return;
    }

    // One side: a band of thickness t along the frame rectangle's edge, spanning the child.
    bool vertical = f.type == XmtLayoutFrameLeft || f.type == XmtLayoutFrameRight;
    int bx, by, bw, bh;
    switch (f.type) {
    case XmtLayoutFrameLeft:
        bx = x;
        by = y + h;
        bw = t;
        bh = H - 2 * h;
        break;
    case XmtLayoutFrameRight:
        bx = x + W - t;
        by = y + h;
        bw = t;
        bh = H - 2 * h;
        break;
    case XmtLayoutFrameTop:
        bx = x + h;
        by = y;
        bw = W - 2 * h;
        bh = t;
        break;
    default:
        bx = x + h;
        by = y + H - t;
        bw = W - 2 * h;
        bh = t;
        break;
    }
    if (bw <= 0 || bh <= 0) return;
    switch (line) {
    case XmtLayoutFrameSingleLine: FillBand(dpy, win, gc, bx, by, bw, bh); break;
    case XmtLayoutFrameDoubleLine:
        if (vertical) {
            XDrawLine(dpy, win, gc, bx, by, bx, by + bh - 1);
            XDrawLine(dpy, win, gc, bx + t - 1, by, bx + t - 1, by + bh - 1);
        } else {
            XDrawLine(dpy, win, gc, bx, by, bx + bw - 1, by);
            XDrawLine(dpy, win, gc, bx, by + t - 1, bx + bw - 1, by + t - 1);
        }
        break;
    default: {
        bool out = line == XmtLayoutFrameShadowOut || line == XmtLayoutFrameEtchedOut;
        GC first = out ? top : bottom, second = out ? bottom : top;
        int a = t / 2, b = t - t / 2;
        if (vertical) {
            FillBand(dpy, win, first, bx, by, a, bh);
            FillBand(dpy, win, second, bx + a, by, b, bh);
        } else {
            FillBand(dpy, win, first, bx, by, bw, a);
            FillBand(dpy, win, second, bx, by + a, bw, b);
        }
        break;
    }
    }
}

void _XmtLayoutDrawChildFrame(Widget layout, Widget child, Region region)
{
    XmtLayoutWidget lw = (XmtLayoutWidget)layout;
    if (!XtIsRealized(layout)) return;
    XmtLayoutConstraintsPart *c = XmtLayoutConstraintsOf(child);
    Boolean debug = lw->layout.debug_layout;
    XmtLayoutFrameSpec f;
    _XmtLayoutFrameSpec(c, debug, &f);
    if (f.type == XmtLayoutFrameNone && !c->caption) return;

    int bw = child->core.border_width;
    XRectangle rect = {child->core.x, child->core.y, (unsigned short)(child->core.width + 2 * bw),
                       (unsigned short)(child->core.height + 2 * bw)};
    bool frame_drawn = false;
    XRectangle fr;
    if (_XmtLayoutFrameRect(c, debug, rect, &fr) &&
        (!region || XRectInRegion(region, fr.x, fr.y, fr.width, fr.height) != RectangleOut)) {
        DrawFrame(lw, f, fr);
        frame_drawn = true;
    }

    XRectangle cr;
    if (!_XmtLayoutCaptionRect(c, debug, rect, &cr) || cr.width == 0 || cr.height == 0) return;
    if (region && XRectInRegion(region, cr.x, cr.y, cr.width, cr.height) == RectangleOut &&
        !(frame_drawn && f.position == XmtLayoutFrameThrough))
        return;
    Display *dpy = XtDisplay(layout);
    Window win = XtWindow(layout);
    XClearArea(dpy, win, cr.x, cr.y, cr.width, cr.height, False);
    bool sensitive = layout->core.sensitive && layout->core.ancestor_sensitive && c->sensitive;
    XmStringDraw(dpy, win, lw->layout.font_list, c->caption,
                 sensitive ? lw->layout.gc : lw->layout.grey_gc, cr.x, cr.y, cr.width,
                 c->caption_alignment, XmSTRING_DIRECTION_L_TO_R, NULL);
}
