// Private declarations of the XmtLayout widget and its layout items: instance and class
// records, the constraint record, and the box arithmetic as pure functions (no display needed).
#pragma once

#include "XmtLayout.h"
#include <X11/IntrinsicP.h>
#include <X11/ObjectP.h>
#include <X11/RectObjP.h>
#include <Xm/BulletinBP.h>
#include <Xm/ManagerP.h>
#include <Xm/XmP.h>

// "Unset" values of the constraints that get defaults by item type.
#define XmtLayoutUnsetStretch ((Dimension)0xFFFF)
#define XmtLayoutUnsetMargin ((unsigned char)255)

// ---------------------------------------------------------------------------------------------
// Constraint record of every child of an XmtLayout.

typedef struct {
    // resources
    Dimension width;   // layoutWidth: fixed natural width, 0 = ask the child
    Dimension height;  // layoutHeight
    Dimension stretchability;
    Dimension shrinkability;
    XmString caption;   // the layout's own copy
    Widget in;          // at creation: the box asked for; then the holding box
    Position position;  // index in the box
    Widget after;       // at creation: the sibling asked for; then the previous item
    Widget before;      // at creation: the sibling asked for; then the next item
    Boolean allow_resize;
    Boolean sensitive;
    unsigned char justification;
    unsigned char margin_width;
    unsigned char margin_height;
    unsigned char frame_type;
    unsigned char frame_line_type;
    unsigned char frame_position;
    unsigned char frame_margin;
    unsigned char frame_thickness;
    unsigned char caption_position;
    unsigned char caption_justification;
    unsigned char caption_alignment;
    unsigned char caption_margin;
    // private
    unsigned char type;         // XmtLayoutItemType
    Boolean dont_copy_caption;  // the caption is already the layout's copy
    Dimension natural_width;
    Dimension natural_height;
    Dimension caption_width;
    Dimension caption_height;
    Widget first;  // for a box: its first item
} XmtLayoutConstraintsPart;

typedef struct _XmtLayoutConstraintsRec {
    XmManagerConstraintPart manager;
    XmBulletinBoardConstraintPart bulletin_board;
    XmtLayoutConstraintsPart layout;
} XmtLayoutConstraintsRec, *XmtLayoutConstraints;

#define XmtLayoutConstraintsOf(w) (&((XmtLayoutConstraints)((w)->core.constraints))->layout)

// ---------------------------------------------------------------------------------------------
// The constraints given by a layout string for one item, and the pending record of a child
// that the application creates later (same form).

typedef struct _XmtLayoutInfo {
    XmtLayoutConstraintsPart constraints;
    // set flags, one per constraint resource, in the order of the constraint list
    Boolean width_set, height_set, stretchability_set, shrinkability_set, allow_resize_set,
        justification_set, margin_width_set, margin_height_set, frame_type_set, frame_line_type_set,
        frame_position_set, frame_margin_set, frame_thickness_set, caption_set,
        caption_position_set, caption_justification_set, caption_alignment_set, caption_margin_set;
    XrmQuark name;
    Widget placeholder;
    Boolean dont_copy_caption;
    struct _XmtLayoutInfo *next;
} XmtLayoutInfo;

// ---------------------------------------------------------------------------------------------
// The layout widget.

typedef void (*XmtLayoutParserProc)(Widget layout, const char *text);

typedef struct {
    XtPointer extension;
} XmtLayoutClassPart;

typedef struct _XmtLayoutClassRec {
    CoreClassPart core_class;
    CompositeClassPart composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart manager_class;
    XmBulletinBoardClassPart bulletin_board_class;
    XmtLayoutClassPart layout_class;
} XmtLayoutClassRec;

extern XmtLayoutClassRec xmtLayoutClassRec;

// The process-wide parser hook and the widget-type hooks of the parser.
extern XmtLayoutParserProc _XmtLayoutParserHook;

typedef struct {
    // resources
    String layout;
    XFontStruct *font;
    XmFontList font_list;
    Dimension default_spacing;
    unsigned char orientation;
    Boolean debug_layout;
    // private
    GC gc;
    GC grey_gc;
    double pixpermm;
    double em;
    Boolean layout_pending;
    int disable_count;
    Widget toplevel;         // the top box
    XmtLayoutInfo *pending;  // constraints of children to be created later
    Boolean in_parser;
    Widget grant_child;      // the child whose next geometry request is granted
    XtWidgetGeometry grant;  // the geometry that request must ask for
    Boolean in_layout;
    Boolean changed;  // a child moved during the current layout pass
} XmtLayoutPart;

