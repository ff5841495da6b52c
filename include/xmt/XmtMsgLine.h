// XmtMsgLine: a one-line status and prompt area. The program writes messages into it, keeps a
// stack of saved messages, clears or restores a message after a delay or at the user's next
// key or button press, and can ask the user for a string, a character or a number after a
// prompt (the caller waits in a nested event loop until Return or cancel).
//
// Resources:
// Name                 Class                Type              Default
// msgLineTranslations  MsgLineTranslations  TranslationTable  NULL
// allowAsyncInput      AllowAsyncInput      Boolean           False
// inputCallback        Callback             Callback          NULL
#pragma once

#include "Xmt.h"

#define XmtNmsgLineTranslations "msgLineTranslations"
#define XmtCMsgLineTranslations "MsgLineTranslations"
#define XmtNallowAsyncInput "allowAsyncInput"
#define XmtCAllowAsyncInput "AllowAsyncInput"
#ifndef XmtNinputCallback
#define XmtNinputCallback "inputCallback"
#endif

extern WidgetClass xmtMsgLineWidgetClass;

Widget XmtCreateMsgLine(Widget parent, String name, ArgList args, Cardinal n);

// Replaces the whole line by message; the user's input begins after it.
void XmtMsgLineSet(Widget w, const char *message);
// Adds message at the end of the message part (before any input).
void XmtMsgLineAppend(Widget w, const char *message);
// Formats and appends.
void XmtMsgLinePrintf(Widget w, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Delays of XmtMsgLineClear and XmtMsgLinePop: 0 now, a positive number of milliseconds, or
// -1 at the next key or button press anywhere in the application.
void XmtMsgLineClear(Widget w, int delay);
// Saves the text, the end of the message and the cursor position on the line's stack.
void XmtMsgLinePush(Widget w);
// Restores and drops the most recently pushed entry (nothing when the stack is empty).
void XmtMsgLinePop(Widget w, int delay);

// Replaces the input part (after the message) by text.
void XmtMsgLineSetInput(Widget w, const char *text);
// A new copy of the input part (XtFree it).
String XmtMsgLineGetInput(Widget w);

// Synchronous requests: the current text is the prompt; each returns when the user presses
// Return or cancels (Escape/osfCancel, Ctrl-C, Ctrl-G).
// The buffer with at most size - 1 characters of the input, or NULL when cancelled.
String XmtMsgLineGetString(Widget w, char *buffer, int size);
// The first character typed (0 when Return came first), or -1 when cancelled.
int XmtMsgLineGetChar(Widget w);
// Store the decimal value typed and return True, or return False when cancelled. Return is
// refused (with a bell) while the input is not a number of the requested kind and range.
Boolean XmtMsgLineGetUnsigned(Widget w, unsigned *value);
Boolean XmtMsgLineGetInt(Widget w, int *value);
Boolean XmtMsgLineGetDouble(Widget w, double *value);

// Registers the widget type "XmtMsgLine".
void XmtRegisterMsgLine(void);
