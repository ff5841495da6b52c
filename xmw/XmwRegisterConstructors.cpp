// The wrapper widget types that the resource file can create by name. Each wrapper class adds
// its line here, in this order: "XmwTab", "XmwTriggerBtn", "XmwToggleBtn", "XmwMatrixItem",
// "XmwSciPlot", "XmwListItem", "XmwOptionList".
#include "XmtCreate.h"
#include "XmwAppImpl.h"
#include "XmwToggleBtn.h"
#include "XmwTriggerBtn.h"

void XmwAppImpl::registerConstructors()
{
    XmtRegisterWidgetConstructor((String) "XmwTriggerBtn", XmwTriggerBtn::createXmwTriggerBtn);
    XmtRegisterWidgetConstructor((String) "XmwToggleBtn", XmwToggleBtn::createXmwToggleBtn);
}
