// Windowless layout items: the base class XmtLayoutGadget, the row and column boxes with their
// natural-size pass, arrangement and exposure, and the string, pixmap, separator and space items.
#include "XmtLayoutP.h"
#include "XmtConverters.h"

#include <vector>

#define UnsetPixel (~(Pixel)0)

static XmtLayoutConstraintsPart *C(Widget w)
{
    return XmtLayoutConstraintsOf(w);
}
static XmtLayoutWidget LayoutOf(Widget item)
{
    return (XmtLayoutWidget)XtParent(item);
}

// ---------------------------------------------------------------------------------------------
// XmtLayoutGadget.

static void DefaultAncestorSensitive(Widget w, int offset, XrmValue *value)
{
    static Boolean sensitive;
    Widget parent = XtParent(w);
    sensitive = parent->core.sensitive && parent->core.ancestor_sensitive;
    value->addr = (XPointer)&sensitive;
    value->size = sizeof(Boolean);
}

#define ROff(field) XtOffsetOf(XmtLayoutGadgetRec, rectangle.field)
static XtResource gadget_resources[] = {
    {(String)XtNx, (String)XtCPosition, (String)XtRPosition, sizeof(Position), ROff(x),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XtNy, (String)XtCPosition, (String)XtRPosition, sizeof(Position), ROff(y),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XtNwidth, (String)XtCWidth, (String)XtRDimension, sizeof(Dimension), ROff(width),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XtNheight, (String)XtCHeight, (String)XtRDimension, sizeof(Dimension), ROff(height),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XtNborderWidth, (String)XtCBorderWidth, (String)XtRDimension, sizeof(Dimension),
     ROff(border_width), (String)XtRImmediate, (XtPointer)1},
    {(String)XtNsensitive, (String)XtCSensitive, (String)XtRBoolean, sizeof(Boolean),
     ROff(sensitive), (String)XtRImmediate, (XtPointer)True},
    {(String)XtNancestorSensitive, (String)XtCSensitive, (String)XtRBoolean, sizeof(Boolean),
     ROff(ancestor_sensitive), (String)XtRCallProc, (XtPointer)DefaultAncestorSensitive},
};
#undef ROff

static void GadgetClassPartInitialize(WidgetClass wc)
{
    XmtLayoutGadgetClassRec *c = (XmtLayoutGadgetClassRec *)wc;
    XmtLayoutGadgetClassRec *super = (XmtLayoutGadgetClassRec *)wc->core_class.superclass;
    if (wc == xmtLayoutGadgetClass) return;
    if (c->rect_class.resize == XtInheritResize) c->rect_class.resize = super->rect_class.resize;
    if (c->rect_class.expose == XtInheritExpose) c->rect_class.expose = super->rect_class.expose;
    if (c->rect_class.set_values_almost == XtInheritSetValuesAlmost)
        c->rect_class.set_values_almost = super->rect_class.set_values_almost;
    if (c->rect_class.query_geometry == XtInheritQueryGeometry)
        c->rect_class.query_geometry = super->rect_class.query_geometry;
    if (c->layout_gadget_class.change_font == XmtInheritChangeFont)
        c->layout_gadget_class.change_font = super->layout_gadget_class.change_font;
}

static void GadgetInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    XmtAssertWidgetClass(XtParent(set), xmtLayoutWidgetClass, XtClass(set)->core_class.class_name);
    ((XmtLayoutGadget)set)->rectangle.managed = False;
}

static void GadgetSetValuesAlmost(Widget old, Widget set, XtWidgetGeometry *request,
                                  XtWidgetGeometry *reply)
{
    *request = *reply;
}

XmtLayoutGadgetClassRec xmtLayoutGadgetClassRec = {
    {
        (WidgetClass)&objectClassRec,  // superclass
        (String) "XmtLayoutGadget",    // class_name
        sizeof(XmtLayoutGadgetRec),    // widget_size
        NULL,                          // class_initialize
        GadgetClassPartInitialize,     // class_part_initialize
        False,                         // class_inited
        GadgetInitialize,              // initialize
        NULL,                          // initialize_hook
        NULL,                          // rect1
        NULL,                          // rect2
        0,                             // rect3
        gadget_resources,              // resources
        XtNumber(gadget_resources),    // num_resources
        NULLQUARK,                     // xrm_class
        False,                         // rect4
        False,                         // rect5
        False,                         // rect6
        False,                         // rect7
        NULL,                          // destroy
        NULL,                          // resize
        NULL,                          // expose
        NULL,                          // set_values
        NULL,                          // set_values_hook
        GadgetSetValuesAlmost,         // set_values_almost
        NULL,                          // get_values_hook
        NULL,                          // rect9
        XtVersion,                     // version
        NULL,                          // callback_private
        NULL,                          // rect10
        NULL,                          // query_geometry
        NULL,                          // rect11
        NULL,                          // extension
    },
    {NULL, NULL}};

