// The XmtChooser widget: radio, check, palette, list, option and button-box choosers with item
// values, symbol binding and an insensitivity mask.
#include "XmtChooser.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtLayoutP.h"
#include "XmtSymbols.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/RowColumnP.h>
#include <Xm/ToggleB.h>
#include <Xm/XmP.h>

#include <cstring>
#include <string>

namespace {

typedef struct {
    // resources
    int chooser_type;
    int num_items;
    String *strings;
    Pixmap *pixmaps;
    Pixmap *select_pixmaps;
    Pixmap *insensitive_pixmaps;
    XtPointer values;
    String *value_strings;
    String value_type;
    int value_size;
    XmFontList font_list;
    int visible_items;
    int state;
    String symbol_name;
    unsigned char label_type;
    XtCallbackList value_changed_callback;
    WidgetList item_widgets;
    // private
    Widget list;
    Widget pane;
    Widget option;
    XmtSymbol symbol;
    Boolean setting;
    unsigned int insensitive;     // bit i: item i insensitive (first 32 items)
    String *value_string_copies;  // the values of a "String" chooser point into these
    int num_value_strings;
} XmtChooserPart;

typedef struct _XmtChooserRec {
    CorePart core;
    CompositePart composite;
    ConstraintPart constraint;
    XmManagerPart manager;
    XmRowColumnPart row_column;
    XmtChooserPart chooser;
} XmtChooserRec, *XmtChooserWidget;

typedef struct {
    XtPointer extension;
} XmtChooserClassPart;

typedef struct _XmtChooserClassRec {
    CoreClassPart core_class;
    CompositeClassPart composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart manager_class;
    XmRowColumnClassPart row_column_class;
    XmtChooserClassPart chooser_class;
} XmtChooserClassRec;

const char *kName = "XmtChooser";

#define Offset(field) XtOffsetOf(XmtChooserRec, chooser.field)
XtResource resources[] = {
    {(String)XmtNchooserType, (String)XmtCChooserType, (String)XmtRXmtChooserType, sizeof(int),
     Offset(chooser_type), (String)XtRImmediate, (XtPointer)XmtChooserRadioBox},
    {(String)XmtNnumItems, (String)XmtCNumItems, (String)XtRInt, sizeof(int), Offset(num_items),
     (String)XtRImmediate, (XtPointer)-1},
    {(String)XmtNstrings, (String)XmtCStrings, (String)XmtRStringList, sizeof(String *),
     Offset(strings), (String)XtRImmediate, NULL},
    {(String)XmtNpixmaps, (String)XmtCPixmaps, (String)XmtRPixmapList, sizeof(Pixmap *),
     Offset(pixmaps), (String)XtRImmediate, NULL},
    {(String)XmtNselectPixmaps, (String)XmtCSelectPixmaps, (String)XmtRPixmapList, sizeof(Pixmap *),
     Offset(select_pixmaps), (String)XtRImmediate, NULL},
    {(String)XmtNinsensitivePixmaps, (String)XmtCInsensitivePixmaps, (String)XmtRPixmapList,
     sizeof(Pixmap *), Offset(insensitive_pixmaps), (String)XtRImmediate, NULL},
    {(String)XmtNvalues, (String)XmtCValues, (String)XtRPointer, sizeof(XtPointer), Offset(values),
     (String)XtRImmediate, NULL},
    {(String)XmtNvalueStrings, (String)XmtCValueStrings, (String)XmtRStringList, sizeof(String *),
     Offset(value_strings), (String)XtRImmediate, NULL},
    {(String)XmtNvalueType, (String)XmtCValueType, (String)XtRString, sizeof(String),
     Offset(value_type), (String)XtRImmediate, NULL},
    {(String)XmtNvalueSize, (String)XmtCValueSize, (String)XtRInt, sizeof(int), Offset(value_size),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XmNfontList, (String)XmCFontList, (String)XmRFontList, sizeof(XmFontList),
     Offset(font_list), (String)XtRImmediate, NULL},
    {(String)XmtNvisibleItems, (String)XmtCVisibleItems, (String)XtRInt, sizeof(int),
     Offset(visible_items), (String)XtRImmediate, (XtPointer)8},
    {(String)XmtNstate, (String)XmtCState, (String)XtRInt, sizeof(int), Offset(state),
     (String)XtRImmediate, (XtPointer)0},
    {(String)XmtNsymbolName, (String)XmtCSymbolName, (String)XtRString, sizeof(String),
     Offset(symbol_name), (String)XtRImmediate, NULL},
    {(String)XmNlabelType, (String)XmCLabelType, (String)XmRLabelType, sizeof(unsigned char),
     Offset(label_type), (String)XtRImmediate, (XtPointer)XmSTRING},
    {(String)XmNvalueChangedCallback, (String)XtCCallback, (String)XtRCallback,
     sizeof(XtCallbackList), Offset(value_changed_callback), (String)XtRImmediate, NULL},
    {(String)XmtNitemWidgets, (String)XmtCReadOnly, (String)XtRWidgetList, sizeof(WidgetList),
     Offset(item_widgets), (String)XtRImmediate, NULL},
    {(String)XmNadjustLast, (String)XmCAdjustLast, (String)XtRBoolean, sizeof(Boolean),
     XtOffsetOf(XmtChooserRec, row_column.adjust_last), (String)XtRImmediate, (XtPointer)False},
    {(String)XmNpacking, (String)XmCPacking, (String)XmRPacking, sizeof(unsigned char),
     XtOffsetOf(XmtChooserRec, row_column.packing), (String)XtRImmediate, (XtPointer)XmPACK_COLUMN},
};
#undef Offset

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);

}  // namespace

