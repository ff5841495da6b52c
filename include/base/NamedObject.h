// NamedObject: a coded object with a name that it owns.
#pragma once

#include "CodedObject.h"

class NamedObject : public CodedObject {
public:
    NamedObject() : CodedObject(0), _name(nullptr) {}
    NamedObject(const char *name, int code);
    NamedObject(const NamedObject &other);
    NamedObject &operator=(const NamedObject &other);
    ~NamedObject() override;

    const char *name() const override { return _name; }
    bool isNamed() const override { return true; }
    void copyName(const GenericObject *other) override;
    // "<", the name, ":", the code, ">".
    void print(std::ostream &stream) const override;

    virtual void set(const char *name, int code);
    virtual void set(int code, const char *name);
    // A new copy of the text (an empty text for null); the object's own name is a valid argument.
    virtual void setName(const char *name);

private:
    char *_name;
};
