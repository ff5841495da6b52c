#include "XgrnCreateSegChartViewCmd.h"

#include "BaseException.h"
#include "KrnDispatcher.h"
#include "KrnProcessor.h"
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
    : XmwWindowCmd<XgrnSegChartWindow>(name), _closeCmd(nullptr), _segment(segment), _area(area),
      _parent(parent), _deleteWhenClosed(false)
{
    liveCmds().insert(this);
    BASE_ASSERT(_segment != __null);
    BASE_ASSERT(_area != __null);
}

XgrnCreateSegChartViewCmd::~XgrnCreateSegChartViewCmd()
{
    liveCmds().erase(this);
    delete _closeCmd;
}

size_t XgrnCreateSegChartViewCmd::liveCount()
{
    return liveCmds().size();
}

std::set<XgrnCreateSegChartViewCmd *> &XgrnCreateSegChartViewCmd::liveCmds()
{
    static std::set<XgrnCreateSegChartViewCmd *> *cmds = new std::set<XgrnCreateSegChartViewCmd *>;
    return *cmds;
}

void XgrnCreateSegChartViewCmd::areaClosed(XgrnDrawingArea *area)
{
    for (XgrnCreateSegChartViewCmd *cmd : liveCmds())
        if (cmd->_area == area) cmd->_area = nullptr;
    XgrnSegChartWindow::areaClosed(area);
}

void XgrnCreateSegChartViewCmd::release(void *cmd)
{
    XgrnCreateSegChartViewCmd *self = static_cast<XgrnCreateSegChartViewCmd *>(cmd);
    KrnDispatcher::the()->processor()->forgetCmd(self->_closeCmd);
    KrnDispatcher::the()->processor()->forgetCmd(self);
    delete self;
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
    recordWindow(p, win, "Segment Chart");
}

void XgrnCreateSegChartViewCmd::undo(void *state)
{
    State *p = static_cast<State *>(state);
    if (p == nullptr || p->window == nullptr) return;
    XgrnSegChartWindow *win = p->window;
    p->window = nullptr;
    // The kernel is still using the command (the undo under way publishes it), and the window's
    // destructor its close command: both go later, the window first.
    XgrnSegChartWindow::destroy(win, _deleteWhenClosed ? release : nullptr, this);
}
