// The XmtCli widget: a text widget that behaves like a terminal. Output goes above a protected
// input start, Return delivers the command, the history is browsed with the arrow keys, the
// pager stops long output behind a "more" label, and standard output and error or a given
// descriptor are shown as data arrives.
#include "XmtCli.h"
#include "XmtChooser.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtLookup.h"
#include "XmtShell.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/Display.h>
#include <Xm/Label.h>
#include <Xm/PrimitiveP.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/TextP.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A blocking read in progress; lives on the stack of XmtCliGets.
struct WaitRecord {
    Boolean waiting;
    Boolean destroyed;  // the widget went away while the read waited
    String line;
};

typedef struct {
    // resources
    Boolean save_history;
    String *history;
    short history_max_items;
    short history_num_items;
    short save_lines;
    String prompt;
    Boolean escape_newlines;
    Boolean page_mode;
    String page_string;
    Widget page_widget;  // the "more" label
    Boolean display_stdout;
    Boolean display_stderr;
    int fildes;
    XtCallbackList input_callback;
    XtTranslations cli_translations;
    // private
    XmTextPosition input_start;
    int lines;      // newlines in the text
    int page_mark;  // first line not yet shown by the pager
    Boolean paging;
    int pending_top;  // line to bring to the top once the current change is made, or -1
    WaitRecord *wait;
    short browse;  // history entry shown, -1 when not browsing
    int pipe_in, pipe_out;
    XtInputId pipe_id;
    XtInputId fildes_id;
    int saved_stdout, saved_stderr;
    XmTextPosition saved_cursor;
    Boolean internal;    // the widget itself changes the text
    Boolean continuing;  // the input so far ended in a backslash
    Widget blank;
} XmtCliPart;

typedef struct _XmtCliRec {
    CorePart core;
    XmPrimitivePart primitive;
    XmTextPart text;
    XmtCliPart cli;
} XmtCliRec, *XmtCliWidget;

typedef struct {
    XtPointer extension;
} XmtCliClassPart;

typedef struct _XmtCliClassRec {
    CoreClassPart core_class;
    XmPrimitiveClassPart primitive_class;
    XmTextClassPart text_class;
    XmtCliClassPart cli_class;
} XmtCliClassRec;

const char *kDefaultPageString = "-- Press Spacebar for More --";

// Which streams some XmtCli shows, process-wide.
Boolean stdoutShown = False;
Boolean stderrShown = False;

#define Offset(field) XtOffsetOf(XmtCliRec, cli.field)
XtResource resources[] = {
    {(String)XmtNsaveHistory, (String)XmtCSaveHistory, (String)XtRBoolean, sizeof(Boolean),
     Offset(save_history), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNhistory, (String)XmtCReadOnly, (String)XmtRStringList, sizeof(String *),
     Offset(history), (String)XtRImmediate, NULL},
    {(String)XmtNhistoryMaxItems, (String)XmtCHistoryMaxItems, (String)XtRShort, sizeof(short),
     Offset(history_max_items), (String)XtRImmediate, (XtPointer)50},
    {(String)XmtNhistoryNumItems, (String)XmtCHistoryNumItems, (String)XtRShort, sizeof(short),
     Offset(history_num_items), (String)XtRImmediate, (XtPointer)0},
    {(String)XmtNsaveLines, (String)XmtCSaveLines, (String)XtRShort, sizeof(short),
     Offset(save_lines), (String)XtRImmediate, (XtPointer)64},
    {(String)XmtNprompt, (String)XmtCPrompt, (String)XtRString, sizeof(String), Offset(prompt),
     (String)XtRImmediate, NULL},
    {(String)XmtNescapeNewlines, (String)XmtCEscapeNewlines, (String)XtRBoolean, sizeof(Boolean),
     Offset(escape_newlines), (String)XtRImmediate, (XtPointer)True},
    {(String)XmtNpageMode, (String)XmtCPageMode, (String)XtRBoolean, sizeof(Boolean),
     Offset(page_mode), (String)XtRImmediate, (XtPointer)False},
    {(String)XmtNpageString, (String)XmtCPageString, (String)XtRString, sizeof(String),
     Offset(page_string), (String)XtRImmediate, NULL},
    {(String)XmtNpageWidget, (String)XmtCReadOnly, (String)XtRWidget, sizeof(Widget),
     Offset(page_widget), (String)XtRImmediate, NULL},
    {(String)XmtNdisplayStdout, (String)XmtCDisplayStdout, (String)XtRBoolean, sizeof(Boolean),
     Offset(display_stdout), (String)XtRImmediate, (XtPointer)False},
    {(String)XmtNdisplayStderr, (String)XmtCDisplayStderr, (String)XtRBoolean, sizeof(Boolean),
     Offset(display_stderr), (String)XtRImmediate, (XtPointer)False},
    {(String)XmtNfildes, (String)XmtCFildes, (String)XtRInt, sizeof(int), Offset(fildes),
     (String)XtRImmediate, (XtPointer)-1},
    {(String)XmtNinputCallback, (String)XtCCallback, (String)XtRCallback, sizeof(XtCallbackList),
     Offset(input_callback), (String)XtRImmediate, NULL},
    {(String)XmtNcliTranslations, (String)XmtCCliTranslations, (String)XtRTranslationTable,
     sizeof(XtTranslations), Offset(cli_translations), (String)XtRImmediate, NULL},
    {(String)XmNeditMode, (String)XmCEditMode, (String)XmREditMode, sizeof(int),
     XtOffsetOf(XmtCliRec, text.edit_mode), (String)XtRImmediate, (XtPointer)XmMULTI_LINE_EDIT},
};
#undef Offset

