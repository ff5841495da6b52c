// The XmtMsgLine widget: messages, a message stack, delayed clear and pop, and synchronous
// prompts answered in a nested event loop.
#include "XmtMsgLine.h"
#include "XmtCreate.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/PrimitiveP.h>
#include <Xm/Text.h>
#include <Xm/TextP.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Kinds of a synchronous request.
enum InputKind { kString = 0, kChar = 1, kUnsigned = 2, kInt = 3, kDouble = 4 };

// The delayed operation.
enum Pending { kNone = 0, kClear = 1, kPop = 2 };

struct StackEntry {
    std::string text;
    XmTextPosition input_start;
    XmTextPosition cursor;
};

// State of a running synchronous request. It lives on the requesting caller's stack, so that
// the wait ends and returns safely even when the line is destroyed meanwhile.
struct Request {
    Boolean running;
    Boolean cancelled;
    Boolean destroyed;
    int kind;
    int typed;  // the character of a character request
};

typedef struct {
    // resources
    XtTranslations msg_line_translations;
    Boolean allow_async_input;
    XtCallbackList input_callback;
    // private
    XmTextPosition input_start;   // where the message ends and the user's input begins
    Request *request;             // the running synchronous request, or NULL
    XmTextPosition saved_cursor;  // -1 when none
    Boolean program;              // the program is changing the text: every change passes
    int pending;                  // kNone, kClear or kPop
    XtIntervalId timer;           // the delay of the pending operation
    XtActionHookId hook;          // the next-press hook of the pending operation
    Boolean hook_removal;         // the hook's removal is scheduled
    XtIntervalId removal_timer;
    std::vector<StackEntry> *stack;
} XmtMsgLinePart;

typedef struct _XmtMsgLineRec {
    CorePart core;
    XmPrimitivePart primitive;
    XmTextPart text;
    XmtMsgLinePart msg_line;
} XmtMsgLineRec, *XmtMsgLineWidget;

typedef struct {
    XtPointer extension;
} XmtMsgLineClassPart;

typedef struct _XmtMsgLineClassRec {
    CoreClassPart core_class;
    XmPrimitiveClassPart primitive_class;
    XmTextClassPart text_class;
    XmtMsgLineClassPart msg_line_class;
} XmtMsgLineClassRec;

#define Offset(field) XtOffsetOf(XmtMsgLineRec, msg_line.field)
XtResource resources[] = {
    {(String)XmtNmsgLineTranslations, (String)XmtCMsgLineTranslations, (String)XtRTranslationTable,
     sizeof(XtTranslations), Offset(msg_line_translations), (String)XtRImmediate, NULL},
    {(String)XmtNallowAsyncInput, (String)XmtCAllowAsyncInput, (String)XtRBoolean, sizeof(Boolean),
     Offset(allow_async_input), (String)XtRImmediate, (XtPointer)False},
    {(String)XmtNinputCallback, (String)XtCCallback, (String)XtRCallback, sizeof(XtCallbackList),
     Offset(input_callback), (String)XtRImmediate, NULL},
};
#undef Offset

const char kTranslations[] = "<Key>Return: end-input()\n"
                             "<Key>osfCancel: cancel-input()\n"
                             "Ctrl<Key>C: cancel-input()\n"
                             "Ctrl<Key>G: cancel-input()\n"
                             "~Ctrl  Shift ~Meta ~Alt<Btn1Down>: save-cursor-pos() extend-start()\n"
                             "~Ctrl ~Shift ~Meta ~Alt<Btn1Down>: save-cursor-pos() grab-focus()\n"
                             "~Ctrl ~Meta ~Alt<Btn1Motion>: extend-adjust()\n"
                             "~Ctrl ~Meta ~Alt<Btn1Up>: extend-end() restore-cursor-pos()\n"
                             "~Ctrl ~Meta ~Alt<Btn2Down>: copy-primary()\n"
                             "~Ctrl ~Meta ~Alt<Btn3Down>: save-cursor-pos() extend-start()\n"
                             "~Ctrl ~Meta ~Alt<Btn3Motion>: extend-adjust()\n"
                             "~Ctrl ~Meta ~Alt<Btn3Up>: extend-end() restore-cursor-pos()\n"
                             "<Key>Tab: self-insert()";

