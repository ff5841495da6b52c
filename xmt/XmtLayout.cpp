// The XmtLayout constraint manager: resources, creation, the box lists of its children,
// the whole-widget layout pass, geometry negotiation, set-values and drawing.
#include "XmtLayoutP.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmtTraits.h"

// The toolkit's class flag of rectangle objects (from its private header, not usable from C++).
#ifndef RectObjClassFlag
#define RectObjClassFlag 0x02
#endif
#include <Xm/DialogS.h>
#include <Xm/ScrolledW.h>
#include <string.h>

#include <climits>
#include <string>

#include <vector>

XmtLayoutParserProc _XmtLayoutParserHook = NULL;

#define Layout(w) ((XmtLayoutWidget)(w))

// ---------------------------------------------------------------------------------------------
// Resources.

#define Off(field) XtOffsetOf(XmtLayoutRec, layout.field)
static XtResource resources[] = {
    {(String)XmtNlayout, (String)XmtCLayout, (String)XtRString, sizeof(String), Off(layout),
     (String)XtRString, NULL},
    {(String)XtNfont, (String)XtCFont, (String)XtRFontStruct, sizeof(XFontStruct *), Off(font),
     (String)XtRString, (XtPointer)XtDefaultFont},
    {(String)XmNfontList, (String)XmCFontList, (String)XmRFontList, sizeof(XmFontList),
     Off(font_list), (String)XtRImmediate, NULL},
    {(String)XmtNdefaultSpacing, (String)XmtCDefaultSpacing, (String)XtRDimension,
     sizeof(Dimension), Off(default_spacing), (String)XtRImmediate, (XtPointer)10},
    {(String)XmNorientation, (String)XmCOrientation, (String)XmROrientation, sizeof(unsigned char),
     Off(orientation), (String)XtRImmediate, (XtPointer)XmVERTICAL},
    {(String)XmtNdebugLayout, (String)XmtCDebugLayout, (String)XtRBoolean, sizeof(Boolean),
     Off(debug_layout), (String)XtRImmediate, (XtPointer)False},
    {(String)XmNmarginWidth, (String)XmCMarginWidth, (String)XmRHorizontalDimension,
     sizeof(Dimension), XtOffsetOf(XmtLayoutRec, bulletin_board.margin_width), (String)XtRImmediate,
     (XtPointer)5},
    {(String)XmNmarginHeight, (String)XmCMarginHeight, (String)XmRVerticalDimension,
     sizeof(Dimension), XtOffsetOf(XmtLayoutRec, bulletin_board.margin_height),
     (String)XtRImmediate, (XtPointer)5},
};
#undef Off

#define COff(field) XtOffsetOf(XmtLayoutConstraintsRec, layout.field)
static XtResource constraint_resources[] = {
    {(String)XmtNlayoutWidth, (String)XmtCLayoutWidth, (String)XtRDimension, sizeof(Dimension),
     COff(width), (String)XtRImmediate, (XtPointer)0},
    {(String)XmtNlayoutHeight, (String)XmtCLayoutHeight, (String)XtRDimension, sizeof(Dimension),
     COff(height), (String)XtRImmediate, (XtPointer)0},
    {(String)XmtNlayoutStretchability, (String)XmtCLayoutStretchability, (String)XtRDimension,
     sizeof(Dimension), COff(stretchability), (String)XtRImmediate, (XtPointer)0xFFFF},
    {(String)XmtNlayoutShrinkability, (String)XmtCLayoutShrinkability, (String)XtRDimension,
     sizeof(Dimension), COff(shrinkability), (String)XtRImmediate, (XtPointer)0xFFFF},
    {(String)XmtNlayoutCaption, (String)XmtCLayoutCaption, (String)XmRXmString, sizeof(XmString),
     COff(caption), (String)XtRImmediate, NULL},
    {(String)XmtNlayoutIn, (String)XmtCLayoutIn, (String)XtRWidget, sizeof(Widget), COff(in),
     (String)XtRImmediate, NULL},
    {(String)XmtNlayoutPosition, (String)XmtCLayoutPosition, (String)XtRPosition, sizeof(Position),
     COff(position), (String)XtRImmediate, (XtPointer)-1},
    {(String)XmtNlayoutAfter, (String)XmtCLayoutAfter, (String)XtRWidget, sizeof(Widget),
     COff(after), (String)XtRImmediate, NULL},
    {(String)XmtNlayoutBefore, (String)XmtCLayoutBefore, (String)XtRWidget, sizeof(Widget),
     COff(before), (String)XtRImmediate, NULL},
    {(String)XmtNlayoutAllowResize, (String)XmtCLayoutAllowResize, (String)XtRBoolean,
     sizeof(Boolean), COff(allow_resize), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNlayoutSensitive, (String)XmtCLayoutSensitive, (String)XtRBoolean, sizeof(Boolean),
     COff(sensitive), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNlayoutJustification, (String)XmtCLayoutJustification,
     (String)XmtRXmtLayoutJustification, sizeof(unsigned char), COff(justification),
     (String)XtRImmediate, (XtPointer)XmtLayoutFilled},
    {(String)XmtNlayoutMarginWidth, (String)XmtCLayoutMarginWidth, (String)XtRUnsignedChar,
     sizeof(unsigned char), COff(margin_width), (String)XtRImmediate, (XtPointer)255},
    {(String)XmtNlayoutMarginHeight, (String)XmtCLayoutMarginHeight, (String)XtRUnsignedChar,
     sizeof(unsigned char), COff(margin_height), (String)XtRImmediate, (XtPointer)255},
    {(String)XmtNlayoutFrameType, (String)XmtCLayoutFrameType, (String)XmtRXmtLayoutFrameType,
     sizeof(unsigned char), COff(frame_type), (String)XtRImmediate, (XtPointer)XmtLayoutFrameNone},
    {(String)XmtNlayoutFrameLineType, (String)XmtCLayoutFrameLineType,
     (String)XmtRXmtLayoutFrameLineType, sizeof(unsigned char), COff(frame_line_type),
     (String)XtRImmediate, (XtPointer)XmtLayoutFrameEtchedIn},
    {(String)XmtNlayoutFramePosition, (String)XmtCLayoutFramePosition,
     (String)XmtRXmtLayoutFramePosition, sizeof(unsigned char), COff(frame_position),
     (String)XtRImmediate, (XtPointer)XmtLayoutFrameInside},
    {(String)XmtNlayoutFrameMargin, (String)XmtCLayoutFrameMargin, (String)XtRUnsignedChar,
     sizeof(unsigned char), COff(frame_margin), (String)XtRImmediate, (XtPointer)2},
    {(String)XmtNlayoutFrameThickness, (String)XmtCLayoutFrameThickness, (String)XtRUnsignedChar,
     sizeof(unsigned char), COff(frame_thickness), (String)XtRImmediate, (XtPointer)2},
    {(String)XmtNlayoutCaptionPosition, (String)XmtCLayoutCaptionPosition,
     (String)XmtRXmtLayoutEdge, sizeof(unsigned char), COff(caption_position), (String)XtRImmediate,
     (XtPointer)XmtLayoutLeft},
    {(String)XmtNlayoutCaptionJustification, (String)XmtCLayoutCaptionJustification,
     (String)XmtRXmtLayoutJustification, sizeof(unsigned char), COff(caption_justification),
     (String)XtRImmediate, (XtPointer)XmtLayoutCentered},
    {(String)XmtNlayoutCaptionAlignment, (String)XmtCLayoutCaptionAlignment, (String)XmRAlignment,
     sizeof(unsigned char), COff(caption_alignment), (String)XtRImmediate,
     (XtPointer)XmALIGNMENT_BEGINNING},
    {(String)XmtNlayoutCaptionMargin, (String)XmtCLayoutCaptionMargin, (String)XtRUnsignedChar,
     sizeof(unsigned char), COff(caption_margin), (String)XtRImmediate, (XtPointer)2},
};
#undef COff

