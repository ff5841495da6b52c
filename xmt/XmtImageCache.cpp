// The image cache: XPM images and XBM data by name, shared reference-counted pixmaps made from
// them for a screen, visual, colormap, depth and colour table, and the lookups by name through
// the cache, the resource file and image files.
#include "XmtImage.h"

#include "XmtAppResources.h"
#include "XmtFindFile.h"
#include "XmtLookup.h"
#include "XmtPrivate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

XmtImage *_XmtParseXpmFileQuiet(const char *path, Boolean quiet);
Boolean _XmtParseXbmFileQuiet(const char *path, char **bits_return, int *width_return,
                              int *height_return, int *hot_x_return, int *hot_y_return,
                              Boolean quiet);
Boolean _XmtColorTableConverterRegistered(void);
Boolean _XmtConvertColorTable(Widget w, const char *spec, XmtColorTable parent,
                              XmtColorTable *result);

namespace {

enum EntryKind { kXpm, kXbm };
enum RecordKind { kPixmap, kMask, kBitmap };

struct Entry;

struct PixmapRecord {
    RecordKind kind;
    Pixmap pixmap;
    Display *display;
    Screen *screen;
    Visual *visual;
    Colormap colormap;
    unsigned int depth;
    XmtColorTable table;
    unsigned short refcount;
    Pixel *pixels;
    unsigned short npixels;
    Entry *entry;
    PixmapRecord *next;
};

struct Entry {
    EntryKind kind;
    XmtImage *image;
    bool ownsData;
    char *bits;
    char *maskBits;
    int width, height, hotX, hotY;
    bool orphaned;
    PixmapRecord *pixmaps;
};

std::map<XrmQuark, Entry *> &cache()
{
    // Never destroyed: cache entries and pixmaps live until released, also at exit.
    static auto *table = new std::map<XrmQuark, Entry *>;
    return *table;
}

std::unordered_map<Pixmap, PixmapRecord *> &records()
{
    static auto *table = new std::unordered_map<Pixmap, PixmapRecord *>;
    return *table;
}

void freeEntry(Entry *e)
{
    if (e->ownsData) {
        XmtFreeXmtImage(e->image);
        XtFree(e->bits);
        XtFree(e->maskBits);
    }
    delete e;
}

void storeEntry(const char *name, Entry *e)
{
    XrmQuark q = XrmStringToQuark(name);
    auto &c = cache();
    auto it = c.find(q);
    if (it != c.end()) {
        Entry *old = it->second;
        if (old->pixmaps)
            old->orphaned = true;
        else
            freeEntry(old);
    }
    c[q] = e;
}

Entry *findEntry(const char *name)
{
    auto &c = cache();
    auto it = c.find(XrmStringToQuark(name));
    return it == c.end() ? NULL : it->second;
}

void addRecord(Entry *e, PixmapRecord *r)
{
    r->entry = e;
    r->next = e->pixmaps;
    e->pixmaps = r;
    records()[r->pixmap] = r;
}

bool isNone(const char *value)
{
    return value && strcasecmp(value, "none") == 0;
}

// The transparency mask of an XPM image: 1 for opaque, 0 for pixels of a colour given as
// "none"; 0 when no colour is transparent.
Pixmap xpmMask(Display *dpy, Window root, XmtImage *image)
{
    bool transparent[256] = {false};
    bool any = false;
    for (int i = 0; i < image->ncolors; i++)
        for (int k = 0; k < 4; k++)
            if (isNone(image->color_table[i].default_colors[k])) {
                transparent[i] = true;
                any = true;
            }
    if (!any) return 0;
    int rowBytes = (image->width + 7) / 8;
    std::string bits((size_t)rowBytes * image->height, '\0');
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++)
            if (!transparent[image->data[(size_t)y * image->width + x]])
                bits[(size_t)y * rowBytes + x / 8] |= (char)(1 << (x % 8));
    return XCreateBitmapFromData(dpy, root, bits.data(), image->width, image->height);
}

}  // namespace

