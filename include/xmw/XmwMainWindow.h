// XmwMainWindow: a top-level window of the program: an application shell of its own with a
// Motif main window "xmwMainWindow" inside, whose children the resource file declares and
// whose work area a subclass supplies. It registers with the application object, which
// initializes it after the display is open and shows it at start when asked to.
//
// The window manager's close does nothing by itself (deleteResponse XmDO_NOTHING): a subclass
// answers it through the program's own path, e.g. with XmtAddDeleteCallback on widget().
#pragma once

#include "XmwWidget.h"

class XmwMainWindow : public XmwWidget {
public:
    // The name is the name of the window's shell, the root of its resource names.
    XmwMainWindow(const char *name, int manageAtStart);
    // Unregisters the window, then destroys its shell.
    ~XmwMainWindow() override;

    // Pops the shell up and waits until it is mapped (a window iconified before it was
    // realized starts iconified and is not waited for).
    void manage() override;
    void unmanage() override;
    // Forgets the shell and the widgets inside it.
    void widgetDestroyed() override;
    // Builds the shell, the main window and its declared children, and the work area.
    virtual void initialize();
    // Sets the shell iconic; when realized asks the window manager to iconify it.
    virtual void iconify();
    // Creates or finds the work area below the Motif main window; never null.
    virtual Widget queryWorkArea(Widget mainWindow) = 0;

    int manageAtStart() const { return _manageAtStart; }
    Widget mainWindow() const { return _mainWindow; }
    Widget workArea() const { return _workArea; }

protected:
    int _manageAtStart;
    Widget _mainWindow;
    Widget _workArea;
};
