#include "GenericVariable.h"
#include "GrnMessage.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

static const int GrowBy = 16;

GenericVariable::GenericVariable(const char *name)
    : _name(nullptr), _capacity(0), _count(0), _values(nullptr)
{
    setName(name);
}

GenericVariable::GenericVariable(const GenericVariable &other)
    : _name(nullptr), _capacity(0), _count(0), _values(nullptr)
{
    *this = other;
}

GenericVariable &GenericVariable::operator=(const GenericVariable &other)
{
    if (this == &other) return *this;
    setName(other._name);
    clear();
    for (int i = 0; i < other._count; i++) append(other._values[i]);
    return *this;
}

GenericVariable::~GenericVariable()
{
    clear();
    free(_name);
}

void GenericVariable::setName(const char *name)
{
    char *copy = (name && *name) ? strdup(name) : nullptr;
    free(_name);
    _name = copy;
}

void GenericVariable::append(const GenericValue &value)
{
    if (_count == _capacity) {
        GenericValue *grown = new GenericValue[_capacity + GrowBy];
        for (int i = 0; i < _count; i++) grown[i] = _values[i];
        delete[] _values;
        _values = grown;
        _capacity += GrowBy;
    }
    _values[_count++] = value;
}

void GenericVariable::clear()
{
    delete[] _values;
    _values = nullptr;
    _capacity = 0;
    _count = 0;
}

const GenericValue &GenericVariable::value(int i) const
{
    static const GenericValue unset;
    if (i >= 0 && i < _count) return _values[i];
    const char *n = _name ? _name : "";
    if (_count == 0) {
        GrnMessage() << "Error:: Variable " << n << "> is used before its value are set."
                     << std::endl;
        return unset;
    }
    GrnMessage() << "Error:: Index <" << i << "> is outside the boundary "
                 << "[0," << _count << ") of variable <" << n << ">." << std::endl;
    return _values[0];
}

const GenericValue *GenericVariable::valueAt(int i) const
{
    return (i >= 0 && i < _count) ? &_values[i] : nullptr;
}

const char *GenericVariable::textAt(int i) const
{
    const GenericValue *v = valueAt(i);
    return v ? v->asString() : nullptr;
}

const int *GenericVariable::pairAt(int i) const
{
    const GenericValue *v = valueAt(i);
    return v ? v->asPair() : nullptr;
}

void GenericVariable::print(std::ostream &os) const
{
    os << (_name ? _name : "") << " = "
       << "{ ";
    for (int i = 0; i < _count; i++) os << _values[i] << " ";
    os << "}";
}

std::ostream &operator<<(std::ostream &os, const GenericVariable &variable)
{
    variable.print(os);
    return os;
}
