// Dialogs whose fields are bound to child widgets: a resource list describes the caller's data
// structure, each bound child shows one field, and the dialog is run modeless or blocking.
// Also the value procedures of the Motif types that can be bound, and dialog positioning.
#pragma once

#include "Xmt.h"
#include "XmtCreate.h"

// Attaches a binding record for the resource list to dialog (compiling the list when needed).
void XmtDialogBindResourceList(Widget dialog, XtResourceList resources, Cardinal num_resources);
// Sets every bound child from the structure at data / reads the children back into it.
void XmtDialogSetDialogValues(Widget dialog, XtPointer data);
void XmtDialogGetDialogValues(Widget dialog, XtPointer data);
// Reads the resource list as the "xmtDefaults" subresources of the dialog into data.
void XmtDialogGetDefaultValues(Widget dialog, XtPointer data, ArgList args, Cardinal num_args);
// The data address remembered by XmtDialogDo, or NULL.
XtPointer XmtDialogGetDataAddress(Widget dialog);
// Sets the value XmtDialogDoSync returns and ends its wait.
void XmtDialogSetReturnValue(Widget dialog, XtPointer value);
// Sets the values from data and pops the dialog up.
void XmtDialogDo(Widget dialog, XtPointer data);
// The same, then waits until Okay, Cancel, Done or XmtDialogSetReturnValue ends the dialog.
XtPointer XmtDialogDoSync(Widget dialog, XtPointer data);

// Callback procedures of the dialog buttons (each takes the widget that was activated).
void XmtDialogOkayCallback(Widget w, XtPointer client_data, XtPointer call_data);
void XmtDialogCancelCallback(Widget w, XtPointer client_data, XtPointer call_data);
void XmtDialogApplyCallback(Widget w, XtPointer client_data, XtPointer call_data);
void XmtDialogResetCallback(Widget w, XtPointer client_data, XtPointer call_data);
void XmtDialogDoneCallback(Widget w, XtPointer client_data, XtPointer call_data);

// Places dialog centred over reference, kept on the screen.
void XmtDialogPosition(Widget dialog, Widget reference);
// Sets the dialog's "initialFocus".
void XmtSetInitialFocus(Widget dialog, Widget initial);

// Value procedures of the Motif types with dialog binding (registered by
// XmtRegisterMotifWidgets with XmText, XmScrolledText, XmTextField, XmToggleButton, XmScale).
void _XmtTextSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtTextGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtTextFieldSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtTextFieldGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtToggleButtonSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtToggleButtonGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtScaleSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
void _XmtScaleGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size);