typedef struct _XmtLayoutRec {
    CorePart core;
    CompositePart composite;
    ConstraintPart constraint;
    XmManagerPart manager;
    XmBulletinBoardPart bulletin_board;
    XmtLayoutPart layout;
} XmtLayoutRec;

// ---------------------------------------------------------------------------------------------
// Layout items: windowless children drawn by the layout. The base repeats the rectangle
// object's fields but derives from the plain Object class.

typedef void (*XmtLayoutChangeFontProc)(Widget w);
#define XmtInheritChangeFont ((XmtLayoutChangeFontProc)_XtInherit)

typedef struct {
    XmtLayoutChangeFontProc change_font;
    XtPointer extension;
} XmtLayoutGadgetClassPart;

typedef struct _XmtLayoutGadgetClassRec {
    RectObjClassPart rect_class;
    XmtLayoutGadgetClassPart layout_gadget_class;
} XmtLayoutGadgetClassRec;

extern XmtLayoutGadgetClassRec xmtLayoutGadgetClassRec;

typedef struct _XmtLayoutGadgetRec {
    ObjectPart object;
    RectObjPart rectangle;
} XmtLayoutGadgetRec, *XmtLayoutGadget;

// Boxes.
typedef struct {
    unsigned char orientation;
    Pixel background;
    Boolean equal;
    unsigned char space_type;
    Dimension space;
    Dimension space_stretch;
    Dimension item_stretch;
    // private, filled by the natural-size pass
    int total_stretch;
    int total_shrink;
    int equal_size;
    int num_items;
    GC gc;  // background, only when one is set
    Boolean background_set;
} XmtLayoutBoxPart;

typedef struct {
    XtPointer extension;
} XmtLayoutBoxClassPart;
typedef struct _XmtLayoutBoxClassRec {
    RectObjClassPart rect_class;
    XmtLayoutGadgetClassPart layout_gadget_class;
    XmtLayoutBoxClassPart box_class;
} XmtLayoutBoxClassRec;
extern XmtLayoutBoxClassRec xmtLayoutBoxClassRec;
typedef struct _XmtLayoutBoxRec {
    ObjectPart object;
    RectObjPart rectangle;
    XmtLayoutBoxPart box;
} XmtLayoutBoxRec, *XmtLayoutBoxGadget;

// Strings.
typedef struct {
    String label;
    XmString label_string;
    Pixel foreground;
    Pixel background;
    GC gc;
    GC background_gc;
    Dimension string_width, string_height;
} XmtLayoutStringPart;
typedef struct {
    XtPointer extension;
} XmtLayoutStringClassPart;
typedef struct _XmtLayoutStringClassRec {
    RectObjClassPart rect_class;
    XmtLayoutGadgetClassPart layout_gadget_class;
    XmtLayoutStringClassPart string_class;
} XmtLayoutStringClassRec;
extern XmtLayoutStringClassRec xmtLayoutStringClassRec;
typedef struct _XmtLayoutStringRec {
    ObjectPart object;
    RectObjPart rectangle;
    XmtLayoutStringPart string;
} XmtLayoutStringRec, *XmtLayoutStringGadget;

// Pixmaps.
typedef struct {
    Pixmap pixmap;
    Pixmap bitmap;
    Pixmap bitmask;
    Pixel foreground;
    Pixel background;
    GC gc;
    Dimension image_width, image_height;
    unsigned int image_depth;
} XmtLayoutPixmapPart;
typedef struct {
    XtPointer extension;
} XmtLayoutPixmapClassPart;
typedef struct _XmtLayoutPixmapClassRec {
    RectObjClassPart rect_class;
    XmtLayoutGadgetClassPart layout_gadget_class;
    XmtLayoutPixmapClassPart pixmap_class;
} XmtLayoutPixmapClassRec;
extern XmtLayoutPixmapClassRec xmtLayoutPixmapClassRec;
typedef struct _XmtLayoutPixmapRec {
    ObjectPart object;
    RectObjPart rectangle;
    XmtLayoutPixmapPart pixmap;
} XmtLayoutPixmapRec, *XmtLayoutPixmapGadget;

// Separators.
typedef struct {
    unsigned char orientation;
    Dimension thickness;  // the natural thickness across the separator
} XmtLayoutSeparatorPart;
typedef struct {
    XtPointer extension;
} XmtLayoutSeparatorClassPart;
typedef struct _XmtLayoutSeparatorClassRec {
    RectObjClassPart rect_class;
    XmtLayoutGadgetClassPart layout_gadget_class;
    XmtLayoutSeparatorClassPart separator_class;
} XmtLayoutSeparatorClassRec;
extern XmtLayoutSeparatorClassRec xmtLayoutSeparatorClassRec;
typedef struct _XmtLayoutSeparatorRec {
    ObjectPart object;
    RectObjPart rectangle;
    XmtLayoutSeparatorPart separator;
} XmtLayoutSeparatorRec, *XmtLayoutSeparatorGadget;

