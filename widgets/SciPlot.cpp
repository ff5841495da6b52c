// The SciPlot widget class: resources, class methods, display list, drawing and rendering on
// the window, and the public SciPlot... functions for colours, data series and updates.
#include "SciPlotP.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <Xm/XmP.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

#define OFF(field) XtOffsetOf(SciPlotRec, plot.field)

XtResource resources[] = {
    {(String)XtNchartType, (String) "ChartType", XtRInt, sizeof(int), OFF(ChartType), XtRImmediate,
     (XtPointer)XtCARTESIAN},
    {(String)XtNdegrees, (String) "Degrees", XtRBoolean, sizeof(Boolean), OFF(Degrees),
     XtRImmediate, (XtPointer)True},
    {(String)XtNdrawMajor, (String) "DrawMajor", XtRBoolean, sizeof(Boolean), OFF(DrawMajor),
     XtRImmediate, (XtPointer)True},
    {(String)XtNdrawMajorTics, (String) "DrawMajorTics", XtRBoolean, sizeof(Boolean),
     OFF(DrawMajorTics), XtRImmediate, (XtPointer)True},
    {(String)XtNdrawMinor, (String) "DrawMinor", XtRBoolean, sizeof(Boolean), OFF(DrawMinor),
     XtRImmediate, (XtPointer)True},
    {(String)XtNdrawMinorTics, (String) "DrawMinorTics", XtRBoolean, sizeof(Boolean),
     OFF(DrawMinorTics), XtRImmediate, (XtPointer)True},
    {(String)XtNmonochrome, (String) "Monochrome", XtRBoolean, sizeof(Boolean), OFF(Monochrome),
     XtRImmediate, (XtPointer)False},
    {(String)XtNshowLegend, (String) "ShowLegend", XtRBoolean, sizeof(Boolean), OFF(ShowLegend),
     XtRImmediate, (XtPointer)True},
    {(String)XtNshowTitle, (String) "ShowTitle", XtRBoolean, sizeof(Boolean), OFF(ShowTitle),
     XtRImmediate, (XtPointer)True},
    {(String)XtNshowXLabel, (String) "ShowXLabel", XtRBoolean, sizeof(Boolean), OFF(ShowXLabel),
     XtRImmediate, (XtPointer)True},
    {(String)XtNshowYLabel, (String) "ShowYLabel", XtRBoolean, sizeof(Boolean), OFF(ShowYLabel),
     XtRImmediate, (XtPointer)True},
    {(String)XtNxLabel, (String) "XLabel", XtRString, sizeof(String), OFF(xlabel), XtRString,
     (XtPointer) "X Axis"},
    {(String)XtNyLabel, (String) "YLabel", XtRString, sizeof(String), OFF(ylabel), XtRString,
     (XtPointer) "Y Axis"},
    {(String)XtNplotTitle, (String) "PlotTitle", XtRString, sizeof(String), OFF(plotTitle),
     XtRString, (XtPointer) "Plot"},
    {(String)XtNmargin, (String) "Margin", XtRInt, sizeof(int), OFF(Margin), XtRImmediate,
     (XtPointer)5},
    {(String)XtNtitleMargin, (String) "TitleMargin", XtRInt, sizeof(int), OFF(TitleMargin),
     XtRImmediate, (XtPointer)16},
    {(String)XtNlegendLineSize, (String) "LegendLineSize", XtRInt, sizeof(int), OFF(LegendLineSize),
     XtRImmediate, (XtPointer)16},
    {(String)XtNdefaultMarkerSize, (String) "DefaultMarkerSize", XtRInt, sizeof(int),
     OFF(DefaultMarkerSize), XtRImmediate, (XtPointer)3},
    {(String)XtNlegendMargin, (String) "LegendMargin", XtRInt, sizeof(int), OFF(LegendMargin),
     XtRImmediate, (XtPointer)3},
    {(String)XtNlegendThroughPlot, (String) "LegendThroughPlot", XtRBoolean, sizeof(Boolean),
     OFF(LegendThroughPlot), XtRImmediate, (XtPointer)False},
    {(String)XtNtitleFont, (String) "TitleFont", XtRInt, sizeof(int), OFF(TitleFont), XtRImmediate,
     (XtPointer)(XtFONT_HELVETICA | 24)},
    {(String)XtNlabelFont, (String) "LabelFont", XtRInt, sizeof(int), OFF(LabelFont), XtRImmediate,
     (XtPointer)(XtFONT_TIMES | 18)},
    {(String)XtNaxisFont, (String) "AxisFont", XtRInt, sizeof(int), OFF(AxisFont), XtRImmediate,
     (XtPointer)(XtFONT_TIMES | 10)},
    {(String)XtNxAutoScale, (String) "XAutoScale", XtRBoolean, sizeof(Boolean), OFF(XAutoScale),
     XtRImmediate, (XtPointer)True},
    {(String)XtNyAutoScale, (String) "YAutoScale", XtRBoolean, sizeof(Boolean), OFF(YAutoScale),
     XtRImmediate, (XtPointer)True},
    {(String)XtNxAxisNumbers, (String) "XAxisNumbers", XtRBoolean, sizeof(Boolean),
     OFF(XAxisNumbers), XtRImmediate, (XtPointer)True},
    {(String)XtNyAxisNumbers, (String) "YAxisNumbers", XtRBoolean, sizeof(Boolean),
     OFF(YAxisNumbers), XtRImmediate, (XtPointer)True},
    {(String)XtNxLog, (String) "XLog", XtRBoolean, sizeof(Boolean), OFF(XLog), XtRImmediate,
     (XtPointer)False},
    {(String)XtNyLog, (String) "YLog", XtRBoolean, sizeof(Boolean), OFF(YLog), XtRImmediate,
     (XtPointer)False},
    {(String)XtNxOrigin, (String) "XOrigin", XtRBoolean, sizeof(Boolean), OFF(XOrigin),
     XtRImmediate, (XtPointer)False},
    {(String)XtNyOrigin, (String) "YOrigin", XtRBoolean, sizeof(Boolean), OFF(YOrigin),
     XtRImmediate, (XtPointer)False},
    {(String)XtNyNumbersHorizontal, (String) "YNumbersHorizontal", XtRBoolean, sizeof(Boolean),
     OFF(YNumHorz), XtRImmediate, (XtPointer)True},
};

#undef OFF

void SciPlotInitialize(Widget req, Widget neww, ArgList args, Cardinal *nargs);
void SciPlotRealize(Widget w, XtValueMask *mask, XSetWindowAttributes *attr);
void SciPlotDestroy(Widget w);
void SciPlotResize(Widget w);
void SciPlotRedisplay(Widget w, XEvent *event, Region region);
Boolean SciPlotSetValues(Widget cur, Widget req, Widget neww, ArgList args, Cardinal *nargs);
void SciPlotGetValuesHook(Widget w, ArgList args, Cardinal *nargs);

}  // namespace

