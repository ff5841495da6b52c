// XclkCreateTimeLineCmd: opens a new time-line window, named by the count of open time lines
// plus 1, registered with the main window; undo closes it. Undoable and published.
#pragma once

#include <X11/Intrinsic.h>

#include "BaseString.h"
#include "KrnCmd.h"

class XclkTimeLineWindow;

// The registry of open time-line windows that the main window keeps.
class XclkTimeLineRegistry {
public:
    virtual ~XclkTimeLineRegistry() {}
    virtual int timeLinesCount() const = 0;
    virtual bool timeLinesRegister(XclkTimeLineWindow *elem) = 0;
    virtual bool timeLinesUnregister(XclkTimeLineWindow *elem) = 0;
};

class XclkCreateTimeLineCmd : public KrnCmd {
public:
    struct State {
        XclkTimeLineWindow *window;
        BaseString name;
    };

    // The main window must exist (assertion "_mainWindow != __null"); without a parent the
    // windows go under the application shell.
    XclkCreateTimeLineCmd(const char *name, XclkTimeLineRegistry *mainWindow,
                          Widget parent = nullptr);
    ~XclkCreateTimeLineCmd() override;

    void *newState() override;
    void *state() override { return _state; }
    void *copyState(void *state) override;
    void deleteState(void *state) override;
    const char *description() override { return "Created new time line"; }
    const char *stateDescription(void *state) override;
    void doit(void *state) override;
    void undo(void *state) override;

    // The window manager closed the window of that record: undo its record wherever it
    // stands, published as the undo button's undo is.
    void closeWindow(void *state);

private:
    State *_state;
    Widget _parent;
    XclkTimeLineRegistry *_mainWindow;
};
