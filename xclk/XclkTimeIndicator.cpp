#include "XclkTimeIndicator.h"

#include "BaseException.h"
#include "XclkRulerGeometry.h"
#include "XclkTimeLine.h"

XclkTimeIndicator::XclkTimeIndicator(XclkTimeLine *area_, XclkTimeController *controller)
    : XmwIndicatorSign(area_, 0, 0), _controller(controller), _y(0), _time(), _label(),
      _upper(false)
{
    BASE_ASSERT(area_ != __null);
    setStem(area_->labelHeight() + area_->tickHeight());
    _y = area_->lowerMarkerY();
}

XclkTimeLine *XclkTimeIndicator::ruler() const
{
    return static_cast<XclkTimeLine *>(_area);
}

void XclkTimeIndicator::place()
{
    XclkTimeLine *r = ruler();
    if (r == nullptr) return;
    setStem(r->labelHeight() + r->tickHeight());
    _y = _upper ? r->upperMarkerY() : r->lowerMarkerY();
    setPosition(XmwPoint(r->xFromTime(_time), _y));
    BaseString hm = _time.asString(2);
    setValue(XclkRulerGeometry::markerValue(hm.c_str(), _label.c_str(), justify()).c_str());
}

void XclkTimeIndicator::setTime(const ClkAbsTime &time, const char *label)
{
    _time = time;
    _label = label ? label : "";
    place();
}

void XclkTimeIndicator::setTime(int hour, int minute, int second)
{
    _time = ClkAbsTime(hour, minute, second);
    _label = "";
    place();
}

void XclkTimeIndicator::setTimeFromX(int &x)
{
    XclkTimeLine *r = ruler();
    if (r == nullptr) return;
    _time = r->timeFromX(x);
    _label = "";
    setPosition(XmwPoint(x, _y));
    setValue(_time.asString(2).c_str());
}
