// The procedures that callback strings can call by name: system, toolkit and tools-layer
// procedures.
#include "XmtProcedures.h"

#include "XmtCreate.h"
#include "XmtDialog.h"
#include "XmtDialogs.h"
#include "XmtChooser.h"
#include "XmtCli.h"
#include "XmtHelp.h"
#include "XmtImage.h"
#include "XmtInputField.h"
#include "XmtLayout.h"
#include "XmtMsgLine.h"
#include "XmtShell.h"
#include "XmtSymbols.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A message format from a resource string gets no arguments from the call: it must have no
// conversions, else the dialog would read arguments that were never passed.
bool formatTakesNoArguments(const char *procedure, String format)
{
    if (format == NULL || XmtCheckPrintfFormat("", format)) return true;
    XmtWarningMsg(procedure, "badFormat",
                  "format '%s' takes arguments that a callback string cannot supply.", format);
    return false;
}

#define MSG_ADAPTER(adapter, function)                                                             \
    void adapter(Widget w, String name, String format, String title, String help)                  \
    {                                                                                              \
        if (formatTakesNoArguments(#function, format)) function(w, name, format, title, help);     \
    }

MSG_ADAPTER(displayWarningMsg, XmtDisplayWarningMsg)
MSG_ADAPTER(displayErrorMsg, XmtDisplayErrorMsg)
MSG_ADAPTER(displayInformationMsg, XmtDisplayInformationMsg)
MSG_ADAPTER(displayWarningMsgAndWait, XmtDisplayWarningMsgAndWait)
MSG_ADAPTER(displayErrorMsgAndWait, XmtDisplayErrorMsgAndWait)

// The message line's printf gets its format from the callback string and nothing else.
void msgLinePrintf(Widget w, String format, XtPointer)
{
    if (!formatTakesNoArguments("XmtMsgLinePrintf", format)) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    XmtMsgLinePrintf(w, format ? format : "");
#pragma GCC diagnostic pop
}

// The command line's printf likewise gets its format from the callback string alone.
void cliPrintf(Widget w, String format, XtPointer)
{
    if (!formatTakesNoArguments("XmtCliPrintf", format)) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    XmtCliPrintf(w, format ? format : "");
#pragma GCC diagnostic pop
}

// The window-manager callbacks take the first procedure and client data of a converted list.
void addDeleteCallback(Widget shell, int response, XtCallbackList list)
{
    if (list && list[0].callback)
        XmtAddDeleteCallback(shell, response, list[0].callback, list[0].closure);
}

void addSaveYourselfCallback(Widget shell, XtCallbackList list)
{
    if (list && list[0].callback)
        XmtAddSaveYourselfCallback(shell, list[0].callback, list[0].closure);
}

#define W XtRWidget
#define CW XmtRCallbackWidget
#define S XtRString
#define U XmtRCallbackUnused
#define PROC(name, f, ...)                                                                         \
    {                                                                                              \
        (String) name, XmtProc(f), {__VA_ARGS__}, NULL, 0, 0,                                      \
        {                                                                                          \
            0                                                                                      \
        }                                                                                          \
    }

XmtProcedureInfo unixProcedures[] = {
    PROC("puts", puts, (String)S),
    PROC("system", system, (String)S),
    PROC("exit", exit, (String)XtRInt),
};

XmtProcedureInfo xtProcedures[] = {
    PROC("XtManageChild", XtManageChild, (String)W),
    PROC("XtUnmanageChild", XtUnmanageChild, (String)W),
    PROC("XtDestroyWidget", XtDestroyWidget, (String)W),
    PROC("XtPopupSpringLoaded", XtPopupSpringLoaded, (String)W),
    PROC("XtPopdown", XtPopdown, (String)W),
    PROC("XtRealizeWidget", XtRealizeWidget, (String)W),
    PROC("XtSetSensitive", XtSetSensitive, (String)W, (String)XtRBoolean),
    PROC("XtSetMappedWhenManaged", XtSetMappedWhenManaged, (String)W, (String)XtRBoolean),
    PROC("XtAugmentTranslations", XtAugmentTranslations, (String)W, (String)XtRTranslationTable),
    PROC("XtOverrideTranslations", XtOverrideTranslations, (String)W, (String)XtRTranslationTable),
    // The pop-up procedures are the toolkit's pop-up callbacks: (widget, shell, call data).
    PROC("XtPopupExclusive", XtCallbackExclusive, (String)CW, (String)W),
    PROC("XtPopupNonexclusive", XtCallbackNonexclusive, (String)CW, (String)W),
    PROC("XtPopupNone", XtCallbackNone, (String)CW, (String)W),
    PROC("XtAddCallbacks", XtAddCallbacks, (String)W, (String)S, (String)XtRCallback),
    PROC("XtError", XtError, (String)S),
    PROC("XtWarning", XtWarning, (String)S),
    PROC("XtInstallAccelerators", XtInstallAccelerators, (String)W, (String)W),
    PROC("XtInstallAllAccelerators", XtInstallAllAccelerators, (String)W, (String)W),
    PROC("XtSetKeyboardFocus", XtSetKeyboardFocus, (String)W, (String)W),
};

XmtProcedureInfo xmtProcedures[] = {
    PROC("XmtDisplayError", XmtDisplayError, (String)CW, (String)S, (String)S),
    PROC("XmtDisplayWarning", XmtDisplayWarning, (String)CW, (String)S, (String)S),
    PROC("XmtDisplayInformation", XmtDisplayInformation, (String)CW, (String)S, (String)S,
         (String)S),
    PROC("XmtDisplayWarningMsg", displayWarningMsg, (String)CW, (String)S, (String)S, (String)S,
         (String)S),
    PROC("XmtDisplayErrorMsg", displayErrorMsg, (String)CW, (String)S, (String)S, (String)S,
         (String)S),
    PROC("XmtDisplayInformationMsg", displayInformationMsg, (String)CW, (String)S, (String)S,
         (String)S, (String)S),
    PROC("XmtDisplayWarningMsgAndWait", displayWarningMsgAndWait, (String)CW, (String)S, (String)S,
         (String)S, (String)S),
    PROC("XmtDisplayErrorMsgAndWait", displayErrorMsgAndWait, (String)CW, (String)S, (String)S,
         (String)S, (String)S),
    PROC("XmtDialogOkayCallback", XmtDialogOkayCallback, (String)CW),
    PROC("XmtDialogCancelCallback", XmtDialogCancelCallback, (String)CW),
    PROC("XmtDialogApplyCallback", XmtDialogApplyCallback, (String)CW),
    PROC("XmtDialogDoneCallback", XmtDialogDoneCallback, (String)CW),
    PROC("XmtDialogResetCallback", XmtDialogResetCallback, (String)CW),
    PROC("XmtSetValue", XmtSetValue, (String)W, (String)S, (String)S),
    PROC("XmtSetTypedValue", XmtSetTypedValue, (String)W, (String)S, (String)S, (String)S),
    PROC("XmtDisplayBusyCursor", XmtDisplayBusyCursor, (String)W),
    PROC("XmtDisplayDefaultCursor", XmtDisplayDefaultCursor, (String)W),
    PROC("XmtWaitUntilMapped", XmtWaitUntilMapped, (String)W),
    PROC("XmtDiscardButtonEvents", XmtDiscardButtonEvents, (String)W),
    PROC("XmtDiscardKeyPressEvents", XmtDiscardKeyPressEvents, (String)W),
    PROC("XmtIconifyShell", XmtIconifyShell, (String)W),
    PROC("XmtDeiconifyShell", XmtDeiconifyShell, (String)W),
    PROC("XmtRaiseShell", XmtRaiseShell, (String)W),
    PROC("XmtLowerShell", XmtLowerShell, (String)W),
    PROC("XmtFocusShell", XmtFocusShell, (String)W),
    PROC("XmtSetFocusToShell", XmtSetFocusToShell, (String)W),
    PROC("XmtWarpToShell", XmtWarpToShell, (String)W),
    PROC("XmtMoveShellToPointer", XmtMoveShellToPointer, (String)W),
    PROC("XmtCreateChildren", XmtCreateChildren, (String)W),
    PROC("XmtLayoutDisableLayout", XmtLayoutDisableLayout, (String)W),
    PROC("XmtLayoutEnableLayout", XmtLayoutEnableLayout, (String)W),
    PROC("XmtDisplayCursor", XmtDisplayCursor, (String)W, (String)XtRCursor),
    PROC("XmtSetInitialFocus", XmtSetInitialFocus, (String)W, (String)W),
    PROC("XmtHelpDoContextHelp", XmtHelpDoContextHelp, (String)CW),
    PROC("XmtHelpDisplayContextHelp", XmtHelpDisplayContextHelp, (String)W),
    PROC("XmtHelpContextHelpCallback", XmtHelpContextHelpCallback, (String)CW, (String)U,
         (String)U),
    PROC("XmtDialogPosition", XmtDialogPosition, (String)W, (String)W),
    PROC("XmtRegisterImprovedIcons", XmtRegisterImprovedIcons, (String)W, (String)XmtRColorTable),
    PROC("XmtCreateChild", XmtCreateChild, (String)W, (String)S),
    PROC("XmtBuildToplevel", XmtBuildToplevel, (String)W, (String)S),
    PROC("XmtBuildDialog", XmtBuildDialog, (String)W, (String)S, (String)U, (String)U),
    PROC("XmtBuildApplication", XmtBuildApplication, (String)S, (String)S,
         (String)XmtRCallbackDisplay, (String)U, (String)U),
    PROC("XmtAddDeleteCallback", addDeleteCallback, (String)W, (String) "DeleteResponse",
         (String)XtRCallback),
    PROC("XmtAddSaveYourselfCallback", addSaveYourselfCallback, (String)W, (String)XtRCallback),
    PROC("XmtCliClear", XmtCliClear, (String)W),
    PROC("XmtCliPrintf", cliPrintf, (String)W, (String)S, (String)U),
    PROC("XmtCliPuts", XmtCliPuts, (String)S, (String)W),
    PROC("XmtInputFieldSetString", XmtInputFieldSetString, (String)W, (String)S),
    PROC("XmtChooserSetState", XmtChooserSetState, (String)W, (String)XtRInt, (String)XtRBoolean),
    PROC("XmtChooserSetSensitive", XmtChooserSetSensitive, (String)W, (String)XtRInt,
         (String)XtRBoolean),
    PROC("XmtMsgLineSet", XmtMsgLineSet, (String)W, (String)S),
    PROC("XmtMsgLineAppend", XmtMsgLineAppend, (String)W, (String)S),
    PROC("XmtMsgLinePrintf", msgLinePrintf, (String)W, (String)S, (String)U),
    PROC("XmtMsgLineClear", XmtMsgLineClear, (String)W, (String)XtRInt),
    PROC("XmtMsgLinePush", XmtMsgLinePush, (String)W),
    PROC("XmtMsgLinePop", XmtMsgLinePop, (String)W, (String)XtRInt),
};

}  // namespace

void XmtRegisterUnixProcedures(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    XmtRegisterProcedures(unixProcedures, XtNumber(unixProcedures));
}

void XmtRegisterXtProcedures(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    XmtRegisterProcedures(xtProcedures, XtNumber(xtProcedures));
}

void XmtRegisterXmtProcedures(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    XmtRegisterProcedures(xmtProcedures, XtNumber(xmtProcedures));
}