static XmtChooserClassRec xmtChooserClassRec = {
    {
        (WidgetClass)&xmRowColumnClassRec,  // superclass
        (String) "XmtChooser",              // class_name
        sizeof(XmtChooserRec),              // widget_size
        ClassInitialize,                    // class_initialize
        NULL,                               // class_part_initialize
        False,                              // class_inited
        Initialize,                         // initialize
        NULL,                               // initialize_hook
        XtInheritRealize,                   // realize
        NULL,                               // actions
        0,                                  // num_actions
        resources,                          // resources
        XtNumber(resources),                // num_resources
        NULLQUARK,                          // xrm_class
        True,                               // compress_motion
        XtExposeCompressMaximal,            // compress_exposure
        True,                               // compress_enterleave
        False,                              // visible_interest
        Destroy,                            // destroy
        XtInheritResize,                    // resize
        XtInheritExpose,                    // expose
        SetValues,                          // set_values
        NULL,                               // set_values_hook
        XtInheritSetValuesAlmost,           // set_values_almost
        NULL,                               // get_values_hook
        XtInheritAcceptFocus,               // accept_focus
        XtVersion,                          // version
        NULL,                               // callback_private
        XtInheritTranslations,              // tm_table
        XtInheritQueryGeometry,             // query_geometry
        XtInheritDisplayAccelerator,        // display_accelerator
        NULL,                               // extension
    },
    {
        XtInheritGeometryManager,  // geometry_manager
        XtInheritChangeManaged,    // change_managed
        XtInheritInsertChild,      // insert_child
        XtInheritDeleteChild,      // delete_child
        NULL,                      // extension
    },
    {
        NULL,                              // resources
        0,                                 // num_resources
        sizeof(XmRowColumnConstraintRec),  // constraint_size
        NULL,                              // initialize
        NULL,                              // destroy
        NULL,                              // set_values
        NULL,                              // extension
    },
    {
        XtInheritTranslations,   // translations
        NULL,                    // syn_resources
        0,                       // num_syn_resources
        NULL,                    // syn_constraint_resources
        0,                       // num_syn_constraint_resources
        XmInheritParentProcess,  // parent_process
        NULL,                    // extension
    },
    {
        XmInheritMenuProceduresProc,  // menuProcedures
        XmInheritArmAndActivateProc,  // armAndActivate
        XmInheritMenuTraversalProc,   // traversalHandler
        NULL,                         // extension
    },
    {NULL},
};

WidgetClass xmtChooserWidgetClass = (WidgetClass)&xmtChooserClassRec;

