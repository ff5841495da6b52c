// The XmtWorkingBox widget: icon and message, progress scale and stop button in a layout.
#include "XmtWorkingBox.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmtLayoutP.h"
#include "XmtLookup.h"
#include "XmtShell.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/BulletinBP.h>
#include <Xm/DialogS.h>
#include <Xm/PushB.h>
#include <Xm/Scale.h>

#include <cstring>
#include <string>

namespace {

// The strings are not kept: after creation and each change they are this marker, so that any
// later value, even an equal one, is new.
char unsetMarker[] = "";

typedef struct {
    String message;
    String scale_label;
    String button_label;
    Pixmap icon;
    Boolean show_scale;
    Boolean show_button;
    int scale_value;
    int scale_min;
    int scale_max;
    Widget scale_widget;
    Widget button_widget;
    // private
    Widget icon_item;
    Widget separator;
    Boolean stop_pressed;
    Boolean own_icon;
} XmtWorkingBoxPart;

typedef struct _XmtWorkingBoxRec {
    CorePart core;
    CompositePart composite;
    ConstraintPart constraint;
    XmManagerPart manager;
    XmBulletinBoardPart bulletin_board;
    XmtLayoutPart layout;
    XmtWorkingBoxPart working_box;
} XmtWorkingBoxRec, *XmtWorkingBoxWidget;

typedef struct {
    XtPointer extension;
} XmtWorkingBoxClassPart;

typedef struct _XmtWorkingBoxClassRec {
    CoreClassPart core_class;
    CompositeClassPart composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart manager_class;
    XmBulletinBoardClassPart bulletin_board_class;
    XmtLayoutClassPart layout_class;
    XmtWorkingBoxClassPart working_box_class;
} XmtWorkingBoxClassRec;

#define Offset(field) XtOffsetOf(XmtWorkingBoxRec, working_box.field)
XtResource resources[] = {
    {(String)XmtNmessage, (String)XmtCMessage, (String)XtRString, sizeof(String), Offset(message),
     (String)XtRImmediate, (XtPointer)unsetMarker},
    {(String)XmtNscaleLabel, (String)XmtCScaleLabel, (String)XtRString, sizeof(String),
     Offset(scale_label), (String)XtRImmediate, (XtPointer)unsetMarker},
    {(String)XmtNbuttonLabel, (String)XmtCButtonLabel, (String)XtRString, sizeof(String),
     Offset(button_label), (String)XtRImmediate, (XtPointer)unsetMarker},
    {(String)XmtNicon, (String)XmtCIcon, (String)XtRPixmap, sizeof(Pixmap), Offset(icon),
     (String)XtRImmediate, (XtPointer)None},
    {(String)XmtNshowScale, (String)XmtCShowScale, (String)XtRBoolean, sizeof(Boolean),
     Offset(show_scale), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNshowButton, (String)XmtCShowButton, (String)XtRBoolean, sizeof(Boolean),
     Offset(show_button), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNscaleValue, (String)XmtCScaleValue, (String)XtRInt, sizeof(int),
     Offset(scale_value), (String)XtRImmediate, (XtPointer)0},
    {(String)XmtNscaleMin, (String)XmtCScaleMin, (String)XtRInt, sizeof(int), Offset(scale_min),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XmtNscaleMax, (String)XmtCScaleMax, (String)XtRInt, sizeof(int), Offset(scale_max),
     (String)XtRImmediate, (XtPointer)100},
    {(String)XmtNscaleWidget, (String) "ReadOnly", (String)XtRWidget, sizeof(Widget),
     Offset(scale_widget), (String)XtRImmediate, NULL},
    {(String)XmtNbuttonWidget, (String) "ReadOnly", (String)XtRWidget, sizeof(Widget),
     Offset(button_widget), (String)XtRImmediate, NULL},
};
#undef Offset

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);

}  // namespace

