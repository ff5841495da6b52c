// XmwSymbol: an application variable registered as a symbol of the tools layer, so that
// widgets declared in the resource file can be bound to it by name. Setting the value here
// stores it directly: bound widgets and symbol callbacks are not told.
#pragma once

#include "XmtSymbols.h"

template <class T> class XmwSymbol {
public:
    XmwSymbol() : _symbol(nullptr), _value() {}

    // Stores the value and registers its address under the name and type (a toolkit type name
    // such as "Int" or "Boolean"); the object must stay where it is while the symbol is used.
    void registerSymbol(const char *name, const char *type, T initial)
    {
        _value = initial;
        XmtVaRegisterSymbols(name, type, (Cardinal)sizeof(T), (XtPointer)&_value, (char *)0);
        _symbol = XmtLookupSymbol(name);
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
