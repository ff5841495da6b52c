// A named variable holding a growable array of typed values.
#ifndef GENERICVARIABLE_H
#define GENERICVARIABLE_H

#include "GenericValue.h"
#include <iosfwd>

class GenericVariable {
public:
    GenericVariable(const char *name = nullptr);
    GenericVariable(const GenericVariable &other);
    GenericVariable &operator=(const GenericVariable &other);
    ~GenericVariable();

    int size() const { return _count; }
    int capacity() const { return _capacity; }
    const char *name() const { return _name; }
    void setName(const char *name);
    void append(const GenericValue &value);
    void clear();

    // The value with index i; outside the range an error line and the first value.
    const GenericValue &value(int i) const;
    // The value with index i, or null outside the range.
    const GenericValue *valueAt(int i) const;
    const char *textAt(int i) const;
    const int *pairAt(int i) const;

    void print(std::ostream &os) const;

private:
    char *_name;
    int _capacity;
    int _count;
    GenericValue *_values;
};

std::ostream &operator<<(std::ostream &os, const GenericVariable &variable);

#endif
