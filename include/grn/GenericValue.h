// A typed value as a parameter reader delivers it: a type tag and an eight-byte value.
#ifndef GENERICVALUE_H
#define GENERICVALUE_H

#include <iosfwd>

class GenericValue {
public:
    enum Tag {
        Unset = 0,
        Short = 1,
        Int = 2,
        Unsigned = 3,
        Float = 4,
        Double = 5,
        String = 6,
        Pair = 7
    };

    GenericValue();
    explicit GenericValue(short v);
    explicit GenericValue(int v);
    explicit GenericValue(unsigned v);
    explicit GenericValue(float v);
    explicit GenericValue(double v);
    explicit GenericValue(const char *text);
    GenericValue(int first, int second);
    GenericValue(const GenericValue &other);
    GenericValue &operator=(const GenericValue &other);
    ~GenericValue();

    int tag() const { return _tag; }
    static const char *tagName(int tag);

    int asInt() const;
    short asShort() const { return (short)asInt(); }
    unsigned asUnsigned() const { return (unsigned)asInt(); }
    double asDouble() const;
    float asFloat() const { return (float)asDouble(); }
    const char *asString() const;
    const int *asPair() const;

    void print(std::ostream &os) const;

private:
    void release();
    void copyFrom(const GenericValue &other);
    void conversionError(const char *to) const;

    int _tag;
    union {
        short s;
        int i;
        unsigned u;
        float f;
        double d;
        char *text;
        int *pair;
    } _value;
};

std::ostream &operator<<(std::ostream &os, const GenericValue &value);

#endif
