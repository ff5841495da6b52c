// Context help: the help text of the widget the user points at, from resources of the widget
// tree, shown in a help dialog of the shell's pool.
#include "XmtHelp.h"
#include "XmtHelpPrivate.h"

#include "XmtAppResources.h"
#include "XmtDialog.h"
#include "XmtFindFile.h"
#include "XmtLookup.h"
#include "XmtPrivate.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/BulletinB.h>
#include <Xm/Gadget.h>
#include <Xm/Manager.h>
#include <Xm/Primitive.h>
#include <Xm/Xm.h>

#include <map>
#include <vector>

namespace {

XrmDatabase contextDatabase(Widget w)
{
    xmt::HelpState *state = xmt::helpState(w);
    if (!state->context_db_loaded) {
        state->context_db_loaded = true;
        XmtAppResources *record = XmtGetAppResources(w);
        if (record->contextHelpFile) {
            String path = XmtFindFile(w, "help", record->contextHelpFile, ".ad", NULL,
                                      record->helpFilePath, XmtSearchAppPath);
            if (path) {
                state->context_db = XrmGetFileDatabase(path);
                state->context_db_owned = state->context_db != NULL;
                XtFree(path);
            }
        }
        if (!state->context_db) state->context_db = XtScreenDatabase(XtScreenOfObject(w));
    }
    return state->context_db;
}

XrmQuark rootClass(Widget root)
{
    if (XtIsApplicationShell(root) && ((ApplicationShellWidget)root)->application.c_class)
        return XrmStringToQuark(((ApplicationShellWidget)root)->application.c_class);
    if (XtIsTopLevelShell(root)) {
        String name, cls;
        XtGetApplicationNameAndClass(XtDisplayOfObject(root), &name, &cls);
        return XrmStringToQuark(cls);
    }
    return XrmStringToQuark(XtClass(root)->core_class.class_name);
}

// A string resource of the path names[0..depth-1].
const char *query(XrmDatabase db, std::vector<XrmQuark> &names, std::vector<XrmQuark> &classes,
                  size_t depth, const char *name, const char *cls)
{
    std::vector<XrmQuark> n(names.begin(), names.begin() + depth);
    std::vector<XrmQuark> c(classes.begin(), classes.begin() + depth);
    n.push_back(XrmStringToQuark(name));
    c.push_back(XrmStringToQuark(cls));
    n.push_back(NULLQUARK);
    c.push_back(NULLQUARK);
    XrmRepresentation type;
    XrmValue value;
    if (!XrmQGetResource(db, n.data(), c.data(), &type, &value) || !value.addr) return NULL;
    return (const char *)value.addr;
}

// The help dialogs of one shell: the first one not in use is taken; when one is popped down
// while fewer are in use than exist, it is destroyed, so that at most one spare remains.
struct DialogPool {
    std::vector<Widget> dialogs;
    int in_use = 0;
};

std::map<Widget, DialogPool *> &pools()
{
    static auto &table = *new std::map<Widget, DialogPool *>;
    return table;
}

struct PoolEntry {
    DialogPool *pool;
    Widget dialog;
    bool in_use;
};

std::map<Widget, PoolEntry> &entries()
{
    static auto &table = *new std::map<Widget, PoolEntry>;
    return table;
}

void freePool(Widget shell, XtPointer client, XtPointer)
{
    DialogPool *pool = (DialogPool *)client;
    for (Widget d : pool->dialogs) entries().erase(d);
    pools().erase(shell);
    delete pool;
}

void dialogDestroyed(Widget dialog, XtPointer, XtPointer)
{
    auto it = entries().find(dialog);
    if (it == entries().end()) return;
    DialogPool *pool = it->second.pool;
    if (it->second.in_use && pool->in_use > 0) pool->in_use--;
    for (size_t i = 0; i < pool->dialogs.size(); ++i)
        if (pool->dialogs[i] == dialog) pool->dialogs.erase(pool->dialogs.begin() + (long)i);
    entries().erase(it);
}

void poppedDown(Widget, XtPointer client, XtPointer)
{
    Widget dialog = (Widget)client;
    auto it = entries().find(dialog);
    if (it == entries().end() || !it->second.in_use) return;
    DialogPool *pool = it->second.pool;
    it->second.in_use = false;
    pool->in_use--;
    if (pool->in_use < (int)pool->dialogs.size() - 1) XtDestroyWidget(dialog);
}

Widget ownerShell(Widget w)
{
    Widget shell = xmt::nearestShell(w);
    while (shell && XtIsOverrideShell(shell) && XtParent(shell))
        shell = xmt::nearestShell(XtParent(shell));
    return shell;
}

Widget takeDialog(Widget shell)
{
    DialogPool *&pool = pools()[shell];
    if (!pool) {
        pool = new DialogPool;
        XtAddCallback(shell, XtNdestroyCallback, freePool, (XtPointer)pool);
    }
    for (Widget d : pool->dialogs) {
        PoolEntry &e = entries()[d];
        if (!e.in_use) {
            e.in_use = true;
            pool->in_use++;
            return d;
        }
    }
    XmString title = XmStringCreateLocalized(
        XmtLocalize(shell, "Help On Context", "XmtHelpDisplayContextHelp", "dialogTitle"));
    Arg args[2];
    XtSetArg(args[0], XmNdialogTitle, (XtArgVal)title);
    XtSetArg(args[1], XmNdefaultPosition, False);
    Widget dialog = XmtCreateHelpDialog(shell, (String) "xmtHelpDialog", args, 2);
    XmStringFree(title);
    pool->dialogs.push_back(dialog);
    entries()[dialog] = PoolEntry{pool, dialog, true};
    pool->in_use++;
    XtAddCallback(dialog, XtNdestroyCallback, dialogDestroyed, NULL);
    XtAddCallback(XtParent(dialog), XtNpopdownCallback, poppedDown, (XtPointer)dialog);
    return dialog;
}

bool modalShell(Widget w)
{
    Widget shell = xmt::nearestShell(w);
    CompositeWidget cw = (CompositeWidget)shell;
    if (!shell || cw->composite.num_children == 0) return false;
    Widget child = cw->composite.children[0];
    if (!XmIsBulletinBoard(child)) return false;
    unsigned char style = XmDIALOG_MODELESS;
    XtVaGetValues(child, XmNdialogStyle, &style, NULL);
    return style != XmDIALOG_MODELESS && style != XmDIALOG_WORK_AREA;
}

void installHelp(Widget w, XtCallbackProc callback, XtPointer client)
{
    bool traversable = false;
    if (XmIsManager(w) || XmIsPrimitive(w) || XmIsGadget(w)) {
        Boolean on = False;
        XtVaGetValues(w, XmNtraversalOn, &on, NULL);
        traversable = on;
    }
    if (traversable) XtAddCallback(w, XmNhelpCallback, callback, client);
    if (XtIsComposite(w)) {
        CompositeWidget cw = (CompositeWidget)w;
        for (Cardinal i = 0; i < cw->composite.num_children; ++i)
            installHelp(cw->composite.children[i], callback, client);
    }
    if (XtIsWidget(w))
        for (Cardinal i = 0; i < w->core.num_popups; ++i)
            installHelp(w->core.popup_list[i], callback, client);
}

}  // namespace

