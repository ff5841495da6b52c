// XgrnMouseHandler: carries out the tool chosen in the views' tool box (the application symbol
// "tools", read at every event): 0 pan, 1 zoom box, 2 zoom out, 3 centre, 4 rotate, 5 query,
// 6 move the legend, 7 rubber line. Button 3 dragged up or down zooms with every tool.
// Boxes, lines and the dragged legend are drawn twice in exclusive-or mode to move them.
#ifndef XGRNMOUSEHANDLER_H
#define XGRNMOUSEHANDLER_H

#include "XmwMouseHandler.h"
#include "XmwPoint.h"

class XgrnDrawingArea;

class XgrnMouseHandler : public XmwMouseHandler {
public:
    enum Tool { Pan, ZoomBox, ZoomOut, Centre, Rotate, Query, Legend, Line };

    explicit XgrnMouseHandler(XgrnDrawingArea *area);
    ~XgrnMouseHandler() override;

    void motion(const XmwPoint &p) override;
    void motionShift(const XmwPoint &p) override;
    void button1Press(const XmwPoint &p) override;
    void button1Release(const XmwPoint &p) override;
    void button1Motion(const XmwPoint &p) override;
    void button1PressCtrl(const XmwPoint &p) override;
    void button1PressShift(const XmwPoint &p) override;
    // A drag that began without a modifier ends when button 1 comes up, whatever key is then
    // held: the release acts as a plain one.
    void button1ReleaseCtrl(const XmwPoint &p) override { endDrag(p); }
    void button1ReleaseShift(const XmwPoint &p) override { endDrag(p); }
    void button1ReleaseMeta(const XmwPoint &p) override { endDrag(p); }
    void button1ReleaseAlt(const XmwPoint &p) override { endDrag(p); }
    void button1ReleaseEsc(const XmwPoint &p) override { endDrag(p); }
    void button2Press(const XmwPoint &p) override;
    void button3Press(const XmwPoint &p) override;
    void button3Release(const XmwPoint &p) override;
    void button3Motion(const XmwPoint &p) override;

    // The current tool (the application symbol "tools").
    static int tool();
    const XmwPoint &start() const { return _start; }
    const XmwPoint &last() const { return _last; }

private:
    XgrnDrawingArea *area() const;
    void endDrag(const XmwPoint &p);

    XmwPoint _start;
    XmwPoint _last;
    bool _dragging;  // a button-1 press started a drag that no release has ended yet
};

#endif
