// XPM text: parsing into XmtImage records from line arrays, texts and files.
#include "XmtImage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *const kFunction = "XmtParseXmtImage";
const size_t kMaxWord = 1023;     // keys and colour values fit a 1024-character buffer
const int kMaxCharsPerPixel = 8;  // more characters per pixel is not a sensible image

// A line source: the i-th line, or NULL past the end.
struct Lines {
    std::vector<std::string> owned;
    const char *const *array = NULL;
    bool fromArray = false;
    mutable size_t present = 0;  // array lines known to be there
    const char *get(size_t i) const
    {
        if (fromArray) {
            // The array is read only as far as the image needs (it may end with NULL).
            for (; present <= i; present++)
                if (array[present] == NULL) return NULL;
            return array[i];
        }
        return i < owned.size() ? owned[i].c_str() : NULL;
    }
};

bool readNumber(const char *&p, long &value)
{
    while (*p == ' ' || *p == '\t') p++;
    if (*p < '0' || *p > '9') return false;
    value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        if (value > 0x7fffffff) return false;
        p++;
    }
    return true;
}

bool headerError()
{
    XmtWarningMsg(kFunction, "header",
                  "syntax error in XPM header\n\tShould be: width height number_of_colors "
                  "chars_per_pixel.");
    return false;
}

// Splits a colour line (after the pixel code) into words; false when a word is too long.
bool splitWords(const char *p, std::vector<std::string> &words)
{
    while (*p) {
        while (*p == ' ' || *p == '\t') p++;
        if (!*p) break;
        const char *start = p;
        while (*p && *p != ' ' && *p != '\t') p++;
        if ((size_t)(p - start) > kMaxWord) return false;
        words.emplace_back(start, p - start);
    }
    return true;
}

int keyIndex(const std::string &key)
{
    if (key == "m") return XmtImageMono;
    if (key == "g4") return XmtImageGray4;
    if (key == "g") return XmtImageGray;
    if (key == "c") return XmtImageColorKey;
    if (key == "s") return 4;
    return -1;
}

XmtImage *parseImage(const Lines &lines)
{
    const char *header = lines.get(0);
    if (header == NULL) {
        headerError();
        return NULL;
    }
    const char *p = header;
    long width, height, ncolors, cpp, hotx = 0, hoty = 0;
    if (!readNumber(p, width) || !readNumber(p, height) || !readNumber(p, ncolors) ||
        !readNumber(p, cpp)) {
        headerError();
        return NULL;
    }
    bool hot = false;
    const char *q = p;
    if (readNumber(q, hotx)) {
        if (!readNumber(q, hoty)) {
            headerError();
            return NULL;
        }
        hot = true;
        p = q;
    }
    while (*p == ' ' || *p == '\t') p++;
    if (*p != '\0' || width <= 0 || height <= 0 || width > 0xffff || height > 0xffff || cpp <= 0 ||
        cpp > kMaxCharsPerPixel || hotx > 0xffff || hoty > 0xffff) {
        headerError();
        return NULL;
    }
    if (ncolors > 256) {
        XmtWarningMsg(kFunction, "tooMany", "image contains too many colors");
        return NULL;
    }

    struct Color {
        std::string code;
        std::string values[5];
        bool has[5] = {false, false, false, false, false};
    };
    std::vector<Color> colors(ncolors);
    int single[256];
    for (int &s : single) s = -1;

    for (long i = 0; i < ncolors; i++) {
        const char *line = lines.get(i + 1);
        if (line == NULL || (long)strnlen(line, cpp) < cpp) {
            XmtWarningMsg(kFunction, "short", "Line %d is too short.", (int)(i + 1));
            return NULL;
        }
        colors[i].code.assign(line, cpp);
        std::vector<std::string> words;
        if (!splitWords(line + cpp, words)) {
            headerError();
            return NULL;
        }
        for (size_t w = 0; w < words.size(); w += 2) {
            int k = keyIndex(words[w]);
            if (k < 0 || w + 1 >= words.size()) {
                XmtWarningMsg(kFunction, "badkey",
                              "Bad key '%s' in color specification.  Use 's', 'c', 'm', "
                              "'g', or 'g4'.",
                              words[w].c_str());
                return NULL;
            }
            colors[i].values[k] = words[w + 1];
            colors[i].has[k] = true;
        }
        if (cpp == 1) single[(unsigned char)line[0]] = (int)i;
    }

    // Every row must be there and long enough before the pixels are allocated, so that a
    // header promising more than the text holds costs no more memory than the text itself.
    const size_t rowLength = (size_t)width * (size_t)cpp;
    for (long y = 0; y < height; y++) {
        const char *row = lines.get(ncolors + 1 + y);
        if (row == NULL || strnlen(row, rowLength) < rowLength) {
            XmtWarningMsg(kFunction, "short", "Line %d is too short.", (int)(ncolors + 1 + y));
            return NULL;
        }
    }

    std::vector<unsigned char> pixels((size_t)width * (size_t)height);
    for (long y = 0; y < height; y++) {
        const char *row = lines.get(ncolors + 1 + y);
        for (long x = 0; x < width; x++) {
            const char *code = row + (size_t)x * cpp;
            int index = -1;
            if (cpp == 1) {
                index = single[(unsigned char)code[0]];
            } else {
                for (long c = 0; c < ncolors; c++)
                    if (memcmp(colors[c].code.data(), code, cpp) == 0) {
                        index = (int)c;
                        break;
                    }
            }
            if (index < 0) {
                XmtWarningMsg(kFunction, "unknown", "Unknown color symbol %c%c at pixel (%d,%d)",
                              code[0], cpp > 1 ? code[1] : ' ', (int)x, (int)y);
                return NULL;
            }
            pixels[(size_t)y * width + x] = (unsigned char)index;
        }
    }

    XmtImage *image = (XmtImage *)XtCalloc(1, sizeof(XmtImage));
    image->width = (unsigned short)width;
    image->height = (unsigned short)height;
    image->hot_x = (unsigned short)hotx;
    image->hot_y = (unsigned short)hoty;
    image->has_hotspot = hot;
    image->ncolors = (unsigned short)ncolors;
    image->color_table = (XmtImageColor *)XtCalloc(ncolors ? ncolors : 1, sizeof(XmtImageColor));
    for (long i = 0; i < ncolors; i++) {
        if (colors[i].has[4])
            image->color_table[i].symbolic_name = XtNewString(colors[i].values[4].c_str());
        for (int k = 0; k < 4; k++)
            if (colors[i].has[k])
                image->color_table[i].default_colors[k] = XtNewString(colors[i].values[k].c_str());
    }
    image->data = (unsigned char *)XtMalloc(pixels.size());
    memcpy(image->data, pixels.data(), pixels.size());
    return image;
}

