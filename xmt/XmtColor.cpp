// Colour specifications, allocation, colour tables and hue/saturation/lightness conversion.
#include "XmtColor.h"
#include "XmtAppResources.h"
#include "XmtHash.h"
#include "XmtPrivate.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>  // XESetCloseDisplay

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>

struct _XmtColorTableRec {
    XmtColorTable parent;
    XmtHashTable table;  // name quark -> private copy of the specification (or NULL)
};

namespace {

// Deepest chain of "$name" references followed before giving up.
const int maxColorDepth = 32;

void freeEntry(XmtHashTable, XtPointer, XtPointer *value)
{
    XtFree(static_cast<char *>(*value));
    *value = nullptr;
}

long wrapHue(long long h)
{
    long long r = h % 360;
    if (r < 0) r += 360;
    return static_cast<long>(r);
}

long clampPercent(long long v)
{
    return v < 0 ? 0 : v > 100 ? 100 : static_cast<long>(v);
}

// Parses one HSL component: an integer in C notation with an optional sign (a sign makes it
// relative), blanks around it. Returns the position after it, or NULL when malformed.
const char *parseComponent(const char *p, long long &value, bool &relative)
{
    while (*p == ' ' || *p == '\t') ++p;
    relative = *p == '+' || *p == '-';
    if (!relative && !isdigit(static_cast<unsigned char>(*p))) return nullptr;
    if (relative && !isdigit(static_cast<unsigned char>(p[1]))) return nullptr;
    char *end = nullptr;
    errno = 0;
    long long v = strtoll(p, &end, 0);
    if (end == p) return nullptr;
    if (errno == ERANGE) v = v < 0 ? -1000000 : 1000000;  // far outside every range
    if (v > 1000000) v = 1000000;
    if (v < -1000000) v = -1000000;
    value = v;
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// Parses "h/s/l" (after the "%") against the base colour; false when malformed.
bool parseHSL(const char *text, const XmtAppResources *app, bool plus, int &h, int &s, int &l)
{
    long long v[3];
    bool rel[3];
    const char *p = text;
    for (int i = 0; i < 3; ++i) {
        p = parseComponent(p, v[i], rel[i]);
        if (!p) return false;
        if (i < 2) {
            if (*p != '/') return false;
            ++p;
        }
    }
    if (*p != '\0') return false;
    long long baseH = 0, baseS = 0, baseL = 0;
    if (app) {
        baseH = plus ? app->foregroundHue : app->backgroundHue;
        baseS = plus ? app->foregroundSaturation : app->backgroundSaturation;
        baseL = plus ? app->foregroundLightness : app->backgroundLightness;
    }
    h = static_cast<int>(wrapHue(rel[0] ? baseH + v[0] : v[0]));
    s = static_cast<int>(clampPercent(rel[1] ? baseS + v[1] : v[1]));
    l = static_cast<int>(clampPercent(rel[2] ? baseL + v[2] : v[2]));
    return true;
}

struct Context {
    Widget w;
    Display *dpy;
    Colormap cmap;
    Visual *visual;
    XmtColorTable table;
    XmtAppResources *app;
    bool rootColormap;  // cmap is the root shell's colormap
};

bool fillContext(Context &c, Widget w, Colormap cmap, Visual *visual, XmtColorTable table)
{
    if (!w) return false;
    c.w = w;
    c.dpy = XtDisplayOfObject(w);
    c.cmap = cmap ? cmap : xmt::widgetColormap(w);
    c.visual = visual ? visual : xmt::shellVisual(w);
    c.app = XmtGetAppResources(w);
    c.table = table ? table : (c.app ? c.app->colorTable : nullptr);
    Widget root = xmt::rootShell(w);
    c.rootColormap = root && XtIsWidget(root) && root->core.colormap == c.cmap;
    return true;
}

// Read-only colormaps (static visual classes) hand out the closest pixel of a fixed table:
// asking the server again for the same colour gives the same answer. Their answers are kept
// per display, colormap and colour, which saves a round trip for every widget that names a
// colour already seen. The server counts each client's allocations of a pixel and refuses to
// free more than it gave, so a pixel handed out from the kept answers is owed: XmtFreeColor
// settles owed pixels without the server. A display's answers go when it is closed.
bool readOnlyColormap(const Context &c)
{
    if (!c.visual) return false;
    int cls = c.visual->c_class;
    return cls == TrueColor || cls == StaticColor || cls == StaticGray;
}

using RGBKey = std::tuple<Display *, Colormap, Visual *, unsigned long long>;
using NameKey = std::tuple<Display *, Colormap, Visual *, std::string>;

std::map<RGBKey, Pixel> &rgbAnswers()
{
    static auto &answers = *new std::map<RGBKey, Pixel>;
    return answers;
}

std::map<NameKey, Pixel> &nameAnswers()
{
    static auto &answers = *new std::map<NameKey, Pixel>;
    return answers;
}

using PixelKey = std::tuple<Display *, Colormap, Pixel>;

std::map<PixelKey, unsigned long> &owedPixels()
{
    static auto &owed = *new std::map<PixelKey, unsigned long>;
    return owed;
}

using ColormapKey = std::tuple<Display *, Colormap, Visual *>;

std::map<ColormapKey, bool> &computedColormaps()
{
    static auto &colormaps = *new std::map<ColormapKey, bool>;
    return colormaps;
}

std::set<Display *> &watchedDisplays()
{
    static auto &displays = *new std::set<Display *>;
    return displays;
}

// Removes the entries of a map keyed by (display, ...) that belong to the display.
template <class Map> void eraseDisplay(Map &map, Display *dpy)
{
    for (auto i = map.begin(); i != map.end();)
        i = std::get<0>(i->first) == dpy ? map.erase(i) : std::next(i);
}

int forgetDisplay(Display *dpy, XExtCodes *)
{
    eraseDisplay(rgbAnswers(), dpy);
    eraseDisplay(nameAnswers(), dpy);
    eraseDisplay(owedPixels(), dpy);
    eraseDisplay(computedColormaps(), dpy);
    watchedDisplays().erase(dpy);
    return 0;
}

bool watchDisplay(Display *dpy)
{
    if (watchedDisplays().count(dpy)) return true;
    XExtCodes *codes = XAddExtension(dpy);
    if (!codes) return false;
    XESetCloseDisplay(dpy, codes->extension, forgetDisplay);
    watchedDisplays().insert(dpy);
    return true;
}

// The usual 24-bit TrueColor colormap answers a colour with the top eight bits of each
// component in that primary's place. Whether a colormap follows this rule is asked once, with
// colours that another rounding would answer differently; the colormap's first answers are
// then worked out here, owed like the kept ones.
int maskShift(unsigned long mask)
{
    int shift = 0;
    while (shift < 32 && !(mask >> shift & 1)) ++shift;
    return shift;
}

Pixel computedPixel(const Visual *v, unsigned red, unsigned green, unsigned blue)
{
    return Pixel(red >> 8) << maskShift(v->red_mask) |
           Pixel(green >> 8) << maskShift(v->green_mask) |
           Pixel(blue >> 8) << maskShift(v->blue_mask);
}

bool computable(const Context &c)
{
    const Visual *v = c.visual;
    if (v->c_class != TrueColor) return false;
    for (unsigned long mask : {v->red_mask, v->green_mask, v->blue_mask})
        if (mask >> maskShift(mask) != 0xff) return false;
    ColormapKey key(c.dpy, c.cmap, c.visual);
    auto found = computedColormaps().find(key);
    if (found != computedColormaps().end()) return found->second;
    const unsigned short probes[2][3] = {{0x01ff, 0x02ff, 0x03ff}, {0xff80, 0x7f7f, 0x0080}};
    bool same = true;
    for (const auto &probe : probes) {
        XColor x;
        x.red = probe[0];
        x.green = probe[1];
        x.blue = probe[2];
        x.flags = DoRed | DoGreen | DoBlue;
        if (!XAllocColor(c.dpy, c.cmap, &x)) {
            same = false;
            break;
        }
        XFreeColors(c.dpy, c.cmap, &x.pixel, 1, 0);
        if (x.pixel != computedPixel(v, probe[0], probe[1], probe[2])) same = false;
    }
    computedColormaps()[key] = same;
    return same;
}

// XAllocColor, answered from the kept answers on a read-only colormap.
bool allocRGB(const Context &c, XColor *color)
{
    if (!readOnlyColormap(c) || !watchDisplay(c.dpy)) return XAllocColor(c.dpy, c.cmap, color);
    unsigned long long rgb =
        (unsigned long long)color->red << 32 | (unsigned long long)color->green << 16 | color->blue;
    RGBKey key(c.dpy, c.cmap, c.visual, rgb);
    auto found = rgbAnswers().find(key);
    if (found != rgbAnswers().end()) {
        color->pixel = found->second;
        ++owedPixels()[PixelKey(c.dpy, c.cmap, color->pixel)];
        return true;
    }
    if (computable(c)) {
        color->pixel = computedPixel(c.visual, color->red, color->green, color->blue);
        color->red = (color->red >> 8) * 257;
        color->green = (color->green >> 8) * 257;
        color->blue = (color->blue >> 8) * 257;
        ++owedPixels()[PixelKey(c.dpy, c.cmap, color->pixel)];
        rgbAnswers()[key] = color->pixel;
        return true;
    }
    if (!XAllocColor(c.dpy, c.cmap, color)) return false;
    rgbAnswers()[key] = color->pixel;
    return true;
}

// XAllocNamedColor's pixel, likewise.
bool allocNamed(const Context &c, const char *spec, Pixel *pixel)
{
    XColor color, exact;
    bool keep = readOnlyColormap(c) && watchDisplay(c.dpy);
    NameKey key(c.dpy, c.cmap, c.visual, keep ? spec : "");
    if (keep) {
        auto found = nameAnswers().find(key);
        if (found != nameAnswers().end()) {
            *pixel = found->second;
            ++owedPixels()[PixelKey(c.dpy, c.cmap, *pixel)];
            return true;
        }
    }
    if (!XAllocNamedColor(c.dpy, c.cmap, spec, &color, &exact)) return false;
    if (keep) nameAnswers()[key] = color.pixel;
    *pixel = color.pixel;
    return true;
}

int allocColor(const Context &c, const char *spec, Pixel *pixel, int depth)
{
    if (!spec) return XmtColorBadSpec;
    bool plus = spec[0] == '+';
    if (spec[0] == '+' || spec[0] == '-') {
        if (c.visual && c.visual->map_entries == 2 && c.rootColormap && c.app) {
            *pixel = plus ? c.app->foreground : c.app->background;
            return XmtColorOk;
        }
        ++spec;
    }
    XColor color;
    if (spec[0] == '#') {
        if (!XParseColor(c.dpy, c.cmap, spec, &color)) return XmtColorBadSpec;
        if (!allocRGB(c, &color)) return XmtColorNoCell;
        *pixel = color.pixel;
        return XmtColorOk;
    }
    if (spec[0] == '%') {
        int h, s, l;
        if (!parseHSL(spec + 1, c.app, plus, h, s, l)) return XmtColorBadSpec;
        XmtHSLToRGB(h, s, l, &color.red, &color.green, &color.blue);
        color.flags = DoRed | DoGreen | DoBlue;
        if (!allocRGB(c, &color)) return XmtColorNoCell;
        *pixel = color.pixel;
        return XmtColorOk;
    }
    if (spec[0] == '$') {
        if (!c.table) return XmtColorBadSpec;
        const char *name = spec + 1;
        String found = XmtLookupColorName(c.table, name);
        if (!found) return XmtColorBadSpec;
        if (depth >= maxColorDepth) {
            XmtWarningMsg("XmtAllocColor", "loop",
                          "color '%s' refers to itself through the color table.", name);
            return XmtColorBadSpec;
        }
        return allocColor(c, found, pixel, depth + 1);
    }
    if (strcmp(spec, "XtDefaultBackground") == 0 || strcmp(spec, "XtDefaultForeground") == 0) {
        bool background = spec[9] == 'B';
        if (c.rootColormap && c.app) {
            *pixel = background ? c.app->background : c.app->foreground;
            return XmtColorOk;
        }
        return allocColor(c, background ? "#ffffffffffff" : "#000", pixel, depth + 1);
    }
    XColor exact;
    if (allocNamed(c, spec, pixel)) return XmtColorOk;
    if (XLookupColor(c.dpy, c.cmap, spec, &exact, &color)) return XmtColorNoCell;
    return XmtColorBadSpec;
}

int storeColor(const Context &c, const char *spec, Pixel pixel, int depth)
{
    if (!spec) return XmtColorBadSpec;
    bool plus = spec[0] == '+';
    if (spec[0] == '+' || spec[0] == '-') ++spec;
    XColor color;
    if (spec[0] == '#') {
        if (!XParseColor(c.dpy, c.cmap, spec, &color)) return XmtColorBadSpec;
    } else if (spec[0] == '%') {
        int h, s, l;
        if (!parseHSL(spec + 1, c.app, plus, h, s, l)) return XmtColorBadSpec;
        XmtHSLToRGB(h, s, l, &color.red, &color.green, &color.blue);
    } else if (spec[0] == '$') {
        if (!c.table) return XmtColorBadSpec;
        String found = XmtLookupColorName(c.table, spec + 1);
        if (!found) return XmtColorBadSpec;
        if (depth >= maxColorDepth) {
            XmtWarningMsg("XmtStoreColor", "loop",
                          "color '%s' refers to itself through the color table.", spec + 1);
            return XmtColorBadSpec;
        }
        return storeColor(c, found, pixel, depth + 1);
    } else {
        XColor screenColor;
        if (!XLookupColor(c.dpy, c.cmap, spec, &color, &screenColor)) return XmtColorBadSpec;
    }
    color.pixel = pixel;
    color.flags = DoRed | DoGreen | DoBlue;
    XStoreColor(c.dpy, c.cmap, &color);
    return XmtColorOk;
}

}  // namespace

int XmtAllocColor(Widget w, Colormap colormap, Visual *visual, XmtColorTable table,
                  const char *spec, Pixel *pixel_return)
{
    Context c;
    if (!fillContext(c, w, colormap, visual, table) || !pixel_return) return XmtColorBadSpec;
    return allocColor(c, spec, pixel_return, 0);
}

int XmtAllocWidgetColor(Widget w, const char *spec, Pixel *pixel_return)
{
    return XmtAllocColor(w, 0, nullptr, nullptr, spec, pixel_return);
}

void XmtFreeColor(Widget w, Colormap colormap, Pixel pixel)
{
    if (!w) return;
    Colormap cmap = colormap ? colormap : xmt::widgetColormap(w);
    Widget root = xmt::rootShell(w);
    XmtAppResources *app = XmtGetAppResources(w);
    if (app && XtIsWidget(root) && root->core.colormap == cmap &&
        (pixel == app->foreground || pixel == app->background))
        return;
    auto owed = owedPixels().find(PixelKey(XtDisplayOfObject(w), cmap, pixel));
    if (owed != owedPixels().end()) {
        if (--owed->second == 0) owedPixels().erase(owed);
        return;
    }
    XFreeColors(XtDisplayOfObject(w), cmap, &pixel, 1, 0);
}

void XmtFreeWidgetColor(Widget w, Pixel pixel)
{
    XmtFreeColor(w, 0, pixel);
}

int XmtStoreColor(Widget w, Colormap colormap, Visual *visual, XmtColorTable table,
                  const char *spec, Pixel pixel)
{
    Context c;
    if (!fillContext(c, w, colormap, visual, table)) return XmtColorBadSpec;
    return storeColor(c, spec, pixel, 0);
}

int XmtStoreWidgetColor(Widget w, const char *spec, Pixel pixel)
{
    return XmtStoreColor(w, 0, nullptr, nullptr, spec, pixel);
}

XmtColorTable XmtCreateColorTable(XmtColorTable parent)
{
    XmtColorTable t = new _XmtColorTableRec;
    t->parent = parent;
    t->table = XmtHashTableCreate(3);
    return t;
}

void XmtDestroyColorTable(XmtColorTable t)
{
    if (!t) return;
    XmtHashTableForEach(t->table, freeEntry);
    XmtHashTableDestroy(t->table);
    delete t;
}

void XmtColorTableSetParent(XmtColorTable t, XmtColorTable parent)
{
    if (t) t->parent = parent;
}

XmtColorTable XmtColorTableGetParent(XmtColorTable t)
{
    return t ? t->parent : nullptr;
}

void XmtColorTableSetColor(XmtColorTable t, const char *name, const char *spec)
{
    if (!t || !name) return;
    XtPointer key = xmt::quarkKey(XrmStringToQuark(name));
    XtPointer old = nullptr;
    if (XmtHashTableLookup(t->table, key, &old)) XtFree(static_cast<char *>(old));
    XmtHashTableStore(t->table, key, spec ? XtNewString(spec) : nullptr);
}

void XmtRegisterColors(XmtColorTable t, XmtColorPair *pairs, Cardinal num_pairs)
{
    for (Cardinal i = 0; i < num_pairs; ++i)
        XmtColorTableSetColor(t, pairs[i].name, pairs[i].color);
}

void XmtVaRegisterColors(XmtColorTable t, ...)
{
    va_list ap;
    va_start(ap, t);
    for (;;) {
        const char *name = va_arg(ap, const char *);
        if (!name) break;
        const char *spec = va_arg(ap, const char *);
        XmtColorTableSetColor(t, name, spec);
    }
    va_end(ap);
}

void XmtRegisterPixel(XmtColorTable t, const char *name, Display *display, Colormap colormap,
                      Pixel pixel)
{
    XColor color;
    color.pixel = pixel;
    XQueryColor(display, colormap, &color);
    char spec[16];
    snprintf(spec, sizeof spec, "#%04x%04x%04x", color.red, color.green, color.blue);
    XmtColorTableSetColor(t, name, spec);
}

void XmtRegisterStandardColors(XmtColorTable t, Widget w, Pixel foreground, Pixel background)
{
    if (!t || !w) return;
    Display *dpy = XtDisplayOfObject(w);
    Colormap cmap = xmt::widgetColormap(w);
    XmtRegisterPixel(t, "background", dpy, cmap, background);
    XmtRegisterPixel(t, "foreground", dpy, cmap, foreground);
    if (xmt::widgetDepth(w) < 2) {
        XmtRegisterPixel(t, "top_shadow", dpy, cmap, foreground);
        XmtRegisterPixel(t, "bottom_shadow", dpy, cmap, foreground);
        XmtRegisterPixel(t, "select", dpy, cmap, foreground);
        return;
    }
    Pixel fg, top, bottom, select;
    XmGetColors(XtScreenOfObject(w), cmap, background, &fg, &top, &bottom, &select);
    XmtRegisterPixel(t, "top_shadow", dpy, cmap, top);
    XmtRegisterPixel(t, "bottom_shadow", dpy, cmap, bottom);
    XmtRegisterPixel(t, "select", dpy, cmap, select);
}

String XmtLookupColorName(XmtColorTable t, const char *name)
{
    if (!name) return nullptr;
    XtPointer key = xmt::quarkKey(XrmStringToQuark(name));
    int guard = 0;
    for (; t && guard < 10000; t = t->parent, ++guard) {  // a parent loop must not hang
        XtPointer value = nullptr;
        if (XmtHashTableLookup(t->table, key, &value)) return static_cast<String>(value);
    }
    return nullptr;
}

void XmtRGBToHSL(unsigned red, unsigned green, unsigned blue, int *hue, int *saturation,
                 int *lightness)
{
    int64_t r = red > 65535 ? 65535 : red;
    int64_t g = green > 65535 ? 65535 : green;
    int64_t b = blue > 65535 ? 65535 : blue;
    int64_t max = r, min = r;
    if (g > max) max = g;
    if (b > max) max = b;
    if (g < min) min = g;
    if (b < min) min = b;
    int64_t sum = max + min;
    int64_t h = 0, s = 0;
    if (sum >= 2 && max != min) {
        int64_t range = max - min;
        int64_t divisor = sum > 65535 ? 131072 - max - min : sum;
        s = range * 65536 / divisor;
        auto fraction = [&](int64_t x) { return ((max - x) * 65536 / range * 60) >> 16; };
        // Ties: the first of red, green, blue that holds the maximum is the largest; a channel
        // is the smallest only when it is strictly below the other one.
        if (r == max)
            h = g < b ? 300 + fraction(b) : 60 - fraction(g);
        else if (g == max)
            h = b < r ? 60 + fraction(r) : 180 - fraction(b);
        else
            h = r < g ? 180 + fraction(g) : 300 - fraction(r);
        h = wrapHue(h);
    }
    if (hue) *hue = static_cast<int>(h);
    if (saturation) *saturation = static_cast<int>((s * 100) >> 16);
    if (lightness) *lightness = static_cast<int>(((sum / 2) * 100) >> 16);
}

void XmtHSLToRGB(int hue, int saturation, int lightness, unsigned short *red, unsigned short *green,
                 unsigned short *blue)
{
    long h = wrapHue(hue);
    long s = clampPercent(saturation);
    long l = clampPercent(lightness);
    long max = l <= 49 ? l * (s + 100) / 100 : l + s - l * s / 100;
    long r, g, b;
    if (max <= 0) {
        r = g = b = 0;
    } else {
        long min = 2 * l - max;
        long step = max * ((max - min) * 100 / max) * ((h % 60) * 100 / 60) / 10000;
        long rise = min + step;
        long fall = max - step;
        switch (h / 60) {
        case 0:
            r = max;
            g = rise;
            b = min;
            break;
        case 1:
            r = fall;
            g = max;
            b = min;
            break;
        case 2:
            r = min;
            g = max;
            b = rise;
            break;
        case 3:
            r = min;
            g = fall;
            b = max;
            break;
        case 4:
            r = rise;
            g = min;
            b = max;
            break;
        default:
            r = max;
            g = min;
            b = fall;
            break;
        }
    }
    auto scale = [](long v) {
        if (v < 0) v = 0;
        if (v > 100) v = 100;
        return static_cast<unsigned short>(v * 65535 / 100);
    };
    if (red) *red = scale(r);
    if (green) *green = scale(g);
    if (blue) *blue = scale(b);
}