// ---------------------------------------------------------------- registration

void XmtRegisterImage(const char *name, XmtImage *image)
{
    if (name == NULL || image == NULL) return;
    Entry *e = new Entry{kXpm,          image,        false,        NULL,  NULL, image->width,
                         image->height, image->hot_x, image->hot_y, false, NULL};
    storeEntry(name, e);
}

void XmtRegisterXbmData(const char *name, char *bits, char *mask_bits, int width, int height,
                        int hot_x, int hot_y)
{
    if (name == NULL) return;
    Entry *e =
        new Entry{kXbm, NULL, false, bits, mask_bits, width, height, hot_x, hot_y, false, NULL};
    storeEntry(name, e);
}

// Registers images that the cache parsed itself (and therefore frees).
static void registerOwnedImage(const char *name, XmtImage *image)
{
    XmtRegisterImage(name, image);
    findEntry(name)->ownsData = true;
}

static void registerOwnedXbm(const char *name, char *bits, int width, int height, int hx, int hy)
{
    XmtRegisterXbmData(name, bits, NULL, width, height, hx, hy);
    findEntry(name)->ownsData = true;
}

// ---------------------------------------------------------------- cache lookups

Pixmap XmtLookupPixmap(Widget w, Visual *visual, Colormap cmap, unsigned int depth,
                       XmtColorTable table, const char *name)
{
    if (name == NULL) return 0;
    Entry *e = findEntry(name);
    if (e == NULL || (e->kind == kXbm && e->bits == NULL)) return 0;
    Screen *screen = XtScreenOfObject(w);
    Display *dpy = DisplayOfScreen(screen);
    if (visual == NULL) visual = DefaultVisualOfScreen(screen);
    if (cmap == 0) cmap = DefaultColormapOfScreen(screen);
    if (depth == 0) depth = DefaultDepthOfScreen(screen);

    for (PixmapRecord *r = e->pixmaps; r; r = r->next)
        if (r->kind == kPixmap && r->screen == screen && r->visual == visual &&
            r->colormap == cmap && r->depth == depth && r->table == table) {
            r->refcount++;
            return r->pixmap;
        }

    PixmapRecord *r = new PixmapRecord{kPixmap, 0, dpy,  screen, visual, cmap, depth,
                                       table,   1, NULL, 0,      NULL,   NULL};
    Window root = RootWindowOfScreen(screen);
    if (e->kind == kXpm) {
        int n = 0;
        if (!XmtCreatePixmapFromXmtImage(w, root, visual, cmap, depth, table, e->image, &r->pixmap,
                                         NULL, &r->pixels, &n)) {
            delete r;
            return 0;
        }
        r->npixels = (unsigned short)n;
    } else {
        Pixel fg, bg;
        bool fgOk = XmtAllocColor(w, cmap, visual, table, "+$foreground", &fg) == XmtColorOk;
        bool bgOk = XmtAllocColor(w, cmap, visual, table, "-$background", &bg) == XmtColorOk;
        r->pixels = (Pixel *)XtMalloc(2 * sizeof(Pixel));
        if (fgOk) r->pixels[r->npixels++] = fg;
        if (bgOk) r->pixels[r->npixels++] = bg;
        if (!fgOk || !bgOk) {
            XmtWarningMsg("XmtLookupPixmap", "color",
                          "bitmap '%s'\n\tforeground and/or background colors are not defined "
                          "in colortable,\n\tor are invalid colors, or the colormap is full.",
                          name);
            fg = 1;
            bg = 0;
        }
        r->pixmap =
            XCreatePixmapFromBitmapData(dpy, root, e->bits, e->width, e->height, fg, bg, depth);
    }
    addRecord(e, r);
    return r->pixmap;
}

Pixmap XmtLookupWidgetPixmap(Widget w, XmtColorTable table, const char *name)
{
    Widget nw = xmt::nearestWidget(w);
    return XmtLookupPixmap(nw, xmt::shellVisual(nw), xmt::widgetColormap(nw), xmt::widgetDepth(nw),
                           table, name);
}

