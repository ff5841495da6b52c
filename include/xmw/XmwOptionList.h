// XmwOptionList: a Motif option menu without its label, whose pulldown holds push-button
// items added at run time. The pulldown carries the wrapper's name, the option menu the name
// "optionmenu"; both hold the wrapper in their userData. The widget type "XmwOptionList" of
// the resource file creates one (its argument list is not used).
#pragma once

#include "XmwWidget.h"

#include "BaseList.h"

BASE_LIST_TYPE_NAME(Widget, "Widget")

class XmwOptionList : public XmwWidget {
public:
    XmwOptionList(Widget parent, const char *name);
    ~XmwOptionList() override;

    // The resource-file constructor: returns the option menu.
    static Widget createXmwOptionList(Widget parent, String name, ArgList args, Cardinal n);
    // The wrapper of the option menu or of its pulldown.
    static XmwOptionList *getXmwOptionList(Widget option_);

    // Item i sensitive or insensitive (0 <= i < itemsNum).
    virtual void activateItem(int i);
    virtual void deactivateItem(int i);
    // A new unmanaged push button in the pulldown, appended to the items; null without pulldown.
    virtual Widget addItem(const char *label, const char *name);
    // Destroys every item; none is selected then.
    virtual void removeAllItems();
    virtual void manageItems();
    virtual void unmanageItems();
    // Shows item i in the option menu; an index at or past the count, or below 0, selects none.
    virtual void selectItem(int i);

    Widget pulldown() const { return _pulldown; }
    int selectedItem() const { return _selected; }

    // The item list.
    int itemsNum() const { return _items.count(); }
    Widget item(int i) { return _items.checkIndex(i) ? _items[i] : nullptr; }
    bool appendItem(Widget w) { return _items.append(w); }
    bool removeItem(Widget w) { return _items.remove(w); }
    bool removeItemAt(int i) { return _items.removeAt(i); }
    void clearItems() { _items.removeAll(); }
    void setItem(int i, Widget w) { _items.setItem(i, w); }
    bool resizeItems(int capacity) { return _items.resize(capacity); }
    BaseList<Widget> &items() { return _items; }

private:
    static void pulldownDestroyedCallback(Widget w, XtPointer self, XtPointer);

    Widget _pulldown;
    int _selected;
    BaseList<Widget> _items;
};