namespace {

XmtChooserPart *part(Widget w)
{
    return &((XmtChooserWidget)w)->chooser;
}

String typeNames[] = {(String) "ButtonBox",    (String) "CheckBox",    (String) "CheckList",
                      (String) "CheckPalette", (String) "Option",      (String) "RadioBox",
                      (String) "RadioList",    (String) "RadioPalette"};
int typeValues[] = {XmtChooserButtonBox,    XmtChooserCheckBox,    XmtChooserCheckList,
                    XmtChooserCheckPalette, XmtChooserOption,      XmtChooserRadioBox,
                    XmtChooserRadioList,    XmtChooserRadioPalette};
String typePrefixes[] = {(String) "Xmt", (String) "Chooser", NULL};

void ClassInitialize()
{
    xmt::inheritTraits(xmtChooserWidgetClass, xmRowColumnWidgetClass);
    XmtRegisterEnumConverter((String)XmtRXmtChooserType, typeNames, typeValues, XtNumber(typeNames),
                             typePrefixes);
    XmtRegisterStringListConverter();
    XmtRegisterPixmapListConverter();
}

bool isCheck(int t)
{
    return t == XmtChooserCheckBox || t == XmtChooserCheckPalette || t == XmtChooserCheckList;
}
bool isIndex(int t)
{
    return t == XmtChooserRadioBox || t == XmtChooserRadioPalette || t == XmtChooserRadioList ||
           t == XmtChooserOption;
}
bool isList(int t)
{
    return t == XmtChooserRadioList || t == XmtChooserCheckList;
}
bool isToggle(int t)
{
    return t <= XmtChooserCheckPalette;
}
bool isPalette(int t)
{
    return t == XmtChooserRadioPalette || t == XmtChooserCheckPalette;
}

unsigned bit(int i)
{
    return (i >= 0 && i < 32) ? (1u << i) : 0u;
}

bool checkIndex(Widget w, int item)
{
    if (item >= 0 && item < part(w)->num_items) return true;
    XmtWarningMsg(kName, "bounds", "Widget '%s' has %d items.  Item %d requested.", XtName(w),
                  part(w)->num_items, item);
    return false;
}

bool isStringType(XmtChooserPart *p)
{
    return p->value_type && strcmp(p->value_type, XtRString) == 0;
}

XtPointer valueAt(XmtChooserPart *p, int i)
{
    if (!p->values || i < 0 || i >= p->num_items) return NULL;
    return (XtPointer)((char *)p->values + (size_t)i * (size_t)p->value_size);
}

// ------------------------------------------------------------------- showing the state

void showState(Widget w)
{
    XmtChooserPart *p = part(w);
    if (p->num_items == 0) return;
    bool valid = p->state >= 0 && p->state < p->num_items;
    switch (p->chooser_type) {
    case XmtChooserRadioList:
        XmListDeselectAllItems(p->list);
        if (valid) XmListSelectPos(p->list, p->state + 1, False);
        break;
    case XmtChooserCheckList:
        XmListDeselectAllItems(p->list);
        for (int i = 0; i < p->num_items && i < 32; ++i)
            if ((unsigned)p->state & bit(i)) XmListSelectPos(p->list, i + 1, False);
        break;
    case XmtChooserOption:
        if (valid) XtVaSetValues(p->option, XmNmenuHistory, p->item_widgets[p->state], NULL);
        break;
    case XmtChooserCheckBox:
    case XmtChooserCheckPalette:
        for (int i = 0; i < p->num_items; ++i)
            XmToggleButtonSetState(p->item_widgets[i], ((unsigned)p->state & bit(i)) != 0, False);
        break;
    case XmtChooserRadioBox:
    case XmtChooserRadioPalette:
        for (int i = 0; i < p->num_items; ++i)
            XmToggleButtonSetState(p->item_widgets[i], False, False);
        if (valid) XmToggleButtonSetState(p->item_widgets[p->state], True, False);
        break;
    default: break;
    }
}

// ------------------------------------------------------------------- symbol

void symbolChanged(XmtSymbol, XtPointer client, XtArgVal value)
{
    Widget w = (Widget)client;
    XmtChooserPart *p = part(w);
    if (p->setting) return;
    p->state = (int)value;
    showState(w);
}

void bindSymbol(Widget w)
{
    XmtChooserPart *p = part(w);
    p->symbol = NULL;
    if (!p->symbol_name) return;
    XmtSymbol s = XmtLookupSymbol(p->symbol_name);
    if (!s) {
        XmtWarningMsg(kName, "badSymbol", "%s: symbol '%s' is undefined.", XtName(w),
                      p->symbol_name);
        return;
    }
    if (XmtSymbolSize(s) != 4) {
        XmtWarningMsg(kName, "symbolSize", "%s: symbol '%s' has wrong size;\n\tshould be int.",
                      XtName(w), p->symbol_name);
        return;
    }
    p->symbol = s;
    XmtSymbolAddCallback(s, symbolChanged, (XtPointer)w);
    int v = 0;
    XmtSymbolGetValue(s, (XtPointer)&v);
    p->state = v;
}

void unbindSymbol(Widget w)
{
    XmtChooserPart *p = part(w);
    if (p->symbol) XmtSymbolRemoveCallback(p->symbol, symbolChanged, (XtPointer)w);
    p->symbol = NULL;
}

// ------------------------------------------------------------------- user action

void callChanged(Widget w, int state, int item)
{
    XmtChooserPart *p = part(w);
    XmtChooserCallbackStruct cbs;
    cbs.state = state;
    cbs.item = item;
    cbs.valuep = (p->values && item >= 0) ? valueAt(p, item) : NULL;
    XtCallCallbackList(w, p->value_changed_callback, &cbs);
}

void userAction(Widget w, int state, int item)
{
    XmtChooserPart *p = part(w);
    if (p->chooser_type != XmtChooserButtonBox) p->state = state;
    if (p->symbol && p->chooser_type != XmtChooserButtonBox) {
        p->setting = True;
        XmtSymbolSetValue(p->symbol, (XtArgVal)p->state);
        p->setting = False;
    }
    callChanged(w, p->chooser_type == XmtChooserButtonBox ? -1 : p->state, item);
}

void listAction(Widget list, XtPointer client, XtPointer call)
{
    Widget w = (Widget)client;
    XmtChooserPart *p = part(w);
    XmListCallbackStruct *cbs = (XmListCallbackStruct *)call;
    int acted = cbs->item_position - 1;
    if ((p->insensitive & bit(acted)) != 0) {
        showState(w);
        return;
    }
    if (p->chooser_type == XmtChooserRadioList) {
        userAction(w, acted, acted);
    } else {
        unsigned mask = 0;
        int *positions = NULL, count = 0;
        if (XmListGetSelectedPos(list, &positions, &count)) {
            for (int i = 0; i < count; ++i) mask |= bit(positions[i] - 1);
            XtFree((char *)positions);
        }
        userAction(w, (int)mask, acted);
    }
}

int buttonIndex(Widget w, Widget button)
{
    XmtChooserPart *p = part(w);
    for (int i = 0; i < p->num_items; ++i)
        if (p->item_widgets[i] == button) return i;
    return -1;
}

void buttonAction(Widget button, XtPointer client, XtPointer)
{
    Widget w = (Widget)client;
    XmtChooserPart *p = part(w);
    int index = buttonIndex(w, button);
    if (index < 0) return;
    int state = p->state;
    switch (p->chooser_type) {
    case XmtChooserCheckBox:
    case XmtChooserCheckPalette: state = (int)((unsigned)p->state ^ bit(index)); break;
    case XmtChooserRadioBox:
    case XmtChooserRadioPalette:
        if (index == p->state) {
            XmToggleButtonSetState(button, True, False);
        } else if (p->state >= 0 && p->state < p->num_items) {
            XmToggleButtonSetState(p->item_widgets[p->state], False, False);
        }
        state = index;
        break;
    case XmtChooserOption: state = index; break;
    default: break;
    }
    userAction(w, state, index);
}

// ------------------------------------------------------------------- values

void freeValues(XmtChooserPart *p)
{
    XtFree((char *)p->values);
    p->values = NULL;
    if (p->value_string_copies) {
        for (int i = 0; i < p->num_value_strings; ++i) XtFree(p->value_string_copies[i]);
        XtFree((char *)p->value_string_copies);
    }
    p->value_string_copies = NULL;
    p->num_value_strings = 0;
}

// Takes given values or value strings (the resources as set) into private copies.
void takeValues(Widget w, XtPointer given, String *strings)
{
    XmtChooserPart *p = part(w);
    p->values = NULL;
    p->value_string_copies = NULL;
    p->num_value_strings = 0;
    if (!given && !strings) return;
    if (isCheck(p->chooser_type)) {
        XmtWarningMsg(kName, "badType",
                      "%s: XmtNvalues and XmtNvalueStrings resources ignored\n\twhen "
                      "XmtNchooserType is CheckBox, CheckPalette or CheckList",
                      XtName(w));
        return;
    }
    if (!p->value_type || (p->value_size <= 0 && !isStringType(p))) {
        XmtWarningMsg(kName, "badValues",
                      "%s: can't set XmtNvalues or XmtNvalueStrings without\n\talso setting "
                      "XmtNvalueType and XmtNvalueSize resources",
                      XtName(w));
        return;
    }
    if (isStringType(p)) p->value_size = sizeof(String);
    size_t size = (size_t)p->value_size;
    size_t n = (size_t)p->num_items;
    if (given) {
        p->values = (XtPointer)XtCalloc((Cardinal)(n ? n : 1), (Cardinal)size);
        memcpy(p->values, given, n * size);
        return;
    }
    // Value strings: those past the list's end stay zero.
    int count = 0;
    while (strings[count]) ++count;
    p->values = (XtPointer)XtCalloc((Cardinal)(n ? n : 1), (Cardinal)size);
    if (isStringType(p)) {
        int m = count < p->num_items ? count : p->num_items;
        p->value_string_copies = (String *)XtCalloc((Cardinal)(m ? m : 1), sizeof(String));
        p->num_value_strings = m;
        for (int i = 0; i < m; ++i) {
            p->value_string_copies[i] = XtNewString(strings[i]);
            ((String *)p->values)[i] = p->value_string_copies[i];
        }
        return;
    }
    for (int i = 0; i < p->num_items && i < count; ++i) {
        XrmValue from, to;
        from.addr = (XPointer)strings[i];
        from.size = (unsigned)strlen(strings[i]) + 1;
        to.addr = NULL;
        to.size = 0;
        if (!XtConvertAndStore(w, XtRString, &from, p->value_type, &to) || !to.addr) {
            XmtWarningMsg(kName, "convert", "%s: conversion failed for item %d of XmtNvalueStrings",
                          XtName(w), i);
            continue;
        }
        if (to.size != size) {
            XmtWarningMsg(kName, "badSize",
                          "%s: size of converted values not equal to XmtNvalueSize", XtName(w));
            freeValues(p);
            return;
        }
        memcpy((char *)p->values + (size_t)i * size, to.addr, size);
    }
}

// ------------------------------------------------------------------- creation

void setLayoutSensitive(Widget w)
{
    Widget parent = XtParent(w);
    if (!parent || !XtIsSubclass(parent, xmtLayoutWidgetClass) || !w->core.constraints) return;
    XmtLayoutConstraintsOf(w)->sensitive = XtIsSensitive(w);
    if (XtIsRealized(parent)) XClearArea(XtDisplay(parent), XtWindow(parent), 0, 0, 0, 0, True);
}

void createItems(Widget w)
{
    XmtChooserPart *p = part(w);
    int n = p->num_items;
    bool pixmapLabels = p->label_type == XmPIXMAP;
    XmString *labels = (XmString *)XtCalloc((Cardinal)(n ? n : 1), sizeof(XmString));
    if (!pixmapLabels)
        for (int i = 0; i < n; ++i)
            labels[i] = XmtCreateXmString(p->strings ? p->strings[i] : NULL);

    if (isList(p->chooser_type)) {
        Arg args[6];
        Cardinal m = 0;
        XtSetArg(args[m], XmNitems, (XtArgVal)labels), m++;
        XtSetArg(args[m], XmNitemCount, n), m++;
        XtSetArg(args[m], XmNvisibleItemCount, p->visible_items), m++;
        XtSetArg(args[m], XmNfontList, (XtArgVal)p->font_list), m++;
        XtSetArg(args[m], XmNselectionPolicy,
                 p->chooser_type == XmtChooserRadioList ? XmBROWSE_SELECT : XmMULTIPLE_SELECT),
            m++;
        p->list = XmCreateScrolledList(w, (String) "list", args, m);
        XtAddCallback(p->list,
                      p->chooser_type == XmtChooserRadioList ? XmNbrowseSelectionCallback
                                                             : XmNmultipleSelectionCallback,
                      listAction, (XtPointer)w);
        XtManageChild(p->list);
    } else {
        Widget itemParent = w;
        if (p->chooser_type == XmtChooserOption) {
            p->pane = XmCreatePulldownMenu(w, (String) "pane", NULL, 0);
            Arg a[1];
            XtSetArg(a[0], XmNsubMenuId, (XtArgVal)p->pane);
            p->option = XmCreateOptionMenu(w, (String) "option", a, 1);
            XtUnmanageChild(XmOptionLabelGadget(p->option));
            XtManageChild(p->option);
            XtVaSetValues(XmOptionButtonGadget(p->option), XmNfontList, p->font_list, NULL);
            itemParent = p->pane;
        }
        p->item_widgets = (WidgetList)XtCalloc((Cardinal)(n ? n : 1), sizeof(Widget));
        for (int i = 0; i < n; ++i) {
            char name[32];
            snprintf(name, sizeof name, "item%d", i);
            Arg args[12];
            Cardinal m = 0;
            XtSetArg(args[m], XmNlabelType, p->label_type), m++;
            XtSetArg(args[m], XmNfontList, (XtArgVal)p->font_list), m++;
            if (pixmapLabels) {
                XtSetArg(args[m], XmNlabelPixmap, p->pixmaps[i]), m++;
                if (p->select_pixmaps)
                    XtSetArg(args[m], XmNselectPixmap, p->select_pixmaps[i]), m++;
                if (p->insensitive_pixmaps) {
                    XtSetArg(args[m], XmNlabelInsensitivePixmap, p->insensitive_pixmaps[i]), m++;
                    if (isToggle(p->chooser_type))
                        XtSetArg(args[m], XmNselectInsensitivePixmap, p->insensitive_pixmaps[i]),
                            m++;
                }
            } else {
                XtSetArg(args[m], XmNlabelString, (XtArgVal)labels[i]), m++;
            }
            Widget b;
            if (isToggle(p->chooser_type)) {
                XtSetArg(args[m], XmNset, False), m++;
                if (p->chooser_type == XmtChooserRadioBox)
                    XtSetArg(args[m], XmNindicatorType, XmONE_OF_MANY), m++;
                else if (p->chooser_type == XmtChooserCheckBox)
                    XtSetArg(args[m], XmNindicatorType, XmN_OF_MANY), m++;
                else {
                    XtSetArg(args[m], XmNindicatorOn, False), m++;
                    XtSetArg(args[m], XmNshadowThickness, 2), m++;
                }
                b = XmCreateToggleButton(itemParent, name, args, m);
                XtAddCallback(b, XmNvalueChangedCallback, buttonAction, (XtPointer)w);
            } else {
                b = XmCreatePushButton(itemParent, name, args, m);
                XtAddCallback(b, XmNactivateCallback, buttonAction, (XtPointer)w);
            }
            p->item_widgets[i] = b;
        }
        if (n > 0) XtManageChildren(p->item_widgets, (Cardinal)n);
    }
    if (!pixmapLabels)
        for (int i = 0; i < n; ++i)
            if (labels[i]) XmStringFree(labels[i]);
    XtFree((char *)labels);
}

void Initialize(Widget, Widget w, ArgList, Cardinal *)
{
    XmtChooserPart *p = part(w);
    p->list = p->pane = p->option = NULL;
    p->symbol = NULL;
    p->setting = False;
    p->insensitive = 0;
    p->item_widgets = NULL;
    p->value_string_copies = NULL;
    p->num_value_strings = 0;
    if (p->chooser_type < XmtChooserRadioBox || p->chooser_type > XmtChooserButtonBox)
        p->chooser_type = XmtChooserRadioBox;

    // 1. pixmap labels are for buttons only
    if (p->label_type == XmPIXMAP && isList(p->chooser_type)) {
        XmtWarningMsg(kName, "pixmapType", "%s: XmtNlabelType must be XmSTRING for XmList types.",
                      XtName(w));
        p->label_type = XmSTRING;
    }
    if (p->label_type != XmPIXMAP) p->label_type = XmSTRING;
    // 2. palettes have no spacing; the font list
    if (isPalette(p->chooser_type)) ((XmtChooserWidget)w)->row_column.spacing = 0;
    p->font_list = XmFontListCopy(p->font_list ? p->font_list
                                               : XmeGetDefaultRenderTable(w, XmBUTTON_FONTLIST));
    // 3. sensitivity
    if (!XtIsSensitive(w)) setLayoutSensitive(w);
    // 4. the number of items
    bool pixmapLabels = p->label_type == XmPIXMAP;
    int count = 0;
    if (pixmapLabels ? p->pixmaps != NULL : p->strings != NULL) {
        if (pixmapLabels) {
            // A pixmap list ends in None (a pixmap that failed is the unspecified pixmap).
            while ((p->num_items < 0 || count < p->num_items) && p->pixmaps[count] != 0) ++count;
        } else {
            while ((p->num_items < 0 || count < p->num_items) && p->strings[count]) ++count;
        }
    }
    if (isCheck(p->chooser_type) && count > 32) {
        XmtWarningMsg(kName, "tooManyItems",
                      "%s: a CheckBox, CheckPalette or CheckList chooser has at most 32 items;\n"
                      "\tthe other %d items are ignored.",
                      XtName(w), count - 32);
        count = 32;
    }
    p->num_items = count;
    // 5. copies of the lists, to numItems entries
    auto copyStrings = [&](String *list) -> String * {
        if (!list) return NULL;
        String *copy = (String *)XtCalloc((Cardinal)count + 1, sizeof(String));
        bool ended = false;
        for (int i = 0; i < count; ++i) {
            if (!ended && !list[i]) ended = true;
            copy[i] = ended ? NULL : XtNewString(list[i]);
        }
        return copy;
    };
    auto copyPixmaps = [&](Pixmap *list) -> Pixmap * {
        if (!list) return NULL;
        Pixmap *copy = (Pixmap *)XtCalloc((Cardinal)count + 1, sizeof(Pixmap));
        bool ended = false;
        for (int i = 0; i < count; ++i) {
            if (!ended && list[i] == 0) ended = true;
            copy[i] = ended ? XmUNSPECIFIED_PIXMAP : list[i];
        }
        copy[count] = 0;
        return copy;
    };
    p->strings = copyStrings(p->strings);
    p->pixmaps = copyPixmaps(p->pixmaps);
    p->select_pixmaps = copyPixmaps(p->select_pixmaps);
    p->insensitive_pixmaps = copyPixmaps(p->insensitive_pixmaps);
    // 6. values
    if (p->value_type) p->value_type = XtNewString(p->value_type);
    XtPointer given = p->values;
    String *givenStrings = p->value_strings;
    p->value_strings = NULL;
    takeValues(w, given, givenStrings);
    // 7. items
    createItems(w);
    // 8. symbol, then show
    if (p->symbol_name) {
        p->symbol_name = XtNewString(p->symbol_name);
        bindSymbol(w);
    }
    showState(w);
}

void freeStrings(String *list, int n)
{
    if (!list) return;
    for (int i = 0; i < n; ++i) XtFree(list[i]);
    XtFree((char *)list);
}

Boolean SetValues(Widget old, Widget, Widget w, ArgList, Cardinal *)
{
    XmtChooserPart *o = part(old);
    XmtChooserPart *p = part(w);
    if (p->chooser_type != o->chooser_type) {
        XmtWarningMsg(kName, "cantChangeType", "%s: can't change XmtNchooserType resource.",
                      XtName(w));
        p->chooser_type = o->chooser_type;
    }
    if (p->strings != o->strings || p->pixmaps != o->pixmaps ||
        p->select_pixmaps != o->select_pixmaps ||
        p->insensitive_pixmaps != o->insensitive_pixmaps) {
        XmtWarningMsg(kName, "cantChange", "%s: can't change labels or pixmaps.", XtName(w));
        p->strings = o->strings;
        p->pixmaps = o->pixmaps;
        p->select_pixmaps = o->select_pixmaps;
        p->insensitive_pixmaps = o->insensitive_pixmaps;
    }
    p->num_items = o->num_items;
    // The chooser keeps its own copy of a font list (freed with it), not the caller's.
    if (p->font_list != o->font_list) {
        p->font_list = XmFontListCopy(
            p->font_list ? p->font_list : XmeGetDefaultRenderTable(w, XmBUTTON_FONTLIST));
        if (o->font_list) XmFontListFree(o->font_list);
    }
    if (p->value_type != o->value_type) {
        p->value_type = p->value_type ? XtNewString(p->value_type) : NULL;
        XtFree(o->value_type);
    }
    if (p->values != o->values || p->value_strings) {
        XtPointer given = p->values != o->values ? p->values : NULL;
        String *strings = p->value_strings;
        p->value_strings = NULL;
        // The old private copies go; the new ones are made from what was given.
        XmtChooserPart old_copy = *o;
        freeValues(&old_copy);
        takeValues(w, given, strings);
    }
    if (p->visible_items != o->visible_items && p->list)
        XtVaSetValues(p->list, XmNvisibleItemCount, p->visible_items, NULL);
    int shownState = o->state;
    if (p->symbol_name != o->symbol_name) {
        p->symbol = o->symbol;
        unbindSymbol(w);
        p->symbol_name = p->symbol_name ? XtNewString(p->symbol_name) : NULL;
        XtFree(o->symbol_name);
        bindSymbol(w);
        if (p->state != shownState) showState(w);
        shownState = p->state;
    }
    if (p->state != shownState) {
        if (p->symbol)
            XmtSymbolSetValue(p->symbol, (XtArgVal)p->state);
        else
            showState(w);
    }
    if (XtIsSensitive(w) != XtIsSensitive(old)) setLayoutSensitive(w);
    return False;
}

void Destroy(Widget w)
{
    XmtChooserPart *p = part(w);
    unbindSymbol(w);
    if (p->font_list) XmFontListFree(p->font_list);
    XtFree((char *)p->item_widgets);
    freeStrings(p->strings, p->num_items);
    XtFree((char *)p->pixmaps);
    XtFree((char *)p->select_pixmaps);
    XtFree((char *)p->insensitive_pixmaps);
    freeValues(p);
    XtFree(p->value_type);
    XtFree(p->symbol_name);
}

}  // namespace