WidgetClass xmtLayoutGadgetClass = (WidgetClass)&xmtLayoutGadgetClassRec;

// The class record of an item class: the same scheme for every subclass.
#define ITEM_CORE(super, name, size, init, destroy, resize, expose, set_values, query, res)        \
    {                                                                                              \
        (WidgetClass)(super), (String)(name), size, NULL, NULL, False, init, NULL, NULL, NULL, 0,  \
            res, XtNumber(res), NULLQUARK, False, False, False, False, destroy, resize, expose,    \
            set_values, NULL, XtInheritSetValuesAlmost, NULL, NULL, XtVersion, NULL, NULL, query,  \
            NULL, NULL                                                                             \
    }

// ---------------------------------------------------------------------------------------------
// XmtLayoutBox.

#define BOff(field) XtOffsetOf(XmtLayoutBoxRec, box.field)
static XtResource box_resources[] = {
    {(String)XmNorientation, (String)XmCOrientation, (String)XmROrientation, sizeof(unsigned char),
     BOff(orientation), (String)XtRImmediate, (XtPointer)XmHORIZONTAL},
    {(String)XtNbackground, (String)XtCBackground, (String)XtRPixel, sizeof(Pixel),
     BOff(background), (String)XtRImmediate, (XtPointer)UnsetPixel},
    {(String)XmtNequal, (String)XmtCEqual, (String)XtRBoolean, sizeof(Boolean), BOff(equal),
     (String)XtRImmediate, (XtPointer)False},
    {(String)XmtNspaceType, (String)XmtCSpaceType, (String)XmtRXmtLayoutSpaceType,
     sizeof(unsigned char), BOff(space_type), (String)XtRImmediate, (XtPointer)XmtLayoutSpaceNone},
    {(String)XmtNspace, (String)XmtCSpace, (String)XtRDimension, sizeof(Dimension), BOff(space),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XmtNspaceStretch, (String)XmtCSpaceStretch, (String)XtRDimension, sizeof(Dimension),
     BOff(space_stretch), (String)XtRImmediate, (XtPointer)1},
    {(String)XmtNitemStretch, (String)XmtCItemStretch, (String)XtRDimension, sizeof(Dimension),
     BOff(item_stretch), (String)XtRImmediate, (XtPointer)1},
};
#undef BOff

static XmtLayoutBoxPart *B(Widget w)
{
    return &((XmtLayoutBoxGadget)w)->box;
}

static void MakeBoxGC(Widget w)
{
    XmtLayoutBoxPart *b = B(w);
    b->gc = NULL;
    b->background_set = b->background != UnsetPixel;
    if (b->background_set) {
        XGCValues v;
        v.foreground = b->background;
        b->gc = XtGetGC(XtParent(w), GCForeground, &v);
    }
}

static void BoxInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    XmtLayoutBoxPart *b = B(set);
    C(set)->type = b->orientation == XmHORIZONTAL ? XmtLayoutRow : XmtLayoutCol;
    b->total_stretch = b->total_shrink = b->equal_size = b->num_items = 0;
    MakeBoxGC(set);
}

static void BoxDestroy(Widget w)
{
    XmtLayoutBoxPart *b = B(w);
    if (b->gc) XtReleaseGC(XtParent(w), b->gc);
    Widget layout = XtParent(w);
    if (layout->core.being_destroyed) return;
    // Destroy the items of the box; detach them first, since this box goes away before them.
    std::vector<Widget> items;
    for (Widget c = C(w)->first; c; c = C(c)->before) items.push_back(c);
    for (Widget c : items) C(c)->in = C(c)->after = C(c)->before = NULL;
    C(w)->first = NULL;
    for (Widget c : items) XtDestroyWidget(c);
}

