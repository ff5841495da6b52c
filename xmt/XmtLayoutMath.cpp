// Box arithmetic of the XmtLayout widget: extras around a child, the natural-size pass of a
// box, the arrangement of its items, frame and caption rectangles. Pure functions over the
// constraint records, so that they can be checked without a display.
#include "XmtLayoutP.h"

#include <algorithm>

static bool HasCaption(const XmtLayoutConstraintsPart *c)
{
    return c->caption != NULL;
}

void _XmtLayoutFrameSpec(const XmtLayoutConstraintsPart *c, Boolean debug, XmtLayoutFrameSpec *f)
{
    if (debug) {
        f->type = XmtLayoutFrameBox;
        f->line_type = XmtLayoutFrameSingleLine;
        f->margin = 5;
        f->thickness = 1;
        f->position = XmtLayoutFrameOutside;
    } else {
        f->type = c->frame_type;
        f->line_type = c->frame_line_type;
        f->margin = c->frame_margin;
        f->thickness = c->frame_thickness;
        f->position = c->frame_position;
    }
}

void _XmtLayoutItemExtras(const XmtLayoutConstraintsPart *c, Boolean debug, XmtLayoutExtras *e)
{
    int ftype = c->frame_type;
    int fpos = c->frame_position;
    int d = c->frame_margin + c->frame_thickness;
    if (debug) {
        ftype = XmtLayoutFrameBox;
        fpos = XmtLayoutFrameOutside;
        d = 6;
    }
    bool cap = HasCaption(c);

    // Horizontally.
    {
        int total = 2 * c->margin_width, before = c->margin_width, a = 0;
        bool capL = cap && c->caption_position == XmtLayoutLeft;
        bool capR = cap && c->caption_position == XmtLayoutRight;
        if (capL || capR) {
            a = c->caption_width + c->caption_margin;
            total += a;
            if (capL) before += a;
        }
        if (ftype == XmtLayoutFrameBox || ftype == XmtLayoutFrameLeft) {
            int s = (capL && fpos == XmtLayoutFrameThrough) ? std::max(d - a, 0) : d;
            before += s;
            total += s;
        }
        if (ftype == XmtLayoutFrameBox || ftype == XmtLayoutFrameRight)
            total += (capR && fpos == XmtLayoutFrameThrough) ? std::max(d - a, 0) : d;
        e->h_total = total;
        e->h_before = before;
    }
    // Vertically.
    {
        int total = 2 * c->margin_height, before = c->margin_height, a = 0;
        bool capT = cap && c->caption_position == XmtLayoutTop;
        bool capB = cap && c->caption_position == XmtLayoutBottom;
        if (capT || capB) {
            a = c->caption_height + c->caption_margin;
            total += a;
            if (capT) before += a;
        }
        if (ftype == XmtLayoutFrameBox || ftype == XmtLayoutFrameTop) {
            int s = (capT && fpos == XmtLayoutFrameThrough) ? std::max(d - a, 0) : d;
            before += s;
            total += s;
        }
        if (ftype == XmtLayoutFrameBox || ftype == XmtLayoutFrameBottom)
            total += (capB && fpos == XmtLayoutFrameThrough) ? std::max(d - a, 0) : d;
        e->v_total = total;
        e->v_before = before;
    }
}

static bool IsEqualized(const XmtLayoutConstraintsPart *c)
{
    return c->type != XmtLayoutSpace && c->type != XmtLayoutVSep && c->type != XmtLayoutHSep;
}

