// The XmtMenu widget: a row-column menu that creates its buttons from an item list; menu
// panes, pop-up and option menus; item lookup, toggle state and counted sensitivity.
#include "XmtMenu.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtProcedures.h"
#include "XmtSymbols.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/CascadeB.h>
#include <Xm/Label.h>
#include <Xm/MenuShell.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/RowColumnP.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

typedef struct {
    XmtMenuItem *items;
    int num_items;
    String accelerator_font_tag;
    Widget popup_parent;  // the widget whose button presses post a pop-up menu
    Boolean owns_items;   // the items were converted from the resource file
} XmtMenuPart;

typedef struct _XmtMenuRec {
    CorePart core;
    CompositePart composite;
    ConstraintPart constraint;
    XmManagerPart manager;
    XmRowColumnPart row_column;
    XmtMenuPart menu;
} XmtMenuRec, *XmtMenuWidget;

typedef struct {
    XtPointer extension;
} XmtMenuClassPart;

typedef struct _XmtMenuClassRec {
    CoreClassPart core_class;
    CompositeClassPart composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart manager_class;
    XmRowColumnClassPart row_column_class;
    XmtMenuClassPart menu_class;
} XmtMenuClassRec;

const char *kName = "XmtMenu";

#define Offset(field) XtOffsetOf(XmtMenuRec, field)
XtResource resources[] = {
    {(String)XmtNitems, (String)XmtCItems, (String)XmtRXmtMenuItemList, sizeof(XmtMenuItem *),
     Offset(menu.items), (String)XtRImmediate, NULL},
    {(String)XmtNnumItems, (String)XmtCNumItems, (String)XtRInt, sizeof(int),
     Offset(menu.num_items), (String)XtRImmediate, (XtPointer)-1},
    {(String)XmtNacceleratorFontTag, (String)XmtCAcceleratorFontTag, (String)XtRString,
     sizeof(String), Offset(menu.accelerator_font_tag), (String)XtRImmediate, NULL},
    {(String)XmNrowColumnType, (String)XmCRowColumnType, (String)XmRRowColumnType,
     sizeof(unsigned char), Offset(row_column.type), (String)XtRImmediate, (XtPointer)XmMENU_BAR},
};
#undef Offset

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);

}  // namespace