static XmtWorkingBoxClassRec xmtWorkingBoxClassRec = {
    {
        (WidgetClass)&xmtLayoutClassRec,  // superclass
        (String) "XmtWorkingBox",         // class_name
        sizeof(XmtWorkingBoxRec),         // widget_size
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

WidgetClass xmtWorkingBoxWidgetClass = (WidgetClass)&xmtWorkingBoxClassRec;

namespace {

const char *kClockImage = "_xmt_clock_image";

XmtWorkingBoxPart *part(Widget w)
{
    return &((XmtWorkingBoxWidget)w)->working_box;
}

void ClassInitialize()
{
    xmt::inheritTraits(xmtWorkingBoxWidgetClass, xmBulletinBoardWidgetClass);
    XmtImage *clock = XmtParseXpmData(_xmt_clock_image_data);
    if (clock) XmtRegisterImage(kClockImage, clock);
}

void stopPressed(Widget, XtPointer client, XtPointer)
{
    part((Widget)client)->stop_pressed = True;
}

void setCaption(Widget item, const char *text)
{
    XmString s = text ? XmtCreateXmString(text) : NULL;
    XtVaSetValues(item, XmtNlayoutCaption, s, NULL);
    if (s) XmStringFree(s);
}

void setManaged(Widget w, bool managed)
{
    if (!w) return;
    if (managed)
        XtManageChild(w);
    else
        XtUnmanageChild(w);
}

// The clock in the standard colours of the application (its symbolic colours).
Pixmap clockPixmap(Widget w)
{
    return XmtLookupSimplePixmap(w, kClockImage);
}

void Initialize(Widget, Widget w, ArgList, Cardinal *)
{
    XmtWorkingBoxPart *p = part(w);
    p->stop_pressed = False;
    p->own_icon = False;
    // 1. icon
    if (p->icon == None || p->icon == XmUNSPECIFIED_PIXMAP) {
        p->icon = clockPixmap(w);
        p->own_icon = p->icon != None;
    }
    // 2. localised defaults
    const char *scaleLabel = p->scale_label != unsetMarker
                                 ? p->scale_label
                                 : XmtLocalizeWidget(w, "% Complete", "scaleLabel");
    const char *buttonLabel =
        p->button_label != unsetMarker ? p->button_label : XmtLocalizeWidget(w, "Stop", "stop");
    const char *message = p->message != unsetMarker ? p->message : NULL;

    // 3. the icon with the message as its caption
    XmString caption = message ? XmtCreateXmString(message) : NULL;
    Arg args[12];
    Cardinal n = 0;
    XtSetArg(args[n], XmNpixmap, p->icon), n++;
    XtSetArg(args[n], XmtNlayoutCaption, (XtArgVal)caption), n++;
    XtSetArg(args[n], XmtNlayoutCaptionPosition, XmtLayoutRight), n++;
    XtSetArg(args[n], XmtNlayoutCaptionJustification, XmtLayoutFlushTop), n++;
    XtSetArg(args[n], XmtNlayoutCaptionMargin, 15), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutFlushTop), n++;
    XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    p->icon_item = XmtCreateLayoutPixmap(w, (String) "icon", args, n);
    XtManageChild(p->icon_item);
    if (caption) XmStringFree(caption);

    // 4. the scale, for display only
    XmString scaleCaption = XmtCreateXmString(scaleLabel);
    n = 0;
    XtSetArg(args[n], XmNorientation, XmHORIZONTAL), n++;
    XtSetArg(args[n], XmNshowValue, True), n++;
    XtSetArg(args[n], XmNvalue, p->scale_value), n++;
    XtSetArg(args[n], XmNminimum, p->scale_min), n++;
    XtSetArg(args[n], XmNmaximum, p->scale_max), n++;
    XtSetArg(args[n], XmNhighlightThickness, 0), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutFilled), n++;
    XtSetArg(args[n], XmtNlayoutCaption, (XtArgVal)scaleCaption), n++;
    XtSetArg(args[n], XmtNlayoutCaptionJustification, XmtLayoutFlushRight), n++;
    XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    p->scale_widget = XmCreateScale(w, (String) "scale", args, n);
    XtSetSensitive(p->scale_widget, False);
    setManaged(p->scale_widget, p->show_scale);
    if (scaleCaption) XmStringFree(scaleCaption);

    // 5. separator and stop button
    n = 0;
    XtSetArg(args[n], XmNorientation, XmHORIZONTAL), n++;
    p->separator = XmtCreateLayoutSeparator(w, (String) "separator", args, n);
    XmString label = XmtCreateXmString(buttonLabel);
    n = 0;
    XtSetArg(args[n], XmNlabelString, (XtArgVal)label), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutFlushRight), n++;
    XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    p->button_widget = XmCreatePushButton(w, (String) "button", args, n);
    XtAddCallback(p->button_widget, XmNactivateCallback, stopPressed, (XtPointer)w);
    if (label) XmStringFree(label);
    setManaged(p->separator, p->show_button);
    setManaged(p->button_widget, p->show_button);

    // 6. the strings are not kept
    p->message = p->scale_label = p->button_label = unsetMarker;
}