XtTranslations classTranslations = NULL;

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);
void EndInput(Widget w, XEvent *event, String *params, Cardinal *num_params);
void CancelInput(Widget w, XEvent *event, String *params, Cardinal *num_params);
void SaveCursorPos(Widget w, XEvent *event, String *params, Cardinal *num_params);
void RestoreCursorPos(Widget w, XEvent *event, String *params, Cardinal *num_params);
void BeginningOfLine(Widget w, XEvent *event, String *params, Cardinal *num_params);

XtActionsRec actions[] = {
    {(String) "end-input", EndInput},
    {(String) "cancel-input", CancelInput},
    {(String) "save-cursor-pos", SaveCursorPos},
    {(String) "restore-cursor-pos", RestoreCursorPos},
    {(String) "beginning-of-line", BeginningOfLine},
};

}  // namespace

static XmtMsgLineClassRec xmtMsgLineClassRec = {
    {
        (WidgetClass)&xmTextClassRec,  // superclass
        (String) "XmtMsgLine",         // class_name
        sizeof(XmtMsgLineRec),         // widget_size
        ClassInitialize,               // class_initialize
        NULL,                          // class_part_initialize
        False,                         // class_inited
        Initialize,                    // initialize
        NULL,                          // initialize_hook
        XtInheritRealize,              // realize
        actions,                       // actions
        XtNumber(actions),             // num_actions
        resources,                     // resources
        XtNumber(resources),           // num_resources
        NULLQUARK,                     // xrm_class
        True,                          // compress_motion
        XtExposeCompressMaximal,       // compress_exposure
        True,                          // compress_enterleave
        False,                         // visible_interest
        Destroy,                       // destroy
        XtInheritResize,               // resize
        XtInheritExpose,               // expose
        SetValues,                     // set_values
        NULL,                          // set_values_hook
        XtInheritSetValuesAlmost,      // set_values_almost
        NULL,                          // get_values_hook
        XtInheritAcceptFocus,          // accept_focus
        XtVersion,                     // version
        NULL,                          // callback_private
        XtInheritTranslations,         // tm_table
        XtInheritQueryGeometry,        // query_geometry
        XtInheritDisplayAccelerator,   // display_accelerator
        NULL,                          // extension
    },
    {
        XmInheritWidgetProc,      // border_highlight
        XmInheritWidgetProc,      // border_unhighlight
        XtInheritTranslations,    // translations
        XmInheritArmAndActivate,  // arm_and_activate
        NULL,                     // syn_resources
        0,                        // num_syn_resources
        NULL,                     // extension
    },
    {NULL},
    {NULL},
};

WidgetClass xmtMsgLineWidgetClass = (WidgetClass)&xmtMsgLineClassRec;

