// Widget trees built from resources: the "xmtChildren" and "xmtType" resources, creation
// callbacks, query tables and the Build functions.
#include "XmtCreate.h"
#include "XmtPrivate.h"

#include "XmtAppResources.h"
#include "XmtDialog.h"
#include "XmtLookup.h"
#include "XmtProcedures.h"

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <Xm/DialogS.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace {

const int kMaxArgs = 10;
// Deepest nesting of widgets created from resources: a template or an "xmtChildren" resource
// that creates itself stops here.
const int kMaxDepth = 64;
int creationDepth = 0;
// The template texts being instantiated, outermost first: a template found on this chain
// kMaxTemplateRepeats times instantiates itself.
const int kMaxTemplateRepeats = 4;
std::vector<std::string> &activeTemplates()
{
    static auto *templates = new std::vector<std::string>;
    return *templates;
}
String keywords[] = {(String) "managed", (String) "unmanaged"};

XmtDialogFindBindingProc findBinding = NULL;
XmtDialogBindChildProc bindChild = NULL;

struct QueryEntry {
    XrmQuark name;
    Widget *result;
};

// What a whole build shares: the dialog binding record and the query table.
struct BuildContext {
    XtPointer binding = NULL;
    std::vector<QueryEntry> *query = NULL;
};

// Indices into treeResources.
enum { kChildren, kRequires, kCreation, kChildrenCreation, kManagedCreation };

struct TreeResources {
    String children;
    String requires;
    String creation;
    String childrenCreation;
    String managedCreation;
};

XtResource treeResources[] = {
    {(String) "xmtChildren", (String) "XmtChildren", XtRString, sizeof(String),
     XtOffsetOf(TreeResources, children), XtRString, NULL},
    {(String) "xmtRequires", (String) "XmtRequires", XtRString, sizeof(String),
     XtOffsetOf(TreeResources, requires), XtRString, NULL},
    {(String) "xmtCreationCallback", (String) "XmtCreationCallback", XtRString, sizeof(String),
     XtOffsetOf(TreeResources, creation), XtRString, NULL},
    {(String) "xmtChildrenCreationCallback", (String) "XmtChildrenCreationCallback", XtRString,
     sizeof(String), XtOffsetOf(TreeResources, childrenCreation), XtRString, NULL},
    {(String) "xmtManagedCreationCallback", (String) "XmtManagedCreationCallback", XtRString,
     sizeof(String), XtOffsetOf(TreeResources, managedCreation), XtRString, NULL},
};

struct ChildResources {
    String type;
    String requires;
};

XtResource childResources[] = {
    {(String) "xmtType", (String) "XmtType", XtRString, sizeof(String),
     XtOffsetOf(ChildResources, type), XtRString, NULL},
    {(String) "xmtRequires", (String) "XmtRequires", XtRString, sizeof(String),
     XtOffsetOf(ChildResources, requires), XtRString, NULL},
};

String getOwnResource(Widget w, int index)
{
    TreeResources r = {};
    XtGetApplicationResources(w, &r, &treeResources[index], 1, NULL, 0);
    switch (index) {
    case kChildren: return r.children;
    case kRequires: return r.requires;
    case kCreation: return r.creation;
    case kChildrenCreation: return r.childrenCreation;
    default: return r.managedCreation;
    }
}

ChildResources getChildResources(Widget parent, String name)
{
    ChildResources r = {};
    XtGetSubresources(parent, &r, name, name, childResources, XtNumber(childResources), NULL, 0);
    return r;
}

void loadRequirements(Widget w, String list)
{
    if (list && *list) {
        std::string copy = list;
        XmtLoadResourceFileList(w, copy.c_str());
    }
}

void freeStyles(String *styles, int n)
{
    for (int i = 0; i < n; i++) XtFree(styles[i]);
    XtFree((char *)styles);
}

void parseChildren(Widget parent, const char *text, BuildContext &ctx);

// Runs one of the creation-callback resources of w.
XmtCallList creationCalls(Widget w, int index)
{
    String text = getOwnResource(w, index);
    if (text == NULL) return NULL;
    if (!XmtCallbackConverterRegistered()) {
        XmtWarningMsg("CreateWidget", "noConverter",
                      "no String to XtCallbackList converter registered.\n\tCall "
                      "XmtRegisterCallbackConverter().");
        return NULL;
    }
    std::string copy = text;
    return XmtParseCallbackString(copy.c_str());
}

Widget createChild(Widget parent, String name, XmtWidgetType *type, String templateText,
                   Boolean managed, String *styles, int nstyles, bool loadReq, BuildContext &ctx);

// XmtCreateChild with a given context.
Widget createChildByType(Widget parent, String name, BuildContext &ctx)
{
    ChildResources r = getChildResources(parent, name);
    loadRequirements(parent, r.requires);
    if (r.requires) r = getChildResources(parent, name);  // the files may define the type
    if (r.type == NULL) {
        XmtWarningMsg("XmtCreateChild", "notype", "widget '%s' has no xmtType resource.", name);
        return NULL;
    }
    std::string typeText = r.type;
    XmtLexer lexer = XmtLexerCreate(keywords, XtNumber(keywords));
    XmtLexerInit(lexer, typeText.c_str());
    XmtWidgetType *type = NULL;
    String templ = NULL;
    String *styles = NULL;
    int nstyles = 0;
    Boolean managed = True;
    Widget w = NULL;
    if (XmtParseWidgetType(lexer, parent, &type, &templ, &styles, &nstyles, &managed))
        w = createChild(parent, name, type, templ, managed, styles, nstyles, false, ctx);
    XmtLexerDestroy(lexer);
    XtFree(templ);
    freeStyles(styles, nstyles);
    return w;
}

Widget createChild(Widget parent, String name, XmtWidgetType *type, String templateText,
                   Boolean managed, String *styles, int nstyles, bool loadReq, BuildContext &ctx)
{
    if (creationDepth >= kMaxDepth) {
        XmtWarningMsg("XmtCreateChildren", "tooDeep",
                      "widget '%s' is nested too deeply:\n\ta template or xmtChildren resource "
                      "probably creates itself.",
                      name);
        return NULL;
    }
    struct Depth {
        Depth() { creationDepth++; }
        ~Depth() { creationDepth--; }
    } depth;
    if (loadReq) loadRequirements(parent, getChildResources(parent, name).requires);
    for (int i = 0; i < nstyles; i++) XmtTemplateInstantiate(parent, name, styles[i], NULL, 0);

    if (type == NULL) {
        // A template: its text gives the child's resources, "xmtType" among them.
        std::string text = templateText ? templateText : "";
        int repeats = 0;
        for (const std::string &t : activeTemplates())
            if (t == text) repeats++;
        if (repeats >= kMaxTemplateRepeats) {
            XmtWarningMsg("XmtCreateChildren", "recursion",
                          "widget '%s':\n\ta template instantiates itself, directly or through "
                          "its children.",
                          name);
            return NULL;
        }
        activeTemplates().push_back(text);
        XmtTemplateInstantiate(parent, name, templateText, NULL, 0);
        Widget w = createChildByType(parent, name, ctx);
        activeTemplates().pop_back();
        return w;
    }
    Widget w = XmtCreateWidgetType(name, type, parent, NULL, 0);
    if (w == NULL) return NULL;

    if (ctx.query) {
        XrmQuark q = XrmStringToQuark(name);
        for (QueryEntry &e : *ctx.query)
            if (e.name == q) {
                if (*e.result == NULL) *e.result = w;
                break;
            }
    }

    XmtCallList creation = creationCalls(w, kCreation);
    XmtCallList childrenCreation = creationCalls(w, kChildrenCreation);
    XmtCallList managedCreation = creationCalls(w, kManagedCreation);

    if (creation) XmtCallCallback(w, creation, NULL);
    String children = getOwnResource(w, kChildren);
    if (children) {
        std::string copy = children;
        parseChildren(w, copy.c_str(), ctx);
    }
    if (childrenCreation) XmtCallCallback(w, childrenCreation, NULL);
    if (managed && !XtIsShell(w)) {
        XtManageChild(w);
        if (managedCreation) XmtCallCallback(w, managedCreation, NULL);
    }
    XmtFreeCallList(creation);
    XmtFreeCallList(childrenCreation);
    XmtFreeCallList(managedCreation);
    return w;
}

void parseChildren(Widget parent, const char *text, BuildContext &ctx)
{
    const char *fn = "XmtCreateChildren";
    XmtLexer lexer = XmtLexerCreate(keywords, XtNumber(keywords));
    XmtLexerInit(lexer, text);
    for (;;) {
        XmtLexerToken t = XmtLexerGetToken(lexer);
        if (t == XmtLexerEndOfString) break;
        if (t == XmtLexerSemicolon) {
            XmtLexerConsumeToken(lexer);
            continue;
        }
        XmtWidgetType *type = NULL;
        String templ = NULL;
        String *styles = NULL;
        int nstyles = 0;
        Boolean managed = True;
        if (!XmtParseWidgetType(lexer, parent, &type, &templ, &styles, &nstyles, &managed)) {
            xmt::skipStatement(lexer);
            continue;
        }
        for (;;) {
            if (XmtLexerGetToken(lexer) != XmtLexerIdent) {
                XmtWarningMsg(fn, "syntax", "syntax error in xmtChildren resource\n\t of widget %s",
                              XtName(parent));
                xmt::skipStatement(lexer);
                break;
            }
            std::string name = XmtLexerStrValue(lexer);
            XmtLexerConsumeToken(lexer);
            std::string resource;
            bool bind = false;
            if (XmtLexerGetToken(lexer) == XmtLexerEqual) {
                XmtLexerConsumeToken(lexer);
                if (XmtLexerGetToken(lexer) != XmtLexerIdent) {
                    XmtWarningMsg(fn, "syntax",
                                  "syntax error in xmtChildren resource\n\t of widget %s",
                                  XtName(parent));
                    xmt::skipStatement(lexer);
                    break;
                }
                resource = XmtLexerStrValue(lexer);
                XmtLexerConsumeToken(lexer);
                if (type == NULL)
                    XmtWarningMsg(fn, "template",
                                  "child '%s' cannot have a resource name '%s':\n\tchild's type "
                                  "is a template, not a registered widget type.",
                                  name.c_str(), resource.c_str());
                else if (ctx.binding == NULL || bindChild == NULL)
                    XmtWarningMsg(fn, "noresources",
                                  "child '%s' cannot have a resource name '%s':\n\tthere is no "
                                  "resource list associated with this widget tree.",
                                  name.c_str(), resource.c_str());
                else if (type->set_value_proc == NULL && type->get_value_proc == NULL)
                    XmtWarningMsg(fn, "notype",
                                  "Can't associate resource '%s' with child '%s';\n\twidget class "
                                  "'%s' has no get value nor set value procedure.",
                                  resource.c_str(), name.c_str(), type->name);
                else
                    bind = true;
            }
            Widget child = createChild(parent, (String)name.c_str(), type, templ, managed, styles,
                                       nstyles, true, ctx);
            if (bind && child && bindChild(ctx.binding, (String)resource.c_str(), child, type) != 0)
                XmtWarningMsg(fn, "noname", "Child '%s': resource name '%s' not found.",
                              name.c_str(), resource.c_str());
            XmtLexerToken next = XmtLexerGetToken(lexer);
            if (next == XmtLexerComma) {
                XmtLexerConsumeToken(lexer);
                continue;
            }
            if (next == XmtLexerSemicolon) {
                XmtLexerConsumeToken(lexer);
                break;
            }
            XmtWarningMsg(fn, "syntax", "syntax error in xmtChildren resource\n\t of widget %s",
                          XtName(parent));
            xmt::skipStatement(lexer);
            break;
        }
        XtFree(templ);
        freeStyles(styles, nstyles);
    }
    XmtLexerDestroy(lexer);
}

void createChildren(Widget parent, BuildContext &ctx)
{
    if (findBinding) ctx.binding = findBinding(parent);
    loadRequirements(parent, getOwnResource(parent, kRequires));
    String children = getOwnResource(parent, kChildren);
    if (children == NULL) return;
    std::string copy = children;
    parseChildren(parent, copy.c_str(), ctx);
}

// Reads (name, Widget*) pairs up to a NULL name into a query table, clearing every result.
void readQueryList(va_list ap, std::vector<QueryEntry> &table)
{
    table.reserve(10);
    for (;;) {
        String name = va_arg(ap, String);
        if (name == NULL) break;
        Widget *result = va_arg(ap, Widget *);
        if (result) *result = NULL;
        table.push_back({XrmStringToQuark(name), result});
    }
}

bool hasChildren(Widget shell)
{
    return XtIsComposite(shell) && ((CompositeWidget)shell)->composite.num_children > 0;
}

}  // namespace

