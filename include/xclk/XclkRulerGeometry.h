// XclkRulerGeometry: the arithmetic of the 24-hour time ruler, apart from any drawing: the
// widths of two hours, an hour, half an hour, a quarter and five minutes for a ruler length,
// which marks fit, the pixel of a time of day and the time of day of a pixel, the pixel span
// of an interval bar, the scroll-bar value that centres a pixel, and the value texts of the
// markers. R(v) below is v + 0.5 truncated toward zero.
#pragma once

#include "BaseString.h"

// Which marks a drawing shows, from the widths and the widths of the texts "MM:MM" and "MM".
struct XclkRulerMarks {
    bool hourLabels;      // "h:00" above every hour tick
    bool hourNumbers;     // the hour alone (when the labels do not fit)
    bool halfHourLabels;  // "h:30" above every half-hour tick
    bool halfHourTicks;   // half-hour ticks (quarter and five-minute ticks need them)
    bool quarterTicks;
    bool fiveMinuteTicks;
};

class XclkRulerGeometry {
public:
    XclkRulerGeometry();

    // v + 0.5 truncated toward zero.
    static int round(double v);

    // The five widths for a ruler length L (no change for L <= 0): two hours R(L / 12), an hour
    // R(two hours / 2), half an hour R(hour / 2), a quarter R(half / 2), five minutes
    // R(quarter / 3); then L := 24 x hour.
    void computeWidths(int rulerLength);
    XclkRulerMarks marks(int labelWidth, int numberWidth) const;

    // The x of a time of day: hours, half hours, quarters and five minutes fall on their ticks,
    // other minutes and the seconds lie between them.
    int xFromTime(int hour, int minute, int second) const;
    int x00() const { return xFromTime(0, 0, 0); }
    int x24() const { return xFromTime(24, 0, 0); }
    // The seconds since midnight at x (0 .. 86400). Left of the ruler: 0 and x := x00; right of
    // it: 86399 and x := x24. A ruler without length gives 0 and leaves x alone.
    int secondsFromX(int &x) const;
    // The end pixel of the bar of an interval of `length` seconds that starts at startX and ends
    // at endX, with the seconds of the day of its start and its end. An empty interval (length 0
    // or less) has no width; one that runs over midnight (its end's time of day not after its
    // start's, which includes an end at 24:00, or a day or longer) is drawn up to 24:00.
    int barEndX(int startX, int endX, long length, int startOfDay, int endOfDay) const;

    // The scroll-bar value that centres x: R(x (max - min) / L + min - slider / 2), held within
    // min .. max - slider; min for a ruler length of 0 or less.
    static int scrollValue(int x, int rulerLength, int minimum, int maximum, int sliderSize);
    // Whether x lies in the part of the ruler that a scroll bar at value shows: x taken to the
    // scroll bar's units as scrollValue does, within value .. value + slider.
    static bool inView(int x, int rulerLength, int minimum, int maximum, int value, int sliderSize);
    // A value held within the scroll bar's range: min .. max - slider (min when that is empty).
    static int clampScroll(int value, int minimum, int maximum, int sliderSize);

    // The value text of a marker from its time text (hours:minutes): the time alone without a
    // label (null or empty); "label  time" with justification 2 (right); "time  label"
    // otherwise.
    static BaseString markerValue(const char *timeText, const char *label, int justify);

    int rulerLength;
    int leftMargin;
    int twoHourWidth;
    int hourWidth;
    int halfHourWidth;
    int quarterWidth;
    int fiveMinuteWidth;
};
