#include "XclkRulerGeometry.h"

#include <math.h>

XclkRulerGeometry::XclkRulerGeometry()
    : rulerLength(0), leftMargin(0), twoHourWidth(0), hourWidth(0), halfHourWidth(0),
      quarterWidth(0), fiveMinuteWidth(0)
{}

int XclkRulerGeometry::round(double v)
{
    return static_cast<int>(v + 0.5);
}

void XclkRulerGeometry::computeWidths(int length)
{
    if (length <= 0) return;
    twoHourWidth = round(length / 12.0);
    hourWidth = round(twoHourWidth / 2.0);
    halfHourWidth = round(hourWidth / 2.0);
    quarterWidth = round(halfHourWidth / 2.0);
    fiveMinuteWidth = round(quarterWidth / 3.0);
    rulerLength = 24 * hourWidth;
}

XclkRulerMarks XclkRulerGeometry::marks(int labelWidth, int numberWidth) const
{
    XclkRulerMarks m;
    m.hourLabels = labelWidth + 4 < hourWidth;
    m.hourNumbers = !m.hourLabels && numberWidth + 4 < hourWidth;
    m.halfHourLabels = labelWidth + 4 < halfHourWidth;
    m.halfHourTicks = halfHourWidth + 1 < hourWidth;
    m.quarterTicks = quarterWidth + 1 < halfHourWidth;
    m.fiveMinuteTicks = fiveMinuteWidth + 1 < quarterWidth;
    return m;
}

int XclkRulerGeometry::xFromTime(int hour, int minute, int second) const
{
    int x = leftMargin + hour * hourWidth;
    int r = minute;
    if (minute >= 30) {
        r = minute - 30;
        x += halfHourWidth;
    }
    // The quarter is tested on what is left of the half hour: testing the minute itself would
    // take a quarter from 30 to 44 too and put the half-hour tick off its place.
    if (r >= 15) {
        r -= 15;
        x += quarterWidth;
    }
    // Whole five-minute steps, then the minutes left over between two ticks.
    int k = r / 5;
    x += fiveMinuteWidth * k + round(fiveMinuteWidth * (r - 5 * k) / 5.0);
    x += static_cast<int>(floor(fiveMinuteWidth * second / 300.0));
    return x;
}

int XclkRulerGeometry::secondsFromX(int &x) const
{
    int first = x00();
    int last = x24();
    if (first == last) return 0;
    if (x < first) {
        x = first;
        return 0;
    }
    if (x > last) {
        x = last;
        return 86399;
    }
    return round(static_cast<double>(x - first) / (last - first) * 86400.0);
}

int XclkRulerGeometry::barEndX(int startX, int endX, long length, int startOfDay,
                               int endOfDay) const
{
    if (length <= 0) return startX;
    if (length >= 86400 || endOfDay <= startOfDay) return x24();
    return endX > startX ? endX : startX;
}

int XclkRulerGeometry::clampScroll(int value, int minimum, int maximum, int sliderSize)
{
    int top = maximum - sliderSize;
    if (value > top) value = top;
    if (value < minimum) value = minimum;
    return value;
}

int XclkRulerGeometry::scrollValue(int x, int length, int minimum, int maximum, int sliderSize)
{
    if (length <= 0) return minimum;
    double v = static_cast<double>(x) * (maximum - minimum) / length + minimum - sliderSize / 2.0;
    // Rounds half away from zero on both sides, so that a negative value is held at minimum.
    int value = v < 0 ? -round(-v) : round(v);
    return clampScroll(value, minimum, maximum, sliderSize);
}

bool XclkRulerGeometry::inView(int x, int length, int minimum, int maximum, int value,
                               int sliderSize)
{
    if (length <= 0) return true;
    double at = static_cast<double>(x) * (maximum - minimum) / length + minimum;
    return at >= value && at <= value + sliderSize;
}

BaseString XclkRulerGeometry::markerValue(const char *timeText, const char *label, int justify)
{
    BaseString text;
    if (label == nullptr || *label == '\0') {
        text = timeText;
    } else if (justify == 2) {
        text = label;
        text += "  ";
        text += timeText;
    } else {
        text = timeText;
        text += "  ";
        text += label;
    }
    return text;
}
