#include "XclkTimeInterval.h"

#include "XclkTimeLine.h"

XclkTimeInterval::XclkTimeInterval(XclkTimeLine *area, XclkTimeController *controller)
    : XmwRectangle(area), _controller(controller), _interval()
{
    if (area) setHeight(area->labelHeight());
}

XclkTimeLine *XclkTimeInterval::ruler() const
{
    return static_cast<XclkTimeLine *>(_area);
}

void XclkTimeInterval::place()
{
    XclkTimeLine *r = ruler();
    if (r == nullptr) return;
    ClkAbsTime start = _interval.startTime();
    ClkAbsTime end = _interval.endTime();
    int startX = r->xFromTime(start);
    long length = static_cast<long>(end.seconds()) - static_cast<long>(start.seconds());
    int startOfDay = start.hour() * 3600 + start.minute() * 60 + start.second();
    int endOfDay = end.hour() * 3600 + end.minute() * 60 + end.second();
    int endX = r->geometry().barEndX(startX, r->xFromTime(end), length, startOfDay, endOfDay);
    setP1(XmwPoint(startX, r->rulerY()));
    setP2(XmwPoint(endX, r->rulerY() + r->labelHeight()));
    setValue(_interval.asString(2).c_str());
}

void XclkTimeInterval::setStart(const ClkAbsTime &time)
{
    _interval.setStart(time);
    place();
}

void XclkTimeInterval::setStart(int hour, int minute, int second)
{
    setStart(ClkAbsTime(hour, minute, second));
}

void XclkTimeInterval::setStartX(int &x)
{
    if (ruler() == nullptr) return;
    setStart(ruler()->timeFromX(x));
}

void XclkTimeInterval::setEnd(const ClkAbsTime &time)
{
    _interval.setEnd(time);
    place();
}

void XclkTimeInterval::setEnd(int hour, int minute, int second)
{
    setEnd(ClkAbsTime(hour, minute, second));
}

void XclkTimeInterval::setEndX(int &x)
{
    if (ruler() == nullptr) return;
    setEnd(ruler()->timeFromX(x));
}
