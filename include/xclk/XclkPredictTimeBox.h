// XclkPredictTimeBox: the chooser "predictTools" of the prediction mode (0 absolute,
// 1 relative, 2 moving; 2 at first). The chosen item shows raised shadows, the others are flat.
#pragma once

#include "XmwCallback.h"
#include "XmwWidget.h"

#include <memory>

class XmwDrawingArea;

class XclkPredictTimeBox : public XmwWidget {
public:
    class XclkPredictTimeBoxCallback : public XmwMemberCallback<XclkPredictTimeBox> {
    public:
        XclkPredictTimeBoxCallback(XclkPredictTimeBox *box, Method method, Widget w,
                                   const char *name, XtPointer clientData)
            : XmwMemberCallback<XclkPredictTimeBox>(box, method, w, name, clientData)
        {}
    };

    // The box must be a toolkit object (assertion "XtIsObject(toolBox_)").
    XclkPredictTimeBox(Widget toolBox_, XmwDrawingArea *area = nullptr);
    ~XclkPredictTimeBox() override;

    void modeChangedCB(Widget, XtPointer, XtPointer);
    int mode() const { return _mode; }
    Widget chooser() const { return _chooser; }

private:
    // Flat items, the one of the mode raised.
    void showMode();

    Widget _chooser;
    XmwDrawingArea *_area;
    int _mode;
    std::unique_ptr<XclkPredictTimeBoxCallback> _callback;
};
