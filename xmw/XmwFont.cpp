// Fixed and scalable fonts for the screen's resolution.
#include "XmwFont.h"

#include "XmtLookup.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/Intrinsic.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

XmwFont *XmwFont::the()
{
    static XmwFont *instance = nullptr;
    if (!instance) {
        instance = new (std::nothrow) XmwFont;
        if (!instance) baseSingletonFailure("XmwFont", 31, "XmwFont");
    }
    return instance;
}

double XmwFont::resolution(int pixels, int millimetres)
{
    if (millimetres <= 0) return 100.0;
    return (pixels / millimetres) * 25.4 < 75.0 ? 75.0 : 100.0;
}

bool XmwFont::scalableFontName(const char *pattern, int size, int xres, int yres, std::string &name)
{
    std::vector<std::string> fields;
    const char *p = pattern ? pattern : "";
    if (*p == '-') p++;
    std::string field;
    for (; *p; p++) {
        if (*p == '-') {
            fields.push_back(field);
            field.clear();
        } else {
            field += *p;
        }
    }
    fields.push_back(field);
    name.clear();
    for (size_t i = 0; i < fields.size(); i++) {
        name += '-';
        switch (i + 1) {
        case 7:
        case 12: name += '*'; break;
        case 8: name += std::to_string(size); break;
        case 9: name += std::to_string(xres); break;
        case 10: name += std::to_string(yres); break;
        default: name += fields[i]; break;
        }
    }
    return pattern && pattern[0] == '-' && fields.size() == 14;
}

XmwFont::XmwFont()
    : _fixed(nullptr), _fixedSmall(nullptr), _display(nullptr), _xres(100.0), _yres(100.0)
{
    static const int sizes[] = {80, 100, 120, 140, 160};
    for (int size : sizes) _sizes.append(size);

    Widget shell = XmwApplication::the()->widget();
    _fixedName = XmtLocalize(shell, "7x13", "fonts", "fixed");
    _fixedSmallName = XmtLocalize(shell, "6x10", "fonts", "fixedSmall");
    _scalableName = XmtLocalize(shell, "-adobe-helvetica-medium-r-normal--*-*-*-*-p-*-iso8859-1",
                                "fonts", "scalable");
    _display = XtDisplayOfObject(shell);
    int screen = DefaultScreen(_display);
    _xres = resolution(DisplayWidth(_display, screen), DisplayWidthMM(_display, screen));
    _yres = resolution(DisplayHeight(_display, screen), DisplayHeightMM(_display, screen));

    _fixed = loadFixed(_fixedName.c_str());
    _fixedSmall = loadFixed(_fixedSmallName.c_str());
    for (int i = 0; i < _sizes.count(); i++) {
        XFontStruct *font = loadScalable(_sizes[i], _scalableName.c_str());
        if (font) scalablesRegister(font);
    }
}

XFontStruct *XmwFont::loadFixed(const char *name)
{
    XFontStruct *font = XLoadQueryFont(_display, name);
    if (font) return font;
    fprintf(stderr, "Warning:: Cannot load font <%s>.\n", name);
    // A server without the named font still has "fixed", and at the least a default font.
    if (strcmp(name, "fixed") != 0) {
        font = XLoadQueryFont(_display, "fixed");
        if (font) return font;
        fprintf(stderr, "Warning:: Cannot load font <%s>.\n", "fixed");
    }
    // The metrics of the server's default font: the one a graphics context draws with when no
    // font was set. It has no font identifier of its own to select.
    font = XQueryFont(_display, XGContextFromGC(DefaultGC(_display, DefaultScreen(_display))));
    if (font) font->fid = None;
    return font;
}

XFontStruct *XmwFont::loadScalable(int size, const char *pattern)
{
    std::string name;
    if (!scalableFontName(pattern, size, int(_xres), int(_yres), name)) {
        fprintf(stderr, "Warning:: Invalid font name <%s>.\n", pattern ? pattern : "");
        return _fixed;
    }
    XFontStruct *font = XLoadQueryFont(_display, name.c_str());
    if (!font) {
        fprintf(stderr, "Warning:: Failed loading font <%s>.\n", name.c_str());
        return _fixed;
    }
    return font;
}

XFontStruct *XmwFont::scalable(int index) const
{
    int n = _scalables.count();
    if (n == 0) return _fixed;
    if (index < 0) index = 0;
    if (index >= n) index = n - 1;
    return _scalables[index];
}

bool XmwFont::scalablesDelete()
{
    std::vector<XFontStruct *> freed;
    for (int i = 0; i < _scalables.count(); i++) {
        XFontStruct *font = _scalables[i];
        bool seen = font == _fixed || font == _fixedSmall;
        for (XFontStruct *f : freed) seen = seen || f == font;
        if (!seen && font) {
            XFreeFont(_display, font);
            freed.push_back(font);
        }
    }
    _scalables.removeAll();
    return _scalables.count() == 0;
}