// The items of a box, in list order, as cells.
static void Cells(Widget box, std::vector<Widget> &items, std::vector<XmtLayoutCell> &cells)
{
    for (Widget w = C(box)->first; w; w = C(w)->before) {
        XmtLayoutCell cell = {};
        cell.c = C(w);
        cell.managed = XmtLayoutIsManaged(w) && !w->core.being_destroyed;
        cell.is_box = XmtIsLayoutBox(w);
        items.push_back(w);
        cells.push_back(cell);
    }
}

static XtGeometryResult BoxQueryGeometry(Widget w, XtWidgetGeometry *request,
                                         XtWidgetGeometry *reply)
{
    std::vector<Widget> items;
    std::vector<XmtLayoutCell> cells;
    Cells(w, items, cells);
    for (size_t i = 0; i < items.size(); i++) {
        XmtLayoutCell &cell = cells[i];
        if (!cell.managed) continue;
        if (cell.c->width == 0 || cell.c->height == 0 || cell.is_box) {
            XtWidgetGeometry pref;
            pref.request_mode = 0;
            XtQueryGeometry(items[i], NULL, &pref);
            cell.pref_width = (pref.request_mode & CWWidth) ? pref.width : items[i]->core.width;
            cell.pref_height = (pref.request_mode & CWHeight) ? pref.height : items[i]->core.height;
        }
    }
    XmtLayoutWidget lw = LayoutOf(w);
    int pw = 0, ph = 0;
    Boolean demoted = False;
    _XmtLayoutBoxNaturalSize(B(w), cells.data(), (int)cells.size(), lw->layout.debug_layout, &pw,
                             &ph, &demoted);
    if (demoted)
        XmtWarningMsg("XmtLayout", "lcr",
                      "Widget '%s':\n\tSpace type is LCR, but number of childre is > 3.\n\tUsing "
                      "LREven instead.",
                      XtName(w));
    reply->request_mode = CWWidth | CWHeight;
    reply->width = (Dimension)(pw < 0 ? 0 : pw);
    reply->height = (Dimension)(ph < 0 ? 0 : ph);
    if (request && (request->request_mode & (CWWidth | CWHeight)) == (CWWidth | CWHeight) &&
        request->width == reply->width && request->height == reply->height)
        return XtGeometryYes;
    return XtGeometryAlmost;
}

// Moves an unmanaged box and everything in it out of sight.
static void HideBox(Widget box)
{
    int w = box->core.width, h = box->core.height;
    if (box->core.x + w < 0 && box->core.y + h < 0) return;
    _XmtLayoutConfigureItem(box, -w - 20, -h - 20, w, h, box->core.border_width);
    for (Widget c = C(box)->first; c; c = C(c)->before) {
        if (XmtIsLayoutBox(c))
            HideBox(c);
        else
            _XmtLayoutConfigureItem(c, -(int)c->core.width - 20, -(int)c->core.height - 20,
                                    c->core.width, c->core.height, c->core.border_width);
    }
}

static void BoxResize(Widget w)
{
    XmtLayoutWidget lw = LayoutOf(w);
    std::vector<Widget> items;
    std::vector<XmtLayoutCell> cells;
    Cells(w, items, cells);
    XmtLayoutBoxPart *b = B(w);
    int natural_main = b->orientation == XmHORIZONTAL ? C(w)->natural_width : C(w)->natural_height;
    _XmtLayoutBoxArrange(b, natural_main, cells.data(), (int)cells.size(), w->core.x, w->core.y,
                         w->core.width, w->core.height, lw->layout.debug_layout);
    for (size_t i = 0; i < items.size(); i++) {
        Widget item = items[i];
        if (cells[i].managed)
            _XmtLayoutConfigureItem(item, cells[i].x, cells[i].y, cells[i].width, cells[i].height,
                                    item->core.border_width);
        else if (cells[i].is_box && !item->core.being_destroyed)
            HideBox(item);
    }
}

static bool Intersects(Widget w, Region region)
{
    if (!region) return true;
    return XRectInRegion(region, w->core.x, w->core.y, w->core.width, w->core.height) !=
           RectangleOut;
}