namespace {

XmtMsgLinePart *part(Widget w)
{
    return &((XmtMsgLineWidget)w)->msg_line;
}

void ClassInitialize()
{
    xmt::inheritTraits(xmtMsgLineWidgetClass, xmTextWidgetClass);
    classTranslations = XtParseTranslationTable(kTranslations);
}

// ------------------------------------------------------------------- text helpers

std::string wholeText(Widget w)
{
    char *t = XmTextGetString(w);
    std::string s = t ? t : "";
    XtFree(t);
    return s;
}

XmTextPosition inputStart(Widget w)
{
    XmTextPosition last = XmTextGetLastPosition(w);
    XmTextPosition start = part(w)->input_start;
    return start < 0 ? 0 : (start > last ? last : start);
}

std::string inputPart(Widget w)
{
    std::string s = wholeText(w);
    size_t start = (size_t)inputStart(w);
    return start < s.size() ? s.substr(start) : std::string();
}

// Runs a change of the program's own: the line's checks let it pass.
class ProgramChange {
public:
    explicit ProgramChange(Widget w) : _p(part(w)), _saved(part(w)->program) { _p->program = True; }
    ~ProgramChange() { _p->program = _saved; }
    ProgramChange(const ProgramChange &) = delete;
    ProgramChange &operator=(const ProgramChange &) = delete;

private:
    XmtMsgLinePart *_p;
    Boolean _saved;
};

void setCursor(Widget w, XmTextPosition pos)
{
    ProgramChange change(w);
    XmTextSetInsertionPosition(w, pos);
    XmTextShowPosition(w, pos);
}

void setText(Widget w, const char *text, XmTextPosition input_start, XmTextPosition cursor)
{
    ProgramChange change(w);
    XmTextSetString(w, (char *)(text ? text : ""));
    XmTextPosition last = XmTextGetLastPosition(w);
    XmtMsgLinePart *p = part(w);
    p->input_start = input_start < 0 ? 0 : (input_start > last ? last : input_start);
    setCursor(w, cursor < 0 || cursor > last ? last : cursor);
}

// ------------------------------------------------------------------- delayed clear and pop

void doClear(Widget w)
{
    setText(w, "", 0, 0);
    XFlush(XtDisplay(w));
}

void doPop(Widget w)
{
    XmtMsgLinePart *p = part(w);
    if (p->stack->empty()) return;
    StackEntry entry = p->stack->back();
    p->stack->pop_back();
    setText(w, entry.text.c_str(), entry.input_start, entry.cursor);
    XFlush(XtDisplay(w));
}

void removeHook(XtPointer client, XtIntervalId *)
{
    XmtMsgLinePart *p = part((Widget)client);
    p->removal_timer = 0;
    p->hook_removal = False;
    if (p->hook) XtRemoveActionHook(p->hook);
    p->hook = 0;
}

bool hookArmed(XmtMsgLinePart *p)
{
    return p->hook && !p->hook_removal;
}

// Disarms the timer and the hook of the pending operation. The hook cannot be removed from
// within its own call: its removal is left to a zero-delay timer.
void disarm(Widget w)
{
    XmtMsgLinePart *p = part(w);
    p->pending = kNone;
    if (p->timer) XtRemoveTimeOut(p->timer);
    p->timer = 0;
    if (hookArmed(p)) {
        p->hook_removal = True;
        p->removal_timer =
            XtAppAddTimeOut(XtWidgetToApplicationContext(w), 0, removeHook, (XtPointer)w);
    }
}

void perform(Widget w, int operation)
{
    if (operation == kClear)
        doClear(w);
    else if (operation == kPop)
        doPop(w);
}

// Performs the pending operation now, if one is armed.
void flush(Widget w)
{
    XmtMsgLinePart *p = part(w);
    bool armed = p->timer || hookArmed(p);
    int operation = p->pending;
    disarm(w);
    if (armed) perform(w, operation);
}

void timerFired(XtPointer client, XtIntervalId *)
{
    Widget w = (Widget)client;
    part(w)->timer = 0;
    if (w->core.being_destroyed) return;
    int operation = part(w)->pending;
    disarm(w);
    perform(w, operation);
}

void actionHook(Widget, XtPointer client, String, XEvent *event, String *, Cardinal *)
{
    Widget line = (Widget)client;
    XmtMsgLinePart *p = part(line);
    if (p->hook_removal || !event || line->core.being_destroyed) return;
    if (event->type != KeyPress && event->type != ButtonPress) return;
    int operation = p->pending;
    disarm(line);
    perform(line, operation);
}

void schedule(Widget w, int operation, int delay)
{
    XmtMsgLinePart *p = part(w);
    if (p->pending != kNone && p->pending != operation) flush(w);
    if (p->pending == operation) {
        if (delay == 0) {
            flush(w);
            return;
        }
        if (delay < 0 && hookArmed(p)) return;
        if (delay > 0 && p->timer) return;
    }
    if (delay == 0) {
        perform(w, operation);
        return;
    }
    p->pending = operation;
    if (delay < 0) {
        if (p->hook && p->hook_removal) {
            XtRemoveTimeOut(p->removal_timer);
            p->removal_timer = 0;
            p->hook_removal = False;
        } else if (!p->hook) {
            p->hook = XtAppAddActionHook(XtWidgetToApplicationContext(w), actionHook, (XtPointer)w);
        }
    } else {
        p->timer = XtAppAddTimeOut(XtWidgetToApplicationContext(w), (unsigned long)delay,
                                   timerFired, (XtPointer)w);
    }
}

// ------------------------------------------------------------------- protecting the message

bool acceptable(int kind, char c)
{
    unsigned char u = (unsigned char)c;
    switch (kind) {
    case kUnsigned: return isdigit(u);
    case kInt: return isdigit(u) || c == '-';
    case kDouble: return isdigit(u) || strchr("+-.Ee", c) != NULL;
    default: return true;
    }
}

void motionCheck(Widget w, XtPointer, XtPointer call)
{
    XmTextVerifyCallbackStruct *cbs = (XmTextVerifyCallbackStruct *)call;
    XmtMsgLinePart *p = part(w);
    if (p->program || !cbs->doit) return;
    XmTextPosition start = inputStart(w);
    if (cbs->newInsert >= start) return;
    cbs->doit = False;
    if (XmTextGetInsertionPosition(w) != start) setCursor(w, start);
}

void modifyCheck(Widget w, XtPointer, XtPointer call)
{
    XmTextVerifyCallbackStruct *cbs = (XmTextVerifyCallbackStruct *)call;
    XmtMsgLinePart *p = part(w);
    if (p->program || !cbs->doit) return;
    if (cbs->startPos < inputStart(w)) {
        cbs->doit = False;
        return;
    }
    if (!cbs->text || cbs->text->length <= 0 || !cbs->text->ptr) return;
    Request *r = p->request;
    if (!r) return;
    if (r->kind == kChar) {
        r->typed = (unsigned char)cbs->text->ptr[0];
        r->running = False;
        return;
    }
    for (int i = 0; i < cbs->text->length; ++i)
        if (!acceptable(r->kind, cbs->text->ptr[i])) {
            cbs->doit = False;
            return;
        }
}

// ------------------------------------------------------------------- numbers

bool parseUnsigned(const std::string &s, unsigned *value)
{
    if (s.empty() || !isdigit((unsigned char)s[0])) return false;
    errno = 0;
    char *end = NULL;
    unsigned long v = strtoul(s.c_str(), &end, 10);
    if (errno || *end || v > UINT_MAX) return false;
    if (value) *value = (unsigned)v;
    return true;
}

bool parseInt(const std::string &s, int *value)
{
    if (s.empty() || isspace((unsigned char)s[0]) || s[0] == '+') return false;
    errno = 0;
    char *end = NULL;
    long v = strtol(s.c_str(), &end, 10);
    if (errno || *end || end == s.c_str() || v < INT_MIN || v > INT_MAX) return false;
    if (value) *value = (int)v;
    return true;
}

bool parseDouble(const std::string &s, double *value)
{
    if (s.empty() || isspace((unsigned char)s[0])) return false;
    errno = 0;
    char *end = NULL;
    double v = strtod(s.c_str(), &end);
    if (*end || end == s.c_str() || !std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
}

// Whether the input can answer a request of the given kind.
bool answers(int kind, const std::string &input)
{
    switch (kind) {
    case kUnsigned: return parseUnsigned(input, NULL);
    case kInt: return parseInt(input, NULL);
    case kDouble: return parseDouble(input, NULL);
    default: return true;
    }
}

// ------------------------------------------------------------------- actions

bool isMsgLine(Widget w)
{
    return w && XtIsSubclass(w, xmtMsgLineWidgetClass);
}

void EndInput(Widget w, XEvent *, String *, Cardinal *)
{
    if (!isMsgLine(w)) return;
    XmtMsgLinePart *p = part(w);
    std::string input = inputPart(w);
    if (p->request && !answers(p->request->kind, input)) {
        XBell(XtDisplay(w), 0);
        return;
    }
    setCursor(w, XmTextGetLastPosition(w));
    if (p->request) {
        p->request->running = False;
    } else {
        p->input_start = XmTextGetLastPosition(w);
        XtCallCallbackList(w, p->input_callback, (XtPointer)input.c_str());
    }
    if (!w->core.being_destroyed) XFlush(XtDisplay(w));
}

void CancelInput(Widget w, XEvent *, String *, Cardinal *)
{
    if (!isMsgLine(w)) return;
    Request *r = part(w)->request;
    if (!r) return;
    r->running = False;
    r->cancelled = True;
}

void SaveCursorPos(Widget w, XEvent *, String *, Cardinal *)
{
    if (!isMsgLine(w)) return;
    XmtMsgLinePart *p = part(w);
    if (p->saved_cursor != -1) return;
    p->saved_cursor = XmTextGetInsertionPosition(w);
    p->program = True;
}

void RestoreCursorPos(Widget w, XEvent *, String *, Cardinal *)
{
    if (!isMsgLine(w)) return;
    XmtMsgLinePart *p = part(w);
    if (p->saved_cursor == -1) return;
    p->program = False;
    XmTextPosition start = inputStart(w);
    XmTextPosition left = 0, right = 0;
    bool selectionBefore = XmTextGetSelectionPosition(w, &left, &right) && left != right &&
                           (left < start || right < start);
    if (selectionBefore || XmTextGetInsertionPosition(w) < start) {
        XmTextPosition saved = p->saved_cursor;
        setCursor(w, saved < start ? start : saved);
    }
    p->saved_cursor = -1;
}

void BeginningOfLine(Widget w, XEvent *, String *, Cardinal *)
{
    if (!isMsgLine(w)) return;
    setCursor(w, inputStart(w));
}

// ------------------------------------------------------------------- methods

void applyAsync(Widget w, Boolean on)
{
    XmTextSetEditable(w, on);
    XtVaSetValues(w, XmNcursorPositionVisible, on, XmNtraversalOn, on, NULL);
}

void Initialize(Widget, Widget w, ArgList, Cardinal *)
{
    XmtMsgLinePart *p = part(w);
    XtOverrideTranslations(w, classTranslations);
    if (p->msg_line_translations) XtOverrideTranslations(w, p->msg_line_translations);
    p->input_start = 0;
    p->request = NULL;
    p->saved_cursor = -1;
    p->program = False;
    p->pending = kNone;
    p->timer = 0;
    p->hook = 0;
    p->hook_removal = False;
    p->removal_timer = 0;
    p->stack = new std::vector<StackEntry>();
    XtAddCallback(w, XmNmotionVerifyCallback, motionCheck, NULL);
    XtAddCallback(w, XmNmodifyVerifyCallback, modifyCheck, NULL);
    applyAsync(w, p->allow_async_input);
}

Boolean SetValues(Widget old, Widget, Widget w, ArgList, Cardinal *)
{
    XmtMsgLinePart *o = part(old);
    XmtMsgLinePart *p = part(w);
    if (p->allow_async_input != o->allow_async_input) applyAsync(w, p->allow_async_input);
    return False;
}

void Destroy(Widget w)
{
    XmtMsgLinePart *p = part(w);
    if (p->request) {
        p->request->running = False;
        p->request->cancelled = True;
        p->request->destroyed = True;
        p->request = NULL;
    }
    if (p->timer) XtRemoveTimeOut(p->timer);
    if (p->removal_timer) XtRemoveTimeOut(p->removal_timer);
    if (p->hook) XtRemoveActionHook(p->hook);
    p->timer = p->removal_timer = 0;
    p->hook = 0;
    delete p->stack;
    p->stack = NULL;
}

// ------------------------------------------------------------------- synchronous requests

void forgetFocus(Widget, XtPointer client, XtPointer)
{
    *(Widget *)client = NULL;
}

// Runs a request of the given kind. True when the user ended it; the input part is then in
// answer and the input start has moved past it.
bool request(Widget w, int kind, std::string *answer, int *typed)
{
    XmtMsgLinePart *p = part(w);
    flush(w);
    if (p->request) return false;
    Request r;
    r.running = True;
    r.cancelled = False;
    r.destroyed = False;
    r.kind = kind;
    r.typed = 0;
    p->request = &r;
    bool async = p->allow_async_input;
    if (!async) applyAsync(w, True);

    Widget focus = XmGetFocusWidget(w);
    if (focus == w) focus = NULL;
    if (focus) XtAddCallback(focus, XtNdestroyCallback, forgetFocus, &focus);
    XmProcessTraversal(w, XmTRAVERSE_CURRENT);
    XtAddGrab(w, True, False);
    // The wait ends when the user answers or cancels, or when the line is destroyed (the
    // line's memory may be gone by then: only the request record is looked at).
    XtAppContext app = XtWidgetToApplicationContext(w);
    Display *display = XtDisplay(w);
    while (r.running) XtAppProcessEvent(app, XtIMAll);
    if (r.destroyed) {
        XSync(display, False);
        // The grab went with the line.
        if (focus) XtRemoveCallback(focus, XtNdestroyCallback, forgetFocus, &focus);
        return false;
    }
    p->request = NULL;
    XSync(display, False);
    XmUpdateDisplay(w);
    XtRemoveGrab(w);
    if (focus) {
        XtRemoveCallback(focus, XtNdestroyCallback, forgetFocus, &focus);
        XmProcessTraversal(focus, XmTRAVERSE_CURRENT);
    }
    if (!async && !p->allow_async_input) applyAsync(w, False);

    if (r.cancelled) {
        ProgramChange change(w);
        XmTextReplace(w, inputStart(w), XmTextGetLastPosition(w), (char *)"");
        XFlush(XtDisplay(w));
        return false;
    }
    *answer = inputPart(w);
    p->input_start = XmTextGetLastPosition(w);
    if (typed) *typed = r.typed;
    return true;
}

}  // namespace

Widget XmtCreateMsgLine(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtMsgLineWidgetClass, parent, args, n);
}

