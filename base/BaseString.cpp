#include "BaseString.h"

#include <ctype.h>
#include <string.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "BaseException.h"

namespace {

// The one process-wide empty string, built before the program starts.
const BaseString theEmptyString;

const int NUMBER_BUFFER = 1024;
const int WORD_BUFFER = 1024;

// The general form: the stream's default notation with precision 14.
void formatGeneral(char *buffer, double value)
{
    std::ostringstream out;
    out.precision(14);
    out << value;
    snprintf(buffer, NUMBER_BUFFER, "%s", out.str().c_str());
}

// The scientific form: "%.14e" with the zeros that end the mantissa removed (never the point).
void formatScientific(char *buffer, double value)
{
    snprintf(buffer, NUMBER_BUFFER, "%.14e", value);
    char *e = strchr(buffer, 'e');
    if (e == nullptr) return;
    char *end = e;
    while (end > buffer && end[-1] == '0') --end;
    memmove(end, e, strlen(e) + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BaseStringA

char &BaseStringA::operator[](int index_)
{
    BASE_ASSERT(index_ >= 0 && index_ < length());
    return data()[index_];
}

const char &BaseStringA::operator[](int index_) const
{
    BASE_ASSERT(index_ >= 0 && index_ < length());
    return data()[index_];
}

void BaseStringA::clear()
{
    freeBuffer();
    makeEmpty();
}

void BaseStringA::print() const
{
    std::cout << (data() ? data() : "") << std::endl;
}

void BaseStringA::print(FILE *file) const
{
    fprintf(file, "%s", data() ? data() : "");
}

void BaseStringA::print(std::ostream &stream) const
{
    if (data() != nullptr) stream << data();
}

void BaseStringA::read(std::istream &stream)
{
    char word[WORD_BUFFER];
    word[0] = '\0';
    stream.width(WORD_BUFFER);
    stream >> word;
    assign(word);
}

std::ostream &operator<<(std::ostream &stream, const BaseStringA &s)
{
    s.print(stream);
    return stream;
}

std::istream &operator>>(std::istream &stream, BaseStringA &s)
{
    s.read(stream);
    return stream;
}

// ---------------------------------------------------------------------------------------------
// Construction

BaseString::BaseString(const char *text) : _status(0), _buffer(nullptr), _length(0)
{
    setText(text ? text : "", text ? static_cast<int>(strlen(text)) : 0);
}

BaseString::BaseString(const char *text, int n) : _status(0), _buffer(nullptr), _length(0)
{
    if (text == nullptr || n <= 0)
        setText("", 0);
    else
        setText(text, static_cast<int>(strnlen(text, static_cast<size_t>(n))));
}

BaseString::BaseString(const char *text, int from, int n) : _status(0), _buffer(nullptr), _length(0)
{
    int len = text ? static_cast<int>(strlen(text)) : 0;
    if (len == 0 || n <= 0) {
        setText("", 0);
        return;
    }
    if (from < 0) from = 0;
    if (from >= len) from = len - 1;
    if (n > len - from) n = len - from;
    setText(text + from, n);
}

BaseString::BaseString(double value, NumberForm form) : _status(0), _buffer(nullptr), _length(0)
{
    char buffer[NUMBER_BUFFER];
    if (form == Scientific)
        formatScientific(buffer, value);
    else
        formatGeneral(buffer, value);
    setText(buffer, static_cast<int>(strlen(buffer)));
}

#define BASE_STRING_PRINTF_CONSTRUCTOR(Type, format)                                               \
    BaseString::BaseString(Type value) : _status(0), _buffer(nullptr), _length(0)                  \
    {                                                                                              \
        char buffer[NUMBER_BUFFER];                                                                \
        int n = snprintf(buffer, NUMBER_BUFFER, format, value);                                    \
        setText(buffer, n < 0 ? 0 : (n < NUMBER_BUFFER ? n : NUMBER_BUFFER - 1));                  \
    }

BASE_STRING_PRINTF_CONSTRUCTOR(float, "%g")
BASE_STRING_PRINTF_CONSTRUCTOR(long, "%ld")
BASE_STRING_PRINTF_CONSTRUCTOR(int, "%d")
BASE_STRING_PRINTF_CONSTRUCTOR(short, "%hd")
BASE_STRING_PRINTF_CONSTRUCTOR(unsigned int, "%x")
BASE_STRING_PRINTF_CONSTRUCTOR(unsigned short, "%u")

BaseString::BaseString(char value) : _status(0), _buffer(nullptr), _length(0)
{
    setText(&value, 1);
}

BaseString::BaseString(const BaseString &other)
    : BaseStringA(), _status(0), _buffer(nullptr), _length(0)
{
    other.check();
    setText(other._buffer ? other._buffer : "", other._buffer ? other._length : 0);
}

BaseString::~BaseString()
{
    freeBuffer();
}

void BaseString::setText(const char *text, int n)
{
    char *buffer = new (std::nothrow) char[n + 1];
    if (buffer == nullptr) {
        _buffer = nullptr;
        _length = 0;
        _status = 0;
        return;
    }
    if (n > 0) memcpy(buffer, text, static_cast<size_t>(n));
    buffer[n] = '\0';
    _buffer = buffer;
    _length = n;
    _status = VALID_STATUS;
}

// ---------------------------------------------------------------------------------------------
// Interface operations

char *BaseString::copy() const
{
    check();
    char *text = new char[_length + 1];
    if (_buffer != nullptr)
        memcpy(text, _buffer, static_cast<size_t>(_length) + 1);
    else
        text[0] = '\0';
    return text;
}

void BaseString::copyTo(char *buffer) const
{
    check();
    if (buffer == nullptr) return;
    if (_buffer != nullptr)
        memcpy(buffer, _buffer, static_cast<size_t>(_length) + 1);
    else
        buffer[0] = '\0';
}

void BaseString::assign(const char *text)
{
    check();
    // The text may lie in this string's own buffer: copy it before the buffer goes.
    char *old = _buffer;
    _buffer = nullptr;
    _length = 0;
    if (text == nullptr)
        makeEmpty();
    else
        setText(text, static_cast<int>(strlen(text)));
    delete[] old;
}

void BaseString::makeEmpty()
{
    _length = 0;
    _buffer = nullptr;
    setText("", 0);
}

void BaseString::freeBuffer()
{
    _length = 0;
    delete[] _buffer;
    _buffer = nullptr;
    _status = 0;
}

void BaseString::check() const
{
    if (_status != validStatus()) perror("BaseString");
}

void BaseString::addLength(int delta)
{
    if (_length + delta < 0) perror("%%% Negative BaseString length");
    _length += delta;
}

// ---------------------------------------------------------------------------------------------
// Assignment and appending

BaseString &BaseString::operator=(const BaseString &other)
{
    if (&other == this) return *this;
    check();
    other.check();
    char *old = _buffer;
    setText(other._buffer ? other._buffer : "", other._buffer ? other._length : 0);
    delete[] old;
    return *this;
}

BaseString &BaseString::operator=(const char *text)
{
    assign(text);
    return *this;
}

#define BASE_STRING_NUMBER_ASSIGN(Type)                                                            \
    BaseString &BaseString::operator=(Type value)                                                  \
    {                                                                                              \
        return *this = BaseString(value);                                                          \
    }                                                                                              \
    BaseString &BaseString::operator+=(Type value)                                                 \
    {                                                                                              \
        return *this += BaseString(value);                                                         \
    }

BASE_STRING_NUMBER_ASSIGN(double)
BASE_STRING_NUMBER_ASSIGN(float)
BASE_STRING_NUMBER_ASSIGN(long)
BASE_STRING_NUMBER_ASSIGN(short)
BASE_STRING_NUMBER_ASSIGN(int)
BASE_STRING_NUMBER_ASSIGN(unsigned int)
BASE_STRING_NUMBER_ASSIGN(unsigned short)
BASE_STRING_NUMBER_ASSIGN(char)

void BaseString::concat(const char *text, int n)
{
    check();
    int len = _buffer ? _length : 0;
    char *buffer = new (std::nothrow) char[len + n + 1];
    if (buffer == nullptr) {
        freeBuffer();
        return;
    }
    if (len > 0) memcpy(buffer, _buffer, static_cast<size_t>(len));
    if (n > 0) memcpy(buffer + len, text, static_cast<size_t>(n));
    buffer[len + n] = '\0';
    delete[] _buffer;
    _buffer = buffer;
    _length = len + n;
    _status = VALID_STATUS;
}

BaseString BaseString::operator+(const BaseString &other) const
{
    BaseString result(*this);
    result += other;
    return result;
}

BaseString &BaseString::operator+=(const BaseString &other)
{
    other.check();
    concat(other._buffer, other._buffer ? other._length : 0);
    return *this;
}

BaseString &BaseString::operator+=(const char *text)
{
    concat(text, text ? static_cast<int>(strlen(text)) : 0);
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Tests and derived strings

bool BaseString::isBlank() const
{
    check();
    return ::isBlank(_buffer);
}

bool BaseString::startsWith(const BaseString &prefix) const
{
    prefix.check();
    return startsWith(prefix.c_str());
}

bool BaseString::startsWith(const char *prefix) const
{
    check();
    if (prefix == nullptr) return true;
    size_t n = strlen(prefix);
    return n <= static_cast<size_t>(_length) && _buffer != nullptr &&
           strncmp(_buffer, prefix, n) == 0;
}

bool BaseString::consistsOf(const char *characters) const
{
    check();
    for (int i = 0; i < _length; ++i)
        if (characters == nullptr || strchr(characters, _buffer[i]) == nullptr ||
            _buffer[i] == '\0')
            return false;
    return true;
}

bool BaseString::isIdentifier() const
{
    check();
    return ::isIdentifier(_buffer);
}

BaseString BaseString::toLower() const
{
    check();
    BaseString result(*this);
    for (int i = 0; i < result._length; ++i)
        if (isupper(static_cast<unsigned char>(result._buffer[i])))
            result._buffer[i] =
                static_cast<char>(tolower(static_cast<unsigned char>(result._buffer[i])));
    return result;
}

BaseString BaseString::toUpper() const
{
    check();
    BaseString result(*this);
    for (int i = 0; i < result._length; ++i)
        if (islower(static_cast<unsigned char>(result._buffer[i])))
            result._buffer[i] =
                static_cast<char>(toupper(static_cast<unsigned char>(result._buffer[i])));
    return result;
}

BaseString BaseString::capitalize() const
{
    check();
    BaseString result(*this);
    for (int i = 0; i < result._length; ++i) {
        unsigned char c = static_cast<unsigned char>(result._buffer[i]);
        if (isalpha(c)) {
            result._buffer[i] = static_cast<char>(toupper(c));
            break;
        }
    }
    return result;
}

int BaseString::countChar(char c) const
{
    check();
    int n = 0;
    for (int i = 0; i < _length; ++i)
        if (_buffer[i] == c) ++n;
    return n;
}

char BaseString::lastChar() const
{
    check();
    return _length > 0 ? _buffer[_length - 1] : '\0';
}

BaseString BaseString::withoutPrefix(const BaseString &prefix) const
{
    check();
    prefix.check();
    if (startsWith(prefix)) return BaseString(_buffer + prefix._length, _length - prefix._length);
    return *this;
}

BaseString BaseString::beforeLast(char c) const
{
    check();
    for (int i = _length - 1; i >= 0; --i)
        if (_buffer[i] == c) return BaseString(_buffer, i);
    return *this;
}

BaseString BaseString::fromLast(char c) const
{
    check();
    for (int i = _length - 1; i >= 0; --i)
        if (_buffer[i] == c) return BaseString(_buffer + i, _length - i);
    return BaseString();
}

void BaseString::doubleChar(char c)
{
    check();
    int extra = countChar(c) - 1;
    if (extra <= 0) return;
    char *buffer = new char[_length + extra + 1];
    int out = 0;
    bool first = true;
    for (int i = 0; i < _length; ++i) {
        buffer[out++] = _buffer[i];
        if (_buffer[i] == c) {
            if (!first) buffer[out++] = c;
            first = false;
        }
    }
    buffer[out] = '\0';
    delete[] _buffer;
    _buffer = buffer;
    _length = out;
}

void BaseString::replaceChar(char from, char to)
{
    check();
    for (int i = 0; i < _length; ++i)
        if (_buffer[i] == from) _buffer[i] = to;
}

void BaseString::removeSuffix(const BaseString &suffix)
{
    check();
    suffix.check();
    int n = suffix._length;
    // An empty suffix changes nothing (and a released string has no characters to compare).
    if (n == 0 || n > _length || suffix._buffer == nullptr || _buffer == nullptr) return;
    if (memcmp(_buffer + _length - n, suffix._buffer, static_cast<size_t>(n)) != 0) return;
    char *old = _buffer;
    setText(old, _length - n);
    delete[] old;
}

void BaseString::chop()
{
    check();
    if (_length <= 0) return;
    char *old = _buffer;
    setText(old, _length - 1);
    delete[] old;
}

void BaseString::trimRight()
{
    check();
    while (_length > 0 && isspace(static_cast<unsigned char>(_buffer[_length - 1]))) chop();
}

void BaseString::appendChar(char c)
{
    concat(&c, 1);
}

void BaseString::assignSubstring(const BaseString &source, int from, int to)
{
    check();
    source.check();
    if (from < 0) from = 0;
    if (to > source._length - 1) to = source._length - 1;
    // The source may be this very string: copy before the old buffer goes.
    char *old = _buffer;
    if (from > to || source._buffer == nullptr)
        setText("", 0);
    else
        setText(source._buffer + from, to - from + 1);
    delete[] old;
}

BaseString BaseString::substring(int from, int to) const
{
    BaseString result;
    result.assignSubstring(*this, from, to);
    return result;
}

int BaseString::index(const BaseString &pattern) const
{
    check();
    pattern.check();
    int m = pattern._length;
    if (m == 0) return 0;
    for (int i = 0; i + m <= _length; ++i)
        if (memcmp(_buffer + i, pattern._buffer, static_cast<size_t>(m)) == 0) return i;
    return -1;
}

int BaseString::rindex(const BaseString &pattern) const
{
    check();
    pattern.check();
    int m = pattern._length;
    if (m == 0) return _length;
    for (int i = _length - m; i >= 0; --i)
        if (memcmp(_buffer + i, pattern._buffer, static_cast<size_t>(m)) == 0) return i;
    return -1;
}

bool BaseString::readLine(FILE *file)
{
    clear();
    char line[WORD_BUFFER];
    if (file == nullptr || fgets(line, WORD_BUFFER, file) == nullptr) return false;
    assign(line);
    return true;
}

bool BaseString::readWord(FILE *file)
{
    clear();
    char word[WORD_BUFFER];
    if (file == nullptr || fscanf(file, "%1023s", word) != 1) return false;
    assign(word);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Comparisons

bool operator==(const BaseString &a, const BaseString &b)
{
    return a.length() == b.length() &&
           strcmp(a.c_str() ? a.c_str() : "", b.c_str() ? b.c_str() : "") == 0;
}

bool operator==(const BaseString &a, const char *b)
{
    if (b == nullptr) return a.length() == 0;
    return static_cast<size_t>(a.length()) == strlen(b) &&
           strcmp(a.c_str() ? a.c_str() : "", b) == 0;
}

bool operator==(const char *a, const BaseString &b)
{
    return b == a;
}

bool operator!=(const BaseString &a, const BaseString &b)
{
    return !(a == b);
}

bool operator!=(const BaseString &a, const char *b)
{
    return !(a == b);
}

bool operator!=(const char *a, const BaseString &b)
{
    return !(b == a);
}

// ---------------------------------------------------------------------------------------------
// Plain text utilities

bool isBlank(const char *text)
{
    if (text == nullptr) return true;
    return text[strspn(text, " \t")] == '\0';
}

bool isIdentifier(const char *text)
{
    if (isBlank(text)) return false;
    static const char *const characters =
        "_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return text[strspn(text, characters)] == '\0';
}

char *cutAtLast(char *text, char c)
{
    if (text == nullptr) return nullptr;
    char *p = strrchr(text, c);
    if (p == nullptr || c == '\0') return nullptr;
    *p = '\0';
    return p;
}

char *duplicateString(const char *text)
{
    if (text == nullptr) return nullptr;
    size_t n = strlen(text);
    char *copy = new char[n + 1];
    memcpy(copy, text, n + 1);
    return copy;
}

void appendString(char *&variable, const char *text)
{
    size_t a = variable ? strlen(variable) : 0;
    size_t b = text ? strlen(text) : 0;
    char *result = new char[a + b + 1];
    if (a > 0) memcpy(result, variable, a);
    if (b > 0) memcpy(result + a, text, b);
    result[a + b] = '\0';
    delete[] variable;
    variable = result;
}

void stripPrefix(char *&variable, const char *prefix)
{
    if (variable == nullptr || prefix == nullptr) return;
    size_t n = strlen(prefix);
    if (strncmp(variable, prefix, n) != 0) return;
    char *result = duplicateString(variable + n);
    delete[] variable;
    variable = result;
}

const char *skipPrefix(const char *text, const char *prefix)
{
    if (text == nullptr || prefix == nullptr) return text;
    size_t n = strlen(prefix);
    if (strncmp(text, prefix, n) == 0) return text + n;
    return text;
}

int countChar(const char *text, char c)
{
    if (text == nullptr) return 0;
    int n = 0;
    for (; *text != '\0'; ++text)
        if (*text == c) ++n;
    return n;
}

bool copyFileToStream(std::ostream &stream, const char *path)
{
    if (path == nullptr) return false;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) return false;
    char c;
    while (stream && in.get(c)) stream.put(c);
    return true;
}