void _XmtLayoutBoxExpose(Widget w, XEvent *event, Region region)
{
    XmtLayoutBoxPart *b = B(w);
    Widget layout = XtParent(w);
    bool painted = false;
    if (b->gc && w->core.width > 0 && w->core.height > 0 && Intersects(w, region)) {
        XFillRectangle(XtDisplay(layout), XtWindow(layout), b->gc, w->core.x, w->core.y,
                       w->core.width, w->core.height);
        if (region) {
            XRectangle r = {w->core.x, w->core.y, w->core.width, w->core.height};
            XUnionRectWithRegion(&r, region, region);
        }
        painted = true;
    }
    for (Widget c = C(w)->first; c; c = C(c)->before) {
        if (!XmtIsLayoutGadget(c) || !XmtLayoutIsManaged(c)) continue;
        if (!painted && region && !Intersects(c, region)) continue;
        if (XmtIsLayoutBox(c)) {
            _XmtLayoutBoxExpose(c, event, region);
        } else {
            XtExposeProc expose = ((XmtLayoutGadgetClassRec *)XtClass(c))->rect_class.expose;
            if (expose) (*expose)(c, event, region);
        }
    }
}

static void BoxExposeMethod(Widget w, XEvent *event, Region region)
{
    _XmtLayoutBoxExpose(w, event, region);
}

static Boolean BoxSetValues(Widget current, Widget request, Widget set, ArgList args, Cardinal *n)
{
    XmtLayoutBoxPart *cb = B(current), *nb = B(set);
    bool relayout = false;
    if (nb->background != cb->background) {
        if (cb->gc) XtReleaseGC(XtParent(set), cb->gc);
        MakeBoxGC(set);
        if (XtIsRealized(XtParent(set)))
            XClearArea(XtDisplay(set), XtWindow(XtParent(set)), set->core.x, set->core.y,
                       set->core.width, set->core.height, True);
    }
    if (nb->orientation != XmHORIZONTAL && nb->orientation != XmVERTICAL)
        nb->orientation = cb->orientation;
    if (nb->orientation != cb->orientation) {
        C(set)->type = nb->orientation == XmHORIZONTAL ? XmtLayoutRow : XmtLayoutCol;
        relayout = true;
    }
    if (nb->equal != cb->equal || nb->space_type != cb->space_type || nb->space != cb->space ||
        nb->space_stretch != cb->space_stretch || nb->item_stretch != cb->item_stretch)
        relayout = true;
    if (relayout) {
        _XmtLayoutDoLayout(XtParent(set), True);
        if (XtIsRealized(XtParent(set)))
            XClearArea(XtDisplay(set), XtWindow(XtParent(set)), 0, 0, 0, 0, True);
    }
    return False;
}

XmtLayoutBoxClassRec xmtLayoutBoxClassRec = {
    ITEM_CORE(&xmtLayoutGadgetClassRec, "XmtLayoutBox", sizeof(XmtLayoutBoxRec), BoxInitialize,
              BoxDestroy, BoxResize, BoxExposeMethod, BoxSetValues, BoxQueryGeometry,
              box_resources),
    {XmtInheritChangeFont, NULL},
    {NULL}};

WidgetClass xmtLayoutBoxGadgetClass = (WidgetClass)&xmtLayoutBoxClassRec;

Widget XmtCreateLayoutBox(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtLayoutBoxGadgetClass, parent, args, n);
}

static Widget CreateOriented(Widget parent, String name, ArgList args, Cardinal n,
                             unsigned char orientation)
{
    std::vector<Arg> all(n + 1);
    XtSetArg(all[0], XmNorientation, orientation);
    for (Cardinal i = 0; i < n; i++) all[i + 1] = args[i];
    return XtCreateWidget(name, xmtLayoutBoxGadgetClass, parent, all.data(), n + 1);
}

Widget XmtCreateLayoutRow(Widget parent, String name, ArgList args, Cardinal n)
{
    return CreateOriented(parent, name, args, n, XmHORIZONTAL);
}

Widget XmtCreateLayoutCol(Widget parent, String name, ArgList args, Cardinal n)
{
    return CreateOriented(parent, name, args, n, XmVERTICAL);
}

// Clears an item's area in the layout's window with exposure, so that the layout redraws it.
static void ClearItem(Widget w)
{
    Widget layout = XtParent(w);
    if (XtIsRealized(layout) && w->core.width > 0 && w->core.height > 0)
        XClearArea(XtDisplay(layout), XtWindow(layout), w->core.x, w->core.y, w->core.width,
                   w->core.height, True);
}

// ---------------------------------------------------------------------------------------------
// XmtLayoutString.

