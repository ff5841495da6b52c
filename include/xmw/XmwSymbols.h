// XmwSymbols: the facade of the one symbol set of the process. An application installs its
// own XmwSymImpl subclass with the(instance) before the first the(); otherwise the() makes a
// plain XmwSymImpl.
#pragma once

#include "XmwSymImpl.h"

class XmwSymbols {
public:
    static XmwSymImpl *the();
    // None may be installed yet (assertion "!XmwSymbols::initialized()"), and the instance is
    // not null (assertion "symImpl_ != __null").
    static XmwSymImpl *the(XmwSymImpl *symImpl_);
    static bool initialized() { return _initialized; }

private:
    static XmwSymImpl *_symImpl;
    static bool _initialized;
};
