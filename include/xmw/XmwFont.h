// XmwFont: the process-wide fonts of the drawing code: a fixed font, a small fixed font and one
// scalable font per point size, chosen for the screen's resolution. The names come from the
// "fonts" messages of the resource file ("fixed", "fixedSmall", "scalable").
//
// A font that the server lacks falls back with a warning: the fixed fonts to "fixed" and then
// to the server's default font, the scalable fonts to the fixed font.
#pragma once

#include "BaseList.h"
#include "BaseString.h"

#include <X11/Xlib.h>

#include <string>

BASE_LIST_TYPE_NAME(XFontStruct *, "XFontStruct *")

class XmwFont {
public:
    // The singleton, made on first use for the application shell's display.
    static XmwFont *the();

    // Point sizes in decipoints (80, 100, 120, 140, 160 at first).
    bool sizesRegister(int size) { return _sizes.append(size); }
    bool sizesUnregister(int size) { return _sizes.remove(size); }
    bool sizesRemoveAt(int index) { return _sizes.removeAt(index); }
    bool sizesClear()
    {
        _sizes.removeAll();
        return _sizes.count() == 0;
    }
    int sizesNum() const { return _sizes.count(); }
    int sizeAt(int index) const { return _sizes[index]; }
    void setSizeAt(int index, int size) { _sizes.setItem(index, size); }
    bool sizesResize(int n) { return _sizes.resize(n); }

    // The loaded scalable fonts, one per size of construction, in the same order.
    bool scalablesRegister(XFontStruct *elem)
    {
        BASE_ASSERT(elem != __null);
        return _scalables.append(elem);
    }
    bool scalablesUnregister(XFontStruct *elem)
    {
        BASE_ASSERT(elem != __null);
        return _scalables.remove(elem);
    }
    bool scalablesRemoveAt(int index) { return _scalables.removeAt(index); }
    bool scalablesClear()
    {
        _scalables.removeAll();
        return _scalables.count() == 0;
    }
    // Frees every font of the list (each once, also where the fallback repeats one) and
    // empties it.
    bool scalablesDelete();
    int scalablesNum() const { return _scalables.count(); }
    XFontStruct *scalableAt(int index) const { return _scalables[index]; }
    void setScalableAt(int index, XFontStruct *font) { _scalables.setItem(index, font); }
    bool scalablesResize(int n) { return _scalables.resize(n); }

    XFontStruct *fixed() const { return _fixed; }
    XFontStruct *fixedSmall() const { return _fixedSmall; }
    const char *fixedName() const { return _fixedName.c_str(); }
    const char *fixedSmallName() const { return _fixedSmallName.c_str(); }
    const char *scalableName() const { return _scalableName.c_str(); }
    double xResolution() const { return _xres; }
    double yResolution() const { return _yres; }

    // The scalable font at the index clamped into the list (the fixed font when there is none).
    XFontStruct *scalable(int index) const;
    // Loads the pattern for the point size (decipoints) at the screen's resolution; the fixed
    // font, with a warning, when the pattern is not a full font name or the font cannot be had.
    XFontStruct *loadScalable(int size, const char *pattern);

    // Pure helpers (no display needed).
    // 75 or 100 dots per inch from a screen side: pixels / millimetres (integer division) x
    // 25.4 below 75 gives 75, else 100. A side of 0 millimetres or less gives 100.
    static double resolution(int pixels, int millimetres);
    // The pattern with pixel size and average width "*", point size and resolutions filled in.
    // False when the pattern has not exactly 14 fields (the name is rebuilt all the same).
    static bool scalableFontName(const char *pattern, int size, int xres, int yres,
                                 std::string &name);

private:
    XmwFont();
    XmwFont(const XmwFont &) = delete;
    XmwFont &operator=(const XmwFont &) = delete;

    XFontStruct *loadFixed(const char *name);

    BaseList<int> _sizes;
    BaseList<XFontStruct *> _scalables;
    XFontStruct *_fixed;
    XFontStruct *_fixedSmall;
    BaseString _fixedName;
    BaseString _fixedSmallName;
    BaseString _scalableName;
    Display *_display;
    double _xres;
    double _yres;
};