Pixmap XmtLookupSimplePixmap(Widget w, const char *name)
{
    XmtAppResources *app = XmtGetAppResources(w);
    return XmtLookupWidgetPixmap(w, app ? app->colorTable : NULL, name);
}

Pixmap XmtLookupBitmap(Widget w, const char *name)
{
    if (name == NULL) return 0;
    Entry *e = findEntry(name);
    if (e == NULL || e->kind != kXbm || e->bits == NULL) return 0;
    Screen *screen = XtScreenOfObject(w);
    for (PixmapRecord *r = e->pixmaps; r; r = r->next)
        if (r->kind == kBitmap && r->screen == screen) {
            r->refcount++;
            return r->pixmap;
        }
    Display *dpy = DisplayOfScreen(screen);
    PixmapRecord *r =
        new PixmapRecord{kBitmap, 0, dpy, screen, NULL, 0, 1, NULL, 1, NULL, 0, NULL, NULL};
    r->pixmap =
        XCreateBitmapFromData(dpy, RootWindowOfScreen(screen), e->bits, e->width, e->height);
    addRecord(e, r);
    return r->pixmap;
}

Pixmap XmtLookupBitmask(Widget w, const char *name)
{
    if (name == NULL) return 0;
    Entry *e = findEntry(name);
    if (e == NULL) return 0;
    Screen *screen = XtScreenOfObject(w);
    for (PixmapRecord *r = e->pixmaps; r; r = r->next)
        if (r->kind == kMask && r->screen == screen) {
            r->refcount++;
            return r->pixmap;
        }
    Display *dpy = DisplayOfScreen(screen);
    Window root = RootWindowOfScreen(screen);
    Pixmap mask = 0;
    if (e->kind == kXbm) {
        if (e->maskBits == NULL) return 0;
        mask = XCreateBitmapFromData(dpy, root, e->maskBits, e->width, e->height);
    } else {
        mask = xpmMask(dpy, root, e->image);
    }
    if (mask == 0) return 0;
    PixmapRecord *r =
        new PixmapRecord{kMask, mask, dpy, screen, NULL, 0, 1, NULL, 1, NULL, 0, NULL, NULL};
    addRecord(e, r);
    return mask;
}

void XmtReleasePixmap(Widget w, Pixmap pixmap)
{
    auto &table = records();
    auto it = table.find(pixmap);
    if (it == table.end()) return;
    PixmapRecord *r = it->second;
    if (--r->refcount > 0) return;
    table.erase(it);
    Entry *e = r->entry;
    for (PixmapRecord **p = &e->pixmaps; *p; p = &(*p)->next)
        if (*p == r) {
            *p = r->next;
            break;
        }
    XFreePixmap(r->display, r->pixmap);
    for (int i = 0; i < r->npixels; i++) XmtFreeColor(w, r->colormap, r->pixels[i]);
    XtFree((char *)r->pixels);
    delete r;
    if (e->orphaned && e->pixmaps == NULL) freeEntry(e);
}

int XmtPixmapReferenceCount(Pixmap pixmap)
{
    auto it = records().find(pixmap);
    return it == records().end() ? 0 : it->second->refcount;
}

// ---------------------------------------------------------------- lookups by name