// The toolkit takes the first entry that matches: the shifted arrows come before the plain ones,
// which do not exclude Shift.
const char classTranslationText[] =
    "Shift<Key>osfUp: scroll-backward()\n"
    "Shift<Key>osfDown: scroll-forward()\n"
    "~Ctrl ~Meta ~Alt<Key>osfUp: previous-command()\n"
    "~Ctrl ~Meta ~Alt<Key>osfDown: next-command()\n"
    "~Ctrl ~Meta ~Alt Shift<Btn1Down>: save-cursor-pos() extend-start()\n"
    "~Ctrl ~Meta ~Alt<Btn1Down>: save-cursor-pos() grab-focus()\n"
    "~Ctrl ~Meta ~Alt<Btn1Motion>: extend-adjust()\n"
    "~Ctrl ~Meta ~Alt<Btn1Up>: extend-end() restore-cursor-pos()\n"
    "~Ctrl ~Meta ~Alt<Btn2Down>: copy-primary()\n"
    "~Ctrl ~Meta ~Alt<Btn3Down>: save-cursor-pos() extend-start()\n"
    "~Ctrl ~Meta ~Alt<Btn3Motion>: extend-adjust()\n"
    "~Ctrl ~Meta ~Alt<Btn3Up>: extend-end() restore-cursor-pos()\n"
    "~Ctrl ~Meta ~Alt<Key>Return: page-or-end-input()\n"
    "~Ctrl ~Meta ~Alt<Key>osfActivate: page-or-end-input()\n"
    "~Ctrl ~Meta ~Alt<Key>space: page-or-space()";

// The page labels answer only the keys that act on the pager: they have none of the text
// widget's actions.
const char labelTranslationText[] = "Shift<Key>osfUp: scroll-backward()\n"
                                    "Shift<Key>osfDown: scroll-forward()\n"
                                    "~Ctrl ~Meta ~Alt<Key>Return: page-or-end-input()\n"
                                    "~Ctrl ~Meta ~Alt<Key>osfActivate: page-or-end-input()\n"
                                    "~Ctrl ~Meta ~Alt<Key>space: page-or-space()";

XtTranslations classTranslations = NULL;
XtTranslations labelTranslations = NULL;

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attributes);
void Resize(Widget w);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);

void PreviousCommand(Widget, XEvent *, String *, Cardinal *);
void NextCommand(Widget, XEvent *, String *, Cardinal *);
void ScrollForward(Widget, XEvent *, String *, Cardinal *);
void ScrollBackward(Widget, XEvent *, String *, Cardinal *);
void SaveCursorPos(Widget, XEvent *, String *, Cardinal *);
void RestoreCursorPos(Widget, XEvent *, String *, Cardinal *);
void PageOrEndInput(Widget, XEvent *, String *, Cardinal *);
void PageOrSpace(Widget, XEvent *, String *, Cardinal *);
void EndInput(Widget, XEvent *, String *, Cardinal *);
void BeginningOfLine(Widget, XEvent *, String *, Cardinal *);

XtActionsRec actions[] = {
    {(String) "previous-command", PreviousCommand},
    {(String) "next-command", NextCommand},
    {(String) "scroll-forward", ScrollForward},
    {(String) "scroll-backward", ScrollBackward},
    {(String) "save-cursor-pos", SaveCursorPos},
    {(String) "restore-cursor-pos", RestoreCursorPos},
    {(String) "page-or-end-input", PageOrEndInput},
    {(String) "page-or-space", PageOrSpace},
    {(String) "end-input", EndInput},
    {(String) "beginning-of-line", BeginningOfLine},
};

// The actions a page label can reach (the toolkit looks them up in the global table).
XtActionsRec labelActions[] = {
    {(String) "scroll-forward", ScrollForward},
    {(String) "scroll-backward", ScrollBackward},
    {(String) "page-or-end-input", PageOrEndInput},
    {(String) "page-or-space", PageOrSpace},
};

}  // namespace

