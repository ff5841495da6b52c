// XmwColor: the process-wide colours of the drawing code: the screen's black and white, fifteen
// named application colours and a ramp of hues (rows of increasing lightness) that colours
// values. Colour specifications come from the "colors" messages of the resource file, with
// built-in defaults; every specification form of the tools layer is accepted.
#pragma once

#include <X11/Intrinsic.h>

#include <vector>

class XmwColor {
public:
    // The singleton, made on first use for the application shell.
    static XmwColor *the();

    // The pixel of colors.<name> (defaultSpec when the resource file has none).
    Pixel resourceColor(const char *defaultSpec, const char *name);
    // Allocates the colour; an invalid or unallocatable one gives a warning and white.
    Pixel parseColor(const char *spec);
    // Red, green and blue from 0 to 255.
    Pixel rgbColor(int red, int green, int blue);
    Pixel hsvColor(int hue, int saturation, int value);

    // Builds the ramp: rows x columns colours, hue from start by step along a row, lightness
    // from colors.minSaturation to colors.maxSaturation down the rows. Sizes below 1 count
    // as 1.
    void makeHueRamp(int hueStart, int hueStep, int columns, int rows);
    // Replaces the ramp by one row of nine named colours from dark blue to magenta.
    void useNamedColors();

    // Ramp colours: by fractions (0 first, 1 last; NaN counts as 0) or by clamped indices;
    // without a row, the last row.
    Pixel rampColor(float f) const;
    Pixel rampColor(float f, float g) const;
    Pixel rampColor(int column, int row) const;
    Pixel rampColor(int column) const;

    int rampRows() const { return _rampRows; }
    int rampColumns() const { return _rampCols; }
    int rampSize() const { return _rampSize; }
    int allocated() const { return _allocated; }

    Pixel black() const { return _black; }
    Pixel white() const { return _white; }
    Pixel darkBlue() const { return _named[DarkBlue]; }
    Pixel blue() const { return _named[Blue]; }
    Pixel green() const { return _named[Green]; }
    Pixel lightGreen() const { return _named[LightGreen]; }
    Pixel yellow() const { return _named[Yellow]; }
    Pixel orange() const { return _named[Orange]; }
    Pixel red() const { return _named[Red]; }
    Pixel lightRed() const { return _named[LightRed]; }
    Pixel magenta() const { return _named[Magenta]; }
    Pixel lightGray() const { return _named[LightGray]; }
    Pixel darkGray() const { return _named[DarkGray]; }
    Pixel cyan() const { return _named[Cyan]; }

    // Pure ramp arithmetic (no display needed).
    // The index that a fraction selects among n entries: f x (n - 1 + 0.5), truncated and
    // clamped to 0 .. n - 1; NaN gives 0, and so does any n below 1.
    static int fractionIndex(float f, int n);
    // The lightness of row i of rows (rounded), from min (row 0) to max (last row); one row has
    // the maximum.
    static int rowLevel(float min, float max, int i, int rows);
    // The hues of a row of n columns: start, then each one step further, each brought into
    // 0 .. 360 (360 itself stays) before use.
    static std::vector<int> rowHues(int start, int step, int n);

private:
    enum {
        DarkBlue,
        Blue,
        Green,
        LightGreen,
        Yellow,
        Orange,
        Red,
        LightRed,
        Magenta,
        LightGray,
        DarkGray,
        Cyan,
        Water,
        InciBefore,
        InciAfter,
        NamedCount
    };

    XmwColor();
    XmwColor(const XmwColor &) = delete;
    XmwColor &operator=(const XmwColor &) = delete;

    int resourceInt(const char *name, const char *defaultText) const;

    Widget _widget;
    Pixel *_ramp;
    Pixel _black;
    Pixel _white;
    Pixel _named[NamedCount];
    int _allocated;
    int _rampRows;
    int _rampCols;
    int _rampSize;
};
