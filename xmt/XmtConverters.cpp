// String converters of the tools layer.
#include "XmtConverters.h"

#include "XmtAppResources.h"
#include "XmtColor.h"
#include "XmtImage.h"
#include "XmtLexer.h"
#include "XmtLookup.h"
#include "XmtPrivate.h"

#include <X11/Vendor.h>
#include <Xm/XmP.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

extern "C" void _XmRegisterPixmapConverters(void);
extern "C" void XmRegisterConverters(void);
Pixmap _XmtGetPixmapForConverter(Widget w, XmtColorTable table, const char *name, Boolean bitmap);

namespace {

// Motif registers its own converters (for bitmaps and pixmaps among them) once, when its
// first widget class is initialised; running that registration first lets ours replace them.
void motifConvertersFirst()
{
    XmRegisterConverters();
    _XmRegisterPixmapConverters();
    // The base classes register converters of their own when they are initialised.
    XtInitializeWidgetClass(vendorShellWidgetClass);
    XtInitializeWidgetClass(xmPrimitiveWidgetClass);
    XtInitializeWidgetClass(xmManagerWidgetClass);
    XtInitializeWidgetClass(xmGadgetClass);
}

}  // namespace

namespace {

// Longest chain of "$name" references followed in font lists and colour tables.
const int kMaxIndirection = 16;

template <typename T> bool roomFor(XrmValue *to)
{
    if (to->addr != NULL && to->size < sizeof(T)) {
        to->size = sizeof(T);
        return false;
    }
    return true;
}

// Stores a result of type T: exactly sizeof(T) bytes into the caller's destination, or into a
// static cell when the caller gave none.
template <typename T> Boolean store(XrmValue *to, T value)
{
    if (to->addr != NULL) {
        if (to->size < sizeof(T)) {
            to->size = sizeof(T);
            return False;
        }
        memcpy(to->addr, &value, sizeof(T));
    } else {
        static T cell;
        cell = value;
        to->addr = (XPointer)&cell;
    }
    to->size = sizeof(T);
    return True;
}

void conversionWarning(Display *dpy, XrmValue *from, const char *type)
{
    XtDisplayStringConversionWarning(dpy, (String)from->addr, (String)type);
}

Widget argWidget(XrmValue *args, Cardinal i)
{
    return *(Widget *)args[i].addr;
}

// Conversion-argument procedures.
void rootWidgetArg(Widget w, Cardinal *, XrmValue *value)
{
    static Widget root;
    root = xmt::rootShell(w);
    value->addr = (XPointer)&root;
    value->size = sizeof(Widget);
}

void colormapArg(Widget w, Cardinal *, XrmValue *value)
{
    static Colormap cmap;
    cmap = xmt::widgetColormap(w);
    value->addr = (XPointer)&cmap;
    value->size = sizeof(Colormap);
}

void visualArg(Widget w, Cardinal *, XrmValue *value)
{
    static Visual *visual;
    visual = xmt::shellVisual(w);
    value->addr = (XPointer)&visual;
    value->size = sizeof(Visual *);
}

void colorTableArg(Widget w, Cardinal *, XrmValue *value)
{
    static XmtColorTable table;
    // A root shell's own resources are converted before its application resources exist.
    XmtAppResources *app = XtParent(w) ? XmtGetAppResources(w) : NULL;
    table = app ? app->colorTable : NULL;
    value->addr = (XPointer)&table;
    value->size = sizeof(XmtColorTable);
}

XtConvertArgRec pixelArgs[] = {
    {XtProcedureArg, (XtPointer)rootWidgetArg, 0},
    {XtProcedureArg, (XtPointer)colormapArg, 0},
    {XtProcedureArg, (XtPointer)visualArg, 0},
    {XtWidgetBaseOffset, (XtPointer)XtOffsetOf(ObjectRec, object.self), sizeof(Widget)},
};

// Closure of a pixel converted through the layer's colour allocation (the toolkit's own
// conversion uses True and False).
XtPointer const kLayerPixel = (XtPointer)2;

XtConvertArgRec selfArgs[] = {
    {XtWidgetBaseOffset, (XtPointer)XtOffsetOf(ObjectRec, object.self), sizeof(Widget)},
};

XtConvertArgRec colorTableArgs[] = {
    {XtProcedureArg, (XtPointer)colorTableArg, 0},
    {XtWidgetBaseOffset, (XtPointer)XtOffsetOf(WidgetRec, core.screen), sizeof(Screen *)},
};

XtConvertArgRec screenArgs[] = {
    {XtWidgetBaseOffset, (XtPointer)XtOffsetOf(WidgetRec, core.screen), sizeof(Screen *)},
};

std::string trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\n");
    return s.substr(b, e - b + 1);
}

