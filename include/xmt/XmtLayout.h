// The XmtLayout constraint manager and its windowless layout items (boxes, strings, pixmaps,
// separators, spaces), with frames, captions and the layout-string language.
//
// Resources of the layout widget:
// Name            Class           Type                 Default
// layout          Layout          String               NULL
// font            Font            FontStruct           "XtDefaultFont"
// fontList        FontList        FontList             NULL
// defaultSpacing  DefaultSpacing  Dimension            10
// orientation     Orientation     Orientation          XmVERTICAL
// debugLayout     DebugLayout     Boolean              False
// marginWidth     MarginWidth     HorizontalDimension  5
// marginHeight    MarginHeight    VerticalDimension    5
//
// Constraint resources of every child (each class is its name with a capital initial):
// Name                        Type                    Default
// layoutWidth                 Dimension               0
// layoutHeight                Dimension               0
// layoutStretchability        Dimension               0xFFFF
// layoutShrinkability         Dimension               0xFFFF
// layoutCaption               XmString                NULL
// layoutIn                    Widget                  NULL
// layoutPosition              Position                -1
// layoutAfter                 Widget                  NULL
// layoutBefore                Widget                  NULL
// layoutAllowResize           Boolean                 True
// layoutSensitive             Boolean                 True
// layoutJustification         XmtLayoutJustification  XmtLayoutFilled
// layoutMarginWidth           UnsignedChar            255
// layoutMarginHeight          UnsignedChar            255
// layoutFrameType             XmtLayoutFrameType      XmtLayoutFrameNone
// layoutFrameLineType         XmtLayoutFrameLineType  XmtLayoutFrameEtchedIn
// layoutFramePosition         XmtLayoutFramePosition  XmtLayoutFrameInside
// layoutFrameMargin           UnsignedChar            2
// layoutFrameThickness        UnsignedChar            2
// layoutCaptionPosition       XmtLayoutEdge           XmtLayoutLeft
// layoutCaptionJustification  XmtLayoutJustification  XmtLayoutCentered
// layoutCaptionAlignment      Alignment               XmALIGNMENT_BEGINNING
// layoutCaptionMargin         UnsignedChar            2
//
// Resources of every layout item:
// Name               Class        Type       Default
// x                  Position     Position   0
// y                  Position     Position   0
// width              Width        Dimension  0
// height             Height       Dimension  0
// borderWidth        BorderWidth  Dimension  1
// sensitive          Sensitive    Boolean    True
// ancestorSensitive  Sensitive    Boolean    computed
//
// Resources of boxes, rows and columns:
// Name          Class         Type                Default
// orientation   Orientation   Orientation         XmHORIZONTAL
// background    Background    Pixel               (none)
// equal         Equal         Boolean             False
// spaceType     SpaceType     XmtLayoutSpaceType  XmtLayoutSpaceNone
// space         Space         Dimension           0
// spaceStretch  SpaceStretch  Dimension           1
// itemStretch   ItemStretch   Dimension           1
//
// Resources of strings:
// Name         Class        Type      Default
// label        Label        String    NULL
// labelString  LabelString  XmString  NULL
// foreground   Foreground   Pixel     (none)
// background   Background   Pixel     (none)
//
// Resources of pixmaps:
// Name        Class       Type     Default
// pixmap      Pixmap      Pixmap   None
// bitmap      Bitmap      Bitmap   None
// bitmask     Bitmask     Bitmask  None
// foreground  Foreground  Pixel    (none)
// background  Background  Pixel    (none)
//
// Resources of separators:
// Name         Class        Type         Default
// orientation  Orientation  Orientation  XmHORIZONTAL
//
// Resources of spaces:
// Name  Class     Type      Default
// x     Position  Position  0
// "(none)": no colour of its own, the layout's is used. "computed": from the parent when
// the item is created.
#pragma once

#include "Xmt.h"

// Resources of the layout widget.
#define XmtNlayout ((char *)"layout")
#define XmtCLayout ((char *)"Layout")
#define XmtNdefaultSpacing ((char *)"defaultSpacing")
#define XmtCDefaultSpacing ((char *)"DefaultSpacing")
#define XmtNdebugLayout ((char *)"debugLayout")
#define XmtCDebugLayout ((char *)"DebugLayout")

