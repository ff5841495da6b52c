#include "XmwTab.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "TabBook.h"

#include <Xm/Xm.h>

XmwTab::XmwTab(Widget parent, const char *name, ArgList args, Cardinal n) : XmwWidget(name)
{
    _w = XtCreateWidget(_name, tabBookWidgetClass, parent, args, n);
    installDestroyHandler();
}

Widget XmwTab::createXmwTab(Widget parent, String name, ArgList args, Cardinal n)
{
    XmwTab *tab = new XmwTab(parent, name, args, n);
    XtVaSetValues(tab->widget(), XmNuserData, (XtPointer)tab, NULL);
    // The widget owns the wrapper from here on.
    tab->deleteWithWidget();
    return tab->widget();
}

XmwTab *XmwTab::getXmwTab(Widget tab_)
{
    // The assertions' texts are their messages: keep them as written.
    // clang-format off
    XMW_ASSERT_OBJECT_TEXT(tab_, "XtIsObject( tab_ )");
    XtPointer ptr = nullptr;
    XtVaGetValues(tab_, XmNuserData, &ptr, NULL);
    BASE_ASSERT(ptr != __null);
    // clang-format on
    return static_cast<XmwTab *>(ptr);
}

bool XmwTab::setActivePage(int page, bool quiet)
{
    return _w && XfwTabBookSetActivePage(_w, page, quiet ? True : False);
}

int XmwTab::activePage()
{
    return _w ? XfwTabBookGetActivePage(_w) : -1;
}

Widget XmwTab::activePageWidget()
{
    return _w ? XfwTabBookGetActivePageWidget(_w) : nullptr;
}
