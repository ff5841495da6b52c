// XmtMenu: a row-column menu whose items are declared in one "items" resource written in the
// menu item-list language; the creation functions of menu bars, panes, pop-up and option
// menus; item lookup, toggle state and counted sensitivity.
//
// Resources:
// Name                Class               Type             Default
// items               Items               XmtMenuItemList  NULL
// numItems            NumItems            Int              -1
// acceleratorFontTag  AcceleratorFontTag  String           NULL
// rowColumnType       RowColumnType       RowColumnType    XmMENU_BAR
#pragma once

#include "Xmt.h"

#define XmtNitems "items"
#define XmtCItems "Items"
#define XmtNnumItems "numItems"
#define XmtCNumItems "NumItems"
#define XmtNacceleratorFontTag "acceleratorFontTag"
#define XmtCAcceleratorFontTag "AcceleratorFontTag"
#define XmtRXmtMenuItemList "XmtMenuItemList"

// Item kinds (low 3 bits of type) and flags.
enum {
    XmtMenuItemEnd = 0,
    XmtMenuItemPushButton = 1,
    XmtMenuItemToggleButton = 2,
    XmtMenuItemCascadeButton = 3,
    XmtMenuItemSeparator = 4,
    XmtMenuItemDoubleSeparator = 5,
    XmtMenuItemLabel = 6
};
#define XmtMenuItemTypeMask 0x07
#define XmtMenuItemOn 0x08
#define XmtMenuItemHelp 0x10
#define XmtMenuItemTearoff 0x20
#define XmtMenuItemPixmap 0x40
#define XmtMenuItemCallbackList 0x80

typedef struct _XmtMenuItem {
    unsigned type;  // kind in the low 3 bits, flags above
    String label;
    char mnemonic;
    String accelerator;        // translation, e.g. "Ctrl <Key>q"
    String accelerator_label;  // e.g. "Ctrl+Q"
    XtPointer callback;        // XtCallbackList with XmtMenuItemCallbackList, else an
                               // XtCallbackProc
    XtPointer client_data;
    struct _XmtMenuItem *subitems;  // static sub-item array of a cascade
    String symbol_name;
    String alt_label;
    char alt_mnemonic;
    String name;  // widget name
    // set when the menu creates the item
    Widget w;
    Widget submenu;
    String submenu_name;
    unsigned short insensitive;  // counted insensitivity
    XtPointer symbol;            // the bound XmtSymbol
    XtPointer label0;            // XmString or Pixmap of label
    XtPointer label1;            // XmString or Pixmap of alt_label
} XmtMenuItem;

extern WidgetClass xmtMenuWidgetClass;

// Creation functions (also registered as widget types).
Widget XmtCreateMenubar(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateMenu(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateMenuPane(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreatePopupMenu(Widget parent, String name, ArgList args, Cardinal n);
Widget XmtCreateOptionMenu(Widget parent, String name, ArgList args, Cardinal n);

XmtMenuItem *XmtMenuGetMenuItem(Widget menu, const char *name);
Widget XmtMenuItemGetWidget(XmtMenuItem *item);
Widget XmtMenuItemGetSubmenu(XmtMenuItem *item);
Boolean XmtMenuItemGetState(XmtMenuItem *item);
void XmtMenuItemSetState(XmtMenuItem *item, XmtWideBoolean state, XmtWideBoolean notify);
void XmtMenuItemSetSensitivity(XmtMenuItem *item, XmtWideBoolean sensitive);
void XmtMenuInactivateProcedure(Widget menu, XtCallbackProc procedure);
void XmtMenuActivateProcedure(Widget menu, XtCallbackProc procedure);

// The String to "XmtMenuItemList" converter (not cached; its destructor frees the items).
void XmtRegisterMenuItemsConverter(void);

// The item-list parser behind the converter (usable without a display): an array ended by an
// item of type 0, or NULL when the text holds no valid item. Free with XmtFreeMenuItems.
XmtMenuItem *XmtParseMenuItems(const char *text);
void XmtFreeMenuItems(XmtMenuItem *items);

// Registers "XmtMenubar", "XmtMenu", "XmtMenuPane", "XmtOptionMenu" and "XmtPopupMenu".
void XmtRegisterMenuWidgets(void);