#define SOff(field) XtOffsetOf(XmtLayoutStringRec, string.field)
static XtResource string_resources[] = {
    {(String)XmNlabel, (String)XmCLabel, (String)XtRString, sizeof(String), SOff(label),
     (String)XtRImmediate, NULL},
    {(String)XmNlabelString, (String)XmCLabelString, (String)XmRXmString, sizeof(XmString),
     SOff(label_string), (String)XtRImmediate, NULL},
    {(String)XtNforeground, (String)XtCForeground, (String)XtRPixel, sizeof(Pixel),
     SOff(foreground), (String)XtRImmediate, (XtPointer)UnsetPixel},
    {(String)XtNbackground, (String)XtCBackground, (String)XtRPixel, sizeof(Pixel),
     SOff(background), (String)XtRImmediate, (XtPointer)UnsetPixel},
};
#undef SOff

static XmtLayoutStringPart *S(Widget w)
{
    return &((XmtLayoutStringGadget)w)->string;
}

static void MeasureString(Widget w)
{
    XmtLayoutStringPart *s = S(w);
    Dimension sw = 0, sh = 0;
    if (s->label_string) XmStringExtent(LayoutOf(w)->layout.font_list, s->label_string, &sw, &sh);
    s->string_width = (Dimension)(sw + 4);
    s->string_height = (Dimension)(sh + 4);
    w->core.width = s->string_width;
    w->core.height = s->string_height;
}

static void MakeStringGCs(Widget w)
{
    XmtLayoutStringPart *s = S(w);
    XmtLayoutWidget lw = LayoutOf(w);
    s->gc = s->background_gc = NULL;
    XGCValues v;
    if (s->foreground != UnsetPixel && s->foreground != lw->manager.foreground) {
        unsigned long mask = GCForeground | GCBackground;
        v.foreground = s->foreground;
        v.background = s->background != UnsetPixel ? s->background : lw->core.background_pixel;
        if (lw->layout.font) {
            v.font = lw->layout.font->fid;
            mask |= GCFont;
        }
        s->gc = XtGetGC((Widget)lw, mask, &v);
    }
    if (s->background != UnsetPixel && s->background != lw->core.background_pixel) {
        v.foreground = s->background;
        s->background_gc = XtGetGC((Widget)lw, GCForeground, &v);
    }
}

static void StringInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    XmtLayoutStringPart *s = S(set);
    C(set)->type = XmtLayoutString;
    if (s->label_string)
        s->label_string = XmStringCopy(s->label_string);
    else if (s->label)
        s->label_string = XmtCreateXmString(s->label);
    s->label = NULL;
    MeasureString(set);
    MakeStringGCs(set);
}

static void StringDestroy(Widget w)
{
    XmtLayoutStringPart *s = S(w);
    if (s->label_string) XmStringFree(s->label_string);
    if (s->gc) XtReleaseGC(XtParent(w), s->gc);
    if (s->background_gc) XtReleaseGC(XtParent(w), s->background_gc);
}

static void StringExpose(Widget w, XEvent *event, Region region)
{
    XmtLayoutStringPart *s = S(w);
    XmtLayoutWidget lw = LayoutOf(w);
    Display *dpy = XtDisplay((Widget)lw);
    Window win = XtWindow((Widget)lw);
    if (s->background_gc)
        XFillRectangle(dpy, win, s->background_gc, w->core.x, w->core.y, w->core.width,
                       w->core.height);
    if (!s->label_string || w->core.width <= 4) return;
    XmStringDraw(dpy, win, lw->layout.font_list, s->label_string, s->gc ? s->gc : lw->layout.gc,
                 w->core.x + 2, w->core.y + 2, w->core.width - 4, XmALIGNMENT_BEGINNING,
                 XmSTRING_DIRECTION_L_TO_R, NULL);
}

static XtGeometryResult StringQueryGeometry(Widget w, XtWidgetGeometry *request,
                                            XtWidgetGeometry *reply)
{
    reply->request_mode = CWWidth | CWHeight;
    reply->width = S(w)->string_width;
    reply->height = S(w)->string_height;
    return XtGeometryYes;
}

