// XgrnToolBox: the tool chooser "tools" of a network view. The chooser sets the application
// symbol "tools" itself; the box shows the chosen tool raised and the others flat, with hover
// highlight and tips. The box belongs to its widget: the widget's destruction deletes it.
#pragma once

#include "XmwCallback.h"
#include "XmwWidget.h"

#include <memory>

class XgrnToolBox : public XmwWidget {
public:
    class XgrnToolBoxCallback : public XmwMemberCallback<XgrnToolBox> {
    public:
        XgrnToolBoxCallback(XgrnToolBox *box, Method method, Widget w, const char *name,
                            XtPointer clientData)
            : XmwMemberCallback<XgrnToolBox>(box, method, w, name, clientData)
        {}
    };

    // The box must be a toolkit object (assertion "XtIsObject(toolBox_)").
    explicit XgrnToolBox(Widget toolBox_);
    ~XgrnToolBox() override;

    void toolChangedCB(Widget, XtPointer, XtPointer);
    // The chosen tool raised, the others flat; returns the tool.
    int showTool();
    Widget chooser() const { return _chooser; }

private:
    Widget _chooser;
    std::unique_ptr<XgrnToolBoxCallback> _callback;
};