// ---------------------------------------------------------------- destructors

void freePixel(XtAppContext, XrmValue *to, XtPointer closure, XrmValue *args, Cardinal *)
{
    Widget root = argWidget(args, 0);
    Colormap cmap = *(Colormap *)args[1].addr;
    Pixel pixel = *(Pixel *)to->addr;
    if (closure == kLayerPixel)
        XmtFreeColor(root, cmap, pixel);
    else if (closure)
        XFreeColors(XtDisplay(root), cmap, &pixel, 1, 0);
}

void releasePixmap(XtAppContext, XrmValue *to, XtPointer, XrmValue *args, Cardinal *)
{
    Pixmap p = *(Pixmap *)to->addr;
    if (p != 0 && p != XmUNSPECIFIED_PIXMAP) XmtReleasePixmap(argWidget(args, 0), p);
}

void releasePixmapList(XtAppContext, XrmValue *to, XtPointer, XrmValue *args, Cardinal *)
{
    Pixmap *list = *(Pixmap **)to->addr;
    if (list == NULL) return;
    for (Pixmap *p = list; *p; p++)
        if (*p != XmUNSPECIFIED_PIXMAP) XmtReleasePixmap(argWidget(args, 0), *p);
    XtFree((char *)list);
}

void freeColorTable(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
    XmtDestroyColorTable(*(XmtColorTable *)to->addr);
}

void freeXmString(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
    XmStringFree(*(XmString *)to->addr);
}

void freeFontList(XtAppContext, XrmValue *to, XtPointer, XrmValue *args, Cardinal *nargs)
{
    // Motif leaves the fonts of the entries loaded: they are freed here after the list.
    XmFontList list = *(XmFontList *)to->addr;
    std::vector<XFontStruct *> fonts;
    XmFontContext context;
    if (XmFontListInitFontContext(&context, list)) {
        for (XmFontListEntry e; (e = XmFontListNextEntry(context)) != NULL;) {
            XmFontType type;
            XtPointer font = XmFontListEntryGetFont(e, &type);
            if (font && type == XmFONT_IS_FONT) fonts.push_back((XFontStruct *)font);
        }
        XmFontListFreeFontContext(context);
    }
    XmFontListFree(list);
    if (*nargs >= 1) {
        Display *dpy = DisplayOfScreen(*(Screen **)args[0].addr);
        for (XFontStruct *font : fonts) XFreeFont(dpy, font);
    }
}

void freeStringList(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
    XmtFreeStringList(*(String **)to->addr);
}

// ---------------------------------------------------------------- colour tables

