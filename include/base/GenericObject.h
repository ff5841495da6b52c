// GenericObject: the root of the coded network elements. An object can report a code and a
// name, compare itself with another object and print itself.
#pragma once

#include <iosfwd>

class GenericObject {
public:
    GenericObject() {}
    virtual ~GenericObject() {}

    virtual int code() const { return 0; }
    virtual const char *name() const { return nullptr; }
    // 0 when other is this very object, else 1.
    virtual int compare(const GenericObject *other) const { return other == this ? 0 : 1; }
    virtual int compareCode(int code) const { return 0; }
    virtual void copyName(const GenericObject *other) {}
    virtual bool isNamed() const { return false; }
    // "<", the object's address in hexadecimal, ">".
    virtual void print(std::ostream &stream) const;

    bool operator==(const GenericObject &other) const { return &other == this; }
    bool operator!=(const GenericObject &other) const { return !(*this == other); }
};