// Collects the double-quoted strings of XPM file text after its first line, skipping
// comments outside strings. False when the first line is not the XPM marker.
bool splitXpmText(const std::string &text, Lines &lines)
{
    size_t eol = text.find('\n');
    std::string first = text.substr(0, eol);
    char word[4] = "";
    if (sscanf(first.c_str(), "/* %3s */", word) != 1 || strcmp(word, "XPM") != 0) return false;
    size_t i = eol == std::string::npos ? text.size() : eol + 1;
    while (i < text.size()) {
        char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
        } else if (c == '"') {
            size_t end = text.find('"', i + 1);
            if (end == std::string::npos) break;
            lines.owned.emplace_back(text, i + 1, end - i - 1);
            i = end + 1;
        } else {
            i++;
        }
    }
    return true;
}

// Reads an XPM file. False (with the warning unless quiet) when it cannot be read or is not
// an XPM file.
bool readXpmFile(const char *path, Lines &lines, bool quiet)
{
    FILE *f = fopen(path, "r");
    if (f == NULL) {
        if (!quiet)
            XmtWarningMsg("XpmInitFileLexer", "io", "can't read file '%s':\n\t%s", path,
                          strerror(errno));
        return false;
    }
    std::string text;
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
    if (!splitXpmText(text, lines)) {
        if (!quiet) headerError();
        return false;
    }
    return true;
}

}  // namespace

XmtImage *XmtParseXpmData(const char *const *data)
{
    if (data == NULL) return NULL;
    Lines lines;
    lines.array = data;
    lines.fromArray = true;
    return parseImage(lines);
}

XmtImage *XmtParseXpmString(const char *text)
{
    if (text == NULL) return NULL;
    Lines lines;
    // A text that begins with the XPM marker is XPM file text: its lines are the quoted
    // strings. Otherwise every line of the text is one line of the image.
    if (strncmp(text, "/* XPM */", 9) == 0 && strchr(text, '"') != NULL) {
        splitXpmText(text, lines);
        return parseImage(lines);
    }
    const char *p = text;
    if (strncmp(p, "/* XPM */", 9) == 0) {
        p += 9;
        if (*p == '\n') p++;
    }
    while (*p) {
        const char *nl = strchr(p, '\n');
        if (nl == NULL) {
            lines.owned.emplace_back(p);
            break;
        }
        lines.owned.emplace_back(p, nl - p);
        p = nl + 1;
    }
    return parseImage(lines);
}

XmtImage *_XmtParseXpmFileQuiet(const char *path, Boolean quiet)
{
    Lines lines;
    if (!readXpmFile(path, lines, quiet)) return NULL;
    return parseImage(lines);
}

XmtImage *XmtParseXpmFile(const char *path)
{
    return _XmtParseXpmFileQuiet(path, False);
}

void XmtFreeXmtImage(XmtImage *image)
{
    if (image == NULL) return;
    for (int i = 0; i < image->ncolors; i++) {
        XtFree(image->color_table[i].symbolic_name);
        for (int k = 0; k < 4; k++) XtFree(image->color_table[i].default_colors[k]);
    }
    XtFree((char *)image->color_table);
    XtFree((char *)image->data);
    XtFree((char *)image);
}
