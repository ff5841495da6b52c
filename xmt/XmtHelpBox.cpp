// The XmtHelpBox widget: a title, an icon and a scrolled text with an Okay button, in a layout.
#include "XmtHelp.h"

#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmtLayout.h"
#include "XmtLayoutP.h"
#include "XmtLookup.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/BulletinBP.h>
#include <Xm/DialogS.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>

#include <string>

namespace {

// The strings are not kept: after creation and each change they are this marker, so that any
// later value, even an equal one, is new.
char unsetMarker[] = "";

typedef struct {
    String help_text;
    String help_title;
    String help_node;
    Pixmap help_pixmap;
    short visible_lines;
    XmFontList help_font_list;
    Pixel title_foreground;
    Pixel help_foreground;
    Pixel help_background;
    // private
    Widget title_item;
    Widget icon_item;
    Widget scrolled;
    Widget label;
    Widget okay;
    Boolean own_pixmap;
    int lines;  // lines of the text now shown
} XmtHelpBoxPart;

typedef struct _XmtHelpBoxRec {
    CorePart core;
    CompositePart composite;
    ConstraintPart constraint;
    XmManagerPart manager;
    XmBulletinBoardPart bulletin_board;
    XmtLayoutPart layout;
    XmtHelpBoxPart help_box;
} XmtHelpBoxRec, *XmtHelpBoxWidget;

typedef struct {
    XtPointer extension;
} XmtHelpBoxClassPart;

typedef struct _XmtHelpBoxClassRec {
    CoreClassPart core_class;
    CompositeClassPart composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart manager_class;
    XmBulletinBoardClassPart bulletin_board_class;
    XmtLayoutClassPart layout_class;
    XmtHelpBoxClassPart help_box_class;
} XmtHelpBoxClassRec;

void defaultForeground(Widget w, int, XrmValue *value)
{
    static Pixel pixel;
    pixel = ((XmtHelpBoxWidget)w)->manager.foreground;
    value->addr = (XPointer)&pixel;
    value->size = sizeof(Pixel);
}

void defaultBackground(Widget w, int, XrmValue *value)
{
    static Pixel pixel;
    pixel = w->core.background_pixel;
    value->addr = (XPointer)&pixel;
    value->size = sizeof(Pixel);
}

// "titleFontList" is the layout's own font list: by default, whatever "fontList" gave.
void defaultTitleFontList(Widget w, int, XrmValue *value)
{
    static XmFontList list;
    list = ((XmtHelpBoxWidget)w)->layout.font_list;
    value->addr = (XPointer)&list;
    value->size = sizeof(XmFontList);
}

#define Offset(field) XtOffsetOf(XmtHelpBoxRec, help_box.field)
XtResource resources[] = {
    {XmtNhelpText, XmtCHelpText, (String)XtRString, sizeof(String), Offset(help_text),
     (String)XtRImmediate, (XtPointer)unsetMarker},
    {XmtNhelpTitle, XmtCHelpTitle, (String)XtRString, sizeof(String), Offset(help_title),
     (String)XtRImmediate, (XtPointer)unsetMarker},
    {XmtNhelpNode, XmtCHelpNode, (String)XtRString, sizeof(String), Offset(help_node),
     (String)XtRImmediate, NULL},
    {XmtNhelpPixmap, XmtCHelpPixmap, (String)XtRPixmap, sizeof(Pixmap), Offset(help_pixmap),
     (String)XtRImmediate, (XtPointer)None},
    {XmtNvisibleLines, XmtCVisibleLines, (String)XtRShort, sizeof(short), Offset(visible_lines),
     (String)XtRImmediate, (XtPointer)8},
    {XmtNhelpFontList, (String)XmCFontList, (String)XmRFontList, sizeof(XmFontList),
     Offset(help_font_list), (String)XtRImmediate, NULL},
    {XmtNtitleFontList, (String)XmCFontList, (String)XmRFontList, sizeof(XmFontList),
     XtOffsetOf(XmtHelpBoxRec, layout.font_list), (String)XtRCallProc,
     (XtPointer)defaultTitleFontList},
    {XmtNtitleForeground, (String)XtCForeground, (String)XtRPixel, sizeof(Pixel),
     Offset(title_foreground), (String)XtRCallProc, (XtPointer)defaultForeground},
    {XmtNhelpForeground, (String)XtCForeground, (String)XtRPixel, sizeof(Pixel),
     Offset(help_foreground), (String)XtRCallProc, (XtPointer)defaultForeground},
    {XmtNhelpBackground, (String)XtCBackground, (String)XtRPixel, sizeof(Pixel),
     Offset(help_background), (String)XtRCallProc, (XtPointer)defaultBackground},
    {(String)XmNmarginWidth, (String)XmCMarginWidth, (String)XmRHorizontalDimension,
     sizeof(Dimension), XtOffsetOf(XmtHelpBoxRec, bulletin_board.margin_width),
     (String)XtRImmediate, (XtPointer)5},
    {(String)XmNmarginHeight, (String)XmCMarginHeight, (String)XmRVerticalDimension,
     sizeof(Dimension), XtOffsetOf(XmtHelpBoxRec, bulletin_board.margin_height),
     (String)XtRImmediate, (XtPointer)5},
};
#undef Offset

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);

}  // namespace

