#include "XgrnCreateViewCmd.h"

#include "BaseException.h"
#include "ClkObservees.h"
#include "KrnDispatcher.h"
#include "XgrnDrawingWindow.h"
#include "XgrnObservees.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XzavMainWindow.h"

XgrnCreateViewCmd::XgrnCreateViewCmd(const char *name, XzavMainWindow *mainWindow, Widget parent)
    : XmwWindowCmd<XgrnDrawingWindow>(name), _parent(parent), _mainWindow(mainWindow)
{
    BASE_ASSERT(_mainWindow != __null);
}

XgrnCreateViewCmd::~XgrnCreateViewCmd() {}

void XgrnCreateViewCmd::doit(void *state)
{
    Widget parent = _parent ? _parent : XmwApplication::the()->shell();
    State *p = static_cast<State *>(state);
    BASE_ASSERT(p != __null);
    deactivate();
    BaseString name(_mainWindow->networkViewsCount() + 1);
    XgrnDrawingWindow *win = new XgrnDrawingWindow(parent, name.c_str());
    BASE_ASSERT(win != __null);
    win->setCreator(this, p);
    win->initialize(XgrnObservees::the()->networkObservee(),
                    ClkObservees::the()->timeLineObservee());
    _mainWindow->networkViewsRegister(win);
    // The new view shows the time line at once, as a minute of the clock would.
    win->update(1, nullptr);
    activate();
    recordWindow(p, win, name);
}

void XgrnCreateViewCmd::undo(void *state)
{
    State *p = static_cast<State *>(state);
    if (p == nullptr || p->window == nullptr) return;
    XgrnDrawingWindow *win = p->window;
    p->window = nullptr;
    _mainWindow->networkViewsUnregister(win);
    XgrnDrawingWindow::destroy(win);
}