void XmtSetDialogBindingHooks(XmtDialogFindBindingProc find, XmtDialogBindChildProc bind)
{
    findBinding = find;
    bindChild = bind;
}

Boolean XmtParseWidgetType(XmtLexer lexer, Widget w, XmtWidgetType **type_return,
                           String *template_return, String **styles_return, int *num_styles_return,
                           Boolean *managed_return)
{
    const char *fn = "XmtParseWidgetType";
    std::vector<String> styles;
    Boolean managed = True;
    *type_return = NULL;
    *template_return = NULL;
    *styles_return = NULL;
    *num_styles_return = 0;
    auto fail = [&]() {
        for (String s : styles) XtFree(s);
        return False;
    };

    for (;;) {
        XmtLexerToken t = XmtLexerGetToken(lexer);
        if (t == XmtLexerKeyword) {
            managed = XmtLexerIntValue(lexer) == 0;
            XmtLexerConsumeToken(lexer);
            continue;
        }
        if (t != XmtLexerIdent) break;
        String style = XmtLookupStyle(w, XmtLexerStrValue(lexer));
        if (style == NULL) break;
        std::string styleName = XmtLexerStrValue(lexer);
        std::string styleText = style;
        XmtLexerConsumeToken(lexer);
        String args[kMaxArgs];
        int nargs = 0;
        if (!XmtParseArgList(lexer, args, kMaxArgs, &nargs)) return fail();
        // Without an argument list the text is used unchanged.
        int expected = 0;
        String expanded = nargs > 0
                              ? XmtExpandTemplateArgs(styleText.c_str(), args, nargs, &expected)
                              : XtNewString(styleText.c_str());
        if (nargs > expected)
            XmtWarningMsg(fn, "styleArgs",
                          "widget '%s':\n\tstyle '%s' expects up to %d args; %d passed.", XtName(w),
                          styleName.c_str(), expected, nargs);
        for (int i = 0; i < nargs; i++) XtFree(args[i]);
        styles.push_back(expanded);
    }

    if (XmtLexerGetToken(lexer) != XmtLexerIdent) {
        XmtWarningMsg(fn, "syntax",
                      "syntax error in xmtChildren or xmtType resource\n\tof widget '%s'.",
                      XtName(w));
        return fail();
    }
    std::string typeName = XmtLexerStrValue(lexer);
    XmtWidgetType *type = XmtLookupWidgetType((String)typeName.c_str());
    String templ = NULL;
    if (type) {
        XmtLexerConsumeToken(lexer);
    } else {
        String text = XmtLookupTemplate(w, (String)typeName.c_str());
        if (text == NULL) {
            XmtWarningMsg(fn, "unknownType",
                          "unknown widget type %s\n\tin xmtChildren or xmtType resource of "
                          "widget %s.",
                          typeName.c_str(), XtName(w));
            return fail();
        }
        std::string templateText = text;
        XmtLexerConsumeToken(lexer);
        String args[kMaxArgs];
        int nargs = 0;
        if (!XmtParseArgList(lexer, args, kMaxArgs, &nargs)) return fail();
        int expected = 0;
        templ = nargs > 0 ? XmtExpandTemplateArgs(templateText.c_str(), args, nargs, &expected)
                          : XtNewString(templateText.c_str());
        if (nargs > expected)
            XmtWarningMsg(fn, "templateArgs",
                          "widget '%s':\n\ttemplate '%s' expects up to %d args; %d passed.",
                          XtName(w), typeName.c_str(), expected, nargs);
        for (int i = 0; i < nargs; i++) XtFree(args[i]);
    }

    *type_return = type;
    *template_return = templ;
    *managed_return = managed;
    *num_styles_return = (int)styles.size();
    String *array = (String *)XtMalloc((styles.size() + 1) * sizeof(String));
    for (size_t i = 0; i < styles.size(); i++) array[i] = styles[i];
    array[styles.size()] = NULL;
    *styles_return = array;
    return True;
}

