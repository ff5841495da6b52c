#include "XmwOptionList.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "XmtConverters.h"

#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

XmwOptionList::XmwOptionList(Widget parent, const char *name)
    : XmwWidget(name), _pulldown(nullptr), _selected(-1)
{
    _pulldown = XmCreatePulldownMenu(parent, _name, nullptr, 0);
    // The pulldown lives under a menu shell of the parent, apart from the option menu: its
    // items die with it, and the wrapper must not touch them afterwards.
    XtAddCallback(_pulldown, XmNdestroyCallback, pulldownDestroyedCallback, this);
    Arg args[1];
    XtSetArg(args[0], XmNsubMenuId, _pulldown);
    _w = XmCreateOptionMenu(parent, (String) "optionmenu", args, 1);
    installDestroyHandler();
    Widget label = XmOptionLabelGadget(_w);
    if (label) XtUnmanageChild(label);
    XtManageChild(_w);
}

XmwOptionList::~XmwOptionList()
{
    if (_pulldown) {
        XtRemoveCallback(_pulldown, XmNdestroyCallback, pulldownDestroyedCallback, this);
        XtDestroyWidget(_pulldown);
        _pulldown = nullptr;
    }
}

void XmwOptionList::pulldownDestroyedCallback(Widget, XtPointer self, XtPointer)
{
    XmwOptionList *list = static_cast<XmwOptionList *>(self);
    list->_pulldown = nullptr;
    list->_items.removeAll();
    list->_selected = -1;
}

Widget XmwOptionList::createXmwOptionList(Widget parent, String name, ArgList, Cardinal)
{
    XmwOptionList *list = new XmwOptionList(parent, name);
    XtVaSetValues(list->widget(), XmNuserData, (XtPointer)list, NULL);
    XtVaSetValues(list->pulldown(), XmNuserData, (XtPointer)list, NULL);
    // The widget owns the wrapper from here on.
    list->deleteWithWidget();
    return list->widget();
}

XmwOptionList *XmwOptionList::getXmwOptionList(Widget option_)
{
    // The assertions' texts are their messages: keep them as written.
    // clang-format off
    XMW_ASSERT_OBJECT_TEXT(option_, "XtIsObject( option_ )");
    XtPointer ptr = nullptr;
    XtVaGetValues(option_, XmNuserData, &ptr, NULL);
    BASE_ASSERT(ptr != __null);
    // clang-format on
    return static_cast<XmwOptionList *>(ptr);
}

void XmwOptionList::activateItem(int i)
{
    if (_items.checkIndex(i)) XtSetSensitive(_items[i], True);
}

void XmwOptionList::deactivateItem(int i)
{
    if (_items.checkIndex(i)) XtSetSensitive(_items[i], False);
}

Widget XmwOptionList::addItem(const char *label, const char *name)
{
    if (!_pulldown) return nullptr;
    XmString s = XmtCreateXmString(label ? label : "");
    Arg args[1];
    XtSetArg(args[0], XmNlabelString, s);
    Widget button = XmCreatePushButton(_pulldown, (String)(name ? name : "item"), args, 1);
    XmStringFree(s);
    _items.append(button);
    return button;
}

void XmwOptionList::removeAllItems()
{
    for (int i = 0; i < _items.count(); ++i) XtDestroyWidget(_items[i]);
    _items.removeAll();
    _selected = -1;
}

void XmwOptionList::manageItems()
{
    if (_items.count() > 0) XtManageChildren(&_items[0], _items.count());
}

void XmwOptionList::unmanageItems()
{
    if (_items.count() > 0) XtUnmanageChildren(&_items[0], _items.count());
}

void XmwOptionList::selectItem(int i)
{
    if (!_w || _items.count() == 0) return;
    if (i < 0 || i >= _items.count()) i = -1;
    if (i >= 0) XtVaSetValues(_w, XmNmenuHistory, _items[i], NULL);
    _selected = i;
}
