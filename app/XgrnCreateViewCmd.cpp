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
    : KrnCmd(name, 1), _state(nullptr), _parent(parent), _mainWindow(mainWindow)
{
    BASE_ASSERT(_mainWindow != __null);
    setUndoable(1);
    setPublish(1);
}

XgrnCreateViewCmd::~XgrnCreateViewCmd() {}

void *XgrnCreateViewCmd::newState()
{
    return new State{nullptr, BaseString()};
}

void *XgrnCreateViewCmd::copyState(void *state)
{
    if (!state) return nullptr;
    State *copy = static_cast<State *>(newState());
    copy->name = static_cast<State *>(state)->name;
    return copy;
}

void XgrnCreateViewCmd::deleteState(void *state)
{
    if (state == _state) _state = nullptr;
    delete static_cast<State *>(state);
}

const char *XgrnCreateViewCmd::stateDescription(void *state)
{
    State *s = static_cast<State *>(state);
    return s ? s->name.c_str() : " ";
}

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
    activate();
    p->window = win;
    p->name = name;
    _state = p;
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

void XgrnCreateViewCmd::closeWindow(void *state)
{
    // Nothing when that record was undone already.
    KrnDispatcher::the()->undoCmdState(this, state);
}
