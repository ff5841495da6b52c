// XgrnCreateViewCmd: opens a new network view window, named by the number of open views plus
// one, and registers it with the main window; undo unregisters and closes it. Undoable and
// published ("Created new network view" with the view's number).
#pragma once

#include <X11/Intrinsic.h>

#include "XmwWindowCmd.h"

class XgrnDrawingWindow;
class XzavMainWindow;

class XgrnCreateViewCmd : public XmwWindowCmd<XgrnDrawingWindow> {
public:
    // The main window must exist (assertion "_mainWindow != __null"); without a parent the
    // windows go under the application shell.
    XgrnCreateViewCmd(const char *name, XzavMainWindow *mainWindow, Widget parent = nullptr);
    ~XgrnCreateViewCmd() override;

    const char *description() override { return "Created new network view"; }
    void doit(void *state) override;
    void undo(void *state) override;

private:
    Widget _parent;
    XzavMainWindow *_mainWindow;
};