// ---------------------------------------------------------------------------------------------
// Enumerations.

static String justification_names[] = {(String) "Bottom", (String) "Center", (String) "Centered",
                                       (String) "Filled", (String) "Left",   (String) "Right",
                                       (String) "Top"};
static int justification_values[] = {2, 3, 3, 0, 1, 2, 1};
static String justification_prefixes[] = {(String) "Xmt", (String) "Layout", (String) "Flush",
                                          NULL};

static String edge_names[] = {(String) "Bottom", (String) "Left", (String) "Right", (String) "Top"};
static int edge_values[] = {1, 2, 3, 0};
static String edge_prefixes[] = {(String) "Xmt", (String) "Layout", NULL};

static String line_names[] = {(String) "Double",    (String) "DoubleLine", (String) "Etched",
                              (String) "EtchedIn",  (String) "EtchedOut",  (String) "Shadow",
                              (String) "ShadowIn",  (String) "ShadowOut",  (String) "Single",
                              (String) "SingleLine"};
static int line_values[] = {5, 5, 2, 2, 3, 0, 0, 1, 4, 4};
static String frame_prefixes[] = {(String) "Xmt", (String) "Layout", (String) "Frame", NULL};

static String frame_type_names[] = {(String) "Bottom", (String) "Box",   (String) "Left",
                                    (String) "None",   (String) "Right", (String) "Top"};
static int frame_type_values[] = {5, 1, 2, 0, 3, 4};

static String frame_position_names[] = {(String) "Inside", (String) "Outside", (String) "Through"};
static int frame_position_values[] = {0, 2, 1};

static String space_names[] = {(String) "CTabbed", (String) "Even",   (String) "Interval",
                               (String) "LCR",     (String) "LREven", (String) "LTabbed",
                               (String) "None",    (String) "RTabbed"};
static int space_values[] = {6, 1, 3, 4, 2, 5, 0, 7};
static String space_prefixes[] = {(String) "Xmt", (String) "Layout", (String) "Space", NULL};

void _XmtLayoutRegisterEnums(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterEnumConverter((String)XmtRXmtLayoutJustification, justification_names,
                             justification_values, 7, justification_prefixes);
    XmtRegisterEnumConverter((String)XmtRXmtLayoutEdge, edge_names, edge_values, 4, edge_prefixes);
    XmtRegisterEnumConverter((String)XmtRXmtLayoutFrameLineType, line_names, line_values, 10,
                             frame_prefixes);
    XmtRegisterEnumConverter((String)XmtRXmtLayoutFrameType, frame_type_names, frame_type_values, 6,
                             frame_prefixes);
    XmtRegisterEnumConverter((String)XmtRXmtLayoutFramePosition, frame_position_names,
                             frame_position_values, 3, frame_prefixes);
    XmtRegisterEnumConverter((String)XmtRXmtLayoutSpaceType, space_names, space_values, 8,
                             space_prefixes);
}

// The stipple of the grey drawing context: a 32 x 2 checkerboard.
static char gray50_bits[] = {'\x55', '\x55', '\x55', '\x55', '\xaa', '\xaa', '\xaa', '\xaa'};

// ---------------------------------------------------------------------------------------------
// Methods.

static void ClassInitialize(void);
static void Initialize(Widget request, Widget set, ArgList args, Cardinal *nargs);
static void Destroy(Widget w);
static void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs);
static void Resize(Widget w);
static void Redisplay(Widget w, XEvent *event, Region region);
static Boolean SetValues(Widget current, Widget request, Widget set, ArgList args, Cardinal *n);
static XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply);
static XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request,
                                        XtWidgetGeometry *reply);
static void ChangeManaged(Widget w);
static void InsertChild(Widget child);
static void DeleteChild(Widget child);
static void ConstraintInitialize(Widget request, Widget set, ArgList args, Cardinal *n);
static void ConstraintDestroy(Widget w);
static Boolean ConstraintSetValues(Widget current, Widget request, Widget set, ArgList args,
                                   Cardinal *n);

