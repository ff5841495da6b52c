// XmwSymbol: an application variable registered as a symbol of the tools layer, so that
// widgets declared in the resource file can be bound to it by name. Setting the value here
// stores it directly: bound widgets and symbol callbacks are not told. Meant for integer-like
// values (int, Boolean).
#pragma once

#include "XmtSymbols.h"

template <class T> class XmwSymbol {
public:
    XmwSymbol() : _symbol(nullptr), _value() {}
    // The tools layer keeps the symbol after this object is gone: it then holds the last value
    // itself, so that nothing reads or writes the freed variable.
    ~XmwSymbol()
    {
        if (_symbol && _symbol->mode == XmtSymbolAddressMode && _symbol->address == &_value &&
            sizeof(T) <= sizeof(XtArgVal)) {
            _symbol->address = reinterpret_cast<XtPointer>(static_cast<XtArgVal>(_value));
            _symbol->mode = XmtSymbolImmediateMode;
        }
    }

    // Stores the value and registers its address under the name and type (a toolkit type name
    // such as "Int" or "Boolean"); the object must stay where it is while the symbol is used.
    void registerSymbol(const char *name, const char *type, T initial)
    {
        _value = initial;
        // The tools layer keeps the name text it is given: hand it one that lives for the
        // process, not the caller's (often a string of a window that is deleted later).
        const char *stableName = XrmQuarkToString(XrmStringToQuark(name));
        XmtVaRegisterSymbols(stableName, type, (Cardinal)sizeof(T), (XtPointer)&_value, (char *)0);
        _symbol = XmtLookupSymbol(stableName);
    }

    T value() const { return _value; }
    void setValue(T value) { _value = value; }
    XmwSymbol &operator=(T value)
    {
        _value = value;
        return *this;
    }
    XmtSymbol symbol() const { return _symbol; }

private:
    XmwSymbol(const XmwSymbol &) = delete;
    XmwSymbol &operator=(const XmwSymbol &) = delete;

    XmtSymbol _symbol;
    T _value;
};