void XmtCreateChildren(Widget parent)
{
    BuildContext ctx;
    createChildren(parent, ctx);
}

void XmtCreateQueryChildren(Widget parent, ...)
{
    std::vector<QueryEntry> table;
    va_list ap;
    va_start(ap, parent);
    readQueryList(ap, table);
    va_end(ap);
    BuildContext ctx;
    ctx.query = &table;
    createChildren(parent, ctx);
}

Widget XmtCreateChild(Widget parent, String name)
{
    BuildContext ctx;
    if (findBinding) ctx.binding = findBinding(parent);
    return createChildByType(parent, name, ctx);
}

Widget XmtCreateQueryChild(Widget parent, String name, ...)
{
    std::vector<QueryEntry> table;
    va_list ap;
    va_start(ap, name);
    readQueryList(ap, table);
    va_end(ap);
    BuildContext ctx;
    ctx.query = &table;
    if (findBinding) ctx.binding = findBinding(parent);
    return createChildByType(parent, name, ctx);
}

namespace {

Widget buildDialog(Widget parent, String name, XtResourceList resources, Cardinal n,
                   std::vector<QueryEntry> *query)
{
    Widget shell = XtVaCreatePopupShell(name, xmDialogShellWidgetClass, parent, XmNallowShellResize,
                                        True, NULL);
    if (resources) XmtDialogBindResourceList(shell, resources, n);
    BuildContext ctx;
    ctx.query = query;
    createChildren(shell, ctx);
    if (!hasChildren(shell)) {
        XmtWarningMsg("XmtBuildDialog", "nochild", "No xmtChildren resource for shell widget '%s'",
                      name);
        return NULL;
    }
    return ((CompositeWidget)shell)->composite.children[0];
}

Widget buildToplevel(Widget parent, String name, std::vector<QueryEntry> *query)
{
    Widget shell = XtCreatePopupShell(name, topLevelShellWidgetClass, parent, NULL, 0);
    BuildContext ctx;
    ctx.query = query;
    createChildren(shell, ctx);
    if (!hasChildren(shell))
        XmtWarningMsg("XmtBuildToplevel", "nochild",
                      "No xmtChildren resource for shell widget '%s'", name);
    return shell;
}

Widget buildApplication(String app_name, String app_class, Display *display, ArgList args,
                        Cardinal nargs, std::vector<QueryEntry> *query)
{
    Widget shell =
        XtAppCreateShell(app_name, app_class, applicationShellWidgetClass, display, args, nargs);
    // The application resources first, so that the children find the record made with args.
    XmtInitializeApplicationShell(shell, args, nargs);
    BuildContext ctx;
    ctx.query = query;
    createChildren(shell, ctx);
    if (!hasChildren(shell))
        XmtWarningMsg("XmtBuildApplication", "nochild",
                      "No xmtChildren resource for root shell widget '%s'", XtName(shell));
    return shell;
}

}  // namespace