XmtLayoutClassRec xmtLayoutClassRec = {
    {
        // core
        (WidgetClass)&xmBulletinBoardClassRec,  // superclass
        (String) "XmtLayout",                   // class_name
        sizeof(XmtLayoutRec),                   // widget_size
        ClassInitialize,                        // class_initialize
        NULL,                                   // class_part_initialize
        False,                                  // class_inited
        Initialize,                             // initialize
        NULL,                                   // initialize_hook
        Realize,                                // realize
        NULL,                                   // actions
        0,                                      // num_actions
        resources,                              // resources
        XtNumber(resources),                    // num_resources
        NULLQUARK,                              // xrm_class
        True,                                   // compress_motion
        XtExposeCompressMaximal,                // compress_exposure
        True,                                   // compress_enterleave
        False,                                  // visible_interest
        Destroy,                                // destroy
        Resize,                                 // resize
        Redisplay,                              // expose
        SetValues,                              // set_values
        NULL,                                   // set_values_hook
        XtInheritSetValuesAlmost,               // set_values_almost
        NULL,                                   // get_values_hook
        XtInheritAcceptFocus,                   // accept_focus
        XtVersion,                              // version
        NULL,                                   // callback_private
        XtInheritTranslations,                  // tm_table
        QueryGeometry,                          // query_geometry
        XtInheritDisplayAccelerator,            // display_accelerator
        NULL                                    // extension
    },
    {// composite
     GeometryManager, ChangeManaged, InsertChild, DeleteChild, NULL},
    {// constraint
     constraint_resources, XtNumber(constraint_resources), sizeof(XmtLayoutConstraintsRec),
     ConstraintInitialize, ConstraintDestroy, ConstraintSetValues, NULL},
    {// manager
     XtInheritTranslations, NULL, 0, NULL, 0, XmInheritParentProcess, NULL},
    {// bulletin board
     False, NULL, XmInheritFocusMovedProc, NULL},
    {// layout
     NULL}};

WidgetClass xmtLayoutWidgetClass = (WidgetClass)&xmtLayoutClassRec;

