// CodedObject: an object identified by an integer code and ordered by it.
#pragma once

#include "GenericObject.h"

class CodedObject : public GenericObject {
public:
    CodedObject() : _code(0) {}
    explicit CodedObject(int code) : _code(code) {}

    int code() const override { return _code; }
    const char *name() const override { return nullptr; }
    // -1, 0 or 1 as this code is less than, equal to or greater than the other's code.
    int compare(const GenericObject *other) const override;
    int compareCode(int code) const override;
    // "<", the code, ">".
    void print(std::ostream &stream) const override;
    virtual void setCode(int code) { _code = code; }

    bool operator==(const CodedObject &other) const { return _code == other._code; }
    bool operator!=(const CodedObject &other) const { return !(*this == other); }

private:
    int _code;
};
