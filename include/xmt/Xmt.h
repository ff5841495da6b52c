// Core of the Xmt tools layer: common types, the warning and error routines of the layer,
// the widget-class assertion, the printf-format check and the widget-name lookup.
//
// The layer is written in C++ but keeps a plain interface of prefixed functions over the
// X toolkit. Every module header (XmtHash.h, XmtLexer.h, XmtSymbols.h, ...) includes this one.
#pragma once

#include <X11/Intrinsic.h>
#include <X11/StringDefs.h>
#include <Xm/Xm.h>
#include <stdint.h>

// A generic procedure pointer, as kept by the procedure and widget-type registries.
typedef void (*XmtProcedure)(void);

// Boolean argument in a variadic or widened position.
typedef int XmtWideBoolean;

// Message classes of the layer's warnings and errors in the toolkit's error database.
#define XmtWarningClass "XmtWarning"
#define XmtErrorClass "XmtError"

// Reports a warning through the toolkit's message database: name = function, type =
// message_name, class "XmtWarning", default text "%s: " followed by format. The parameters
// are the function name and then one word per conversion of format. Supported conversions
// are those of the toolkit's message texts: %s, %c, %d/%i/%u/%x/%o (with an optional l),
// %p; "%%" is a literal percent. Returns after printing.
void XmtWarningMsg(const char *function, const char *message_name, const char *format, ...);

// The same for errors (class "XmtError"); the toolkit's error handler ends the process.
void XmtErrorMsg(const char *function, const char *message_name, const char *format, ...);

// Aborts with the "typeMismatch" warning unless w's class is wc or a subclass of it.
void XmtAssertWidgetClass(Widget w, WidgetClass wc, const char *procedure_name);

// True when every conversion of given agrees in class with the conversion of expected
// at the same position (numbered "%n$" or sequential). Mixed numbered and plain conversions,
// positions that expected lacks, invalid conversions and a trailing lone "%" are refused.
Boolean XmtCheckPrintfFormat(const char *expected, const char *given);

// Finds a widget by name relative to reference: ".", "^", "^{word}", "~" operators, "self",
// "*" and "." bindings, "?" wildcards, root-shell names (see XmtLookupRootShell).
Widget XmtNameToWidget(Widget reference, const char *name);