Widget XmtCreateChooser(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtChooserWidgetClass, parent, args, n);
}

int XmtChooserGetState(Widget w)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserGetState");
    return part(w)->state;
}

XtPointer XmtChooserGetValue(Widget w)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserGetValue");
    return valueAt(part(w), part(w)->state);
}

void XmtChooserSetState(Widget w, int state, XmtWideBoolean notify)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserSetState");
    XmtChooserPart *p = part(w);
    if (p->chooser_type == XmtChooserButtonBox) return;
    if (isIndex(p->chooser_type) && !checkIndex(w, state)) return;
    p->state = state;
    if (p->symbol)
        XmtSymbolSetValue(p->symbol, (XtArgVal)state);
    else
        showState(w);
    if (notify) {
        XmtChooserCallbackStruct cbs;
        cbs.state = state;
        cbs.item = -1;
        cbs.valuep = (isIndex(p->chooser_type) && p->values) ? valueAt(p, state) : NULL;
        XtCallCallbackList(w, p->value_changed_callback, &cbs);
    }
}

int XmtChooserLookupItemByName(Widget w, const char *name)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserLookupItemByName");
    XmtChooserPart *p = part(w);
    if (!p->strings || !name) return -1;
    for (int i = p->num_items - 1; i >= 0; --i)
        if (p->strings[i] && strcmp(p->strings[i], name) == 0) return i;
    return -1;
}

