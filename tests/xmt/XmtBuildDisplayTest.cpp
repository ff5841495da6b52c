// Widget trees built from resources, templates and styles; callback strings; creation callbacks.
#include "XmtTestFixture.h"

#include "XmtSymbols.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "XmtDialog.h"

#include <cstring>
#include <vector>

#include <unistd.h>

using namespace xmtbuild;

namespace {

std::string labelText(Widget w)
{
    XmString s = NULL;
    XtVaGetValues(w, XmNlabelString, &s, NULL);
    char *text =
        (char *)XmStringUnparse(s, NULL, XmCHARSET_TEXT, XmCHARSET_TEXT, NULL, 0, XmOUTPUT_ALL);
    std::string out = text ? text : "";
    XtFree(text);
    XmStringFree(s);
    return out;
}

class Build : public DisplayTest {};

TEST_F(Build, TreeFromResourcesAndTemplates)
{
    const char *lines[] = {"xmtbuild.win.xmtChildren: XmForm form;",
                           "xmtbuild.win.form.xmtChildren: unmanaged managed XmPushButton a, b;"
                           " unmanaged XmLabel hidden; Row(r1, Hello) row1; Row(r2, World) row2;"
                           " Right XmLabel styled; XmPushButton a;",
                           "_Templates_.Row: xmtType: XmRowColumn\\n"
                           "xmtChildren: XmLabel lab%0;\\n"
                           "! a comment line\\n"
                           "*lab%0.labelString: %1",
                           "_Styles_.Right: alignment: alignment_end\\nlabelString: Styled", NULL};
    resources(lines);
    Widget a = (Widget)1, lab2 = (Widget)1, missing = (Widget)1;
    Widget win = XmtBuildQueryToplevel(root(), (String) "win", "a", &a, "labr2", &lab2, "missing",
                                       &missing, NULL);
    EXPECT_EQ(xmttest::takeWarnings(), "");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(XtIsSubclass(win, topLevelShellWidgetClass));
    Widget form = XmtNameToWidget(win, "*form");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(XtClass(form), xmFormWidgetClass);
    EXPECT_TRUE(XtIsManaged(form));

    // Query results: the first "a" created, the template's child, nothing for unknown names.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, ((CompositeWidget)form)->composite.children[0]);
    EXPECT_EQ(lab2, XmtNameToWidget(win, "*row2.labr2"));
    EXPECT_EQ(missing, nullptr);

    struct {
        const char *name;
        WidgetClass wclass;
        bool managed;
    } expected[] = {
        {"*form.a", xmPushButtonWidgetClass, true},  {"*form.b", xmPushButtonWidgetClass, true},
        {"*form.hidden", xmLabelWidgetClass, false}, {"*form.row1", xmRowColumnWidgetClass, true},
        {"*row1.labr1", xmLabelWidgetClass, true},   {"*form.row2", xmRowColumnWidgetClass, true},
        {"*form.styled", xmLabelWidgetClass, true}};
    for (auto &e : expected) {
        Widget w = XmtNameToWidget(win, e.name);
        ASSERT_NE(w, nullptr) << e.name;
        EXPECT_EQ(XtClass(w), e.wclass) << e.name;
        EXPECT_EQ(XtIsManaged(w) != 0, e.managed) << e.name;
    }
    EXPECT_EQ(labelText(XmtNameToWidget(win, "*labr1")), "Hello");
    EXPECT_EQ(labelText(lab2), "World");
    Widget styled = XmtNameToWidget(win, "*styled");
    unsigned char alignment = 0;
    XtVaGetValues(styled, XmNalignment, &alignment, NULL);
    EXPECT_EQ(alignment, XmALIGNMENT_END);
    EXPECT_EQ(labelText(styled), "Styled");

    XtRealizeWidget(win);
    XtPopup(win, XtGrabNone);
    XSync(dpy(), False);
    XtDestroyWidget(win);
}

TEST_F(Build, DeclarationErrors)
{
    const char *lines[] = {
        "xmtbuild.errs.xmtChildren: XmPushButton ok; NoSuch x; XmPushButton y z; 3 q;"
        " XmPushButton w = res; Row(a, b, c) r3; XmPushButton last",
        "_Templates_.Loop: xmtType: XmForm\\nxmtChildren: Loop inner;",
        "_Templates_.Row: xmtType: XmRowColumn\\nxmtChildren: XmLabel lab%0;\\n"
        "*lab%0.labelString: %1",
        "xmtbuild.loops.xmtChildren: Loop outer;", NULL};
    resources(lines);
    Widget shell = XtCreatePopupShell("errs", topLevelShellWidgetClass, root(), NULL, 0);
    Widget form = XtCreateWidget("errs", xmFormWidgetClass, shell, NULL, 0);
    XtDestroyWidget(form);
    XmtCreateChildren(shell);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtParseWidgetType: unknown widget type NoSuch\n\tin xmtChildren or xmtType "
              "resource of widget errs.|"
              "XmtCreateChildren: syntax error in xmtChildren resource\n\t of widget errs|"
              "XmtParseWidgetType: syntax error in xmtChildren or xmtType resource\n\tof widget "
              "'errs'.|"
              "XmtCreateChildren: child 'w' cannot have a resource name 'res':\n\tthere is no "
              "resource list associated with this widget tree.|"
              "XmtParseWidgetType: widget 'errs':\n\ttemplate 'Row' expects up to 2 args; 3 "
              "passed.|"
              "XmtCreateChildren: syntax error in xmtChildren resource\n\t of widget errs");
    // The declarations around the errors were created.
    for (const char *name : {"ok", "y", "w", "r3", "last"})
        EXPECT_NE(XtNameToWidget(shell, name), nullptr) << name;
    EXPECT_EQ(XtNameToWidget(shell, "x"), nullptr);
    EXPECT_EQ(XtNameToWidget(shell, "z"), nullptr);