static XmtMenuClassRec xmtMenuClassRec = {
    {
        (WidgetClass)&xmRowColumnClassRec,  // superclass
        (String) "XmtMenu",                 // class_name
        sizeof(XmtMenuRec),                 // widget_size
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

WidgetClass xmtMenuWidgetClass = (WidgetClass)&xmtMenuClassRec;

namespace {

XmtMenuPart *menuPart(Widget w)
{
    return &((XmtMenuWidget)w)->menu;
}

void ClassInitialize()
{
    xmt::inheritTraits(xmtMenuWidgetClass, xmRowColumnWidgetClass);
    XmtRegisterMenuItemsConverter();
}

unsigned kindOf(const XmtMenuItem *item)
{
    return item->type & XmtMenuItemTypeMask;
}

// Shows the label of a text toggle that has an alternate label for its current state.
void showToggleLabel(XmtMenuItem *item)
{
    if (!item->alt_label || (item->type & XmtMenuItemPixmap) || !item->w) return;
    bool on = (item->type & XmtMenuItemOn) != 0;
    XmString s = XmtCreateXmString(on ? item->alt_label : item->label);
    XtVaSetValues(item->w, XmNlabelString, s, XmNmnemonic,
                  (XtArgVal)(KeySym)(unsigned char)(on ? item->alt_mnemonic : item->mnemonic),
                  NULL);
    XmStringFree(s);
}

void recordState(XmtMenuItem *item, bool on)
{
    if (on)
        item->type |= XmtMenuItemOn;
    else
        item->type &= ~XmtMenuItemOn;
    showToggleLabel(item);
}

// The symbol of a toggle item changed: follow it without notification.
void symbolChanged(XmtSymbol, XtPointer client, XtArgVal value)
{
    XmtMenuItem *item = (XmtMenuItem *)client;
    bool on = value != 0;
    if (item->w) XmToggleButtonSetState(item->w, on, False);
    recordState(item, on);
}

// The user toggled the item: record the state and set the symbol.
void toggleChanged(Widget, XtPointer client, XtPointer call)
{
    XmtMenuItem *item = (XmtMenuItem *)client;
    bool on = ((XmToggleButtonCallbackStruct *)call)->set != 0;
    recordState(item, on);
    if (item->symbol) XmtSymbolSetValue((XmtSymbol)item->symbol, (XtArgVal)(on ? 1 : 0));
}

void addItemCallback(Widget w, const char *callback_name, XmtMenuItem *item)
{
    if (!item->callback) return;
    if (item->type & XmtMenuItemCallbackList)
        XtAddCallbacks(w, (String)callback_name, (XtCallbackList)item->callback);
    else
        XtAddCallback(w, (String)callback_name, (XtCallbackProc)item->callback, item->client_data);
}

XtPointer convertPixmap(Widget menu, String name)
{
    if (!name) return (XtPointer)XmUNSPECIFIED_PIXMAP;
    XrmValue from, to;
    Pixmap p = XmUNSPECIFIED_PIXMAP;
    from.addr = (XPointer)name;
    from.size = strlen(name) + 1;
    to.addr = (XPointer)&p;
    to.size = sizeof p;
    if (!XtConvertAndStore(menu, XtRString, &from, XtRPixmap, &to)) p = XmUNSPECIFIED_PIXMAP;
    return (XtPointer)p;
}

void createItem(Widget menu, XmtMenuItem *item, int index, int counters[7])
{
    XmtMenuPart *mp = menuPart(menu);
    unsigned kind = kindOf(item);
    static const char *formats[7] = {
        "", "button%d", "toggle%d", "cascade%d", "separator%d", "separator%d", "label%d"};
    char generated[64];
    int counter = kind == XmtMenuItemDoubleSeparator ? (int)XmtMenuItemSeparator : (int)kind;
    if (!item->name) snprintf(generated, sizeof generated, formats[kind], counters[counter]++);
    const char *name = item->name ? item->name : generated;

    // A toggle bound to a Boolean symbol takes its state from it.
    item->symbol = NULL;
    if (kind == XmtMenuItemToggleButton && item->symbol_name) {
        XmtSymbol s = XmtLookupSymbol(item->symbol_name);
        if (!s || strcmp(XmtSymbolType(s), XtRBoolean) != 0) {
            XmtWarningMsg(kName, "symbolType",
                          "item '%s': symbol '%s' undefined or not of type Boolean", name,
                          item->symbol_name);
        } else {
            item->symbol = (XtPointer)s;
            XtArgVal v = 0;
            XmtSymbolGetValue(s, (XtPointer)&v);
            if (v)
                item->type |= XmtMenuItemOn;
            else
                item->type &= ~XmtMenuItemOn;
        }
    }
    bool on = (item->type & XmtMenuItemOn) != 0;
    bool pixmap = (item->type & XmtMenuItemPixmap) != 0;

    // Labels.
    XmString s0 = NULL, s1 = NULL;
    if (pixmap) {
        item->label0 = convertPixmap(menu, item->label);
        item->label1 = item->alt_label ? convertPixmap(menu, item->alt_label) : NULL;
    } else {
        s0 = XmtCreateXmString(item->label);
        s1 = XmtCreateXmString(item->alt_label);
        item->label0 = item->label1 = NULL;
    }

    Arg args[16];
    Cardinal n = 0;
    if (kind == XmtMenuItemToggleButton && item->alt_label) {
        XtSetArg(args[n], XmNindicatorOn, False), n++;
        if (pixmap) {
            XtSetArg(args[n], XmNlabelType, XmPIXMAP), n++;
            XtSetArg(args[n], XmNlabelPixmap, (XtArgVal)item->label0), n++;
            XtSetArg(args[n], XmNselectPixmap, (XtArgVal)item->label1), n++;
        } else {
            XtSetArg(args[n], XmNlabelString, (XtArgVal)(on ? s1 : s0)), n++;
            XtSetArg(args[n], XmNmnemonic,
                     (XtArgVal)(KeySym)(unsigned char)(on ? item->alt_mnemonic : item->mnemonic)),
                n++;
        }
    } else if (pixmap) {
        XtSetArg(args[n], XmNlabelType, XmPIXMAP), n++;
        XtSetArg(args[n], XmNlabelPixmap, (XtArgVal)item->label0), n++;
    } else if (s0) {
        XtSetArg(args[n], XmNlabelString, (XtArgVal)s0), n++;
        if (item->mnemonic)
            XtSetArg(args[n], XmNmnemonic, (XtArgVal)(KeySym)(unsigned char)item->mnemonic), n++;
    }
    XmString accelText = NULL;
    if (item->accelerator_label) {
        accelText = XmStringCreate(
            item->accelerator_label,
            (char *)(mp->accelerator_font_tag ? mp->accelerator_font_tag : XmFONTLIST_DEFAULT_TAG));
        XtSetArg(args[n], XmNacceleratorText, (XtArgVal)accelText), n++;
    }
    if (item->accelerator) XtSetArg(args[n], XmNaccelerator, (XtArgVal)item->accelerator), n++;

    Widget w = NULL;
    switch (kind) {
    case XmtMenuItemPushButton:
        w = XmCreatePushButton(menu, (String)name, args, n);
        addItemCallback(w, XmNactivateCallback, item);
        break;
    case XmtMenuItemToggleButton:
        XtSetArg(args[n], XmNset, on), n++;
        w = XmCreateToggleButton(menu, (String)name, args, n);
        XtAddCallback(w, XmNvalueChangedCallback, toggleChanged, (XtPointer)item);
        addItemCallback(w, XmNvalueChangedCallback, item);
        if (item->symbol) XmtSymbolAddCallback((XmtSymbol)item->symbol, symbolChanged, item);
        break;
    case XmtMenuItemCascadeButton: {
        Widget pane = NULL;
        Arg pargs[1];
        Cardinal pn = 0;
        if (item->type & XmtMenuItemTearoff)
            XtSetArg(pargs[pn], XmNtearOffModel, XmTEAR_OFF_ENABLED), pn++;
        if (item->submenu_name) {
            pane = XmtCreateMenuPane(menu, item->submenu_name, pargs, pn);
        } else if (item->subitems) {
            char paneName[64];
            snprintf(paneName, sizeof paneName, "item%d_pane", index);
            Arg sargs[2];
            Cardinal sn = 0;
            XtSetArg(sargs[sn], (String)XmtNitems, (XtArgVal)item->subitems), sn++;
            if (pn) sargs[sn++] = pargs[0];
            pane = XmtCreateMenuPane(menu, paneName, sargs, sn);
        } else {
            XmtWarningMsg(kName, "noSubmenu", "no submenu specified for menu item %s", name);
        }
        item->submenu = pane;
        if (pane) XtSetArg(args[n], XmNsubMenuId, (XtArgVal)pane), n++;
        w = XmCreateCascadeButton(menu, (String)name, args, n);
        break;
    }
    case XmtMenuItemSeparator:
    case XmtMenuItemDoubleSeparator:
        n = 0;
        if (kind == XmtMenuItemDoubleSeparator)
            XtSetArg(args[n], XmNseparatorType, XmDOUBLE_LINE), n++;
        w = XmCreateSeparator(menu, (String)name, args, n);
        break;
    case XmtMenuItemLabel: w = XmCreateLabel(menu, (String)name, args, n); break;
    default: break;
    }
    item->w = w;
    item->insensitive = 0;
    if (w) {
        XtManageChild(w);
        if (kind == XmtMenuItemCascadeButton && (item->type & XmtMenuItemHelp))
            XtVaSetValues(menu, XmNmenuHelpWidget, w, NULL);
    }
    if (s0) XmStringFree(s0);
    if (s1) XmStringFree(s1);
    if (accelText) XmStringFree(accelText);
}

void Initialize(Widget, Widget w, ArgList args, Cardinal *num_args)
{
    XmtMenuPart *mp = menuPart(w);
    mp->popup_parent = NULL;
    // Items given by the program stay the program's; converted ones belong to the menu.
    mp->owns_items = mp->items != NULL;
    for (Cardinal i = 0; i < *num_args; ++i)
        if (strcmp(args[i].name, XmtNitems) == 0) mp->owns_items = False;
    if (mp->accelerator_font_tag) mp->accelerator_font_tag = XtNewString(mp->accelerator_font_tag);
    if (!mp->items) {
        XmtWarningMsg(kName, "noItems", "no items specified for widget %s", XtName(w));
        mp->num_items = 0;
        return;
    }
    int count = 0;
    while (mp->items[count].type != XmtMenuItemEnd && (mp->num_items < 0 || count < mp->num_items))
        ++count;
    mp->num_items = count;
    int counters[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < count; ++i) createItem(w, &mp->items[i], i, counters);
}

// The items are made once, at creation; the menu keeps its own copy of the accelerator font
// tag (freed with it), whatever a later set-values gives.
Boolean SetValues(Widget old, Widget, Widget w, ArgList, Cardinal *)
{
    menuPart(w)->accelerator_font_tag = menuPart(old)->accelerator_font_tag;
    return False;
}

void postPopup(Widget, XtPointer client, XEvent *event, Boolean *)
{
    Widget menu = (Widget)client;
    if (event->type != ButtonPress) return;
    unsigned int button = 0;
    XtVaGetValues(menu, XmNwhichButton, &button, NULL);
    if (event->xbutton.button != button) return;
    XmMenuPosition(menu, &event->xbutton);
    XtManageChild(menu);
}

void Destroy(Widget w)
{
    XmtMenuPart *mp = menuPart(w);
    XtFree(mp->accelerator_font_tag);
    for (int i = 0; i < mp->num_items; ++i) {
        XmtMenuItem *item = &mp->items[i];
        if (item->symbol) {
            XmtSymbolRemoveCallback((XmtSymbol)item->symbol, symbolChanged, item);
            item->symbol = NULL;
        }
        item->w = NULL;
        item->submenu = NULL;
    }
    if (mp->popup_parent && !mp->popup_parent->core.being_destroyed)
        XtRemoveEventHandler(mp->popup_parent, ButtonPressMask, False, postPopup, (XtPointer)w);
    if (mp->owns_items) XmtFreeMenuItems(mp->items);
    mp->items = NULL;
    mp->num_items = 0;
}

// The menu shells made for panes, which later panes of the same parent share.
std::set<Widget> &sharedShells()
{
    static auto &shells = *new std::set<Widget>;
    return shells;
}

void forgetSharedShell(Widget w, XtPointer, XtPointer)
{
    sharedShells().erase(w);
}

// The shared menu shell for a new pane under parent, or a new one.
Widget paneShell(Widget parent, String name, ArgList args, Cardinal n)
{
    Widget p = XtParent(parent);
    if (p && XmIsMenuShell(p)) return p;
    for (Cardinal i = 0; i < parent->core.num_popups; ++i) {
        Widget pop = parent->core.popup_list[i];
        if (XmIsMenuShell(pop) && sharedShells().count(pop) && !pop->core.being_destroyed)
            return pop;
    }
    std::string shellName = std::string("popup_") + (name ? name : "");
    ArgList merged = (ArgList)XtCalloc(n + 4, sizeof(Arg));
    Cardinal m = 0;
    XtSetArg(merged[m], XmNwidth, 5), m++;
    XtSetArg(merged[m], XmNheight, 5), m++;
    XtSetArg(merged[m], XmNallowShellResize, True), m++;
    XtSetArg(merged[m], XtNoverrideRedirect, True), m++;
    for (Cardinal i = 0; i < n; ++i) merged[m++] = args[i];
    Widget shell =
        XtCreatePopupShell((String)shellName.c_str(), xmMenuShellWidgetClass, parent, merged, m);
    XtFree((char *)merged);
    sharedShells().insert(shell);
    XtAddCallback(shell, XtNdestroyCallback, forgetSharedShell, NULL);
    return shell;
}

Widget createPane(Widget parent, String name, ArgList args, Cardinal n, unsigned char type)
{
    Widget shell = paneShell(parent, name, args, n);
    ArgList merged = (ArgList)XtCalloc(n + 2, sizeof(Arg));
    Cardinal m = 0;
    // A pop-up is posted by the menu's own button handler (below), not by Motif's.
    if (type == XmMENU_POPUP) XtSetArg(merged[m], XmNpopupEnabled, XmPOPUP_KEYBOARD), m++;
    for (Cardinal i = 0; i < n; ++i) merged[m++] = args[i];
    XtSetArg(merged[m], XmNrowColumnType, type), m++;
    Widget pane = XtCreateWidget(name, xmtMenuWidgetClass, shell, merged, m);
    XtFree((char *)merged);
    return pane;
}

void visitItems(Widget menu, void (*visit)(XmtMenuItem *, XtPointer), XtPointer data)
{
    XmtMenuPart *mp = menuPart(menu);
    for (int i = 0; i < mp->num_items; ++i) {
        XmtMenuItem *item = &mp->items[i];
        visit(item, data);
        if (kindOf(item) == XmtMenuItemCascadeButton && item->submenu &&
            XtIsSubclass(item->submenu, xmtMenuWidgetClass))
            visitItems(item->submenu, visit, data);
    }
}

bool callsProcedure(XmtMenuItem *item, XtCallbackProc procedure)
{
    if (!item->callback) return false;
    if (item->type & XmtMenuItemCallbackList)
        return XmtCallbackListCallsProcedure((XtCallbackList)item->callback, XmtProc(procedure));
    return (XtCallbackProc)item->callback == procedure;
}

void inactivateVisit(XmtMenuItem *item, XtPointer data)
{
    if (callsProcedure(item, (XtCallbackProc)data)) XmtMenuItemSetSensitivity(item, False);
}

void activateVisit(XmtMenuItem *item, XtPointer data)
{
    if (callsProcedure(item, (XtCallbackProc)data)) XmtMenuItemSetSensitivity(item, True);
}

}  // namespace

Widget XmtCreateMenubar(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtMenuWidgetClass, parent, args, n);
}

Widget XmtCreateMenu(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtMenuWidgetClass, parent, args, n);
}