SciPlotClassRec sciplotClassRec = {
    {
        /* superclass */ (WidgetClass)&xmPrimitiveClassRec,
        /* class_name */ (String) "SciPlot",
        /* widget_size */ sizeof(SciPlotRec),
        /* class_initialize */ nullptr,
        /* class_part_initialize */ nullptr,
        /* class_inited */ False,
        /* initialize */ SciPlotInitialize,
        /* initialize_hook */ nullptr,
        /* realize */ SciPlotRealize,
        /* actions */ nullptr,
        /* num_actions */ 0,
        /* resources */ resources,
        /* num_resources */ XtNumber(resources),
        /* xrm_class */ NULLQUARK,
        /* compress_motion */ True,
        /* compress_exposure */ XtExposeCompressMultiple,
        /* compress_enterleave */ True,
        /* visible_interest */ False,
        /* destroy */ SciPlotDestroy,
        /* resize */ SciPlotResize,
        /* expose */ SciPlotRedisplay,
        /* set_values */ SciPlotSetValues,
        /* set_values_hook */ nullptr,
        /* set_values_almost */ XtInheritSetValuesAlmost,
        /* get_values_hook */ SciPlotGetValuesHook,
        /* accept_focus */ nullptr,
        /* version */ XtVersion,
        /* callback_private */ nullptr,
        /* tm_table */ XtInheritTranslations,
        /* query_geometry */ nullptr,
        /* display_accelerator */ XtInheritDisplayAccelerator,
        /* extension */ nullptr,
    },
    {
        /* border_highlight */ XmInheritBorderHighlight,
        /* border_unhighlight */ XmInheritBorderUnhighlight,
        /* translations */ XtInheritTranslations,
        /* arm_and_activate */ nullptr,
        /* syn_resources */ nullptr,
        /* num_syn_resources */ 0,
        /* extension */ nullptr,
    },
    {0},
};

WidgetClass sciplotWidgetClass = (WidgetClass)&sciplotClassRec;

namespace {

bool isPlot(Widget w)
{
    return w && XtIsSubclass(w, sciplotWidgetClass);
}

char *copyText(const char *s)
{
    return XtNewString(s ? s : "");
}

// ---------------------------------------------------------------- fonts

void fontLoad(SciPlotWidget w, SciPlotFont *f, int code)
{
    Display *dpy = XtDisplay((Widget)w);
    f->id = code;
    f->font = nullptr;
    for (int attempt = 0; attempt < 4 && !f->font; attempt++) {
        int c = SciPlotFontFallback(code, attempt);
        std::string pattern = SciPlotFontPattern(c);
        int count = 0;
        char **names = XListFonts(dpy, pattern.c_str(), 100, &count);
        if (names) {
            // The texts are single-byte Latin-1: take the first matching font of that encoding.
            for (int i = 0; i < count && !f->font; i++) {
                size_t len = std::strlen(names[i]);
                if (len >= 10 && strcasecmp(names[i] + len - 10, "-iso8859-1") == 0)
                    f->font = XLoadQueryFont(dpy, names[i]);
            }
            if (f->font) f->id = c;
            XFreeFontNames(names);
        }
    }
    if (!f->font) f->font = XLoadQueryFont(dpy, "fixed");
}

int fontAdd(SciPlotWidget w, int code)
{
    SciPlotPart *sp = &w->plot;
    sp->fonts =
        (SciPlotFont *)XtRealloc((char *)sp->fonts, sizeof(SciPlotFont) * (sp->num_fonts + 1));
    fontLoad(w, &sp->fonts[sp->num_fonts], code);
    return sp->num_fonts++;
}

void fontReload(SciPlotWidget w, int index, int code)
{
    SciPlotFont *f = &w->plot.fonts[index];
    if (f->font) XFreeFont(XtDisplay((Widget)w), f->font);
    fontLoad(w, f, code);
}

XFontStruct *fontStruct(SciPlotPart *sp, int index)
{
    if (index < 0 || index >= sp->num_fonts) index = 0;
    return sp->num_fonts > 0 ? sp->fonts[index].font : nullptr;
}

int textWidth(SciPlotPart *sp, int index, const char *text)
{
    XFontStruct *f = fontStruct(sp, index);
    return f ? XTextWidth(f, text, (int)std::strlen(text)) : 0;
}

int fontHeight(SciPlotPart *sp, int index)
{
    XFontStruct *f = fontStruct(sp, index);
    return f ? f->ascent + f->descent : 0;
}

// ---------------------------------------------------------------- colours

int colorStore(SciPlotWidget w, Pixel pixel)
{
    SciPlotPart *sp = &w->plot;
    if (sp->num_colors >= sp->alloc_colors) {
        // A chart may store a colour per series: the table grows geometrically.
        sp->alloc_colors = std::max(8, sp->alloc_colors * 2);
        sp->colors = (Pixel *)XtRealloc((char *)sp->colors, sizeof(Pixel) * sp->alloc_colors);
    }
    sp->colors[sp->num_colors] = pixel;
    return sp->num_colors++;
}

// ---------------------------------------------------------------- display list

// The plot's tables cannot do without memory: a failed allocation ends the program with its line.
void *orExit(void *p, const char *message)
{
    if (p) return p;
    std::printf("%s\n", message);
    std::fflush(stdout);
    std::exit(1);
}

SciPlotItem *itemNew(SciPlotWidget w, int type)
{
    SciPlotPart *sp = &w->plot;
    if (sp->num_drawlist >= sp->alloc_drawlist) {
        int more = std::max(64, sp->alloc_drawlist);
        sp->drawlist = (SciPlotItem *)orExit(
            std::realloc(sp->drawlist, sizeof(SciPlotItem) * (size_t)(sp->alloc_drawlist + more)),
            "Can't realloc memory for SciPlotItem list");
        sp->alloc_drawlist += more;
    }
    SciPlotItem *item = &sp->drawlist[sp->num_drawlist++];
    std::memset(item, 0, sizeof *item);
    item->type = (unsigned char)type;
    item->drawing_class = (unsigned char)sp->current_id;
    return item;
}

void itemLine(SciPlotWidget w, int color, int style, double x1, double y1, double x2, double y2)
{
    SciPlotItem *it = itemNew(w, SciPlotLine);
    it->color = (short)color;
    it->style = (short)style;
    it->kind.line.x1 = (float)x1;
    it->kind.line.y1 = (float)y1;
    it->kind.line.x2 = (float)x2;
    it->kind.line.y2 = (float)y2;
}

void itemRect(SciPlotWidget w, int type, int color, int style, double x, double y, double wd,
              double ht)
{
    SciPlotItem *it = itemNew(w, type);
    it->color = (short)color;
    it->style = (short)style;
    it->kind.line.x1 = (float)x;
    it->kind.line.y1 = (float)y;
    it->kind.line.x2 = (float)wd;
    it->kind.line.y2 = (float)ht;
}

void itemCircle(SciPlotWidget w, int type, int color, int style, double x, double y, double r)
{
    SciPlotItem *it = itemNew(w, type);
    it->color = (short)color;
    it->style = (short)style;
    it->kind.line.x1 = (float)x;
    it->kind.line.y1 = (float)y;
    it->kind.line.x2 = (float)r;
}

void itemPoly(SciPlotWidget w, int type, int color, int shape, double x, double y, double s)
{
    SciPlotItem *it = itemNew(w, type);
    it->color = (short)color;
    it->style = 1;
    it->shape = (short)shape;
    it->kind.poly.x = (float)x;
    it->kind.poly.y = (float)y;
    it->kind.poly.size = (float)s;
}

void itemText(SciPlotWidget w, int type, int color, int font, double x, double y, const char *text)
{
    SciPlotPart *sp = &w->plot;
    size_t len = std::min<size_t>(std::strlen(text), 32767);
    if (sp->num_drawtexts + len + 1 > sp->alloc_drawtexts) {
        size_t alloc = std::max(sp->alloc_drawtexts * 2, sp->num_drawtexts + len + 1 + 1024);
        sp->drawtexts = (char *)orExit(std::realloc(sp->drawtexts, alloc),
                                       "Can't realloc memory for SciPlotItem list");
        sp->alloc_drawtexts = alloc;
    }
    SciPlotItem *it = itemNew(w, type);
    it->color = (short)color;
    it->style = 1;
    it->kind.text.font = (short)font;
    it->kind.text.length = (short)len;
    it->kind.text.x = (float)x;
    it->kind.text.y = (float)y;
    it->kind.text.offset = (int)sp->num_drawtexts;
    std::memcpy(sp->drawtexts + sp->num_drawtexts, text, len);
    sp->drawtexts[sp->num_drawtexts + len] = '\0';
    sp->num_drawtexts += len + 1;
}

// ---------------------------------------------------------------- rendering on the window

// Pixel coordinates are truncated toward zero; values beyond the X protocol's range are
// clamped first.
short px(double v)
{
    if (!(v == v)) return 0;
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return (short)(int)v;
}

unsigned short pxSize(double v)
{
    if (!(v > 0)) return 0;
    if (v > 65535) return 65535;
    return (unsigned short)(int)v;
}

// Draws a run of display-list items, batching equal primitives into one request each and
// changing the graphics contexts only where something changes.
class Renderer {
public:
    Renderer(SciPlotWidget w, bool erase) : _w(w), _sp(&w->plot), _erase(erase)
    {
        _dpy = XtDisplay((Widget)w);
        _win = XtWindow((Widget)w);
    }
    ~Renderer() { flush(); }