static XmtHelpBoxClassRec xmtHelpBoxClassRec = {
    {
        (WidgetClass)&xmtLayoutClassRec,  // superclass
        (String) "XmtHelpBox",            // class_name
        sizeof(XmtHelpBoxRec),            // widget_size
        ClassInitialize,                  // class_initialize
        NULL,                             // class_part_initialize
        False,                            // class_inited
        Initialize,                       // initialize
        NULL,                             // initialize_hook
        XtInheritRealize,                 // realize
        NULL,                             // actions
        0,                                // num_actions
        resources,                        // resources
        XtNumber(resources),              // num_resources
        NULLQUARK,                        // xrm_class
        True,                             // compress_motion
        XtExposeCompressMaximal,          // compress_exposure
        True,                             // compress_enterleave
        False,                            // visible_interest
        Destroy,                          // destroy
        XtInheritResize,                  // resize
        XtInheritExpose,                  // expose
        SetValues,                        // set_values
        NULL,                             // set_values_hook
        XtInheritSetValuesAlmost,         // set_values_almost
        NULL,                             // get_values_hook
        XtInheritAcceptFocus,             // accept_focus
        XtVersion,                        // version
        NULL,                             // callback_private
        XtInheritTranslations,            // tm_table
        XtInheritQueryGeometry,           // query_geometry
        XtInheritDisplayAccelerator,      // display_accelerator
        NULL,                             // extension
    },
    {XtInheritGeometryManager, XtInheritChangeManaged, XtInheritInsertChild, XtInheritDeleteChild,
     NULL},
    {NULL, 0, sizeof(XmtLayoutConstraintsRec), NULL, NULL, NULL, NULL},
    {XtInheritTranslations, NULL, 0, NULL, 0, XmInheritParentProcess, NULL},
    {False, NULL, XmInheritFocusMovedProc, NULL},
    {NULL},
    {NULL},
};

WidgetClass xmtHelpBoxWidgetClass = (WidgetClass)&xmtHelpBoxClassRec;

