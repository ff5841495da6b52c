// The XmtInputField widget: committed input apart from the typed text, patterns, overstrike,
// verification, error display and buffer and target symbols.
#include "XmtInputField.h"
#include "XmtCreate.h"
#include "XmtLayoutP.h"
#include "XmtSymbols.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/PrimitiveP.h>
#include <Xm/Text.h>
#include <Xm/TextP.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const Pixel kUnsetPixel = ~(Pixel)0;

typedef struct {
    // resources
    String input;
    String pattern;
    Boolean match_all;
    Boolean overstrike;
    String buffer_symbol_name;
    String target_symbol_name;
    Boolean auto_insert;
    Boolean auto_delete;
    Boolean beep_on_error;
    Boolean replace_on_error;
    Boolean highlight_on_error;
    String error_string;
    Pixel error_foreground;
    Pixel error_background;
    XtCallbackList input_callback;
    XtCallbackList verify_callback;
    XtCallbackList error_callback;
    // private
    int pattern_length;
    int max_length;        // effective maximum, -1 unlimited
    Boolean changed;       // the text changed since the last commit
    Boolean marker_armed;  // the change marker is registered
    Boolean showing;       // the field itself is setting the text
    int literals;          // literal characters just inserted automatically
    Boolean error_shown;
    Boolean highlighted;   // the error is shown as a secondary selection
    Boolean colors_saved;  // the error is shown in the error colours
    String saved_text;     // the user's text while an error text is shown
    Pixel saved_foreground;
    Pixel saved_background;
    XmtSymbol buffer_symbol;
    XmtSymbol target_symbol;
    Boolean setting;  // the field itself sets the buffer symbol
    XtIntervalId timer;
} XmtInputFieldPart;

typedef struct _XmtInputFieldRec {
    CorePart core;
    XmPrimitivePart primitive;
    XmTextPart text;
    XmtInputFieldPart input_field;
} XmtInputFieldRec, *XmtInputFieldWidget;

typedef struct {
    XtPointer extension;
} XmtInputFieldClassPart;

typedef struct _XmtInputFieldClassRec {
    CoreClassPart core_class;
    XmPrimitiveClassPart primitive_class;
    XmTextClassPart text_class;
    XmtInputFieldClassPart input_field_class;
} XmtInputFieldClassRec;

const char *kName = "XmtInputField";

