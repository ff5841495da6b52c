// Message dialogs (error, warning, information, plain message) whose texts can be replaced
// from the resource file, and the file dialog.
#pragma once

#include "Xmt.h"

#include <stdarg.h>
#include <stdio.h>

// Shows a message dialog and returns at once; the result is the dialog's showing flag, which
// stays True until the dialog is popped down. args is the argument list of a printf format
// default message, or NULL for none.
Boolean *XmtDisplayMessage(Widget w, String msg_name, String msg_class, String msg_default,
                           va_list *args, String title_default, String help_default, Pixmap icon,
                           int dialog_type, int dialog_style);
Boolean *XmtDisplayMessageVa(Widget w, String msg_name, String msg_class, String msg_default,
                             String title_default, String help_default, Pixmap icon,
                             int dialog_type, int dialog_style, ...);
Boolean *XmtDisplayMessageVaList(Widget w, String msg_name, String msg_class, String msg_default,
                                 String title_default, String help_default, Pixmap icon,
                                 int dialog_type, int dialog_style, va_list args);
// The same, then waits until the dialog is popped down.
void XmtDisplayMessageAndWait(Widget w, String msg_name, String msg_class, String msg_default,
                              String title_default, String help_default, Pixmap icon,
                              int dialog_type, int dialog_style, ...);
void XmtDisplayMessageAndWaitVaList(Widget w, String msg_name, String msg_class, String msg_default,
                                    String title_default, String help_default, Pixmap icon,
                                    int dialog_type, int dialog_style, va_list args);

void XmtDisplayError(Widget w, String msg_name, String msg_default);
void XmtDisplayWarning(Widget w, String msg_name, String msg_default);
void XmtDisplayInformation(Widget w, String msg_name, String msg_default, String title_default);
void XmtDisplayErrorMsg(Widget w, String msg_name, String format_default, String title_default,
                        String help_default, ...);
void XmtDisplayWarningMsg(Widget w, String msg_name, String format_default, String title_default,
                          String help_default, ...);
void XmtDisplayInformationMsg(Widget w, String msg_name, String format_default,
                              String title_default, String help_default, ...);
void XmtDisplayErrorMsgAndWait(Widget w, String msg_name, String format_default,
                               String title_default, String help_default, ...);
void XmtDisplayWarningMsgAndWait(Widget w, String msg_name, String format_default,
                                 String title_default, String help_default, ...);

// The file dialog. True on OK. A chosen name (or directory, pattern) that does not fit its
// buffer is refused with a message and the dialog stays up.
Boolean XmtAskForFilename(Widget w, String query_name, String prompt, String directory,
                          String pattern, String filename_buffer, int filename_size,
                          String directory_buffer, int directory_size, String pattern_buffer,
                          int pattern_size, String help_text);
Boolean XmtAskForFile(Widget w, String query_name, String prompt, String directory, String pattern,
                      FILE **file_return, String mode, String filename_buffer, int filename_size,
                      String directory_buffer, int directory_size, String pattern_buffer,
                      int pattern_size, String help_text);