Widget XmtCreateMenuPane(Widget parent, String name, ArgList args, Cardinal n)
{
    return createPane(parent, name, args, n, XmMENU_PULLDOWN);
}

Widget XmtCreatePopupMenu(Widget parent, String name, ArgList args, Cardinal n)
{
    Widget menu = createPane(parent, name, args, n, XmMENU_POPUP);
    menuPart(menu)->popup_parent = parent;
    XtAddEventHandler(parent, ButtonPressMask, False, postPopup, (XtPointer)menu);
    return menu;
}

Widget XmtCreateOptionMenu(Widget parent, String name, ArgList args, Cardinal n)
{
    std::string paneName = std::string(name ? name : "") + "_pane";
    Widget pane = XmtCreateMenuPane(parent, (String)paneName.c_str(), NULL, 0);
    ArgList merged = (ArgList)XtCalloc(n + 1, sizeof(Arg));
    for (Cardinal i = 0; i < n; ++i) merged[i] = args[i];
    XtSetArg(merged[n], XmNsubMenuId, (XtArgVal)pane);
    Widget option = XmCreateOptionMenu(parent, name, merged, n + 1);
    XtFree((char *)merged);
    return option;
}

XmtMenuItem *XmtMenuGetMenuItem(Widget menu, const char *name)
{
    XmtAssertWidgetClass(menu, xmtMenuWidgetClass, "XmtMenuGetMenuItem");
    XmtMenuPart *mp = menuPart(menu);
    for (int i = 0; i < mp->num_items; ++i)
        if (mp->items[i].w && strcmp(XtName(mp->items[i].w), name) == 0) return &mp->items[i];
    for (int i = 0; i < mp->num_items; ++i) {
        XmtMenuItem *item = &mp->items[i];
        if (kindOf(item) == XmtMenuItemCascadeButton && item->submenu &&
            XtIsSubclass(item->submenu, xmtMenuWidgetClass)) {
            XmtMenuItem *found = XmtMenuGetMenuItem(item->submenu, name);
            if (found) return found;
        }
    }
    return NULL;
}

