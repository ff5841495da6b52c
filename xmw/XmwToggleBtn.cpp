#include "XmwToggleBtn.h"

#include "BaseException.h"
#include "XmwAssert.h"
#include "XmwAppImpl.h"

#include <Xm/ToggleB.h>

XmwToggleBtn::XmwToggleBtn(Widget parent, const char *name, ArgList args, Cardinal n)
    : XmwWidget(name)
{
    _w = XmCreateToggleButton(parent, const_cast<char *>(name), args, n);
    installDestroyHandler();
    XmwAppImpl::addTip(_w, _name);
    XmwAppImpl::addHighlight(_w);
}

void XmwToggleBtn::setState(Boolean state, Boolean notify)
{
    XMW_ASSERT_OBJECT(_w);
    XmToggleButtonSetState(_w, state, notify);
    // The look of a flat toggle: raised while set, flat while not.
    if (state)
        XtVaSetValues(_w, XmNbottomShadowColor, XmwAppImpl::mainBottomShadow(), XmNtopShadowColor,
                      XmwAppImpl::mainTopShadow(), NULL);
    else
        XtVaSetValues(_w, XmNbottomShadowColor, XmwAppImpl::mainBackground(), XmNtopShadowColor,
                      XmwAppImpl::mainBackground(), NULL);
}

Boolean XmwToggleBtn::state()
{
    XMW_ASSERT_OBJECT(_w);
    return XmToggleButtonGetState(_w);
}

void XmwToggleBtn::toggle(Boolean notify)
{
    XMW_ASSERT_OBJECT(_w);
    XmToggleButtonSetState(_w, !XmToggleButtonGetState(_w), notify);
}

Widget XmwToggleBtn::createXmwToggleBtn(Widget parent, String name, ArgList args, Cardinal n)
{
    XmwToggleBtn *button = new XmwToggleBtn(parent, name, args, n);
    XtVaSetValues(button->widget(), XmNuserData, static_cast<XtPointer>(button), NULL);
    // The widget owns the wrapper from here on.
    button->deleteWithWidget();
    return button->widget();
}

XmwToggleBtn *XmwToggleBtn::getXmwToggleBtn(Widget button_)
{
    XMW_ASSERT_OBJECT_TEXT(button_, "XtIsObject( button_ )");
    XtPointer ptr = nullptr;
    XtVaGetValues(button_, XmNuserData, &ptr, NULL);
    BASE_ASSERT(ptr != __null);
    return static_cast<XmwToggleBtn *>(ptr);
}