// Constraint resources of every child.
#define XmtNlayoutWidth ((char *)"layoutWidth")
#define XmtCLayoutWidth ((char *)"LayoutWidth")
#define XmtNlayoutHeight ((char *)"layoutHeight")
#define XmtCLayoutHeight ((char *)"LayoutHeight")
#define XmtNlayoutStretchability ((char *)"layoutStretchability")
#define XmtCLayoutStretchability ((char *)"LayoutStretchability")
#define XmtNlayoutShrinkability ((char *)"layoutShrinkability")
#define XmtCLayoutShrinkability ((char *)"LayoutShrinkability")
#define XmtNlayoutCaption ((char *)"layoutCaption")
#define XmtCLayoutCaption ((char *)"LayoutCaption")
#define XmtNlayoutIn ((char *)"layoutIn")
#define XmtCLayoutIn ((char *)"LayoutIn")
#define XmtNlayoutPosition ((char *)"layoutPosition")
#define XmtCLayoutPosition ((char *)"LayoutPosition")
#define XmtNlayoutAfter ((char *)"layoutAfter")
#define XmtCLayoutAfter ((char *)"LayoutAfter")
#define XmtNlayoutBefore ((char *)"layoutBefore")
#define XmtCLayoutBefore ((char *)"LayoutBefore")
#define XmtNlayoutAllowResize ((char *)"layoutAllowResize")
#define XmtCLayoutAllowResize ((char *)"LayoutAllowResize")
#define XmtNlayoutSensitive ((char *)"layoutSensitive")
#define XmtCLayoutSensitive ((char *)"LayoutSensitive")
#define XmtNlayoutJustification ((char *)"layoutJustification")
#define XmtCLayoutJustification ((char *)"LayoutJustification")
#define XmtNlayoutMarginWidth ((char *)"layoutMarginWidth")
#define XmtCLayoutMarginWidth ((char *)"LayoutMarginWidth")
#define XmtNlayoutMarginHeight ((char *)"layoutMarginHeight")
#define XmtCLayoutMarginHeight ((char *)"LayoutMarginHeight")
#define XmtNlayoutFrameType ((char *)"layoutFrameType")
#define XmtCLayoutFrameType ((char *)"LayoutFrameType")
#define XmtNlayoutFrameLineType ((char *)"layoutFrameLineType")
#define XmtCLayoutFrameLineType ((char *)"LayoutFrameLineType")
#define XmtNlayoutFramePosition ((char *)"layoutFramePosition")
#define XmtCLayoutFramePosition ((char *)"LayoutFramePosition")
#define XmtNlayoutFrameMargin ((char *)"layoutFrameMargin")
#define XmtCLayoutFrameMargin ((char *)"LayoutFrameMargin")
#define XmtNlayoutFrameThickness ((char *)"layoutFrameThickness")
#define XmtCLayoutFrameThickness ((char *)"LayoutFrameThickness")
#define XmtNlayoutCaptionPosition ((char *)"layoutCaptionPosition")
#define XmtCLayoutCaptionPosition ((char *)"LayoutCaptionPosition")
#define XmtNlayoutCaptionJustification ((char *)"layoutCaptionJustification")
#define XmtCLayoutCaptionJustification ((char *)"LayoutCaptionJustification")
#define XmtNlayoutCaptionAlignment ((char *)"layoutCaptionAlignment")
#define XmtCLayoutCaptionAlignment ((char *)"LayoutCaptionAlignment")
#define XmtNlayoutCaptionMargin ((char *)"layoutCaptionMargin")
#define XmtCLayoutCaptionMargin ((char *)"LayoutCaptionMargin")

// Resources of the boxes and items.
#define XmtNequal ((char *)"equal")
#define XmtCEqual ((char *)"Equal")
#define XmtNspaceType ((char *)"spaceType")
#define XmtCSpaceType ((char *)"SpaceType")
#define XmtNspace ((char *)"space")
#define XmtCSpace ((char *)"Space")
#define XmtNspaceStretch ((char *)"spaceStretch")
#define XmtCSpaceStretch ((char *)"SpaceStretch")
#define XmtNitemStretch ((char *)"itemStretch")
#define XmtCItemStretch ((char *)"ItemStretch")
#define XmtNbitmap ((char *)"bitmap")
#define XmtCBitmap ((char *)"Bitmap")
#define XmtNbitmask ((char *)"bitmask")
#define XmtCBitmask ((char *)"Bitmask")
#define XmtRBitmask ((char *)"Bitmask")

// Representation types of the enumerations.
#define XmtRXmtLayoutJustification ((char *)"XmtLayoutJustification")
#define XmtRXmtLayoutEdge ((char *)"XmtLayoutEdge")
#define XmtRXmtLayoutFrameLineType ((char *)"XmtLayoutFrameLineType")
#define XmtRXmtLayoutFrameType ((char *)"XmtLayoutFrameType")
#define XmtRXmtLayoutFramePosition ((char *)"XmtLayoutFramePosition")
#define XmtRXmtLayoutSpaceType ((char *)"XmtLayoutSpaceType")