void _XmtLayoutBoxNaturalSize(XmtLayoutBoxPart *box, XmtLayoutCell *cells, int count, Boolean debug,
                              int *pref_width, int *pref_height, Boolean *lcr_demoted)
{
    bool row = box->orientation == XmHORIZONTAL;
    long n = 0, sumw = 0, sumh = 0, maxw = 0, maxh = 0;
    long eq_maxw = 0, eq_maxh = 0, eq_sumw = 0, eq_sumh = 0, eq_count = 0;
    long tstretch = 0, tshrink = 0;
    if (lcr_demoted) *lcr_demoted = False;

    for (int i = 0; i < count; i++) {
        XmtLayoutCell *cell = &cells[i];
        if (!cell->managed) continue;
        XmtLayoutConstraintsPart *c = cell->c;
        n++;
        long w = c->width ? c->width : cell->pref_width;
        long h = c->height ? c->height : cell->pref_height;
        if (w < 0) w = 0;
        if (h < 0) h = 0;
        if (HasCaption(c)) {
            if (c->caption_position == XmtLayoutLeft || c->caption_position == XmtLayoutRight)
                h = std::max<long>(h, c->caption_height);
            else
                w = std::max<long>(w, c->caption_width);
        }
        c->natural_width = (Dimension)w;
        c->natural_height = (Dimension)h;
        if (box->equal && IsEqualized(c)) {
            eq_maxw = std::max(eq_maxw, w);
            eq_maxh = std::max(eq_maxh, h);
            eq_sumw += w;
            eq_sumh += h;
            eq_count++;
        }
        XmtLayoutExtras e;
        _XmtLayoutItemExtras(c, debug, &e);
        long cw = w + e.h_total, ch = h + e.v_total;
        sumw += cw;
        sumh += ch;
        maxw = std::max(maxw, cw);
        maxh = std::max(maxh, ch);
        tstretch += c->stretchability;
        tshrink += c->shrinkability;
    }

    if (box->equal) {
        if (row)
            sumw += eq_count * eq_maxw - eq_sumw;
        else
            sumh += eq_count * eq_maxh - eq_sumh;
    }

    if (box->space_type == XmtLayoutSpaceLCR && n > 3) {
        box->space_type = XmtLayoutSpaceLREven;
        if (lcr_demoted) *lcr_demoted = True;
    }

    long gaps = 0;
    switch (box->space_type) {
    case XmtLayoutSpaceEven:
    case XmtLayoutSpaceInterval: gaps = n + 1; break;
    case XmtLayoutSpaceLREven:
    case XmtLayoutSpaceLCR: gaps = std::max<long>(n - 1, 0); break;
    case XmtLayoutSpaceLTabbed:
    case XmtLayoutSpaceCTabbed:
    case XmtLayoutSpaceRTabbed: gaps = n; break;
    default: gaps = 0; break;
    }
    sumw += (long)box->space * gaps;
    sumh += (long)box->space * gaps;

    if (box->space_type != XmtLayoutSpaceNone) {
        if (box->item_stretch != 0)
            tstretch = tstretch + (long)box->space_stretch * tstretch / box->item_stretch;
        else
            tstretch = 5000;
    }

    box->total_stretch = (int)tstretch;
    box->total_shrink = (int)tshrink;
    box->equal_size = (int)(row ? eq_maxw : eq_maxh);
    box->num_items = (int)n;
    if (row) {
        *pref_width = (int)sumw;
        *pref_height = (int)maxh;
    } else {
        *pref_width = (int)maxw;
        *pref_height = (int)sumh;
    }
}

void _XmtLayoutBoxArrange(const XmtLayoutBoxPart *box, int natural_main, XmtLayoutCell *cells,
                          int count, int x, int y, int width, int height, Boolean debug)
{
    bool row = box->orientation == XmHORIZONTAL;
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    int main_size = row ? width : height, main_start = row ? x : y;
    int cross_size = row ? height : width, cross_start = row ? y : x;
    int n = box->num_items;

    int diff = main_size - natural_main;
    bool stretching = diff > 0, shrinking = diff < 0;
    double f = 0.0;
    if (stretching)
        f = box->total_stretch ? (double)diff / box->total_stretch : 0.0;
    else if (shrinking)
        f = box->total_shrink ? (double)-diff / box->total_shrink : 0.0;

    int interval = 0;
    switch (box->space_type) {
    case XmtLayoutSpaceInterval: interval = main_size / (n + 1); break;
    case XmtLayoutSpaceLTabbed:
    case XmtLayoutSpaceCTabbed:
    case XmtLayoutSpaceRTabbed: interval = n > 1 ? main_size / n : main_size; break;
    default: break;
    }

    int g = 0;
    if (box->space_type == XmtLayoutSpaceEven || box->space_type == XmtLayoutSpaceLREven) {
        g = box->space;
        if (stretching) {
            int u = box->space_type == XmtLayoutSpaceEven ? n + 1 : n - 1;
            if (box->space_type == XmtLayoutSpaceLREven && n <= 1) u = 1;
            if (u < 1) u = 1;
            if (box->item_stretch != 0 && box->total_stretch != 0) {
                long share = (long)box->space_stretch * box->total_stretch /
                             (box->space_stretch + box->item_stretch);
                g = (int)(f * share + (double)u * box->space) / u;
            } else {
                g = diff / u + box->space;
            }
        }
    }

    int p = main_start;
    if (box->space_type == XmtLayoutSpaceEven) p = main_start + g;

    int i = 0;
    for (int k = 0; k < count; k++) {
        XmtLayoutCell *cell = &cells[k];
        if (!cell->managed) continue;
        i++;
        XmtLayoutConstraintsPart *c = cell->c;
        XmtLayoutExtras e;
        _XmtLayoutItemExtras(c, debug, &e);
        int cw = c->natural_width + e.h_total, ch = c->natural_height + e.v_total;
        int &mcell = row ? cw : ch;
        int &ccell = row ? ch : cw;
        int mextra = row ? e.h_total : e.v_total;
        int cextra = row ? e.v_total : e.h_total;

        if (box->equal && IsEqualized(c)) mcell = box->equal_size + mextra;
        if (f != 0.0) {
            if (shrinking)
                mcell -= (int)(f * c->shrinkability);
            else if (box->item_stretch != 0)
                mcell += (int)(f * c->stretchability);
        }
        if (mcell < mextra + 1) mcell = mextra + 1;

        int cpos;
        if (c->justification == XmtLayoutFilled) ccell = cross_size;
        if (ccell < cextra + 1) ccell = cextra + 1;
        switch (c->justification) {
        case XmtLayoutFlushRight: cpos = cross_start + cross_size - ccell; break;
        case XmtLayoutCentered: cpos = cross_start + (cross_size - ccell) / 2; break;
        default: cpos = cross_start; break;
        }

        int mpos;
        switch (box->space_type) {
        case XmtLayoutSpaceInterval: mpos = interval * i + main_start - mcell / 2; break;
        case XmtLayoutSpaceLTabbed: mpos = (i - 1) * interval + main_start; break;
        case XmtLayoutSpaceCTabbed:
            mpos = interval * i + main_start - interval / 2 - mcell / 2;
            break;
        case XmtLayoutSpaceRTabbed: mpos = interval * i + main_start - mcell; break;
        case XmtLayoutSpaceLCR:
            if (i == 2)
                mpos = main_start + (main_size - mcell) / 2;
            else if (i == 3)
                mpos = main_start + main_size - mcell;
            else
                mpos = p;
            break;
        default: mpos = p; break;
        }

        int cellx = row ? mpos : cpos, celly = row ? cpos : mpos;
        cell->x = cellx + e.h_before;
        cell->y = celly + e.v_before;
        cell->width = cw - e.h_total;
        cell->height = ch - e.v_total;
        p = p + mcell + g;
    }
}

