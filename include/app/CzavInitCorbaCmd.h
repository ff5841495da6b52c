// CzavInitCorbaCmd: starts the link to the status manager ("Init ZAV Status Manager (CORBA)").
// Not undoable, published. The main window creates it inactive: this build has no link.
#pragma once

#include "KrnCmd.h"

class XzavMainWindow;

class CzavInitCorbaCmd : public KrnCmd {
public:
    // A null main window is an assertion failure ("_mainWindow != __null").
    CzavInitCorbaCmd(const char *name, XzavMainWindow *mainWindow, int active);
    ~CzavInitCorbaCmd() override;

    const char *description() override { return "Init ZAV Status Manager (CORBA)"; }
    // CzavTime::initialize, then the framed dump of the client's times, intervals and running
    // flags on the standard output.
    void doit(void *state) override;

    XzavMainWindow *mainWindow() const { return _mainWindow; }

private:
    XzavMainWindow *_mainWindow;
};