static Boolean StringSetValues(Widget current, Widget request, Widget set, ArgList args,
                               Cardinal *n)
{
    XmtLayoutStringPart *cs = S(current), *ns = S(set);
    bool changed = false;
    if (ns->label_string != cs->label_string) {
        if (cs->label_string) XmStringFree(cs->label_string);
        ns->label_string = ns->label_string ? XmStringCopy(ns->label_string) : NULL;
        ns->label = NULL;
        changed = true;
    } else if (ns->label != cs->label && ns->label) {
        if (cs->label_string) XmStringFree(cs->label_string);
        ns->label_string = XmtCreateXmString(ns->label);
        ns->label = NULL;
        changed = true;
    }
    if (changed) MeasureString(set);
    if (ns->foreground != cs->foreground || ns->background != cs->background) {
        if (cs->gc) XtReleaseGC(XtParent(set), cs->gc);
        if (cs->background_gc) XtReleaseGC(XtParent(set), cs->background_gc);
        MakeStringGCs(set);
        changed = true;
    }
    if (changed) {
        ClearItem(current);
        ClearItem(set);
    }
    return False;
}

static void StringChangeFont(Widget w)
{
    MeasureString(w);
}

XmtLayoutStringClassRec xmtLayoutStringClassRec = {
    ITEM_CORE(&xmtLayoutGadgetClassRec, "XmtLayoutString", sizeof(XmtLayoutStringRec),
              StringInitialize, StringDestroy, NULL, StringExpose, StringSetValues,
              StringQueryGeometry, string_resources),
    {StringChangeFont, NULL},
    {NULL}};

WidgetClass xmtLayoutStringGadgetClass = (WidgetClass)&xmtLayoutStringClassRec;

Widget XmtCreateLayoutString(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtLayoutStringGadgetClass, parent, args, n);
}

// ---------------------------------------------------------------------------------------------
// XmtLayoutPixmap.

#define POff(field) XtOffsetOf(XmtLayoutPixmapRec, pixmap.field)
static XtResource pixmap_resources[] = {
    {(String)XmNpixmap, (String)XmCPixmap, (String)XtRPixmap, sizeof(Pixmap), POff(pixmap),
     (String)XtRImmediate, (XtPointer)None},
    {(String)XmtNbitmap, (String)XmtCBitmap, (String)XtRBitmap, sizeof(Pixmap), POff(bitmap),
     (String)XtRImmediate, (XtPointer)None},
    {(String)XmtNbitmask, (String)XmtCBitmask, (String)XmtRBitmask, sizeof(Pixmap), POff(bitmask),
     (String)XtRImmediate, (XtPointer)None},
    {(String)XtNforeground, (String)XtCForeground, (String)XtRPixel, sizeof(Pixel),
     POff(foreground), (String)XtRImmediate, (XtPointer)UnsetPixel},
    {(String)XtNbackground, (String)XtCBackground, (String)XtRPixel, sizeof(Pixel),
     POff(background), (String)XtRImmediate, (XtPointer)UnsetPixel},
};
#undef POff

static XmtLayoutPixmapPart *P(Widget w)
{
    return &((XmtLayoutPixmapGadget)w)->pixmap;
}

static void MeasureImage(Widget w)
{
    XmtLayoutPixmapPart *p = P(w);
    Pixmap image = p->pixmap ? p->pixmap : p->bitmap;
    p->image_width = p->image_height = 0;
    p->image_depth = 0;
    if (image) {
        Window root;
        int x, y;
        unsigned int width, height, border, depth;
        if (XGetGeometry(XtDisplay(XtParent(w)), image, &root, &x, &y, &width, &height, &border,
                         &depth)) {
            p->image_width = (Dimension)width;
            p->image_height = (Dimension)height;
            p->image_depth = depth;
        }
    }
}

static void MakePixmapGC(Widget w)
{
    XmtLayoutPixmapPart *p = P(w);
    XmtLayoutWidget lw = LayoutOf(w);
    p->gc = NULL;
    if (p->foreground == UnsetPixel && p->background == UnsetPixel && !p->bitmask) return;
    XGCValues v;
    unsigned long mask = GCForeground | GCBackground;
    v.foreground = p->foreground != UnsetPixel ? p->foreground : lw->manager.foreground;
    v.background = p->background != UnsetPixel ? p->background : lw->core.background_pixel;
    if (p->bitmask) {
        v.clip_mask = p->bitmask;
        mask |= GCClipMask;
    }
    Display *dpy = XtDisplay((Widget)lw);
    Pixmap scratch =
        XCreatePixmap(dpy, RootWindowOfScreen(XtScreen((Widget)lw)), 1, 1, lw->core.depth);
    p->gc = XCreateGC(dpy, scratch, mask, &v);
    XFreePixmap(dpy, scratch);
}

