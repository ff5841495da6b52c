#include "XmwTrigger.h"

#include "BaseException.h"
#include "KrnCmd.h"

XmwTrigger::XmwTrigger(KrnCmd *cmd, const char *name) : XmwWidget(name), KrnTrigger(cmd) {}

XmwTrigger::XmwTrigger(const XmwTrigger &) : XmwWidget(nullptr), KrnTrigger(nullptr)
{
    baseWarning("XmwTrigger", 53, "Cannot duplicate XmwTriggers.");
}

XmwTrigger &XmwTrigger::operator=(const XmwTrigger &other)
{
    if (&other != this) baseWarning("XmwTrigger", 53, "Cannot duplicate XmwTriggers.");
    return *this;
}

XmwTrigger::~XmwTrigger() {}

void XmwTrigger::activate()
{
    XmwWidget::activate();
    KrnTrigger::activate();
}

void XmwTrigger::deactivate()
{
    XmwWidget::deactivate();
    KrnTrigger::deactivate();
}
