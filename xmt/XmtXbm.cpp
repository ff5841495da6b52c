// XBM text: parsing bitmaps from files and texts.
#include "XmtImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const size_t kMaxLine = 253;
const long kMaxSide = 32767;

bool hexValue(char c, int &v)
{
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else
        return false;
    return true;
}

bool endsWith(const std::string &s, const char *suffix)
{
    size_t n = strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The parse itself; false when the text is not valid XBM.
bool parseXbm(const std::string &text, char **bits_return, int *width_return, int *height_return,
              int *hot_x_return, int *hot_y_return)
{
    long width = -1, height = -1, hotx = -1, hoty = -1;
    size_t pos = 0;
    bool shorts = false, found = false;
    std::string rest;  // the text after the array's "{"

    while (pos < text.size() && !found) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        pos = eol + 1;
        if (line.size() > kMaxLine) return false;
        char name[kMaxLine + 1];
        int value;
        if (sscanf(line.c_str(), "#define %253s %d", name, &value) == 2) {
            std::string n = name;
            if (endsWith(n, "_width"))
                width = value;
            else if (endsWith(n, "_height"))
                height = value;
            else if (endsWith(n, "_x_hot"))
                hotx = value;
            else if (endsWith(n, "_y_hot"))
                hoty = value;
            continue;
        }
        const char *forms[] = {"static short %253s = {", "static unsigned char %253s = {",
                               "static char %253s = {"};
        for (int f = 0; f < 3 && !found; f++) {
            int consumed = -1;
            std::string form = std::string(forms[f]) + "%n";
            if (sscanf(line.c_str(), form.c_str(), name, &consumed) == 1 && consumed > 0) {
                const char *us = strrchr(name, '_');
                if (strcmp(us ? us + 1 : name, "bits[]") != 0) continue;
                found = true;
                shorts = (f == 0);
                rest = line.substr(consumed) + "\n" +
                       (pos < text.size() ? text.substr(pos) : std::string());
            }
        }
    }
    if (!found || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;

    // Lines after the declaration are bounded too.
    size_t start = 0;
    while (start < rest.size()) {
        size_t eol = rest.find('\n', start);
        if (eol == std::string::npos) eol = rest.size();
        if (eol - start > kMaxLine) return false;
        start = eol + 1;
    }

    size_t rowBytes = (size_t)(width + 7) / 8;
    size_t total = rowBytes * (size_t)height;
    // Each number takes at least one character of the text: a declared size the text cannot
    // fill is refused before anything is allocated for it.
    size_t perRow = shorts ? (rowBytes + 1) / 2 : rowBytes;
    if (perRow * (size_t)height > rest.size()) return false;
    std::vector<unsigned char> bits(total);
    const char *p = rest.c_str();
    auto nextNumber = [&p](unsigned &value) -> bool {
        for (;;) {
            char c = *p;
            if (c == '\0') return false;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '}') {
                p++;
                continue;
            }
            break;
        }
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
        int d;
        if (!hexValue(*p, d)) return false;
        value = 0;
        while (hexValue(*p, d)) {
            value = (value << 4 | (unsigned)d) & 0xffff;
            p++;
        }
        return true;
    };
    for (long y = 0; y < height; y++) {
        size_t b = 0;
        while (b < rowBytes) {
            unsigned value;
            if (!nextNumber(value)) return false;
            bits[y * rowBytes + b++] = (unsigned char)(value & 0xff);
            if (shorts && b < rowBytes) bits[y * rowBytes + b++] = (unsigned char)(value >> 8);
        }
    }
    char *out = XtMalloc(total);
    memcpy(out, bits.data(), total);
    *bits_return = out;
    *width_return = (int)width;
    *height_return = (int)height;
    if (hot_x_return) *hot_x_return = (int)hotx;
    if (hot_y_return) *hot_y_return = (int)hoty;
    return true;
}

}  // namespace

Boolean XmtParseXbmString(const char *text, char **bits_return, int *width_return,
                          int *height_return, int *hot_x_return, int *hot_y_return)
{
    if (text &&
        parseXbm(text, bits_return, width_return, height_return, hot_x_return, hot_y_return))
        return True;
    XmtWarningMsg("XmtParseXbmString", "invalid", "string is not in valid Xbm format:\n%s",
                  text ? text : "");
    return False;
}

// quiet: no warning when the file is not XBM (used when trying formats in turn).
Boolean _XmtParseXbmFileQuiet(const char *path, char **bits_return, int *width_return,
                              int *height_return, int *hot_x_return, int *hot_y_return,
                              Boolean quiet)
{
    FILE *f = fopen(path, "r");
    if (f == NULL) {
        XmtWarningMsg("XmtParseXbmFile", "unreadable", "can't open file '%s'", path);
        return False;
    }
    std::string text;
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
    if (parseXbm(text, bits_return, width_return, height_return, hot_x_return, hot_y_return))
        return True;
    if (!quiet)
        XmtWarningMsg("XmtParseXbmFile", "invalid", "file '%s' is not in valid Xbm format.", path);
    return False;
}

Boolean XmtParseXbmFile(const char *path, char **bits_return, int *width_return, int *height_return,
                        int *hot_x_return, int *hot_y_return)
{
    return _XmtParseXbmFileQuiet(path, bits_return, width_return, height_return, hot_x_return,
                                 hot_y_return, False);
}