static void ClassInitialize(void)
{
    // Motif keeps traits per class: take the bulletin board's (dialog-shell behaviour, render
    // tables for the children, ...).
    xmt::inheritTraits(xmtLayoutWidgetClass, xmBulletinBoardWidgetClass);
    _XmtLayoutRegisterEnums();
    XmtRegisterXbmData("_xmt_gray50", gray50_bits, NULL, 32, 2, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Helpers.

static XmtLayoutConstraintsPart *C(Widget w)
{
    return XmtLayoutConstraintsOf(w);
}

static XFontStruct *FirstFont(XmFontList list)
{
    XmFontContext context;
    XmStringCharSet charset = NULL;
    XFontStruct *font = NULL;
    if (!XmFontListInitFontContext(&context, list)) return NULL;
    if (!XmFontListGetNextFont(context, &charset, &font)) font = NULL;
    if (charset) XtFree(charset);
    XmFontListFreeFontContext(context);
    return font;
}

static void CreateGCs(XmtLayoutWidget lw)
{
    Display *dpy = XtDisplay((Widget)lw);
    Window root = RootWindowOfScreen(XtScreen((Widget)lw));
    // A pixmap of the widget's depth to create the contexts on (the widget has no window yet).
    Pixmap scratch = XCreatePixmap(dpy, root, 1, 1, lw->core.depth);
    XGCValues v;
    unsigned long mask = GCForeground | GCBackground;
    v.foreground = lw->manager.foreground;
    v.background = lw->core.background_pixel;
    if (lw->layout.font) {
        v.font = lw->layout.font->fid;
        mask |= GCFont;
    }
    lw->layout.gc = XCreateGC(dpy, scratch, mask, &v);
    Pixmap stipple = XmtGetBitmap((Widget)lw, "_xmt_gray50");
    if (!stipple) stipple = XCreateBitmapFromData(dpy, root, gray50_bits, 32, 2);
    v.fill_style = FillStippled;
    v.stipple = stipple;
    lw->layout.grey_gc = XCreateGC(dpy, scratch, mask | GCFillStyle | GCStipple, &v);
    XFreePixmap(dpy, scratch);
}

static void FreeGCs(XmtLayoutWidget lw)
{
    if (lw->layout.gc) XFreeGC(XtDisplay((Widget)lw), lw->layout.gc);
    if (lw->layout.grey_gc) XFreeGC(XtDisplay((Widget)lw), lw->layout.grey_gc);
    lw->layout.gc = lw->layout.grey_gc = NULL;
}

static void ComputeEm(XmtLayoutWidget lw)
{
    lw->layout.em = lw->layout.font ? (double)XTextWidth(lw->layout.font, "M", 1) : 0.0;
}

void _XmtLayoutMeasureCaption(Widget layout, XmtLayoutConstraintsPart *c)
{
    Dimension w = 0, h = 0;
    if (c->caption) XmStringExtent(Layout(layout)->layout.font_list, c->caption, &w, &h);
    c->caption_width = w;
    c->caption_height = h;
}

// Renumbers the positions of the items of a box in list order.
static void Renumber(Widget box)
{
    Position i = 0;
    for (Widget w = C(box)->first; w; w = C(w)->before) C(w)->position = i++;
}

static void Unlink(Widget child)
{
    XmtLayoutConstraintsPart *c = C(child);
    Widget box = c->in;
    if (!box) return;
    if (c->after)
        C(c->after)->before = c->before;
    else
        C(box)->first = c->before;
    if (c->before) C(c->before)->after = c->after;
    c->in = c->after = c->before = NULL;
    Renumber(box);
}

// Whether box is child itself or lies inside it (placing child there would make a cycle).
static bool Within(Widget box, Widget child)
{
    for (Widget w = box; w; w = C(w)->in)
        if (w == child) return true;
    return false;
}

// Whether w is a child of layout that sits in a box list.
static bool IsListedChild(Widget layout, Widget w)
{
    return w && XtParent(w) == layout && C(w)->in != NULL;
}

// Inserts child into a box list: after `after`, else before `before`, else into `in` at
// `position` (-1 or beyond the end: at the end).
static void Link(Widget layout, Widget child, Widget in, Position position, Widget after,
                 Widget before)
{
    XmtLayoutWidget lw = Layout(layout);
    XmtLayoutConstraintsPart *c = C(child);
    Widget box, prev;
    if (after && IsListedChild(layout, after) && after != child) {
        box = C(after)->in;
        prev = after;
    } else if (before && IsListedChild(layout, before) && before != child) {
        box = C(before)->in;
        prev = C(before)->after;
    } else {
        box = (in && XtParent(in) == layout && XmtIsLayoutBox(in) && !Within(in, child))
                  ? in
                  : lw->layout.toplevel;
        prev = NULL;
        Widget w = C(box)->first;
        if (position < 0) {
            for (; w; w = C(w)->before) prev = w;
        } else {
            for (int i = 0; w && i < position; i++, w = C(w)->before) prev = w;
        }
    }
    c->in = box;
    c->after = prev;
    c->before = prev ? C(prev)->before : C(box)->first;
    if (prev)
        C(prev)->before = child;
    else
        C(box)->first = child;
    if (c->before) C(c->before)->after = child;
    Renumber(box);
}

static void SetGeometryIfDifferent(Widget w, int x, int y, int width, int height, int border,
                                   bool *changed)
{
    if (w->core.x != x || w->core.y != y || w->core.width != width || w->core.height != height ||
        w->core.border_width != border)
        *changed = true;
}

void _XmtLayoutConfigureItem(Widget child, int x, int y, int width, int height, int border)
{
    XmtLayoutWidget lw = Layout(XtParent(child));
    bool changed = false;
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (XmtIsLayoutGadget(child)) {
        SetGeometryIfDifferent(child, x, y, width, height, border, &changed);
        if (XmtIsLayoutBox(child)) child->core.width = 0;  // always lay the box out again
        // The toolkit configures only rectangle objects: mark the item's class as one for
        // this one call.
        WidgetClass wc = XtClass(child);
        XtEnum saved = wc->core_class.class_inited;
        wc->core_class.class_inited |= RectObjClassFlag;
        XmeConfigureObject(child, (Position)x, (Position)y, (Dimension)width, (Dimension)height,
                           (Dimension)border);
        wc->core_class.class_inited = saved;
    } else {
        SetGeometryIfDifferent(child, x, y, width, height, border, &changed);
        if (changed)
            XmeConfigureObject(child, (Position)x, (Position)y, (Dimension)width, (Dimension)height,
                               (Dimension)border);
    }
    if (changed) lw->layout.changed = True;
}

// The whole-widget layout. With force, a disabled layout is performed too.
static void DoLayout(Widget w, Boolean allow_resize, Boolean force)
{
    XmtLayoutWidget lw = Layout(w);
    if (lw->layout.disable_count > 0 && !force) {
        lw->layout.layout_pending = True;
        return;
    }
    Widget top = lw->layout.toplevel;
    if (!top || lw->core.being_destroyed) return;
    XtWidgetGeometry pref;
    pref.request_mode = 0;
    XtQueryGeometry(top, NULL, &pref);
    int nw = pref.width < 1 ? 1 : pref.width, nh = pref.height < 1 ? 1 : pref.height;
    C(top)->natural_width = (Dimension)nw;
    C(top)->natural_height = (Dimension)nh;
    int mw = lw->bulletin_board.margin_width, mh = lw->bulletin_board.margin_height;
    Dimension dw = (Dimension)(nw + 2 * mw), dh = (Dimension)(nh + 2 * mh);
    if (allow_resize && (dw != lw->core.width || dh != lw->core.height)) {
        Dimension rw, rh;
        XtGeometryResult r = XtMakeResizeRequest(w, dw, dh, &rw, &rh);
        if (r == XtGeometryAlmost) XtMakeResizeRequest(w, rw, rh, NULL, NULL);
    }
    lw->layout.changed = False;
    lw->layout.in_layout = True;
    _XmtLayoutConfigureItem(top, mw, mh, (int)lw->core.width - 2 * mw,
                            (int)lw->core.height - 2 * mh, 0);
    lw->layout.in_layout = False;
    lw->layout.layout_pending = False;
    if (XtIsRealized(w)) {
        if (lw->layout.changed) XClearArea(XtDisplay(w), XtWindow(w), 0, 0, 0, 0, True);
        XSync(XtDisplay(w), False);
    }
}

void _XmtLayoutDoLayout(Widget layout, Boolean allow_resize)
{
    DoLayout(layout, allow_resize, False);
}

// ---------------------------------------------------------------------------------------------

static void Initialize(Widget request, Widget set, ArgList args, Cardinal *nargs)
{
    XmtLayoutWidget lw = Layout(set);
    if (lw->layout.font_list) {
        lw->layout.font_list = XmFontListCopy(lw->layout.font_list);
        XFontStruct *f = FirstFont(lw->layout.font_list);
        if (f) lw->layout.font = f;
    } else {
        lw->layout.font_list = XmFontListCreate(lw->layout.font, XmFONTLIST_DEFAULT_TAG);
    }
    Screen *s = XtScreen(set);
    lw->layout.pixpermm = _XmtLayoutPixelsPerMM(WidthOfScreen(s), WidthMMOfScreen(s),
                                                HeightOfScreen(s), HeightMMOfScreen(s));
    ComputeEm(lw);
    lw->layout.gc = lw->layout.grey_gc = NULL;
    CreateGCs(lw);
    lw->layout.layout_pending = False;
    lw->layout.disable_count = 0;
    lw->layout.grant_child = NULL;
    lw->layout.pending = NULL;
    lw->layout.in_parser = True;
    lw->layout.in_layout = False;
    lw->layout.changed = False;
    lw->layout.toplevel = NULL;
    lw->layout.toplevel = XtVaCreateManagedWidget("topbox", xmtLayoutBoxGadgetClass, set,
                                                  XmNorientation, lw->layout.orientation, NULL);
    if (lw->layout.layout) {
        if (_XmtLayoutParserHook)
            (*_XmtLayoutParserHook)(set, lw->layout.layout);
        else
            XmtWarningMsg(
                "XmtLayout", "noParser",
                "%s: no parser registered for layout string.\n\tSee XmtRegisterLayoutParser().",
                XtName(set));
    }
    lw->layout.in_parser = False;

    // The natural size; a widget without a size of its own takes it.
    XtWidgetGeometry pref;
    pref.request_mode = 0;
    XtQueryGeometry(lw->layout.toplevel, NULL, &pref);
    int nw = pref.width < 1 ? 1 : pref.width, nh = pref.height < 1 ? 1 : pref.height;
    C(lw->layout.toplevel)->natural_width = (Dimension)nw;
    C(lw->layout.toplevel)->natural_height = (Dimension)nh;
    if (lw->core.width == 0) lw->core.width = (Dimension)(nw + 2 * lw->bulletin_board.margin_width);
    if (lw->core.height == 0)
        lw->core.height = (Dimension)(nh + 2 * lw->bulletin_board.margin_height);
    DoLayout(set, False, False);
}

static void Destroy(Widget w)
{
    XmtLayoutWidget lw = Layout(w);
    _XmtLayoutFreePending(w);
    if (lw->layout.font_list) XmFontListFree(lw->layout.font_list);
    lw->layout.font_list = NULL;
    FreeGCs(lw);
}

static void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs)
{
    CompositeWidget cw = (CompositeWidget)w;
    bool any_rect = false;
    for (Cardinal i = 0; i < cw->composite.num_children; i++) {
        Widget child = cw->composite.children[i];
        if (XtIsRectObj(child) && XtIsManaged(child)) any_rect = true;
    }
    if (!any_rect) DoLayout(w, True, False);
    (*xmBulletinBoardClassRec.core_class.realize)(w, mask, attrs);
}

static void Resize(Widget w)
{
    if (XtIsRealized(w)) XClearArea(XtDisplay(w), XtWindow(w), 0, 0, 0, 0, True);
    DoLayout(w, False, False);
}

static void Redisplay(Widget w, XEvent *event, Region region)
{
    XmtLayoutWidget lw = Layout(w);
    if (!XtIsRealized(w)) return;
    if (lw->layout.toplevel) _XmtLayoutBoxExpose(lw->layout.toplevel, event, region);
    XmeRedisplayGadgets(w, event, region);
    CompositeWidget cw = (CompositeWidget)w;
    for (Cardinal i = 0; i < cw->composite.num_children; i++) {
        Widget child = cw->composite.children[i];
        if (child == lw->layout.toplevel) continue;
        if ((XtIsRectObj(child) || XmtIsLayoutGadget(child)) && XmtLayoutIsManaged(child))
            _XmtLayoutDrawChildFrame(w, child, region);
    }
}

static void ChangeFonts(XmtLayoutWidget lw)
{
    FreeGCs(lw);
    CreateGCs(lw);
    ComputeEm(lw);
    CompositeWidget cw = (CompositeWidget)lw;
    for (Cardinal i = 0; i < cw->composite.num_children; i++) {
        Widget child = cw->composite.children[i];
        if (XmtIsLayoutGadget(child)) {
            XmtLayoutGadgetClassRec *gc = (XmtLayoutGadgetClassRec *)XtClass(child);
            if (gc->layout_gadget_class.change_font) (*gc->layout_gadget_class.change_font)(child);
        }
        _XmtLayoutMeasureCaption((Widget)lw, C(child));
    }
}

static Boolean SetValues(Widget current, Widget request, Widget set, ArgList args, Cardinal *n)
{
    XmtLayoutWidget cl = Layout(current), nl = Layout(set);
    Boolean redisplay = False, relayout = False;

    if (nl->layout.layout != cl->layout.layout) {
        XmtWarningMsg("XmtLayout", "setlayout", "%s: the XmtNlayout resource may not be changed.",
                      XtName(set));
        nl->layout.layout = cl->layout.layout;
    }
    if (nl->layout.orientation != cl->layout.orientation) {
        XmtWarningMsg("XmtLayout", "setorient",
                      "%s: the XmtNorientation resource may not be changed.", XtName(set));
        nl->layout.orientation = cl->layout.orientation;
    }
    bool fonts = false;
    if (nl->layout.font_list != cl->layout.font_list) {
        XmFontListFree(cl->layout.font_list);
        nl->layout.font_list = XmFontListCopy(nl->layout.font_list);
        XFontStruct *f = FirstFont(nl->layout.font_list);
        if (f) nl->layout.font = f;
        fonts = true;
    } else if (nl->layout.font != cl->layout.font) {
        XmFontListFree(cl->layout.font_list);
        nl->layout.font_list = XmFontListCreate(nl->layout.font, XmFONTLIST_DEFAULT_TAG);
        fonts = true;
    }
    if (fonts) {
        ChangeFonts(nl);
        relayout = redisplay = True;
    } else if (nl->manager.foreground != cl->manager.foreground ||
               nl->core.background_pixel != cl->core.background_pixel) {
        FreeGCs(nl);
        CreateGCs(nl);
        redisplay = True;
    }
    if (nl->bulletin_board.margin_width != cl->bulletin_board.margin_width ||
        nl->bulletin_board.margin_height != cl->bulletin_board.margin_height ||
        nl->layout.debug_layout != cl->layout.debug_layout)
        relayout = redisplay = True;
    if (nl->core.sensitive != cl->core.sensitive ||
        nl->core.ancestor_sensitive != cl->core.ancestor_sensitive)
        redisplay = True;

    if (relayout && nl->layout.toplevel) {
        // Ask for the natural size through the toolkit's request that follows set-values, and
        // lay out at the size asked for (a granted change of size calls resize again).
        XtWidgetGeometry pref;
        pref.request_mode = 0;
        XtQueryGeometry(nl->layout.toplevel, NULL, &pref);
        int nw = pref.width < 1 ? 1 : pref.width, nh = pref.height < 1 ? 1 : pref.height;
        nl->core.width = (Dimension)(nw + 2 * nl->bulletin_board.margin_width);
        nl->core.height = (Dimension)(nh + 2 * nl->bulletin_board.margin_height);
        DoLayout(set, False, False);
    }
    return redisplay;
}

static XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply)
{
    XmtLayoutWidget lw = Layout(w);
    Widget top = lw->layout.toplevel;
    int pw = (top ? C(top)->natural_width : 1) + 2 * lw->bulletin_board.margin_width;
    int ph = (top ? C(top)->natural_height : 1) + 2 * lw->bulletin_board.margin_height;
    reply->request_mode = CWWidth | CWHeight;
    reply->width = (Dimension)pw;
    reply->height = (Dimension)ph;
    if (request && (request->request_mode & (CWWidth | CWHeight)) == (CWWidth | CWHeight) &&
        request->width == pw && request->height == ph)
        return XtGeometryYes;
    if (pw == lw->core.width && ph == lw->core.height) return XtGeometryNo;
    return XtGeometryAlmost;
}

static XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request,
                                        XtWidgetGeometry *reply)
{
    XmtLayoutWidget lw = Layout(XtParent(child));
    XmtLayoutConstraintsPart *c = C(child);

    if (lw->layout.grant_child == child) {
        // The grant arranged by constraint set-values: only for the request it was made for.
        XtWidgetGeometry *g = &lw->layout.grant;
        lw->layout.grant_child = NULL;
        XtGeometryMask m = request->request_mode;
        bool match = !(m & XtCWQueryOnly) && (!(m & CWX) || request->x == g->x) &&
                     (!(m & CWY) || request->y == g->y) &&
                     (!(m & CWWidth) || request->width == g->width) &&
                     (!(m & CWHeight) || request->height == g->height) &&
                     (!(m & CWBorderWidth) || request->border_width == g->border_width);
        if (match) {
            XtConfigureWidget(child, (m & CWX) ? request->x : child->core.x,
                              (m & CWY) ? request->y : child->core.y,
                              (m & CWWidth) ? request->width : child->core.width,
                              (m & CWHeight) ? request->height : child->core.height,
                              (m & CWBorderWidth) ? request->border_width
                                                  : child->core.border_width);
            return XtGeometryDone;
        }
    }

    // A request made while the layout configures its children is refused: the next layout
    // asks every child for its preferred size anyway.
    if (lw->layout.in_layout) return XtGeometryNo;
    XtGeometryMask m = request->request_mode;
    if (!c->allow_resize || (m & ~(CWWidth | CWHeight | XtCWQueryOnly))) return XtGeometryNo;
    bool wchange = (m & CWWidth) && request->width != child->core.width;
    bool hchange = (m & CWHeight) && request->height != child->core.height;
    if (!wchange && !hchange) return XtGeometryNo;
    if (m & XtCWQueryOnly) return XtGeometryYes;
    XtResizeWidget(child, (m & CWWidth) ? request->width : child->core.width,
                   (m & CWHeight) ? request->height : child->core.height, child->core.border_width);
    DoLayout((Widget)lw, True, False);
    return XtGeometryDone;
}

