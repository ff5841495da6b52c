// Application colours and the hue ramp.
#include "XmwColor.h"
#include "XmwAssert.h"

#include "BaseException.h"
#include "XmtColor.h"
#include "XmtLookup.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

struct NamedColor {
    const char *name;
    const char *spec;
};

// In the order of the colour indices of the class.
const NamedColor namedColors[] = {
    {"darkBlue", "#000099"},   {"blue", "#0077FF"},       {"green", "#00AA00"},
    {"lightGreen", "#00FF00"}, {"yellow", "#FFFF00"},     {"orange", "#FF7700"},
    {"red", "#BB0000"},        {"lightRed", "#FF0000"},   {"magenta", "#9F009F"},
    {"lightGray", "#9F9F9F"},  {"darkGray", "#5F5F5F"},   {"cyan", "#00F0F0"},
    {"water", "#000030"},      {"inciBefore", "#303030"}, {"inciAfter", "#101010"},
};

// A ramp larger than this is refused (the size is clamped): every entry is a colour
// allocation, and a runaway resource value must not exhaust memory or overflow the size.
const int maxRampSide = 4096;

}  // namespace

XmwColor *XmwColor::the()
{
    static XmwColor *instance = nullptr;
    if (!instance) {
        instance = new (std::nothrow) XmwColor;
        if (!instance) baseSingletonFailure("XmwColor", 30, "XmwColor");
    }
    return instance;
}

XmwColor::XmwColor()
    : _widget(XmwApplication::the()->widget()), _ramp(nullptr), _black(0), _white(0), _allocated(0),
      _rampRows(0), _rampCols(0), _rampSize(0)
{
    // Before the application opened its display there is no shell to allocate colours for.
    XMW_ASSERT_OBJECT(_widget);
    Screen *screen = XtScreenOfObject(_widget);
    _black = BlackPixelOfScreen(screen);
    _white = WhitePixelOfScreen(screen);
    for (int i = 0; i < NamedCount; i++)
        _named[i] = resourceColor(namedColors[i].spec, namedColors[i].name);
    makeHueRamp(resourceInt("hueStart", "240"), resourceInt("hueStep", "-10"),
                resourceInt("hueCols", "30"), resourceInt("hueRows", "2"));
}

int XmwColor::resourceInt(const char *name, const char *defaultText) const
{
    String text = XmtLocalize(_widget, defaultText, "colors", name);
    return int(strtol(text ? text : defaultText, nullptr, 10));
}

Pixel XmwColor::resourceColor(const char *defaultSpec, const char *name)
{
    String spec = XmtLocalize(_widget, defaultSpec, "colors", name);
    return parseColor(spec ? spec : defaultSpec);
}

Pixel XmwColor::parseColor(const char *spec)
{
    Pixel pixel = 0;
    if (spec && XmtAllocWidgetColor(_widget, spec, &pixel) == XmtColorOk) {
        _allocated++;
        return pixel;
    }
    fprintf(stderr, "Warning:: Invalid color <%s> replaced with white.\n", spec ? spec : "");
    return _white;
}

Pixel XmwColor::rgbColor(int red, int green, int blue)
{
    char spec[64];
    snprintf(spec, sizeof spec, "#%2.2x%2.2x%2.2x", red, green, blue);
    return parseColor(spec);
}

Pixel XmwColor::hsvColor(int hue, int saturation, int value)
{
    char spec[64];
    snprintf(spec, sizeof spec, "%%%d/%d/%d", hue, saturation, value);
    return parseColor(spec);
}

int XmwColor::fractionIndex(float f, int n)
{
    if (n < 1 || std::isnan(f)) return 0;
    float v = f * (float(n) - 1.0f + 0.5f);
    if (v < 0.0f) return 0;
    if (v > float(n - 1)) return n - 1;
    return int(v);
}

int XmwColor::rowLevel(float min, float max, int i, int rows)
{
    float t = rows > 1 ? float(i) / float(rows - 1) : 1.0f;
    return int(min + (max - min) * t + 0.5f);
}

std::vector<int> XmwColor::rowHues(int start, int step, int n)
{
    std::vector<int> hues(n > 0 ? n : 0);
    long hue = start;
    for (int j = 0; j < n; j++) {
        while (hue < 0) hue += 360;
        while (hue > 360) hue -= 360;
        hues[j] = int(hue);
        hue += step;
    }
    return hues;
}

void XmwColor::makeHueRamp(int hueStart, int hueStep, int columns, int rows)
{
    String text = XmtLocalize(_widget, "25", "colors", "minSaturation");
    float minLevel = float(strtod(text ? text : "25", nullptr));
    text = XmtLocalize(_widget, "50", "colors", "maxSaturation");
    float maxLevel = float(strtod(text ? text : "50", nullptr));

    if (columns < 1) columns = 1;
    if (rows < 1) rows = 1;
    if (columns > maxRampSide) columns = maxRampSide;
    if (rows > maxRampSide) rows = maxRampSide;
    Pixel *ramp = new Pixel[size_t(columns) * size_t(rows)];
    std::vector<int> hues = rowHues(hueStart, hueStep, columns);
    for (int i = 0; i < rows; i++) {
        int level = rowLevel(minLevel, maxLevel, i, rows);
        for (int j = 0; j < columns; j++) ramp[i * columns + j] = hsvColor(hues[j], 100, level);
    }
    delete[] _ramp;
    _ramp = ramp;
    _rampCols = columns;
    _rampRows = rows;
    _rampSize = columns * rows;
}

void XmwColor::useNamedColors()
{
    static const int order[] = {DarkBlue, Blue, Green,    LightGreen, Yellow,
                                Orange,   Red,  LightRed, Magenta};
    const int n = int(sizeof order / sizeof order[0]);
    Pixel *ramp = new Pixel[n];
    for (int j = 0; j < n; j++) ramp[j] = _named[order[j]];
    delete[] _ramp;
    _ramp = ramp;
    _rampCols = n;
    _rampRows = 1;
    _rampSize = n;
}

Pixel XmwColor::rampColor(int column, int row) const
{
    if (!_ramp || _rampCols < 1 || _rampRows < 1) return _white;
    if (column < 0) column = 0;
    if (column >= _rampCols) column = _rampCols - 1;
    if (row < 0) row = 0;
    if (row >= _rampRows) row = _rampRows - 1;
    return _ramp[row * _rampCols + column];
}

Pixel XmwColor::rampColor(int column) const
{
    return rampColor(column, _rampRows - 1);
}

Pixel XmwColor::rampColor(float f) const
{
    return rampColor(fractionIndex(f, _rampCols), _rampRows - 1);
}

Pixel XmwColor::rampColor(float f, float g) const
{
    return rampColor(fractionIndex(f, _rampCols), fractionIndex(g, _rampRows));
}
