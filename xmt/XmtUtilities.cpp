// Warnings and errors of the tools layer, the widget-class assertion, the printf-format check
// and the widget helpers shared by the layer's source files.
#include "XmtPrivate.h"

#include <X11/Xlib.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The toolkit's message handlers take at most this many parameters.
const int maxMessageParams = 10;

// Reads one variadic argument per conversion of format and hands the message to the
// toolkit's message function as a list of words.
void sendMessage(bool error, const char *function, const char *messageName, const char *format,
                 va_list ap)
{
    if (!function) function = "";
    if (!messageName) messageName = "";
    if (!format) format = "";
    std::vector<String> params;
    params.push_back(const_cast<String>(function));
    for (const char *p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        if (*p == '\0') break;
        // flags, width, precision
        while (*p && strchr("-+ #0123456789.$*", *p)) ++p;
        bool isLong = false;
        while (*p == 'l' || *p == 'h' || *p == 'z' || *p == 'L') {
            if (*p == 'l' || *p == 'z' || *p == 'L') isLong = true;
            ++p;
        }
        if (*p == '\0') break;
        String word = nullptr;
        switch (*p) {
        case 's':
        case 'p': word = va_arg(ap, String); break;
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        case 'c':
            if (isLong)
                word = reinterpret_cast<String>(static_cast<intptr_t>(va_arg(ap, long)));
            else
                word = reinterpret_cast<String>(static_cast<intptr_t>(va_arg(ap, int)));
            break;
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G':
            // Floating values cannot travel as words: the argument is consumed, 0 is passed.
            (void)va_arg(ap, double);
            break;
        default: word = va_arg(ap, String); break;
        }
        params.push_back(word);
    }
    if (params.size() > static_cast<size_t>(maxMessageParams)) params.resize(maxMessageParams);
    std::string text = std::string("%s: ") + format;
    Cardinal count = static_cast<Cardinal>(params.size());
    if (error)
        XtErrorMsg(const_cast<String>(function), const_cast<String>(messageName),
                   const_cast<String>(XmtErrorClass), const_cast<String>(text.c_str()),
                   params.data(), &count);
    else
        XtWarningMsg(const_cast<String>(function), const_cast<String>(messageName),
                     const_cast<String>(XmtWarningClass), const_cast<String>(text.c_str()),
                     params.data(), &count);
}

// Conversion classes of the format check.
enum FormatClass {
    FmtNone = 0,
    FmtFloat,
    FmtLongFloat,
    FmtInt,
    FmtLongInt,
    FmtChar,
    FmtCount,
    FmtPointer,
    FmtString,
    FmtInvalid
};

const int maxFormatPositions = 100;

struct Conversion {
    int position;   // 1-based
    bool numbered;  // written with "n$"
    FormatClass cls;
};

// Parses the conversions of a format. False when the format is malformed: an invalid
// conversion character, a lone "%" at the end, a position of 0 or above the limit, or a
// mixture of numbered and plain conversions.
bool parseFormat(const char *format, std::vector<Conversion> &out)
{
    int next = 1;
    bool sawNumbered = false, sawPlain = false;
    for (const char *p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        if (*p == '\0') return false;  // trailing lone "%"
        Conversion c{0, false, FmtInvalid};
        // optional position: digits followed by "$"
        const char *q = p;
        long pos = 0;
        while (*q >= '0' && *q <= '9') {
            pos = pos * 10 + (*q - '0');
            if (pos > maxFormatPositions) pos = maxFormatPositions + 1;
            ++q;
        }
        if (q != p && *q == '$') {
            if (pos < 1 || pos > maxFormatPositions) return false;
            c.position = static_cast<int>(pos);
            c.numbered = true;
            p = q + 1;
        }
        while (*p && strchr("-+ #", *p)) ++p;
        while (*p && ((*p >= '0' && *p <= '9') || *p == '.')) ++p;
        bool isLong = false;
        if (*p == 'h')
            ++p;
        else if (*p == 'l' || *p == 'L') {
            isLong = true;
            ++p;
        }
        switch (*p) {
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G': c.cls = isLong ? FmtLongFloat : FmtFloat; break;
        case 'd':
        case 'i':
        case 'o':
        case 'u':
        case 'x':
        case 'X': c.cls = isLong ? FmtLongInt : FmtInt; break;
        case 'c': c.cls = FmtChar; break;
        case 'n': c.cls = FmtCount; break;
        case 'p': c.cls = FmtPointer; break;
        case 's': c.cls = FmtString; break;
        default: return false;
        }
        if (c.numbered)
            sawNumbered = true;
        else {
            sawPlain = true;
            if (next > maxFormatPositions) return false;
            c.position = next++;
        }
        if (sawNumbered && sawPlain) return false;
        out.push_back(c);
    }
    return true;
}

}  // namespace