void XmtMsgLineSet(Widget w, const char *message)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineSet");
    flush(w);
    setText(w, message, LONG_MAX, -1);
    XFlush(XtDisplay(w));
}

void XmtMsgLineAppend(Widget w, const char *message)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineAppend");
    flush(w);
    XmtMsgLinePart *p = part(w);
    const char *text = message ? message : "";
    XmTextPosition start = inputStart(w);
    XmTextPosition lastBefore = XmTextGetLastPosition(w);
    XmTextPosition cursor = XmTextGetInsertionPosition(w);
    {
        ProgramChange change(w);
        XmTextInsert(w, start, (char *)text);
    }
    XmTextPosition added = XmTextGetLastPosition(w) - lastBefore;
    p->input_start = start + added;
    // Typed input moves along with the message; a cursor before the input goes to its start.
    setCursor(w, cursor > start ? cursor + added : p->input_start);
    XFlush(XtDisplay(w));
}

void XmtMsgLinePrintf(Widget w, const char *format, ...)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLinePrintf");
    // Formatted whole, however long.
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    char small[1024];
    int length = vsnprintf(small, sizeof small, format ? format : "", args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if ((size_t)length < sizeof small) {
        va_end(again);
        XmtMsgLineAppend(w, small);
        return;
    }
    std::vector<char> big((size_t)length + 1);
    vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    XmtMsgLineAppend(w, big.data());
}

