// The symbol registry: named application variables in address, immediate and widget-resource
// mode, with change callbacks; and setting widget resources from strings.
#include "XmtSymbols.h"
#include "XmtHash.h"
#include "XmtPrivate.h"

#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

XmtHashTable registry = nullptr;

// The records that a later registration under the same name superseded; never destroyed.
std::vector<XmtSymbol> &retired()
{
    static std::vector<XmtSymbol> *records = new std::vector<XmtSymbol>;
    return *records;
}

XrmQuark bufferQuark()
{
    static XrmQuark q = XrmPermStringToQuark(XmtRBuffer);
    return q;
}

XrmQuark stringQuark()
{
    static XrmQuark q = XrmPermStringToQuark(XtRString);
    return q;
}

// Writes size bytes of the word value to dst (the value's own representation for the sizes of
// the machine's integer types).
void wordToBytes(void *dst, XtArgVal value, Cardinal size)
{
    switch (size) {
    case 0: break;
    case sizeof(char): *static_cast<char *>(dst) = static_cast<char>(value); break;
    case sizeof(short): *static_cast<short *>(dst) = static_cast<short>(value); break;
    case sizeof(int): *static_cast<int *>(dst) = static_cast<int>(value); break;
    case sizeof(XtArgVal): *static_cast<XtArgVal *>(dst) = value; break;
    default:
        if (size < sizeof(XtArgVal))
            memcpy(dst, &value, size);
        else if (value)
            memcpy(dst, reinterpret_cast<void *>(value), size);
        break;
    }
}

// The first size bytes of the value's representation (size at most a word) into a word, as
// wordToBytes stores them.
XtArgVal wordPrefix(XtArgVal value, Cardinal size)
{
    XtArgVal word = 0;
    if (size >= sizeof word)
        word = value;
    else
        wordToBytes(&word, value, size);
    return word;
}

// Reads a value of size bytes at src as a word; values larger than a word are passed by address.
XtArgVal bytesToWord(const void *src, Cardinal size)
{
    switch (size) {
    case 0: return 0;
    case sizeof(char): return *static_cast<const char *>(src);
    case sizeof(short): return *static_cast<const short *>(src);
    case sizeof(int): return *static_cast<const int *>(src);
    case sizeof(XtArgVal): return *static_cast<const XtArgVal *>(src);
    default:
        if (size < sizeof(XtArgVal)) {
            XtArgVal v = 0;
            memcpy(&v, src, size);
            return v;
        }
        return reinterpret_cast<XtArgVal>(src);
    }
}

// Finds a resource by name in a (possibly compiled) resource list of a class.
bool findResource(XtResourceList list, Cardinal n, const char *name, XtResource &found)
{
    for (Cardinal i = 0; i < n; ++i) {
        if (list[i].resource_name && strcmp(list[i].resource_name, name) == 0) {
            found = list[i];
            return true;
        }
    }
    return false;
}

