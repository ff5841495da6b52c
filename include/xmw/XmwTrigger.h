// XmwTrigger: a widget that fires a command. Its sensitivity follows the command's active flag:
// the command activates and deactivates its triggers, and these change the widget.
#pragma once

#include "KrnTrigger.h"
#include "XmwWidget.h"

class KrnCmd;

class XmwTrigger : public XmwWidget, public KrnTrigger {
public:
    XmwTrigger(KrnCmd *cmd, const char *name);
    // Copies are refused with the warning "Cannot duplicate XmwTriggers."; the copy has no
    // name and no command, an assignment changes nothing.
    XmwTrigger(const XmwTrigger &other);
    XmwTrigger &operator=(const XmwTrigger &other);
    // Does not unregister from the command; destroys the widget.
    ~XmwTrigger() override;

    // The widget's sensitivity, then the trigger's flag.
    void activate() override;
    void deactivate() override;
};