    void item(const SciPlotItem *it)
    {
        switch (it->type) {
        case SciPlotClipRegion:
        case SciPlotClipClear:
            flush();
            clip(it);
            return;
        case SciPlotText:
        case SciPlotVText:
            flush();
            text(it);
            return;
        default: break;
        }
        int style = _erase ? 1 : it->style;
        if (style < 1 || style > 3) return;
        Pixel pixel = _erase ? backgroundPixel() : SciPlotItemPixel(_w, it->color);
        if (it->type != _batchType || pixel != _batchPixel || style != _batchStyle) {
            flush();
            _batchType = it->type;
            _batchPixel = pixel;
            _batchStyle = style;
        }
        const float *v = &it->kind.line.x1;
        switch (it->type) {
        case SciPlotLine: _segs.push_back({px(v[0]), px(v[1]), px(v[2]), px(v[3])}); break;
        case SciPlotRect:
        case SciPlotFRect:
            _rects.push_back({px(v[0]), px(v[1]), pxSize(v[2]), pxSize(v[3])});
            break;
        case SciPlotCircle:
        case SciPlotFCircle:
            _arcs.push_back({px(v[0] - v[2]), px(v[1] - v[2]), pxSize(2 * v[2]), pxSize(2 * v[2]),
                             0, 360 * 64});
            break;
        case SciPlotPoly:
        case SciPlotFPoly: {
            XPoint pts[5];
            float xs[4], ys[4];
            int n = SciPlotItemPolygon(it, xs, ys);
            for (int i = 0; i < n; i++) pts[i] = {px(xs[i]), px(ys[i])};
            if (n == 0) break;
            pts[n] = pts[0];
            GC gc = prepare(pixel, style);
            if (it->type == SciPlotFPoly)
                XFillPolygon(_dpy, _win, gc, pts, n, Complex, CoordModeOrigin);
            XDrawLines(_dpy, _win, gc, pts, n + 1, CoordModeOrigin);
            break;
        }
        default: break;
        }
    }

    void flush()
    {
        if (_segs.empty() && _rects.empty() && _arcs.empty()) return;
        GC gc = prepare(_batchPixel, _batchStyle);
        const size_t chunk = 16384;
        for (size_t i = 0; i < _segs.size(); i += chunk)
            XDrawSegments(_dpy, _win, gc, &_segs[i], (int)std::min(chunk, _segs.size() - i));
        for (size_t i = 0; i < _rects.size(); i += chunk) {
            int n = (int)std::min(chunk, _rects.size() - i);
            if (_batchType == SciPlotFRect) XFillRectangles(_dpy, _win, gc, &_rects[i], n);
            XDrawRectangles(_dpy, _win, gc, &_rects[i], n);
        }
        for (size_t i = 0; i < _arcs.size(); i += chunk) {
            int n = (int)std::min(chunk, _arcs.size() - i);
            if (_batchType == SciPlotFCircle) XFillArcs(_dpy, _win, gc, &_arcs[i], n);
            XDrawArcs(_dpy, _win, gc, &_arcs[i], n);
        }
        _segs.clear();
        _rects.clear();
        _arcs.clear();
    }

private:
    Pixel backgroundPixel() { return SciPlotItemPixel(_w, _sp->BackgroundColor); }

    GC prepare(Pixel pixel, int style)
    {
        if (style == 1) {
            if (!_solidSet || _solidPixel != pixel) {
                XSetForeground(_dpy, _sp->defaultGC, pixel);
                _solidPixel = pixel;
                _solidSet = true;
            }
            return _sp->defaultGC;
        }
        dashPixel(pixel);
        if (_dashStyle != style) {
            static const char dots[2] = {1, 1};
            static const char wide[2] = {1, 4};
            XSetDashes(_dpy, _sp->dashGC, 0, style == 2 ? dots : wide, 2);
            XSetLineAttributes(_dpy, _sp->dashGC, 0, LineOnOffDash, CapButt, JoinMiter);
            _dashStyle = style;
        }
        return _sp->dashGC;
    }

    void dashPixel(Pixel pixel)
    {
        if (!_dashSet || _dashPixel != pixel) {
            XSetForeground(_dpy, _sp->dashGC, pixel);
            _dashPixel = pixel;
            _dashSet = true;
        }
    }

    void clip(const SciPlotItem *it)
    {
        if (it->type == SciPlotClipRegion) {
            XRectangle r = {px(it->kind.line.x1), px(it->kind.line.y1), pxSize(it->kind.line.x2),
                            pxSize(it->kind.line.y2)};
            XSetClipRectangles(_dpy, _sp->defaultGC, 0, 0, &r, 1, Unsorted);
            XSetClipRectangles(_dpy, _sp->dashGC, 0, 0, &r, 1, Unsorted);
        } else {
            XSetClipMask(_dpy, _sp->defaultGC, None);
            XSetClipMask(_dpy, _sp->dashGC, None);
        }
    }

    void text(const SciPlotItem *it)
    {
        if (_erase) return;
        XFontStruct *f = fontStruct(_sp, it->kind.text.font);
        if (!f || it->kind.text.length == 0) return;
        Pixel pixel = SciPlotItemPixel(_w, it->color);
        dashPixel(pixel);
        if (_font != f->fid) {
            XSetFont(_dpy, _sp->dashGC, f->fid);
            _font = f->fid;
        }
        if (it->type == SciPlotText)
            XDrawString(_dpy, _win, _sp->dashGC, px(it->kind.text.x), px(it->kind.text.y),
                        SciPlotItemText(_w, it), it->kind.text.length);
        else
            verticalText(it, f, pixel);
    }