namespace {

const char *kHelpImage = "_xmt_help";

// A question mark, 32 x 32.
unsigned char helpBits[] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf8, 0x1f, 0x00, 0x00, 0xfe, 0x7f, 0x00,
    0x00, 0x7f, 0xfe, 0x00, 0x80, 0x1f, 0xf8, 0x01, 0x80, 0x0f, 0xf0, 0x01, 0x80, 0x0f, 0xf0, 0x01,
    0x00, 0x00, 0xf0, 0x01, 0x00, 0x00, 0xf8, 0x01, 0x00, 0x00, 0xfc, 0x00, 0x00, 0x00, 0x7f, 0x00,
    0x00, 0x80, 0x1f, 0x00, 0x00, 0xc0, 0x07, 0x00, 0x00, 0xc0, 0x07, 0x00, 0x00, 0xc0, 0x07, 0x00,
    0x00, 0xc0, 0x07, 0x00, 0x00, 0xc0, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xc0, 0x07, 0x00, 0x00, 0xe0, 0x0f, 0x00, 0x00, 0xe0, 0x0f, 0x00, 0x00, 0xc0, 0x07, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

const char *kPagingAccelerators = "#override\n"
                                  "<Key>space:                PageDownOrRight(0)\n"
                                  "<Key>b:                    PageUpOrLeft(0)\n"
                                  "Ctrl<Key>v:                PageDownOrRight(0)\n"
                                  "Meta<Key>v:                PageUpOrLeft(0)\n"
                                  "~Shift ~Ctrl <Key>osfUp:   IncrementUpOrLeft(0)\n"
                                  "~Shift ~Ctrl <Key>osfDown: IncrementDownOrRight(0)\n"
                                  "~Shift Ctrl <Key>osfUp:\t   PageUpOrLeft(0)\n"
                                  "~Shift Ctrl <Key>osfDown:  PageDownOrRight(0)\n"
                                  "<Key>osfBeginLine:         TopOrBottom()\n"
                                  "<Key>osfEndLine:           TopOrBottom()\n"
                                  "<Key>osfPageUp:\t           PageUpOrLeft(0)\n"
                                  "<Key>osfPageDown:          PageDownOrRight(0)";

XmtHelpBoxPart *part(Widget w)
{
    return &((XmtHelpBoxWidget)w)->help_box;
}

void ClassInitialize()
{
    xmt::inheritTraits(xmtHelpBoxWidgetClass, xmBulletinBoardWidgetClass);
    XmtRegisterXbmData(kHelpImage, (char *)helpBits, NULL, 32, 32, -1, -1);
    XmtRegisterPixmapConverter();
    XmtRegisterFontListConverter();
}

// Looks a help node up for the box: its body and title replace the box's text and title.
void useNode(Widget w, String *text, String *title)
{
    XmtHelpBoxPart *p = part(w);
    XmtHelpNode *node = XmtHelpLookupNode(w, p->help_node);
    if (!node) {
        XmtWarningMsg("HelpBox", "badNode", "%s: help node '%s' is undefined.", XtName(w),
                      p->help_node);
        return;
    }
    *text = XmtHelpNodeGetBody(node);
    *title = XtNewString(node->title ? node->title : "");
}

Widget verticalScrollBar(Widget scrolled)
{
    Widget vsb = NULL;
    XtVaGetValues(scrolled, XmNverticalScrollBar, &vsb, NULL);
    return vsb;
}

// The text area shows visibleLines lines of the text, and the scroll bar only when needed.
void sizeTextArea(Widget w)
{
    XmtHelpBoxPart *p = part(w);
    XmtHelpBoxWidget hw = (XmtHelpBoxWidget)w;
    int lines = p->lines < 1 ? 1 : p->lines;
    int visible = p->visible_lines < 1 ? 1 : p->visible_lines;
    Dimension shadow = 0, sw_margin_w = 0, sw_margin_h = 0, spacing = 0;
    XtVaGetValues(p->scrolled, XmNshadowThickness, &shadow, XmNscrolledWindowMarginWidth,
                  &sw_margin_w, XmNscrolledWindowMarginHeight, &sw_margin_h, XmNspacing, &spacing,
                  NULL);
    int label_h = p->label->core.height, label_w = p->label->core.width;
    int height = (label_h - 4) * visible / lines + 4 + 2 * (shadow + sw_margin_h) +
                 hw->bulletin_board.margin_height;
    int width = label_w + 2 * (shadow + sw_margin_w) + hw->bulletin_board.margin_width;
    if (lines > visible) {
        Widget vsb = verticalScrollBar(p->scrolled);
        if (vsb) {
            Dimension hl = 0;
            XtVaGetValues(vsb, XmNhighlightThickness, &hl, NULL);
            width += vsb->core.width + 2 * hl + spacing;
        }
    }
    if (height < 1) height = 1;
    if (width < 1) width = 1;
    XtVaSetValues(p->scrolled, XmtNlayoutWidth, (Dimension)width, XmtNlayoutHeight,
                  (Dimension)height, NULL);
}

void setText(Widget w, const char *text)
{
    XmtHelpBoxPart *p = part(w);
    XmString s = XmtCreateXmString(text ? text : "");
    p->lines = s ? XmStringLineCount(s) : 1;
    XtVaSetValues(p->label, XmNlabelString, s, NULL);
    if (s) XmStringFree(s);
}

void setTitle(Widget w, const char *title)
{
    XmString s = XmtCreateXmString(title ? title : "");
    XtVaSetValues(part(w)->title_item, XmNlabelString, s, NULL);
    if (s) XmStringFree(s);
}

void scrollToTop(Widget w)
{
    Widget vsb = verticalScrollBar(part(w)->scrolled);
    if (!vsb) return;
    int value, slider, inc, page, minimum = 0;
    XmScrollBarGetValues(vsb, &value, &slider, &inc, &page);
    XtVaGetValues(vsb, XmNminimum, &minimum, NULL);
    if (value != minimum) XmScrollBarSetValues(vsb, minimum, slider, inc, page, True);
}

void okayPressed(Widget, XtPointer client, XtPointer)
{
    Widget box = (Widget)client;
    if (XtParent(box) && XtIsShell(XtParent(box))) XtUnmanageChild(box);
}

void Initialize(Widget, Widget w, ArgList, Cardinal *)
{
    XmtHelpBoxPart *p = part(w);
    p->own_pixmap = False;
    String node_text = NULL, node_title = NULL;
    if (p->help_node) {
        p->help_node = XtNewString(p->help_node);
        useNode(w, &node_text, &node_title);
    }
    const char *text = node_text ? node_text : p->help_text != unsetMarker ? p->help_text : "";
    const char *title = node_title ? node_title : p->help_title != unsetMarker ? p->help_title : "";
    if (p->help_pixmap == None || p->help_pixmap == XmUNSPECIFIED_PIXMAP) {
        p->help_pixmap = XmtLookupSimplePixmap(w, kHelpImage);
        p->own_pixmap = p->help_pixmap != None;
    }

    Arg args[12];
    Cardinal n = 0;
    XtSetArg(args[n], XmtNlayoutFrameType, XmtLayoutFrameBottom), n++;
    XtSetArg(args[n], XmtNlayoutFrameMargin, 5), n++;
    Widget row = XmtCreateLayoutRow(w, (String) "row", args, n);
    XtManageChild(row);

    n = 0;
    XtSetArg(args[n], XmtNlayoutIn, row), n++;
    XtSetArg(args[n], XmNpixmap, p->help_pixmap), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutCentered), n++;
    p->icon_item = XmtCreateLayoutPixmap(w, (String) "icon", args, n);
    XtManageChild(p->icon_item);