void XmtMsgLineClear(Widget w, int delay)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineClear");
    schedule(w, kClear, delay);
}

void XmtMsgLinePush(Widget w)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLinePush");
    XmtMsgLinePart *p = part(w);
    p->stack->push_back(StackEntry{wholeText(w), inputStart(w), XmTextGetInsertionPosition(w)});
}

void XmtMsgLinePop(Widget w, int delay)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLinePop");
    schedule(w, kPop, delay);
}

void XmtMsgLineSetInput(Widget w, const char *text)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineSetInput");
    flush(w);
    XmTextPosition start = inputStart(w);
    {
        ProgramChange change(w);
        XmTextReplace(w, start, XmTextGetLastPosition(w), (char *)(text ? text : ""));
    }
    setCursor(w, XmTextGetLastPosition(w));
}

String XmtMsgLineGetInput(Widget w)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineGetInput");
    return XtNewString(inputPart(w).c_str());
}

String XmtMsgLineGetString(Widget w, char *buffer, int size)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineGetString");
    std::string answer;
    if (!request(w, kString, &answer, NULL)) return NULL;
    if (buffer && size > 0) {
        size_t keep = answer.size() < (size_t)size ? answer.size() : (size_t)size - 1;
        memcpy(buffer, answer.data(), keep);
        buffer[keep] = '\0';
    }
    return buffer;
}

int XmtMsgLineGetChar(Widget w)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineGetChar");
    std::string answer;
    int typed = 0;
    if (!request(w, kChar, &answer, &typed)) return -1;
    return typed;
}

Boolean XmtMsgLineGetUnsigned(Widget w, unsigned *value)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineGetUnsigned");
    std::string answer;
    if (!request(w, kUnsigned, &answer, NULL)) return False;
    parseUnsigned(answer, value);
    return True;
}

Boolean XmtMsgLineGetInt(Widget w, int *value)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineGetInt");
    std::string answer;
    if (!request(w, kInt, &answer, NULL)) return False;
    parseInt(answer, value);
    return True;
}

Boolean XmtMsgLineGetDouble(Widget w, double *value)
{
    XmtAssertWidgetClass(w, xmtMsgLineWidgetClass, "XmtMsgLineGetDouble");
    std::string answer;
    if (!request(w, kDouble, &answer, NULL)) return False;
    parseDouble(answer, value);
    return True;
}

void XmtRegisterMsgLine(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterWidgetConstructor((String) "XmtMsgLine", XmtCreateMsgLine);
}