static void FreePixmapGC(Widget w)
{
    XmtLayoutPixmapPart *p = P(w);
    if (p->gc) XFreeGC(XtDisplay(XtParent(w)), p->gc);
    p->gc = NULL;
}

static void PixmapInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    C(set)->type = XmtLayoutPixmap;
    MeasureImage(set);
    set->core.width = P(set)->image_width;
    set->core.height = P(set)->image_height;
    MakePixmapGC(set);
}

static void PixmapDestroy(Widget w)
{
    FreePixmapGC(w);
}

static void PixmapExpose(Widget w, XEvent *event, Region region)
{
    XmtLayoutPixmapPart *p = P(w);
    XmtLayoutWidget lw = LayoutOf(w);
    Pixmap image = p->pixmap ? p->pixmap : p->bitmap;
    if (!image || !p->image_width || !p->image_height) return;
    Display *dpy = XtDisplay((Widget)lw);
    Window win = XtWindow((Widget)lw);
    GC gc = p->gc ? p->gc : lw->layout.gc;
    if (p->bitmask) XSetClipOrigin(dpy, gc, w->core.x, w->core.y);
    unsigned int width = p->image_width < w->core.width ? p->image_width : w->core.width;
    unsigned int height = p->image_height < w->core.height ? p->image_height : w->core.height;
    if (p->image_depth == lw->core.depth)
        XCopyArea(dpy, image, win, gc, 0, 0, width, height, w->core.x, w->core.y);
    else
        XCopyPlane(dpy, image, win, gc, 0, 0, width, height, w->core.x, w->core.y, 1);
}

static XtGeometryResult PixmapQueryGeometry(Widget w, XtWidgetGeometry *request,
                                            XtWidgetGeometry *reply)
{
    reply->request_mode = CWWidth | CWHeight;
    reply->width = P(w)->image_width;
    reply->height = P(w)->image_height;
    return XtGeometryYes;
}

static Boolean PixmapSetValues(Widget current, Widget request, Widget set, ArgList args,
                               Cardinal *n)
{
    XmtLayoutPixmapPart *cp = P(current), *np = P(set);
    bool changed = false;
    if (np->pixmap != cp->pixmap || np->bitmap != cp->bitmap) {
        MeasureImage(set);
        set->core.width = np->image_width ? np->image_width : 1;
        set->core.height = np->image_height ? np->image_height : 1;
        changed = true;
    }
    if (np->foreground != cp->foreground || np->background != cp->background ||
        np->bitmask != cp->bitmask) {
        // The old context belongs to the old record copy: free it once, then make the new one.
        if (cp->gc) XFreeGC(XtDisplay(XtParent(set)), cp->gc);
        np->gc = NULL;
        MakePixmapGC(set);
        changed = true;
    }
    if (changed) {
        ClearItem(current);
        ClearItem(set);
    }
    return False;
}

XmtLayoutPixmapClassRec xmtLayoutPixmapClassRec = {
    ITEM_CORE(&xmtLayoutGadgetClassRec, "XmtLayoutPixmap", sizeof(XmtLayoutPixmapRec),
              PixmapInitialize, PixmapDestroy, NULL, PixmapExpose, PixmapSetValues,
              PixmapQueryGeometry, pixmap_resources),
    {XmtInheritChangeFont, NULL},
    {NULL}};

WidgetClass xmtLayoutPixmapGadgetClass = (WidgetClass)&xmtLayoutPixmapClassRec;

Widget XmtCreateLayoutPixmap(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtLayoutPixmapGadgetClass, parent, args, n);
}

// ---------------------------------------------------------------------------------------------
// XmtLayoutSeparator.

static XtResource separator_resources[] = {
    {(String)XmNorientation, (String)XmCOrientation, (String)XmROrientation, sizeof(unsigned char),
     XtOffsetOf(XmtLayoutSeparatorRec, separator.orientation), (String)XtRImmediate,
     (XtPointer)XmHORIZONTAL},
};

static XmtLayoutSeparatorPart *Sep(Widget w)
{
    return &((XmtLayoutSeparatorGadget)w)->separator;
}