    // Vertical text: the text is drawn into a one-bit image, turned a quarter counter-clockwise
    // and filled through it as a stipple, running upwards from its anchor.
    void verticalText(const SciPlotItem *it, XFontStruct *f, Pixel pixel)
    {
        const char *s = SciPlotItemText(_w, it);
        int len = it->kind.text.length;
        int tw = XTextWidth(f, s, len);
        int th = f->ascent + f->descent;
        if (tw <= 0 || th <= 0) return;
        Pixmap src = XCreatePixmap(_dpy, _win, (unsigned)tw, (unsigned)th, 1);
        XGCValues v;
        v.foreground = 0;
        v.background = 0;
        v.font = f->fid;
        GC bitGC = XCreateGC(_dpy, src, GCForeground | GCBackground | GCFont, &v);
        XFillRectangle(_dpy, src, bitGC, 0, 0, (unsigned)tw, (unsigned)th);
        XSetForeground(_dpy, bitGC, 1);
        XDrawString(_dpy, src, bitGC, 0, f->ascent, s, len);
        XImage *in = XGetImage(_dpy, src, 0, 0, (unsigned)tw, (unsigned)th, 1, XYPixmap);
        if (in) {
            int bytesPerLine = (th + 7) / 8;
            char *data = (char *)std::calloc((size_t)bytesPerLine * (size_t)tw, 1);
            XImage *out =
                data ? XCreateImage(_dpy, DefaultVisualOfScreen(XtScreen((Widget)_w)), 1, XYBitmap,
                                    0, data, (unsigned)th, (unsigned)tw, 8, bytesPerLine)
                     : nullptr;
            if (out) {
                for (int sy = 0; sy < th; sy++)
                    for (int sx = 0; sx < tw; sx++)
                        if (XGetPixel(in, sx, sy)) XPutPixel(out, sy, tw - 1 - sx, 1);
                Pixmap rot = XCreatePixmap(_dpy, _win, (unsigned)th, (unsigned)tw, 1);
                XPutImage(_dpy, rot, bitGC, out, 0, 0, 0, 0, (unsigned)th, (unsigned)tw);
                int left = (int)it->kind.text.x - f->ascent;
                if (left < 0) left = 0;
                int top = (int)it->kind.text.y - tw;
                XGCValues sv;
                sv.foreground = pixel;
                sv.fill_style = FillStippled;
                sv.stipple = rot;
                sv.ts_x_origin = left;
                sv.ts_y_origin = top;
                GC sgc = XCreateGC(_dpy, _win,
                                   GCForeground | GCFillStyle | GCStipple | GCTileStipXOrigin |
                                       GCTileStipYOrigin,
                                   &sv);
                XFillRectangle(_dpy, _win, sgc, left, top, (unsigned)th, (unsigned)tw);
                XFreeGC(_dpy, sgc);
                XFreePixmap(_dpy, rot);
                XDestroyImage(out);  // frees data
            } else {
                std::free(data);
            }
            XDestroyImage(in);
        }
        XFreeGC(_dpy, bitGC);
        XFreePixmap(_dpy, src);
    }

    SciPlotWidget _w;
    SciPlotPart *_sp;
    bool _erase;
    Display *_dpy;
    Window _win;
    int _batchType = 0;
    Pixel _batchPixel = 0;
    int _batchStyle = 0;
    std::vector<XSegment> _segs;
    std::vector<XRectangle> _rects;
    std::vector<XArc> _arcs;
    bool _solidSet = false, _dashSet = false;
    Pixel _solidPixel = 0, _dashPixel = 0;
    int _dashStyle = 0;
    Font _font = 0;
};

void render(SciPlotWidget w, int from, int to)
{
    if (!XtIsRealized((Widget)w) || !w->plot.defaultGC) return;
    Renderer r(w, false);
    for (int i = from; i < to; i++) r.item(&w->plot.drawlist[i]);
}

// ---------------------------------------------------------------- transforms

double xPix(SciPlotPart *sp, double v)
{
    double size = sp->x.DrawSize > 0 ? sp->x.DrawSize : 1.0;
    double off = sp->XLog ? std::log10(v) - std::log10(sp->x.DrawOrigin) : v - sp->x.DrawOrigin;
    return sp->x.Origin + off * sp->x.Size / size;
}

double yPix(SciPlotPart *sp, double v)
{
    double size = sp->y.DrawSize > 0 ? sp->y.DrawSize : 1.0;
    double off = sp->YLog ? std::log10(v) - std::log10(sp->y.DrawOrigin) : v - sp->y.DrawOrigin;
    return sp->y.Origin + sp->y.Size - off * sp->y.Size / size;
}

void polarPix(SciPlotPart *sp, double r, double a, double *x, double *y)
{
    if (sp->Degrees) a = a * M_PI / 180.0;
    double scale = sp->PolarScale > 0 ? sp->PolarScale : 1.0;
    double rad = r / scale * sp->x.Size / 2;
    *x = sp->x.Center + std::cos(a) * rad;
    *y = sp->y.Center - std::sin(a) * rad;
}

// ---------------------------------------------------------------- drawing

const int kMaxMajors = 200;

void drawMarker(SciPlotWidget w, double x, double y, int color, int style, double s)
{
    bool filled = style >= 10 && style <= 18;
    int shape = filled ? style - 9 : style;
    int polyType = filled ? SciPlotFPoly : SciPlotPoly;
    switch (shape) {
    case 1: itemCircle(w, filled ? SciPlotFCircle : SciPlotCircle, color, 1, x, y, s); break;
    case 2: {
        double hs = s - 0.5;
        itemRect(w, filled ? SciPlotFRect : SciPlotRect, color, 1, x - hs, y - hs, 2 * hs, 2 * hs);
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: itemPoly(w, polyType, color, shape, x, y, s); break;
    default:
        if (style == XtMARKER_DOT) itemCircle(w, SciPlotFCircle, color, 1, x, y, 1.5);
        break;
    }
}

void drawText(SciPlotWidget w, int font, int color, double x, double y, const char *text)
{
    itemText(w, SciPlotText, color, font, x, y, text);
}

void drawTitle(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    if (sp->ShowTitle)
        drawText(w, sp->titleFont, sp->ForegroundColor, sp->TitlePos.x, sp->TitlePos.y,
                 sp->TransientPlotTitle);
}

// Ticks, grid and numbers of the x axis (vertical lines) or the y axis (horizontal lines).
void drawAxisTicks(SciPlotWidget w, bool isX)
{
    SciPlotPart *sp = &w->plot;
    SciPlotAxis *ax = isX ? &sp->x : &sp->y;
    bool log = isX ? sp->XLog : sp->YLog;
    bool numbers = isX ? sp->XAxisNumbers : sp->YAxisNumbers;
    int fg = sp->ForegroundColor;
    double X0 = sp->x.Origin, Y0 = sp->y.Origin, W = sp->x.Size, H = sp->y.Size;
    double ybase = Y0 + H;
    XFontStruct *af = fontStruct(sp, sp->axisFont);
    int aAscent = af ? af->ascent : 0, aDescent = af ? af->descent : 0;

    auto pix = [&](double v) { return isX ? xPix(sp, v) : yPix(sp, v); };
    auto grid = [&](double v, int style) {
        double p = pix(v);
        if (isX)
            itemLine(w, fg, style, p, ybase, p, Y0);
        else
            itemLine(w, fg, style, X0, p, X0 + W, p);
    };
    auto tick = [&](double v, double len) {
        double p = pix(v);
        if (isX)
            itemLine(w, fg, 1, p, ybase, p, ybase - len);
        else
            itemLine(w, fg, 1, X0, p, X0 + len, p);
    };
    auto number = [&](double v, int prec) {
        if (!numbers) return;
        std::string s = SciPlotFormatNumber(v, prec);
        double p = pix(v);
        if (isX) {
            drawText(w, sp->axisFont, fg, p, sp->XNumBaseline, s.c_str());
        } else if (sp->YNumHorz) {
            double tw = textWidth(sp, sp->axisFont, s.c_str());
            drawText(w, sp->axisFont, fg, sp->YNumX - tw, p + (aAscent + aDescent) / 2 - aDescent,
                     s.c_str());
        } else {
            itemText(w, SciPlotVText, fg, sp->axisFont, sp->YNumX, p, s.c_str());
        }
    };
    auto major = [&](double v, int prec) {
        if (sp->DrawMajorTics) tick(v, 10);
        number(v, prec);
    };

    double max = ax->DrawMax;
    double value = ax->DrawOrigin;
    int prec = ax->Precision;
    major(value, prec);
    if (log) {
        for (int k = 0; k < kMaxMajors && value * 1.1 <= max; k++) {
            for (int i = 2; i <= 9; i++) {
                double m = i * value;
                if (sp->DrawMinor) grid(m, 3);
                if (sp->DrawMinorTics) tick(m, 3);
            }
            value *= 10.0;
            if (prec > 0) prec--;
            if (sp->DrawMajor)
                grid(value, 2);
            else if (sp->DrawMinor)
                grid(value, 3);
            major(value, prec);
        }
    } else {
        double step = ax->MajorInc;
        int minor = ax->MinorNum > 0 ? ax->MinorNum : 1;
        for (int k = 1; k <= kMaxMajors && max > value + 1e-4 * step; k++) {
            for (int i = 1; i < minor; i++) {
                double m = value + i * step / minor;
                if (sp->DrawMinor) grid(m, 3);
                if (sp->DrawMinorTics) tick(m, 3);
            }
            value = ax->DrawOrigin + k * step;
            if (std::fabs(value) < step * 1e-9) value = 0;
            if (sp->DrawMajor)
                grid(value, 2);
            else if (sp->DrawMinor)
                grid(value, 3);
            major(value, prec);
        }
    }
}

void drawCartesianAxes(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    sp->current_id = SciPlotDrawingAxis;
    int fg = sp->ForegroundColor;
    double X0 = sp->x.Origin, Y0 = sp->y.Origin, W = sp->x.Size, H = sp->y.Size;
    itemLine(w, fg, 1, X0, Y0 + H, X0 + W, Y0 + H);
    itemLine(w, fg, 1, X0, Y0 + H, X0, Y0);
    drawAxisTicks(w, true);
    drawAxisTicks(w, false);
    drawTitle(w);
    XFontStruct *lf = fontStruct(sp, sp->labelFont);
    int la = lf ? lf->ascent : 0, ld = lf ? lf->descent : 0;
    if (sp->ShowXLabel) {
        double tw = textWidth(sp, sp->labelFont, sp->TransientXLabel);
        drawText(w, sp->labelFont, fg, X0 + W / 2 - tw / 2, sp->XLabelY + (la + ld) / 2 - ld,
                 sp->TransientXLabel);
    }
    if (sp->ShowYLabel) {
        double tw = textWidth(sp, sp->labelFont, sp->TransientYLabel);
        itemText(w, SciPlotVText, fg, sp->labelFont, sp->YLabelX + (la + ld) / 2 - ld,
                 Y0 + H / 2 + tw / 2, sp->TransientYLabel);
    }
}

void drawLegend(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    sp->current_id = SciPlotDrawingLegend;
    if (!sp->ShowLegend) return;
    double M = sp->Margin, x = sp->LegendPos.x, y = sp->LegendPos.y;
    itemRect(w, SciPlotRect, sp->ForegroundColor, 1, x, y, sp->LegendSize.x - 1 - M,
             sp->LegendSize.y - 1);
    XFontStruct *af = fontStruct(sp, sp->axisFont);
    int ascent = af ? af->ascent : 0;
    int height = fontHeight(sp, sp->axisFont);
    double row = y + sp->LegendMargin;
    for (int i = 0; i < sp->num_plotlist; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw) continue;
        double mid = row + height / 2.0;
        double lx = x + sp->LegendMargin;
        if (p->LineStyle > 0)
            itemLine(w, p->LineColor, p->LineStyle, lx, mid, lx + sp->LegendLineSize, mid);
        drawMarker(w, lx + sp->LegendLineSize / 2.0, mid, p->PointColor, p->PointStyle,
                   p->markersize);
        drawText(w, sp->axisFont, sp->ForegroundColor,
                 x + sp->LegendMargin + sp->LegendLineSize + sp->LegendMargin, row + ascent,
                 p->legend ? p->legend : "");
        row += height;
    }
}

void drawCartesianData(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    double X0 = sp->x.Origin, Y0 = sp->y.Origin, W = sp->x.Size, H = sp->y.Size;
    sp->current_id = SciPlotDrawingAny;
    itemRect(w, SciPlotClipRegion, sp->ForegroundColor, 1, X0, Y0, W, H);
    sp->current_id = SciPlotDrawingLine;
    for (int i = 0; i < sp->num_plotlist; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw || p->LineStyle <= 0) continue;
        bool have = false, broken = false;
        double lx = 0, ly = 0;
        for (int j = 0; j < p->number; j++) {
            double x = p->data[j].x, y = p->data[j].y;
            if (SciPlotIsMissing(x) || SciPlotIsMissing(y)) {
                broken = true;
                continue;
            }
            if ((sp->XLog && x <= 0) || (sp->YLog && y <= 0)) {
                broken = false;
                continue;
            }
            double cx = xPix(sp, x), cy = yPix(sp, y);
            if (have && !broken) itemLine(w, p->LineColor, p->LineStyle, lx, ly, cx, cy);
            lx = cx;
            ly = cy;
            have = true;
            broken = false;
        }
    }
    sp->current_id = SciPlotDrawingAny;
    itemNew(w, SciPlotClipClear);
    sp->current_id = SciPlotDrawingLine;
    for (int i = 0; i < sp->num_plotlist; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw || p->PointStyle <= 0) continue;
        for (int j = 0; j < p->number; j++) {
            double x = p->data[j].x, y = p->data[j].y;
            if (SciPlotIsMissing(x) || SciPlotIsMissing(y)) continue;
            if ((sp->XLog && x <= 0) || (sp->YLog && y <= 0)) continue;
            double cx = xPix(sp, x), cy = yPix(sp, y);
            if (cx >= X0 && cx <= X0 + W && cy >= Y0 && cy <= Y0 + H)
                drawMarker(w, cx, cy, p->PointColor, p->PointStyle, p->markersize);
        }
    }
}