Boolean _XmtLayoutFrameRect(const XmtLayoutConstraintsPart *c, Boolean debug, XRectangle child,
                            XRectangle *frame)
{
    XmtLayoutFrameSpec f;
    _XmtLayoutFrameSpec(c, debug, &f);
    if (f.type == XmtLayoutFrameNone) return False;
    int h = f.margin + f.thickness;
    int x = child.x - h, y = child.y - h;
    int w = child.width + 2 * h, ht = child.height + 2 * h;
    if (f.position == XmtLayoutFrameOutside && HasCaption(c)) {
        int cw = c->caption_width + c->caption_margin, chh = c->caption_height + c->caption_margin;
        switch (c->caption_position) {
        case XmtLayoutLeft:
            x -= cw;
            w += cw;
            break;
        case XmtLayoutRight: w += cw; break;
        case XmtLayoutTop:
            y -= chh;
            ht += chh;
            break;
        case XmtLayoutBottom: ht += chh; break;
        }
    }
    frame->x = (short)x;
    frame->y = (short)y;
    frame->width = (unsigned short)std::max(w, 0);
    frame->height = (unsigned short)std::max(ht, 0);
    return True;
}

Boolean _XmtLayoutCaptionRect(const XmtLayoutConstraintsPart *c, Boolean debug, XRectangle child,
                              XRectangle *caption)
{
    if (!HasCaption(c)) return False;
    XmtLayoutFrameSpec f;
    _XmtLayoutFrameSpec(c, debug, &f);
    int capw = c->caption_width, caph = c->caption_height, m = c->caption_margin;
    int cx = child.x, cy = child.y, cw = child.width, ch = child.height;
    int h = f.margin + f.thickness;
    bool inside = f.type != XmtLayoutFrameNone && f.position == XmtLayoutFrameInside;
    bool box_frame = inside && f.type == XmtLayoutFrameBox;
    int out = 0;  // outward shift
    if (inside) {
        if (box_frame)
            out = h;
        else if ((f.type == XmtLayoutFrameLeft && c->caption_position == XmtLayoutLeft) ||
                 (f.type == XmtLayoutFrameRight && c->caption_position == XmtLayoutRight) ||
                 (f.type == XmtLayoutFrameTop && c->caption_position == XmtLayoutTop) ||
                 (f.type == XmtLayoutFrameBottom && c->caption_position == XmtLayoutBottom))
            out = h;
    }
    int flush = box_frame ? h : 0;
    int x, y;
    bool horizontal_side =
        c->caption_position == XmtLayoutTop || c->caption_position == XmtLayoutBottom;
    // Along the side.
    int start = horizontal_side ? cx : cy, len = horizontal_side ? cw : ch;
    int size = horizontal_side ? capw : caph, along;
    switch (c->caption_justification) {
    case XmtLayoutFlushRight: along = start + len - size + flush; break;
    case XmtLayoutCentered: along = start + (len - size) / 2; break;
    default: along = start - flush; break;
    }
    switch (c->caption_position) {
    case XmtLayoutTop:
        y = cy - (caph + m) - out;
        x = along;
        break;
    case XmtLayoutBottom:
        y = cy + ch + m + out;
        x = along;
        break;
    case XmtLayoutRight:
        x = cx + cw + m + out;
        y = along;
        break;
    default:
        x = cx - (capw + m) - out;
        y = along;
        break;
    }
    caption->x = (short)x;
    caption->y = (short)y;
    caption->width = (unsigned short)capw;
    caption->height = (unsigned short)caph;
    return True;
}

double _XmtLayoutPixelsPerMM(int width_px, int width_mm, int height_px, int height_mm)
{
    // A server that reports no physical size is taken as 100 dots per inch.
    const int fallback = (int)(100 / 25.4);
    int pw = width_mm > 0 ? width_px / width_mm : fallback;
    int ph = height_mm > 0 ? height_px / height_mm : fallback;
    return (double)((pw + ph) / 2);
}