#define Offset(field) XtOffsetOf(XmtInputFieldRec, input_field.field)
XtResource resources[] = {
    {(String)XmtNinput, (String)XmtCInput, (String)XtRString, sizeof(String), Offset(input),
     (String)XtRImmediate, NULL},
    {(String)XmtNpattern, (String)XmtCPattern, (String)XtRString, sizeof(String), Offset(pattern),
     (String)XtRImmediate, NULL},
    {(String)XmtNmatchAll, (String)XmtCMatchAll, (String)XtRBoolean, sizeof(Boolean),
     Offset(match_all), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNoverstrike, (String)XmtCOverstrike, (String)XtRBoolean, sizeof(Boolean),
     Offset(overstrike), (String)XtRImmediate, (XtPointer)False},
    {(String)XmtNbufferSymbolName, (String)XmtCBufferSymbolName, (String)XtRString, sizeof(String),
     Offset(buffer_symbol_name), (String)XtRImmediate, NULL},
    {(String)XmtNtargetSymbolName, (String)XmtCTargetSymbolName, (String)XtRString, sizeof(String),
     Offset(target_symbol_name), (String)XtRImmediate, NULL},
    {(String)XmtNautoInsert, (String)XmtCAutoInsert, (String)XtRBoolean, sizeof(Boolean),
     Offset(auto_insert), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNautoDelete, (String)XmtCAutoDelete, (String)XtRBoolean, sizeof(Boolean),
     Offset(auto_delete), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNbeepOnError, (String)XmtCBeepOnError, (String)XtRBoolean, sizeof(Boolean),
     Offset(beep_on_error), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNreplaceOnError, (String)XmtCReplaceOnError, (String)XtRBoolean, sizeof(Boolean),
     Offset(replace_on_error), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNhighlightOnError, (String)XmtCHighlightOnError, (String)XtRBoolean,
     sizeof(Boolean), Offset(highlight_on_error), (String)XtRImmediate, (XtPointer)False},
    {(String)XmtNerrorString, (String)XmtCErrorString, (String)XtRString, sizeof(String),
     Offset(error_string), (String)XtRImmediate, NULL},
    {(String)XmtNerrorForeground, (String)XmtCErrorForeground, (String)XtRPixel, sizeof(Pixel),
     Offset(error_foreground), (String)XtRImmediate, (XtPointer)kUnsetPixel},
    {(String)XmtNerrorBackground, (String)XmtCErrorBackground, (String)XtRPixel, sizeof(Pixel),
     Offset(error_background), (String)XtRImmediate, (XtPointer)kUnsetPixel},
    {(String)XmtNinputCallback, (String)XtCCallback, (String)XtRCallback, sizeof(XtCallbackList),
     Offset(input_callback), (String)XtRImmediate, NULL},
    {(String)XmtNverifyCallback, (String)XtCCallback, (String)XtRCallback, sizeof(XtCallbackList),
     Offset(verify_callback), (String)XtRImmediate, NULL},
    {(String)XmtNerrorCallback, (String)XtCCallback, (String)XtRCallback, sizeof(XtCallbackList),
     Offset(error_callback), (String)XtRImmediate, NULL},
    {(String)XmNnavigationType, (String)XmCNavigationType, (String)XmRNavigationType,
     sizeof(unsigned char), XtOffsetOf(XmtInputFieldRec, primitive.navigation_type),
     (String)XtRImmediate, (XtPointer)XmNONE},
};
#undef Offset

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);
void OverstrikeAction(Widget w, XEvent *event, String *params, Cardinal *num_params);

XtActionsRec actions[] = {{(String) "overstrike", OverstrikeAction}};

}  // namespace

