// XclkCreateTimeLineCmd: opens a new time-line window, named by the count of open time lines
// plus 1, registered with the main window; undo closes it. Undoable and published.
#pragma once

#include <X11/Intrinsic.h>

#include "XmwWindowCmd.h"

class XclkTimeLineWindow;

// The registry of open time-line windows that the main window keeps.
class XclkTimeLineRegistry {
public:
    virtual ~XclkTimeLineRegistry() {}
    virtual int timeLinesCount() const = 0;
    virtual bool timeLinesRegister(XclkTimeLineWindow *elem) = 0;
    virtual bool timeLinesUnregister(XclkTimeLineWindow *elem) = 0;
};

class XclkCreateTimeLineCmd : public XmwWindowCmd<XclkTimeLineWindow> {
public:
    // The main window must exist (assertion "_mainWindow != __null"); without a parent the
    // windows go under the application shell.
    XclkCreateTimeLineCmd(const char *name, XclkTimeLineRegistry *mainWindow,
                          Widget parent = nullptr);
    ~XclkCreateTimeLineCmd() override;

    // A copy of the record; a new empty record for none.
    void *copyState(void *state) override;
    const char *description() override { return "Created new time line"; }
    void doit(void *state) override;
    void undo(void *state) override;

private:
    Widget _parent;
    XclkTimeLineRegistry *_mainWindow;
};