Widget XmtMenuItemGetWidget(XmtMenuItem *item)
{
    return item ? item->w : NULL;
}

Widget XmtMenuItemGetSubmenu(XmtMenuItem *item)
{
    if (!item || kindOf(item) != XmtMenuItemCascadeButton) {
        XmtWarningMsg("XmtMenuItemGetSubmenu", "typeMismatch",
                      "specified item is not a cascade button.");
        return NULL;
    }
    return item->submenu;
}

Boolean XmtMenuItemGetState(XmtMenuItem *item)
{
    if (!item || kindOf(item) != XmtMenuItemToggleButton) {
        XmtWarningMsg("XmtMenuItemGetState", "typeMismatch",
                      "specified item is not a toggle button.");
        return False;
    }
    return (item->type & XmtMenuItemOn) != 0;
}

void XmtMenuItemSetState(XmtMenuItem *item, XmtWideBoolean state, XmtWideBoolean notify)
{
    if (!item || kindOf(item) != XmtMenuItemToggleButton) {
        XmtWarningMsg("XmtMenuItemSetState", "typeMismatch",
                      "specified item is not a toggle button.");
        return;
    }
    bool on = state != 0;
    if (item->w) XmToggleButtonSetState(item->w, on, notify ? True : False);
    if (!notify) {
        recordState(item, on);
        if (item->symbol) XmtSymbolSetValue((XmtSymbol)item->symbol, (XtArgVal)(on ? 1 : 0));
    }
}

