#include "XgrnToolBox.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "Xmt.h"
#include "XmtChooser.h"
#include "XmtSymbols.h"
#include "XmwChooserBox.h"
#include "XmwSymImpl.h"

#include <Xm/Xm.h>

namespace {

const char *const kTips[7] = {"pan", "zoomin", "zoomout", "center", "rotate", "query", "legend"};

int currentTool()
{
    XmtSymbol s = XmtLookupSymbol("tools");
    int v = 0;
    if (s && XmtSymbolSize(s) == sizeof(int)) XmtSymbolGetValue(s, (XtPointer)&v);
    return v;
}

// The tool is one setting of the program, chosen in any view's box: every box shows it.
void toolSymbolCB(XmtSymbol, XtPointer box, XtArgVal)
{
    static_cast<XgrnToolBox *>(box)->showTool();
}

}  // namespace

XgrnToolBox::XgrnToolBox(Widget toolBox_)
    : XmwWidget("xgrnToolBox"), _chooser(nullptr), _toolSymbol(nullptr)
{
    XMW_ASSERT_OBJECT(toolBox_);
    _w = toolBox_;
    installDestroyHandler();
    deleteWithWidget();
    _chooser = XmtNameToWidget(toolBox_, "self*tools");
    if (_chooser == nullptr) return;
    XmwSymImpl::setSymbolName("tools", _chooser);
    _callback.reset(new XgrnToolBoxCallback(this, &XgrnToolBox::toolChangedCB, _chooser,
                                            XmNvalueChangedCallback, nullptr));
    XmwChooserBox::prepare(_chooser, kTips, 7);
    _toolSymbol = XmtLookupSymbol("tools");
    if (_toolSymbol) XmtSymbolAddCallback(_toolSymbol, toolSymbolCB, this);
    showTool();
}

XgrnToolBox::~XgrnToolBox()
{
    if (_toolSymbol) XmtSymbolRemoveCallback(_toolSymbol, toolSymbolCB, this);
}

int XgrnToolBox::showTool()
{
    int tool = currentTool();
    XmwChooserBox::show(_chooser, tool, 7);
    return tool;
}

void XgrnToolBox::toolChangedCB(Widget, XtPointer, XtPointer)
{
    showTool();
}
