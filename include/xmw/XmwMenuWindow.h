// XmwMenuWindow: a main window with a menu bar, whose items are bound to commands.
#pragma once

#include "XmwMainWindow.h"

class KrnCmd;
class XmwTriggerBtn;

class XmwMenuWindow : public XmwMainWindow {
public:
    XmwMenuWindow(const char *name, int manageAtStart);

    // XmwMainWindow::initialize, then the menu bar from queryMenuPanes.
    void initialize() override;
    void widgetDestroyed() override;
    // Returns the widget that serves as the menu bar, after binding its items to commands.
    virtual Widget queryMenuPanes(Widget mainWindow) = 0;

    // Binds the menu item to the command through a new trigger button stored in button; an
    // item the menu does not have is skipped and button left unchanged.
    static void bindMenuItem(Widget menu, const char *itemName, KrnCmd *cmd,
                             XmwTriggerBtn *&button);
    // The item's widget (also stored in w), or null when the menu has no such item.
    static Widget menuItemWidget(Widget menu, const char *itemName, Widget &w);
    // The item's counted sensitivity; nothing when the menu has no such item.
    static void setMenuItemSensitive(Widget menu, const char *itemName, Boolean sensitive);

    Widget menuBar() const { return _menuBar; }

protected:
    Widget _menuBar;
};