    n = 0;
    XtSetArg(args[n], XmtNlayoutIn, row), n++;
    Widget col = XmtCreateLayoutCol(w, (String) "col", args, n);
    XtManageChild(col);

    XmString title_string = XmtCreateXmString(title);
    n = 0;
    XtSetArg(args[n], XmtNlayoutIn, col), n++;
    XtSetArg(args[n], XmNlabelString, (XtArgVal)title_string), n++;
    XtSetArg(args[n], XtNforeground, p->title_foreground), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutCentered), n++;
    XtSetArg(args[n], XmtNlayoutMarginHeight, 0), n++;
    p->title_item = XmtCreateLayoutString(w, (String) "title", args, n);
    XtManageChild(p->title_item);
    if (title_string) XmStringFree(title_string);

    n = 0;
    XtSetArg(args[n], XmtNlayoutIn, col), n++;
    XtSetArg(args[n], XmNscrollingPolicy, XmAUTOMATIC), n++;
    XtSetArg(args[n], XmtNlayoutShrinkability, 10), n++;
    XtSetArg(args[n], XmtNlayoutMarginHeight, 0), n++;
    p->scrolled = XmCreateScrolledWindow(w, (String) "scrolled", args, n);
    XtManageChild(p->scrolled);

    XmString text_string = XmtCreateXmString(text);
    p->lines = text_string ? XmStringLineCount(text_string) : 1;
    n = 0;
    XtSetArg(args[n], XmNlabelString, (XtArgVal)text_string), n++;
    if (p->help_font_list) XtSetArg(args[n], XmNfontList, (XtArgVal)p->help_font_list), n++;
    XtSetArg(args[n], XtNforeground, p->help_foreground), n++;
    XtSetArg(args[n], XtNbackground, p->help_background), n++;
    XtSetArg(args[n], XmNalignment, XmALIGNMENT_BEGINNING), n++;
    p->label = XmCreateLabel(p->scrolled, (String) "helptext", args, n);
    XtManageChild(p->label);
    if (text_string) XmStringFree(text_string);
    Widget clip = NULL;
    XtVaGetValues(p->scrolled, XmNclipWindow, &clip, NULL);
    if (clip) XtVaSetValues(clip, XtNbackground, p->help_background, NULL);

    XmString okay_label = XmtCreateXmString(XmtLocalizeWidget(w, "Okay", "ok"));
    n = 0;
    XtSetArg(args[n], XmNlabelString, (XtArgVal)okay_label), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutFlushRight), n++;
    XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    XtSetArg(args[n], XmtNlayoutShrinkability, 0), n++;
    p->okay = XmCreatePushButton(w, (String) "okay", args, n);
    XtManageChild(p->okay);
    if (okay_label) XmStringFree(okay_label);
    XtAddCallback(p->okay, XmNactivateCallback, okayPressed, (XtPointer)w);
    XtVaSetValues(w, XmNdefaultButton, p->okay, NULL);

    // Paging the text from the keyboard while the Okay button has the focus.
    static XtAccelerators accelerators = XtParseAcceleratorTable(kPagingAccelerators);
    Widget vsb = verticalScrollBar(p->scrolled);
    if (vsb) {
        XtVaSetValues(vsb, XtNaccelerators, accelerators, NULL);
        XtInstallAccelerators(p->okay, vsb);
    }

    sizeTextArea(w);
    XtFree(node_text);
    XtFree(node_title);
    p->help_text = p->help_title = unsetMarker;
    p->help_font_list = NULL;
}

