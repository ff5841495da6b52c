// XmwListItem: a Motif scrolled list (browse selection, scroll bars as needed) with a typed
// interface. Item texts may carry "@f" font escapes. The widget type "XmwListItem" of the
// resource file creates one; getXmwListItem finds the wrapper of such a widget.
#pragma once

#include "XmwWidget.h"

#include <Xm/Xm.h>

class XmwListItem : public XmwWidget {
public:
    // Creates the scrolled list named `name` under parent; args follow the defaults.
    XmwListItem(Widget parent, const char *name, ArgList args = nullptr, Cardinal n = 0);

    // The resource-file constructor: the list widget, its userData holding a new wrapper that
    // the widget owns from then on.
    static Widget createXmwListItem(Widget parent, String name, ArgList args, Cardinal n);
    // The wrapper stored in a list widget's userData.
    static XmwListItem *getXmwListItem(Widget list_);

    int visibleItemCount();
    void setVisibleItemCount(int count);

    // Adds the text at position (1 is the first item, 0 the end).
    void addItem(const char *text, int position = 0);
    // Adds the strings at the end and frees them.
    void addItems(XmString *items, int n);
    // Deselects and deletes the item with that text; nothing when there is none.
    void deleteItem(const char *text);
    void deleteAllItems();

    // Scrolls so that the item with that text is the last visible one (nothing when absent).
    void setBottomItem(const char *text);
    void setBottomPos(int position);
    void setPos(int position);

    void replaceItemPos(int position, const char *text, bool notify = false);
    void selectPos(int position, bool notify = false);
    void deselectPos(int position);
    void deselectAllItems();
    // The position of the selected item, 0 when none.
    int getSingleSelectedPos();

    // The number of items this wrapper added (less those it deleted).
    int itemsNum() const { return _itemsNum; }
    // The position last selected through selectPos.
    int selectedPos() const { return _selectedPos; }

private:
    int _itemsNum;
    int _selectedPos;
};
