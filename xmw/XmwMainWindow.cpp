#include "XmwMainWindow.h"

#include "BaseException.h"
#include "XmtCreate.h"
#include "XmtShell.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/Shell.h>
#include <Xm/MainW.h>
#include <Xm/Protocols.h>

XmwMainWindow::XmwMainWindow(const char *name, int manageAtStart)
    : XmwWidget(name), _manageAtStart(manageAtStart), _mainWindow(nullptr), _workArea(nullptr)
{
    XmwApplication::the()->registerWindow(this);
}

XmwMainWindow::~XmwMainWindow()
{
    XmwApplication::the()->unregisterWindow(this);
}

void XmwMainWindow::initialize()
{
    // The window manager's close must not destroy the widgets behind their wrappers: a window
    // answers it through its own path (a delete callback its class adds).
    Arg args[1];
    XtSetArg(args[0], XmNdeleteResponse, XmDO_NOTHING);
    _w = XtCreatePopupShell(_name, applicationShellWidgetClass, XmwApplication::the()->shell(),
                            args, 1);
    installDestroyHandler();
    _mainWindow = XmCreateMainWindow(_w, (String) "xmwMainWindow", nullptr, 0);
    XmtCreateChildren(_mainWindow);
    XtManageChild(_mainWindow);
    _workArea = queryWorkArea(_mainWindow);
    BASE_ASSERT(_workArea);
    XtVaSetValues(_mainWindow, XmNworkWindow, _workArea, NULL);
    if (!XtIsManaged(_workArea)) XtManageChild(_workArea);
}

void XmwMainWindow::widgetDestroyed()
{
    XmwWidget::widgetDestroyed();
    _mainWindow = nullptr;
    _workArea = nullptr;
}

void XmwMainWindow::manage()
{
    BASE_ASSERT(_w);
    Boolean iconic = False;
    XtVaGetValues(_w, XtNiconic, &iconic, NULL);
    bool wasRealized = XtIsRealized(_w);
    XtPopup(_w, XtGrabNone);
    // A window iconified before it was realized starts as an icon: it is not mapped, so it is
    // neither raised nor waited for.
    if (iconic && !wasRealized) return;
    if (XtIsRealized(_w)) XMapRaised(XtDisplay(_w), XtWindow(_w));
    XmtWaitUntilMapped(_w);
}

void XmwMainWindow::unmanage()
{
    BASE_ASSERT(_w);
    XtPopdown(_w);
}

void XmwMainWindow::iconify()
{
    BASE_ASSERT(_w);
    XtVaSetValues(_w, XtNiconic, True, NULL);
    if (XtIsRealized(_w)) XIconifyWindow(XtDisplay(_w), XtWindow(_w), 0);
}