void drawPolarAxes(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    sp->current_id = SciPlotDrawingAxis;
    int fg = sp->ForegroundColor;
    double cx = sp->x.Center, cy = sp->y.Center, R = sp->x.Size / 2;
    itemLine(w, 1, 1, cx, cy, cx + R, cy);
    for (int deg = 45; deg < 360; deg += 45) {
        double a = deg * M_PI / 180.0;
        itemLine(w, fg, 2, cx, cy, cx + std::cos(a) * R, cy - std::sin(a) * R);
    }
    int count = std::min(std::max(sp->x.MajorNum, 1), kMaxMajors);
    int minor = std::max(sp->x.MinorNum, 1);
    double rmax = sp->PolarScale > 0 ? sp->PolarScale : 1.0;
    double step = rmax / count;
    int lh = fontHeight(sp, sp->labelFont);
    for (int i = 1; i <= count; i++) {
        double r = i * step;
        for (int j = 1; j < minor; j++) {
            double rm = (r - j * step / minor) / rmax * R;
            if (sp->DrawMinor) itemCircle(w, SciPlotCircle, fg, 3, cx, cy, rm);
            if (sp->DrawMinorTics) itemLine(w, fg, 1, cx + rm, cy - 2.5, cx + rm, cy + 2.5);
        }
        double rp = r / rmax * R;
        if (sp->DrawMajor) itemCircle(w, SciPlotCircle, fg, 2, cx, cy, rp);
        if (sp->DrawMajorTics) itemLine(w, fg, 1, cx + rp, cy - 5, cx + rp, cy + 5);
        if (sp->XAxisNumbers) {
            std::string s = SciPlotFormatNumber(r, sp->x.Precision);
            drawText(w, sp->axisFont, fg, cx + rp, cy + lh, s.c_str());
        }
    }
    drawTitle(w);
}

void drawPolarData(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    sp->current_id = SciPlotDrawingLine;
    for (int i = 0; i < sp->num_plotlist; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw) continue;
        bool have = false;
        double lx = 0, ly = 0;
        for (int j = 0; j < p->number; j++) {
            double r = p->data[j].x, a = p->data[j].y;
            if (SciPlotIsMissing(r) || SciPlotIsMissing(a)) {
                have = false;
                continue;
            }
            double x, y;
            polarPix(sp, r, a, &x, &y);
            if (have) {
                if (p->LineStyle > 0) itemLine(w, p->LineColor, p->LineStyle, lx, ly, x, y);
                drawMarker(w, lx, ly, p->PointColor, p->PointStyle, p->markersize);
                drawMarker(w, x, y, p->PointColor, p->PointStyle, p->markersize);
            }
            lx = x;
            ly = y;
            have = true;
        }
    }
}

