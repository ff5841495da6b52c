#include "XclkCreateTimeLineCmd.h"

#include "BaseException.h"
#include "ClkObservees.h"
#include "KrnDispatcher.h"
#include "XclkTimeLineWindow.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

XclkCreateTimeLineCmd::XclkCreateTimeLineCmd(const char *name, XclkTimeLineRegistry *mainWindow,
                                             Widget parent)
    : KrnCmd(name, 1), _state(nullptr), _parent(parent), _mainWindow(mainWindow)
{
    BASE_ASSERT(_mainWindow != __null);
    setUndoable(1);
    setPublish(1);
}

XclkCreateTimeLineCmd::~XclkCreateTimeLineCmd() {}

void *XclkCreateTimeLineCmd::newState()
{
    return new State{nullptr, BaseString()};
}

void *XclkCreateTimeLineCmd::copyState(void *state)
{
    State *from = static_cast<State *>(state);
    return new State{nullptr, from ? from->name : BaseString()};
}

void XclkCreateTimeLineCmd::deleteState(void *state)
{
    if (state == _state) _state = nullptr;
    delete static_cast<State *>(state);
}

const char *XclkCreateTimeLineCmd::stateDescription(void *state)
{
    State *s = static_cast<State *>(state);
    return s ? s->name.c_str() : " ";
}

void XclkCreateTimeLineCmd::doit(void *state)
{
    State *p = static_cast<State *>(state);
    BASE_ASSERT(p != __null);
    Widget parent = _parent ? _parent : XmwApplication::the()->shell();
    deactivate();
    BaseString name(_mainWindow->timeLinesCount() + 1);
    XclkTimeLineWindow *win = new XclkTimeLineWindow(parent, name.c_str());
    BASE_ASSERT(win != __null);
    win->setCreator(this, p);
    win->initialize(ClkObservees::the()->timeLineObservee());
    _mainWindow->timeLinesRegister(win);
    win->update(1, nullptr);
    activate();
    p->window = win;
    p->name = name;
    _state = p;
}

void XclkCreateTimeLineCmd::undo(void *state)
{
    State *p = static_cast<State *>(state);
    if (p == nullptr || p->window == nullptr) return;
    XclkTimeLineWindow *win = p->window;
    p->window = nullptr;
    _mainWindow->timeLinesUnregister(win);
    XclkTimeLineWindow::destroy(win);
}

void XclkCreateTimeLineCmd::closeWindow(void *state)
{
    // Nothing when that record was undone already.
    KrnDispatcher::the()->undoCmdState(this, state);
}