int XmtChooserLookupItemByValue(Widget w, XtPointer valuep)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserLookupItemByValue");
    XmtChooserPart *p = part(w);
    if (!p->values || !valuep) return -1;
    for (int i = p->num_items - 1; i >= 0; --i) {
        XtPointer v = valueAt(p, i);
        if (isStringType(p)) {
            const char *a = *(String *)v, *b = *(String *)valuep;
            if (a && b && strcmp(a, b) == 0) return i;
        } else if (memcmp(v, valuep, (size_t)p->value_size) == 0) {
            return i;
        }
    }
    return -1;
}

String XmtChooserLookupItemName(Widget w, int item)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserLookupItemName");
    if (!checkIndex(w, item)) return NULL;
    return part(w)->strings ? part(w)->strings[item] : NULL;
}

XtPointer XmtChooserLookupItemValue(Widget w, int item)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserLookupItemValue");
    if (!checkIndex(w, item)) return NULL;
    return valueAt(part(w), item);
}

void XmtChooserSetItemValue(Widget w, int item, XtPointer valuep)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserSetItemValue");
    if (!checkIndex(w, item)) return;
    XmtChooserPart *p = part(w);
    if (p->value_size <= 0 || !valuep) return;
    if (!p->values)
        p->values = (XtPointer)XtCalloc((Cardinal)p->num_items, (Cardinal)p->value_size);
    memcpy(valueAt(p, item), valuep, (size_t)p->value_size);
}

