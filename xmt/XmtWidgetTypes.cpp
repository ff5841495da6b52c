// The registry of widget types by name, the Motif types, templates and styles.
#include "XmtCreate.h"

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <Xm/ArrowB.h>
#include <Xm/BulletinB.h>
#include <Xm/CascadeB.h>
#include <Xm/Command.h>
#include <Xm/DialogS.h>
#include <Xm/DrawingA.h>
#include <Xm/DrawnB.h>
#include <Xm/FileSB.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/MainW.h>
#include <Xm/MenuShell.h>
#include <Xm/MessageB.h>
#include <Xm/PanedW.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/SelectioB.h>
#include <Xm/Separator.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "XmtDialog.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<XrmQuark, XmtWidgetType *> *registry = NULL;

void store(XmtWidgetType *type)
{
    if (registry == NULL) registry = new std::unordered_map<XrmQuark, XmtWidgetType *>;
    (*registry)[XrmStringToQuark(type->name)] = type;
}

void registerOne(String name, WidgetClass wclass, XmtWidgetConstructor constructor, Boolean popup)
{
    XmtWidgetType *type = (XmtWidgetType *)XtCalloc(1, sizeof(XmtWidgetType));
    type->name = XtNewString(name);
    type->wclass = wclass;
    type->constructor = constructor;
    type->popup = popup;
    store(type);
}

}  // namespace

void XmtRegisterWidgetTypes(XmtWidgetType *types, Cardinal count)
{
    for (Cardinal i = 0; i < count; i++) store(&types[i]);
}

void XmtRegisterWidgetClass(String name, WidgetClass wclass)
{
    registerOne(name, wclass, NULL, False);
}

void XmtRegisterWidgetConstructor(String name, XmtWidgetConstructor constructor)
{
    registerOne(name, NULL, constructor, False);
}

void XmtRegisterPopupClass(String name, WidgetClass wclass)
{
    registerOne(name, wclass, NULL, True);
}

void XmtRegisterPopupConstructor(String name, XmtWidgetConstructor constructor)
{
    registerOne(name, NULL, constructor, True);
}

void XmtVaRegisterWidgetClasses(String name, WidgetClass wclass, ...)
{
    va_list ap;
    va_start(ap, wclass);
    while (name) {
        XmtRegisterWidgetClass(name, wclass);
        name = va_arg(ap, String);
        if (name == NULL) break;
        wclass = va_arg(ap, WidgetClass);
    }
    va_end(ap);
}

void XmtVaRegisterWidgetConstructors(String name, XmtWidgetConstructor constructor, ...)
{
    va_list ap;
    va_start(ap, constructor);
    while (name) {
        XmtRegisterWidgetConstructor(name, constructor);
        name = va_arg(ap, String);
        if (name == NULL) break;
        constructor = va_arg(ap, XmtWidgetConstructor);
    }
    va_end(ap);
}

XmtWidgetType *XmtLookupWidgetType(String name)
{
    if (registry == NULL || name == NULL) return NULL;
    auto it = registry->find(XrmStringToQuark(name));
    return it == registry->end() ? NULL : it->second;
}

Widget XmtCreateWidgetType(String name, XmtWidgetType *type, Widget parent, ArgList args,
                           Cardinal n)
{
    if (type == NULL) return NULL;
    if (!type->popup && !XtIsComposite(parent)) {
        XmtWarningMsg("XmtCreateWidgetType", "badParent",
                      "Can't create %s widget '%s'\n\tas a child of %s widget '%s'.\n\tThe parent "
                      "is not a Composite widget.",
                      type->name, name, XtClass(parent)->core_class.class_name, XtName(parent));
        return NULL;
    }
    if (type->wclass) {
        if (type->popup) return XtCreatePopupShell(name, type->wclass, parent, args, n);
        return XtCreateWidget(name, type->wclass, parent, args, n);
    }
    if (type->constructor) return type->constructor(parent, name, args, n);
    return NULL;
}

