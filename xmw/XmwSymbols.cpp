// The application's symbol set and its facade.
#include "XmwSymbols.h"

#include "BaseException.h"
#include "XmtChooser.h"
#include "XmwAppImpl.h"

XmwSymImpl *XmwSymbols::_symImpl = nullptr;
bool XmwSymbols::_initialized = false;

XmwSymImpl *XmwSymbols::the()
{
    if (!_symImpl) {
        _symImpl = new XmwSymImpl;
        BASE_ASSERT(_symImpl != __null);
        _initialized = true;
    }
    return _symImpl;
}

XmwSymImpl *XmwSymbols::the(XmwSymImpl *symImpl_)
{
    BASE_ASSERT(!XmwSymbols::initialized());
    BASE_ASSERT(symImpl_ != __null);
    _symImpl = symImpl_;
    _initialized = true;
    return _symImpl;
}

void XmwSymImpl::registerSymbols()
{
    _showTips.registerSymbol("showTips", XtRBoolean, True);
}

Widget XmwSymImpl::setSymbolNameByName(Widget reference, const char *widgetName,
                                       const char *symbolName)
{
    Widget w = (reference && widgetName) ? XmtNameToWidget(reference, widgetName) : nullptr;
    if (!w) {
        XmwAppImpl::widgetMissingReport(widgetName ? widgetName : "");
        return nullptr;
    }
    XtVaSetValues(w, XmtNsymbolName, symbolName ? symbolName : widgetName, nullptr);
    return w;
}

void XmwSymImpl::setSymbolName(const char *symbolName, Widget w)
{
    if (symbolName && w && XtIsObject(w)) XtVaSetValues(w, XmtNsymbolName, symbolName, nullptr);
}