void registerOne(XmtSymbol s)
{
    s->callbacks = nullptr;
    s->index = 0;
    s->calling = 0;
    if (!s->address) {
        s->mode = XmtSymbolImmediateMode;
        if (s->size > sizeof(XtArgVal)) {
            XmtErrorMsg("XmtSymbol", "size", "Symbol '%s' has size too big for immediate mode.",
                        s->name);
            return;
        }
        s->typeQuark = s->type ? XrmStringToQuark(s->type) : NULLQUARK;
    } else if (s->resource) {
        s->mode = XmtSymbolWidgetMode;
        Widget w = static_cast<Widget>(s->address);
        XtResourceList list = nullptr;
        Cardinal n = 0;
        XtResource res;
        bool found = false;
        XtGetResourceList(XtClass(w), &list, &n);
        found = findResource(list, n, s->resource, res);
        if (found) {
            s->type = res.resource_type;  // owned by the class, lives for the process
            s->size = res.resource_size;
        }
        XtFree(reinterpret_cast<char *>(list));
        if (!found && XtParent(w) && XtIsConstraint(XtParent(w))) {
            list = nullptr;
            n = 0;
            XtGetConstraintResourceList(XtClass(XtParent(w)), &list, &n);
            if (findResource(list, n, s->resource, res)) {
                s->type = res.resource_type;
                s->size = res.resource_size;
            }
            XtFree(reinterpret_cast<char *>(list));
        }
        // The type names of a class's resource list are quark strings, which live for the process.
        if (s->type) s->type = XrmQuarkToString(XrmStringToQuark(s->type));
        s->typeQuark = s->type ? XrmStringToQuark(s->type) : NULLQUARK;
    } else {
        s->mode = XmtSymbolAddressMode;
        s->typeQuark = s->type ? XrmStringToQuark(s->type) : NULLQUARK;
    }
    if (!registry) registry = XmtHashTableCreate(3);
    XtPointer key = xmt::quarkKey(XrmStringToQuark(s->name));
    // A record superseded under its name stays: a widget bound to it may still hold it.
    XtPointer previous = nullptr;
    if (XmtHashTableLookup(registry, key, &previous) && previous && previous != s)
        retired().push_back(static_cast<XmtSymbol>(previous));
    XmtHashTableStore(registry, key, s);
}

void purgeCallbacks(XmtSymbol s)
{
    XmtSymbolCallbackRec **link = &s->callbacks;
    while (*link) {
        XmtSymbolCallbackRec *c = *link;
        if (c->removed) {
            *link = c->next;
            XtFree(reinterpret_cast<char *>(c));
        } else {
            link = &c->next;
        }
    }
}

void callCallbacks(XmtSymbol s, XtArgVal value)
{
    ++s->calling;
    for (XmtSymbolCallbackRec *c = s->callbacks; c; c = c->next)
        if (!c->removed) c->proc(s, c->closure, value);
    if (--s->calling == 0) purgeCallbacks(s);
}

}  // namespace

void XmtRegisterSymbols(XmtSymbolRec *symbols, Cardinal num_symbols)
{
    for (Cardinal i = 0; i < num_symbols; ++i) registerOne(&symbols[i]);
}

void XmtVaRegisterSymbols(const char *name, ...)
{
    va_list ap;
    va_start(ap, name);
    while (name) {
        XmtSymbol s = reinterpret_cast<XmtSymbol>(XtCalloc(1, sizeof(XmtSymbolRec)));
        s->name = const_cast<String>(name);
        s->type = va_arg(ap, String);
        s->size = va_arg(ap, Cardinal);
        s->address = va_arg(ap, XtPointer);
        registerOne(s);
        name = va_arg(ap, const char *);
    }
    va_end(ap);
}

void XmtRegisterResourceList(XtPointer base, XtResourceList resources, Cardinal num_resources)
{
    for (Cardinal i = 0; i < num_resources; ++i) {
        const XtResource &r = resources[i];
        XmtSymbol s = reinterpret_cast<XmtSymbol>(XtCalloc(1, sizeof(XmtSymbolRec)));
        // A compiled list holds quarks for the names and -(offset + 1) for the offset.
        long offset = static_cast<int>(r.resource_offset);
        if (offset < 0) {
            offset = -offset - 1;
            s->name = XrmQuarkToString(
                static_cast<XrmQuark>(reinterpret_cast<uintptr_t>(r.resource_name)));
            s->type = XrmQuarkToString(
                static_cast<XrmQuark>(reinterpret_cast<uintptr_t>(r.resource_type)));
        } else {
            s->name = r.resource_name;
            s->type = r.resource_type;
        }
        s->size = r.resource_size;
        s->address = static_cast<char *>(base) + offset;
        registerOne(s);
    }
}

void XmtRegisterWidgetResource(const char *name, Widget w, const char *resource)
{
    XmtSymbol s = reinterpret_cast<XmtSymbol>(XtCalloc(1, sizeof(XmtSymbolRec)));
    s->name = XtNewString(name);
    s->address = w;
    s->resource = XtNewString(resource);
    registerOne(s);
}