static XmtInputFieldClassRec xmtInputFieldClassRec = {
    {
        (WidgetClass)&xmTextClassRec,  // superclass
        (String) "XmtInputField",      // class_name
        sizeof(XmtInputFieldRec),      // widget_size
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

WidgetClass xmtInputFieldWidgetClass = (WidgetClass)&xmtInputFieldClassRec;

namespace {

XmtInputFieldPart *part(Widget w)
{
    return &((XmtInputFieldWidget)w)->input_field;
}

void ClassInitialize()
{
    xmt::inheritTraits(xmtInputFieldWidgetClass, xmTextWidgetClass);
}

bool byUser(XmTextVerifyCallbackStruct *cbs)
{
    return cbs->event != NULL;
}

// Shows a text in the field (the field's own change, not the user's).
void showText(Widget w, const char *text)
{
    XmtInputFieldPart *p = part(w);
    Boolean saved = p->showing;
    p->showing = True;
    if (!text || !*text) {
        Boolean autoShow = True;
        XtVaGetValues(w, XmNautoShowCursorPosition, &autoShow, NULL);
        XtVaSetValues(w, XmNautoShowCursorPosition, False, NULL);
        XmTextSetString(w, (char *)"");
        XtVaSetValues(w, XmNautoShowCursorPosition, autoShow, NULL);
    } else {
        XmTextSetString(w, (char *)text);
    }
    p->showing = saved;
}

void cursorToEnd(Widget w)
{
    XmTextSetInsertionPosition(w, XmTextGetLastPosition(w));
}

// ------------------------------------------------------------------- change marker

void changeMarker(Widget w, XtPointer, XtPointer);

void armChangeMarker(Widget w)
{
    XmtInputFieldPart *p = part(w);
    if (p->marker_armed) return;
    p->marker_armed = True;
    XtAddCallback(w, XmNvalueChangedCallback, changeMarker, NULL);
}

void changeMarker(Widget w, XtPointer, XtPointer)
{
    XmtInputFieldPart *p = part(w);
    if (p->showing) return;
    p->changed = True;
    p->marker_armed = False;
    XtRemoveCallback(w, XmNvalueChangedCallback, changeMarker, NULL);
}

// ------------------------------------------------------------------- typing checks

void overstrikeCheck(Widget w, XtPointer, XtPointer call)
{
    XmTextVerifyCallbackStruct *cbs = (XmTextVerifyCallbackStruct *)call;
    if (!byUser(cbs) || !cbs->doit || !cbs->text || cbs->text->length <= 0) return;
    XmtInputFieldPart *p = part(w);
    XmTextPosition end = cbs->startPos + cbs->text->length;
    if (p->max_length >= 0 && end > p->max_length) {
        cbs->doit = False;
        return;
    }
    XmTextPosition last = XmTextGetLastPosition(w);
    cbs->endPos = end < last ? end : last;
}

bool isPatternLetter(char c)
{
    return c && strchr("aAbBcCd", c) != NULL;
}

void advanceCursor(XtPointer client, XtIntervalId *)
{
    Widget w = (Widget)client;
    XmtInputFieldPart *p = part(w);
    p->timer = 0;
    if (p->literals > 0) {
        XmTextSetInsertionPosition(w, XmTextGetInsertionPosition(w) + p->literals);
        p->literals = 0;
    }
}

void patternCheck(Widget w, XtPointer, XtPointer call)
{
    XmTextVerifyCallbackStruct *cbs = (XmTextVerifyCallbackStruct *)call;
    XmtInputFieldPart *p = part(w);
    if (!byUser(cbs) || !cbs->doit || !p->pattern) return;
    XmTextPosition last = XmTextGetLastPosition(w);
    if (cbs->text && cbs->text->length > 0) {
        if (!p->overstrike && cbs->startPos != last) {
            cbs->doit = False;
            return;
        }
        std::string out;
        int literals = 0;
        long pos = cbs->startPos;
        for (int i = 0; i < cbs->text->length; ++i) {
            char c = cbs->text->ptr[i];
            for (;;) {
                if (pos >= p->pattern_length) {
                    cbs->doit = False;
                    return;
                }
                char pc = p->pattern[pos];
                bool ok = true;
                switch (pc) {
                case 'a': ok = isalpha((unsigned char)c); break;
                case 'A':
                    ok = isalpha((unsigned char)c);
                    c = (char)toupper((unsigned char)c);
                    break;
                case 'b': ok = isalnum((unsigned char)c); break;
                case 'B':
                    ok = isalnum((unsigned char)c);
                    c = (char)toupper((unsigned char)c);
                    break;
                case 'c': break;
                case 'C': c = (char)toupper((unsigned char)c); break;
                case 'd': ok = isdigit((unsigned char)c); break;
                default:
                    if (c != pc) {
                        if (!p->auto_insert) {
                            cbs->doit = False;
                            return;
                        }
                        out += pc;
                        ++literals;
                        ++pos;
                        continue;  // the typed character meets the next pattern character
                    }
                    break;
                }
                if (!ok) {
                    cbs->doit = False;
                    return;
                }
                out += c;
                ++pos;
                break;
            }
        }
        if (out.size() != (size_t)cbs->text->length ||
            memcmp(out.data(), cbs->text->ptr, out.size())) {
            char *buffer = XtMalloc((Cardinal)out.size() + 1);
            memcpy(buffer, out.c_str(), out.size() + 1);
            cbs->text->ptr = buffer;
            cbs->text->length = (int)out.size();
        }
        if (literals > 0) {
            p->literals = literals;
            if (p->timer) XtRemoveTimeOut(p->timer);
            p->timer = XtAppAddTimeOut(XtWidgetToApplicationContext(w), 0, advanceCursor, w);
        }
        if (p->overstrike) {
            XmTextPosition end = cbs->startPos + cbs->text->length;
            cbs->endPos = end < last ? end : last;
        }
    } else if (cbs->startPos < cbs->endPos) {
        if (cbs->endPos != last) {
            cbs->doit = False;
            return;
        }
        if (p->auto_delete)
            while (cbs->startPos > 0 && cbs->startPos < p->pattern_length &&
                   !isPatternLetter(p->pattern[cbs->startPos]))
                cbs->startPos--;
    }
}

// ------------------------------------------------------------------- symbols

void bufferChanged(XmtSymbol, XtPointer client, XtArgVal value);

void bindSymbols(Widget w)
{
    XmtInputFieldPart *p = part(w);
    p->buffer_symbol = NULL;
    p->target_symbol = NULL;
    if (p->buffer_symbol_name) {
        XmtSymbol s = XmtLookupSymbol(p->buffer_symbol_name);
        if (!s)
            XmtWarningMsg(kName, "badBSymbol", "%s: buffer symbol '%s' is undefined.", XtName(w),
                          p->buffer_symbol_name);
        else if (strcmp(XmtSymbolType(s), XmtRBuffer) != 0)
            XmtWarningMsg(kName, "symbolType",
                          "%s: buffer symbol '%s' has wrong type;\n\tshould be XmtRBuffer.",
                          XtName(w), p->buffer_symbol_name);
        else {
            p->buffer_symbol = s;
            XmtSymbolAddCallback(s, bufferChanged, (XtPointer)w);
        }
    }
    if (p->target_symbol_name) {
        XmtSymbol s = XmtLookupSymbol(p->target_symbol_name);
        if (!s)
            XmtWarningMsg(kName, "badTSymbol", "%s: target symbol '%s' is undefined.", XtName(w),
                          p->target_symbol_name);
        else
            p->target_symbol = s;
    }
}

void unbindSymbols(Widget w)
{
    XmtInputFieldPart *p = part(w);
    if (p->buffer_symbol) XmtSymbolRemoveCallback(p->buffer_symbol, bufferChanged, (XtPointer)w);
    p->buffer_symbol = NULL;
    p->target_symbol = NULL;
}

// The most characters the buffer symbol holds (its size less the terminator), or -1.
int bufferLimit(XmtInputFieldPart *p)
{
    if (!p->buffer_symbol) return -1;
    int size = XmtSymbolSize(p->buffer_symbol);
    return size > 0 ? size - 1 : 0;
}

void setBuffer(XmtInputFieldPart *p, const char *text)
{
    if (!p->buffer_symbol) return;
    p->setting = True;
    XmtSymbolSetValue(p->buffer_symbol, (XtArgVal)(text ? text : ""));
    p->setting = False;
}

// Stores without the target check: the target, then the buffer whatever the target's result.
// A text longer than the buffer holds is cut to it with a warning, in the field as well, so
// that the field and the buffer agree.
void storeUnchecked(Widget w)
{
    XmtInputFieldPart *p = part(w);
    int limit = bufferLimit(p);
    if (limit >= 0 && p->input && (int)strlen(p->input) > limit) {
        XmtWarningMsg(kName, "trunc",
                      "The input value is %d characters long\n\tand does not fit into a buffer %d "
                      "characters long.\n\tThe trailing characters have been truncated.",
                      (int)strlen(p->input), limit + 1);
        p->input[limit] = '\0';
    }
    const char *text = p->input ? p->input : "";
    if (p->target_symbol)
        XmtSymbolSetTypedValue(w, p->target_symbol, XtRString, (XtArgVal)text,
                               (Cardinal)strlen(text) + 1);
    setBuffer(p, text);
}

void replaceInput(XmtInputFieldPart *p, const char *text)
{
    String copy = text ? XtNewString(text) : NULL;
    XtFree(p->input);
    p->input = copy;
}

void bufferChanged(XmtSymbol s, XtPointer client, XtArgVal)
{
    Widget w = (Widget)client;
    XmtInputFieldPart *p = part(w);
    if (p->setting) return;
    char *text = NULL;
    XmtSymbolGetValue(s, (XtPointer)&text);
    replaceInput(p, text ? text : "");
    showText(w, p->input);
    if (p->target_symbol)
        XmtSymbolSetTypedValue(w, p->target_symbol, XtRString, (XtArgVal)p->input,
                               (Cardinal)strlen(p->input) + 1);
}

// ------------------------------------------------------------------- errors

void clearError(Widget w, XtPointer, XtPointer);

void registerClearing(Widget w, bool on)
{
    const char *lists[] = {XmNvalueChangedCallback, XmNfocusCallback, XmNactivateCallback};
    for (const char *l : lists) {
        if (on)
            XtAddCallback(w, (String)l, clearError, NULL);
        else
            XtRemoveCallback(w, (String)l, clearError, NULL);
    }
}

void showLastGood(Widget w)
{
    XmtInputFieldPart *p = part(w);
    showText(w, p->input);
    cursorToEnd(w);
    p->changed = False;
    armChangeMarker(w);
}

void handleError(Widget w, const char *text)
{
    XmtInputFieldPart *p = part(w);
    if (p->error_shown) return;
    XmtInputFieldCallbackStruct cbs;
    cbs.input = (String)text;
    cbs.okay = False;
    XtCallCallbackList(w, p->error_callback, &cbs);
    if (cbs.okay) return;
    if (p->beep_on_error) XBell(XtDisplay(w), 0);
    if (p->error_string) {
        if (!p->replace_on_error) {
            XtFree(p->saved_text);
            p->saved_text = XtNewString(text ? text : "");
        }
        showText(w, p->error_string);
        cursorToEnd(w);
    } else if (p->highlight_on_error) {
        bool noColors = p->error_foreground == kUnsetPixel && p->error_background == kUnsetPixel;
        if (noColors || w->core.depth < 2) {
            XmTextSetHighlight(w, 0, XmTextGetLastPosition(w), XmHIGHLIGHT_SECONDARY_SELECTED);
            p->highlighted = True;
        } else {
            XtVaGetValues(w, XmNforeground, &p->saved_foreground, XmNbackground,
                          &p->saved_background, NULL);
            if (p->error_background != kUnsetPixel)
                XtVaSetValues(w, XmNbackground, p->error_background, NULL);
            if (p->error_foreground != kUnsetPixel)
                XtVaSetValues(w, XmNforeground, p->error_foreground, NULL);
            p->colors_saved = True;
        }
    } else if (p->replace_on_error) {
        showLastGood(w);
    }
    if (p->error_string || p->highlight_on_error) {
        p->error_shown = True;
        registerClearing(w, true);
    }
}

void clearError(Widget w, XtPointer, XtPointer)
{
    XmtInputFieldPart *p = part(w);
    if (p->showing || !p->error_shown) return;
    registerClearing(w, false);
    p->error_shown = False;
    if (p->error_string) {
        if (p->replace_on_error) {
            showLastGood(w);
        } else {
            showText(w, p->saved_text);
            cursorToEnd(w);
        }
        XtFree(p->saved_text);
        p->saved_text = NULL;
    } else {
        if (p->highlighted) {
            XmTextSetHighlight(w, 0, XmTextGetLastPosition(w), XmHIGHLIGHT_NORMAL);
            p->highlighted = False;
        }
        if (p->colors_saved) {
            XtVaSetValues(w, XmNforeground, p->saved_foreground, XmNbackground, p->saved_background,
                          NULL);
            p->colors_saved = False;
        }
        if (p->replace_on_error) showLastGood(w);
    }
}

// ------------------------------------------------------------------- commit

void commit(Widget w, XtPointer, XtPointer)
{
    XmtInputFieldPart *p = part(w);
    if (p->error_shown || !p->changed) return;
    char *typed = XmTextGetString(w);
    std::string text = typed ? typed : "";
    XtFree(typed);
    bool ok = true;
    if (p->pattern && p->match_all && (int)text.size() != p->pattern_length) ok = false;
    if (ok) {
        XmtInputFieldCallbackStruct cbs;
        cbs.input = (String)text.c_str();
        cbs.okay = True;
        XtCallCallbackList(w, p->verify_callback, &cbs);
        if (!cbs.okay) {
            ok = false;
        } else if (cbs.input != text.c_str()) {
            text = cbs.input ? cbs.input : "";
            showText(w, text.c_str());
            cursorToEnd(w);
        }
    }
    if (ok) {
        int limit = bufferLimit(p);
        if (limit >= 0 && (int)text.size() > limit) ok = false;
    }
    if (ok && p->target_symbol)
        ok = XmtSymbolSetTypedValue(w, p->target_symbol, XtRString, (XtArgVal)text.c_str(),
                                    (Cardinal)text.size() + 1);
    if (!ok) {
        handleError(w, text.c_str());
        return;
    }
    setBuffer(p, text.c_str());
    p->changed = False;
    armChangeMarker(w);
    replaceInput(p, text.c_str());
    XtCallCallbackList(w, p->input_callback, (XtPointer)p->input);
}

// ------------------------------------------------------------------- lengths and sensitivity

void applyMaxLength(Widget w)
{
    XmtInputFieldPart *p = part(w);
    int max = (p->overstrike || p->max_length < 0) ? INT_MAX : p->max_length;
    XmTextSetMaxLength(w, max);
}

int defaultMaxLength(XmtInputFieldPart *p)
{
    if (p->pattern) return p->pattern_length;
    if (p->buffer_symbol) return bufferLimit(p);
    return -1;
}

void setLayoutSensitive(Widget w)
{
    Widget parent = XtParent(w);
    if (!parent || !XtIsSubclass(parent, xmtLayoutWidgetClass) || !w->core.constraints) return;
    Boolean sensitive = XtIsSensitive(w);
    XmtLayoutConstraintsOf(w)->sensitive = sensitive;
    if (XtIsRealized(parent)) XClearArea(XtDisplay(parent), XtWindow(parent), 0, 0, 0, 0, True);
}

// ------------------------------------------------------------------- methods

void Initialize(Widget, Widget w, ArgList, Cardinal *)
{
    XmtInputFieldPart *p = part(w);
    p->changed = False;
    p->marker_armed = False;
    p->showing = False;
    p->literals = 0;
    p->error_shown = p->highlighted = p->colors_saved = False;
    p->saved_text = NULL;
    p->setting = False;
    p->timer = 0;
    p->buffer_symbol = p->target_symbol = NULL;

    // 1. symbols
    if (p->buffer_symbol_name) p->buffer_symbol_name = XtNewString(p->buffer_symbol_name);
    if (p->target_symbol_name) p->target_symbol_name = XtNewString(p->target_symbol_name);
    bindSymbols(w);
    // 2. input
    if (p->input) {
        p->input = XtNewString(p->input);
        storeUnchecked(w);
    } else if (p->buffer_symbol) {
        char *text = NULL;
        XmtSymbolGetValue(p->buffer_symbol, (XtPointer)&text);
        p->input = XtNewString(text ? text : "");
    }
    // 3. pattern
    if (p->pattern) p->pattern = XtNewString(p->pattern);
    p->pattern_length = p->pattern ? (int)strlen(p->pattern) : 0;
    // 4. effective maximum
    int textMax = INT_MAX;
    XtVaGetValues(w, XmNmaxLength, &textMax, NULL);
    p->max_length = textMax != INT_MAX ? textMax : defaultMaxLength(p);
    applyMaxLength(w);
    // 5. sensitivity
    if (!XtIsSensitive(w)) setLayoutSensitive(w);
    // 6. show
    showText(w, p->input);
    // 7. callbacks
    XtAddCallback(w, XmNactivateCallback, commit, NULL);
    XtAddCallback(w, XmNlosingFocusCallback, commit, NULL);
    armChangeMarker(w);
    if (p->overstrike) XtAddCallback(w, XmNmodifyVerifyCallback, overstrikeCheck, NULL);
    if (p->pattern) XtAddCallback(w, XmNmodifyVerifyCallback, patternCheck, NULL);
}

bool changedString(const char *a, const char *b)
{
    if (a == b) return false;
    if (!a || !b) return true;
    return strcmp(a, b) != 0;
}

bool argsSet(ArgList args, Cardinal n, const char *name)
{
    for (Cardinal i = 0; i < n; ++i)
        if (strcmp(args[i].name, name) == 0) return true;
    return false;
}

Boolean SetValues(Widget old, Widget, Widget w, ArgList args, Cardinal *num_args)
{
    XmtInputFieldPart *o = part(old);
    XmtInputFieldPart *p = part(w);
    bool newBuffer = false;
    if (p->buffer_symbol_name != o->buffer_symbol_name ||
        p->target_symbol_name != o->target_symbol_name) {
        // The old bindings belong to the old names.
        p->buffer_symbol = o->buffer_symbol;
        unbindSymbols(w);
        newBuffer = changedString(p->buffer_symbol_name, o->buffer_symbol_name);
        if (p->buffer_symbol_name != o->buffer_symbol_name) {
            p->buffer_symbol_name =
                p->buffer_symbol_name ? XtNewString(p->buffer_symbol_name) : NULL;
            XtFree(o->buffer_symbol_name);
        }
        if (p->target_symbol_name != o->target_symbol_name) {
            p->target_symbol_name =
                p->target_symbol_name ? XtNewString(p->target_symbol_name) : NULL;
            XtFree(o->target_symbol_name);
        }
        bindSymbols(w);
    }
    if (p->input != o->input) {
        p->input = p->input ? XtNewString(p->input) : NULL;
        XtFree(o->input);
        // Stored first: a text too long for the buffer is cut before it is shown.
        storeUnchecked(w);
        showText(w, p->input);
    }
    if (p->overstrike != o->overstrike) {
        if (p->overstrike)
            XtAddCallback(w, XmNmodifyVerifyCallback, overstrikeCheck, NULL);
        else
            XtRemoveCallback(w, XmNmodifyVerifyCallback, overstrikeCheck, NULL);
    }
    bool newPattern = p->pattern != o->pattern;
    if (newPattern) {
        p->pattern = p->pattern ? XtNewString(p->pattern) : NULL;
        if (p->pattern && !o->pattern)
            XtAddCallback(w, XmNmodifyVerifyCallback, patternCheck, NULL);
        if (!p->pattern && o->pattern)
            XtRemoveCallback(w, XmNmodifyVerifyCallback, patternCheck, NULL);
        XtFree(o->pattern);
        p->pattern_length = p->pattern ? (int)strlen(p->pattern) : 0;
    }
    int oldMax = o->max_length;
    if (argsSet(args, *num_args, XmNmaxLength)) {
        int textMax = INT_MAX;
        XtVaGetValues(w, XmNmaxLength, &textMax, NULL);
        p->max_length = textMax;
    } else if (newPattern && p->pattern) {
        p->max_length = p->pattern_length;
    } else if (newBuffer && p->buffer_symbol) {
        p->max_length = bufferLimit(p);
    }
    if (p->max_length != oldMax || p->overstrike != o->overstrike) applyMaxLength(w);
    if (XtIsSensitive(w) != XtIsSensitive(old)) setLayoutSensitive(w);
    return False;
}

void Destroy(Widget w)
{
    XmtInputFieldPart *p = part(w);
    if (p->timer) XtRemoveTimeOut(p->timer);
    unbindSymbols(w);
    XtFree(p->input);
    XtFree(p->pattern);
    XtFree(p->buffer_symbol_name);
    XtFree(p->target_symbol_name);
    XtFree(p->saved_text);
}

void OverstrikeAction(Widget w, XEvent *, String *params, Cardinal *num_params)
{
    if (!XtIsSubclass(w, xmtInputFieldWidgetClass)) return;
    Boolean on;
    if (num_params && *num_params == 1) {
        const char *word = params[0] ? params[0] : "";
        on = word[0] != '\0' && word[1] == 'n';
    } else {
        on = !part(w)->overstrike;
    }
    XtVaSetValues(w, XmtNoverstrike, on, NULL);
}

}  // namespace

Widget XmtCreateInputField(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtInputFieldWidgetClass, parent, args, n);
}

String XmtInputFieldGetString(Widget w)
{
    XmtAssertWidgetClass(w, xmtInputFieldWidgetClass, "XmtInputFieldGetString");
    return part(w)->input;
}

void XmtInputFieldSetString(Widget w, const char *text)
{
    XmtAssertWidgetClass(w, xmtInputFieldWidgetClass, "XmtInputFieldSetString");
    XmtInputFieldPart *p = part(w);
    replaceInput(p, text);
    storeUnchecked(w);
    showText(w, p->input);
}

// ------------------------------------------------------------------- dialog value binding

namespace {

XrmQuark qString, qBuffer, qShort, qPosition, qDimension, qInt, qCardinal, qFloat, qDouble;

void makeQuarks()
{
    static bool done = false;
    if (done) return;
    done = true;
    qString = XrmPermStringToQuark(XtRString);
    qBuffer = XrmPermStringToQuark(XmtRBuffer);
    qShort = XrmPermStringToQuark(XtRShort);
    qPosition = XrmPermStringToQuark(XtRPosition);
    qDimension = XrmPermStringToQuark(XtRDimension);
    qInt = XrmPermStringToQuark(XtRInt);
    qCardinal = XrmPermStringToQuark(XtRCardinal);
    qFloat = XrmPermStringToQuark(XtRFloat);
    qDouble = XrmPermStringToQuark("Double");
}

}  // namespace

void _XmtInputFieldSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    makeQuarks();
    char buf[64];
    if (type == qString) {
        XmtInputFieldSetString(w, *(String *)address);
        return;
    }
    if (type == qBuffer) {
        // A character array of the given size, not necessarily terminated within it.
        std::string text((const char *)address, strnlen((const char *)address, size));
        XmtInputFieldSetString(w, text.c_str());
        return;
    }
    if (type == qShort || type == qPosition)
        snprintf(buf, sizeof buf, "%d", (int)*(short *)address);
    else if (type == qDimension)
        snprintf(buf, sizeof buf, "%u", (unsigned)*(unsigned short *)address);
    else if (type == qInt)
        snprintf(buf, sizeof buf, "%d", *(int *)address);
    else if (type == qCardinal)
        snprintf(buf, sizeof buf, "%u", *(unsigned *)address);
    else if (type == qFloat)
        snprintf(buf, sizeof buf, "%g", (double)*(float *)address);
    else if (type == qDouble)
        snprintf(buf, sizeof buf, "%g", *(double *)address);
    else {
        XmtWarningMsg(kName, "setvalue",
                      "Type mismatch:\n\tCan't set value from resource of type '%s'.  String or "
                      "Buffer expected.",
                      XrmQuarkToString(type));
        return;
    }
    XmtInputFieldSetString(w, buf);
}

