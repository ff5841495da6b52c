// XmwTriggerBtn: a push button that hands its command to the dispatcher when pressed. The
// resource file creates it as the widget type "XmwTriggerBtn" (without command); the program
// then binds a command with bindCmd.
#pragma once

#include "XmwTrigger.h"

class XmwTriggerBtn : public XmwTrigger {
public:
    // Creates the Motif push button under parent, with tool tip and hover highlight.
    XmwTriggerBtn(Widget parent, const char *name, KrnCmd *cmd, ArgList args, Cardinal n);
    // No widget yet; the name is the command's name.
    explicit XmwTriggerBtn(KrnCmd *cmd);

    // XmwWidget::setWidget, then the sensitivity from the trigger and the dispatch callback.
    void setWidget(Widget w_) override;
    // The labelString from the text with font escapes.
    virtual void setLabel(const char *text);

    // The widget-type constructor of "XmwTriggerBtn": the wrapper is kept in userData.
    static Widget createXmwTriggerBtn(Widget parent, String name, ArgList args, Cardinal n);
    static XmwTriggerBtn *getXmwTriggerBtn(Widget button_);
    // Stores the command in the widget's wrapper and registers the wrapper with the command.
    static XmwTriggerBtn *bindCmd(Widget button, KrnCmd *cmd);
    static void executeCmdCallback(Widget w, XtPointer trigger, XtPointer callData);
};