void compute(SciPlotWidget w)
{
    SciPlotComputeBounds(w);
    SciPlotComputeLayout(w);
}

// Erase the window, compute and draw all.
void refresh(SciPlotWidget w)
{
    if (XtIsRealized((Widget)w)) XClearWindow(XtDisplay((Widget)w), XtWindow((Widget)w));
    SciPlotClearDisplayList(w);
    compute(w);
    SciPlotDrawAll(w);
    // The display list now reflects every resource: a pending redraw is done.
    w->plot.update = False;
}

// ---------------------------------------------------------------- class methods

void SciPlotInitialize(Widget, Widget neww, ArgList, Cardinal *)
{
    SciPlotWidget w = (SciPlotWidget)neww;
    SciPlotPart *sp = &w->plot;
    sp->plotlist = nullptr;
    sp->num_plotlist = sp->alloc_plotlist = sp->free_plotlist = 0;
    sp->alloc_drawlist = 256;
    sp->drawlist = (SciPlotItem *)orExit(std::malloc(sizeof(SciPlotItem) * 256),
                                         "Can't realloc memory for SciPlotItem list");
    sp->num_drawlist = 0;
    sp->drawtexts = nullptr;
    sp->num_drawtexts = sp->alloc_drawtexts = 0;
    sp->current_id = 0;
    sp->TransientPlotTitle = copyText(sp->plotTitle);
    sp->TransientXLabel = copyText(sp->xlabel);
    sp->TransientYLabel = copyText(sp->ylabel);
    sp->plotTitle = sp->xlabel = sp->ylabel = nullptr;
    sp->colors = nullptr;
    sp->num_colors = sp->alloc_colors = 0;
    sp->BackgroundColor = sp->ForegroundColor = 0;
    sp->cmap = DefaultColormapOfScreen(XtScreen(neww));
    sp->UserMinX = sp->UserMinY = 0;
    sp->UserMaxX = sp->UserMaxY = 10;
    sp->MinX = sp->MinY = 0;
    sp->MaxX = sp->MaxY = 10;
    std::memset(&sp->x, 0, sizeof sp->x);
    std::memset(&sp->y, 0, sizeof sp->y);
    sp->PolarScale = 0;
    sp->update = False;
    sp->defaultGC = sp->dashGC = nullptr;
    sp->layout_count = 0;
    sp->fonts = nullptr;
    sp->num_fonts = 0;
    sp->titleFont = fontAdd(w, sp->TitleFont);
    sp->labelFont = fontAdd(w, sp->LabelFont);
    sp->axisFont = fontAdd(w, sp->AxisFont);
    // A window needs a size; a plot created without one gets a modest default.
    if (w->core.width == 0) w->core.width = 200;
    if (w->core.height == 0) w->core.height = 200;
}

void SciPlotRealize(Widget wid, XtValueMask *mask, XSetWindowAttributes *attr)
{
    (*widgetClassRec.core_class.realize)(wid, mask, attr);
    SciPlotWidget w = (SciPlotWidget)wid;
    SciPlotPart *sp = &w->plot;
    sp->BackgroundColor = colorStore(w, w->core.background_pixel);
    sp->ForegroundColor = colorStore(w, w->primitive.foreground);
    XGCValues v;
    v.foreground = w->primitive.foreground;
    v.background = w->core.background_pixel;
    v.line_width = 0;
    XtGCMask m = GCForeground | GCBackground | GCLineWidth;
    sp->defaultGC = XCreateGC(XtDisplay(wid), XtWindow(wid), m, &v);
    v.line_style = LineOnOffDash;
    sp->dashGC = XCreateGC(XtDisplay(wid), XtWindow(wid), m | GCLineStyle, &v);
}

void SciPlotDestroy(Widget wid)
{
    SciPlotWidget w = (SciPlotWidget)wid;
    SciPlotPart *sp = &w->plot;
    Display *dpy = XtDisplay(wid);
    if (sp->defaultGC) XFreeGC(dpy, sp->defaultGC);
    if (sp->dashGC) XFreeGC(dpy, sp->dashGC);
    XtFree(sp->TransientPlotTitle);
    XtFree(sp->TransientXLabel);
    XtFree(sp->TransientYLabel);
    for (int i = 0; i < sp->num_fonts; i++)
        if (sp->fonts[i].font) XFreeFont(dpy, sp->fonts[i].font);
    XtFree((char *)sp->fonts);
    XtFree((char *)sp->colors);
    for (int i = 0; i < sp->num_plotlist; i++) {
        std::free(sp->plotlist[i].data);
        XtFree(sp->plotlist[i].legend);
    }
    std::free(sp->plotlist);
    SciPlotClearDisplayList(w);
    std::free(sp->drawlist);
    std::free(sp->drawtexts);
}

void SciPlotResize(Widget wid)
{
    if (XtIsRealized(wid)) refresh((SciPlotWidget)wid);
}

void SciPlotRedisplay(Widget wid, XEvent *, Region)
{
    SciPlotWidget w = (SciPlotWidget)wid;
    if (!XtIsRealized(wid)) return;
    if (w->plot.update) {
        refresh(w);
        w->plot.update = False;
    } else {
        render(w, 0, w->plot.num_drawlist);
    }
}

Boolean SciPlotSetValues(Widget curw, Widget, Widget neww, ArgList, Cardinal *)
{
    SciPlotWidget cur = (SciPlotWidget)curw, w = (SciPlotWidget)neww;
    SciPlotPart *o = &cur->plot, *n = &w->plot;
    bool redraw = o->XLog != n->XLog || o->YLog != n->YLog || o->XOrigin != n->XOrigin ||
                  o->YOrigin != n->YOrigin || o->XAxisNumbers != n->XAxisNumbers ||
                  o->YAxisNumbers != n->YAxisNumbers || o->DrawMajor != n->DrawMajor ||
                  o->DrawMajorTics != n->DrawMajorTics || o->DrawMinor != n->DrawMinor ||
                  o->DrawMinorTics != n->DrawMinorTics || o->ChartType != n->ChartType ||
                  o->Degrees != n->Degrees || o->ShowLegend != n->ShowLegend ||
                  o->ShowTitle != n->ShowTitle || o->ShowXLabel != n->ShowXLabel ||
                  o->ShowYLabel != n->ShowYLabel || o->Monochrome != n->Monochrome;
    auto text = [&](char *&field, char *&copy) {
        if (field && std::strcmp(field, copy) != 0) {
            XtFree(copy);
            copy = copyText(field);
            redraw = true;
        }
        field = nullptr;
    };
    text(n->plotTitle, n->TransientPlotTitle);
    text(n->xlabel, n->TransientXLabel);
    text(n->ylabel, n->TransientYLabel);
    if (o->TitleFont != n->TitleFont) {
        fontReload(w, n->titleFont, n->TitleFont);
        redraw = true;
    }
    if (o->LabelFont != n->LabelFont) {
        fontReload(w, n->labelFont, n->LabelFont);
        redraw = true;
    }
    if (o->AxisFont != n->AxisFont) {
        fontReload(w, n->axisFont, n->AxisFont);
        redraw = true;
    }
    n->update = redraw;
    return redraw;
}

