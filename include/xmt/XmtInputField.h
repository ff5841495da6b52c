// XmtInputField: a one-line text entry that keeps the committed input value apart from the text
// being typed, with patterns, overstrike, verification, error display and symbol binding.
//
// Resources:
// Name              Class             Type            Default
// input             Input             String          NULL
// pattern           Pattern           String          NULL
// matchAll          MatchAll          Boolean         True
// overstrike        Overstrike        Boolean         False
// bufferSymbolName  BufferSymbolName  String          NULL
// targetSymbolName  TargetSymbolName  String          NULL
// autoInsert        AutoInsert        Boolean         True
// autoDelete        AutoDelete        Boolean         True
// beepOnError       BeepOnError       Boolean         True
// replaceOnError    ReplaceOnError    Boolean         True
// highlightOnError  HighlightOnError  Boolean         False
// errorString       ErrorString       String          NULL
// errorForeground   ErrorForeground   Pixel           (none)
// errorBackground   ErrorBackground   Pixel           (none)
// inputCallback     Callback          Callback        NULL
// verifyCallback    Callback          Callback        NULL
// errorCallback     Callback          Callback        NULL
// navigationType    NavigationType    NavigationType  XmNONE
// "(none)": no colour of its own.
#pragma once

#include "Xmt.h"

#define XmtNinput "input"
#define XmtCInput "Input"
#define XmtNpattern "pattern"
#define XmtCPattern "Pattern"
#define XmtNmatchAll "matchAll"
#define XmtCMatchAll "MatchAll"
#define XmtNoverstrike "overstrike"
#define XmtCOverstrike "Overstrike"
#define XmtNbufferSymbolName "bufferSymbolName"
#define XmtCBufferSymbolName "BufferSymbolName"
#define XmtNtargetSymbolName "targetSymbolName"
#define XmtCTargetSymbolName "TargetSymbolName"
#define XmtNautoInsert "autoInsert"
#define XmtCAutoInsert "AutoInsert"
#define XmtNautoDelete "autoDelete"
#define XmtCAutoDelete "AutoDelete"
#define XmtNbeepOnError "beepOnError"
#define XmtCBeepOnError "BeepOnError"
#define XmtNreplaceOnError "replaceOnError"
#define XmtCReplaceOnError "ReplaceOnError"
#define XmtNhighlightOnError "highlightOnError"
#define XmtCHighlightOnError "HighlightOnError"
#define XmtNerrorString "errorString"
#define XmtCErrorString "ErrorString"
#define XmtNerrorForeground "errorForeground"
#define XmtCErrorForeground "ErrorForeground"
#define XmtNerrorBackground "errorBackground"
#define XmtCErrorBackground "ErrorBackground"
#define XmtNinputCallback "inputCallback"
#define XmtNverifyCallback "verifyCallback"
#define XmtNerrorCallback "errorCallback"

// Call data of verifyCallback and errorCallback. A verify callback may set okay False to refuse
// the text or replace input by a text of its own (the field copies it); an error callback may
// set okay True to declare the error handled.
typedef struct {
    String input;
    Boolean okay;
} XmtInputFieldCallbackStruct;

extern WidgetClass xmtInputFieldWidgetClass;

Widget XmtCreateInputField(Widget parent, String name, ArgList args, Cardinal n);
// The committed input value (the field's own string; NULL when none).
String XmtInputFieldGetString(Widget w);
// Replaces the input by a copy of text (NULL allowed), shows it and stores it in the symbols.
void XmtInputFieldSetString(Widget w, const char *text);

// Dialog value binding of the field (registered with the widget type "XmtInputField").
void _XmtInputFieldSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtInputFieldGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);

// Registers the widget type "XmtInputField" with its value procedures.
void XmtRegisterInputField(void);
