#include "GenericObject.h"

#include <stdint.h>
#include <string.h>

#include <iostream>

#include "CodedObject.h"
#include "NamedObject.h"

void GenericObject::print(std::ostream &stream) const
{
    std::ios::fmtflags flags = stream.flags();
    stream << "<" << std::hex << reinterpret_cast<uintptr_t>(this) << ">";
    stream.flags(flags);
}

// ---------------------------------------------------------------------------------------------
// CodedObject

int CodedObject::compare(const GenericObject *other) const
{
    int code = other->code();
    return _code < code ? -1 : (_code > code ? 1 : 0);
}

int CodedObject::compareCode(int code) const
{
    return _code < code ? -1 : (_code > code ? 1 : 0);
}

void CodedObject::print(std::ostream &stream) const
{
    stream << "<" << std::dec << code() << ">";
}

// ---------------------------------------------------------------------------------------------
// NamedObject

NamedObject::NamedObject(const char *name, int code) : CodedObject(code), _name(nullptr)
{
    setName(name);
}

NamedObject::NamedObject(const NamedObject &other) : CodedObject(other), _name(nullptr)
{
    if (other._name != nullptr) setName(other._name);
}

NamedObject &NamedObject::operator=(const NamedObject &other)
{
    if (&other != this) {
        CodedObject::operator=(other);
        if (other._name != nullptr) {
            setName(other._name);
        } else {
            delete[] _name;
            _name = nullptr;
        }
    }
    return *this;
}

NamedObject::~NamedObject()
{
    delete[] _name;
}

void NamedObject::copyName(const GenericObject *other)
{
    setName(other ? other->name() : nullptr);
}

void NamedObject::print(std::ostream &stream) const
{
    stream << "<" << (_name ? _name : "") << ":" << std::dec << code() << ">";
}

void NamedObject::set(const char *name, int code)
{
    setName(name);
    setCode(code);
}

void NamedObject::set(int code, const char *name)
{
    setName(name);
    setCode(code);
}

void NamedObject::setName(const char *name)
{
    const char *text = name ? name : "";
    size_t n = strlen(text);
    char *copy = new char[n + 1];
    memcpy(copy, text, n + 1);
    // The copy is taken first, so the object's own name is a valid argument.
    delete[] _name;
    _name = copy;
}
