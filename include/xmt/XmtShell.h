// Shells, cursors and modal waits: finding shells, raising and focusing them, window-manager
// protocol callbacks, busy cursors, waiting for a window or a flag, discarding input, and the
// shell-class patch by which pop-up shells take the visual of their ancestor shell.
#pragma once

#include "Xmt.h"

Widget XmtGetShell(Widget w);
Widget XmtGetTopLevelShell(Widget w);
Widget XmtGetApplicationShell(Widget w);
Visual *XmtGetVisual(Widget w);

void XmtPatchVisualInheritance(void);
// The conversion-argument procedure of the visual walk (nearest shell's visual, else the
// screen's default visual), for the Pixel converter.
void _XmtFetchVisual(Widget w, Cardinal *size, XrmValue *value);

void XmtAddDeleteCallback(Widget shell, int response, XtCallbackProc proc, XtPointer data);
void XmtAddSaveYourselfCallback(Widget shell, XtCallbackProc proc, XtPointer data);

void XmtIconifyShell(Widget w);
void XmtDeiconifyShell(Widget w);
void XmtRaiseShell(Widget w);
void XmtLowerShell(Widget w);
void XmtSetFocusToShell(Widget w);
void XmtWarpToShell(Widget w);
void XmtMoveShellToPointer(Widget w);
void XmtFocusShell(Widget w);

void XmtDisplayBusyCursor(Widget w);
void XmtDisplayDefaultCursor(Widget w);
void XmtDisplayCursor(Widget w, Cursor cursor);

// Processes events until *flag is False, then synchronises and processes pending exposures.
void XmtWaitUntilCleared(Widget w, Boolean *flag);
// Processes events until the widget's shell is mapped (or its top-level shell is unmapped).
void XmtWaitUntilMapped(Widget w);
// Removes queued button and pointer-motion events / key presses of the widget's display.
void XmtDiscardButtonEvents(Widget w);
void XmtDiscardKeyPressEvents(Widget w);
