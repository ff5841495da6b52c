#include "XmwListItem.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "XmtConverters.h"

#include <Xm/List.h>

XmwListItem::XmwListItem(Widget parent, const char *name, ArgList args, Cardinal n)
    : XmwWidget(name), _itemsNum(0), _selectedPos(0)
{
    Arg policy[1];
    XtSetArg(policy[0], XmNlistSizePolicy, XmCONSTANT);
    _w = XmCreateScrolledList(parent, _name, policy, 1);
    installDestroyHandler();
    // scrollingPolicy and scrollBarPlacement belong to the scrolled window: the list ignores
    // them, as the toolkit ignores every resource a widget does not have.
    XtVaSetValues(_w, XmNscrollBarDisplayPolicy, XmAS_NEEDED, XmNscrollingPolicy, XmAUTOMATIC,
                  XmNscrollBarPlacement, XmBOTTOM_RIGHT, XmNselectionPolicy, XmBROWSE_SELECT,
                  XmNlistMarginWidth, 0, XmNlistMarginHeight, 0, NULL);
    if (n > 0) XtSetValues(_w, args, n);
}

Widget XmwListItem::createXmwListItem(Widget parent, String name, ArgList args, Cardinal n)
{
    XmwListItem *list = new XmwListItem(parent, name, args, n);
    XtVaSetValues(list->widget(), XmNuserData, (XtPointer)list, NULL);
    // The widget owns the wrapper from here on.
    list->deleteWithWidget();
    return list->widget();
}

XmwListItem *XmwListItem::getXmwListItem(Widget list_)
{
    // The assertions' texts are their messages: keep them as written.
    // clang-format off
    XMW_ASSERT_OBJECT_TEXT(list_, "XtIsObject( list_ )");
    XtPointer ptr = nullptr;
    XtVaGetValues(list_, XmNuserData, &ptr, NULL);
    BASE_ASSERT(ptr != __null);
    // clang-format on
    return static_cast<XmwListItem *>(ptr);
}

int XmwListItem::visibleItemCount()
{
    int count = 0;
    if (_w) XtVaGetValues(_w, XmNvisibleItemCount, &count, NULL);
    return count;
}

void XmwListItem::setVisibleItemCount(int count)
{
    if (_w) XtVaSetValues(_w, XmNvisibleItemCount, count, NULL);
}

void XmwListItem::addItem(const char *text, int position)
{
    if (!_w) return;
    XmString s = XmtCreateXmString(text ? text : "");
    XmListAddItem(_w, s, position);
    XmStringFree(s);
    ++_itemsNum;
}

void XmwListItem::addItems(XmString *items, int n)
{
    if (!items || n <= 0) return;
    if (_w) {
        XmListAddItems(_w, items, n, 0);
        _itemsNum += n;
    }
    for (int i = 0; i < n; ++i) XmStringFree(items[i]);
}

void XmwListItem::deleteItem(const char *text)
{
    if (!_w || !text) return;
    XmString s = XmtCreateXmString(text);
    // Motif warns about an absent item and deletes nothing; the count must not drop then.
    if (XmListItemExists(_w, s)) {
        XmListDeselectItem(_w, s);
        XmListDeleteItem(_w, s);
        --_itemsNum;
    }
    XmStringFree(s);
}

void XmwListItem::deleteAllItems()
{
    if (!_w) return;
    XmListDeselectAllItems(_w);
    XmListDeleteAllItems(_w);
    _itemsNum = 0;
}

void XmwListItem::setBottomItem(const char *text)
{
    if (!_w || !text) return;
    XmString s = XmtCreateXmString(text);
    if (XmListItemExists(_w, s)) XmListSetBottomItem(_w, s);
    XmStringFree(s);
}

void XmwListItem::setBottomPos(int position)
{
    if (_w) XmListSetBottomPos(_w, position);
}

void XmwListItem::setPos(int position)
{
    if (_w) XmListSetPos(_w, position);
}

void XmwListItem::replaceItemPos(int position, const char *text, bool notify)
{
    if (!_w) return;
    XmString s = XmtCreateXmString(text ? text : "");
    XmListReplaceItemsPos(_w, &s, 1, position);
    XmStringFree(s);
    selectPos(position, notify);
}

void XmwListItem::selectPos(int position, bool notify)
{
    if (!_w) return;
    XmListSelectPos(_w, position, notify ? True : False);
    _selectedPos = position;
}

void XmwListItem::deselectPos(int position)
{
    if (_w) XmListDeselectPos(_w, position);
}

void XmwListItem::deselectAllItems()
{
    if (_w) XmListDeselectAllItems(_w);
}

int XmwListItem::getSingleSelectedPos()
{
    if (!_w) return 0;
    int *positions = nullptr;
    int count = 0;
    int *posCount = &count;
    if (!XmListGetSelectedPos(_w, &positions, posCount)) return 0;
    int position = *posCount > 0 ? positions[0] : 0;
    XtFree((char *)positions);
    // The assertion's text is its message: keep it as written.
    // clang-format off
    BASE_ASSERT(*posCount == 1);
    // clang-format on
    return position;
}