// Parses a colour-table text (or a "$name" reference) into a new table under parent.
bool parseColorTable(const char *text, XmtColorTable parent, Screen *screen, int depth,
                     XmtColorTable *result)
{
    const char *fn = "XmtConvertStringToColorTable";
    if (*text == '$') {
        const char *name = text + 1;
        while (*name == ' ' || *name == '\t') name++;
        if (depth >= kMaxIndirection) {
            XmtWarningMsg(fn, "recursion",
                          "color table '%s' refers to itself or is nested too deeply.", name);
            return false;
        }
        String found = screen ? XmtLookupResource(screen, "TVDp", name) : NULL;
        if (found == NULL) {
            XmtWarningMsg(fn, "nosymbol",
                          "No color table named '%s' defined in resource file under "
                          "_ColorTables_",
                          name);
            return false;
        }
        std::string copy = found;  // the database may change while we parse
        return parseColorTable(copy.c_str(), parent, screen, depth + 1, result);
    }

    XmtColorTable table = XmtCreateColorTable(parent);
    XmtLexer lexer = XmtLexerCreate(NULL, 0);
    XmtLexerInit(lexer, text);
    bool ok = true;
    if (XmtLexerGetToken(lexer) != XmtLexerEndOfString) {
        for (;;) {
            if (XmtLexerGetToken(lexer) != XmtLexerIdent) {
                ok = false;
                break;
            }
            std::string name = XmtLexerStrValue(lexer);
            XmtLexerConsumeToken(lexer);
            if (XmtLexerGetToken(lexer) != XmtLexerEqual) {
                ok = false;
                break;
            }
            XmtLexerConsumeToken(lexer);
            XmtLexerToken t = XmtLexerGetToken(lexer);
            if (t != XmtLexerIdent && t != XmtLexerString) {
                ok = false;
                break;
            }
            XmtColorTableSetColor(table, name.c_str(), XmtLexerStrValue(lexer));
            XmtLexerConsumeToken(lexer);
            t = XmtLexerGetToken(lexer);
            if (t == XmtLexerEndOfString) break;
            if (t != XmtLexerComma) {
                ok = false;
                break;
            }
            XmtLexerConsumeToken(lexer);
        }
    }
    XmtLexerDestroy(lexer);
    if (!ok) {
        XmtWarningMsg(fn, "syntax", "syntax error");
        XmtDestroyColorTable(table);
        return false;
    }
    *result = table;
    return true;
}

// ---------------------------------------------------------------- font lists

