// XmwTab: the notebook widget (TabBook) behind a typed interface. Pages are numbered from 1.
// The widget type "XmwTab" of the resource file creates one.
#pragma once

#include "XmwWidget.h"

class XmwTab : public XmwWidget {
public:
    XmwTab(Widget parent, const char *name, ArgList args = nullptr, Cardinal n = 0);

    static Widget createXmwTab(Widget parent, String name, ArgList args, Cardinal n);
    static XmwTab *getXmwTab(Widget tab_);

    // Shows the page; quiet keeps the newPageCallback from running. False without widget or
    // when the notebook refused the page.
    bool setActivePage(int page, bool quiet = false);
    // The shown page, -1 without widget.
    int activePage();
    // The shown page's widget, null without widget.
    Widget activePageWidget();
};
