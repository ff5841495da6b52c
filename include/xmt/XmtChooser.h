// XmtChooser: a fixed list of items to choose one of (radio kinds, option menu), several of
// (check kinds, a bit mask) or to fire (button box), with typed item values and an optional
// binding to an int symbol.
//
// Resources:
// Name                  Class               Type            Default
// chooserType           ChooserType         XmtChooserType  XmtChooserRadioBox
// numItems              NumItems            Int             -1
// strings               Strings             StringList      NULL
// pixmaps               Pixmaps             PixmapList      NULL
// selectPixmaps         SelectPixmaps       PixmapList      NULL
// insensitivePixmaps    InsensitivePixmaps  PixmapList      NULL
// values                Values              Pointer         NULL
// valueStrings          ValueStrings        StringList      NULL
// valueType             ValueType           String          NULL
// valueSize             ValueSize           Int             0
// fontList              FontList            FontList        NULL
// visibleItems          VisibleItems        Int             8
// state                 State               Int             0
// symbolName            SymbolName          String          NULL
// labelType             LabelType           LabelType       XmSTRING
// valueChangedCallback  Callback            Callback        NULL
// itemWidgets           ReadOnly            WidgetList      NULL
// adjustLast            AdjustLast          Boolean         False
// packing               Packing             Packing         XmPACK_COLUMN
#pragma once

#include "Xmt.h"

typedef enum {
    XmtChooserRadioBox = 0,
    XmtChooserCheckBox = 1,
    XmtChooserRadioPalette = 2,
    XmtChooserCheckPalette = 3,
    XmtChooserRadioList = 4,
    XmtChooserCheckList = 5,
    XmtChooserOption = 6,
    XmtChooserButtonBox = 7
} XmtChooserType;

#define XmtRXmtChooserType "XmtChooserType"
#define XmtNchooserType "chooserType"
#define XmtCChooserType "ChooserType"
#define XmtNnumItems "numItems"
#define XmtCNumItems "NumItems"
#define XmtNstrings "strings"
#define XmtCStrings "Strings"
#define XmtNpixmaps "pixmaps"
#define XmtCPixmaps "Pixmaps"
#define XmtNselectPixmaps "selectPixmaps"
#define XmtCSelectPixmaps "SelectPixmaps"
#define XmtNinsensitivePixmaps "insensitivePixmaps"
#define XmtCInsensitivePixmaps "InsensitivePixmaps"
#define XmtNvalues "values"
#define XmtCValues "Values"
#define XmtNvalueStrings "valueStrings"
#define XmtCValueStrings "ValueStrings"
#define XmtNvalueType "valueType"
#define XmtCValueType "ValueType"
#define XmtNvalueSize "valueSize"
#define XmtCValueSize "ValueSize"
#define XmtNvisibleItems "visibleItems"
#define XmtCVisibleItems "VisibleItems"
#define XmtNstate "state"
#define XmtCState "State"
#define XmtNsymbolName "symbolName"
#define XmtCSymbolName "SymbolName"
#define XmtNitemWidgets "itemWidgets"
#define XmtCReadOnly "ReadOnly"
#define XmtRStringList "StringList"
#define XmtRPixmapList "PixmapList"

// Call data of valueChangedCallback: the state, the item the user acted on (-1 when none) and
// a pointer to that item's value (NULL without values).
typedef struct {
    int state;
    int item;
    XtPointer valuep;
} XmtChooserCallbackStruct;

extern WidgetClass xmtChooserWidgetClass;

Widget XmtCreateChooser(Widget parent, String name, ArgList args, Cardinal n);
int XmtChooserGetState(Widget w);
XtPointer XmtChooserGetValue(Widget w);
void XmtChooserSetState(Widget w, int state, XmtWideBoolean notify);
int XmtChooserLookupItemByName(Widget w, const char *name);
int XmtChooserLookupItemByValue(Widget w, XtPointer valuep);
String XmtChooserLookupItemName(Widget w, int item);
XtPointer XmtChooserLookupItemValue(Widget w, int item);
void XmtChooserSetItemValue(Widget w, int item, XtPointer valuep);
void XmtChooserSetSensitive(Widget w, int item, XmtWideBoolean sensitive);
Boolean XmtChooserGetSensitivity(Widget w, int item);

// Dialog value binding of the chooser (registered with the widget type "XmtChooser").
void _XmtChooserSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtChooserGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);

// Registers the "XmtChooserType" converter and the widget type "XmtChooser".
void XmtRegisterChooser(void);