// Spaces.
typedef struct {
    XtPointer extension;
} XmtLayoutSpaceClassPart;
typedef struct _XmtLayoutSpaceClassRec {
    RectObjClassPart rect_class;
    XmtLayoutGadgetClassPart layout_gadget_class;
    XmtLayoutSpaceClassPart space_class;
} XmtLayoutSpaceClassRec;
extern XmtLayoutSpaceClassRec xmtLayoutSpaceClassRec;
typedef struct _XmtLayoutSpaceRec {
    ObjectPart object;
    RectObjPart rectangle;
} XmtLayoutSpaceRec;

// True for widgets, Motif gadgets and rectangle objects / for layout items.
#define XmtIsLayoutGadget(w) XtIsSubclass((w), xmtLayoutGadgetClass)
#define XmtIsLayoutBox(w) XtIsSubclass((w), xmtLayoutBoxGadgetClass)
// The managed flag of a rectangle object or a layout item (the toolkit's XtIsManaged
// answers False for layout items).
#define XmtLayoutIsManaged(w) (((RectObj)(w))->rectangle.managed)

// ---------------------------------------------------------------------------------------------
// Box arithmetic (pure).

// Space around a child inside its cell.
typedef struct {
    int h_total, h_before;  // horizontally: all extras, extras before (left of) the child
    int v_total, v_before;
} XmtLayoutExtras;

void _XmtLayoutItemExtras(const XmtLayoutConstraintsPart *c, Boolean debug, XmtLayoutExtras *e);

// One item of a box as the arithmetic sees it.
typedef struct {
    XmtLayoutConstraintsPart *c;  // the item's constraints (natural size is written there)
    Boolean managed;
    Boolean is_box;
    int pref_width, pref_height;  // the item's preferred size (used when layoutWidth or
                                  // layoutHeight is 0, or for a box)
    // results of the arrangement: the child's own rectangle
    int x, y, width, height;
} XmtLayoutCell;

// Natural-size pass of a box: fills the natural size of every managed item and the box's
// totals; returns the preferred size. *lcr_demoted is set when an LCR box with more than three
// items became LREven (the caller warns).
void _XmtLayoutBoxNaturalSize(XmtLayoutBoxPart *box, XmtLayoutCell *cells, int count, Boolean debug,
                              int *pref_width, int *pref_height, Boolean *lcr_demoted);

// Arrangement of a box's managed items in the rectangle (x, y, width, height); natural_main is
// the box's natural size along its axis.
void _XmtLayoutBoxArrange(const XmtLayoutBoxPart *box, int natural_main, XmtLayoutCell *cells,
                          int count, int x, int y, int width, int height, Boolean debug);

// Frame and caption placement around a child rectangle. The frame rectangle is returned for
// every frame type (side frames are drawn on one of its edges); false when the child has no
// frame. The caption rectangle: false when the child has no caption.
typedef struct {
    int type, line_type, margin, thickness, position;
} XmtLayoutFrameSpec;
void _XmtLayoutFrameSpec(const XmtLayoutConstraintsPart *c, Boolean debug, XmtLayoutFrameSpec *f);
Boolean _XmtLayoutFrameRect(const XmtLayoutConstraintsPart *c, Boolean debug, XRectangle child,
                            XRectangle *frame);
Boolean _XmtLayoutCaptionRect(const XmtLayoutConstraintsPart *c, Boolean debug, XRectangle child,
                              XRectangle *caption);

// Pixels per millimetre of a screen's size in pixels and millimetres (integer arithmetic; a
// dimension of 0 mm counts as 100 dpi).
double _XmtLayoutPixelsPerMM(int width_px, int width_mm, int height_px, int height_mm);

// Internal entry points shared by the layout's source files.
void _XmtLayoutDoLayout(Widget layout, Boolean allow_resize);
void _XmtLayoutDrawChildFrame(Widget layout, Widget child, Region region);
void _XmtLayoutBoxExpose(Widget box, XEvent *event, Region region);
void _XmtLayoutConfigureItem(Widget child, int x, int y, int width, int height, int border);
void _XmtLayoutMeasureCaption(Widget layout, XmtLayoutConstraintsPart *c);
void _XmtLayoutFreePending(Widget layout);
void _XmtLayoutRegisterEnums(void);