void SciPlotGetValuesHook(Widget wid, ArgList args, Cardinal *nargs)
{
    SciPlotPart *sp = &((SciPlotWidget)wid)->plot;
    for (Cardinal i = 0; i < *nargs; i++) {
        if (std::strcmp(args[i].name, XtNplotTitle) == 0)
            *(String *)args[i].value = sp->TransientPlotTitle;
        else if (std::strcmp(args[i].name, XtNxLabel) == 0)
            *(String *)args[i].value = sp->TransientXLabel;
        else if (std::strcmp(args[i].name, XtNyLabel) == 0)
            *(String *)args[i].value = sp->TransientYLabel;
    }
}

// ---------------------------------------------------------------- lists

SciPlotList *listGet(SciPlotWidget w, int id)
{
    SciPlotPart *sp = &w->plot;
    if (id < 0 || id >= sp->num_plotlist || !sp->plotlist[id].used) return nullptr;
    return &sp->plotlist[id];
}

int listNew(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    // The first free slot: the search starts at the lowest slot that may be free, so that
    // creating many series one after another stays linear.
    int id = std::min(sp->free_plotlist, sp->num_plotlist);
    while (id < sp->num_plotlist && sp->plotlist[id].used) id++;
    if (id == sp->num_plotlist) {
        if (sp->num_plotlist >= sp->alloc_plotlist) {
            // Grows by 5 entries at a time, by more (a multiple of 5) once the table is large.
            int alloc = sp->alloc_plotlist + std::max(5, sp->alloc_plotlist / 10 * 5);
            sp->plotlist =
                (SciPlotList *)(sp->plotlist
                                    ? orExit(std::realloc(sp->plotlist,
                                                          sizeof(SciPlotList) * (size_t)alloc),
                                             "Can't realloc memory for SciPlotList")
                                    : orExit(std::calloc((size_t)alloc, sizeof(SciPlotList)),
                                             "Can't calloc memory for SciPlotList"));
            sp->alloc_plotlist = alloc;
        }
        sp->num_plotlist++;
    }
    sp->free_plotlist = id + 1;
    SciPlotList *l = &sp->plotlist[id];
    std::memset(l, 0, sizeof *l);
    l->draw = True;
    l->used = True;
    l->markersize = (float)sp->DefaultMarkerSize;
    return id;
}

void listClearPoints(SciPlotList *l)
{
    std::free(l->data);
    l->data = nullptr;
    l->number = l->allocated = 0;
}

float toFloat(double v)
{
    if (v != v) return (float)v;
    if (v > FLT_MAX) return HUGE_VALF;  // not representable: shown as missing
    if (v < -FLT_MAX) return -FLT_MAX;  // missing
    return (float)v;
}

template <typename T> void listAdd(SciPlotList *l, int num, const T *xs, const T *ys)
{
    if (num <= 0 || !xs || !ys) return;
    if ((long long)l->number + num > l->allocated) {
        // Capacity grows geometrically, so that adding points one at a time stays linear.
        long long want = (long long)l->number + num + 25;
        long long grown = (long long)l->allocated * 2;
        long long cap = std::max(want, grown);
        if (cap > 0x7fffffff) cap = 0x7fffffff;
        if ((long long)l->number + num > cap) {
            listClearPoints(l);
            return;
        }
        void *p = std::realloc(l->data, sizeof(SciPlotPoint) * (size_t)cap);
        if (!p) {
            listClearPoints(l);
            return;
        }
        l->data = (SciPlotPoint *)p;
        l->allocated = (int)cap;
    }
    for (int i = 0; i < num; i++) {
        l->data[l->number].x = toFloat(xs[i]);
        l->data[l->number].y = toFloat(ys[i]);
        l->number++;
    }
}

template <typename T> void listSet(SciPlotList *l, int num, const T *xs, const T *ys)
{
    if (num < 0) num = 0;
    if (!l->data || l->allocated < num) {
        std::free(l->data);
        l->data = (SciPlotPoint *)std::malloc(sizeof(SciPlotPoint) * ((size_t)num + 25));
        l->allocated = l->data ? num + 25 : 0;
        if (!l->data) {
            l->number = 0;
            return;
        }
    }
    l->number = 0;
    listAdd(l, num, xs, ys);
}

template <typename T>
int listCreate(Widget wid, int num, const T *xs, const T *ys, const char *legend)
{
    if (!isPlot(wid)) return -1;
    SciPlotWidget w = (SciPlotWidget)wid;
    int id = listNew(w);
    SciPlotList *l = &w->plot.plotlist[id];
    l->LineStyle = l->LineColor = l->PointStyle = l->PointColor = 1;
    l->legend = copyText(legend);
    listSet(l, num, xs, ys);
    return id;
}

}  // namespace

// ---------------------------------------------------------------- shared with the output

Pixel SciPlotItemPixel(SciPlotWidget w, int color)
{
    SciPlotPart *sp = &w->plot;
    auto at = [&](int i) -> Pixel { return (i >= 0 && i < sp->num_colors) ? sp->colors[i] : 0; };
    if (sp->Monochrome) return color <= 0 ? at(sp->BackgroundColor) : at(sp->ForegroundColor);
    if (color >= sp->num_colors) return at(sp->ForegroundColor);
    if (color < 1) return at(sp->BackgroundColor);
    return sp->colors[color];
}

int SciPlotItemPolygon(const SciPlotItem *it, float *xs, float *ys)
{
    double x = it->kind.poly.x, y = it->kind.poly.y, s = it->kind.poly.size;
    double h = s / 2, k = 0.866 * s;
    double px[4], py[4];
    int n = 3;
    switch (it->shape) {
    case 3: px[0] = x, px[1] = x + k, px[2] = x - k, py[0] = y - s, py[1] = py[2] = y + h; break;
    case 4: px[0] = x, px[1] = x + k, px[2] = x - k, py[0] = y + s, py[1] = py[2] = y - h; break;
    case 5: px[0] = x - s, px[1] = px[2] = x + h, py[0] = y, py[1] = y + k, py[2] = y - k; break;
    case 6: px[0] = x + s, px[1] = px[2] = x - h, py[0] = y, py[1] = y + k, py[2] = y - k; break;
    case 7:
        n = 4;
        px[0] = x, px[1] = x + s, px[2] = x, px[3] = x - s;
        py[0] = y - s, py[1] = y, py[2] = y + s, py[3] = y;
        break;
    case 8:
        n = 4;
        px[0] = x - s, px[1] = x + s, px[2] = x - s, px[3] = x + s;
        py[0] = y - s, py[1] = y - s, py[2] = y + s, py[3] = y + s;
        break;
    case 9:
        n = 4;
        px[0] = x - s, px[1] = x - s, px[2] = x + s, px[3] = x + s;
        py[0] = y - s, py[1] = y + s, py[2] = y - s, py[3] = y + s;
        break;
    default: return 0;
    }
    for (int i = 0; i < n; i++) {
        xs[i] = (float)px[i];
        ys[i] = (float)py[i];
    }
    return n;
}

const char *SciPlotItemText(SciPlotWidget w, const SciPlotItem *it)
{
    const SciPlotPart *sp = &w->plot;
    size_t at = (size_t)it->kind.text.offset;
    return sp->drawtexts && at < sp->num_drawtexts ? sp->drawtexts + at : "";
}

void SciPlotClearDisplayList(SciPlotWidget w)
{
    w->plot.num_drawlist = 0;
    w->plot.num_drawtexts = 0;
}

void SciPlotDrawAll(SciPlotWidget w)
{
    int from = w->plot.num_drawlist;
    if (w->plot.ChartType == XtCARTESIAN) {
        drawCartesianAxes(w);
        drawLegend(w);
        drawCartesianData(w);
    } else {
        drawPolarAxes(w);
        drawLegend(w);
        drawPolarData(w);
    }
    render(w, from, w->plot.num_drawlist);
}

// ---------------------------------------------------------------- public functions

