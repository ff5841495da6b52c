#include "XmwTriggerBtn.h"

#include "BaseException.h"
#include "XmwAssert.h"
#include "KrnCmd.h"
#include "KrnDispatcher.h"
#include "XmtConverters.h"
#include "XmwAppImpl.h"

#include <Xm/PushB.h>

XmwTriggerBtn::XmwTriggerBtn(Widget parent, const char *name, KrnCmd *cmd, ArgList args, Cardinal n)
    : XmwTrigger(cmd, name)
{
    _w = XmCreatePushButton(parent, const_cast<char *>(name), args, n);
    installDestroyHandler();
    if (isSensitive())
        activate();
    else
        deactivate();
    XtAddCallback(_w, XmNactivateCallback, executeCmdCallback, static_cast<XmwTrigger *>(this));
    XmwAppImpl::addTip(_w, _name);
    XmwAppImpl::addHighlight(_w);
}

XmwTriggerBtn::XmwTriggerBtn(KrnCmd *cmd) : XmwTrigger(cmd, cmd ? cmd->name() : nullptr) {}

void XmwTriggerBtn::setWidget(Widget w_)
{
    XmwWidget::setWidget(w_);
    if (isSensitive())
        activate();
    else
        deactivate();
    XtAddCallback(_w, XmNactivateCallback, executeCmdCallback, static_cast<XmwTrigger *>(this));
}

void XmwTriggerBtn::setLabel(const char *text)
{
    if (!_w) return;
    XmString s = XmtCreateXmString(text);
    XtVaSetValues(_w, XmNlabelString, s, NULL);
    if (s) XmStringFree(s);
}

Widget XmwTriggerBtn::createXmwTriggerBtn(Widget parent, String name, ArgList args, Cardinal n)
{
    XmwTriggerBtn *button = new XmwTriggerBtn(parent, name, nullptr, args, n);
    XtVaSetValues(button->widget(), XmNuserData, static_cast<XtPointer>(button), NULL);
    // The widget owns the wrapper from here on.
    button->deleteWithWidget();
    return button->widget();
}

XmwTriggerBtn *XmwTriggerBtn::getXmwTriggerBtn(Widget button_)
{
    XMW_ASSERT_OBJECT_TEXT(button_, "XtIsObject( button_ )");
    XtPointer ptr = nullptr;
    XtVaGetValues(button_, XmNuserData, &ptr, NULL);
    BASE_ASSERT(ptr != __null);
    return static_cast<XmwTriggerBtn *>(ptr);
}

XmwTriggerBtn *XmwTriggerBtn::bindCmd(Widget button, KrnCmd *cmd)
{
    XmwTriggerBtn *trigger = getXmwTriggerBtn(button);
    trigger->storeCmd(cmd);
    if (cmd) cmd->registerTrigger(trigger);
    return trigger;
}

void XmwTriggerBtn::executeCmdCallback(Widget, XtPointer trigger, XtPointer)
{
    XmwTrigger *self = static_cast<XmwTrigger *>(trigger);
    if (self && self->cmd())
        KrnDispatcher::the()->dispatchCmd(self->cmd());
    else
        baseWarning("XmwTrigger", 97, "executeCmdCallback: command undefined.");
}
