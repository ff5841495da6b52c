// XmwSymImpl: the application's symbol set. This one registers "showTips" (Boolean, True),
// which the tool tips read; an application derives its own set and registers its symbols in
// registerSymbols, which the application object calls once during start-up.
#pragma once

#include "XmwSymbol.h"

#include <X11/Intrinsic.h>

class XmwSymImpl {
public:
    XmwSymImpl() {}
    virtual ~XmwSymImpl() {}
    virtual void registerSymbols();

    XmwSymbol<Boolean> &showTips() { return _showTips; }

    // Finds the widget by name relative to the reference and sets its symbolName to the symbol
    // name (the widget name when none); a missing widget is reported. The widget or null.
    static Widget setSymbolNameByName(Widget reference, const char *widgetName,
                                      const char *symbolName = nullptr);
    // Sets symbolName when a name is given and the widget is a toolkit object.
    static void setSymbolName(const char *symbolName, Widget w);

private:
    XmwSymImpl(const XmwSymImpl &) = delete;
    XmwSymImpl &operator=(const XmwSymImpl &) = delete;

    XmwSymbol<Boolean> _showTips;
};
