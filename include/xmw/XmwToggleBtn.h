// XmwToggleBtn: a flat Motif toggle button with tool tip and hover highlight. The resource
// file creates it as the widget type "XmwToggleBtn".
#pragma once

#include "XmwWidget.h"

class XmwToggleBtn : public XmwWidget {
public:
    XmwToggleBtn(Widget parent, const char *name, ArgList args, Cardinal n);

    // Sets the state (notify: whether valueChangedCallback runs). A set toggle gets the main
    // shadow colours at once; an unset one the flat look.
    void setState(Boolean state, Boolean notify = False);
    Boolean state();
    // Sets the opposite state.
    void toggle(Boolean notify);

    static Widget createXmwToggleBtn(Widget parent, String name, ArgList args, Cardinal n);
    static XmwToggleBtn *getXmwToggleBtn(Widget button_);
};