Boolean SetValues(Widget old, Widget, Widget w, ArgList, Cardinal *)
{
    XmtHelpBoxPart *o = part(old);
    XmtHelpBoxPart *p = part(w);
    bool resize = false;
    if (p->help_node != o->help_node) {
        XtFree(o->help_node);
        if (p->help_node) {
            p->help_node = XtNewString(p->help_node);
            String text = NULL, title = NULL;
            useNode(w, &text, &title);
            if (text) {
                setText(w, text);
                scrollToTop(w);
                resize = true;
            }
            if (title) setTitle(w, title);
            XtFree(text);
            XtFree(title);
        }
    }
    if (p->help_text != unsetMarker) {
        setText(w, p->help_text);
        scrollToTop(w);
        resize = true;
    }
    if (p->help_title != unsetMarker) setTitle(w, p->help_title);
    if (p->help_pixmap != o->help_pixmap) {
        if (o->own_pixmap) XmtReleasePixmap(w, o->help_pixmap);
        p->own_pixmap = False;
        XtVaSetValues(p->icon_item, XmNpixmap, p->help_pixmap, NULL);
    }
    if (p->title_foreground != o->title_foreground)
        XtVaSetValues(p->title_item, XtNforeground, p->title_foreground, NULL);
    if (p->help_foreground != o->help_foreground || p->help_background != o->help_background) {
        XtVaSetValues(p->label, XtNforeground, p->help_foreground, XtNbackground,
                      p->help_background, NULL);
        Widget clip = NULL;
        XtVaGetValues(p->scrolled, XmNclipWindow, &clip, NULL);
        if (clip) XtVaSetValues(clip, XtNbackground, p->help_background, NULL);
    }
    if (p->help_font_list) {
        XtVaSetValues(p->label, XmNfontList, p->help_font_list, NULL);
        resize = true;
    }
    if (p->visible_lines != o->visible_lines) resize = true;
    if (resize) sizeTextArea(w);
    p->help_text = p->help_title = unsetMarker;
    p->help_font_list = NULL;
    return False;
}

void Destroy(Widget w)
{
    XmtHelpBoxPart *p = part(w);
    if (p->own_pixmap && p->help_pixmap != None) XmtReleasePixmap(w, p->help_pixmap);
    p->own_pixmap = False;
    XtFree(p->help_node);
    p->help_node = NULL;
}

void destroyShell(Widget, XtPointer shell, XtPointer)
{
    Widget s = (Widget)shell;
    if (!s->core.being_destroyed) XtDestroyWidget(s);
}

}  // namespace

Widget XmtCreateHelpBox(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtHelpBoxWidgetClass, parent, args, n);
}

Widget XmtCreateHelpDialog(Widget parent, String name, ArgList args, Cardinal n)
{
    std::string shellName = std::string(name ? name : "") + "_shell";
    Arg a[1];
    XtSetArg(a[0], XmNallowShellResize, True);
    Widget shell = XmCreateDialogShell(parent, (String)shellName.c_str(), a, 1);
    Widget box = XtCreateWidget(name, xmtHelpBoxWidgetClass, shell, args, n);
    XtAddCallback(box, XtNdestroyCallback, destroyShell, (XtPointer)shell);
    return box;
}

void XmtRegisterHelp(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterWidgetConstructor((String) "XmtHelpBox", XmtCreateHelpBox);
    XmtRegisterPopupConstructor((String) "XmtHelpDialog", XmtCreateHelpDialog);
    XmtRegisterPopupConstructor((String) "XmtHelpBrowser", XmtCreateHelpBrowser);
}
