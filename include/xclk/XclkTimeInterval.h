// XclkTimeInterval: an interval bar of a ruler, from the x of its start to the x of its end,
// its text (the interval as hours:minutes) inside. An interval that runs over midnight is
// drawn up to 24:00.
#pragma once

#include "ClkTimeInterval.h"
#include "XmwRectangle.h"

class XclkTimeController;
class XclkTimeLine;

class XclkTimeInterval : public XmwRectangle {
public:
    XclkTimeInterval(XclkTimeLine *area, XclkTimeController *controller = nullptr);

    virtual void setStartX(int &x);
    virtual void setStart(const ClkAbsTime &time);
    virtual void setStart(int hour, int minute, int second);
    virtual void setEndX(int &x);
    virtual void setEnd(const ClkAbsTime &time);
    virtual void setEnd(int hour, int minute, int second);
    // Both corners again from the interval on the ruler's current geometry, and the text.
    void place();

    const ClkTimeInterval &interval() const { return _interval; }
    XclkTimeController *controller() const { return _controller; }
    XclkTimeLine *ruler() const;

private:
    XclkTimeController *_controller;
    ClkTimeInterval _interval;
};
