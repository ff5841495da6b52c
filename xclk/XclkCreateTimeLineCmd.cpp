#include "XclkCreateTimeLineCmd.h"

#include "BaseException.h"
#include "ClkObservees.h"
#include "KrnDispatcher.h"
#include "XclkTimeLineWindow.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

XclkCreateTimeLineCmd::XclkCreateTimeLineCmd(const char *name, XclkTimeLineRegistry *mainWindow,
                                             Widget parent)
    : XmwWindowCmd<XclkTimeLineWindow>(name), _parent(parent), _mainWindow(mainWindow)
{
    BASE_ASSERT(_mainWindow != __null);
}

XclkCreateTimeLineCmd::~XclkCreateTimeLineCmd() {}

void *XclkCreateTimeLineCmd::copyState(void *state)
{
    return state ? XmwWindowCmd<XclkTimeLineWindow>::copyState(state) : newState();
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
    recordWindow(p, win, name);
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