    // A child without a type.
    EXPECT_EQ(XmtCreateChild(shell, (String) "untyped"), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "XmtCreateChild: widget 'untyped' has no xmtType resource.");

    // A template that instantiates itself ends after a fixed depth with one warning.
    Widget loops = XtCreatePopupShell("loops", topLevelShellWidgetClass, root(), NULL, 0);
    XmtCreateChildren(loops);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtCreateChildren: widget 'inner':\n\ta template instantiates itself, directly "
              "or through its children.");

    // A popup type under a non-composite parent is created; a plain type is refused.
    Widget ok = XtNameToWidget(shell, "ok");
    Widget popup = XmtCreateWidgetType((String) "pop",
                                       XmtLookupWidgetType((String) "TopLevelShell"), ok, NULL, 0);
    EXPECT_NE(popup, nullptr);
    EXPECT_EQ(
        XmtCreateWidgetType((String) "kid", XmtLookupWidgetType((String) "XmLabel"), ok, NULL, 0),
        nullptr);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtCreateWidgetType: Can't create XmLabel widget 'kid'\n\tas a child of "
              "XmPushButton widget 'ok'.\n\tThe parent is not a Composite widget.");
    EXPECT_EQ(XmtCreateWidgetType((String) "none", NULL, shell, NULL, 0), nullptr);

    // Missing children for the Build functions.
    XmtBuildToplevel(root(), (String) "empty");
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtBuildToplevel: No xmtChildren resource for shell widget 'empty'");
    EXPECT_EQ(XmtBuildDialog(root(), (String) "emptyDialog", NULL, 0), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtBuildDialog: No xmtChildren resource for shell widget 'emptyDialog'");
    XtDestroyWidget(shell);
    XtDestroyWidget(loops);
}

// A declaration whose error is found at its closing ";" does not take the next one with it.
TEST_F(Build, ErrorAtSemicolonSkipsOnlyItsDeclaration)
{
    const char *lines[] = {
        "xmtbuild.semi.xmtChildren: XmPushButton; XmLabel after1; XmPushButton p = ;"
        " XmLabel after2; managed ; XmLabel after3;",
        NULL};
    resources(lines);
    Widget shell = XtCreatePopupShell("semi", topLevelShellWidgetClass, root(), NULL, 0);
    XmtCreateChildren(shell);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtCreateChildren: syntax error in xmtChildren resource\n\t of widget semi|"
              "XmtCreateChildren: syntax error in xmtChildren resource\n\t of widget semi|"
              "XmtParseWidgetType: syntax error in xmtChildren or xmtType resource\n\tof widget "
              "'semi'.");
    for (const char *name : {"after1", "after2", "after3"})
        EXPECT_NE(XtNameToWidget(shell, name), nullptr) << name;
    EXPECT_EQ(XtNameToWidget(shell, "p"), nullptr);
    XtDestroyWidget(shell);
}