typedef enum {
    XmtLayoutFilled = 0,
    XmtLayoutFlushLeft = 1,
    XmtLayoutFlushTop = 1,
    XmtLayoutFlushRight = 2,
    XmtLayoutFlushBottom = 2,
    XmtLayoutCentered = 3
} XmtLayoutJustification;

typedef enum {
    XmtLayoutTop = 0,
    XmtLayoutBottom = 1,
    XmtLayoutLeft = 2,
    XmtLayoutRight = 3
} XmtLayoutEdge;

typedef enum {
    XmtLayoutFrameShadowIn = 0,
    XmtLayoutFrameShadowOut = 1,
    XmtLayoutFrameEtchedIn = 2,
    XmtLayoutFrameEtchedOut = 3,
    XmtLayoutFrameSingleLine = 4,
    XmtLayoutFrameDoubleLine = 5
} XmtLayoutFrameLineType;

typedef enum {
    XmtLayoutFrameNone = 0,
    XmtLayoutFrameBox = 1,
    XmtLayoutFrameLeft = 2,
    XmtLayoutFrameRight = 3,
    XmtLayoutFrameTop = 4,
    XmtLayoutFrameBottom = 5
} XmtLayoutFrameType;

typedef enum {
    XmtLayoutFrameInside = 0,
    XmtLayoutFrameThrough = 1,
    XmtLayoutFrameOutside = 2
} XmtLayoutFramePosition;

typedef enum {
    XmtLayoutSpaceNone = 0,
    XmtLayoutSpaceEven = 1,
    XmtLayoutSpaceLREven = 2,
    XmtLayoutSpaceInterval = 3,
    XmtLayoutSpaceLCR = 4,
    XmtLayoutSpaceLTabbed = 5,
    XmtLayoutSpaceCTabbed = 6,
    XmtLayoutSpaceRTabbed = 7
} XmtLayoutSpaceType;

typedef enum {
    XmtLayoutPoints = 0,
    XmtLayoutInches = 1,
    XmtLayoutMillimeters = 2,
    XmtLayoutEms = 3,
    XmtLayoutEns = 4
} XmtLayoutUnit;

typedef enum {
    XmtLayoutRow = 0,
    XmtLayoutCol = 1,
    XmtLayoutChild = 2,
    XmtLayoutSpace = 3,
    XmtLayoutString = 4,
    XmtLayoutPixmap = 5,
    XmtLayoutVSep = 6,
    XmtLayoutHSep = 7
} XmtLayoutItemType;

// Widget classes.
extern WidgetClass xmtLayoutWidgetClass;
extern WidgetClass xmtLayoutGadgetClass;
extern WidgetClass xmtLayoutBoxGadgetClass;
extern WidgetClass xmtLayoutStringGadgetClass;
extern WidgetClass xmtLayoutPixmapGadgetClass;
extern WidgetClass xmtLayoutSeparatorGadgetClass;
extern WidgetClass xmtLayoutSpaceGadgetClass;

typedef struct _XmtLayoutClassRec *XmtLayoutWidgetClass;
typedef struct _XmtLayoutRec *XmtLayoutWidget;

// Creation functions (XmtWidgetConstructor signature).
Widget XmtCreateLayout(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutDialog(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutBox(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutRow(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutCol(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutString(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutPixmap(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutSeparator(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateLayoutSpace(Widget parent, String name, ArgList args, Cardinal n);

// Registers the nine layout widget types by name ("XmtLayout", "XmtLayoutDialog" as a
// pop-up, "XmtLayoutBox", "XmtLayoutRow", "XmtLayoutCol", "XmtLayoutString",
// "XmtLayoutPixmap", "XmtLayoutSeparator", "XmtLayoutSpace"). Repeating it does nothing.
void XmtRegisterLayoutWidgets(void);

// Holding layout while many changes are made; enabling performs a pending layout.
void XmtLayoutDisableLayout(Widget layout);
void XmtLayoutEnableLayout(Widget layout);

// A size in points, inches, millimetres, ems or ens, in pixels of the layout's screen.
int XmtLayoutConvertSizeToPixels(Widget layout, double size, XmtLayoutUnit unit);

// The layout-string parser and its hooks.
void XmtRegisterLayoutParser(void);
void XmtRegisterLayoutTypeHooks(void);
void XmtLayoutParseLayoutString(Widget layout, const char *text);