namespace {

unsigned long imageCounter = 0;

// Looks an already registered name up in the cache.
Pixmap lookupCached(Widget w, bool bitmapMode, Visual *visual, Colormap cmap, unsigned depth,
                    XmtColorTable table, const char *name)
{
    if (bitmapMode) return XmtLookupBitmap(w, name);
    return XmtLookupPixmap(w, visual, cmap, depth, table, name);
}

// Reads an image file found by a search or given as a path and registers it under name.
// kind: 0 decide by the first line, 1 XPM, 2 XBM.
bool loadImageFile(const char *path, int kind, const char *name)
{
    if (kind == 0) {
        FILE *f = fopen(path, "r");
        if (f == NULL) return false;
        char line[64] = "";
        if (fgets(line, sizeof line, f) == NULL) line[0] = '\0';
        fclose(f);
        if (strncmp(line, "/* XPM */", 9) == 0)
            kind = 1;
        else if (strncmp(line, "#define", 7) == 0)
            kind = 2;
    }
    if (kind == 1 || kind == 0) {
        XmtImage *image = kind == 1 ? XmtParseXpmFile(path) : _XmtParseXpmFileQuiet(path, True);
        if (image) {
            registerOwnedImage(name, image);
            return true;
        }
        if (kind == 1) return false;
    }
    char *bits;
    int width, height, hx, hy;
    if (_XmtParseXbmFileQuiet(path, &bits, &width, &height, &hx, &hy, False)) {
        registerOwnedXbm(name, bits, width, height, hx, hy);
        return true;
    }
    return false;
}

Pixmap getPixmap(Widget w, XmtColorTable table, const char *name, bool bitmapMode,
                 bool useApp = true)
{
    if (w == NULL || name == NULL) return 0;
    Widget nw = xmt::nearestWidget(w);
    XmtAppResources *app = useApp ? XmtGetAppResources(nw) : NULL;
    Visual *visual = xmt::shellVisual(nw);
    Colormap cmap = xmt::widgetColormap(nw);
    unsigned depth = (unsigned)xmt::widgetDepth(nw);
    Screen *screen = XtScreenOfObject(nw);
    if (table == NULL && app && !bitmapMode) table = app->colorTable;

    // Image text given in place of a name.
    if (!bitmapMode && strncmp(name, "/* XPM */", 9) == 0) {
        XmtImage *image = XmtParseXpmString(name);
        if (image == NULL) return 0;
        std::string generated = "_" + std::to_string(++imageCounter) + "_";
        registerOwnedImage(generated.c_str(), image);
        return lookupCached(nw, false, visual, cmap, depth, table, generated.c_str());
    }
    if (strncmp(name, "#define", 7) == 0) {
        char *bits;
        int width, height, hx, hy;
        if (!XmtParseXbmString(name, &bits, &width, &height, &hx, &hy)) return 0;
        std::string generated = "_Xmt" + std::to_string(++imageCounter);
        registerOwnedXbm(generated.c_str(), bits, width, height, hx, hy);
        return lookupCached(nw, bitmapMode, visual, cmap, depth, table, generated.c_str());
    }

    // "name : colour table".
    std::string imageName = name;
    XmtColorTable converted = NULL;
    size_t colon = imageName.find(':');
    if (colon != std::string::npos) {
        std::string spec = imageName.substr(colon + 1);
        imageName.erase(colon);
        while (!imageName.empty() && (imageName.back() == ' ' || imageName.back() == '\t'))
            imageName.pop_back();
        if (bitmapMode) {
            XmtWarningMsg("XmtGetBitmap", "table",
                          "color table specification unused in bitmap conversion.");
        } else if (!_XmtColorTableConverterRegistered()) {
            XmtWarningMsg("XmtGetPixmap", "noColor",
                          "No XmtColorTable converter registered.\n\tSee "
                          "XmtRegisterColorTableConverter();");
        } else {
            const char *s = spec.c_str();
            while (*s == ' ' || *s == '\t') s++;
            if (_XmtConvertColorTable(nw, s, table, &converted))
                table = converted;
            else
                XmtWarningMsg("XmtGetPixmap", "badColor", "continuing with default color table.");
        }
    }
    const char *n = imageName.c_str();

    Pixmap result = lookupCached(nw, bitmapMode, visual, cmap, depth, table, n);

    // The resource file.
    if (result == 0) {
        const char *specs[] = {"PVDZltc", "BZltc", "P", "B"};
        for (const char *spec : specs) {
            if (bitmapMode && spec[0] == 'P') continue;
            String text = XmtLookupResource(screen, spec, n);
            if (text == NULL) continue;
            bool ok = false;
            if (spec[0] == 'P') {
                XmtImage *image = XmtParseXpmString(text);
                if (image) {
                    registerOwnedImage(n, image);
                    ok = true;
                }
            } else {
                char *bits;
                int width, height, hx, hy;
                if (XmtParseXbmString(text, &bits, &width, &height, &hx, &hy)) {
                    registerOwnedXbm(n, bits, width, height, hx, hy);
                    ok = true;
                }
            }
            if (ok) {
                result = lookupCached(nw, bitmapMode, visual, cmap, depth, table, n);
                break;
            }
        }
    }

    // Image files.
    if (result == 0) {
        String path = NULL;
        int kind = 0;
        if (n[0] == '/' || strncmp(n, "./", 2) == 0 || strncmp(n, "../", 3) == 0) {
            path = XtNewString(n);
            kind = bitmapMode ? 2 : 0;
        } else {
            const char *xpmPath = getenv("XPMLANGPATH");
            const char *xbmPath = getenv("XBMLANGPATH");
            if (!bitmapMode && xpmPath &&
                (path = XmtFindFile(nw, "pixmaps", n, ".xpm", NULL, xpmPath, XmtSearchPathOnly)))
                kind = 1;
            else if (xbmPath && (path = XmtFindFile(nw, "bitmaps", n, ".xbm", NULL, xbmPath,
                                                    XmtSearchPathOnly)))
                kind = 2;
            else if (!bitmapMode &&
                     (path = XmtFindFile(nw, "pixmaps", n, ".xpm", NULL,
                                         app ? app->pixmapFilePath : NULL, XmtSearchEverywhere)))
                kind = 1;
            else if ((path = XmtFindFile(nw, "bitmaps", n, ".xbm", NULL,
                                         app ? app->bitmapFilePath : NULL, XmtSearchEverywhere)))
                kind = 2;
        }
        if (path) {
            if (loadImageFile(path, kind, n))
                result = lookupCached(nw, bitmapMode, visual, cmap, depth, table, n);
            XtFree(path);
        }
    }

    if (converted) XmtDestroyColorTable(converted);
    return result;
}

}  // namespace

