// BaseString: the counted string of the class libraries, and the plain text utilities.
//
// A valid string (status 0x70001) always owns a buffer of length + 1 bytes ending in a NUL;
// the empty string is a 1-byte buffer. Every change of length allocates a new buffer of the
// exact size. Operations that read or change the text report a broken string (status not
// 0x70001) through perror("BaseString") and go on.
#pragma once

#include <stdio.h>

#include <iosfwd>

// The abstract interface of a string.
class BaseStringA {
public:
    virtual ~BaseStringA() {}
    // A new heap copy of the text (new[]); the caller releases it with delete[].
    virtual char *copy() const = 0;
    virtual int length() const = 0;
    // Copies the text and its NUL into the buffer; nothing for a null buffer.
    virtual void copyTo(char *buffer) const = 0;
    // Replaces the text by a plain text (null gives the empty string).
    virtual void assign(const char *text) = 0;
    // Checked character access: the assertion "index_ >= 0 && index_ < length()".
    virtual char &operator[](int index_);
    virtual const char &operator[](int index_) const;
    // freeBuffer, then makeEmpty.
    virtual void clear();
    // The text and an end of line on the standard output.
    virtual void print() const;
    // The text through "%s".
    virtual void print(FILE *file) const;
    // The text; nothing when there is no buffer.
    virtual void print(std::ostream &stream) const;
    // One whitespace-delimited word of at most 1023 characters, assigned to the string.
    virtual void read(std::istream &stream);
    virtual void makeEmpty() = 0;
    virtual void freeBuffer() = 0;
    virtual char *data() const = 0;
};

class BaseString : public BaseStringA {
public:
    enum { VALID_STATUS = 0x70001 };
    // Selects the scientific form of the double constructor.
    enum NumberForm { General, Scientific };

    BaseString(const char *text = nullptr);
    // The first n characters (never more than the text holds).
    BaseString(const char *text, int n);
    // n characters from position from (from clamped to the text; n clamped to its end).
    BaseString(const char *text, int from, int n);
    // 14 significant digits ("%.14g"); the scientific form trims the mantissa's zeros (1.e+02).
    explicit BaseString(double value, NumberForm form = General);
    explicit BaseString(float value);           // "%g"
    explicit BaseString(long value);            // "%ld"
    explicit BaseString(int value);             // "%d"
    explicit BaseString(short value);           // "%hd"
    explicit BaseString(unsigned int value);    // "%x"
    explicit BaseString(unsigned short value);  // "%u"
    explicit BaseString(char value);            // that one character
    BaseString(const BaseString &other);
    ~BaseString() override;

    // BaseStringA
    char *copy() const override;
    int length() const override { return _length; }
    void copyTo(char *buffer) const override;
    void assign(const char *text) override;
    void makeEmpty() override;
    void freeBuffer() override;
    char *data() const override { return _buffer; }

    virtual int validStatus() const { return VALID_STATUS; }
    virtual void setStatus(int status) { _status = status; }
    virtual void check() const;
    virtual void setBuffer(char *buffer) { _buffer = buffer; }
    virtual void setLength(int length) { _length = length; }
    virtual void addLength(int delta);

    int status() const { return _status; }
    const char *c_str() const { return _buffer; }
    const char *className() const { return "BaseString"; }

    BaseString &operator=(const BaseString &other);
    BaseString &operator=(const char *text);
    BaseString &operator=(double value);
    BaseString &operator=(float value);
    BaseString &operator=(long value);
    BaseString &operator=(short value);
    BaseString &operator=(int value);
    BaseString &operator=(unsigned int value);
    BaseString &operator=(unsigned short value);
    BaseString &operator=(char value);

    BaseString operator+(const BaseString &other) const;
    BaseString &operator+=(const BaseString &other);
    BaseString &operator+=(const char *text);
    BaseString &operator+=(double value);
    BaseString &operator+=(float value);
    BaseString &operator+=(long value);
    BaseString &operator+=(short value);
    BaseString &operator+=(int value);
    BaseString &operator+=(unsigned int value);
    BaseString &operator+=(unsigned short value);
    BaseString &operator+=(char value);

    bool isBlank() const;
    bool startsWith(const BaseString &prefix) const;
    bool startsWith(const char *prefix) const;
    bool consistsOf(const char *characters) const;
    bool isIdentifier() const;
    BaseString toLower() const;
    BaseString toUpper() const;
    BaseString capitalize() const;
    int countChar(char c) const;
    char lastChar() const;
    BaseString withoutPrefix(const BaseString &prefix) const;
    BaseString beforeLast(char c) const;
    BaseString fromLast(char c) const;
    void doubleChar(char c);
    void replaceChar(char from, char to);
    void removeSuffix(const BaseString &suffix);
    void chop();
    void trimRight();
    void appendChar(char c);
    // Characters from .. to inclusive of the source, from raised to 0 and to lowered to the
    // source's last position; an empty range gives the empty string.
    void assignSubstring(const BaseString &source, int from, int to);
    BaseString substring(int from, int to) const;
    int index(const BaseString &pattern) const;
    int rindex(const BaseString &pattern) const;
    // One line of at most 1023 characters (the newline stays); false at end of file.
    bool readLine(FILE *file);
    // One whitespace-delimited word of at most 1023 characters; false when none was read.
    bool readWord(FILE *file);

private:
    // Takes ownership of a new buffer of n characters copied from text (plus a NUL).
    void setText(const char *text, int n);
    void concat(const char *text, int n);

    int _status;
    char *_buffer;
    int _length;
};

bool operator==(const BaseString &a, const BaseString &b);
bool operator==(const BaseString &a, const char *b);
bool operator==(const char *a, const BaseString &b);
bool operator!=(const BaseString &a, const BaseString &b);
bool operator!=(const BaseString &a, const char *b);
bool operator!=(const char *a, const BaseString &b);
std::ostream &operator<<(std::ostream &stream, const BaseStringA &s);
std::istream &operator>>(std::istream &stream, BaseStringA &s);

// Plain text utilities.

// True for a null or empty text, or one made only of blanks and tabs.
bool isBlank(const char *text);
// False when blank; else true when every character is a letter, a digit or '_'.
bool isIdentifier(const char *text);
// Writes a NUL over the last occurrence of c; returns that position, or null.
char *cutAtLast(char *text, char c);
// A new heap copy (new[]; release with delete[]), null for null.
char *duplicateString(const char *text);
// variable becomes a new heap text (new[]) of its old text followed by text; the old one is
// released with delete[]. A null on either side counts as empty.
void appendString(char *&variable, const char *text);
// When variable starts with prefix, it becomes a new heap text (new[]) without it; the old one
// is released with delete[].
void stripPrefix(char *&variable, const char *prefix);
// The position just past prefix when text starts with it, else text.
const char *skipPrefix(const char *text, const char *prefix);
// Number of occurrences of c; 0 for a null text.
int countChar(const char *text, char c);
// Copies the file at path byte by byte into stream; false when the file cannot be opened.
bool copyFileToStream(std::ostream &stream, const char *path);