void XmtMenuItemSetSensitivity(XmtMenuItem *item, XmtWideBoolean sensitive)
{
    if (!item) return;
    if (!sensitive) {
        if (item->insensitive == 0xFFFF) return;
        if (item->insensitive++ == 0 && item->w) XtSetSensitive(item->w, False);
    } else if (item->insensitive > 0) {
        if (--item->insensitive == 0 && item->w) XtSetSensitive(item->w, True);
    }
}

void XmtMenuInactivateProcedure(Widget menu, XtCallbackProc procedure)
{
    XmtAssertWidgetClass(menu, xmtMenuWidgetClass, "XmtMenuInactivateProcedure");
    visitItems(menu, inactivateVisit, (XtPointer)procedure);
}

void XmtMenuActivateProcedure(Widget menu, XtCallbackProc procedure)
{
    XmtAssertWidgetClass(menu, xmtMenuWidgetClass, "XmtMenuActivateProcedure");
    visitItems(menu, activateVisit, (XtPointer)procedure);
}

void XmtRegisterMenuWidgets(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterMenuItemsConverter();
    XmtRegisterWidgetConstructor((String) "XmtMenubar", XmtCreateMenubar);
    XmtRegisterWidgetConstructor((String) "XmtMenu", XmtCreateMenubar);
    XmtRegisterPopupConstructor((String) "XmtMenuPane", XmtCreateMenuPane);
    XmtRegisterWidgetConstructor((String) "XmtOptionMenu", XmtCreateOptionMenu);
    XmtRegisterPopupConstructor((String) "XmtPopupMenu", XmtCreatePopupMenu);
}
