#include "XzavNetCenter.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "BaseString.h"
#include "XzavMsgCenter.h"

XzavNetCenter::XzavNetCenter(Widget area_)
    : XmwWidget("xzavNetCenter"), _czavTime_oe(nullptr), _position(0)
{
    XMW_ASSERT_OBJECT(area_);
    _w = area_;
    installDestroyHandler();
}

XzavNetCenter::~XzavNetCenter()
{
    if (_czavTime_oe != nullptr) _czavTime_oe->detach(this);
}

void XzavNetCenter::initialize(KrnObservee<CzavTime> *observee)
{
    if (_czavTime_oe != nullptr) _czavTime_oe->detach(this);
    _czavTime_oe = observee;
    BASE_ASSERT(_czavTime_oe != __null);
    _czavTime_oe->attach(this);
    write("Not Connected.\n");
}

void XzavNetCenter::update(int scope, void *argument)
{
    switch (scope) {
    case 0: return;
    case 1:
    case 2:
        if (argument != nullptr) write(static_cast<BaseString *>(argument)->c_str());
        return;
    default: baseWarning("XzavNetCenter", 88, "Bad update scope");
    }
}

void XzavNetCenter::write(const char *text)
{
    XzavMsgCenter::writeText(_w, _position, text);
}