// A template or style named without an argument list is used as written: no "%" is replaced.
TEST_F(Build, TemplateWithoutArgumentsIsUnchanged)
{
    const char *lines[] = {
        "xmtbuild.pct.xmtChildren: Half XmLabel styled; Pct plain; Pct(x) expanded;",
        "_Templates_.Pct: xmtType: XmLabel\\nlabelString: 100%% %0",
        "_Styles_.Half: labelString: 50%% %0", NULL};
    resources(lines);
    Widget shell = XtCreatePopupShell("pct", topLevelShellWidgetClass, root(), NULL, 0);
    XmtCreateChildren(shell);
    EXPECT_EQ(xmttest::takeWarnings(), "");
    ASSERT_NE(XtNameToWidget(shell, "plain"), nullptr);
    EXPECT_EQ(labelText(XtNameToWidget(shell, "styled")), "50%% %0");
    EXPECT_EQ(labelText(XtNameToWidget(shell, "plain")), "100%% %0");
    EXPECT_EQ(labelText(XtNameToWidget(shell, "expanded")), "100% x");
    XtDestroyWidget(shell);
}

TEST_F(Build, TemplateInstantiationLines)
{
    Widget shell = XtCreatePopupShell("tmpl", topLevelShellWidgetClass, root(), NULL, 0);
    Widget form = XtCreateManagedWidget("box", xmFormWidgetClass, shell, NULL, 0);
    String args[] = {(String) "first", (String) "second", (String) "third"};
    XmtTemplateInstantiate(form, (String) "kid",
                           (String) "  labelString: one\\ntwo   \n! labelString: no\nnocolon\n"
                                    "*deep.width: %0\n.height:%1",
                           args, 3);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtTemplateInstantiate: widget kid:\n\ttemplate or style expects up to 2 args; 3 "
              "passed.");
    XrmDatabase db = XtScreenDatabase(XtScreen(form));
    auto get = [&](const char *name) -> std::string {
        char *type;
        XrmValue value;
        if (!XrmGetResource(db, name, name, &type, &value)) return "<none>";
        return (const char *)value.addr;
    };
    EXPECT_EQ(get("xmtbuild.tmpl.box.kid.labelString"), "one\ntwo");
    EXPECT_EQ(get("xmtbuild.tmpl.box.kid.x.deep.width"), "first");
    EXPECT_EQ(get("xmtbuild.tmpl.box.kid.height"), "second");
    XtDestroyWidget(shell);
}

// Procedures called from callback strings record what they got.
struct Record {
    std::vector<std::string> calls;
    Widget callbackWidget = nullptr;
    int number = 0;
    Boolean flag = False;
    std::string text;
    Widget widget = nullptr;
    Pixel pixel = 0;
} rec;

void recordProc(Widget cw, int number, Boolean flag, String text, Widget w)
{
    rec.calls.push_back("record");
    rec.callbackWidget = cw;
    rec.number = number;
    rec.flag = flag;
    rec.text = text;
    rec.widget = w;
}

void echoProc(String text)
{
    rec.calls.push_back(std::string("echo ") + text);
}

void laterProc(Widget cw)
{
    rec.calls.push_back(std::string("later ") + XtName(cw));
}

void pixelProc(Pixel p)
{
    rec.pixel = p;
    rec.calls.push_back("pixel");
}

void noteProc(Widget w, String what)
{
    std::string s = std::string(what) + " " + XtName(w) + (XtIsManaged(w) ? " managed" : "") +
                    " children=" + std::to_string(((CompositeWidget)w)->composite.num_children);
    rec.calls.push_back(s);
}

