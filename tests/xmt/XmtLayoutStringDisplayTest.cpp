// Every warning of the layout-string language, word for word, and the items each bad string
// still makes.
#include "XmtTestFixture.h"

#include "XmtImage.h"

using namespace xmttest;

namespace {

// The warnings of the layout string, and the items directly in the top box.
struct Parsed {
    std::string warnings;
    std::vector<int> types;
};

}  // namespace

class LayoutStringTest : public LayoutTest {
protected:
    Parsed parse(const char *text)
    {
        takeWarnings();
        build(text, {}, false);
        Parsed p;
        p.warnings = takeWarnings();
        XmtLayoutWidget lw = (XmtLayoutWidget)layout;
        for (Widget w = XmtLayoutConstraintsOf(lw->layout.toplevel)->first; w;
             w = XmtLayoutConstraintsOf(w)->before)
            p.types.push_back(XmtLayoutConstraintsOf(w)->type);
        XtDestroyWidget(shell);
        shell = nullptr;
        return p;
    }
};

TEST_F(LayoutStringTest, Warnings)
{
    static char bits[] = {'\xff', '\x00'};
    XmtRegisterXbmData("layoutTestBits", bits, NULL, 8, 2, 0, 0);
    const int S = XmtLayoutSpace, R = XmtLayoutRow, T = XmtLayoutString, P = XmtLayoutPixmap;
    struct Case {
        const char *text;
        const char *warnings;
        std::vector<int> types;
    } cases[] = {
        {"", "", {}},
        {"Space } Space", "XmtLayout: layout: syntax error in layout string.", {S}},
        {"Space @ Space",
         "XmtLexer: unrecognized character `@'.|XmtLayout: layout: syntax error.",
         {S}},
        {"Space Fixed", "XmtLayout: layout: unexpected end of layout string.", {S}},
        {"Inf Space",
         "XmtLayout: Widget layout:\n\tunexpected keyword 'Inf' in layout string.",
         {}},
        {"XmPushButton",
         "XmtLayout: Widget 'layout':\n\twidget name expected following widget type in layout "
         "string.",
         {}},
        {"String foo Space", "XmtLayout: layout: string must follow String keyword", {S}},
        {"Pixmap Space", "XmtLayout: layout: string must follow Pixmap or Bitmap keyword.", {P, S}},
        {"Bitmap \"layoutTestBits\", Space",
         "XmtLayout: layout: mask name must follow comma in Pixmap or Bitmap specification.",
         {P, S}},
        {"< - - Space", "XmtLayout: layout: '>' expected after '<' in layout string.", {S, S}},
        {"Row } Space", "XmtLayout: layout: '{' expected at beginning of row.", {R, S}},
        {"Row Space",
         "XmtLayout: layout: '{' expected at beginning of row.|"
         "XmtLayout: layout: '}' expected at end of row.",
         {R, S}},
        {"Row { Space", "XmtLayout: layout: '}' expected at end of row.", {R}},
        {"40 % Space", "XmtLayout: layout: number must follow '%' in layout string.", {S}},
        {"+ Space", "XmtLayout: layout: number must follow '+' in layout string.", {S}},
        {"- Space", "XmtLayout: layout: number must follow '-' in layout string.", {S}},
        {"Margin Space",
         "XmtLayout: Widget 'layout':\n\t'Width', 'Height', or integer expected following 'Margin' "
         "keyword.",
         {S}},
        {"Caption x \"a\" Space",
         "XmtLayout: Widget 'layout':Unknown caption position 'x' in layout string.\n\tl, r, t, or "
         "b expected.",
         {S}},
        {"Caption lx \"a\" Space",
         "XmtLayout: Widget 'layout':Unknown caption justification 'x' in layout string.\n\tl, r, "
         "t, b, or c expected.",
         {S}},
        {"Caption lcx \"a\" Space",
         "XmtLayout: Widget 'layout': Unknown caption alignment 'x' in layout string.\n\tl, r, or "
         "c expected.",
         {S}},
        {"Caption Space",
         "XmtLayout: Widget 'layout': string expected following 'Caption' keyword.",
         {S}},
        {"Color Space", "XmtLayout: layout: color name expected after Color keyword.", {S}},
        {"Even + Row { }",
         "XmtLayout: Widget 'layout':\n\tinteger expected following '+' in space specification",
         {R}},
        {"Even 5 / Row { }",
         "XmtLayout: Widget 'layout':\n\tinteger expected following '/' in space specification",
         {R}},
        {"LCRSpaced Row r { Space Space Space Space }",
         "XmtLayout: Widget 'r':\n\tSpace type is LCR, but number of childre is > 3.\n\tUsing "
         "LREven instead.",
         {R}},
        {"\"a\" \"b\"", "", {T, T}},
        {"Row { Inf } Space",
         "XmtLayout: Widget layout:\n\tunexpected keyword 'Inf' in layout string.",
         {R, S}},
        {"Row { Fixed } Space", "XmtLayout: layout: syntax error in layout string.", {R, S}},
        {"Row { ( Space } Space", "XmtLayout: layout: syntax error in layout string.", {R, S}},
        {"Space \"abc", "XmtLexer: unterminated string.|XmtLayout: layout: syntax error.", {S}},
        {"2. Space", "XmtLayout: layout: syntax error in layout string.", {}},
    };
    for (auto &k : cases) {
        Parsed p = parse(k.text);
        EXPECT_EQ(p.warnings, k.warnings) << k.text;
        EXPECT_EQ(p.types, k.types) << k.text;
    }
}