XmFontList parseFontList(Display *dpy, Screen *screen, const char *text, int depth)
{
    const char *fn = "XmtConvertStringToFontList";
    if (*text == '$') {
        const char *name = text + 1;
        while (*name == ' ' || *name == '\t') name++;
        if (depth >= kMaxIndirection) {
            XmtWarningMsg(fn, "recursion",
                          "font list '%s' refers to itself or is nested too deeply.", name);
            return NULL;
        }
        String found = screen ? XmtLookupResource(screen, "Ffltc", name) : NULL;
        if (found == NULL) {
            XmtWarningMsg(fn, "nosymbol",
                          "No font list with name '%s' defined in resource file under "
                          "_FontLists_",
                          name);
            return NULL;
        }
        std::string copy = found;
        return parseFontList(dpy, screen, copy.c_str(), depth + 1);
    }

    XmFontList list = NULL;
    std::string all = text;
    size_t start = 0;
    for (;;) {
        size_t comma = all.find(',', start);
        std::string entry =
            all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::string fontname = entry, tag = XmFONTLIST_DEFAULT_TAG;
        size_t eq = entry.find('=');
        if (eq != std::string::npos) {
            fontname = entry.substr(0, eq);
            std::string t = trim(entry.substr(eq + 1));
            size_t blank = t.find_first_of(" \t");
            tag = t.substr(0, blank);
        }
        fontname = trim(fontname);
        XFontStruct *font = XLoadQueryFont(dpy, fontname.c_str());
        if (font == NULL) {
            XmtWarningMsg(fn, "badfont", "unknown font '%s'.\n\tUsing default.", fontname.c_str());
            font = XLoadQueryFont(dpy, "-*-*-*-R-*-*-*-120-*-*-*-*-ISO8859-1");
            if (font == NULL) {
                XmtWarningMsg(fn, "nodefault", "cannot load any default font.");
                if (list) XmFontListFree(list);
                return NULL;
            }
        }
        XmFontListEntry e =
            XmFontListEntryCreate(const_cast<char *>(tag.c_str()), XmFONT_IS_FONT, (XtPointer)font);
        list = XmFontListAppendEntry(list, e);
        XmFontListEntryFree(&e);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

// ---------------------------------------------------------------- enumerations

struct EnumType {
    std::string name;
    String *names;
    int *values;
    int count;
    String *prefixes;
};

std::map<std::string, EnumType *> &enumTypes()
{
    static auto *types = new std::map<std::string, EnumType *>;
    return *types;
}

bool lookupEnum(const EnumType *e, const char *text, int *value)
{
    const char *p = text;
    while (*p == ' ' || *p == '\t') p++;
    if (e->prefixes) {
        for (String *pre = e->prefixes; *pre; pre++) {
            size_t n = strlen(*pre);
            if (strncmp(p, *pre, n) == 0) p += n;
        }
    }
    std::string word = trim(p);
    int lo = 0, hi = e->count - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = strcmp(word.c_str(), e->names[mid]);
        if (c == 0) {
            *value = e->values[mid];
            return true;
        }
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return false;
}

Boolean convertStringToEnum(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                            XrmValue *to, XtPointer *)
{
    if (*nargs != 1) return False;
    const EnumType *e = *(EnumType **)args[0].addr;
    int value;
    if (!lookupEnum(e, (const char *)from->addr, &value)) {
        conversionWarning(dpy, from, e->name.c_str());
        return False;
    }
    if (to->addr == NULL) {
        static int cell;
        cell = value;
        to->addr = (XPointer)&cell;
        to->size = sizeof(int);
        return True;
    }
    switch (to->size) {
    case 1: *(unsigned char *)to->addr = (unsigned char)value; break;
    case 2: *(short *)to->addr = (short)value; break;
    case 4: *(int *)to->addr = value; break;
    case 8: *(int64_t *)to->addr = value; break;
    default:
        if (to->size > 8) {
            *(int *)to->addr = value;
            to->size = 4;
            break;
        }
        to->size = 4;
        return False;
    }
    return True;
}

}  // namespace

// ---------------------------------------------------------------- converters

Boolean XmtConvertStringToPixel(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                XrmValue *to, XtPointer *closure)
{
    if (*nargs < 3 || !roomFor<Pixel>(to)) return False;
    Widget root = argWidget(args, 0);
    Colormap cmap = *(Colormap *)args[1].addr;
    Visual *visual = *(Visual **)args[2].addr;
    if (*nargs >= 4 && argWidget(args, 3) == root) {
        // A root shell converting its own colours is still being created: its application
        // resources (and colour tables) cannot exist yet, and creating them now would add a
        // destroy callback to a widget whose callback lists are not yet set up. The toolkit's
        // own colour conversion serves it.
        XrmValue xtArgs[2];
        Screen *screen = XtScreen(root);
        xtArgs[0].addr = (XPointer)&screen;
        xtArgs[0].size = sizeof(Screen *);
        xtArgs[1].addr = (XPointer)&cmap;
        xtArgs[1].size = sizeof(Colormap);
        Cardinal n = 2;
        return XtCvtStringToPixel(dpy, xtArgs, &n, from, to, closure);
    }
    if (closure) *closure = kLayerPixel;
    Pixel pixel;
    const char *spec = (const char *)from->addr;
    int status = XmtAllocColor(root, cmap, visual, NULL, spec, &pixel);
    if (status != XmtColorOk) {
        conversionWarning(dpy, from, XtRPixel);
        if (status == XmtColorBadSpec)
            XmtWarningMsg("XmtConvertStringToPixel", "parse",
                          "malformed or unrecognized color name '%s'.", spec);
        else
            XmtWarningMsg("XmtConvertStringToPixel", "alloc",
                          "can't allocate color '%s'; colormap full.", spec);
        return False;
    }
    return store(to, pixel);
}

Boolean XmtConvertStringToBitmap(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                 XrmValue *to, XtPointer *)
{
    if (*nargs != 1 || !roomFor<Pixmap>(to)) return False;
    Pixmap p = _XmtGetPixmapForConverter(argWidget(args, 0), NULL, (const char *)from->addr, True);
    if (p == 0) {
        conversionWarning(dpy, from, XtRBitmap);
        return False;
    }
    return store(to, p);
}

Boolean XmtConvertStringToBitmask(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                  XrmValue *to, XtPointer *)
{
    if (*nargs != 1 || !roomFor<Pixmap>(to)) return False;
    Widget w = argWidget(args, 0);
    Pixmap p = XmtLookupBitmask(w, (const char *)from->addr);
    if (p == 0) p = _XmtGetPixmapForConverter(w, NULL, (const char *)from->addr, True);
    if (p == 0) {
        conversionWarning(dpy, from, "Bitmask");
        return False;
    }
    return store(to, p);
}

Boolean XmtConvertStringToPixmap(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                 XrmValue *to, XtPointer *)
{
    if (*nargs != 1 || !roomFor<Pixmap>(to)) return False;
    Pixmap p = _XmtGetPixmapForConverter(argWidget(args, 0), NULL, (const char *)from->addr, False);
    if (p == 0) {
        conversionWarning(dpy, from, XtRPixmap);
        return False;
    }
    return store(to, p);
}

static Boolean colorTableConverterRegistered = False;

Boolean XmtConvertStringToPixmapList(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                     XrmValue *to, XtPointer *)
{
    const char *fn = "XmtConvertStringToPixmapList";
    if (*nargs != 1 || !roomFor<Pixmap *>(to)) return False;
    Widget w = argWidget(args, 0);
    std::string value = (const char *)from->addr;

    // A ":" outside double quotes starts the colour-table specification.
    size_t colon = std::string::npos;
    bool quoted = false;
    for (size_t i = 0; i < value.size(); i++) {
        if (value[i] == '"')
            quoted = !quoted;
        else if (value[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    std::string listText = value.substr(0, colon);
    while (!listText.empty() && (listText.back() == ' ' || listText.back() == '\t'))
        listText.pop_back();

    String *names = XmtParseStringList(listText.c_str());
    if (names == NULL) {
        conversionWarning(dpy, from, "StringList");
        XmtWarningMsg("XmtCvtStringToPixmapList", "failed", "Pixmap list conversion failed.");
        return False;
    }

    XmtColorTable table = NULL;
    bool ownTable = false;
    if (colon != std::string::npos) {
        const char *spec = value.c_str() + colon + 1;
        while (*spec == ' ' || *spec == '\t') spec++;
        if (!colorTableConverterRegistered) {
            XmtWarningMsg(fn, "noColor",
                          "can't convert string '%s' to XmtColorTable.\n\tNo XmtColorTable "
                          "converter registered.\n\tSee XmtRegisterColorTableConverter();",
                          spec);
        } else {
            XmtAppResources *app = XtParent(w) ? XmtGetAppResources(w) : NULL;
            if (parseColorTable(spec, app ? app->colorTable : NULL, XtScreenOfObject(w), 0, &table))
                ownTable = true;
            else
                XmtWarningMsg(fn, "badColor", "continuing with default color table.");
        }
    }

    size_t n = 0;
    while (names[n]) n++;
    Pixmap *list = (Pixmap *)XtCalloc(n + 1, sizeof(Pixmap));
    for (size_t i = 0; i < n; i++) {
        Pixmap p = _XmtGetPixmapForConverter(w, table, names[i], False);
        list[i] = p ? p : XmUNSPECIFIED_PIXMAP;
    }
    list[n] = 0;
    XmtFreeStringList(names);
    if (ownTable) XmtDestroyColorTable(table);
    return store(to, list);
}

Boolean XmtConvertStringToColorTable(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                     XrmValue *to, XtPointer *)
{
    if (*nargs != 2 || !roomFor<XmtColorTable>(to)) return False;
    XmtColorTable parent = *(XmtColorTable *)args[0].addr;
    Screen *screen = *(Screen **)args[1].addr;
    XmtColorTable table;
    if (!parseColorTable((const char *)from->addr, parent, screen, 0, &table)) {
        conversionWarning(dpy, from, XmtRColorTable);
        return False;
    }
    return store(to, table);
}

Boolean XmtConvertStringToWidget(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                 XrmValue *to, XtPointer *)
{
    if (*nargs != 1) {
        XmtWarningMsg("XmtConvertStringToWidget", "wrongParameters",
                      "converter needs reference widget argument.");
        return False;
    }
    if (!roomFor<Widget>(to)) return False;
    Widget w = XmtNameToWidget(argWidget(args, 0), (const char *)from->addr);
    if (w == NULL) {
        conversionWarning(dpy, from, XtRWidget);
        return False;
    }
    return store(to, w);
}

Boolean XmtConvertStringToXmString(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                   XrmValue *to, XtPointer *)
{
    if (!roomFor<XmString>(to)) return False;
    const char *value = (const char *)from->addr;
    std::string text = value;
    if (value[0] == '@' && value[1] == '[') {
        const char *close = strchr(value + 2, ']');
        if (close == NULL) {
            conversionWarning(dpy, from, XmRXmString);
            return False;
        }
        std::string name(value + 2, close - (value + 2));
        std::string category, tag = name;
        size_t dot = name.find('.');
        if (dot != std::string::npos) {
            category = name.substr(0, dot);
            tag = name.substr(dot + 1);
            if (category.empty()) {
                conversionWarning(dpy, from, XmRXmString);
                return False;
            }
        }
        if (tag.empty()) {
            conversionWarning(dpy, from, XmRXmString);
            return False;
        }
        Screen *screen = *nargs >= 1 ? *(Screen **)args[0].addr : DefaultScreenOfDisplay(dpy);
        String found = XmtLocalizeScreen(screen, close + 1,
                                         category.empty() ? NULL : category.c_str(), tag.c_str());
        text = found ? found : close + 1;
    }
    XmString s = XmtCreateXmString(text.c_str());
    if (s == NULL) {
        conversionWarning(dpy, from, XmRXmString);
        return False;
    }
    return store(to, s);
}

Boolean XmtConvertStringToFontList(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from,
                                   XrmValue *to, XtPointer *)
{
    if (!roomFor<XmFontList>(to)) return False;
    Screen *screen = *nargs >= 1 ? *(Screen **)args[0].addr : DefaultScreenOfDisplay(dpy);
    XmFontList list = parseFontList(dpy, screen, (const char *)from->addr, 0);
    if (list == NULL) {
        conversionWarning(dpy, from, XmRFontList);
        return False;
    }
    return store(to, list);
}

String *XmtParseStringList(const char *text)
{
    const char *fn = "XmtConvertStringToStringList";
    std::vector<std::string> items;
    const char *p = text ? text : "";
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == ',') p++;
        if (*p == '\0') break;
        if (*p != '"') {
            XmtWarningMsg(fn, "expected", "open quote expected.");
            return NULL;
        }
        const char *close = strchr(p + 1, '"');
        if (close == NULL) {
            XmtWarningMsg(fn, "expected", "close quote expected.");
            return NULL;
        }
        items.emplace_back(p + 1, close - p - 1);
        p = close + 1;
    }
    String *list = (String *)XtMalloc((items.size() + 1) * sizeof(String));
    for (size_t i = 0; i < items.size(); i++) list[i] = XtNewString(items[i].c_str());
    list[items.size()] = NULL;
    return list;
}

void XmtFreeStringList(String *list)
{
    if (list == NULL) return;
    for (String *s = list; *s; s++) XtFree(*s);
    XtFree((char *)list);
}

Boolean XmtConvertStringToStringList(Display *dpy, XrmValue *, Cardinal *, XrmValue *from,
                                     XrmValue *to, XtPointer *)
{
    if (!roomFor<String *>(to)) return False;
    String *list = XmtParseStringList((const char *)from->addr);
    if (list == NULL) {
        conversionWarning(dpy, from, "StringList");
        return False;
    }
    return store(to, list);
}

Boolean XmtLookupEnumValue(String type_name, const char *text, int *value_return)
{
    auto it = enumTypes().find(type_name);
    if (it == enumTypes().end()) return False;
    return lookupEnum(it->second, text, value_return);
}

// ---------------------------------------------------------------- registration

void XmtRegisterPixelConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    XtSetTypeConverter(XtRString, XtRPixel, XmtConvertStringToPixel, pixelArgs, XtNumber(pixelArgs),
                       XtCacheByDisplay | XtCacheRefCount, freePixel);
}

void XmtRegisterBitmapConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    motifConvertersFirst();
    XtSetTypeConverter(XtRString, XtRBitmap, XmtConvertStringToBitmap, selfArgs, XtNumber(selfArgs),
                       XtCacheNone | XtCacheRefCount, releasePixmap);
}

void XmtRegisterBitmaskConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    motifConvertersFirst();
    XtSetTypeConverter(XtRString, "Bitmask", XmtConvertStringToBitmask, selfArgs,
                       XtNumber(selfArgs), XtCacheNone | XtCacheRefCount, releasePixmap);
}

void XmtRegisterPixmapConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    // Motif's own pixmap converters first, so that ours replace them for these names.
    motifConvertersFirst();
    // This Motif declares its label, symbol and arm pixmaps as "DynamicPixmap" (converted by
    // Motif for the widget's colours); the layer's converter serves that type too, so that
    // these resources find the layer's images.
    const char *types[] = {XtRPixmap, XmRPrimForegroundPixmap, XmRManForegroundPixmap,
                           XmRGadgetPixmap, "DynamicPixmap"};
    for (const char *t : types)
        XtSetTypeConverter(XtRString, t, XmtConvertStringToPixmap, selfArgs, XtNumber(selfArgs),
                           XtCacheNone | XtCacheRefCount, releasePixmap);
}

void XmtRegisterPixmapListConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    XmtRegisterStringListConverter();
    XtSetTypeConverter(XtRString, "PixmapList", XmtConvertStringToPixmapList, selfArgs,
                       XtNumber(selfArgs), XtCacheNone | XtCacheRefCount, releasePixmapList);
}