TEST_F(Build, CallbackStringsCallProcedures)
{
    static XmtProcedureInfo procs[] = {
        {(String) "record",
         XmtProc(recordProc),
         {(String)XmtRCallbackWidget, (String)XtRInt, (String)XtRBoolean, (String)XtRString,
          (String)XtRWidget},
         NULL,
         0,
         0,
         {0}},
        {(String) "echo", XmtProc(echoProc), {(String)XtRString}, NULL, 0, 0, {0}},
        {(String) "pixel", XmtProc(pixelProc), {(String)XtRPixel}, NULL, 0, 0, {0}},
    };
    XmtRegisterProcedures(procs, XtNumber(procs));
    static char buffer[16] = "abc";
    XmtVaRegisterSymbols("xmtTestBuf", XmtRBuffer, sizeof buffer, buffer, NULL);
    static int number = 5;
    XmtVaRegisterSymbols("xmtTestInt", XtRInt, sizeof number, &number, NULL);

    const char *lines[] = {"xmtbuild.cbs.xmtChildren: XmRowColumn box;",
                           "*cbs.box.xmtChildren: XmPushButton target, go, bad;",
                           "*cbs*go.activateCallback: record(42, True, \"hi, there\", *target);"
                           " echo($xmtTestBuf); later(); pixel(red)",
                           "*cbs*bad.activateCallback: echo(1, 2); echo($nosuch); "
                           "echo($xmtTestInt); record(x, True, a, *target)",
                           NULL};
    resources(lines);
    Widget go = nullptr, bad = nullptr;
    XmtBuildQueryToplevel(root(), (String) "cbs", "go", &go, "bad", &bad, NULL);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "");

    // "later" is registered after the string was converted and still runs at the first call.
    XmtVaRegisterCallbackProcedures((String) "laterUnused", (XtCallbackProc)NULL, (String)XtRInt,
                                    NULL);
    static XmtProcedureInfo later[] = {
        {(String) "later", XmtProc(laterProc), {(String)XmtRCallbackWidget}, NULL, 0, 0, {0}}};
    XmtRegisterProcedures(later, 1);

    rec = Record();
    XtCallCallbacks(go, XmNactivateCallback, NULL);
    EXPECT_EQ(xmttest::takeWarnings(), "");
    ASSERT_EQ(rec.calls, (std::vector<std::string>{"record", "echo abc", "later go", "pixel"}));
    EXPECT_EQ(rec.callbackWidget, go);
    EXPECT_EQ(rec.number, 42);
    EXPECT_EQ(rec.flag, True);
    EXPECT_EQ(rec.text, "\"hi, there\"");  // the quotes group and stay in the text
    EXPECT_EQ(rec.widget, XmtNameToWidget(go, "*target"));
    XColor c;
    c.pixel = rec.pixel;
    XQueryColor(dpy(), DefaultColormapOfScreen(XtScreen(go)), &c);
    EXPECT_EQ(c.red, 0xffff);
    EXPECT_EQ(c.green, 0);

    // Symbol arguments are read at every run.
    strcpy(buffer, "changed");
    rec = Record();
    XtCallCallbacks(go, XmNactivateCallback, NULL);
    EXPECT_EQ(rec.calls[1], "echo changed");

    // Errors: reported once by kind, then as "badCall" at every later run.
    rec = Record();
    XtCallCallbacks(bad, XmNactivateCallback, NULL);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtCallCallback: procedure echo expects 1 arguments.|"
              "XmtCallCallbacks: argument 0 of procedure echo.\n\tSymbol 'nosuch' is undefined.|"
              "XmtCallCallbacks: type mismatch:\n\targument 0 of procedure echo.\n\tSymbol "
              "'xmtTestInt' is not of type String|"
              "Cannot convert string \"x\" to type Int|"
              "XmtCallCallbacks: type mismatch: \n\targument 0 of procedure record.\n\tCan't "
              "convert \"x\" to type Int");
    XtCallCallbacks(bad, XmNactivateCallback, NULL);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtCallCallback: not calling echo() because of previous errors.|"
              "XmtCallCallback: not calling echo() because of previous errors.|"
              "XmtCallCallback: not calling echo() because of previous errors.|"
              "XmtCallCallback: not calling record() because of previous errors.");

    // The list knows which procedures it calls.
    XtCallbackList list = NULL;
    XtVaGetValues(go, XmNactivateCallback, &list, NULL);
    EXPECT_TRUE(XmtCallbackListCallsProcedure(list, XmtProc(echoProc)));
    EXPECT_FALSE(XmtCallbackListCallsProcedure(list, XmtProc(noteProc)));
    XtDestroyWidget(XmtNameToWidget(go, "~"));
}