static void ChangeManaged(Widget w)
{
    DoLayout(w, True, False);
    XmeNavigChangeManaged(w);
}

static void InsertChild(Widget child)
{
    if (XtIsRectObj(child))
        (*xmBulletinBoardClassRec.composite_class.insert_child)(child);
    else if (XmtIsLayoutGadget(child))
        (*compositeClassRec.composite_class.insert_child)(child);
}

static void DeleteChild(Widget child)
{
    if (XtIsRectObj(child))
        (*xmBulletinBoardClassRec.composite_class.delete_child)(child);
    else if (XmtIsLayoutGadget(child))
        (*compositeClassRec.composite_class.delete_child)(child);
}

// ---------------------------------------------------------------------------------------------
// Constraints.

// Widgets, Motif gadgets and layout items take part in the layout; a plain rectangle object
// does not.
static bool IsLaidOut(Widget w)
{
    return XtIsWidget(w) || XmIsGadget(w) || XmtIsLayoutGadget(w);
}

// Finds and removes the pending record for child (by its name, or for a scrolled window named
// with "SW" appended, by the name without it), copies its constraints into child and returns
// True with the placeholder and its place.
static bool TakePendingRecord(XmtLayoutWidget lw, Widget child, Widget *placeholder, Widget *in,
                              Position *position)
{
    XrmQuark name = child->core.xrm_name;
    XrmQuark alt = NULLQUARK;
    const char *s = XtName(child);
    size_t len = strlen(s);
    if (len > 2 && strcmp(s + len - 2, "SW") == 0 && XmIsScrolledWindow(child)) {
        std::string base(s, len - 2);
        alt = XrmStringToQuark(base.c_str());
    }
    XmtLayoutInfo **pp = &lw->layout.pending;
    for (; *pp; pp = &(*pp)->next)
        if ((*pp)->name == name || (alt != NULLQUARK && (*pp)->name == alt)) break;
    XmtLayoutInfo *info = *pp;
    if (!info) return false;
    *pp = info->next;

    XmtLayoutConstraintsPart *c = C(child);
    const XmtLayoutConstraintsPart *r = &info->constraints;
    if (info->width_set) c->width = r->width;
    if (info->height_set) c->height = r->height;
    if (info->stretchability_set) c->stretchability = r->stretchability;
    if (info->shrinkability_set) c->shrinkability = r->shrinkability;
    if (info->allow_resize_set) c->allow_resize = r->allow_resize;
    if (info->justification_set) c->justification = r->justification;
    if (info->margin_width_set) c->margin_width = r->margin_width;
    if (info->margin_height_set) c->margin_height = r->margin_height;
    if (info->frame_type_set) c->frame_type = r->frame_type;
    if (info->frame_line_type_set) c->frame_line_type = r->frame_line_type;
    if (info->frame_position_set) c->frame_position = r->frame_position;
    if (info->frame_margin_set) c->frame_margin = r->frame_margin;
    if (info->frame_thickness_set) c->frame_thickness = r->frame_thickness;
    if (info->caption_set) {
        if (c->caption && c->dont_copy_caption) XmStringFree(c->caption);
        c->caption = r->caption;  // the record's own copy passes to the child
        c->dont_copy_caption = True;
    } else if (r->caption) {
        XmStringFree(r->caption);
    }
    if (info->caption_position_set) c->caption_position = r->caption_position;
    if (info->caption_justification_set) c->caption_justification = r->caption_justification;
    if (info->caption_alignment_set) c->caption_alignment = r->caption_alignment;
    if (info->caption_margin_set) c->caption_margin = r->caption_margin;

    Widget ph = info->placeholder;
    *placeholder = ph;
    *in = ph && C(ph)->in ? C(ph)->in : NULL;
    *position = ph && C(ph)->in ? C(ph)->position : -1;
    XtFree((char *)info);
    return true;
}

