#include "GenericValue.h"
#include "GrnMessage.h"

#include <cstring>
#include <iostream>

GenericValue::GenericValue() : _tag(Unset)
{
    _value.d = 0;
}
GenericValue::GenericValue(short v) : _tag(Short)
{
    _value.d = 0;
    _value.s = v;
}
GenericValue::GenericValue(int v) : _tag(Int)
{
    _value.d = 0;
    _value.i = v;
}
GenericValue::GenericValue(unsigned v) : _tag(Unsigned)
{
    _value.d = 0;
    _value.u = v;
}
GenericValue::GenericValue(float v) : _tag(Float)
{
    _value.d = 0;
    _value.f = v;
}
GenericValue::GenericValue(double v) : _tag(Double)
{
    _value.d = v;
}

GenericValue::GenericValue(const char *text) : _tag(String)
{
    _value.text = (text && *text) ? strdup(text) : nullptr;
}

GenericValue::GenericValue(int first, int second) : _tag(Pair)
{
    _value.pair = new int[2];
    _value.pair[0] = first;
    _value.pair[1] = second;
}

GenericValue::GenericValue(const GenericValue &other) : _tag(Unset)
{
    _value.d = 0;
    copyFrom(other);
}

GenericValue &GenericValue::operator=(const GenericValue &other)
{
    if (this != &other) {
        release();
        copyFrom(other);
    }
    return *this;
}

GenericValue::~GenericValue()
{
    release();
}

void GenericValue::release()
{
    if (_tag == String)
        free(_value.text);
    else if (_tag == Pair)
        delete[] _value.pair;
    _tag = Unset;
    _value.d = 0;
}

void GenericValue::copyFrom(const GenericValue &other)
{
    _tag = other._tag;
    if (_tag == String) {
        const char *t = other._value.text;
        _value.text = (t && *t) ? strdup(t) : nullptr;
    } else if (_tag == Pair) {
        if (other._value.pair) {
            _value.pair = new int[2];
            _value.pair[0] = other._value.pair[0];
            _value.pair[1] = other._value.pair[1];
        } else {
            _value.pair = nullptr;
        }
    } else {
        _value = other._value;
    }
}

const char *GenericValue::tagName(int tag)
{
    switch (tag) {
    case Short: return "short interger";
    case Int: return "interger";
    case Unsigned: return "unsigned interger";
    case Float: return "float";
    case Double: return "double";
    case String: return "string";
    case Pair: return "pair";
    default: return "unset element";
    }
}

void GenericValue::conversionError(const char *to) const
{
    GrnMessage() << "Error:: Cannot convert a " << tagName(_tag) << " to " << to << "."
                 << std::endl;
}

int GenericValue::asInt() const
{
    switch (_tag) {
    case Short: return _value.s;
    case Int: return _value.i;
    case Unsigned: return (int)_value.u;
    default: conversionError("interger"); return 0;
    }
}

double GenericValue::asDouble() const
{
    switch (_tag) {
    case Short: return _value.s;
    case Int: return _value.i;
    case Unsigned: return _value.u;
    case Float: return _value.f;
    case Double: return _value.d;
    default: conversionError("double"); return 0;
    }
}

const char *GenericValue::asString() const
{
    if (_tag == String) return _value.text;
    conversionError("string");
    return nullptr;
}

const int *GenericValue::asPair() const
{
    if (_tag == Pair) return _value.pair;
    conversionError("pair");
    return nullptr;
}

void GenericValue::print(std::ostream &os) const
{
    switch (_tag) {
    case Short: os << _value.s; break;
    case Int: os << _value.i; break;
    case Unsigned: os << _value.u; break;
    case Float: os << _value.f; break;
    case Double: os << _value.d; break;
    case String:
        if (_value.text)
            os << _value.text;
        else
            os << "<null>";
        break;
    case Pair:
        if (_value.pair)
            os << _value.pair[0] << "-" << _value.pair[1];
        else
            os << "<null>";
        break;
    default: os << "<null>"; break;
    }
}

std::ostream &operator<<(std::ostream &os, const GenericValue &value)
{
    value.print(os);
    return os;
}