TEST_F(Build, CreationCallbacksAndToolkitProcedures)
{
    static XmtProcedureInfo procs[] = {{(String) "note",
                                        XmtProc(noteProc),
                                        {(String)XmtRCallbackWidget, (String)XtRString},
                                        NULL,
                                        0,
                                        0,
                                        {0}}};
    XmtRegisterProcedures(procs, 1);
    const char *lines[] = {
        "xmtbuild.cc.xmtChildren: XmRowColumn box;",
        "*cc.box.xmtChildren: XmPushButton one, two; unmanaged XmPushButton three;",
        "*cc.box.xmtCreationCallback: note(creation)",
        "*cc.box.xmtChildrenCreationCallback: note(children)",
        "*cc.box.xmtManagedCreationCallback: note(managed)",
        "*cc*one.activateCallback: XtSetSensitive(*two, False); XtManageChild(*three)",
        NULL};
    resources(lines);
    rec = Record();
    Widget shell = XmtBuildToplevel(root(), (String) "cc");
    EXPECT_EQ(xmttest::takeWarnings(), "");
    EXPECT_EQ(rec.calls,
              (std::vector<std::string>{"creation box children=0", "children box children=3",
                                        "managed box managed children=3"}));
    Widget one = XmtNameToWidget(shell, "*one");
    XtCallCallbacks(one, XmNactivateCallback, NULL);
    EXPECT_FALSE(XtIsSensitive(XmtNameToWidget(shell, "*two")));
    EXPECT_TRUE(XtIsManaged(XmtNameToWidget(shell, "*three")));
    XtDestroyWidget(shell);
}

TEST_F(Build, ApplicationShellFromResources)
{
    const char *lines[] = {"xmtapp.xmtChildren: XmForm main;",
                           "xmtapp.main.xmtChildren: XmLabel title;", NULL};
    resources(lines);
    Widget title = nullptr;
    Widget app = XmtBuildQueryApplication((String) "xmtapp", (String) "XmtBuild", dpy(), NULL, 0,
                                          "title", &title, NULL);
    EXPECT_EQ(xmttest::takeWarnings(), "");
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(XtIsApplicationShell(app));
    EXPECT_EQ(title, XmtNameToWidget(app, "*title"));
    EXPECT_NE(XmtGetAppResources(app), nullptr);
    XtDestroyWidget(app);
}

}  // namespace

namespace {

void clickedProc(Widget cw, String what)
{
    rec.calls.push_back(std::string("clicked ") + XtName(cw) + " " + what);
}

// Processes events until cond() holds or about two seconds pass.
template <typename F> bool processUntil(XtAppContext app, F cond)
{
    for (int i = 0; i < 200 && !cond(); i++) {
        while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
        usleep(10000);
    }
    return cond();
}

TEST_F(Build, ClickOnButtonRunsItsCallbackString)
{
    static XmtProcedureInfo procs[] = {{(String) "clicked",
                                        XmtProc(clickedProc),
                                        {(String)XmtRCallbackWidget, (String)XtRString},
                                        NULL,
                                        0,
                                        0,
                                        {0}}};
    XmtRegisterProcedures(procs, 1);
    const char *lines[] = {"xmtbuild.click.xmtChildren: XmPushButton press;",
                           "*click.press.labelString: Press me",
                           "*click.press.activateCallback: clicked(from the pointer)", NULL};
    resources(lines);
    Widget press = nullptr;
    Widget shell = XmtBuildQueryToplevel(root(), (String) "click", "press", &press, NULL);
    ASSERT_NE(press, nullptr);
    XtVaSetValues(shell, XtNx, 100, XtNy, 100, NULL);
    XtPopup(shell, XtGrabNone);
    ASSERT_TRUE(processUntil(env().app, [&] {
        XWindowAttributes a;
        return XtIsRealized(press) && XGetWindowAttributes(dpy(), XtWindow(press), &a) &&
               a.map_state == IsViewable;
    }));
    Window child;
    int x, y;
    XTranslateCoordinates(dpy(), XtWindow(press), DefaultRootWindow(dpy()), press->core.width / 2,
                          press->core.height / 2, &x, &y, &child);
    rec = Record();
    std::string cmd =
        "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1";
    ASSERT_EQ(system(cmd.c_str()), 0);
    EXPECT_TRUE(processUntil(env().app, [] { return !rec.calls.empty(); }));
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"clicked press from the pointer"}));
    EXPECT_EQ(xmttest::takeWarnings(), "");
    XtDestroyWidget(shell);
}

}  // namespace