#define MOTIF(n, p)                                                                                \
    {                                                                                              \
        (String) #n, NULL, XmCreate##n, NULL, NULL, p                                              \
    }

void XmtRegisterMotifWidgets(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    static XmtWidgetType motif[] = {
        MOTIF(ArrowButton, False),
        MOTIF(BulletinBoard, False),
        MOTIF(BulletinBoardDialog, True),
        MOTIF(CascadeButton, False),
        MOTIF(Command, False),
        MOTIF(DialogShell, True),
        MOTIF(DrawingArea, False),
        MOTIF(DrawnButton, False),
        MOTIF(ErrorDialog, True),
        MOTIF(FileSelectionBox, False),
        MOTIF(FileSelectionDialog, True),
        MOTIF(Form, False),
        MOTIF(FormDialog, True),
        MOTIF(Frame, False),
        MOTIF(InformationDialog, True),
        MOTIF(Label, False),
        MOTIF(List, False),
        MOTIF(MainWindow, False),
        MOTIF(MenuBar, False),
        MOTIF(MenuShell, True),
        MOTIF(MessageBox, False),
        MOTIF(MessageDialog, True),
        MOTIF(OptionMenu, False),
        MOTIF(PanedWindow, False),
        MOTIF(PopupMenu, True),
        MOTIF(PromptDialog, True),
        MOTIF(PulldownMenu, True),
        MOTIF(PushButton, False),
        MOTIF(QuestionDialog, True),
        MOTIF(RadioBox, False),
        MOTIF(RowColumn, False),
        MOTIF(ScrollBar, False),
        MOTIF(ScrolledList, False),
        MOTIF(ScrolledWindow, False),
        MOTIF(SelectionBox, False),
        MOTIF(SelectionDialog, True),
        MOTIF(Separator, False),
        MOTIF(SimpleCheckBox, False),
        MOTIF(SimpleMenuBar, False),
        MOTIF(SimpleOptionMenu, False),
        MOTIF(SimplePopupMenu, True),
        MOTIF(SimplePulldownMenu, True),
        MOTIF(SimpleRadioBox, False),
        MOTIF(WarningDialog, True),
        MOTIF(WorkArea, False),
        MOTIF(WorkingDialog, True),
    };
    // The names carry the "Xm" prefix.
    for (XmtWidgetType &t : motif) t.name = XtNewString((std::string("Xm") + t.name).c_str());
    XmtRegisterWidgetTypes(motif, XtNumber(motif));

    static XmtWidgetType valued[] = {
        {(String) "XmText", NULL, XmCreateText, _XmtTextSetValue, _XmtTextGetValue, False},
        {(String) "XmScrolledText", NULL, XmCreateScrolledText, _XmtTextSetValue, _XmtTextGetValue,
         False},
        {(String) "XmTextField", NULL, XmCreateTextField, _XmtTextFieldSetValue,
         _XmtTextFieldGetValue, False},
        {(String) "XmToggleButton", NULL, XmCreateToggleButton, _XmtToggleButtonSetValue,
         _XmtToggleButtonGetValue, False},
        {(String) "XmScale", NULL, XmCreateScale, _XmtScaleSetValue, _XmtScaleGetValue, False},
    };
    XmtRegisterWidgetTypes(valued, XtNumber(valued));
}

void XmtRegisterXmtWidgets(void)
{
    static Boolean done = False;
    if (done) return;
    done = True;
    XmtRegisterPopupClass((String) "TopLevelShell", topLevelShellWidgetClass);
    XmtRegisterPopupClass((String) "TransientShell", transientShellWidgetClass);
    XmtRegisterPopupClass((String) "OverrideShell", overrideShellWidgetClass);
    XmtRegisterPopupClass((String) "ApplicationShell", applicationShellWidgetClass);
}

// ---------------------------------------------------------------- templates and styles

