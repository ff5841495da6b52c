#include "XgrnCreateSegChartViewCmd.h"

#include "BaseException.h"
#include "KrnDispatcher.h"
#include "XgrnSegChartWindow.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

XgrnCloseSegChartViewCmd::XgrnCloseSegChartViewCmd(const char *name, KrnCmd *createCmd)
    : KrnCmd(name, 1), _createCmd(createCmd)
{
    BASE_ASSERT(_createCmd != __null);
    setUndoable(0);
    setPublish(0);
}

void XgrnCloseSegChartViewCmd::doit(void *)
{
    deactivate();
    // Only a chart that is still open: its record is among the undoable ones. The undo is
    // published like the undo button's, so the message centre logs the close.
    void *record = _createCmd->state();
    if (record) KrnDispatcher::the()->undoCmdState(_createCmd, record);
    activate();
}

XgrnCreateSegChartViewCmd::XgrnCreateSegChartViewCmd(const char *name, XgrnSegment *segment,
                                                     XgrnDrawingArea *area, Widget parent)
    : KrnCmd(name, 1), _closeCmd(nullptr), _state(nullptr), _segment(segment), _area(area),
      _parent(parent)
{
    BASE_ASSERT(_segment != __null);
    BASE_ASSERT(_area != __null);
    setUndoable(1);
    setPublish(1);
}

XgrnCreateSegChartViewCmd::~XgrnCreateSegChartViewCmd()
{
    delete _closeCmd;
}

void *XgrnCreateSegChartViewCmd::newState()
{
    return new State{nullptr, BaseString()};
}

void *XgrnCreateSegChartViewCmd::copyState(void *state)
{
    if (!state) return nullptr;
    State *copy = static_cast<State *>(newState());
    copy->name = static_cast<State *>(state)->name;
    return copy;
}

void XgrnCreateSegChartViewCmd::deleteState(void *state)
{
    if (state == _state) _state = nullptr;
    delete static_cast<State *>(state);
}

const char *XgrnCreateSegChartViewCmd::stateDescription(void *state)
{
    State *s = static_cast<State *>(state);
    return s ? s->name.c_str() : " ";
}

void XgrnCreateSegChartViewCmd::doit(void *state)
{
    if (_parent == nullptr) _parent = XmwApplication::the()->shell();
    State *p = static_cast<State *>(state);
    BASE_ASSERT(p != __null);
    deactivate();
    // One close command serves every window this command opens.
    if (_closeCmd == nullptr)
        _closeCmd = new XgrnCloseSegChartViewCmd("segChartViewCloseCmd", this);
    BASE_ASSERT(_closeCmd != __null);
    XgrnSegChartWindow *win = new XgrnSegChartWindow(_parent, _segment, _area, _closeCmd);
    BASE_ASSERT(win != __null);
    activate();
    p->window = win;
    p->name = "Segment Chart";
    _state = p;
}

void XgrnCreateSegChartViewCmd::undo(void *state)
{
    State *p = static_cast<State *>(state);
    if (p == nullptr || p->window == nullptr) return;
    XgrnSegChartWindow *win = p->window;
    p->window = nullptr;
    XgrnSegChartWindow::destroy(win);
}
