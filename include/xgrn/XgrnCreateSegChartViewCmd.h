// XgrnCreateSegChartViewCmd: opens a segment chart window for one segment of a view; undoable
// and published, undo closes the window. XgrnCloseSegChartViewCmd, bound to the window's close
// button, undoes exactly the create command it belongs to, published as an undo so that the
// message centre logs the close.
#ifndef XGRNCREATESEGCHARTVIEWCMD_H
#define XGRNCREATESEGCHARTVIEWCMD_H

#include <X11/Intrinsic.h>

#include "KrnCmd.h"
#include "XmwWindowCmd.h"

#include <set>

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

class XgrnCreateSegChartViewCmd : public XmwWindowCmd<XgrnSegChartWindow> {
public:
    XgrnCreateSegChartViewCmd(const char *name, XgrnSegment *segment, XgrnDrawingArea *area,
                              Widget parent = nullptr);
    ~XgrnCreateSegChartViewCmd() override;

    const char *description() override { return "Created new segment chart view"; }
    void doit(void *state) override;
    void undo(void *state) override;

    XgrnCloseSegChartViewCmd *closeCmd() const { return _closeCmd; }
    XgrnDrawingArea *area() const { return _area; }

    // Makes the chart window's close the end of the command: once the window it opened has
    // closed (undone), the command lets go of the kernel's records and deletes itself, with its
    // close command. The query tool makes one such command per click.
    void deleteWhenClosed() { _deleteWhenClosed = true; }
    // The drawing area is being deleted (its view closed): the commands and charts opened from
    // it forget it.
    static void areaClosed(XgrnDrawingArea *area);
    // The number of these commands not deleted yet.
    static size_t liveCount();

private:
    static std::set<XgrnCreateSegChartViewCmd *> &liveCmds();
    static void release(void *cmd);

    XgrnCloseSegChartViewCmd *_closeCmd;
    XgrnSegment *_segment;
    XgrnDrawingArea *_area;
    Widget _parent;
    bool _deleteWhenClosed;
};

#endif