static void SeparatorInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    XmtLayoutSeparatorPart *s = Sep(set);
    if (s->orientation == XmVERTICAL) {
        C(set)->type = XmtLayoutVSep;
        if (set->core.width == 0) set->core.width = 2;
        s->thickness = set->core.width;
    } else {
        C(set)->type = XmtLayoutHSep;
        if (set->core.height == 0) set->core.height = 2;
        s->thickness = set->core.height;
    }
}

static XtGeometryResult SeparatorQueryGeometry(Widget w, XtWidgetGeometry *request,
                                               XtWidgetGeometry *reply)
{
    XmtLayoutSeparatorPart *s = Sep(w);
    reply->request_mode = CWWidth | CWHeight;
    if (s->orientation == XmVERTICAL) {
        reply->width = s->thickness;
        reply->height = 0;
    } else {
        reply->width = 0;
        reply->height = s->thickness;
    }
    return XtGeometryYes;
}

static void SeparatorExpose(Widget w, XEvent *event, Region region)
{
    XmtLayoutWidget lw = LayoutOf(w);
    Display *dpy = XtDisplay((Widget)lw);
    Window win = XtWindow((Widget)lw);
    int x = w->core.x, y = w->core.y, width = w->core.width, height = w->core.height;
    if (width <= 0 || height <= 0) return;
    if (Sep(w)->orientation == XmVERTICAL) {
        int half = width / 2;
        if (half > 0) XFillRectangle(dpy, win, lw->manager.bottom_shadow_GC, x, y, half, height);
        XFillRectangle(dpy, win, lw->manager.top_shadow_GC, x + half, y, width - half, height);
    } else {
        int half = height / 2;
        if (half > 0) XFillRectangle(dpy, win, lw->manager.bottom_shadow_GC, x, y, width, half);
        XFillRectangle(dpy, win, lw->manager.top_shadow_GC, x, y + half, width, height - half);
    }
}

static Boolean SeparatorSetValues(Widget current, Widget request, Widget set, ArgList args,
                                  Cardinal *n)
{
    XmtLayoutSeparatorPart *cs = Sep(current), *ns = Sep(set);
    if (ns->orientation != cs->orientation) {
        C(set)->type = ns->orientation == XmVERTICAL ? XmtLayoutVSep : XmtLayoutHSep;
        ns->thickness = 2;
        ClearItem(current);
    }
    return False;
}

XmtLayoutSeparatorClassRec xmtLayoutSeparatorClassRec = {
    ITEM_CORE(&xmtLayoutGadgetClassRec, "XmtLayoutSeparator", sizeof(XmtLayoutSeparatorRec),
              SeparatorInitialize, NULL, NULL, SeparatorExpose, SeparatorSetValues,
              SeparatorQueryGeometry, separator_resources),
    {XmtInheritChangeFont, NULL},
    {NULL}};

WidgetClass xmtLayoutSeparatorGadgetClass = (WidgetClass)&xmtLayoutSeparatorClassRec;

Widget XmtCreateLayoutSeparator(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtLayoutSeparatorGadgetClass, parent, args, n);
}

// ---------------------------------------------------------------------------------------------
// XmtLayoutSpace.

static XtResource space_resources[] = {
    {(String)XtNx, (String)XtCPosition, (String)XtRPosition, sizeof(Position),
     XtOffsetOf(XmtLayoutSpaceRec, rectangle.x), (String)XtRImmediate, (XtPointer)0},
};

static void SpaceInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    C(set)->type = XmtLayoutSpace;
}

static XtGeometryResult SpaceQueryGeometry(Widget w, XtWidgetGeometry *request,
                                           XtWidgetGeometry *reply)
{
    reply->request_mode = CWWidth | CWHeight;
    reply->width = 0;
    reply->height = 0;
    return XtGeometryYes;
}

XmtLayoutSpaceClassRec xmtLayoutSpaceClassRec = {
    ITEM_CORE(&xmtLayoutGadgetClassRec, "XmtLayoutSpace", sizeof(XmtLayoutSpaceRec),
              SpaceInitialize, NULL, NULL, NULL, NULL, SpaceQueryGeometry, space_resources),
    {XmtInheritChangeFont, NULL},
    {NULL}};

WidgetClass xmtLayoutSpaceGadgetClass = (WidgetClass)&xmtLayoutSpaceClassRec;

Widget XmtCreateLayoutSpace(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtLayoutSpaceGadgetClass, parent, args, n);
}
