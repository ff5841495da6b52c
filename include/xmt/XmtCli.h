// XmtCli: a multi-line text widget used as a terminal-like command line. Output is appended
// above a protected input position, Return hands the typed command to the application, the
// arrow keys browse a history, long output can stop page by page behind a "more" prompt, and
// the process's standard output and error, or any file descriptor, can be shown as written.
//
// Resources:
// Name             Class            Type              Default
// saveHistory      SaveHistory      Boolean           True
// history          ReadOnly         StringList        NULL
// historyMaxItems  HistoryMaxItems  Short             50
// historyNumItems  HistoryNumItems  Short             0
// saveLines        SaveLines        Short             64
// prompt           Prompt           String            NULL
// escapeNewlines   EscapeNewlines   Boolean           True
// pageMode         PageMode         Boolean           False
// pageString       PageString       String            NULL
// pageWidget       ReadOnly         Widget            NULL
// displayStdout    DisplayStdout    Boolean           False
// displayStderr    DisplayStderr    Boolean           False
// fildes           Fildes           Int               -1
// inputCallback    Callback         Callback          NULL
// cliTranslations  CliTranslations  TranslationTable  NULL
// editMode         EditMode         EditMode          XmMULTI_LINE_EDIT
#pragma once

#include "Xmt.h"

#include <stddef.h>

#define XmtNsaveHistory "saveHistory"
#define XmtCSaveHistory "SaveHistory"
#define XmtNhistory "history"
#ifndef XmtCReadOnly
#define XmtCReadOnly "ReadOnly"
#endif
#define XmtNhistoryMaxItems "historyMaxItems"
#define XmtCHistoryMaxItems "HistoryMaxItems"
#define XmtNhistoryNumItems "historyNumItems"
#define XmtCHistoryNumItems "HistoryNumItems"
#define XmtNsaveLines "saveLines"
#define XmtCSaveLines "SaveLines"
#define XmtNprompt "prompt"
#define XmtCPrompt "Prompt"
#define XmtNescapeNewlines "escapeNewlines"
#define XmtCEscapeNewlines "EscapeNewlines"
#define XmtNpageMode "pageMode"
#define XmtCPageMode "PageMode"
#define XmtNpageString "pageString"
#define XmtCPageString "PageString"
#define XmtNpageWidget "pageWidget"
#define XmtNdisplayStdout "displayStdout"
#define XmtCDisplayStdout "DisplayStdout"
#define XmtNdisplayStderr "displayStderr"
#define XmtCDisplayStderr "DisplayStderr"
#define XmtNfildes "fildes"
#define XmtCFildes "Fildes"
#ifndef XmtNinputCallback
#define XmtNinputCallback "inputCallback"
#endif
#define XmtNcliTranslations "cliTranslations"
#define XmtCCliTranslations "CliTranslations"

extern WidgetClass xmtCliWidgetClass;

// Creates the widget.
Widget XmtCreateCli(Widget parent, String name, ArgList args, Cardinal n);
// Creates a managed scrolled window named name + "SW" with the widget in it; destroying the
// widget destroys the scrolled window.
Widget XmtCreateScrolledCli(Widget parent, String name, ArgList args, Cardinal n);

// Appends text as output.
void XmtCliPuts(const char *text, Widget w);
// Formats into at most 1023 characters and appends them.
void XmtCliPrintf(Widget w, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Empties the text.
void XmtCliClear(Widget w);
// Appends everything that can be read at once from the descriptor and the capture pipe.
void XmtCliFlush(Widget w);
// Waits (processing events, with the widget grabbing the input) until the user enters a line
// and copies at most size - 1 characters of it into buffer, which it returns.
String XmtCliGets(char *buffer, int size, Widget w);

// Registers the widget types "XmtCli" and "XmtScrolledCli".
void XmtRegisterCli(void);