Boolean SetValues(Widget old, Widget, Widget w, ArgList, Cardinal *)
{
    XmtWorkingBoxPart *o = part(old);
    XmtWorkingBoxPart *p = part(w);
    if (p->message != unsetMarker) setCaption(p->icon_item, p->message);
    if (p->scale_label != unsetMarker) setCaption(p->scale_widget, p->scale_label);
    if (p->button_label != unsetMarker && p->button_label) {
        XmString s = XmtCreateXmString(p->button_label);
        XtVaSetValues(p->button_widget, XmNlabelString, s, NULL);
        XmStringFree(s);
    }
    p->message = p->scale_label = p->button_label = unsetMarker;
    if (p->icon != o->icon) {
        if (o->own_icon) XmtReleasePixmap(w, o->icon);
        p->own_icon = False;
        XtVaSetValues(p->icon_item, XmNpixmap, p->icon, NULL);
    }
    if (p->show_scale != o->show_scale) setManaged(p->scale_widget, p->show_scale);
    if (p->show_button != o->show_button) {
        setManaged(p->separator, p->show_button);
        setManaged(p->button_widget, p->show_button);
    }
    if (p->scale_value != o->scale_value || p->scale_min != o->scale_min ||
        p->scale_max != o->scale_max)
        XtVaSetValues(p->scale_widget, XmNminimum, p->scale_min, XmNmaximum, p->scale_max, XmNvalue,
                      p->scale_value, NULL);
    return False;
}

void Destroy(Widget w)
{
    XmtWorkingBoxPart *p = part(w);
    if (p->own_icon && p->icon != None) XmtReleasePixmap(w, p->icon);
    p->own_icon = False;
}

void destroyShell(Widget, XtPointer shell, XtPointer)
{
    Widget s = (Widget)shell;
    if (!s->core.being_destroyed) XtDestroyWidget(s);
}

bool boxEvent(Widget w, const XEvent &e)
{
    XmtWorkingBoxPart *p = part(w);
    Window win = e.xany.window;
    return win == XtWindow(w) ||
           (p->button_widget && XtIsRealized(p->button_widget) &&
            win == XtWindow(p->button_widget)) ||
           (p->scale_widget && XtIsRealized(p->scale_widget) && win == XtWindow(p->scale_widget));
}

}  // namespace

Widget XmtCreateWorkingBox(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtWorkingBoxWidgetClass, parent, args, n);
}

Widget XmtCreateWorkingDialog(Widget parent, String name, ArgList args, Cardinal n)
{
    std::string shellName = std::string(name ? name : "") + "_shell";
    Arg a[1];
    XtSetArg(a[0], XmNallowShellResize, True);
    Widget shell = XmCreateDialogShell(parent, (String)shellName.c_str(), a, 1);
    Widget box = XtCreateWidget(name, xmtWorkingBoxWidgetClass, shell, args, n);
    XtAddCallback(box, XtNdestroyCallback, destroyShell, (XtPointer)shell);
    return box;
}

void XmtWorkingBoxSetScaleValue(Widget w, int value)
{
    XmtAssertWidgetClass(w, xmtWorkingBoxWidgetClass, "XmtWorkingBoxSetScaleValue");
    XmtWorkingBoxPart *p = part(w);
    if (value == p->scale_value) return;
    p->scale_value = value;
    XtVaSetValues(p->scale_widget, XmNvalue, value, NULL);
    XFlush(XtDisplay(w));
}

Boolean XmtWorkingBoxHandleEvents(Widget w)
{
    XmtAssertWidgetClass(w, xmtWorkingBoxWidgetClass, "XmtWorkingBoxHandleEvents");
    if (!XtIsRealized(w)) return False;
    Display *dpy = XtDisplay(w);
    XSync(dpy, False);
    // Dispatch the box's own events wherever they stand in the queue; events of other windows
    // stay queued (and the loop ends) instead of blocking the ones behind them.
    XEvent e;
    while (XCheckIfEvent(
        dpy, &e,
        [](Display *, XEvent *ev, XPointer box) -> Bool { return boxEvent((Widget)box, *ev); },
        (XPointer)w))
        XtDispatchEvent(&e);
    XmUpdateDisplay(w);
    XmtDiscardButtonEvents(w);
    XmtDiscardKeyPressEvents(w);
    XmtWorkingBoxPart *p = part(w);
    if (p->stop_pressed) {
        p->stop_pressed = False;
        return True;
    }
    return False;
}

void XmtRegisterWorkingBox(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterWidgetConstructor((String) "XmtWorkingBox", XmtCreateWorkingBox);
    XmtRegisterPopupConstructor((String) "XmtWorkingDialog", XmtCreateWorkingDialog);
}
