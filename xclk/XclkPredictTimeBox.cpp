#include "XclkPredictTimeBox.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "Xmt.h"
#include "XmtChooser.h"
#include "XmwAppImpl.h"
#include "XmwDrawingArea.h"

#include <Xm/Xm.h>

namespace {

const char *const kTips[3] = {"predictAbs", "predictRel", "predictMov"};

void items(Widget chooser, WidgetList &list, Cardinal &count)
{
    list = nullptr;
    count = 0;
    if (chooser == nullptr) return;
    XtVaGetValues(chooser, XmtNitemWidgets, &list, XmtNnumItems, &count, nullptr);
}

void flatten(Widget w)
{
    Pixel bg = XmwAppImpl::mainBackground();
    XtVaSetValues(w, XmNshadowThickness, 1, XmNtopShadowColor, bg, XmNbottomShadowColor, bg,
                  nullptr);
}

void raise(Widget w)
{
    XtVaSetValues(w, XmNshadowThickness, 1, XmNtopShadowColor, XmwAppImpl::mainTopShadow(),
                  XmNbottomShadowColor, XmwAppImpl::mainBottomShadow(), nullptr);
}

}  // namespace

XclkPredictTimeBox::XclkPredictTimeBox(Widget toolBox_, XmwDrawingArea *area)
    : XmwWidget("xclkPredictTimeBox"), _chooser(nullptr), _area(area), _mode(2), _callback(nullptr)
{
    XMW_ASSERT_OBJECT(toolBox_);
    _w = toolBox_;
    installDestroyHandler();
    // Looked up below this box only: a "*" name of the tools layer searches from the top of
    // the widget tree and would find the chooser of another window.
    _chooser = XmtNameToWidget(toolBox_, "self*predictTools");
    if (_chooser == nullptr) return;
    XmtChooserSetState(_chooser, _mode, False);
    _callback = new XclkPredictTimeBoxCallback(this, &XclkPredictTimeBox::modeChangedCB, _chooser,
                                               XmNvalueChangedCallback, nullptr);
    WidgetList list;
    Cardinal count;
    items(_chooser, list, count);
    for (Cardinal i = 0; i < count; ++i) {
        flatten(list[i]);
        XmwAppImpl::addHighlight(list[i]);
        if (i < 3) XmwAppImpl::addTip(list[i], kTips[i]);
    }
    showMode();
}

XclkPredictTimeBox::~XclkPredictTimeBox()
{
    delete _callback;
    // The box belongs to its window's widget tree: the window destroys it.
    if (_w) {
        XtRemoveCallback(_w, XmNdestroyCallback, XmwWidget::widgetDestroyedCallback, this);
        _w = nullptr;
    }
}

void XclkPredictTimeBox::showMode()
{
    WidgetList list;
    Cardinal count;
    items(_chooser, list, count);
    for (Cardinal i = 0; i < count; ++i)
        if ((int)i != _mode) flatten(list[i]);
    if (_mode >= 0 && _mode < (int)count) raise(list[_mode]);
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