void XmtChooserSetSensitive(Widget w, int item, XmtWideBoolean sensitive)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserSetSensitive");
    if (!checkIndex(w, item)) return;
    if (item > 31) {
        XmtWarningMsg("XmtChooserSetSensitive", "size",
                      "can only set sensitivity on first 32 items.");
        return;
    }
    XmtChooserPart *p = part(w);
    if (p->item_widgets) XtSetSensitive(p->item_widgets[item], sensitive ? True : False);
    if (sensitive)
        p->insensitive &= ~bit(item);
    else
        p->insensitive |= bit(item);
}

Boolean XmtChooserGetSensitivity(Widget w, int item)
{
    XmtAssertWidgetClass(w, xmtChooserWidgetClass, "XmtChooserGetSensitivity");
    if (!checkIndex(w, item)) return False;
    if (item > 31) {
        XmtWarningMsg("XmtChooserGetSensitivity", "size",
                      "can only get sensitivity on first 32 items.");
        return False;
    }
    return (part(w)->insensitive & bit(item)) == 0;
}

// ------------------------------------------------------------------- dialog value binding

void _XmtChooserSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    XmtChooserPart *p = part(w);
    int state;
    if (p->values) {
        if (!p->value_type || type != XrmStringToQuark(p->value_type)) {
            XmtWarningMsg(kName, "setvalue1",
                          "Type mismatch:\n\tcan't set value from a resource of type '%s';\n\t"
                          "Widget '%s' expects a value of type '%s'",
                          XrmQuarkToString(type), XtName(w), p->value_type ? p->value_type : "");
            return;
        }
        state = XmtChooserLookupItemByValue(w, address);
        if (state == -1) {
            XmtWarningMsg(kName, "setvalue0",
                          "Widget '%s':\n\tCan't set value from resource.\n\tSpecified value is "
                          "not one of the legal values.",
                          XtName(w));
            return;
        }
    } else if (size == 4) {
        state = *(int *)address;
    } else if (size == 2) {
        state = *(short *)address;
    } else if (size == 1) {
        state = *(char *)address;
    } else {
        XmtWarningMsg(kName, "setvalue2",
                      "Type mismatch: \n\tCan't set value from a resource of non-scalar type '%s'.",
                      XrmQuarkToString(type));
        return;
    }
    XmtChooserSetState(w, state, False);
}

