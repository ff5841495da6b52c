// XgrnCreateSegChartViewCmd: opens a segment chart window for one segment of a view; undoable
// and published, undo closes the window. XgrnCloseSegChartViewCmd, bound to the window's close
// button, undoes exactly the create command it belongs to, published as an undo so that the
// message centre logs the close.
#ifndef XGRNCREATESEGCHARTVIEWCMD_H
#define XGRNCREATESEGCHARTVIEWCMD_H

#include <X11/Intrinsic.h>

#include "BaseString.h"
#include "KrnCmd.h"

class XgrnDrawingArea;
class XgrnSegChartWindow;
class XgrnSegment;

class XgrnCloseSegChartViewCmd : public KrnCmd {
public:
    XgrnCloseSegChartViewCmd(const char *name, KrnCmd *createCmd);
    void doit(void *state) override;
    KrnCmd *createCmd() const { return _createCmd; }

private:
    KrnCmd *_createCmd;
};

class XgrnCreateSegChartViewCmd : public KrnCmd {
public:
    struct State {
        XgrnSegChartWindow *window;
        BaseString name;
    };

    XgrnCreateSegChartViewCmd(const char *name, XgrnSegment *segment, XgrnDrawingArea *area,
                              Widget parent = nullptr);
    ~XgrnCreateSegChartViewCmd() override;

    void *newState() override;
    void *state() override { return _state; }
    void *copyState(void *state) override;
    void deleteState(void *state) override;
    const char *description() override { return "Created new segment chart view"; }
    const char *stateDescription(void *state) override;
    void doit(void *state) override;
    void undo(void *state) override;

    XgrnCloseSegChartViewCmd *closeCmd() const { return _closeCmd; }

private:
    XgrnCloseSegChartViewCmd *_closeCmd;
    State *_state;
    XgrnSegment *_segment;
    XgrnDrawingArea *_area;
    Widget _parent;
};

#endif