void _XmtLayoutFreePending(Widget layout)
{
    XmtLayoutWidget lw = Layout(layout);
    while (lw->layout.pending) {
        XmtLayoutInfo *info = lw->layout.pending;
        lw->layout.pending = info->next;
        if (info->constraints.caption) XmStringFree(info->constraints.caption);
        XtFree((char *)info);
    }
}
static void ConstraintInitialize(Widget request, Widget set, ArgList args, Cardinal *n)
{
    XmtLayoutWidget lw = Layout(XtParent(set));
    XmtLayoutConstraintsPart *c = C(set);
    c->first = NULL;
    c->natural_width = c->natural_height = 0;
    c->caption_width = c->caption_height = 0;
    if (!IsLaidOut(set)) {
        c->in = c->after = c->before = NULL;
        c->caption = NULL;
        return;
    }
    if (!XmtIsLayoutGadget(set)) c->type = XmtLayoutChild;
    c->dont_copy_caption = False;

    Widget in = c->in, placeholder = NULL;
    Position position = c->position;
    Widget after = c->after, before = c->before;
    if (!lw->layout.in_parser && lw->layout.pending) {
        Widget pin = NULL;
        Position ppos = -1;
        if (TakePendingRecord(lw, set, &placeholder, &pin, &ppos)) {
            in = pin;
            position = ppos;
            after = before = NULL;
        }
    }

    if (c->stretchability == XmtLayoutUnsetStretch)
        c->stretchability = c->type <= XmtLayoutSpace ? 10 : 0;
    if (c->shrinkability == XmtLayoutUnsetStretch)
        c->shrinkability = c->type <= XmtLayoutSpace ? 10 : 0;
    Dimension half = lw->layout.default_spacing / 2;
    if (c->margin_width == XmtLayoutUnsetMargin)
        c->margin_width = c->type >= XmtLayoutChild ? (unsigned char)half : 0;
    if (c->margin_height == XmtLayoutUnsetMargin)
        c->margin_height = c->type >= XmtLayoutChild ? (unsigned char)half : 0;

    if (c->caption && !c->dont_copy_caption) c->caption = XmStringCopy(c->caption);
    c->dont_copy_caption = c->caption != NULL;
    _XmtLayoutMeasureCaption((Widget)lw, c);

    c->in = c->after = c->before = NULL;
    if (lw->layout.toplevel) Link((Widget)lw, set, in, position, after, before);
    if (placeholder) XtDestroyWidget(placeholder);
}

static void ConstraintDestroy(Widget w)
{
    Widget layout = XtParent(w);
    XmtLayoutConstraintsPart *c = C(w);
    if (!layout->core.being_destroyed) Unlink(w);
    if (c->caption) XmStringFree(c->caption);
    c->caption = NULL;
    if (Layout(layout)->layout.grant_child == w) Layout(layout)->layout.grant_child = NULL;
    // A placeholder that goes before its child comes: the record no longer points at it.
    for (XmtLayoutInfo *info = Layout(layout)->layout.pending; info; info = info->next)
        if (info->placeholder == w) info->placeholder = NULL;
}

