// Message dialogs with a per-shell cache, and the file dialog.
#include "XmtDialogs.h"
#include "XmtAppResources.h"
#include "XmtConverters.h"
#include "XmtDialog.h"
#include "XmtHash.h"
#include "XmtLookup.h"
#include "XmtShell.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/DialogS.h>
#include <Xm/FileSB.h>
#include <Xm/List.h>
#include <Xm/MessageB.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <errno.h>
#include <string.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

// The showing flags of message dialogs. A flag outlives its dialog (a caller may still read
// it after the dialog was popped down and destroyed), so flags are kept for the process.
std::deque<Boolean> &Flags()
{
    static auto &flags = *new std::deque<Boolean>;
    return flags;
}

struct MessageEntry {
    Widget dialog;
    String help;
    Boolean *showing;
};

struct MessageCache {
    Widget owner;
    std::vector<MessageEntry> dialogs;
    int in_use = 0;
};

std::map<Widget, MessageCache *> &Caches()
{
    static auto &caches = *new std::map<Widget, MessageCache *>;
    return caches;
}

Widget OwnerShell(Widget w)
{
    Widget shell = XmtGetShell(w);
    while (shell && XtIsOverrideShell(shell)) shell = XmtGetShell(XtParent(shell));
    return shell ? shell : w;
}

void FreeCache(Widget w, XtPointer client_data, XtPointer)
{
    MessageCache *cache = (MessageCache *)client_data;
    for (auto &e : cache->dialogs) {
        XtFree(e.help);
        *e.showing = False;
    }
    Caches().erase(w);
    delete cache;
}

MessageCache *CacheOf(Widget owner)
{
    auto it = Caches().find(owner);
    if (it != Caches().end()) return it->second;
    MessageCache *cache = new MessageCache;
    cache->owner = owner;
    Caches()[owner] = cache;
    XtAddCallback(owner, XtNdestroyCallback, FreeCache, (XtPointer)cache);
    return cache;
}

MessageEntry *EntryOf(MessageCache *cache, Widget dialog)
{
    for (auto &e : cache->dialogs)
        if (e.dialog == dialog) return &e;
    return NULL;
}

void Popdown(Widget dialog, MessageCache *cache)
{
    MessageEntry *e = EntryOf(cache, dialog);
    if (!e) return;
    XtUnmanageChild(dialog);
    XtFree(e->help);
    e->help = NULL;
    Boolean *showing = e->showing;
    if (cache->in_use < (int)cache->dialogs.size()) {
        Widget shell = XtParent(dialog);
        cache->dialogs.erase(cache->dialogs.begin() + (e - cache->dialogs.data()));
        XtDestroyWidget(shell);
    }
    if (cache->in_use > 0) cache->in_use--;
    *showing = False;
}

void OkCallback(Widget w, XtPointer client_data, XtPointer)
{
    MessageCache *cache = (MessageCache *)client_data;
    Popdown(w, cache);
}

void CloseCallback(Widget shell, XtPointer client_data, XtPointer)
{
    MessageCache *cache = (MessageCache *)client_data;
    CompositeWidget cw = (CompositeWidget)shell;
    if (cw->composite.num_children > 0) Popdown(cw->composite.children[0], cache);
}

void HelpCallback(Widget w, XtPointer client_data, XtPointer)
{
    MessageCache *cache = (MessageCache *)client_data;
    MessageEntry *e = EntryOf(cache, w);
    if (!e || !e->help) return;
    XmString msg = NULL;
    XtVaGetValues(w, XmNmessageString, &msg, NULL);
    XmString sep = XmStringSeparatorCreate();
    XmString help = XmtCreateXmString(e->help);
    XmString with_sep = XmStringConcat(msg, sep);
    XmString all = XmStringConcat(with_sep, help);
    XtVaSetValues(w, XmNmessageString, all, NULL);
    XmStringFree(msg);
    XmStringFree(sep);
    XmStringFree(help);
    XmStringFree(with_sep);
    XmStringFree(all);
    XtSetSensitive(XmMessageBoxGetChild(w, XmDIALOG_HELP_BUTTON), False);
}

