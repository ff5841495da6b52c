// XgrnCreateViewCmd: opens a new network view window, named by the number of open views plus
// one, and registers it with the main window; undo unregisters and closes it. Undoable and
// published ("Created new network view" with the view's number).
#pragma once

#include <X11/Intrinsic.h>

#include "BaseString.h"
#include "KrnCmd.h"

class XgrnDrawingWindow;
class XzavMainWindow;

class XgrnCreateViewCmd : public KrnCmd {
public:
    struct State {
        XgrnDrawingWindow *window;
        BaseString name;
    };

    // The main window must exist (assertion "_mainWindow != __null"); without a parent the
    // windows go under the application shell.
    XgrnCreateViewCmd(const char *name, XzavMainWindow *mainWindow, Widget parent = nullptr);
    ~XgrnCreateViewCmd() override;

    void *newState() override;
    void *state() override { return _state; }
    void *copyState(void *state) override;
    void deleteState(void *state) override;
    const char *description() override { return "Created new network view"; }
    const char *stateDescription(void *state) override;
    void doit(void *state) override;
    void undo(void *state) override;

    // The window manager closed the window of that record: undo that record wherever it
    // stands, published as the undo button's undo is.
    void closeWindow(void *state);

private:
    State *_state;
    Widget _parent;
    XzavMainWindow *_mainWindow;
};