void _XmtChooserGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    XmtChooserPart *p = part(w);
    if (p->values) {
        if (!p->value_type || type != XrmStringToQuark(p->value_type)) {
            XmtWarningMsg(kName, "getvalue0",
                          "Type mismatch:\n\tcan't set value on a resource of type '%s';\n\t"
                          "Widget '%s' has values of type '%s'",
                          XrmQuarkToString(type), XtName(w), p->value_type ? p->value_type : "");
            return;
        }
        XtPointer v = valueAt(p, p->state);
        if (v) memcpy(address, v, (size_t)p->value_size);
        return;
    }
    if (size == 4)
        *(int *)address = p->state;
    else if (size == 2)
        *(short *)address = (short)p->state;
    else if (size == 1)
        *(char *)address = (char)p->state;
    else
        XmtWarningMsg(kName, "setvalue2",
                      "Type mismatch: \n\tCan't set value from a resource of non-scalar type '%s'.",
                      XrmQuarkToString(type));
}

void XmtRegisterChooser(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterEnumConverter((String)XmtRXmtChooserType, typeNames, typeValues, XtNumber(typeNames),
                             typePrefixes);
    static XmtWidgetType type = {(String) "XmtChooser", NULL, XmtCreateChooser, _XmtChooserSetValue,
                                 _XmtChooserGetValue,   False};
    XmtRegisterWidgetTypes(&type, 1);
}
