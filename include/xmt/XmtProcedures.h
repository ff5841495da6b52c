// Procedures by name and callback strings: the procedure registry, the String-to-Callback
// converter, XmtCallCallback and the registered procedure tables.
#pragma once

#include "Xmt.h"
#include <X11/Intrinsic.h>

#define XmtMAX_PROCEDURE_ARGS 8

// Argument types supplied by the caller instead of the call string.
#define XmtRCallbackWidget "XmtCallbackWidget"
#define XmtRCallbackData "XmtCallbackData"
#define XmtRCallbackAppContext "XmtCallbackAppContext"
#define XmtRCallbackWindow "XmtCallbackWindow"
#define XmtRCallbackDisplay "XmtCallbackDisplay"
#define XmtRCallbackUnused "XmtCallbackUnused"

// A registered procedure: its name, function, up to 8 argument types (type names; an unused
// slot is NULL), a further type field, and the number of arguments the call string must give
// (computed at registration). The quarks of the types are kept beside them.
typedef struct {
    String name;
    XmtProcedure function;
    String argument_types[XmtMAX_PROCEDURE_ARGS];
    String extra_type;
    int expected_args;
    // Filled at registration.
    int num_slots;
    XrmQuark argument_quarks[XmtMAX_PROCEDURE_ARGS];
} XmtProcedureInfo;

#define XmtProc(f) ((XmtProcedure)(void (*)(void))(f))

void XmtRegisterProcedures(XmtProcedureInfo *procedures, Cardinal count);
void XmtRegisterCallbackProcedure(String name, XtCallbackProc function, String type);
void XmtVaRegisterCallbackProcedures(String name, XtCallbackProc function, String type, ...);
XmtProcedureInfo *XmtLookupProcedure(String name);

// Registers the String-to-"Callback" converter and the scalar type quarks of the value
// procedures; makes the converter available to widget creation.
void XmtRegisterCallbackConverter(void);
Boolean XmtCallbackConverterRegistered(void);

Boolean XmtConvertStringToCallback(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                   XtPointer *);

// The toolkit callback that runs a parsed call list (client data).
void XmtCallCallback(Widget w, XtPointer calls, XtPointer call_data);

// True when the list holds the function directly or through a parsed call list.
Boolean XmtCallbackListCallsProcedure(XtCallbackList list, XmtProcedure function);

// Parses a callback string into a call list (NULL after warnings when no call is valid);
// freed with XmtFreeCallList. Usable without a display.
typedef struct _XmtCallListRec *XmtCallList;
XmtCallList XmtParseCallbackString(const char *text);
void XmtFreeCallList(XmtCallList list);
int XmtCallListCount(XmtCallList list);
String XmtCallListProcedureName(XmtCallList list, int index);
int XmtCallListArgCount(XmtCallList list, int index);
String XmtCallListArg(XmtCallList list, int index, int arg);

// The procedure tables.
void XmtRegisterUnixProcedures(void);
void XmtRegisterXtProcedures(void);
void XmtRegisterXmtProcedures(void);

// Scalar type quarks used by the value procedures of dialogs.
extern XrmQuark XmtQBoolean, XmtQBool, XmtQCardinal, XmtQEnum, XmtQInt, XmtQShort, XmtQUnsignedChar,
    XmtQString, XmtQBuffer, XmtQPosition, XmtQDimension;