XmtSymbol XmtLookupSymbol(const char *name)
{
    if (!registry || !name) return nullptr;
    XtPointer s = nullptr;
    if (!XmtHashTableLookup(registry, xmt::quarkKey(XrmStringToQuark(name)), &s)) return nullptr;
    return static_cast<XmtSymbol>(s);
}

void XmtSymbolSetValue(XmtSymbol s, XtArgVal value)
{
    if (!s) return;
    if (s->typeQuark == bufferQuark()) {
        const char *text = reinterpret_cast<const char *>(value);
        if (!text) text = "";
        char *buffer = static_cast<char *>(s->address);
        size_t len = strlen(text);
        if (len < s->size) {
            memcpy(buffer, text, len + 1);
        } else {
            size_t keep = s->size ? s->size - 1 : 0;
            if (s->size) {
                memcpy(buffer, text, keep);
                buffer[keep] = '\0';
            }
            XmtWarningMsg("XmtSymbolSetValue", "overflow",
                          "Symbol '%s': buffer overflow.\n\t%d characters lost.", s->name,
                          static_cast<int>(len - keep));
        }
    } else {
        if (s->numValues) {
            if (value < 0 || value >= static_cast<XtArgVal>(s->numValues)) {
                XmtWarningMsg("XmtSymbolSetValue", "badValue",
                              "symbol '%s' has no enumerated value for %d.", s->name,
                              static_cast<int>(value));
                return;
            }
            s->index = static_cast<int>(value);
            value = s->values[value];
        }
        switch (s->mode) {
        case XmtSymbolAddressMode: wordToBytes(s->address, value, s->size); break;
        case XmtSymbolImmediateMode: {
            // Registration refuses immediate symbols larger than the word.
            s->address = reinterpret_cast<XtPointer>(wordPrefix(value, s->size));
            break;
        }
        case XmtSymbolWidgetMode: {
            Arg arg;
            XtSetArg(arg, s->resource, value);
            XtSetValues(static_cast<Widget>(s->address), &arg, 1);
            break;
        }
        }
    }
    callCallbacks(s, value);
}

Boolean XmtSymbolSetTypedValue(Widget w, XmtSymbol s, const char *type, XtArgVal value,
                               Cardinal size)
{
    if (!s || !type) return False;
    XrmQuark tq = XrmStringToQuark(type);
    if (tq == s->typeQuark || (tq == stringQuark() && s->typeQuark == bufferQuark())) {
        XmtSymbolSetValue(s, value);
        return True;
    }
    XrmValue from, to;
    XtArgVal word = 0;  // aligned storage for a value given in the word itself
    if (size <= sizeof(XtArgVal) && tq != stringQuark() && tq != bufferQuark()) {
        word = wordPrefix(value, size);
        from.addr = reinterpret_cast<XPointer>(&word);
    } else {
        from.addr = reinterpret_cast<XPointer>(value);
    }
    from.size = size;
    std::vector<char> storage(s->size > sizeof(XtArgVal) ? s->size : sizeof(XtArgVal));
    to.addr = storage.data();
    to.size = s->size;
    if (!w || !s->type || !XtConvertAndStore(w, const_cast<String>(type), &from, s->type, &to)) {
        XmtWarningMsg("XmtSymbolSetTypedValue", "convert", "Couldn't set symbol '%s'.", s->name);
        return False;
    }
    XmtSymbolSetValue(s, bytesToWord(storage.data(), s->size));
    return True;
}

