#include "XgrnToolBox.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "Xmt.h"
#include "XmtChooser.h"
#include "XmtSymbols.h"
#include "XmwAppImpl.h"
#include "XmwSymImpl.h"

#include <Xm/Xm.h>

namespace {

const char *const kTips[7] = {"pan", "zoomin", "zoomout", "center", "rotate", "query", "legend"};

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

int currentTool()
{
    XmtSymbol s = XmtLookupSymbol((String) "tools");
    int v = 0;
    if (s && XmtSymbolSize(s) == sizeof(int)) XmtSymbolGetValue(s, (XtPointer)&v);
    return v;
}

}  // namespace

XgrnToolBox::XgrnToolBox(Widget toolBox_)
    : XmwWidget("xgrnToolBox"), _chooser(nullptr), _callback(nullptr)
{
    XMW_ASSERT_OBJECT(toolBox_);
    _w = toolBox_;
    installDestroyHandler();
    _chooser = XmtNameToWidget(toolBox_, "self*tools");
    if (_chooser == nullptr) return;
    XmwSymImpl::setSymbolName("tools", _chooser);
    _callback = new XgrnToolBoxCallback(this, &XgrnToolBox::toolChangedCB, _chooser,
                                        XmNvalueChangedCallback, nullptr);
    WidgetList list;
    Cardinal count;
    items(_chooser, list, count);
    for (Cardinal i = 0; i < count; ++i) {
        flatten(list[i]);
        XmwAppImpl::addHighlight(list[i]);
        if (i < 7) XmwAppImpl::addTip(list[i], kTips[i]);
    }
    showTool();
}

XgrnToolBox::~XgrnToolBox()
{
    delete _callback;
}

void XgrnToolBox::widgetDestroyed()
{
    // The callback object goes with the widget; so does the box.
    XmwWidget::widgetDestroyed();
    delete this;
}

int XgrnToolBox::showTool()
{
    int tool = currentTool();
    WidgetList list;
    Cardinal count;
    items(_chooser, list, count);
    for (Cardinal i = 0; i < count; ++i) flatten(list[i]);
    if (tool >= 0 && tool <= 6 && tool < (int)count) raise(list[tool]);
    return tool;
}

void XgrnToolBox::toolChangedCB(Widget, XtPointer, XtPointer)
{
    showTool();
}