TEST_F(LayoutStringTest, ModifiersReachTheConstraints)
{
    build("Row { Caption lb 7 \"x\" Etched Out Left Outside 3 4 Margin Width 6 Margin Height 8"
          " FlushRight Unresizable -3 +7 20 High XmDrawingArea a"
          " DoubleBoxed In 1 2 Centered 100 % 50 XmDrawingArea b  Shadowed Out Top XmDrawingArea c"
          " Unmanaged Stretchable Line XmDrawingArea d } Equal LTabbed 9 + 2 / 3 Color \"red\" Col "
          "c1 { }");
    XmtLayoutConstraintsPart *a = XmtLayoutConstraintsOf(child("a"));
    EXPECT_EQ(a->caption_position, XmtLayoutLeft);
    EXPECT_EQ(a->caption_justification, XmtLayoutFlushBottom);
    EXPECT_EQ(a->caption_margin, 7);
    EXPECT_EQ(a->frame_type, XmtLayoutFrameLeft);
    EXPECT_EQ(a->frame_line_type, XmtLayoutFrameEtchedOut);
    EXPECT_EQ(a->frame_position, XmtLayoutFrameOutside);
    EXPECT_EQ(a->frame_margin, 3);
    EXPECT_EQ(a->frame_thickness, 4);
    EXPECT_EQ(a->margin_width, 6);
    EXPECT_EQ(a->margin_height, 8);
    EXPECT_EQ(a->justification, XmtLayoutFlushRight);
    EXPECT_FALSE(a->allow_resize);
    EXPECT_EQ(a->shrinkability, 3);
    EXPECT_EQ(a->stretchability, 7);
    EXPECT_EQ(a->height, 20);
    EXPECT_EQ(a->width, 0);
    XmtLayoutConstraintsPart *b = XmtLayoutConstraintsOf(child("b"));
    EXPECT_EQ(b->frame_type, XmtLayoutFrameBox);
    EXPECT_EQ(b->frame_line_type, XmtLayoutFrameDoubleLine);
    EXPECT_EQ(b->frame_margin, 1);
    EXPECT_EQ(b->frame_thickness, 2);
    EXPECT_EQ(b->justification, XmtLayoutCentered);
    EXPECT_EQ(b->width, 100);
    EXPECT_EQ(b->height, 50);
    EXPECT_EQ(b->margin_width, 5);  // defaultSpacing / 2
    XmtLayoutConstraintsPart *c = XmtLayoutConstraintsOf(child("c"));
    EXPECT_EQ(c->frame_type, XmtLayoutFrameTop);
    EXPECT_EQ(c->frame_line_type, XmtLayoutFrameShadowOut);
    EXPECT_EQ(c->stretchability, 10);
    Widget d = child("d");
    EXPECT_FALSE(XtIsManaged(d));
    EXPECT_EQ(XmtLayoutConstraintsOf(d)->stretchability, 5000);
    EXPECT_EQ(XmtLayoutConstraintsOf(d)->frame_line_type, XmtLayoutFrameSingleLine);
    XmtLayoutBoxPart *box = &((XmtLayoutBoxGadget)child("c1"))->box;
    EXPECT_TRUE(box->equal);
    EXPECT_EQ(box->space_type, XmtLayoutSpaceLTabbed);
    EXPECT_EQ(box->space, 9);
    EXPECT_EQ(box->space_stretch, 2);
    EXPECT_EQ(box->item_stretch, 3);
    EXPECT_TRUE(box->background_set);
    EXPECT_EQ(takeWarnings(), "");
}

TEST_F(LayoutStringTest, NoParserRegistered)
{
    XmtLayoutParserProc saved = _XmtLayoutParserHook;
    _XmtLayoutParserHook = NULL;
    build("Row { }", {}, false);
    _XmtLayoutParserHook = saved;
    EXPECT_EQ(takeWarnings(), "XmtLayout: layout: no parser registered for layout string.\n\tSee "
                              "XmtRegisterLayoutParser().");
}

TEST_F(LayoutStringTest, UnknownChildKeepsAnUnmanagedPlaceholder)
{
    build("Row { nobody 40 % 20 XmDrawingArea a }");
    EXPECT_EQ(child("a")->core.x + 0, 10);  // the placeholder takes no room
    EXPECT_EQ(takeWarnings(), "");
}