namespace {

TEST_F(Build, PopupProceduresAndFormatCheck)
{
    const char *lines[] = {
        "xmtbuild.pops.xmtChildren: XmRowColumn box; TopLevelShell sub;",
        "*pops.sub.xmtChildren: XmLabel inside;",
        "*pops.box.xmtChildren: XmPushButton show, hide, msg;",
        "*pops*show.activateCallback: XtPopupNone(^^.sub)",
        "*pops*hide.activateCallback: XtPopdown(*sub)",
        "*pops*msg.activateCallback: XmtDisplayErrorMsg(name, Value %s, Title, Help)",
        NULL};
    resources(lines);
    Widget shell = XmtBuildToplevel(root(), (String) "pops");
    Widget sub = XmtNameToWidget(shell, "*sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(XtIsSubclass(sub, topLevelShellWidgetClass));
    XtCallCallbacks(XmtNameToWidget(shell, "*show"), XmNactivateCallback, NULL);
    EXPECT_TRUE(((ShellWidget)sub)->shell.popped_up);
    // The toolkit's pop-up callback makes the button insensitive while its shell is up.
    EXPECT_FALSE(XtIsSensitive(XmtNameToWidget(shell, "*show")));
    XtCallCallbacks(XmtNameToWidget(shell, "*hide"), XmNactivateCallback, NULL);
    EXPECT_FALSE(((ShellWidget)sub)->shell.popped_up);
    EXPECT_EQ(xmttest::takeWarnings(), "");

    XtCallCallbacks(XmtNameToWidget(shell, "*msg"), XmNactivateCallback, NULL);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtDisplayErrorMsg: format 'Value %s' takes arguments that a callback string "
              "cannot supply.");
    XtDestroyWidget(shell);
}

}  // namespace

namespace {

struct DialogData {
    String name;
    Boolean flag;
};

TEST_F(Build, DialogFieldsBoundByName)
{
    static XtResource fields[] = {
        {(String) "name", (String) "Name", XtRString, sizeof(String), XtOffsetOf(DialogData, name),
         XtRString, NULL},
        {(String) "flag", (String) "Flag", XtRBoolean, sizeof(Boolean),
         XtOffsetOf(DialogData, flag), XtRImmediate, (XtPointer)0},
    };
    const char *lines[] = {
        "*dlg.xmtChildren: XmForm work;",
        "*dlg.work.xmtChildren: XmTextField entry = name; XmToggleButton check = flag;"
        " XmLabel plain = name; XmTextField stray = nosuch;",
        NULL};
    resources(lines);
    Widget entry = nullptr, check = nullptr;
    Widget work = XmtBuildQueryDialog(root(), (String) "dlg", fields, XtNumber(fields), "entry",
                                      &entry, "check", &check, NULL);
    ASSERT_NE(work, nullptr);
    EXPECT_STREQ(XtName(work), "work");
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtCreateChildren: Can't associate resource 'name' with child 'plain';\n\twidget "
              "class 'XmLabel' has no get value nor set value procedure.|"
              "XmtCreateChildren: Child 'stray': resource name 'nosuch' not found.");
    DialogData data = {(String) "typed", True};
    XmtDialogSetDialogValues(work, &data);
    char *text = XmTextFieldGetString(entry);
    EXPECT_STREQ(text, "typed");
    XtFree(text);
    EXPECT_TRUE(XmToggleButtonGetState(check));
    XtDestroyWidget(XtParent(work));
}

}  // namespace

namespace {

void afterProc(String text)
{
    rec.calls.push_back(std::string("after ") + text);
}

TEST_F(Build, ProcedureDestroyingItsWidgetEndsTheList)
{
    static XmtProcedureInfo procs[] = {
        {(String) "after", XmtProc(afterProc), {(String)XtRString}, NULL, 0, 0, {0}}};
    XmtRegisterProcedures(procs, 1);
    const char *lines[] = {
        "xmtbuild.gone.xmtChildren: XmPushButton bye;",
        "*gone.bye.activateCallback: after(one); XtDestroyWidget(self); after(two)", NULL};
    resources(lines);
    Widget bye = nullptr;
    Widget shell = XmtBuildQueryToplevel(root(), (String) "gone", "bye", &bye, NULL);
    ASSERT_NE(bye, nullptr);
    rec = Record();
    // Whether the toolkit destroys the button at once or after the callbacks, the calls that
    // remain never use the freed call list (checked by the sanitizer build).
    XtCallCallbacks(bye, XmNactivateCallback, NULL);
    ASSERT_FALSE(rec.calls.empty());
    EXPECT_EQ(rec.calls[0], "after one");
    EXPECT_LE(rec.calls.size(), 2u);
    EXPECT_EQ(XtNameToWidget(shell, "bye"), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "");
    XtDestroyWidget(shell);
}

}  // namespace
