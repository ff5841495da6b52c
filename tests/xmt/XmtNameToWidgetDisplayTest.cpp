// Widget names on a real widget tree, and the widget-class assertion.
#include "XmtTestFixture.h"

#include "Xmt.h"
#include "XmtAppResources.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include <cstdio>
#include <string>

namespace {

using xmttest::DisplayTest;

class XmtNameToWidgetTest : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        root = xmttest::makeShell("namesRoot");
        ASSERT_NE(root, nullptr);
        XmtInitializeApplicationShell(root, nullptr, 0);  // registers the root-shell name
        form = XmCreateForm(root, const_cast<String>("form"), nullptr, 0);
        box = XmCreateRowColumn(form, const_cast<String>("box"), nullptr, 0);
        inner = XmCreateRowColumn(box, const_cast<String>("inner"), nullptr, 0);
        deepBtn = XmCreatePushButton(inner, const_cast<String>("openBtn"), nullptr, 0);
        lbl = XmCreateLabel(box, const_cast<String>("lbl"), nullptr, 0);
        shallowBtn = XmCreatePushButton(form, const_cast<String>("openBtn"), nullptr, 0);
        dlg = XtCreatePopupShell("dlg", topLevelShellWidgetClass, root, nullptr, 0);
        dlgForm = XmCreateForm(dlg, const_cast<String>("dlgForm"), nullptr, 0);
        popupBtn = XmCreatePushButton(dlgForm, const_cast<String>("openBtn"), nullptr, 0);
    }
    void TearDown() override
    {
        if (root) XtDestroyWidget(root);
    }
    Widget root = nullptr, form, box, inner, deepBtn, lbl, shallowBtn, dlg, dlgForm, popupBtn;
};

TEST_F(XmtNameToWidgetTest, AbsoluteNames)
{
    struct Case {
        Widget ref;
        const char *name;
        Widget expected;
    } cases[] = {
        {lbl, "*openBtn", shallowBtn},       // the shallowest of three
        {popupBtn, "*openBtn", shallowBtn},  // from the reference's root
        {box, "self.inner.openBtn", deepBtn},
        {box, "self*openBtn", deepBtn},  // below the reference itself
        {box, "self", box},
        {box, "openBtn", shallowBtn},  // a child of the reference's parent
        {lbl, "inner.openBtn", deepBtn},
        {form, "box", box},                // a child of the reference
        {lbl, "namesRoot.form.box", box},  // a root shell's name
        {lbl, "namesRoot.?.box.lbl", lbl},
        {lbl, "namesRoot.XmForm.box", box},  // a class name
        {lbl, "namesRoot*dlgForm.openBtn", popupBtn},
        {lbl, "namesRoot.dlg.dlgForm", dlgForm},
        {lbl, "unknownRoot.form", nullptr},
        {lbl, "namesRoot.form.nothing", nullptr},
        {lbl, "*nothing", nullptr},
        {lbl, "", nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmtNameToWidget(c.ref, c.name), c.expected)
            << XtName(c.ref) << " '" << c.name << "'";
}

TEST_F(XmtNameToWidgetTest, RelativeNames)
{
    std::string long99(99, 'w'), long100(100, 'w');
    struct Case {
        Widget ref;
        std::string name;
        Widget expected;
    } cases[] = {
        {lbl, "^", box},
        {lbl, "^^", form},
        {root, "^", root},  // no parent: the widget itself
        {lbl, "~", root},
        {popupBtn, "~", dlg},
        {popupBtn, "^~", root},  // the parent of the reference's shell
        {popupBtn, "~^", dlg},   // the shell of the reference's parent
        {lbl, "^{form}", form},
        {lbl, "^{XmForm}", form},    // by class
        {lbl, "^{XmManager}", box},  // by superclass, nearest first
        {lbl, "^{form}.openBtn", shallowBtn},
        {lbl, "^^*openBtn", shallowBtn},
        {lbl, "^.inner.openBtn", deepBtn},
        {lbl, ".", lbl},
        {lbl, "^{nothing}", nullptr},
        {lbl, "^{form", nullptr},
        {lbl, "^{" + long99 + "}", nullptr},
        {lbl, "^{" + long100 + "}", nullptr},  // refused, never copied into a buffer
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmtNameToWidget(c.ref, c.name.c_str()), c.expected)
            << XtName(c.ref) << " '" << c.name << "'";
}

void printingHandler(String name, String type, String cls, String defaultText, String *params,
                     Cardinal *numParams)
{
    String p[10] = {};
    for (Cardinal i = 0; i < *numParams && i < 10; ++i) p[i] = params[i];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    fprintf(stderr, defaultText, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
#pragma GCC diagnostic pop
    fprintf(stderr, " [%s.%s]\n", name, type);
}

using XmtNameToWidgetDeathTest = XmtNameToWidgetTest;

TEST_F(XmtNameToWidgetDeathTest, AssertWidgetClass)
{
    XmtAssertWidgetClass(shallowBtn, xmLabelWidgetClass, "XmtSomething");  // a subclass passes
    XmtAssertWidgetClass(lbl, xmLabelWidgetClass, "XmtSomething");
    EXPECT_DEATH(
        {
            XtAppSetWarningMsgHandler(xmttest::testApp().app, printingHandler);
            XmtAssertWidgetClass(lbl, xmPushButtonWidgetClass, "XmtSomething");
        },
        "XmtAssertWidgetClass: \n\tA widget of class XmLabel was passed to procedure "
        "XmtSomething.\n\tA widget of class XmPushButton was expected.\n\tAborting. "
        "\\[XmtAssertWidgetClass.typeMismatch\\]");
}

}  // namespace