void _XmtInputFieldGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    makeQuarks();
    const char *input = XmtInputFieldGetString(w);
    if (type == qString) {
        *(String *)address = (String)input;
        return;
    }
    const char *text = input ? input : "";
    if (type == qBuffer) {
        if (size == 0) return;
        size_t len = strlen(text);
        size_t keep = len < size ? len : size - 1;
        memcpy(address, text, keep);
        ((char *)address)[keep] = '\0';
        if (len >= size)
            XmtWarningMsg(kName, "trunc",
                          "The input value is %d characters long\n\tand does not fit into a "
                          "buffer %d characters long.\n\tThe trailing characters have been "
                          "truncated.",
                          (int)len, (int)size);
        return;
    }
    if (type == qShort || type == qPosition || type == qDimension)
        *(short *)address = (short)strtol(text, NULL, 10);
    else if (type == qInt || type == qCardinal)
        *(int *)address = (int)strtol(text, NULL, 10);
    else if (type == qFloat)
        *(float *)address = (float)strtod(text, NULL);
    else if (type == qDouble)
        *(double *)address = strtod(text, NULL);
    else
        XmtWarningMsg(kName, "getvalue",
                      "Type mismatch:\n\tCan't set input value on a resource of type '%s'.  "
                      "String or Buffer expected.",
                      XrmQuarkToString(type));
}

void XmtRegisterInputField(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    makeQuarks();
    static XmtWidgetType type = {(String) "XmtInputField", NULL,
                                 XmtCreateInputField,      _XmtInputFieldSetValue,
                                 _XmtInputFieldGetValue,   False};
    XmtRegisterWidgetTypes(&type, 1);
}
