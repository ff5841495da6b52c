// XclkMouseHandler: drags a time marker along its ruler with button 1: press on a marker picks
// it up, motion moves it (XOR, only the marker is redrawn), release puts it down. Dragging
// changes only the marker, not the program's time line. While the demo runs unpaused nothing
// happens.
#pragma once

#include "XmwMouseHandler.h"

class XclkTimeIndicator;
class XclkTimeLine;

class XclkMouseHandler : public XmwMouseHandler {
public:
    explicit XclkMouseHandler(XclkTimeLine *ruler);
    ~XclkMouseHandler() override;

    void button1Press(const XmwPoint &p) override;
    void button1Motion(const XmwPoint &p) override;
    void button1Release(const XmwPoint &p) override;
    void motion(const XmwPoint &) override {}
    void button2Press(const XmwPoint &) override {}
    void button3Press(const XmwPoint &) override {}

    XclkTimeIndicator *marker() const { return _marker; }
    // "isDemoModeOn" True and "isDemoPauseOn" False.
    static bool demoRunning();

private:
    XclkTimeLine *ruler() const;
    static void viewUpdateTC(XtPointer handler, XtIntervalId *);

    XmwPoint _pressPoint;
    XmwPoint _lastPoint;
    XclkTimeIndicator *_marker;
    XtIntervalId _viewUpdateTimer;
};
