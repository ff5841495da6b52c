// Symbols: named application variables that resource files and widgets refer to by name,
// with change callbacks; and the procedures that set a widget resource from a string.
#pragma once

#include "Xmt.h"

#define XmtRBuffer "Buffer"

// Storage modes.
#define XmtSymbolAddressMode 1    // the value lives at address
#define XmtSymbolImmediateMode 2  // the value is held in the record (up to sizeof(XtArgVal) bytes)
#define XmtSymbolWidgetMode 3     // the value is the resource named resource of widget address

typedef struct _XmtSymbolRec *XmtSymbol;

// Called after every change with the symbol, the client data and the new value (the word
// given to XmtSymbolSetValue, or the enumerated value chosen by the index).
typedef void (*XmtSymbolCallbackProc)(XmtSymbol symbol, XtPointer client_data, XtArgVal value);

typedef struct _XmtSymbolCallbackRec {
    XmtSymbolCallbackProc proc;
    XtPointer closure;
    struct _XmtSymbolCallbackRec *next;
    Boolean removed;  // removed while the callbacks were running; unlinked afterwards
} XmtSymbolCallbackRec;

// A symbol record. The first seven fields are what an application fills in for
// XmtRegisterSymbols; the rest is set by registration.
typedef struct _XmtSymbolRec {
    String name;               // registry key
    String type;               // type name ("Int", "Boolean", "String", "Buffer", ...)
    Cardinal size;             // value size in bytes; buffer capacity for "Buffer"
    XtPointer address;         // value address / immediate value / the widget
    String resource;           // widget mode: the widget resource's name
    unsigned short numValues;  // number of enumerated values (0: not enumerated)
    XtArgVal *values;          // the enumerated values
    // set by registration
    XrmQuark typeQuark;
    unsigned char mode;
    XmtSymbolCallbackRec *callbacks;
    int index;    // enumerated index last set
    int calling;  // depth of running callback walks
} XmtSymbolRec;

void XmtRegisterSymbols(XmtSymbolRec *symbols, Cardinal num_symbols);
// Groups of (String name, String type, Cardinal size, XtPointer address), ended by a NULL name.
void XmtVaRegisterSymbols(const char *name, ...);
// Every resource of the list becomes a symbol named after the resource, typed by its type,
// at base plus its offset (compiled and uncompiled lists are both accepted).
void XmtRegisterResourceList(XtPointer base, XtResourceList resources, Cardinal num_resources);
void XmtRegisterWidgetResource(const char *name, Widget w, const char *resource);

XmtSymbol XmtLookupSymbol(const char *name);
void XmtSymbolSetValue(XmtSymbol symbol, XtArgVal value);
Boolean XmtSymbolSetTypedValue(Widget w, XmtSymbol symbol, const char *type, XtArgVal value,
                               Cardinal size);
// Copies the value (size bytes) to value_return; for "Buffer" stores the buffer's address
// (a char*) there.
void XmtSymbolGetValue(XmtSymbol symbol, XtPointer value_return);
int XmtSymbolGetScalarValue(XmtSymbol symbol);
void XmtSymbolAddCallback(XmtSymbol symbol, XmtSymbolCallbackProc proc, XtPointer client_data);
void XmtSymbolRemoveCallback(XmtSymbol symbol, XmtSymbolCallbackProc proc, XtPointer client_data);

String XmtSymbolName(XmtSymbol symbol);
int XmtSymbolSize(XmtSymbol symbol);
XrmQuark XmtSymbolTypeQuark(XmtSymbol symbol);
String XmtSymbolType(XmtSymbol symbol);
Boolean XmtSymbolIsEnumerated(XmtSymbol symbol);

// Set one resource of w from a string (registered as procedures "XmtSetValue" and
// "XmtSetTypedValue").
void XmtSetValue(Widget w, String resource, String value);
void XmtSetTypedValue(Widget w, String resource, String type, String value);