Widget CreateMessageDialog(MessageCache *cache)
{
    Arg args[3];
    XtSetArg(args[0], XmNallowShellResize, True);
    XtSetArg(args[1], XmNdeleteResponse, XmDO_NOTHING);
    Widget shell = XmCreateDialogShell(cache->owner, (String) "xmtMessageDialogShell", args, 2);
    XtSetArg(args[0], XmNautoUnmanage, False);
    XtSetArg(args[1], XmNdefaultPosition, False);
    Widget dialog = XmCreateMessageBox(shell, (String) "xmtMessageDialog", args, 2);
    XtUnmanageChild(XmMessageBoxGetChild(dialog, XmDIALOG_CANCEL_BUTTON));
    XtAddCallback(dialog, XmNokCallback, OkCallback, (XtPointer)cache);
    XtAddCallback(dialog, XmNhelpCallback, HelpCallback, (XtPointer)cache);
    XmtAddDeleteCallback(shell, XmDO_NOTHING, CloseCallback, (XtPointer)cache);
    return dialog;
}

struct Titles {
    String message, help, error, warning;
};

Titles &DefaultTitles(Widget w)
{
    static Titles titles = {NULL, NULL, NULL, NULL};
    if (!titles.message) {
        titles.message =
            XtNewString(XmtLocalize(w, "Message", "XmtDisplayMessage", "messageTitle"));
        titles.help = XtNewString(XmtLocalize(w, "Help", "XmtDisplayMessage", "helpTitle"));
        titles.error = XtNewString(XmtLocalize(w, "Error", "XmtDisplayMessage", "errorTitle"));
        titles.warning =
            XtNewString(XmtLocalize(w, "Warning", "XmtDisplayMessage", "warningTitle"));
    }
    return titles;
}

struct MessageValues {
    String message, title, help;
    Pixmap icon;
};

const int kMessageBuffer = 2000;

}  // namespace

