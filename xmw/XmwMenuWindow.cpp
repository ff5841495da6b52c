#include "XmwMenuWindow.h"

#include "BaseException.h"
#include "KrnCmd.h"
#include "XmtMenu.h"
#include "XmwTriggerBtn.h"

#include <Xm/MainW.h>

XmwMenuWindow::XmwMenuWindow(const char *name, int manageAtStart)
    : XmwMainWindow(name, manageAtStart), _menuBar(nullptr)
{}

void XmwMenuWindow::initialize()
{
    XmwMainWindow::initialize();
    _menuBar = queryMenuPanes(_mainWindow);
    XtVaSetValues(_mainWindow, XmNmenuBar, _menuBar, NULL);
}

void XmwMenuWindow::widgetDestroyed()
{
    XmwMainWindow::widgetDestroyed();
    _menuBar = nullptr;
}

void XmwMenuWindow::bindMenuItem(Widget menu, const char *itemName, KrnCmd *cmd,
                                 XmwTriggerBtn *&button)
{
    BASE_ASSERT(cmd != __null);
    XmtMenuItem *item = menu ? XmtMenuGetMenuItem(menu, itemName) : nullptr;
    if (!item || !XmtMenuItemGetWidget(item)) return;
    // The new button registers with the command as it is made; taking the item's widget then
    // gives the item the command's sensitivity and the dispatch callback.
    button = new XmwTriggerBtn(cmd);
    button->setWidget(XmtMenuItemGetWidget(item));
}

Widget XmwMenuWindow::menuItemWidget(Widget menu, const char *itemName, Widget &w)
{
    XmtMenuItem *item = menu ? XmtMenuGetMenuItem(menu, itemName) : nullptr;
    w = item ? XmtMenuItemGetWidget(item) : nullptr;
    return w;
}

void XmwMenuWindow::setMenuItemSensitive(Widget menu, const char *itemName, Boolean sensitive)
{
    XmtMenuItem *item = menu ? XmtMenuGetMenuItem(menu, itemName) : nullptr;
    if (item) XmtMenuItemSetSensitivity(item, sensitive);
}
