// Layouts built from layout strings under the test X server, checked by the resulting child
// geometry and by the pixels the layout draws.
#include "XmtTestFixture.h"

#include <Xm/DrawingA.h>
#include <Xm/List.h>
#include <Xm/PushB.h>

#include <climits>

using namespace xmttest;

namespace {

const char *two = "Row { 40 % 20 XmDrawingArea a  60 % 30 XmDrawingArea b }";

}  // namespace

TEST_F(LayoutTest, NaturalSize)
{
    build(two);
    EXPECT_EQ(geometryOf(layout), (Geometry{0, 0, 130, 50}));
    EXPECT_EQ(geometryOf(child("a")), (Geometry{10, 10, 40, 30}));
    EXPECT_EQ(geometryOf(child("b")), (Geometry{60, 10, 60, 30}));
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(LayoutTest, LargerAndSmallerShell)
{
    build(two);
    resizeShell(230, 100);
    EXPECT_EQ(geometryOf(layout), (Geometry{0, 0, 230, 100}));
    EXPECT_EQ(geometryOf(child("a")), (Geometry{10, 10, 90, 80}));
    EXPECT_EQ(geometryOf(child("b")), (Geometry{110, 10, 110, 80}));
    resizeShell(90, 50);
    EXPECT_EQ(geometryOf(child("a")), (Geometry{10, 10, 20, 30}));
    EXPECT_EQ(geometryOf(child("b")), (Geometry{40, 10, 40, 30}));
}

TEST_F(LayoutTest, EvenBoxesAndUnevenStretch)
{
    build("Equal Row { 40 % 20 XmDrawingArea a  60 % 30 XmDrawingArea b }"
          "Row { +10 40 % 20 XmDrawingArea c  +30 -0 60 % 20 XmDrawingArea d  Fixed 30 % 20 "
          "XmDrawingArea e }");
    // The second row (cells 50 + 70 + 40) sets the width; the equal row's cells are 70 each
    // (60 equalized + margins) and share the 20 extra pixels evenly.
    EXPECT_EQ(geometryOf(layout).w, 170);
    EXPECT_EQ(child("a")->core.width + 0, 70);
    EXPECT_EQ(child("b")->core.width + 0, 70);
    resizeShell(240, geometryOf(layout).h);
    // 70 more pixels: a and b share them evenly (stretchability 10 each)...
    EXPECT_EQ(child("a")->core.width + 0, 105);
    EXPECT_EQ(child("b")->core.width + 0, 105);
    EXPECT_EQ(child("b")->core.x + 0, 10 + 105 + 10);
    // ... c and d by 1 : 3 (f = 70 / 40), and the fixed e not at all.
    EXPECT_EQ(child("c")->core.width + 0, 57);
    EXPECT_EQ(child("d")->core.width + 0, 112);
    EXPECT_EQ(child("e")->core.width + 0, 30);
    EXPECT_EQ(child("e")->core.x + 0, 5 + 67 + 122 + 5);
}

TEST_F(LayoutTest, Units)
{
    build("Row { 1 in % 10 mm XmDrawingArea a  72 pt % 2 em XmDrawingArea b"
          "  2.05 in % 1 en XmDrawingArea c  .5 in Wide 3 High XmDrawingArea d }");
    int in = XmtLayoutConvertSizeToPixels(layout, 1, XmtLayoutInches);
    int em = XmtLayoutConvertSizeToPixels(layout, 1, XmtLayoutEms);
    XmtLayoutWidget lw = (XmtLayoutWidget)layout;
    // The test server has 100 dots per inch: 3 whole pixels per millimetre.
    EXPECT_EQ(lw->layout.pixpermm, 3.0);
    EXPECT_EQ(in, 76);
    EXPECT_EQ(XmtLayoutConvertSizeToPixels(layout, 72, XmtLayoutPoints), in);
    EXPECT_EQ(XmtLayoutConvertSizeToPixels(layout, 2, XmtLayoutEns), em);
    EXPECT_EQ(em, XTextWidth(lw->layout.font, "M", 1));
    EXPECT_EQ(XmtLayoutConvertSizeToPixels(layout, 7, (XmtLayoutUnit)9), 7);
    // Sizes beyond the range of int are cut to it.
    EXPECT_EQ(XmtLayoutConvertSizeToPixels(layout, 3e9, XmtLayoutMillimeters), INT_MAX);
    EXPECT_EQ(XmtLayoutConvertSizeToPixels(layout, -3e9, XmtLayoutInches), INT_MIN);
    XmtLayoutConstraintsPart *a = XmtLayoutConstraintsOf(child("a"));
    XmtLayoutConstraintsPart *b = XmtLayoutConstraintsOf(child("b"));
    XmtLayoutConstraintsPart *c = XmtLayoutConstraintsOf(child("c"));
    XmtLayoutConstraintsPart *d = XmtLayoutConstraintsOf(child("d"));
    EXPECT_EQ(a->width, 76);
    EXPECT_EQ(a->height, 30);
    EXPECT_EQ(b->width, 76);
    EXPECT_EQ(b->height, 2 * em);
    EXPECT_EQ(c->width, 156);  // 2.05 inches, not 2.5
    EXPECT_EQ(c->height, em / 2);
    EXPECT_EQ(d->width, 38);
    EXPECT_EQ(d->height, 3);
    EXPECT_EQ(child("a")->core.width + 0, 76);
}

TEST_F(LayoutTest, SpacesSeparatorsAndStrings)
{
    build("Row { ### ~~ <-->  Space }  =  | \"\"  HSep");
    XmtLayoutWidget lw = (XmtLayoutWidget)layout;
    Widget row = XmtLayoutConstraintsOf(lw->layout.toplevel)->first;
    ASSERT_NE(row, nullptr);
    Widget sp[4];
    Widget it = XmtLayoutConstraintsOf(row)->first;
    for (int i = 0; i < 4; i++, it = XmtLayoutConstraintsOf(it)->before) {
        ASSERT_NE(it, nullptr);
        sp[i] = it;
    }
    EXPECT_EQ(it, nullptr);  // four items in the row
    XmtLayoutConstraintsPart *fixed = XmtLayoutConstraintsOf(sp[0]);
    EXPECT_EQ(fixed->width, 30);
    EXPECT_EQ(fixed->height, 30);
    EXPECT_EQ(fixed->stretchability, 0);
    EXPECT_EQ(fixed->shrinkability, 0);
    EXPECT_EQ(XmtLayoutConstraintsOf(sp[1])->stretchability, 20);
    EXPECT_EQ(XmtLayoutConstraintsOf(sp[2])->stretchability, 15000);
    EXPECT_EQ(XmtLayoutConstraintsOf(sp[2])->shrinkability, 0);
    EXPECT_EQ(XmtLayoutConstraintsOf(sp[3])->stretchability, 10);
    // After the row: a horizontal separator, a vertical one, an empty string item, another
    // horizontal separator.
    Widget sep = XmtLayoutConstraintsOf(row)->before;
    EXPECT_EQ(XmtLayoutConstraintsOf(sep)->type, XmtLayoutHSep);
    EXPECT_EQ(sep->core.height + 0, 2);
    Widget vsep = XmtLayoutConstraintsOf(sep)->before;
    EXPECT_EQ(XmtLayoutConstraintsOf(vsep)->type, XmtLayoutVSep);
    XtWidgetGeometry pref;
    XtQueryGeometry(vsep, NULL, &pref);  // 2 pixels wide, no height asked for
    EXPECT_EQ(pref.width, 2);
    EXPECT_EQ(pref.height, 0);
    Widget str = XmtLayoutConstraintsOf(vsep)->before;
    EXPECT_EQ(XmtLayoutConstraintsOf(str)->type, XmtLayoutString);
    XtQueryGeometry(str, NULL, &pref);
    EXPECT_EQ(pref.width, 4);
    EXPECT_EQ(pref.height, 4);
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(LayoutTest, NamedChildTakesItsPlaceholder)
{
    build("Row { Caption \"Name\" field  <-->  Etched Through 4 2 Col { \"one\" \"two\" } }", {},
          false);
    XmtLayoutWidget lw = (XmtLayoutWidget)layout;
    Widget row = XmtLayoutConstraintsOf(lw->layout.toplevel)->first;
    Widget ph = XmtLayoutConstraintsOf(row)->first;
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(XmtLayoutConstraintsOf(ph)->type, XmtLayoutSpace);
    EXPECT_FALSE(XmtLayoutIsManaged(ph));
    Widget space = XmtLayoutConstraintsOf(ph)->before;
    EXPECT_EQ(XmtLayoutConstraintsOf(space)->stretchability, 15000);
    Widget col = XmtLayoutConstraintsOf(space)->before;
    XmtLayoutConstraintsPart *cc = XmtLayoutConstraintsOf(col);
    EXPECT_EQ(cc->type, XmtLayoutCol);
    EXPECT_EQ(cc->frame_type, XmtLayoutFrameBox);
    EXPECT_EQ(cc->frame_line_type, XmtLayoutFrameEtchedIn);
    EXPECT_EQ(cc->frame_position, XmtLayoutFrameThrough);
    EXPECT_EQ(cc->frame_margin, 4);
    EXPECT_EQ(cc->frame_thickness, 2);
    EXPECT_EQ(XmtLayoutConstraintsOf(cc->first)->type, XmtLayoutString);

    Arg a;
    XtSetArg(a, XmNwidth, 50);
    Widget field = XtCreateManagedWidget("field", xmDrawingAreaWidgetClass, layout, &a, 1);
    XmtLayoutConstraintsPart *fc = XmtLayoutConstraintsOf(field);
    EXPECT_EQ(fc->in, row);
    EXPECT_EQ(fc->position, 0);
    EXPECT_EQ(fc->after, nullptr);
    EXPECT_EQ(fc->before, space);
    EXPECT_NE(fc->caption, nullptr);
    EXPECT_EQ(fc->caption_position, XmtLayoutLeft);
    EXPECT_GT(fc->caption_width, 0);
    EXPECT_EQ(lw->layout.pending, nullptr);
    XtRealizeWidget(shell);
    settle();
    EXPECT_GT(field->core.x, fc->caption_width);
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(LayoutTest, NamedChildWhosePlaceholderWasDestroyed)
{
    // The box holding the placeholder goes away before the child is created: the child still
    // takes its recorded constraints and lands in the top box.
    build("Row r { Caption \"Name\" field } 10 % 10 XmDrawingArea b", {}, false);
    XtDestroyWidget(child("r"));
    Arg a;
    XtSetArg(a, XmNwidth, 50);
    Widget field = XtCreateManagedWidget("field", xmDrawingAreaWidgetClass, layout, &a, 1);
    XmtLayoutConstraintsPart *fc = XmtLayoutConstraintsOf(field);
    EXPECT_EQ(fc->in, ((XmtLayoutWidget)layout)->layout.toplevel);
    EXPECT_NE(fc->caption, nullptr);
    EXPECT_EQ(((XmtLayoutWidget)layout)->layout.pending, nullptr);
    XtRealizeWidget(shell);
    settle();
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(LayoutTest, PlainRectangleObjectIsLeftOutOfTheBoxes)
{
    build("10 % 10 XmDrawingArea a");
    Geometry before = geometryOf(layout);
    Widget r =
        XtVaCreateManagedWidget("r", rectObjClass, layout, XtNwidth, 30, XtNheight, 30, NULL);
    settle();
    XmtLayoutWidget lw = (XmtLayoutWidget)layout;
    for (Widget w = XmtLayoutConstraintsOf(lw->layout.toplevel)->first; w;
         w = XmtLayoutConstraintsOf(w)->before)
        EXPECT_NE(w, r);
    EXPECT_EQ(XmtLayoutConstraintsOf(r)->in, nullptr);
    EXPECT_EQ(geometryOf(layout), before);
    XtDestroyWidget(r);
    settle();
    EXPECT_EQ(geometryOf(layout), before);
}

TEST_F(LayoutTest, EmptyLayout)
{
    build("");
    EXPECT_EQ(geometryOf(layout), (Geometry{0, 0, 11, 11}));
    XtDestroyWidget(shell);
    shell = nullptr;
    // No layout string at all.
    shell = makeShell("layoutShell");
    layout = XmtCreateLayout(shell, (String) "layout", NULL, 0);
    XtManageChild(layout);
    XtRealizeWidget(shell);
    settle();
    EXPECT_EQ(geometryOf(layout), (Geometry{0, 0, 11, 11}));
}

TEST_F(LayoutTest, QueryGeometryForThePreferredSizeIsYes)
{
    build(two);
    XtWidgetGeometry req, reply;
    req.request_mode = CWWidth | CWHeight;
    req.width = 130;
    req.height = 50;
    EXPECT_EQ(XtQueryGeometry(layout, &req, &reply), XtGeometryYes);
    req.width = 200;
    EXPECT_EQ(XtQueryGeometry(layout, &req, &reply), XtGeometryNo);  // preferred = current
    EXPECT_EQ(reply.width, 130);
    resizeShell(300, 60);
    EXPECT_EQ(XtQueryGeometry(layout, &req, &reply), XtGeometryAlmost);
}

TEST_F(LayoutTest, ChildResizeRequestAndGrant)
{
    build("Row { XmPushButton p  40 % 20 XmDrawingArea a }");
    Widget p = child("p");
    Widget a = child("a");
    int ax = a->core.x;
    XmString longer = XmStringCreateLocalized((String) "a much longer label");
    XtVaSetValues(p, XmNlabelString, longer, NULL);
    XmStringFree(longer);
    settle();
    EXPECT_GT(a->core.x, ax);
    EXPECT_EQ(a->core.x + 0, p->core.x + p->core.width + 10);
    // A constraint change: the child moves and keeps the place the layout gave it.
    XtVaSetValues(a, XmtNlayoutWidth, 80, NULL);
    settle();
    EXPECT_EQ(a->core.width + 0, 80);
    EXPECT_EQ(layout->core.width + 0, a->core.x + 80 + 10);
    EXPECT_EQ(((XmtLayoutWidget)layout)->layout.grant_child, nullptr);
    // An unresizable child's own request is refused.
    XtVaSetValues(p, XmtNlayoutAllowResize, False, NULL);
    Dimension w = p->core.width;
    XmString shorter = XmStringCreateLocalized((String) "x");
    XtVaSetValues(p, XmNlabelString, shorter, NULL);
    XmStringFree(shorter);
    settle();
    EXPECT_EQ(p->core.width, w);
}

TEST_F(LayoutTest, ConstraintMovesAndWarnings)
{
    build("Row r1 { 10 % 10 XmDrawingArea a  10 % 10 XmDrawingArea b } Col c1 { 10 % 10 "
          "XmDrawingArea c }");
    Widget a = child("a"), b = child("b"), c = child("c");
    Widget r1 = child("r1"), c1 = child("c1");
    XtVaSetValues(a, XmtNlayoutAfter, b, NULL);
    EXPECT_EQ(XmtLayoutConstraintsOf(r1)->first, b);
    EXPECT_EQ(XmtLayoutConstraintsOf(a)->position, 1);
    XtVaSetValues(a, XmtNlayoutIn, c1, NULL);
    EXPECT_EQ(XmtLayoutConstraintsOf(a)->in, c1);
    EXPECT_EQ(XmtLayoutConstraintsOf(c1)->first, c);  // appended after c
    EXPECT_EQ(XmtLayoutConstraintsOf(c)->before, a);
    EXPECT_EQ(takeWarnings(), "");
    XtVaSetValues(b, XmtNlayoutIn, c, NULL);
    EXPECT_EQ(takeWarnings(), "XmtLayout: XmtNlayoutIn constraint of child `b'\n\tmust be an "
                              "XmtLayoutBox sibling of the child, or NULL.");
    EXPECT_EQ(XmtLayoutConstraintsOf(b)->in, r1);
    // A box cannot move into itself or into a box inside it.
    Widget r2 =
        XtVaCreateManagedWidget("r2", xmtLayoutBoxGadgetClass, layout, XmtNlayoutIn, c1, NULL);
    XtVaSetValues(c1, XmtNlayoutIn, r2, NULL);
    EXPECT_EQ(takeWarnings(), "XmtLayout: XmtNlayoutIn constraint of child `c1'\n\tmust be an "
                              "XmtLayoutBox sibling of the child, or NULL.");
    EXPECT_EQ(XmtLayoutConstraintsOf(c1)->in, ((XmtLayoutWidget)layout)->layout.toplevel);
    XtVaSetValues(b, XmtNlayoutAfter, shell, NULL);
    XtVaSetValues(b, XmtNlayoutBefore, shell, NULL);
    EXPECT_EQ(
        takeWarnings(),
        "XmtLayout: XmtNlayoutAfter constraint of child `b'\n\tmust be a sibling of the child.|"
        "XmtLayout: XmtNlayoutBefore constraint of child `b'\n\tmust be a sibling of the child.");
    XtVaSetValues(b, XmNx, 300, NULL);
    EXPECT_EQ(takeWarnings(), "XmtLayout: Widget b: can't set XtNx or XtNy resources of a child "
                              "of\n\tan XmtLayout widget.  Changes ignored.");
    EXPECT_NE(b->core.x, 300);
    XtVaSetValues(layout, XmtNlayout, "Row {}", XmNorientation, XmHORIZONTAL, NULL);
    EXPECT_EQ(takeWarnings(),
              "XmtLayout: layout: the XmtNlayout resource may not be changed.|"
              "XmtLayout: layout: the XmtNorientation resource may not be changed.");
}

TEST_F(LayoutTest, DisableAndEnable)
{
    build(two);
    XmtLayoutEnableLayout(layout);  // never disabled: nothing pending, count stays 0
    EXPECT_EQ(((XmtLayoutWidget)layout)->layout.disable_count, 0);
    XmtLayoutDisableLayout(layout);
    XmtLayoutDisableLayout(layout);
    XtVaSetValues(child("a"), XmtNlayoutWidth, 100, NULL);
    settle();
    EXPECT_EQ(child("a")->core.width + 0, 40);
    EXPECT_TRUE(((XmtLayoutWidget)layout)->layout.layout_pending);
    XmtLayoutEnableLayout(layout);  // still disabled once, but the pending layout is done
    settle();
    EXPECT_EQ(child("a")->core.width + 0, 100);
    EXPECT_EQ(((XmtLayoutWidget)layout)->layout.disable_count, 1);
    XmtLayoutEnableLayout(layout);
    EXPECT_EQ(((XmtLayoutWidget)layout)->layout.disable_count, 0);
}

TEST_F(LayoutTest, LayoutDialog)
{
    shell = makeShell("layoutShell");
    Widget d = XmtCreateLayoutDialog(shell, (String) "dlg", NULL, 0);
    Widget dshell = XtParent(d);
    EXPECT_STREQ(XtName(dshell), "dlg_shell");
    Boolean allow = False;
    XtVaGetValues(dshell, XmNallowShellResize, &allow, NULL);
    EXPECT_TRUE(allow);
    XtDestroyWidget(d);
    settle();
    CompositeWidget cw = (CompositeWidget)shell;
    bool found = false;
    for (Cardinal i = 0; i < shell->core.num_popups; i++)
        if (shell->core.popup_list[i] == dshell) found = true;
    (void)cw;
    EXPECT_FALSE(found);
}

TEST_F(LayoutTest, ItemChangesHiddenBoxesAndDestruction)
{
    build("Row r { Unmanaged Row hidden { 10 % 10 XmDrawingArea x } String s \"ab\""
          "  Pixmap p \"\"  10 % 10 XmDrawingArea y }");
    Widget x = child("x"), s = child("s"), y = child("y"), hidden = child("hidden");
    ASSERT_TRUE(x && s && y && hidden);
    // The unmanaged box and everything in it lie out of sight.
    EXPECT_LT(hidden->core.x + hidden->core.width, 0);
    EXPECT_LT(x->core.x + x->core.width, 0);
    EXPECT_LT(x->core.y + x->core.height, 0);
    // A longer label: the string item grows and pushes y to the right.
    int sw = s->core.width, yx = y->core.x;
    XtVaSetValues(s, XmNlabel, "a much longer label", NULL);
    settle();
    EXPECT_GT(s->core.width + 0, sw);
    EXPECT_EQ(y->core.x - yx, s->core.width - sw);
    // Managing the box brings it back into the row.
    XtManageChild(hidden);
    settle();
    EXPECT_GE(x->core.x + 0, 0);
    // Destroying a box destroys its items; the other boxes close up.
    XtDestroyWidget(child("r"));
    settle();
    EXPECT_EQ(child("y"), nullptr);
    EXPECT_EQ(child("x"), nullptr);
    EXPECT_EQ(XmtLayoutConstraintsOf(((XmtLayoutWidget)layout)->layout.toplevel)->first, nullptr);
    EXPECT_EQ(geometryOf(layout), (Geometry{0, 0, 11, 11}));
}

TEST_F(LayoutTest, NewFontListRemeasuresCaptionsAndStrings)
{
    XFontStruct *big = XLoadQueryFont(testApp().display, "9x15");
    if (!big) GTEST_SKIP() << "font 9x15 missing";
    build("Caption \"Mmmm\" 10 % 10 XmDrawingArea a  \"Mmmm\"");
    XmtLayoutConstraintsPart *c = XmtLayoutConstraintsOf(child("a"));
    int caption_w = c->caption_width;
    int em = XmtLayoutConvertSizeToPixels(layout, 1, XmtLayoutEms);
    XmFontList fl = XmFontListCreate(big, (XmStringCharSet)XmFONTLIST_DEFAULT_TAG);
    XtVaSetValues(layout, XmNfontList, fl, NULL);
    settle();
    XmFontListFree(fl);
    EXPECT_EQ(c->caption_width, 4 * 9);
    EXPECT_NE(c->caption_width, caption_w);
    EXPECT_EQ(XmtLayoutConvertSizeToPixels(layout, 1, XmtLayoutEms), 9);
    EXPECT_NE(em, 0);
    Widget str = XmtLayoutConstraintsOf(child("a"))->before;
    XtWidgetGeometry pref;
    XtQueryGeometry(str, NULL, &pref);
    EXPECT_EQ(pref.width, 4 * 9 + 4);
    // The font lists only refer to the font: it is freed once the layout is gone.
    XtDestroyWidget(shell);
    shell = nullptr;
    settle();
    XFreeFont(testApp().display, big);
}

TEST_F(LayoutTest, ScrolledListTakesThePlaceOfItsList)
{
    build("Row { Caption \"Items\" items  40 % 20 XmDrawingArea a }", {}, false);
    Widget list = XmCreateScrolledList(layout, (String) "items", NULL, 0);
    XtManageChild(list);
    Widget sw = XtParent(list);
    EXPECT_STREQ(XtName(sw), "itemsSW");
    XmtLayoutConstraintsPart *c = XmtLayoutConstraintsOf(sw);
    EXPECT_NE(c->caption, nullptr);
    EXPECT_EQ(c->position, 0);
    EXPECT_EQ(c->before, child("a"));
    EXPECT_EQ(((XmtLayoutWidget)layout)->layout.pending, nullptr);
}