Boolean *XmtDisplayMessage(Widget w, String msg_name, String msg_class, String msg_default,
                           va_list *args, String title_default, String help_default, Pixmap icon,
                           int dialog_type, int dialog_style)
{
    Widget owner = OwnerShell(w);
    Titles &titles = DefaultTitles(w);
    if (!msg_default) msg_default = (String) "";
    if (!title_default) {
        switch (dialog_type) {
        case XmDIALOG_ERROR: title_default = titles.error; break;
        case XmDIALOG_INFORMATION: title_default = titles.help; break;
        case XmDIALOG_WARNING: title_default = titles.warning; break;
        default: title_default = titles.message; break;
        }
    }
    MessageValues v = {msg_default, title_default, help_default, icon};
    if (msg_name) {
        if (!msg_class) {
            switch (dialog_type) {
            case XmDIALOG_ERROR: msg_class = (String) "XmtErrorDialog"; break;
            case XmDIALOG_INFORMATION: msg_class = (String) "XmtInformationDialog"; break;
            case XmDIALOG_WARNING: msg_class = (String) "XmtWarningDialog"; break;
            default: msg_class = (String) "XmtMessageDialog"; break;
            }
        }
        XtResource res[] = {
            {(String) "message", (String) "Message", (String)XtRString, sizeof(String),
             XtOffsetOf(MessageValues, message), (String)XtRString, (XtPointer)msg_default},
            {(String) "title", (String) "Title", (String)XtRString, sizeof(String),
             XtOffsetOf(MessageValues, title), (String)XtRString, (XtPointer)title_default},
            {(String) "helpText", (String) "HelpText", (String)XtRString, sizeof(String),
             XtOffsetOf(MessageValues, help), (String)XtRString, (XtPointer)help_default},
            {(String) "icon", (String) "Icon", (String)XtRPixmap, sizeof(Pixmap),
             XtOffsetOf(MessageValues, icon), (String)XtRImmediate, (XtPointer)icon},
        };
        XtGetSubresources(owner, &v, msg_name, msg_class, res, XtNumber(res), NULL, 0);
    }

    MessageCache *cache = CacheOf(owner);
    MessageEntry *entry = NULL;
    if (cache->in_use >= (int)cache->dialogs.size()) {
        Flags().push_back(False);
        cache->dialogs.push_back({CreateMessageDialog(cache), NULL, &Flags().back()});
        entry = &cache->dialogs.back();
    } else {
        for (auto &e : cache->dialogs)
            if (!XtIsManaged(e.dialog)) {
                entry = &e;
                break;
            }
        if (!entry) {
            Flags().push_back(False);
            cache->dialogs.push_back({CreateMessageDialog(cache), NULL, &Flags().back()});
            entry = &cache->dialogs.back();
        }
    }
    // Every showing gets a flag of its own: a caller still waiting on an earlier showing of a
    // reused dialog is not held up by this one.
    Flags().push_back(False);
    entry->showing = &Flags().back();
    Widget dialog = entry->dialog;
    Widget help_button = XmMessageBoxGetChild(dialog, XmDIALOG_HELP_BUTTON);
    XtFree(entry->help);
    entry->help = NULL;
    if (v.help && *v.help) {
        entry->help = XtNewString(v.help);
        XtManageChild(help_button);
        XtSetSensitive(help_button, True);
    } else {
        XtUnmanageChild(help_button);
    }
    cache->in_use++;

    std::string text;
    if (args) {
        const char *format = v.message;
        if (v.message != msg_default && strcmp(v.message, msg_default) != 0 &&
            !XmtCheckPrintfFormat(msg_default, v.message)) {
            XmtWarningMsg(
                "XmtDisplayMessage", "badfmt",
                "message specified for dialog '%s' has bad format.\n\tUsing default message.",
                msg_name ? msg_name : "");
            format = msg_default;
        }
        char buffer[kMessageBuffer];
        va_list copy;
        va_copy(copy, *args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        vsnprintf(buffer, sizeof buffer, format, copy);  // never beyond the buffer
#pragma GCC diagnostic pop
        va_end(copy);
        text = buffer;
    } else {
        text = v.message;
    }

    XmString message = XmtCreateXmString(text.c_str());
    XmString title = XmtCreateXmString(v.title);
    XtVaSetValues(dialog, XmNdialogType, XmDIALOG_MESSAGE, NULL);
    Arg a[5];
    Cardinal n = 0;
    XtSetArg(a[n], XmNdialogTitle, title);
    n++;
    XtSetArg(a[n], XmNmessageString, message);
    n++;
    XtSetArg(a[n], XmNdialogType, dialog_type);
    n++;
    XtSetArg(a[n], XmNdialogStyle, dialog_style);
    n++;
    if (v.icon) {
        XtSetArg(a[n], XmNsymbolPixmap, v.icon);
        n++;
    } else if (dialog_type == XmDIALOG_MESSAGE) {
        XtSetArg(a[n], XmNsymbolPixmap, XmUNSPECIFIED_PIXMAP);
        n++;
    }
    XtSetValues(dialog, a, n);
    XmStringFree(message);
    XmStringFree(title);

    XtVaSetValues(XtParent(dialog), XtNtransientFor, owner, NULL);
    XmtDialogPosition(dialog, owner);
    *entry->showing = True;
    XtManageChild(dialog);
    return entry->showing;
}

Boolean *XmtDisplayMessageVaList(Widget w, String msg_name, String msg_class, String msg_default,
                                 String title_default, String help_default, Pixmap icon,
                                 int dialog_type, int dialog_style, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    Boolean *flag = XmtDisplayMessage(w, msg_name, msg_class, msg_default, &copy, title_default,
                                      help_default, icon, dialog_type, dialog_style);
    va_end(copy);
    return flag;
}

Boolean *XmtDisplayMessageVa(Widget w, String msg_name, String msg_class, String msg_default,
                             String title_default, String help_default, Pixmap icon,
                             int dialog_type, int dialog_style, ...)
{
    va_list args;
    va_start(args, dialog_style);
    Boolean *flag = XmtDisplayMessageVaList(w, msg_name, msg_class, msg_default, title_default,
                                            help_default, icon, dialog_type, dialog_style, args);
    va_end(args);
    return flag;
}

static void WaitFor(Widget w, const char *function, int *style)
{
    if (*style == XmDIALOG_MODELESS) {
        XmtWarningMsg(function, "modality",
                      "Can't use a modeless dialog with a blocking function.");
        *style = XmDIALOG_PRIMARY_APPLICATION_MODAL;
    }
}

void XmtDisplayMessageAndWaitVaList(Widget w, String msg_name, String msg_class, String msg_default,
                                    String title_default, String help_default, Pixmap icon,
                                    int dialog_type, int dialog_style, va_list args)
{
    WaitFor(w, "XmtDisplayMessageAndWaitVaList", &dialog_style);
    va_list copy;
    va_copy(copy, args);
    Boolean *flag = XmtDisplayMessage(w, msg_name, msg_class, msg_default, &copy, title_default,
                                      help_default, icon, dialog_type, dialog_style);
    va_end(copy);
    XmtWaitUntilCleared(OwnerShell(w), flag);
}

void XmtDisplayMessageAndWait(Widget w, String msg_name, String msg_class, String msg_default,
                              String title_default, String help_default, Pixmap icon,
                              int dialog_type, int dialog_style, ...)
{
    WaitFor(w, "XmtDisplayMessageAndWait", &dialog_style);
    va_list args;
    va_start(args, dialog_style);
    Boolean *flag = XmtDisplayMessage(w, msg_name, msg_class, msg_default, &args, title_default,
                                      help_default, icon, dialog_type, dialog_style);
    va_end(args);
    XmtWaitUntilCleared(OwnerShell(w), flag);
}

void XmtDisplayError(Widget w, String msg_name, String msg_default)
{
    XmtDisplayMessage(w, msg_name, NULL, msg_default, NULL, NULL, NULL, None, XmDIALOG_ERROR,
                      XmDIALOG_PRIMARY_APPLICATION_MODAL);
}

void XmtDisplayWarning(Widget w, String msg_name, String msg_default)
{
    XmtDisplayMessage(w, msg_name, NULL, msg_default, NULL, NULL, NULL, None, XmDIALOG_WARNING,
                      XmDIALOG_PRIMARY_APPLICATION_MODAL);
}

void XmtDisplayInformation(Widget w, String msg_name, String msg_default, String title_default)
{
    XmtDisplayMessage(w, msg_name, NULL, msg_default, NULL, title_default, NULL, None,
                      XmDIALOG_INFORMATION, XmDIALOG_MODELESS);
}

#define MSG_FORWARD(name, type, style, wait)                                                       \
    void name(Widget w, String msg_name, String format, String title, String help, ...)            \
    {                                                                                              \
        va_list args;                                                                              \
        va_start(args, help);                                                                      \
        Boolean *flag =                                                                            \
            XmtDisplayMessage(w, msg_name, NULL, format, &args, title, help, None, type, style);   \
        va_end(args);                                                                              \
        if (wait) XmtWaitUntilCleared(OwnerShell(w), flag);                                        \
    }

MSG_FORWARD(XmtDisplayErrorMsg, XmDIALOG_ERROR, XmDIALOG_PRIMARY_APPLICATION_MODAL, false)
MSG_FORWARD(XmtDisplayWarningMsg, XmDIALOG_WARNING, XmDIALOG_PRIMARY_APPLICATION_MODAL, false)
MSG_FORWARD(XmtDisplayInformationMsg, XmDIALOG_INFORMATION, XmDIALOG_MODELESS, false)
MSG_FORWARD(XmtDisplayErrorMsgAndWait, XmDIALOG_ERROR, XmDIALOG_PRIMARY_APPLICATION_MODAL, true)
MSG_FORWARD(XmtDisplayWarningMsgAndWait, XmDIALOG_WARNING, XmDIALOG_PRIMARY_APPLICATION_MODAL, true)

// ---------------------------------------------------------------------------------------------
// The file dialog.

namespace {

struct FileDialog {
    Widget dialog = NULL;
    Boolean blocking = False;
    int result = 0;
    String help = NULL;
    String mode = NULL;
    FILE *file = NULL;
    int sizes[3] = {0, 0, 0};  // buffers the chosen name, directory and pattern must fit
    bool waiting = false;      // a call waits on this record
    bool dead = false;         // its root shell was destroyed during the wait
};

std::map<std::pair<Widget, Screen *>, FileDialog *> &FileDialogs()
{
    static auto &dialogs = *new std::map<std::pair<Widget, Screen *>, FileDialog *>;
    return dialogs;
}

void FreeFileDialogs(Widget root, XtPointer, XtPointer)
{
    auto &all = FileDialogs();
    for (auto it = all.begin(); it != all.end();) {
        if (it->first.first == root) {
            FileDialog *fd = it->second;
            fd->blocking = False;
            fd->dialog = NULL;
            if (fd->waiting) {
                fd->dead = true;  // freed by the waiting call
            } else {
                XtFree(fd->help);
                XtFree(fd->mode);
                delete fd;
            }
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

std::string XmStringText(XmString s)
{
    if (!s) return std::string();
    char *text = NULL;
    if (!XmStringGetLtoR(s, (XmStringCharSet)XmFONTLIST_DEFAULT_TAG, &text) || !text) return "";
    std::string out = text;
    XtFree(text);
    return out;
}

std::string ResourceText(Widget w, const char *resource)
{
    XmString s = NULL;
    XtVaGetValues(w, resource, &s, NULL);
    std::string out = XmStringText(s);
    if (s) XmStringFree(s);
    return out;
}

bool Fits(Widget dialog, const std::string &text, int size)
{
    if (size <= 0 || (int)text.size() <= size - 1) return true;
    XmtDisplayErrorMsg(dialog, (String) "xmtNameTooLong",
                       (String) "The name\n%s\nis too long: at most %d characters fit.", NULL, NULL,
                       text.c_str(), size - 1);
    return false;
}

void FileOk(Widget w, XtPointer client_data, XtPointer)
{
    FileDialog *fd = (FileDialog *)client_data;
    Widget text = XmFileSelectionBoxGetChild(fd->dialog, XmDIALOG_TEXT);
    char *value = XmTextGetString(text);
    std::string name = value ? value : "";
    XtFree(value);
    if (name.empty()) {
        XBell(XtDisplay(w), -50);
        return;
    }
    // A name that does not fit the caller's buffer is refused, never cut.
    if (!Fits(fd->dialog, name, fd->sizes[0]) ||
        !Fits(fd->dialog, ResourceText(fd->dialog, XmNdirectory), fd->sizes[1]) ||
        !Fits(fd->dialog, ResourceText(fd->dialog, XmNpattern), fd->sizes[2]))
        return;
    if (fd->mode) {
        FILE *f = fopen(name.c_str(), fd->mode);
        if (!f) {
            XmtDisplayError(fd->dialog, (String) "xmtCantOpenDialog", strerror(errno));
            return;
        }
        fd->file = f;
    }
    fd->result = 1;
    fd->blocking = False;
}

void FileCancel(Widget, XtPointer client_data, XtPointer)
{
    FileDialog *fd = (FileDialog *)client_data;
    fd->result = 0;
    fd->blocking = False;
}

void FileHelp(Widget w, XtPointer client_data, XtPointer)
{
    FileDialog *fd = (FileDialog *)client_data;
    XmtDisplayMessage(fd->dialog, NULL, NULL, fd->help, NULL, NULL, NULL, None,
                      XmDIALOG_INFORMATION, XmDIALOG_PRIMARY_APPLICATION_MODAL);
}

struct FileTexts {
    String message, title, directory, pattern, help;
};

void CopyOut(const std::string &s, String buffer, int size)
{
    if (!buffer || size <= 0) return;
    size_t n = s.size() < (size_t)(size - 1) ? s.size() : (size_t)(size - 1);
    memcpy(buffer, s.data(), n);
    buffer[n] = '\0';
}

Boolean Ask(Widget w, String query_name, String prompt, String directory, String pattern,
            FILE **file_return, String mode, bool opening, String filename_buffer,
            int filename_size, String directory_buffer, int directory_size, String pattern_buffer,
            int pattern_size, String help_text)
{
    Widget owner = OwnerShell(w);
    Widget root = XmtGetApplicationShell(owner);
    Screen *screen = XtScreen(owner);
    auto key = std::make_pair(root, screen);
    FileDialog *fd;
    auto it = FileDialogs().find(key);
    if (it == FileDialogs().end()) {
        fd = new FileDialog;
        FileDialogs()[key] = fd;
        XtAddCallback(root, XtNdestroyCallback, FreeFileDialogs, NULL);
        XmtAppResources *r = XmtGetAppResources(root);
        if (r && r->fileDialogs)
            XmtHashTableStore(r->fileDialogs, (XtPointer)screen, (XtPointer)fd);
    } else {
        fd = it->second;
    }
    if (fd->blocking) return False;  // already asking on this screen

    static String default_prompt = NULL, default_title = NULL;
    if (!default_prompt) {
        default_prompt = XtNewString(XmtLocalize(w, "Selection", "XmtAskForFile", "prompt"));
        default_title = XtNewString(XmtLocalize(w, "Select a File", "XmtAskForFile", "title"));
    }
    XtFree(fd->mode);
    fd->mode = NULL;
    if (opening) fd->mode = XtNewString(mode && *mode ? mode : "r");
    fd->file = NULL;
    fd->sizes[0] = filename_size;
    fd->sizes[1] = directory_buffer ? directory_size : 0;
    fd->sizes[2] = pattern_buffer ? pattern_size : 0;

    if (!fd->dialog) {
        Arg a[3];
        XtSetArg(a[0], XmNallowShellResize, True);
        Widget shell = XmCreateDialogShell(root, (String) "xmtFileDialogShell", a, 1);
        XtSetArg(a[0], XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL);
        XtSetArg(a[1], XmNautoUnmanage, False);
        XtSetArg(a[2], XmNdefaultPosition, False);
        fd->dialog = XmCreateFileSelectionBox(shell, (String) "xmtFileDialog", a, 3);
        XtAddCallback(fd->dialog, XmNokCallback, FileOk, (XtPointer)fd);
        XtAddCallback(fd->dialog, XmNcancelCallback, FileCancel, (XtPointer)fd);
        XtAddCallback(fd->dialog, XmNhelpCallback, FileHelp, (XtPointer)fd);
        XmtAddDeleteCallback(shell, XmDO_NOTHING, FileCancel, (XtPointer)fd);
    }
    Widget d = fd->dialog;

    FileTexts t = {prompt ? prompt : default_prompt, default_title, directory, pattern, help_text};
    if (query_name) {
        XtResource res[] = {
            {(String) "message", (String) "Message", (String)XtRString, sizeof(String),
             XtOffsetOf(FileTexts, message), (String)XtRString, (XtPointer)t.message},
            {(String) "title", (String) "Title", (String)XtRString, sizeof(String),
             XtOffsetOf(FileTexts, title), (String)XtRString, (XtPointer)t.title},
            {(String) "directory", (String) "Directory", (String)XtRString, sizeof(String),
             XtOffsetOf(FileTexts, directory), (String)XtRString, (XtPointer)t.directory},
            {(String) "pattern", (String) "Pattern", (String)XtRString, sizeof(String),
             XtOffsetOf(FileTexts, pattern), (String)XtRString, (XtPointer)t.pattern},
            {(String) "helpText", (String) "HelpText", (String)XtRString, sizeof(String),
             XtOffsetOf(FileTexts, help), (String)XtRString, (XtPointer)t.help},
        };
        XtGetSubresources(owner, &t, query_name, (String) "XmtFileDialog", res, XtNumber(res), NULL,
                          0);
    }
    if (directory_buffer && *directory_buffer) t.directory = directory_buffer;
    if (pattern_buffer && *pattern_buffer) t.pattern = pattern_buffer;
    XtFree(fd->help);
    fd->help = t.help ? XtNewString(t.help) : NULL;

    XmString empty = XmStringCreateLocalized((String) "");
    XtVaSetValues(d, XmNdirectory, empty, NULL);
    XmStringFree(empty);
    XmString label = XmtCreateXmString(t.message);
    XmString title = XmtCreateXmString(t.title);
    XmString dir = t.directory ? XmtCreateXmString(t.directory) : NULL;
    XmString pat = t.pattern ? XmtCreateXmString(t.pattern) : NULL;
    Arg a[4];
    Cardinal n = 0;
    XtSetArg(a[n], XmNselectionLabelString, label);
    n++;
    XtSetArg(a[n], XmNdialogTitle, title);
    n++;
    if (dir) {
        XtSetArg(a[n], XmNdirectory, dir);
        n++;
    }
    if (pat) {
        XtSetArg(a[n], XmNpattern, pat);
        n++;
    }
    XtSetValues(d, a, n);
    XmStringFree(label);
    XmStringFree(title);
    if (dir) XmStringFree(dir);
    if (pat) XmStringFree(pat);
    Widget list = XmFileSelectionBoxGetChild(d, XmDIALOG_LIST);
    XmListDeselectAllItems(list);
    if (filename_buffer && *filename_buffer) {
        XmString spec = XmStringCreateLocalized(filename_buffer);
        XtVaSetValues(d, XmNdirSpec, spec, NULL);
        XmListSelectItem(list, spec, False);
        XmStringFree(spec);
    }
    XmListDeselectAllItems(XmFileSelectionBoxGetChild(d, XmDIALOG_DIR_LIST));
    XtSetSensitive(XmFileSelectionBoxGetChild(d, XmDIALOG_HELP_BUTTON), fd->help && *fd->help);

    XtVaSetValues(XtParent(d), XtNtransientFor, owner, NULL);
    XmtDialogPosition(d, owner);
    Widget text = XmFileSelectionBoxGetChild(d, XmDIALOG_TEXT);
    XmtSetInitialFocus(d, text);
    XmTextSetInsertionPosition(text, XmTextGetLastPosition(text));
    fd->result = 0;
    fd->blocking = True;
    XtManageChild(d);
    fd->waiting = true;
    Display *dpy = XtDisplay(d);
    XtAppContext app = XtWidgetToApplicationContext(d);
    while (fd->blocking) XtAppProcessEvent(app, XtIMAll);
    fd->waiting = false;
    if (fd->dead) {  // the application shell went away while asking
        if (fd->file) fclose(fd->file);
        XtFree(fd->help);
        XtFree(fd->mode);
        delete fd;
        return False;
    }
    XSync(dpy, False);
    XmUpdateDisplay(d);
    XtUnmanageChild(d);
    XSync(dpy, False);

    if (!fd->result) return False;
    std::string name = XmStringText(NULL);
    char *value = XmTextGetString(text);
    name = value ? value : "";
    XtFree(value);
    CopyOut(name, filename_buffer, filename_size);
    if (directory_buffer && directory_size > 0)
        CopyOut(ResourceText(d, XmNdirectory), directory_buffer, directory_size);
    if (pattern_buffer && pattern_size > 0)
        CopyOut(ResourceText(d, XmNpattern), pattern_buffer, pattern_size);
    if (opening && file_return) *file_return = fd->file;
    return True;
}

}  // namespace

Boolean XmtAskForFilename(Widget w, String query_name, String prompt, String directory,
                          String pattern, String filename_buffer, int filename_size,
                          String directory_buffer, int directory_size, String pattern_buffer,
                          int pattern_size, String help_text)
{
    return Ask(w, query_name, prompt, directory, pattern, NULL, NULL, false, filename_buffer,
               filename_size, directory_buffer, directory_size, pattern_buffer, pattern_size,
               help_text);
}

Boolean XmtAskForFile(Widget w, String query_name, String prompt, String directory, String pattern,
                      FILE **file_return, String mode, String filename_buffer, int filename_size,
                      String directory_buffer, int directory_size, String pattern_buffer,
                      int pattern_size, String help_text)
{
    return Ask(w, query_name, prompt, directory, pattern, file_return, mode, true, filename_buffer,
               filename_size, directory_buffer, directory_size, pattern_buffer, pattern_size,
               help_text);
}