void XmtRegisterColorTableConverter(void)
{
    if (colorTableConverterRegistered) return;
    colorTableConverterRegistered = True;
    XtSetTypeConverter(XtRString, XmtRColorTable, XmtConvertStringToColorTable, colorTableArgs,
                       XtNumber(colorTableArgs), XtCacheNone | XtCacheRefCount, freeColorTable);
}

Boolean _XmtColorTableConverterRegistered(void)
{
    return colorTableConverterRegistered;
}

// Converts a colour-table specification for w with parent as the parent table (used by the
// image lookup); True and the new table in *result on success.
Boolean _XmtConvertColorTable(Widget w, const char *spec, XmtColorTable parent,
                              XmtColorTable *result)
{
    return parseColorTable(spec, parent, XtScreenOfObject(w), 0, result);
}

void XmtRegisterWidgetConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    motifConvertersFirst();
    const char *types[] = {XtRWidget, XtRWindow, "MenuWidget"};
    for (const char *t : types)
        XtSetTypeConverter(XtRString, t, XmtConvertStringToWidget, selfArgs, XtNumber(selfArgs),
                           XtCacheNone, NULL);
}

void XmtRegisterXmStringConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    motifConvertersFirst();
    XtSetTypeConverter(XtRString, XmRXmString, XmtConvertStringToXmString, screenArgs,
                       XtNumber(screenArgs), XtCacheAll | XtCacheRefCount, freeXmString);
}

void XmtRegisterFontListConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    motifConvertersFirst();
    XtSetTypeConverter(XtRString, XmRFontList, XmtConvertStringToFontList, screenArgs,
                       XtNumber(screenArgs), XtCacheByDisplay, freeFontList);
}

void XmtRegisterStringListConverter(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    XtSetTypeConverter(XtRString, "StringList", XmtConvertStringToStringList, NULL, 0,
                       XtCacheAll | XtCacheRefCount, freeStringList);
}

void XmtRegisterEnumConverter(String type_name, String *names, int *values, int count,
                              String *prefixes)
{
    auto &types = enumTypes();
    if (types.count(type_name)) return;
    EnumType *e = new EnumType{type_name, names, values, count, prefixes};
    types[type_name] = e;
    XtConvertArgRec arg = {XtImmediate, (XtPointer)e, sizeof(EnumType *)};
    // The toolkit copies the argument records.
    XtSetTypeConverter(XtRString, type_name, convertStringToEnum, &arg, 1, XtCacheNone, NULL);
}