Pixmap XmtGetPixmap(Widget w, XmtColorTable table, const char *name)
{
    return getPixmap(w, table, name, false);
}

Pixmap XmtGetBitmap(Widget w, const char *name)
{
    return getPixmap(w, NULL, name, true);
}

// For the converters: a root shell converting its own resources is still being created and
// must not get its application resources yet; its images are found without them (no colour
// table, no file paths of the application resources).
Pixmap _XmtGetPixmapForConverter(Widget w, XmtColorTable table, const char *name, Boolean bitmap)
{
    bool rootItself = w && XtParent(w) == NULL;
    return getPixmap(w, table, name, bitmap, !rootItself);
}

// ---------------------------------------------------------------- the context-help pixmap

namespace {

Pixmap contextHelpPixmap(Widget root, XmtAppResources *record)
{
    static bool registered = false;
    if (!registered) {
        XmtImage *image = XmtParseXpmData(_xmt_context_help_image_data);
        if (image == NULL) return 0;
        registerOwnedImage("_xmt_context_help_image", image);
        registered = true;
    }
    return XmtLookupPixmap(root, xmt::shellVisual(root), xmt::widgetColormap(root),
                           (unsigned)xmt::widgetDepth(root), record ? record->colorTable : NULL,
                           "_xmt_context_help_image");
}

void releaseContextHelpPixmap(Widget root, Pixmap pixmap)
{
    XmtReleasePixmap(root, pixmap);
}

struct InstallHooks {
    InstallHooks()
    {
        _XmtContextHelpPixmapHook = contextHelpPixmap;
        _XmtReleasePixmapHook = releaseContextHelpPixmap;
    }
} installHooks;

}  // namespace