void XmtSymbolGetValue(XmtSymbol s, XtPointer value_return)
{
    if (!s || !value_return) return;
    if (s->typeQuark == bufferQuark()) {
        *static_cast<char **>(value_return) = static_cast<char *>(s->address);
        return;
    }
    switch (s->mode) {
    case XmtSymbolAddressMode: memcpy(value_return, s->address, s->size); break;
    case XmtSymbolImmediateMode:
        wordToBytes(value_return, reinterpret_cast<XtArgVal>(s->address), s->size);
        break;
    case XmtSymbolWidgetMode: {
        Arg arg;
        XtSetArg(arg, s->resource, value_return);
        XtGetValues(static_cast<Widget>(s->address), &arg, 1);
        break;
    }
    }
}

int XmtSymbolGetScalarValue(XmtSymbol s)
{
    if (!s) return -1;
    if (!s->numValues) {
        XmtWarningMsg("XmtSymbolGetScalarValue", "badSymbol",
                      "symbol '%s' is not an enumerated value.", s->name);
        return -1;
    }
    return s->index;
}

void XmtSymbolAddCallback(XmtSymbol s, XmtSymbolCallbackProc proc, XtPointer client_data)
{
    if (!s || !proc) return;
    XmtSymbolCallbackRec *c =
        reinterpret_cast<XmtSymbolCallbackRec *>(XtCalloc(1, sizeof(XmtSymbolCallbackRec)));
    c->proc = proc;
    c->closure = client_data;
    XmtSymbolCallbackRec **link = &s->callbacks;
    while (*link) link = &(*link)->next;
    *link = c;
}

void XmtSymbolRemoveCallback(XmtSymbol s, XmtSymbolCallbackProc proc, XtPointer client_data)
{
    if (!s) return;
    for (XmtSymbolCallbackRec **link = &s->callbacks; *link; link = &(*link)->next) {
        XmtSymbolCallbackRec *c = *link;
        if (c->removed || c->proc != proc || c->closure != client_data) continue;
        if (s->calling > 0) {
            c->removed = True;  // unlinked when the running callbacks end
        } else {
            *link = c->next;
            XtFree(reinterpret_cast<char *>(c));
        }
        return;
    }
}

String XmtSymbolName(XmtSymbol s)
{
    return s ? s->name : nullptr;
}
int XmtSymbolSize(XmtSymbol s)
{
    return s ? static_cast<int>(s->size) : 0;
}
XrmQuark XmtSymbolTypeQuark(XmtSymbol s)
{
    return s ? s->typeQuark : NULLQUARK;
}
String XmtSymbolType(XmtSymbol s)
{
    return s ? s->type : nullptr;
}
Boolean XmtSymbolIsEnumerated(XmtSymbol s)
{
    return s && s->numValues != 0;
}

void XmtSetValue(Widget w, String resource, String value)
{
    if (!w || !resource || !value) return;
    XtVaSetValues(w, XtVaTypedArg, resource, XtRString, value, static_cast<int>(strlen(value) + 1),
                  nullptr);
}

void XmtSetTypedValue(Widget w, String resource, String type, String value)
{
    if (!w || !resource || !type || !value) return;
    XrmValue from, to;
    from.addr = value;
    from.size = static_cast<unsigned>(strlen(value) + 1);
    to.addr = nullptr;
    to.size = 0;
    if (!XtConvertAndStore(w, const_cast<String>(XtRString), &from, type, &to) || !to.addr) {
        XmtWarningMsg("XmtSetTypedValue", "convert",
                      "Can't set resource '%s' of widget '%s':\n\t conversion failed.", resource,
                      XtName(w));
        return;
    }
    XtArgVal arg;
    switch (to.size) {
    case sizeof(char): arg = *reinterpret_cast<char *>(to.addr); break;
    case sizeof(short): arg = *reinterpret_cast<short *>(to.addr); break;
    case sizeof(int): arg = *reinterpret_cast<int *>(to.addr); break;
    case sizeof(XtArgVal): arg = *reinterpret_cast<XtArgVal *>(to.addr); break;
    default: arg = reinterpret_cast<XtArgVal>(to.addr); break;
    }
    XtVaSetValues(w, resource, arg, nullptr);
}
