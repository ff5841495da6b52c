// Scanner of the road network file: opening the file and converting token texts.
#include "GrnScanner.h"
#include "GrnMessage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

GrnScanner::GrnScanner(const char *fileName)
    : GrnFlexLexer(nullptr, &std::cout), _fileName(fileName ? fileName : "")
{
    struct stat info {};
    bool usable = fileName != nullptr && stat(fileName, &info) == 0 &&
                  (S_ISREG(info.st_mode) || S_ISCHR(info.st_mode));
    if (usable) {
        _fd = open(fileName, O_RDONLY | O_CLOEXEC);
        usable = _fd >= 0;
    }
    if (!usable) {
        GrnMessage() << "Error:: cannot open input file <" << _fileName << ">" << std::endl;
        exit(-1);
    }
    if (S_ISREG(info.st_mode)) _fileSize = static_cast<long long>(info.st_size);
    // The scanner reads through LexerInput only; its stream stays unused.
    yy_switch_to_buffer(yy_create_buffer(yyin, ReadSize));
}

GrnScanner::~GrnScanner()
{
    if (_fd >= 0) close(_fd);
}

int GrnScanner::LexerInput(char *buf, int maxSize)
{
    int total = 0;
    while (total < maxSize) {
        ssize_t n = read(_fd, buf + total, static_cast<size_t>(maxSize - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return total > 0 ? total : -1;
        if (n == 0) break;
        total += static_cast<int>(n);
    }
    return total;
}

std::string GrnScanner::text(const char *delimiters) const
{
    std::string result;
    text(delimiters, result);
    return result;
}

void GrnScanner::text(const char *delimiters, std::string &into) const
{
    const char *begin = YYText();
    int length = YYLeng();
    if (delimiters && delimiters[0] && length > 0 && begin[0] == delimiters[0]) {
        ++begin;
        --length;
    }
    if (delimiters && delimiters[0] && delimiters[1]) {
        const void *close = memchr(begin, delimiters[1], static_cast<size_t>(length));
        if (close) length = static_cast<int>(static_cast<const char *>(close) - begin);
    }
    into.assign(begin, static_cast<size_t>(length));
}

int GrnScanner::integerValue() const
{
    const char *p = YYText();
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    uint32_t base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    }
    uint32_t value = 0;  // 32-bit arithmetic, wrapping like the file's 32-bit fields
    if (base == 10) {
        // Decimal, the common case: only digits can follow.
        for (uint32_t digit; (digit = static_cast<uint32_t>(*p - '0')) < 10; ++p)
            value = value * 10 + digit;
        if (negative) value = 0u - value;
        return static_cast<int>(value);
    }
    for (;; ++p) {
        uint32_t digit;
        if (*p >= '0' && *p <= '9')
            digit = static_cast<uint32_t>(*p - '0');
        else if (*p >= 'a' && *p <= 'f')
            digit = static_cast<uint32_t>(*p - 'a' + 10);
        else if (*p >= 'A' && *p <= 'F')
            digit = static_cast<uint32_t>(*p - 'A' + 10);
        else
            break;
        if (digit >= base) break;
        value = value * base + digit;
    }
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

double GrnScanner::realValue() const
{
    // Straight from the token's characters, correctly rounded like strtod in the C locale;
    // strtod itself takes what from_chars leaves (out of range values).
    const char *begin = YYText();
    const char *end = begin + YYLeng();
    const char *p = begin;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';

    // Digits and a point only, at most 15 digits: the digits as an integer and the power of
    // ten are both exact doubles, so one division rounds correctly, as strtod does.
    static const double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    uint64_t digits = 0;
    int nDigits = 0, nFraction = -1;
    const char *q = p;
    for (; q != end; ++q) {
        if (*q >= '0' && *q <= '9') {
            digits = digits * 10 + static_cast<uint64_t>(*q - '0');
            nDigits++;
            if (nFraction >= 0) nFraction++;
        } else if (*q == '.' && nFraction < 0) {
            nFraction = 0;
        } else {
            break;
        }
    }
    if (q == end && nDigits <= 15) {
        double value = static_cast<double>(digits) / powers[nFraction > 0 ? nFraction : 0];
        return negative ? -value : value;
    }

    double value = 0;
    std::from_chars_result r = std::from_chars(p, end, value);
    if (r.ec != std::errc() || r.ptr != end) return strtod(begin, nullptr);
    return negative ? -value : value;
}
