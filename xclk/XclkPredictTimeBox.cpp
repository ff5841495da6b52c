#include "XclkPredictTimeBox.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "Xmt.h"
#include "XmtChooser.h"
#include "XmwChooserBox.h"
#include "XmwDrawingArea.h"

#include <Xm/Xm.h>

namespace {

const char *const kTips[3] = {"predictAbs", "predictRel", "predictMov"};

}  // namespace

XclkPredictTimeBox::XclkPredictTimeBox(Widget toolBox_, XmwDrawingArea *area)
    : XmwWidget("xclkPredictTimeBox"), _chooser(nullptr), _area(area), _mode(2)
{
    XMW_ASSERT_OBJECT(toolBox_);
    _w = toolBox_;
    installDestroyHandler();
    // Looked up below this box only: a "*" name of the tools layer searches from the top of
    // the widget tree and would find the chooser of another window.
    _chooser = XmtNameToWidget(toolBox_, "self*predictTools");
    if (_chooser == nullptr) return;
    XmtChooserSetState(_chooser, _mode, False);
    _callback.reset(new XclkPredictTimeBoxCallback(this, &XclkPredictTimeBox::modeChangedCB,
                                                   _chooser, XmNvalueChangedCallback, nullptr));
    XmwChooserBox::prepare(_chooser, kTips, 3);
    showMode();
}

XclkPredictTimeBox::~XclkPredictTimeBox()
{
    _callback.reset();
    // The box belongs to its window's widget tree: the window destroys it.
    if (_w) {
        XtRemoveCallback(_w, XmNdestroyCallback, XmwWidget::widgetDestroyedCallback, this);
        _w = nullptr;
    }
}

void XclkPredictTimeBox::showMode()
{
    XmwChooserBox::show(_chooser, _mode, 3);
}

void XclkPredictTimeBox::modeChangedCB(Widget, XtPointer, XtPointer)
{
    if (_chooser == nullptr) return;
    _mode = XmtChooserGetState(_chooser);
    if (_area) {
        _area->clear();
        _area->expose();
    }
    showMode();
}
