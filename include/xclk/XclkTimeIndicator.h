// XclkTimeIndicator: a time marker of a ruler: an arrow at the x of its time with the marker's
// name and its time (with an optional label) below or above. Setting a time moves it but does
// not draw; the caller erases and draws it in XOR mode around the change.
#pragma once

#include "ClkAbsTime.h"
#include "XmwIndicatorSign.h"

class XclkTimeController;
class XclkTimeLine;

class XclkTimeIndicator : public XmwIndicatorSign {
public:
    // The ruler must exist (assertion "area_ != __null"). Time: today 00:00:00; stem: label
    // height + tick height; on the lower marker line.
    explicit XclkTimeIndicator(XclkTimeLine *area_, XclkTimeController *controller = nullptr);

    // The time at x (x is held on the ruler); the value is the time as hours:minutes.
    virtual void setTimeFromX(int &x);
    // The time with a label (null: none); the value text: the time, or with a label "label
    // time" (right justified) or "time label" (otherwise), two blanks between.
    virtual void setTime(const ClkAbsTime &time, const char *label);
    // Today at that time of day, without label.
    virtual void setTime(int hour, int minute, int second);
    // Places the marker again from its time and label on the ruler's current geometry.
    void place();

    const ClkAbsTime &time() const { return _time; }
    XclkTimeController *controller() const { return _controller; }
    int y() const { return _y; }
    void setY(int y) { _y = y; }
    // On the upper marker line (the current time) or the lower one.
    bool upper() const { return _upper; }
    void setUpper(bool upper) { _upper = upper; }
    XclkTimeLine *ruler() const;

private:
    XclkTimeController *_controller;
    int _y;
    ClkAbsTime _time;
    BaseString _label;
    bool _upper;
};