static XmtCliClassRec xmtCliClassRec = {
    {
        (WidgetClass)&xmTextClassRec,  // superclass
        (String) "XmtCli",             // class_name
        sizeof(XmtCliRec),             // widget_size
        ClassInitialize,               // class_initialize
        NULL,                          // class_part_initialize
        False,                         // class_inited
        Initialize,                    // initialize
        NULL,                          // initialize_hook
        Realize,                       // realize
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
        Resize,                        // resize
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

WidgetClass xmtCliWidgetClass = (WidgetClass)&xmtCliClassRec;

namespace {

XmtCliPart *part(Widget w)
{
    return &((XmtCliWidget)w)->cli;
}

void ClassInitialize()
{
    xmt::inheritTraits(xmtCliWidgetClass, xmTextWidgetClass);
    classTranslations = XtParseTranslationTable(classTranslationText);
    labelTranslations = XtParseTranslationTable(labelTranslationText);
}

// The widget an action acts on: the command line itself, or the parent of a page label.
Widget cliOf(Widget w)
{
    while (w && !XtIsSubclass(w, xmtCliWidgetClass)) w = XtParent(w);
    return w;
}

std::string textOf(Widget w)
{
    char *t = XmTextGetString(w);
    std::string s = t ? t : "";
    XtFree(t);
    return s;
}

int countNewlines(const std::string &s, size_t from, size_t to)
{
    int n = 0;
    for (size_t i = from; i < to && i < s.size(); i++)
        if (s[i] == '\n') n++;
    return n;
}

// Visible rows of the text, at least 1.
int visibleRows(Widget w)
{
    short rows = 0;
    XtVaGetValues(w, XmNrows, &rows, NULL);
    return rows > 0 ? rows : 1;
}

int topLine(Widget w)
{
    std::string s = textOf(w);
    return countNewlines(s, 0, (size_t)XmTextGetTopCharacter(w));
}

void setTopLine(Widget w, int line)
{
    std::string s = textOf(w);
    size_t pos = 0;
    for (int n = 0; n < line && pos < s.size(); pos++)
        if (s[pos] == '\n') n++;
    XmTextSetTopCharacter(w, (XmTextPosition)pos);
}

void setCursor(Widget w, XmTextPosition pos)
{
    XmtCliPart *p = part(w);
    Boolean saved = p->internal;
    p->internal = True;
    XmTextSetInsertionPosition(w, pos);
    p->internal = saved;
}

// ------------------------------------------------------------------- page labels

void placeLabels(Widget w)
{
    XmtCliPart *p = part(w);
    if (!p->page_widget || !p->blank) return;
    XmtCliWidget cw = (XmtCliWidget)w;
    int top =
        cw->primitive.shadow_thickness + cw->primitive.highlight_thickness + cw->text.margin_height;
    int left =
        cw->primitive.shadow_thickness + cw->primitive.highlight_thickness + cw->text.margin_width;
    int line = p->page_widget->core.height;
    int y = top + (visibleRows(w) - 1) * line;
    int moreWidth = p->page_widget->core.width;
    int blankWidth = (int)w->core.width - left - moreWidth - left;
    if (blankWidth < 1) blankWidth = 1;
    XtConfigureWidget(p->page_widget, (Position)left, (Position)y, (Dimension)moreWidth,
                      (Dimension)line, 0);
    XtConfigureWidget(p->blank, (Position)(left + moreWidth), (Position)y, (Dimension)blankWidth,
                      (Dimension)line, 0);
}

void showLabels(Widget w)
{
    XmtCliPart *p = part(w);
    if (!p->page_widget || !XtIsRealized(p->page_widget)) return;
    placeLabels(w);
    XMapRaised(XtDisplay(w), XtWindow(p->page_widget));
    XMapRaised(XtDisplay(w), XtWindow(p->blank));
}

void hideLabels(Widget w)
{
    XmtCliPart *p = part(w);
    if (!p->page_widget || !XtIsRealized(p->page_widget)) return;
    XUnmapWindow(XtDisplay(w), XtWindow(p->page_widget));
    XUnmapWindow(XtDisplay(w), XtWindow(p->blank));
}

void setPageString(Widget w)
{
    XmtCliPart *p = part(w);
    if (!p->page_widget) return;
    XmString s = XmtCreateXmString(p->page_string ? p->page_string : "");
    XtVaSetValues(p->page_widget, XmNlabelString, s, NULL);
    XmStringFree(s);
}

void createLabels(Widget w)
{
    XmtCliPart *p = part(w);
    if (p->page_widget) return;
    XmFontList fonts = NULL;
    Pixel fg = 0, bg = 0;
    XtVaGetValues(w, XmNfontList, &fonts, XmNforeground, &fg, XmNbackground, &bg, NULL);
    Arg args[10];
    Cardinal n = 0;
    XtSetArg(args[n], XmNmarginWidth, 0);
    n++;
    XtSetArg(args[n], XmNmarginHeight, 0);
    n++;
    XtSetArg(args[n], XmNshadowThickness, 0);
    n++;
    XtSetArg(args[n], XmNhighlightThickness, 0);
    n++;
    XtSetArg(args[n], XmNtraversalOn, False);
    n++;
    XtSetArg(args[n], XmNrecomputeSize, True);
    n++;
    XtSetArg(args[n], XmNfontList, fonts);
    n++;
    Cardinal common = n;
    XtSetArg(args[n], XmNforeground, bg);
    n++;
    XtSetArg(args[n], XmNbackground, fg);
    n++;
    p->page_widget = XtCreateWidget("more", xmLabelWidgetClass, w, args, n);
    setPageString(w);
    XmString space = XmStringCreateLocalized((char *)" ");
    n = common;
    XtSetArg(args[n], XmNlabelString, space);
    n++;
    XtSetArg(args[n], XmNforeground, fg);
    n++;
    XtSetArg(args[n], XmNbackground, bg);
    n++;
    p->blank = XtCreateWidget("blank", xmLabelWidgetClass, w, args, n);
    XmStringFree(space);
    XtOverrideTranslations(p->page_widget, labelTranslations);
    XtOverrideTranslations(p->blank, labelTranslations);
    if (XtIsRealized(w)) {
        XtRealizeWidget(p->page_widget);
        XtRealizeWidget(p->blank);
        placeLabels(w);
    }
}

void stopPaging(Widget w)
{
    XmtCliPart *p = part(w);
    p->paging = False;
    p->pending_top = -1;
    p->page_mark = p->lines;
    hideLabels(w);
}

// Only the user's moves of the scroll bar end paging: the bar also follows the widget's own
// scrolling, and then its callbacks run without an event of the user's.
void scrollBarMoved(Widget, XtPointer client, XtPointer call)
{
    XmScrollBarCallbackStruct *cbs = (XmScrollBarCallbackStruct *)call;
    if (cbs == NULL || cbs->event == NULL) return;
    stopPaging((Widget)client);
}

// ------------------------------------------------------------------- output

void showEnd(Widget w)
{
    XmTextShowPosition(w, XmTextGetLastPosition(w));
}

// Discards old output down to the last saveLines lines.
void trimOutput(Widget w)
{
    XmtCliPart *p = part(w);
    int keep = p->save_lines > 0 ? p->save_lines : 0;
    if (p->lines <= keep + keep / 2) return;
    std::string s = textOf(w);
    size_t limit = s.size();
    if ((XmTextPosition)limit > p->input_start) limit = (size_t)p->input_start;
    // Keep `keep` newlines of the output: cut after the (keep + 1)-th one counted back.
    size_t cut = 0;
    int seen = 0;
    for (size_t i = s.size(); i > 0; i--) {
        if (s[i - 1] == '\n' && ++seen == keep + 1) {
            cut = i;
            break;
        }
    }
    if (cut == 0 || cut > limit) return;
    int removed = countNewlines(s, 0, cut);
    XmTextPosition cursor = XmTextGetInsertionPosition(w);
    Boolean saved = p->internal;
    p->internal = True;
    XmTextDisableRedisplay(w);
    XmTextReplace(w, 0, (XmTextPosition)cut, (char *)"");
    p->input_start -= (XmTextPosition)cut;
    cursor -= (XmTextPosition)cut;
    XmTextSetInsertionPosition(w, cursor < p->input_start ? p->input_start : cursor);
    p->page_mark = p->page_mark > removed ? p->page_mark - removed : 0;
    p->lines -= removed;
    XmTextEnableRedisplay(w);
    p->internal = saved;
    if (!p->paging) showEnd(w);
}

void appendOutput(Widget w, const char *text, size_t length)
{
    XmtCliPart *p = part(w);
    if (length == 0) return;
    std::string chunk(text, length);
    // A NUL would end the text early: the toolkit takes NUL-terminated strings.
    for (char &c : chunk)
        if (c == '\0') c = ' ';
    Boolean saved = p->internal;
    p->internal = True;
    // Positions count characters, which need not be bytes.
    XmTextPosition before = XmTextGetLastPosition(w);
    XmTextInsert(w, p->input_start, (char *)chunk.c_str());
    p->input_start += XmTextGetLastPosition(w) - before;
    if (XmTextGetInsertionPosition(w) < p->input_start)
        XmTextSetInsertionPosition(w, p->input_start);
    p->internal = saved;
    if (!p->paging) showEnd(w);
    trimOutput(w);
}

void appendOutput(Widget w, const char *text)
{
    appendOutput(w, text, strlen(text));
}

// ------------------------------------------------------------------- protection and counting

void motionVerify(Widget w, XtPointer, XtPointer call)
{
    XmtCliPart *p = part(w);
    XmTextVerifyCallbackStruct *cbs = (XmTextVerifyCallbackStruct *)call;
    if (p->internal) return;
    if (cbs->newInsert < p->input_start) {
        cbs->doit = False;
        setCursor(w, p->input_start);
        XmTextShowPosition(w, p->input_start);
        return;
    }
    XmTextShowPosition(w, cbs->newInsert);
}

void modifyVerify(Widget w, XtPointer, XtPointer call)
{
    XmtCliPart *p = part(w);
    XmTextVerifyCallbackStruct *cbs = (XmTextVerifyCallbackStruct *)call;
    if (!p->internal && cbs->startPos < p->input_start) {
        cbs->doit = False;
        return;
    }
    if (!cbs->doit || !cbs->text || !cbs->text->ptr) return;
    XmtCliWidget cw = (XmtCliWidget)w;
    for (int i = 0; i < cbs->text->length; i++) {
        char c = cbs->text->ptr[i];
        if (c == '\007') {
            if (cw->text.verify_bell) XBell(XtDisplay(w), 0);
        } else if (c == '\n') {
            p->lines++;
            if (!p->paging && p->page_mode) {
                int rows = visibleRows(w);
                if (p->lines - p->page_mark >= rows) {
                    // The text is not changed yet: the scroll follows the change.
                    p->pending_top = p->page_mark;
                    p->paging = True;
                    p->page_mark += rows - 1;
                }
            }
        }
    }
}

void valueChanged(Widget w, XtPointer, XtPointer)
{
    XmtCliPart *p = part(w);
    if (p->pending_top < 0) return;
    int line = p->pending_top;
    p->pending_top = -1;
    setTopLine(w, line);
    showLabels(w);
}

// ------------------------------------------------------------------- input sources

void inputHandler(XtPointer client, int *fd, XtInputId *id)
{
    Widget w = (Widget)client;
    XmtCliPart *p = part(w);
    char buffer[512];
    ssize_t n = read(*fd, buffer, 511);
    if (n > 0) {
        appendOutput(w, buffer, (size_t)n);
    } else if ((n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) &&
               *fd == p->fildes && p->fildes_id == *id) {
        // End of file, or an error such as a terminal's closed other side, stays readable:
        // stop listening rather than spin. The descriptor is the application's and stays open.
        XtRemoveInput(p->fildes_id);
        p->fildes_id = 0;
    }
}

void setNonBlocking(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

void setCloseOnExec(int fd)
{
    int flags = fcntl(fd, F_GETFD);
    if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

bool openPipe(Widget w)
{
    XmtCliPart *p = part(w);
    if (p->pipe_in >= 0) return true;
    int fds[2];
    if (pipe(fds) != 0) {
        XmtWarningMsg("XmtCli", "pipe", "cannot create a pipe to show the output.");
        return false;
    }
    p->pipe_in = fds[0];
    p->pipe_out = fds[1];
    setNonBlocking(p->pipe_in);
    // The process writes into the pipe from the same thread that empties it: a full pipe
    // must refuse the write, not block it for ever.
    setNonBlocking(p->pipe_out);
    setCloseOnExec(p->pipe_in);
    setCloseOnExec(p->pipe_out);
    p->pipe_id = XtAppAddInput(XtWidgetToApplicationContext(w), p->pipe_in,
                               (XtPointer)XtInputReadMask, inputHandler, (XtPointer)w);
    return true;
}

// Reads whatever a descriptor holds now; appends it when append is set.
void drain(Widget w, int fd, bool append)
{
    char buffer[512];
    for (;;) {
        ssize_t n = read(fd, buffer, 511);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (append) appendOutput(w, buffer, (size_t)n);
    }
}

void closePipe(Widget w, bool append)
{
    XmtCliPart *p = part(w);
    if (p->pipe_in < 0) return;
    drain(w, p->pipe_in, append);
    XtRemoveInput(p->pipe_id);
    p->pipe_id = 0;
    close(p->pipe_in);
    close(p->pipe_out);
    p->pipe_in = p->pipe_out = -1;
}

FILE *streamOf(int fd)
{
    return fd == 1 ? stdout : stderr;
}

// Shows descriptor fd (1 or 2) in the widget; false when another widget shows it already.
bool showStream(Widget w, int fd)
{
    XmtCliPart *p = part(w);
    Boolean &shown = fd == 1 ? stdoutShown : stderrShown;
    int &saved = fd == 1 ? p->saved_stdout : p->saved_stderr;
    if (saved >= 0) return true;
    if (shown) {
        if (fd == 1)
            XmtWarningMsg("XmtCli", "stdout",
                          "stdout is already being displayed by another widget.");
        else
            XmtWarningMsg("XmtCli", "stderr",
                          "stderr is already being displayed by another widget.");
        return false;
    }
    if (!openPipe(w)) return false;
    fflush(streamOf(fd));
    saved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (saved < 0 || dup2(p->pipe_out, fd) < 0) {
        if (saved >= 0) close(saved);
        saved = -1;
        if (p->saved_stdout < 0 && p->saved_stderr < 0) closePipe(w, false);
        return false;
    }
    shown = True;
    return true;
}

void unshowStream(Widget w, int fd, bool append)
{
    XmtCliPart *p = part(w);
    Boolean &shown = fd == 1 ? stdoutShown : stderrShown;
    int &saved = fd == 1 ? p->saved_stdout : p->saved_stderr;
    if (saved < 0) return;
    fflush(streamOf(fd));
    dup2(saved, fd);
    close(saved);
    saved = -1;
    shown = False;
    if (p->saved_stdout < 0 && p->saved_stderr < 0) closePipe(w, append);
}

void registerFildes(Widget w)
{
    XmtCliPart *p = part(w);
    if (p->fildes_id) XtRemoveInput(p->fildes_id);
    p->fildes_id = 0;
    if (p->fildes < 0) return;
    setNonBlocking(p->fildes);
    p->fildes_id = XtAppAddInput(XtWidgetToApplicationContext(w), p->fildes,
                                 (XtPointer)XtInputReadMask, inputHandler, (XtPointer)w);
}

// ------------------------------------------------------------------- history

void freeHistory(XmtCliPart *p)
{
    for (int i = 0; i < p->history_num_items; i++) XtFree(p->history[i]);
    XtFree((char *)p->history);
    p->history = NULL;
    p->history_num_items = 0;
}

void resizeHistory(XmtCliPart *p, short max)
{
    if (max < 0) max = 0;
    while (p->history_num_items > max) XtFree(p->history[--p->history_num_items]);
    if (max == 0) {
        XtFree((char *)p->history);
        p->history = NULL;
    } else {
        p->history = (String *)XtRealloc((char *)p->history, (Cardinal)(max * sizeof(String)));
    }
    p->history_max_items = max;
    if (p->browse >= p->history_num_items) p->browse = -1;
}

void addToHistory(XmtCliPart *p, const std::string &command)
{
    p->browse = -1;
    if (command.empty() || command[0] == '\n' || p->history_max_items <= 0) return;
    if (p->history_num_items == p->history_max_items) XtFree(p->history[--p->history_num_items]);
    memmove(p->history + 1, p->history, p->history_num_items * sizeof(String));
    p->history[0] = XtNewString(command.c_str());
    p->history_num_items++;
}

void replaceInput(Widget w, const char *text)
{
    XmtCliPart *p = part(w);
    Boolean saved = p->internal;
    p->internal = True;
    XmTextReplace(w, p->input_start, XmTextGetLastPosition(w), (char *)text);
    XmTextSetInsertionPosition(w, XmTextGetLastPosition(w));
    p->internal = saved;
    showEnd(w);
}

// ------------------------------------------------------------------- actions

void PreviousCommand(Widget w, XEvent *, String *, Cardinal *)
{
    XmtCliPart *p = part(w);
    if (p->browse + 1 >= p->history_num_items) return;
    p->browse++;
    replaceInput(w, p->history[p->browse]);
}

void NextCommand(Widget w, XEvent *, String *, Cardinal *)
{
    XmtCliPart *p = part(w);
    if (p->browse < 0) return;
    p->browse--;
    replaceInput(w, p->browse >= 0 ? p->history[p->browse] : "");
}

void scrollBy(Widget w, String *params, Cardinal *n, int direction)
{
    w = cliOf(w);
    if (!w) return;
    stopPaging(w);
    int rows = visibleRows(w);
    int lines = rows / 2;
    if (n && *n > 0 && params[0]) {
        if (isdigit((unsigned char)params[0][0]))
            lines = atoi(params[0]);
        else if (strncmp(params[0], "page", 4) == 0)
            lines = rows;
    }
    XmTextScroll(w, direction * lines);
}

void ScrollForward(Widget w, XEvent *, String *params, Cardinal *n)
{
    scrollBy(w, params, n, 1);
}
void ScrollBackward(Widget w, XEvent *, String *params, Cardinal *n)
{
    scrollBy(w, params, n, -1);
}

void SaveCursorPos(Widget w, XEvent *, String *, Cardinal *)
{
    part(w)->saved_cursor = XmTextGetInsertionPosition(w);
}

void RestoreCursorPos(Widget w, XEvent *, String *, Cardinal *)
{
    XmtCliPart *p = part(w);
    if (p->saved_cursor < 0) return;
    XmTextPosition pos = p->saved_cursor;
    p->saved_cursor = -1;
    if (pos < p->input_start) pos = p->input_start;
    setCursor(w, pos);
}

void BeginningOfLine(Widget w, XEvent *, String *, Cardinal *)
{
    XmtCliPart *p = part(w);
    setCursor(w, p->input_start);
    XmTextShowPosition(w, p->input_start);
}

void EndInput(Widget w, XEvent *, String *, Cardinal *)
{
    w = cliOf(w);
    if (!w) return;
    XmtCliPart *p = part(w);
    if (!XmTextGetEditable(w)) return;
    p->page_mark = p->lines;
    std::string text = textOf(w);
    std::string command =
        (size_t)p->input_start < text.size() ? text.substr((size_t)p->input_start) : "";
    XmTextPosition last = (XmTextPosition)text.size();
    if (p->escape_newlines && !command.empty() && command.back() == '\\') {
        Boolean saved = p->internal;
        p->internal = True;
        XmTextInsert(w, last, (char *)"\n");
        XmTextSetInsertionPosition(w, XmTextGetLastPosition(w));
        p->internal = saved;
        showEnd(w);
        p->continuing = True;
        return;
    }
    if (p->continuing) {
        std::string joined;
        for (size_t i = 0; i < command.size(); i++) {
            if (command[i] == '\\' && i + 1 < command.size() && command[i + 1] == '\n') {
                joined += ' ';
                i++;
            } else {
                joined += command[i];
            }
        }
        command = joined;
        p->continuing = False;
    }
    p->input_start = last;
    appendOutput(w, "\n");
    if (p->save_history) addToHistory(p, command);
    if (p->wait) {
        p->wait->line = XtNewString(command.c_str());
        p->wait->waiting = False;
        return;
    }
    XtCallCallbackList(w, p->input_callback, (XtPointer)command.c_str());
    XmtCliFlush(w);
    if (p->prompt) appendOutput(w, p->prompt);
}

void PageOrSpace(Widget w, XEvent *event, String *params, Cardinal *n)
{
    Widget cli = cliOf(w);
    if (!cli) return;
    XmtCliPart *p = part(cli);
    if (!p->paging) {
        if (cli == w) XtCallActionProc(w, "self-insert", event, params, n ? *n : 0);
        return;
    }
    int rows = visibleRows(cli);
    int advance = rows < 3 ? 1 : rows - 2;
    hideLabels(cli);
    int remaining = p->lines - p->page_mark;
    if (remaining < advance) {
        // The rest fits: show it and leave the mark on the last line, so that the next page
        // starts where this output ends.
        XmTextScroll(cli, remaining);
        p->paging = False;
        p->page_mark += remaining;
    } else {
        XmTextScroll(cli, advance);
        p->page_mark += advance;
        showLabels(cli);
    }
}

void PageOrEndInput(Widget w, XEvent *event, String *params, Cardinal *n)
{
    Widget cli = cliOf(w);
    if (!cli) return;
    XmtCliPart *p = part(cli);
    if (!p->paging) {
        EndInput(cli, event, params, n);
        return;
    }
    hideLabels(cli);
    XmTextScroll(cli, 1);
    p->page_mark++;
    if (p->lines < topLine(cli) + visibleRows(cli))
        p->paging = False;
    else
        showLabels(cli);
}

// ------------------------------------------------------------------- methods

void Initialize(Widget, Widget w, ArgList, Cardinal *)
{
    XmtCliPart *p = part(w);
    static XtAppContext actionsAddedTo = NULL;
    XtAppContext app = XtWidgetToApplicationContext(w);
    if (actionsAddedTo != app) {
        actionsAddedTo = app;
        XtAppAddActions(app, labelActions, XtNumber(labelActions));
    }
    XtOverrideTranslations(w, classTranslations);
    if (p->cli_translations) XtOverrideTranslations(w, p->cli_translations);
    p->input_start = 0;
    p->lines = 0;
    p->page_mark = 0;
    p->paging = False;
    p->pending_top = -1;
    p->wait = NULL;
    p->browse = -1;
    p->pipe_in = p->pipe_out = -1;
    p->pipe_id = 0;
    p->fildes_id = 0;
    p->saved_stdout = p->saved_stderr = -1;
    p->saved_cursor = -1;
    p->internal = False;
    p->continuing = False;
    p->page_widget = NULL;
    p->blank = NULL;
    XtVaSetValues(w, XmNautoShowCursorPosition, False, NULL);
    XtAddCallback(w, XmNmodifyVerifyCallback, modifyVerify, NULL);
    XtAddCallback(w, XmNmotionVerifyCallback, motionVerify, NULL);
    XtAddCallback(w, XmNvalueChangedCallback, valueChanged, NULL);
    if (p->history_max_items < 0) p->history_max_items = 0;
    p->history_num_items = 0;
    p->history = p->history_max_items > 0
                     ? (String *)XtCalloc((Cardinal)p->history_max_items, sizeof(String))
                     : NULL;
    if (p->display_stdout && !showStream(w, 1)) p->display_stdout = False;
    if (p->display_stderr && !showStream(w, 2)) p->display_stderr = False;
    registerFildes(w);
    XtVaSetValues(w, XmNcursorPositionVisible, True, NULL);
    p->page_string = XtNewString(
        p->page_string ? p->page_string : XmtLocalizeWidget(w, kDefaultPageString, "pageString"));
    if (p->prompt) {
        p->prompt = XtNewString(p->prompt);
        appendOutput(w, p->prompt);
    }
    if (p->page_mode) createLabels(w);
    Widget parent = XtParent(w);
    if (XmIsScrolledWindow(parent)) {
        Widget bar = NULL;
        XtVaGetValues(parent, XmNverticalScrollBar, &bar, NULL);
        if (bar) {
            const char *lists[] = {XmNvalueChangedCallback,  XmNincrementCallback,
                                   XmNdecrementCallback,     XmNpageIncrementCallback,
                                   XmNpageDecrementCallback, XmNtoTopCallback,
                                   XmNtoBottomCallback};
            for (const char *list : lists) XtAddCallback(bar, list, scrollBarMoved, (XtPointer)w);
        }
    }
}

void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attributes)
{
    xmTextClassRec.core_class.realize(w, mask, attributes);
    XmtCliPart *p = part(w);
    if (p->page_widget) {
        XtRealizeWidget(p->page_widget);
        XtRealizeWidget(p->blank);
        placeLabels(w);
    }
}

void Resize(Widget w)
{
    xmTextClassRec.core_class.resize(w);
    placeLabels(w);
}

Boolean SetValues(Widget old, Widget, Widget w, ArgList, Cardinal *)
{
    XmtCliPart *o = part(old);
    XmtCliPart *p = part(w);
    // Read-only resources keep their values.
    p->history = o->history;
    p->history_num_items = o->history_num_items;
    p->page_widget = o->page_widget;
    if (p->history_max_items != o->history_max_items) {
        short max = p->history_max_items;
        p->history_max_items = o->history_max_items;
        resizeHistory(p, max);
    }
    if (p->display_stdout != o->display_stdout) {
        if (p->display_stdout) {
            if (!showStream(w, 1)) p->display_stdout = False;
        } else {
            unshowStream(w, 1, true);
        }
    }
    if (p->display_stderr != o->display_stderr) {
        if (p->display_stderr) {
            if (!showStream(w, 2)) p->display_stderr = False;
        } else {
            unshowStream(w, 2, true);
        }
    }
    if (p->fildes != o->fildes) registerFildes(w);
    if (p->prompt != o->prompt) {
        XtFree(o->prompt);
        p->prompt = p->prompt ? XtNewString(p->prompt) : NULL;
    }
    if (p->page_string != o->page_string) {
        XtFree(o->page_string);
        p->page_string = XtNewString(p->page_string ? p->page_string : "");
        setPageString(w);
    }
    if (p->page_mode != o->page_mode) {
        if (p->page_mode)
            createLabels(w);
        else if (p->paging)
            stopPaging(w);
        p->page_mark = p->lines;
    }
    return False;
}

void Destroy(Widget w)
{
    XmtCliPart *p = part(w);
    if (p->wait) {
        p->wait->destroyed = True;
        p->wait->waiting = False;
        p->wait = NULL;
    }
    freeHistory(p);
    unshowStream(w, 1, false);
    unshowStream(w, 2, false);
    closePipe(w, false);
    if (p->fildes_id) XtRemoveInput(p->fildes_id);
    p->fildes_id = 0;
    if (p->page_widget) XtDestroyWidget(p->page_widget);
    if (p->blank) XtDestroyWidget(p->blank);
    p->page_widget = p->blank = NULL;
    XtFree(p->prompt);
    XtFree(p->page_string);
    p->prompt = p->page_string = NULL;
}

void destroyScrolledWindow(Widget, XtPointer client, XtPointer)
{
    XtDestroyWidget((Widget)client);
}

}  // namespace

// ------------------------------------------------------------------- public functions

Widget XmtCreateCli(Widget parent, String name, ArgList args, Cardinal n)
{
    return XtCreateWidget(name, xmtCliWidgetClass, parent, args, n);
}

Widget XmtCreateScrolledCli(Widget parent, String name, ArgList args, Cardinal n)
{
    std::string swName = std::string(name ? name : "") + "SW";
    ArgList all = (ArgList)XtCalloc(n + 4, sizeof(Arg));
    if (n) memcpy(all, args, n * sizeof(Arg));
    Cardinal m = n;
    XtSetArg(all[m], XmNscrollingPolicy, XmAPPLICATION_DEFINED);
    m++;
    XtSetArg(all[m], XmNvisualPolicy, XmVARIABLE);
    m++;
    XtSetArg(all[m], XmNscrollBarDisplayPolicy, XmSTATIC);
    m++;
    XtSetArg(all[m], XmNshadowThickness, 0);
    m++;
    Widget sw = XmCreateScrolledWindow(parent, (String)swName.c_str(), all, m);
    XtFree((char *)all);
    XtManageChild(sw);
    Widget cli = XmtCreateCli(sw, name, args, n);
    XtAddCallback(cli, XmNdestroyCallback, destroyScrolledWindow, (XtPointer)sw);
    return cli;
}

void XmtCliPuts(const char *text, Widget w)
{
    XmtAssertWidgetClass(w, xmtCliWidgetClass, "XmtCliPuts");
    if (text) appendOutput(w, text);
}

void XmtCliPrintf(Widget w, const char *format, ...)
{
    XmtAssertWidgetClass(w, xmtCliWidgetClass, "XmtCliPrintf");
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return;
    appendOutput(w, buffer);
}

void XmtCliClear(Widget w)
{
    XmtAssertWidgetClass(w, xmtCliWidgetClass, "XmtCliClear");
    XmtCliPart *p = part(w);
    Boolean saved = p->internal;
    p->internal = True;
    XmTextSetString(w, (char *)"");
    p->internal = saved;
    p->input_start = 0;
    p->lines = 0;
    p->page_mark = 0;
    p->continuing = False;
    if (p->paging) stopPaging(w);
}

void XmtCliFlush(Widget w)
{
    XmtAssertWidgetClass(w, xmtCliWidgetClass, "XmtCliFlush");
    XmtCliPart *p = part(w);
    if (p->fildes >= 0 && p->fildes_id) drain(w, p->fildes, true);
    if (p->pipe_in >= 0) drain(w, p->pipe_in, true);
}

static void forgetFocus(Widget, XtPointer client, XtPointer)
{
    *(Widget *)client = NULL;
}

String XmtCliGets(char *buffer, int size, Widget w)
{
    XmtAssertWidgetClass(w, xmtCliWidgetClass, "XmtCliGets");
    XmtCliPart *p = part(w);
    if (p->saved_stdout >= 0) fflush(stdout);
    if (p->saved_stderr >= 0) fflush(stderr);
    if (p->wait) {
        XtAppWarningMsg(XtWidgetToApplicationContext(w), "XmtCliGets", "busy", XmtWarningClass,
                        "XmtCli widget already waiting for input.\n", NULL, NULL);
        if (size > 0) buffer[0] = '\0';
        return buffer;
    }
    Display *dpy = XtDisplay(w);
    Boolean editable = XmTextGetEditable(w);
    Boolean traversal = ((XmtCliWidget)w)->primitive.traversal_on;
    if (!traversal) XtVaSetValues(w, XmNtraversalOn, True, NULL);
    if (!editable) XmTextSetEditable(w, True);
    // The widget that had the focus gets it back, unless it is destroyed during the wait.
    Widget focus = XmGetFocusWidget(w);
    if (focus == w) focus = NULL;
    if (focus) XtAddCallback(focus, XtNdestroyCallback, forgetFocus, &focus);
    XmProcessTraversal(w, XmTRAVERSE_CURRENT);
    XtAddGrab(w, True, False);
    WaitRecord wait = {True, False, NULL};
    p->wait = &wait;
    // Waits on the display's object, which outlives the widget should it be destroyed.
    XmtWaitUntilCleared(XmGetXmDisplay(dpy), &wait.waiting);
    if (focus) XtRemoveCallback(focus, XtNdestroyCallback, forgetFocus, &focus);
    if (!wait.destroyed) {
        p->wait = NULL;
        XtRemoveGrab(w);
        if (focus && !focus->core.being_destroyed) XmProcessTraversal(focus, XmTRAVERSE_CURRENT);
        if (!editable) XmTextSetEditable(w, False);
        if (!traversal) XtVaSetValues(w, XmNtraversalOn, False, NULL);
    }
    if (size <= 0) {
        XtFree(wait.line);
        return buffer;
    }
    const char *line = wait.line ? wait.line : "";
    int length = (int)strlen(line);
    int kept = length < size - 1 ? length : size - 1;
    memcpy(buffer, line, (size_t)kept);
    buffer[kept] = '\0';
    if (length > kept)
        XmtWarningMsg("XmtCliGets", "overflow", "input longer than buffer.\n\t%d characters lost.",
                      length - kept);
    XtFree(wait.line);
    return buffer;
}

void XmtRegisterCli(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterWidgetConstructor((String) "XmtCli", XmtCreateCli);
    XmtRegisterWidgetConstructor((String) "XmtScrolledCli", XmtCreateScrolledCli);
}