int SciPlotAllocNamedColor(Widget wid, const char *name)
{
    if (!isPlot(wid)) return -1;
    SciPlotWidget w = (SciPlotWidget)wid;
    XColor used, exact;
    if (!name || !XAllocNamedColor(XtDisplay(wid), w->plot.cmap, name, &used, &exact)) return 1;
    return colorStore(w, used.pixel);
}

int SciPlotAllocRGBColor(Widget wid, int r, int g, int b)
{
    if (!isPlot(wid)) return -1;
    SciPlotWidget w = (SciPlotWidget)wid;
    auto comp = [](int c) -> unsigned short {
        if (c < 0) c = 0;
        return c < 256 ? (unsigned short)(c * 256) : 65535;
    };
    XColor c;
    c.red = comp(r);
    c.green = comp(g);
    c.blue = comp(b);
    c.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(XtDisplay(wid), w->plot.cmap, &c)) return 1;
    return colorStore(w, c.pixel);
}

int SciPlotStorePixel(Widget wid, Pixel pixel)
{
    if (!isPlot(wid)) return -1;
    return colorStore((SciPlotWidget)wid, pixel);
}

Boolean SciPlotSetBackgroundColor(Widget wid, int color)
{
    if (!isPlot(wid)) return False;
    SciPlotWidget w = (SciPlotWidget)wid;
    if (color < 0 || color >= w->plot.num_colors) return False;
    w->plot.BackgroundColor = color;
    w->core.background_pixel = w->plot.colors[color];
    if (XtIsRealized(wid))
        XSetWindowBackground(XtDisplay(wid), XtWindow(wid), w->plot.colors[color]);
    return True;
}

Boolean SciPlotSetForegroundColor(Widget wid, int color)
{
    if (!isPlot(wid)) return False;
    SciPlotWidget w = (SciPlotWidget)wid;
    if (color < 0 || color >= w->plot.num_colors) return False;
    w->plot.ForegroundColor = color;
    return True;
}

int SciPlotListCreateFloat(Widget w, int num, const float *xlist, const float *ylist,
                           const char *legend)
{
    return listCreate(w, num, xlist, ylist, legend);
}

int SciPlotListCreateDouble(Widget w, int num, const double *xlist, const double *ylist,
                            const char *legend)
{
    return listCreate(w, num, xlist, ylist, legend);
}

int SciPlotListCreateStyledFloat(Widget w, int num, const float *xlist, const float *ylist,
                                 const char *legend, int pcolor, int pstyle, int lcolor, int lstyle)
{
    int id = listCreate(w, num, xlist, ylist, legend);
    if (id >= 0) {
        SciPlotList *l = listGet((SciPlotWidget)w, id);
        l->PointColor = pcolor;
        l->PointStyle = pstyle;
        l->LineColor = lcolor;
        l->LineStyle = lstyle;
    }
    return id;
}

void SciPlotListUpdateFloat(Widget w, int id, int num, const float *xlist, const float *ylist)
{
    if (!isPlot(w)) return;
    if (SciPlotList *l = listGet((SciPlotWidget)w, id)) listSet(l, num, xlist, ylist);
}

void SciPlotListUpdateDouble(Widget w, int id, int num, const double *xlist, const double *ylist)
{
    if (!isPlot(w)) return;
    if (SciPlotList *l = listGet((SciPlotWidget)w, id)) listSet(l, num, xlist, ylist);
}

void SciPlotListAddFloat(Widget w, int id, int num, const float *xlist, const float *ylist)
{
    if (!isPlot(w)) return;
    if (SciPlotList *l = listGet((SciPlotWidget)w, id)) listAdd(l, num, xlist, ylist);
}

void SciPlotListAddDouble(Widget w, int id, int num, const double *xlist, const double *ylist)
{
    if (!isPlot(w)) return;
    if (SciPlotList *l = listGet((SciPlotWidget)w, id)) listAdd(l, num, xlist, ylist);
}

void SciPlotListDelete(Widget w, int id)
{
    if (!isPlot(w)) return;
    if (SciPlotList *l = listGet((SciPlotWidget)w, id)) {
        listClearPoints(l);
        XtFree(l->legend);
        l->legend = nullptr;
        l->used = False;
        SciPlotPart *sp = &((SciPlotWidget)w)->plot;
        sp->free_plotlist = std::min(sp->free_plotlist, id);
    }
}

void SciPlotListSetStyle(Widget w, int id, int pcolor, int pstyle, int lcolor, int lstyle)
{
    if (!isPlot(w)) return;
    SciPlotList *l = listGet((SciPlotWidget)w, id);
    if (!l) return;
    if (pcolor >= 0) l->PointColor = pcolor;
    if (pstyle >= 0) l->PointStyle = pstyle;
    if (lcolor >= 0) l->LineColor = lcolor;
    if (lstyle >= 0) l->LineStyle = lstyle;
}

Boolean SciPlotListSetMarkerSize(Widget w, int id, float size)
{
    if (!isPlot(w)) return False;
    SciPlotList *l = listGet((SciPlotWidget)w, id);
    if (!l) return False;
    l->markersize = size;
    return True;
}

Boolean SciPlotSetXAutoScale(Widget w)
{
    if (!isPlot(w)) return False;
    ((SciPlotWidget)w)->plot.XAutoScale = True;
    return True;
}

Boolean SciPlotSetYAutoScale(Widget w)
{
    if (!isPlot(w)) return False;
    ((SciPlotWidget)w)->plot.YAutoScale = True;
    return True;
}

void SciPlotSetXUserScale(Widget w, double min, double max)
{
    if (!isPlot(w) || !(min < max)) return;
    SciPlotPart *sp = &((SciPlotWidget)w)->plot;
    sp->XAutoScale = False;
    sp->UserMinX = toFloat(min);
    sp->UserMaxX = toFloat(max);
}

void SciPlotSetYUserScale(Widget w, double min, double max)
{
    if (!isPlot(w) || !(min < max)) return;
    SciPlotPart *sp = &((SciPlotWidget)w)->plot;
    sp->YAutoScale = False;
    sp->UserMinY = toFloat(min);
    sp->UserMaxY = toFloat(max);
}

void SciPlotUpdate(Widget w)
{
    if (!isPlot(w)) return;
    refresh((SciPlotWidget)w);
}

Boolean SciPlotQuickUpdate(Widget wid)
{
    if (!isPlot(wid)) return False;
    SciPlotWidget w = (SciPlotWidget)wid;
    SciPlotPart *sp = &w->plot;
    bool outside = false;
    for (int i = 0; i < sp->num_plotlist && !outside; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw) continue;
        for (int j = 0; j < p->number; j++) {
            double x = p->data[j].x, y = p->data[j].y;
            if (SciPlotIsMissing(x) || SciPlotIsMissing(y)) continue;
            if (sp->ChartType == XtCARTESIAN) {
                if ((sp->XLog && x <= 0) || (sp->YLog && y <= 0)) continue;
                if (x < sp->x.DrawOrigin || x > sp->x.DrawMax || y < sp->y.DrawOrigin ||
                    y > sp->y.DrawMax) {
                    outside = true;
                    break;
                }
            } else if (x < sp->MinX || x > sp->MaxX) {
                outside = true;
                break;
            }
        }
    }
    if (XtIsRealized(wid) && sp->defaultGC) {
        Renderer r(w, true);
        for (int i = 0; i < sp->num_drawlist; i++) {
            const SciPlotItem *it = &sp->drawlist[i];
            if (it->drawing_class == SciPlotDrawingLine || it->type == SciPlotClipRegion ||
                it->type == SciPlotClipClear)
                r.item(it);
        }
    }
    SciPlotClearDisplayList(w);
    SciPlotDrawAll(w);
    return outside;
}