Widget XmtBuildDialog(Widget parent, String name, XtResourceList resources, Cardinal num_resources)
{
    return buildDialog(parent, name, resources, num_resources, NULL);
}

Widget XmtBuildQueryDialog(Widget parent, String name, XtResourceList resources,
                           Cardinal num_resources, ...)
{
    std::vector<QueryEntry> table;
    va_list ap;
    va_start(ap, num_resources);
    readQueryList(ap, table);
    va_end(ap);
    return buildDialog(parent, name, resources, num_resources, &table);
}

Widget XmtBuildToplevel(Widget parent, String name)
{
    return buildToplevel(parent, name, NULL);
}

Widget XmtBuildQueryToplevel(Widget parent, String name, ...)
{
    std::vector<QueryEntry> table;
    va_list ap;
    va_start(ap, name);
    readQueryList(ap, table);
    va_end(ap);
    return buildToplevel(parent, name, &table);
}

Widget XmtBuildApplication(String app_name, String app_class, Display *display, ArgList args,
                           Cardinal nargs)
{
    return buildApplication(app_name, app_class, display, args, nargs, NULL);
}

Widget XmtBuildQueryApplication(String app_name, String app_class, Display *display, ArgList args,
                                Cardinal nargs, ...)
{
    std::vector<QueryEntry> table;
    va_list ap;
    va_start(ap, nargs);
    readQueryList(ap, table);
    va_end(ap);
    return buildApplication(app_name, app_class, display, args, nargs, &table);
}