void XmtWarningMsg(const char *function, const char *message_name, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    sendMessage(false, function, message_name, format, ap);
    va_end(ap);
}

void XmtErrorMsg(const char *function, const char *message_name, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    sendMessage(true, function, message_name, format, ap);
    va_end(ap);
}

void XmtAssertWidgetClass(Widget w, WidgetClass wc, const char *procedure_name)
{
    if (w && wc && XtIsSubclass(w, wc)) return;
    const char *given = w ? XtClass(w)->core_class.class_name : "NULL";
    const char *expected = wc ? wc->core_class.class_name : "NULL";
    XmtWarningMsg("XmtAssertWidgetClass", "typeMismatch",
                  "\n\tA widget of class %s was passed to procedure %s.\n"
                  "\tA widget of class %s was expected.\n\tAborting.",
                  given, procedure_name ? procedure_name : "", expected);
    abort();
}

Boolean XmtCheckPrintfFormat(const char *expected, const char *given)
{
    if (!expected) expected = "";
    if (!given) given = "";
    std::vector<Conversion> exp, giv;
    if (!parseFormat(expected, exp)) return False;
    FormatClass classes[maxFormatPositions + 1] = {};
    for (const Conversion &c : exp) classes[c.position] = c.cls;
    if (!parseFormat(given, giv)) return False;
    for (const Conversion &c : giv) {
        if (classes[c.position] == FmtNone) return False;  // a position expected lacks
        if (classes[c.position] != c.cls) return False;
    }
    return True;
}

namespace xmt {

Widget rootShell(Widget w)
{
    if (!w) return nullptr;
    while (XtParent(w)) w = XtParent(w);
    return w;
}

Widget nearestShell(Widget w)
{
    while (w && !XtIsShell(w)) w = XtParent(w);
    return w;
}

Widget nearestWidget(Widget w)
{
    while (w && !XtIsWidget(w)) w = XtParent(w);
    return w;
}

Visual *shellVisual(Widget w)
{
    Widget shell = nearestShell(w);
    if (!shell) shell = nearestWidget(w);
    if (!shell) return nullptr;
    Visual *visual = nullptr;
    if (XtIsShell(shell)) {
        Arg arg;
        XtSetArg(arg, XtNvisual, &visual);
        XtGetValues(shell, &arg, 1);
    }
    if (!visual) visual = DefaultVisualOfScreen(XtScreenOfObject(shell));
    return visual;
}

Colormap widgetColormap(Widget w)
{
    Widget n = nearestWidget(w);
    return n ? n->core.colormap : 0;
}

int widgetDepth(Widget w)
{
    Widget n = nearestWidget(w);
    return n ? static_cast<int>(n->core.depth) : 0;
}

const char *visualKind(Visual *visual)
{
    if (visual->map_entries == 2) return "monochrome";
    if (visual->c_class != StaticGray && visual->c_class != GrayScale) return "color";
    return "gray";
}

const char *screenSizeName(int width)
{
    if (width < 750) return "small";
    if (width <= 1150) return "medium";
    return "large";
}

}  // namespace xmt