namespace {

void storePiece(Widget w, const char *category, String name, String text)
{
    XrmDatabase db = XtScreenDatabase(XtScreenOfObject(w));
    XrmBinding bindings[2] = {XrmBindTightly, XrmBindTightly};
    XrmQuark quarks[3] = {XrmStringToQuark(category), XrmStringToQuark(name), NULLQUARK};
    XrmQPutStringResource(&db, bindings, quarks, text);
}

String lookupPiece(Widget w, const char *category, String name)
{
    if (name == NULL) return NULL;
    XrmDatabase db = XtScreenDatabase(XtScreenOfObject(w));
    XrmQuark quarks[3] = {XrmStringToQuark(category), XrmStringToQuark(name), NULLQUARK};
    XrmRepresentation type;
    XrmValue value;
    if (db && XrmQGetResource(db, quarks, quarks, &type, &value)) return (String)value.addr;
    return NULL;
}

}  // namespace

void XmtRegisterTemplate(Widget w, String name, String text)
{
    storePiece(w, "_Templates_", name, text);
}

void XmtRegisterStyle(Widget w, String name, String text)
{
    storePiece(w, "_Styles_", name, text);
}

String XmtLookupTemplate(Widget w, String name)
{
    return lookupPiece(w, "_Templates_", name);
}

String XmtLookupStyle(Widget w, String name)
{
    return lookupPiece(w, "_Styles_", name);
}

String XmtExpandTemplateArgs(const char *text, String *args, Cardinal nargs, int *expected_return)
{
    std::string out;
    int expected = 0;
    for (const char *p = text; *p; p++) {
        if (*p == '%' && p[1] >= '0' && p[1] <= '9') {
            int d = p[1] - '0';
            if (d + 1 > expected) expected = d + 1;
            if ((Cardinal)d < nargs && args[d]) out += args[d];
            p++;
        } else if (*p == '%' && p[1] == '%') {
            out += '%';
            p++;
        } else {
            out += *p;
        }
    }
    if (expected_return) *expected_return = expected;
    return XtNewString(out.c_str());
}

void XmtTemplateInstantiate(Widget parent, String child_name, String text, String *args,
                            Cardinal nargs)
{
    if (text == NULL) return;
    String expanded = NULL;
    if (nargs > 0) {
        int expected;
        expanded = XmtExpandTemplateArgs(text, args, nargs, &expected);
        if ((int)nargs > expected)
            XmtWarningMsg("XmtTemplateInstantiate", "toomany",
                          "widget %s:\n\ttemplate or style expects up to %d args; %d passed.",
                          child_name, expected, (int)nargs);
        text = expanded;
    }

    // The path: every ancestor below the root shell, then the child, each bound loosely.
    std::string path;
    std::vector<std::string> names;
    for (Widget w = parent; w && XtParent(w); w = XtParent(w)) names.push_back(XtName(w));
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += "*" + *it;
    path += "*";
    path += child_name;

    XrmDatabase db = XtScreenDatabase(XtScreenOfObject(parent));
    const char *p = text;
    while (*p) {
        const char *eol = strchr(p, '\n');
        std::string line = eol ? std::string(p, eol - p) : std::string(p);
        p = eol ? eol + 1 : p + line.size();
        size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line[b] == '!') continue;
        size_t colon = line.find(':', b);
        if (colon == std::string::npos) continue;
        std::string spec = line.substr(b, colon - b);
        while (!spec.empty() && (spec.back() == ' ' || spec.back() == '\t')) spec.pop_back();
        size_t v = line.find_first_not_of(" \t", colon + 1);
        std::string raw = v == std::string::npos ? std::string() : line.substr(v);
        std::string value;
        for (size_t i = 0; i < raw.size(); i++) {
            if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                value += '\n';
                i++;
            } else {
                value += raw[i];
            }
        }
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
        std::string full = path;
        if (!spec.empty() && spec[0] != '.' && spec[0] != '*') full += '.';
        full += spec;
        XrmPutStringResource(&db, full.c_str(), value.c_str());
    }
    XtFree(expanded);
}
