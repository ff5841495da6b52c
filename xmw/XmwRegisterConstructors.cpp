// The wrapper widget types that the resource file can create by name. Each wrapper class adds
// its line here, in this order: "XmwTab", "XmwTriggerBtn", "XmwToggleBtn", "XmwMatrixItem",
// "XmwSciPlot", "XmwListItem", "XmwOptionList".
#include "XmtCreate.h"
#include "XmwAppImpl.h"
#include "XmwListItem.h"
#include "XmwMatrixItem.h"
#include "XmwOptionList.h"
#include "XmwSciPlot.h"
#include "XmwTab.h"
#include "XmwToggleBtn.h"
#include "XmwTriggerBtn.h"

void XmwAppImpl::registerConstructors()
{
    XmtRegisterWidgetConstructor((String) "XmwTab", XmwTab::createXmwTab);
    XmtRegisterWidgetConstructor((String) "XmwTriggerBtn", XmwTriggerBtn::createXmwTriggerBtn);
    XmtRegisterWidgetConstructor((String) "XmwToggleBtn", XmwToggleBtn::createXmwToggleBtn);
    XmtRegisterWidgetConstructor((String) "XmwMatrixItem", XmwMatrixItem::createXmwMatrixItem);
    XmtRegisterWidgetConstructor((String) "XmwSciPlot", XmwSciPlot::createXmwSciPlot);
    XmtRegisterWidgetConstructor((String) "XmwListItem", XmwListItem::createXmwListItem);
    XmtRegisterWidgetConstructor((String) "XmwOptionList", XmwOptionList::createXmwOptionList);
}
