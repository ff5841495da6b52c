// The procedure registry, callback strings and the toolkit callback that runs them.
#include "XmtProcedures.h"

#include "XmtLexer.h"
#include "XmtPrivate.h"
#include "XmtSymbols.h"

#include <X11/IntrinsicP.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

// One call of a parsed callback string.
struct XmtCallRec {
    String procedureName;
    XmtProcedureInfo *procedure;
    int nargs;
    String argStrings[XmtMAX_PROCEDURE_ARGS];
    XtArgVal values[XmtMAX_PROCEDURE_ARGS];            // by declared position
    XmtSymbol symbols[XmtMAX_PROCEDURE_ARGS];          // by declared position
    std::vector<char> storage[XmtMAX_PROCEDURE_ARGS];  // values wider than a word
    Boolean error;
    Boolean prepared;
};

struct _XmtCallListRec {
    int count;
    XmtCallRec *calls;
    int running = 0;      // XmtCallCallback activations in progress
    bool doomed = false;  // freed while running: the last activation frees it
};

XrmQuark XmtQBoolean, XmtQBool, XmtQCardinal, XmtQEnum, XmtQInt, XmtQShort, XmtQUnsignedChar,
    XmtQString, XmtQBuffer, XmtQPosition, XmtQDimension;

namespace {

std::unordered_map<XrmQuark, XmtProcedureInfo *> *registry = NULL;
XrmQuark qWidget, qData, qAppContext, qWindow, qDisplay, qUnused;
Boolean converterRegistered = False;

void initRegistry()
{
    if (registry) return;
    registry = new std::unordered_map<XrmQuark, XmtProcedureInfo *>;
    qWidget = XrmPermStringToQuark(XmtRCallbackWidget);
    qData = XrmPermStringToQuark(XmtRCallbackData);
    qAppContext = XrmPermStringToQuark(XmtRCallbackAppContext);
    qWindow = XrmPermStringToQuark(XmtRCallbackWindow);
    qDisplay = XrmPermStringToQuark(XmtRCallbackDisplay);
    qUnused = XrmPermStringToQuark(XmtRCallbackUnused);
    XmtQBoolean = XrmPermStringToQuark(XtRBoolean);
    XmtQBool = XrmPermStringToQuark(XtRBool);
    XmtQCardinal = XrmPermStringToQuark(XtRCardinal);
    XmtQEnum = XrmPermStringToQuark(XtREnum);
    XmtQInt = XrmPermStringToQuark(XtRInt);
    XmtQShort = XrmPermStringToQuark(XtRShort);
    XmtQUnsignedChar = XrmPermStringToQuark(XtRUnsignedChar);
    XmtQString = XrmPermStringToQuark(XtRString);
    XmtQBuffer = XrmPermStringToQuark(XmtRBuffer);
    XmtQPosition = XrmPermStringToQuark(XtRPosition);
    XmtQDimension = XrmPermStringToQuark(XtRDimension);
}

bool isSpecial(XrmQuark q)
{
    return q == qWidget || q == qData || q == qAppContext || q == qWindow || q == qDisplay ||
           q == qUnused;
}

// Copies a value of size bytes at address into an argument word (or keeps it in storage and
// passes its address when it is wider than a word).
XtArgVal wordOf(const void *address, Cardinal size, std::vector<char> &storage)
{
    switch (size) {
    case 1: return (XtArgVal) * (const unsigned char *)address;
    case 2: return (XtArgVal) * (const short *)address;
    case 4: return (XtArgVal) * (const int *)address;
    case sizeof(XtArgVal): return *(const XtArgVal *)address;
    default:
        if (size < sizeof(XtArgVal)) {
            XtArgVal v = 0;
            memcpy(&v, address, size);
            return v;
        }
        storage.assign((const char *)address, (const char *)address + size);
        return (XtArgVal)storage.data();
    }
}

typedef void (*Proc8)(XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal,
                      XtArgVal);

void invoke(XmtProcedure f, int n, XtArgVal *a)
{
    switch (n) {
    case 0: ((void (*)())f)(); break;
    case 1: ((void (*)(XtArgVal))f)(a[0]); break;
    case 2: ((void (*)(XtArgVal, XtArgVal))f)(a[0], a[1]); break;
    case 3: ((void (*)(XtArgVal, XtArgVal, XtArgVal))f)(a[0], a[1], a[2]); break;
    case 4: ((void (*)(XtArgVal, XtArgVal, XtArgVal, XtArgVal))f)(a[0], a[1], a[2], a[3]); break;
    case 5:
        ((void (*)(XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal))f)(a[0], a[1], a[2], a[3],
                                                                        a[4]);
        break;
    case 6:
        ((void (*)(XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal))f)(a[0], a[1], a[2],
                                                                                  a[3], a[4], a[5]);
        break;
    case 7:
        ((void (*)(XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal, XtArgVal))f)(
            a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        break;
    default: ((Proc8)f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
    }
}

// Prepares the string arguments of a call at its first run: symbols are looked up, other
// types converted once. False when an argument is in error (the warning is out).
bool prepareCall(Widget w, XmtCallRec *call)
{
    const char *fn = "XmtCallCallbacks";
    XmtProcedureInfo *p = call->procedure;
    int a = 0;
    for (int slot = 0; slot < p->num_slots; slot++) {
        XrmQuark type = p->argument_quarks[slot];
        if (isSpecial(type)) continue;
        String text = call->argStrings[a];
        if (text[0] == '$') {
            XmtSymbol s = XmtLookupSymbol(text + 1);
            if (s == NULL) {
                XmtWarningMsg(fn, "symbol",
                              "argument %d of procedure %s.\n\tSymbol '%s' is undefined.", a,
                              call->procedureName, text + 1);
                return false;
            }
            XrmQuark st = XmtSymbolTypeQuark(s);
            if (st != type && !(type == XmtQString && st == XmtQBuffer)) {
                XmtWarningMsg(fn, "symbolType",
                              "type mismatch:\n\targument %d of procedure %s.\n\tSymbol '%s' is "
                              "not of type %s",
                              a, call->procedureName, text + 1, XrmQuarkToString(type));
                return false;
            }
            call->symbols[slot] = s;
        } else if (type == XmtQString) {
            call->values[slot] = (XtArgVal)text;
        } else {
            XrmValue from, to;
            from.addr = (XPointer)text;
            from.size = strlen(text) + 1;
            to.addr = NULL;
            to.size = 0;
            if (!XtConvertAndStore(w, XtRString, &from, XrmQuarkToString(type), &to) ||
                to.addr == NULL) {
                XmtWarningMsg(fn, "typeMismatch",
                              "type mismatch: \n\targument %d of procedure %s.\n\tCan't convert "
                              "\"%s\" to type %s",
                              a, call->procedureName, text, XrmQuarkToString(type));
                return false;
            }
            call->values[slot] = wordOf(to.addr, to.size, call->storage[slot]);
        }
        a++;
    }
    return true;
}

void freeCallList(XmtCallList list)
{
    if (list == NULL) return;
    if (list->running > 0) {
        // A called procedure destroyed the widget that holds the list.
        list->doomed = true;
        return;
    }
    for (int i = 0; i < list->count; i++) {
        XmtCallRec &c = list->calls[i];
        XtFree(c.procedureName);
        for (int a = 0; a < c.nargs; a++) XtFree(c.argStrings[a]);
    }
    delete[] list->calls;
    delete list;
}

void destroyCallbackList(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
    XtCallbackList cb = *(XtCallbackList *)to->addr;
    if (cb == NULL) return;
    freeCallList((XmtCallList)cb[0].closure);
    XtFree((char *)cb);
}

}  // namespace

// ---------------------------------------------------------------- registry

void XmtRegisterProcedures(XmtProcedureInfo *procedures, Cardinal count)
{
    initRegistry();
    for (Cardinal i = 0; i < count; i++) {
        XmtProcedureInfo *p = &procedures[i];
        XrmQuark name = XrmStringToQuark(p->name);
        auto it = registry->find(name);
        if (it != registry->end() && it->second == p) {
            XmtWarningMsg("XmtRegisterProcedures", "procedure",
                          "multiple registration of procedure %s ignored.", p->name);
            continue;
        }
        int slots = 0;
        for (int s = 0; s < XmtMAX_PROCEDURE_ARGS; s++)
            if (p->argument_types[s] && p->argument_types[s][0]) slots = s + 1;
        p->num_slots = slots;
        p->expected_args = 0;
        for (int s = 0; s < slots; s++) {
            if (p->argument_types[s] == NULL || p->argument_types[s][0] == '\0')
                p->argument_types[s] = (String)XmtRCallbackUnused;
            p->argument_quarks[s] = XrmStringToQuark(p->argument_types[s]);
            if (!isSpecial(p->argument_quarks[s])) p->expected_args++;
        }
        (*registry)[name] = p;
    }
}

void XmtRegisterCallbackProcedure(String name, XtCallbackProc function, String type)
{
    XmtProcedureInfo *p = (XmtProcedureInfo *)XtCalloc(1, sizeof(XmtProcedureInfo));
    p->name = XtNewString(name);
    p->function = XmtProc(function);
    p->argument_types[0] = (String)XmtRCallbackWidget;
    p->argument_types[1] = type;
    p->argument_types[2] = (String)XmtRCallbackData;
    XmtRegisterProcedures(p, 1);
}

void XmtVaRegisterCallbackProcedures(String name, XtCallbackProc function, String type, ...)
{
    va_list ap;
    va_start(ap, type);
    while (name != NULL) {
        XmtRegisterCallbackProcedure(name, function, type);
        name = va_arg(ap, String);
        if (name == NULL) break;
        function = va_arg(ap, XtCallbackProc);
        type = va_arg(ap, String);
    }
    va_end(ap);
}

XmtProcedureInfo *XmtLookupProcedure(String name)
{
    if (registry == NULL || name == NULL) return NULL;
    auto it = registry->find(XrmStringToQuark(name));
    return it == registry->end() ? NULL : it->second;
}

// ---------------------------------------------------------------- callback strings

XmtCallList XmtParseCallbackString(const char *text)
{
    const char *fn = "XmtConvertStringToCallback";
    initRegistry();
    std::vector<XmtCallRec> calls;
    XmtLexer lexer = XmtLexerCreate(NULL, 0);
    XmtLexerInit(lexer, text ? text : "");
    for (;;) {
        XmtLexerToken t = XmtLexerGetToken(lexer);
        if (t == XmtLexerEndOfString) break;
        if (t == XmtLexerSemicolon) {
            XmtLexerConsumeToken(lexer);
            continue;
        }
        if (t != XmtLexerIdent) {
            XmtWarningMsg(fn, "expected", "%s expected.", "procedure name");
            xmt::skipStatement(lexer);
            continue;
        }
        String name = XmtLexerTakeString(lexer);
        if (XmtLexerGetToken(lexer) != XmtLexerLParen) {
            XmtWarningMsg(fn, "expected", "%s expected.", "'('");
            XtFree(name);
            xmt::skipStatement(lexer);
            continue;
        }
        String args[XmtMAX_PROCEDURE_ARGS];
        int n = 0;
        if (!XmtParseArgList(lexer, args, XmtMAX_PROCEDURE_ARGS, &n)) {
            XtFree(name);
            xmt::skipStatement(lexer);
            continue;
        }
        XmtCallRec call{};
        call.procedureName = name;
        call.nargs = n;
        for (int i = 0; i < n; i++) call.argStrings[i] = args[i];
        calls.push_back(std::move(call));
    }
    XmtLexerDestroy(lexer);
    if (calls.empty()) return NULL;
    XmtCallList list = new _XmtCallListRec;
    list->count = (int)calls.size();
    list->calls = new XmtCallRec[calls.size()];
    for (size_t i = 0; i < calls.size(); i++) list->calls[i] = std::move(calls[i]);
    return list;
}

void XmtFreeCallList(XmtCallList list)
{
    freeCallList(list);
}

int XmtCallListCount(XmtCallList list)
{
    return list ? list->count : 0;
}

String XmtCallListProcedureName(XmtCallList list, int index)
{
    return list && index >= 0 && index < list->count ? list->calls[index].procedureName : NULL;
}

int XmtCallListArgCount(XmtCallList list, int index)
{
    return list && index >= 0 && index < list->count ? list->calls[index].nargs : 0;
}

String XmtCallListArg(XmtCallList list, int index, int arg)
{
    if (list == NULL || index < 0 || index >= list->count) return NULL;
    XmtCallRec &c = list->calls[index];
    return arg >= 0 && arg < c.nargs ? c.argStrings[arg] : NULL;
}

void XmtCallCallback(Widget w, XtPointer client_data, XtPointer call_data)
{
    XmtCallList list = (XmtCallList)client_data;
    if (list == NULL) return;
    list->running++;
    for (int i = 0; i < list->count && !list->doomed; i++) {
        XmtCallRec *call = &list->calls[i];
        if (call->error) {
            XmtWarningMsg("XmtCallCallback", "badCall",
                          "not calling %s() because of previous errors.", call->procedureName);
            continue;
        }
        if (call->procedure == NULL) {
            call->procedure = XmtLookupProcedure(call->procedureName);
            if (call->procedure == NULL) {
                XmtWarningMsg("XmtCallCallback", "unknown", "unknown procedure %s",
                              call->procedureName);
                continue;
            }
            if (call->nargs != call->procedure->expected_args) {
                XmtWarningMsg("XmtCallCallback", "wrongNum", "procedure %s expects %d arguments.",
                              call->procedureName, call->procedure->expected_args);
                call->error = True;
                continue;
            }
        }
        XmtProcedureInfo *p = call->procedure;
        if (!call->prepared) {
            call->prepared = True;
            if (!prepareCall(w, call)) {
                call->error = True;
                continue;
            }
        }
        XtArgVal args[XmtMAX_PROCEDURE_ARGS] = {0};
        for (int slot = 0; slot < p->num_slots; slot++) {
            XrmQuark q = p->argument_quarks[slot];
            if (q == qWidget)
                args[slot] = (XtArgVal)w;
            else if (q == qData)
                args[slot] = (XtArgVal)call_data;
            else if (q == qAppContext)
                args[slot] = (XtArgVal)XtWidgetToApplicationContext(w);
            else if (q == qWindow)
                args[slot] = (XtArgVal)XtWindowOfObject(w);
            else if (q == qDisplay)
                args[slot] = (XtArgVal)XtDisplayOfObject(w);
            else if (q == qUnused)
                args[slot] = 0;
            else if (call->symbols[slot]) {
                XmtSymbol s = call->symbols[slot];
                if (XmtSymbolTypeQuark(s) == XmtQBuffer) {
                    char *buffer = NULL;
                    XmtSymbolGetValue(s, (XtPointer)&buffer);
                    args[slot] = (XtArgVal)buffer;
                } else {
                    Cardinal size = (Cardinal)XmtSymbolSize(s);
                    std::vector<char> value(size > sizeof(XtArgVal) ? size : sizeof(XtArgVal));
                    XmtSymbolGetValue(s, (XtPointer)value.data());
                    args[slot] = wordOf(value.data(), size, call->storage[slot]);
                }
            } else {
                args[slot] = call->values[slot];
            }
        }
        invoke(p->function, p->num_slots, args);
    }
    if (--list->running == 0 && list->doomed) freeCallList(list);
}

Boolean XmtCallbackListCallsProcedure(XtCallbackList list, XmtProcedure function)
{
    if (list == NULL) return False;
    for (XtCallbackList cb = list; cb->callback; cb++) {
        if (XmtProc(cb->callback) == function) return True;
        if (cb->callback == XmtCallCallback) {
            XmtCallList calls = (XmtCallList)cb->closure;
            for (int i = 0; calls && i < calls->count; i++) {
                XmtProcedureInfo *p = calls->calls[i].procedure;
                if (p == NULL) p = XmtLookupProcedure(calls->calls[i].procedureName);
                if (p && p->function == function) return True;
            }
        }
    }
    return False;
}

// ---------------------------------------------------------------- the converter

Boolean XmtConvertStringToCallback(Display *dpy, XrmValue *, Cardinal *, XrmValue *from,
                                   XrmValue *to, XtPointer *)
{
    if (to->addr != NULL && to->size < sizeof(XtCallbackList)) {
        to->size = sizeof(XtCallbackList);
        return False;
    }
    XmtCallList calls = XmtParseCallbackString((const char *)from->addr);
    if (calls == NULL) {
        XtDisplayStringConversionWarning(dpy, (String)from->addr, (String)XtRCallback);
        return False;
    }
    XtCallbackList cb = (XtCallbackList)XtCalloc(2, sizeof(XtCallbackRec));
    cb[0].callback = XmtCallCallback;
    cb[0].closure = (XtPointer)calls;
    if (to->addr != NULL) {
        *(XtCallbackList *)to->addr = cb;
    } else {
        static XtCallbackList cell;
        cell = cb;
        to->addr = (XPointer)&cell;
    }
    to->size = sizeof(XtCallbackList);
    return True;
}

void XmtRegisterCallbackConverter(void)
{
    if (converterRegistered) return;
    converterRegistered = True;
    initRegistry();
    XtSetTypeConverter(XtRString, XtRCallback, XmtConvertStringToCallback, NULL, 0,
                       XtCacheNone | XtCacheRefCount, destroyCallbackList);
}

Boolean XmtCallbackConverterRegistered(void)
{
    return converterRegistered;
}
