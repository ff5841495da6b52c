// XgrnToolBox: the tool chooser "tools" of a network view. The chooser sets the application
// symbol "tools" itself; the box shows the current tool raised and the others flat, with hover
// highlight and tips, and follows the symbol, so that a tool chosen in one view shows in every
// view's box. The box belongs to its widget: the widget's destruction deletes it.
#pragma once

#include "XmtSymbols.h"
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
    XmtSymbol _toolSymbol;  // "tools", followed while the box lives
    std::unique_ptr<XgrnToolBoxCallback> _callback;
};