void XmtHelpGetContextHelp(Widget w, String *help_text_return, String *help_title_return)
{
    String text = NULL, title = NULL;
    XrmDatabase db = contextDatabase(w);
    std::vector<XrmQuark> names, classes;
    for (Widget p = w; p; p = XtParent(p)) {
        names.insert(names.begin(), XrmStringToQuark(XtName(p)));
        classes.insert(classes.begin(), XtParent(p)
                                            ? XrmStringToQuark(XtClass(p)->core_class.class_name)
                                            : rootClass(p));
    }
    for (size_t depth = names.size(); depth >= 1 && (!text || !title); --depth) {
        const char *node_name = query(db, names, classes, depth, "xmtHelpNode", "XmtHelpNode");
        if (node_name) {
            XmtHelpNode *node = XmtHelpLookupNode(w, node_name);
            if (!node) {
                XmtWarningMsg("XmtHelpGetContextHelp", "badNode", "help node '%s' is undefined.",
                              node_name);
            } else {
                if (!text) text = XmtHelpNodeGetBody(node);
                if (!title) title = XtNewString(node->title ? node->title : "");
            }
        }
        const char *help = NULL;
        if (!text && (help = query(db, names, classes, depth, "xmtHelp", "XmtHelp")))
            text = XtNewString(help);
        const char *help_title = NULL;
        if (!title &&
            (help_title = query(db, names, classes, depth, "xmtHelpTitle", "XmtHelpTitle")))
            title = XtNewString(help_title);
    }
    if (help_text_return)
        *help_text_return = text;
    else
        XtFree(text);
    if (help_title_return)
        *help_title_return = title;
    else
        XtFree(title);
}

void XmtHelpDisplayContextHelp(Widget w)
{
    static String default_title = NULL, default_text = NULL;
    if (!default_title) {
        default_title =
            XtNewString(XmtLocalize(w, "Context Help", "XmtHelpDisplayContextHelp", "helpTitle"));
        default_text = XtNewString(XmtLocalize(w, "There is no help available there.",
                                               "XmtHelpDisplayContextHelp", "noHelp"));
    }
    String text = NULL, title = NULL;
    XmtHelpGetContextHelp(w, &text, &title);
    Widget shell = ownerShell(w);
    if (!shell) shell = xmt::rootShell(w);
    Widget dialog = takeDialog(shell);
    XmtAppResources *record = XmtGetAppResources(w);
    XtVaSetValues(dialog, XmtNhelpText, text ? text : default_text, XmtNhelpTitle,
                  title ? title : default_title, XmtNhelpPixmap, record->contextHelpPixmap,
                  XmNdialogStyle,
                  modalShell(w) ? XmDIALOG_FULL_APPLICATION_MODAL : XmDIALOG_MODELESS, NULL);
    XtFree(text);
    XtFree(title);
    XtVaSetValues(XtParent(dialog), XtNtransientFor, shell, NULL);
    Widget own = xmt::nearestShell(w);
    XmtDialogPosition(XtParent(dialog), own && XtIsOverrideShell(own) ? shell : w);
    XtManageChild(dialog);
}

void XmtHelpDoContextHelp(Widget w)
{
    Widget shell = xmt::nearestShell(w);
    if (!shell) shell = w;
    XmtAppResources *record = XmtGetAppResources(w);
    Widget picked = XmTrackingLocate(shell, record->helpCursor, False);
    if (picked)
        XmtHelpDisplayContextHelp(picked);
    else
        XBell(XtDisplayOfObject(w), 0);
}

void XmtHelpContextHelpCallback(Widget w, XtPointer, XtPointer)
{
    XmtHelpDisplayContextHelp(w);
}

void XmtHelpInstallContextHelp(Widget w, XtCallbackProc callback, XtPointer client_data)
{
    installHelp(w, callback, client_data);
}