static Boolean ConstraintSetValues(Widget current, Widget request, Widget set, ArgList args,
                                   Cardinal *n)
{
    Widget layout = XtParent(set);
    XmtLayoutWidget lw = Layout(layout);
    XmtLayoutConstraintsPart *cc = C(current), *nc = C(set);
    if (!IsLaidOut(set)) return False;
    bool relayout = false, redraw = false, clear = false;

    if (nc->width != cc->width || nc->height != cc->height ||
        nc->stretchability != cc->stretchability || nc->shrinkability != cc->shrinkability ||
        nc->justification != cc->justification || nc->margin_width != cc->margin_width ||
        nc->margin_height != cc->margin_height || nc->frame_type != cc->frame_type ||
        nc->frame_position != cc->frame_position || nc->frame_margin != cc->frame_margin ||
        nc->frame_thickness != cc->frame_thickness ||
        nc->caption_position != cc->caption_position || nc->caption_margin != cc->caption_margin ||
        nc->caption != cc->caption)
        relayout = true;
    // A layout item's own size changed (a new label or image): lay out again.
    if (XmtIsLayoutGadget(set) &&
        (set->core.width != current->core.width || set->core.height != current->core.height))
        relayout = true;
    if (nc->sensitive != cc->sensitive || nc->frame_line_type != cc->frame_line_type ||
        nc->caption_alignment != cc->caption_alignment)
        redraw = true;
    if (nc->caption_justification != cc->caption_justification) clear = true;

    if (nc->caption != cc->caption) {
        if (cc->caption) XmStringFree(cc->caption);
        nc->caption = nc->caption ? XmStringCopy(nc->caption) : NULL;
        nc->dont_copy_caption = nc->caption != NULL;
        _XmtLayoutMeasureCaption(layout, nc);
    }

    if (set != lw->layout.toplevel) {
        Widget after = nc->after, before = nc->before, in = nc->in;
        Position position = nc->position;
        bool move = false;
        Widget to_after = NULL, to_before = NULL, to_in = NULL;
        if (after != cc->after) {
            if (after && XtParent(after) == layout && after != set && C(after)->in) {
                to_after = after;
                move = true;
            } else {
                XmtWarningMsg(
                    "XmtLayout", "badAfter",
                    "XmtNlayoutAfter constraint of child `%s'\n\tmust be a sibling of the child.",
                    XtName(set));
            }
        }
        if (before != cc->before) {
            if (before && XtParent(before) == layout && before != set && C(before)->in) {
                to_before = before;
                move = true;
            } else {
                XmtWarningMsg(
                    "XmtLayout", "badBefore",
                    "XmtNlayoutBefore constraint of child `%s'\n\tmust be a sibling of the child.",
                    XtName(set));
            }
        }
        if (in != cc->in) {
            if (in == NULL || (XtParent(in) == layout && XmtIsLayoutBox(in) && !Within(in, set))) {
                to_in = in ? in : lw->layout.toplevel;
                move = true;
            } else {
                XmtWarningMsg("XmtLayout", "badIn",
                              "XmtNlayoutIn constraint of child `%s'\n\tmust be an XmtLayoutBox "
                              "sibling of the child, or NULL.",
                              XtName(set));
            }
        }
        if (position != cc->position) move = true;
        // The list links as they stand.
        nc->in = cc->in;
        nc->after = cc->after;
        nc->before = cc->before;
        if (move && nc->in) {
            Widget target_in = to_in ? to_in : nc->in;
            Unlink(set);
            Link(layout, set, target_in, to_in ? -1 : position, to_after, to_before);
            if (to_in && position != cc->position) {
                Unlink(set);
                Link(layout, set, to_in, position, NULL, NULL);
            }
            relayout = true;
        } else {
            nc->position = cc->position;
        }
    }

    if (set->core.x != current->core.x || set->core.y != current->core.y) {
        set->core.x = current->core.x;
        set->core.y = current->core.y;
        XmtWarningMsg("XmtLayout", "cantsetpos",
                      "Widget %s: can't set XtNx or XtNy resources of a child of\n\tan XmtLayout "
                      "widget.  Changes ignored.",
                      XtName(set));
    }

    if (relayout) {
        DoLayout(layout, True, False);
        if (XtIsRectObj(set) &&
            (set->core.x != current->core.x || set->core.y != current->core.y ||
             set->core.width != current->core.width || set->core.height != current->core.height ||
             set->core.border_width != current->core.border_width)) {
            lw->layout.grant_child = set;
            lw->layout.grant.request_mode = CWX | CWY | CWWidth | CWHeight | CWBorderWidth;
            lw->layout.grant.x = set->core.x;
            lw->layout.grant.y = set->core.y;
            lw->layout.grant.width = set->core.width;
            lw->layout.grant.height = set->core.height;
            lw->layout.grant.border_width = set->core.border_width;
        }
        clear = true;
    }
    if (XtIsRealized(layout)) {
        if (clear)
            XClearArea(XtDisplay(layout), XtWindow(layout), 0, 0, 0, 0, True);
        else if (redraw)
            _XmtLayoutDrawChildFrame(layout, set, NULL);
    }
    return False;
}

// ---------------------------------------------------------------------------------------------
// Public functions.

Widget XmtCreateLayout(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtLayoutWidgetClass, parent, args, n);
}

static void DestroyShellCallback(Widget w, XtPointer client_data, XtPointer call_data)
{
    Widget shell = (Widget)client_data;
    if (!shell->core.being_destroyed) XtDestroyWidget(shell);
}

Widget XmtCreateLayoutDialog(Widget parent, String name, ArgList args, Cardinal n)
{
    std::string shell_name = std::string(name) + "_shell";
    Arg a[1];
    XtSetArg(a[0], XmNallowShellResize, True);
    Widget shell = XmCreateDialogShell(parent, (String)shell_name.c_str(), a, 1);
    Widget w = XtCreateWidget(name, xmtLayoutWidgetClass, shell, args, n);
    XtAddCallback(w, XtNdestroyCallback, DestroyShellCallback, (XtPointer)shell);
    return w;
}

void XmtLayoutDisableLayout(Widget w)
{
    XmtAssertWidgetClass(w, xmtLayoutWidgetClass, "XmtLayoutDisable");
    Layout(w)->layout.disable_count++;
}

void XmtLayoutEnableLayout(Widget w)
{
    XmtAssertWidgetClass(w, xmtLayoutWidgetClass, "XmtEnableLayout");
    XmtLayoutWidget lw = Layout(w);
    if (lw->layout.disable_count > 0) lw->layout.disable_count--;
    if (lw->layout.layout_pending) DoLayout(w, True, True);
}

int XmtLayoutConvertSizeToPixels(Widget w, double size, XmtLayoutUnit unit)
{
    XmtAssertWidgetClass(w, xmtLayoutWidgetClass, "XmtLayoutConvertSizeToPixels");
    XmtLayoutWidget lw = Layout(w);
    double v;
    switch (unit) {
    case XmtLayoutPoints: v = size / 72.0 * 25.4 * lw->layout.pixpermm; break;
    case XmtLayoutInches: v = size * 25.4 * lw->layout.pixpermm; break;
    case XmtLayoutMillimeters: v = size * lw->layout.pixpermm; break;
    case XmtLayoutEms: v = size * lw->layout.em; break;
    case XmtLayoutEns: v = size * 0.5 * lw->layout.em; break;
    default: v = size; break;
    }
    // Sizes beyond the range of int (any number may stand in a layout string) are cut to it.
    if (!(v == v)) return 0;
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

void XmtRegisterLayoutWidgets(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterWidgetConstructor((String) "XmtLayout", XmtCreateLayout);
    XmtRegisterPopupConstructor((String) "XmtLayoutDialog", XmtCreateLayoutDialog);
    XmtRegisterWidgetConstructor((String) "XmtLayoutBox", XmtCreateLayoutBox);
    XmtRegisterWidgetConstructor((String) "XmtLayoutRow", XmtCreateLayoutRow);
    XmtRegisterWidgetConstructor((String) "XmtLayoutCol", XmtCreateLayoutCol);
    XmtRegisterWidgetConstructor((String) "XmtLayoutString", XmtCreateLayoutString);
    XmtRegisterWidgetConstructor((String) "XmtLayoutPixmap", XmtCreateLayoutPixmap);
    XmtRegisterWidgetConstructor((String) "XmtLayoutSeparator", XmtCreateLayoutSeparator);
    XmtRegisterWidgetConstructor((String) "XmtLayoutSpace", XmtCreateLayoutSpace);
}
