// Colours, fonts, field handler, images and symbols of the framework under the test server. The
// test resource file names a colour and a fixed font the server lacks and a scalable pattern
// that is no full font name: their warnings and fallbacks are checked here.
#include <gtest/gtest.h>

#include "XmwDrawFixture.h"

#include "XmtChooser.h"
#include "XmtColor.h"
#include "XmtImage.h"
#include "XmtInputField.h"
#include "XmtSymbols.h"
#include "XmtLayout.h"
#include "XmtWorkingBox.h"
#include "XmwColor.h"
#include "XmwFieldHandler.h"
#include "XmwFont.h"
#include "XmwImage.h"
#include "XmwSymbols.h"

#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include <cmath>
#include <string>

using xmwdraw::settle;

namespace {

std::string warningsOf(void (*make)())
{
    xzavtest::Capture err(2);
    make();
    fflush(stderr);
    return err.text();
}

Pixel allocated(const char *spec)
{
    Pixel p = 0;
    EXPECT_EQ(XmtAllocWidgetColor(xmwdraw::app()->shell(), spec, &p), XmtColorOk) << spec;
    return p;
}

}  // namespace

TEST(XmwColorTest, NamedColoursWithInvalidOneReplacedByWhite)
{
    xmwdraw::app();
    // The colours are made once per program, by whichever case comes first: the resource file's
    // invalid orange is read again here, with its warning, as their making reads it.
    XmwColor *c = XmwColor::the();
    std::string text = warningsOf([] { XmwColor::the()->resourceColor("#FF7700", "orange"); });
    EXPECT_EQ(text, "Warning:: Invalid color <no-such-colour-here> replaced with white.\n");
    EXPECT_EQ(c->white(), WhitePixelOfScreen(XtScreen(xmwdraw::app()->shell())));
    EXPECT_EQ(c->orange(), c->white());
    EXPECT_EQ(c->cyan(), allocated("#00F0F0"));
    EXPECT_EQ(c->darkBlue(), allocated("#000099"));
    EXPECT_EQ(c->rgbColor(255, 0, 0), c->lightRed());

    xzavtest::Capture err(2);
    EXPECT_EQ(c->parseColor("#12345"), c->white());
    EXPECT_EQ(c->parseColor("$noSuchTableEntry"), c->white());
    EXPECT_EQ(err.text(), "Warning:: Invalid color <#12345> replaced with white.\n"
                          "Warning:: Invalid color <$noSuchTableEntry> replaced with white.\n");
}

TEST(XmwColorTest, RampByFractionsAndIndices)
{
    xmwdraw::app();
    XmwColor *c = XmwColor::the();
    ASSERT_EQ(c->rampColumns(), 30);
    ASSERT_EQ(c->rampRows(), 2);
    EXPECT_EQ(c->rampColor(0.5f), c->rampColor(14, 1));
    EXPECT_EQ(c->rampColor(1.0f, 0.0f), c->rampColor(29, 0));
    EXPECT_EQ(c->rampColor(2.0f), c->rampColor(29));
    EXPECT_EQ(c->rampColor(-0.2f), c->rampColor(0, 1));
    EXPECT_EQ(c->rampColor(std::nanf(""), std::nanf("")), c->rampColor(0, 0));
    EXPECT_EQ(c->rampColor(99, 99), c->rampColor(29, 1));
    // Row 0 is the darker one (level 25), the last row level 50; the first hue is 240.
    EXPECT_EQ(c->rampColor(0, 0), allocated("%240/100/25"));
    EXPECT_EQ(c->rampColor(0, 1), allocated("%240/100/50"));

    c->makeHueRamp(350, 20, 3, 1);
    EXPECT_EQ(c->rampSize(), 3);
    EXPECT_EQ(c->rampColor(1), allocated("%10/100/50"));

    // No columns or rows: one entry, and nothing reads outside it.
    c->makeHueRamp(240, -10, 0, -2);
    EXPECT_EQ(c->rampSize(), 1);
    Pixel only = allocated("%240/100/50");
    EXPECT_EQ(c->rampColor(0.7f), only);
    EXPECT_EQ(c->rampColor(5, 5), only);
    EXPECT_EQ(c->rampColor(std::nanf(""), 3.0f), only);

    c->useNamedColors();
    EXPECT_EQ(c->rampColumns(), 9);
    EXPECT_EQ(c->rampColor(0), c->darkBlue());
    EXPECT_EQ(c->rampColor(1.0f), c->magenta());
    c->makeHueRamp(240, -10, 30, 2);
}

TEST(XmwFontTest, MissingFontsFallBackWithWarnings)
{
    xmwdraw::app();
    std::string text = warningsOf([] { XmwFont::the(); });
    const char *invalid = "Warning:: Invalid font name "
                          "<-adobe-helvetica-medium-r-normal--*-*-*-*-p-*-iso8859>.\n";
    EXPECT_EQ(text, std::string("Warning:: Cannot load font <no-such-font-xyz>.\n") + invalid +
                        invalid + invalid + invalid + invalid);
    XmwFont *f = XmwFont::the();
    ASSERT_NE(f->fixed(), nullptr);  // "fixed" stands in
    EXPECT_NE(f->fixed()->fid, None);
    ASSERT_NE(f->fixedSmall(), nullptr);
    EXPECT_EQ(f->fixedSmall()->ascent + f->fixedSmall()->descent, 10);  // 6x10
    EXPECT_STREQ(f->fixedName(), "no-such-font-xyz");
    EXPECT_EQ(f->sizesNum(), 5);
    EXPECT_EQ(f->sizeAt(2), 120);
    EXPECT_EQ(f->scalablesNum(), 5);
    EXPECT_EQ(f->scalable(0), f->fixed());
    EXPECT_EQ(f->scalable(99), f->scalableAt(4));
    EXPECT_EQ(f->xResolution(), 100.0);  // the test server: 1280 pixels on 325 mm

    XFontStruct *helvetica =
        f->loadScalable(120, "-adobe-helvetica-medium-r-normal--*-*-*-*-p-*-iso8859-1");
    ASSERT_NE(helvetica, nullptr);
    EXPECT_NE(helvetica, f->fixed());
    EXPECT_EQ(helvetica->ascent + helvetica->descent > 10, true);

    xzavtest::Capture err(2);
    EXPECT_EQ(f->loadScalable(120, "-nosuch-family-medium-r-normal--*-*-*-*-p-*-iso8859-1"),
              f->fixed());
    EXPECT_EQ(err.text(), "Warning:: Failed loading font "
                          "<-nosuch-family-medium-r-normal--*-120-100-100-p-*-iso8859-1>.\n");
    XFreeFont(XmwAppImpl::display(), helvetica);
}

namespace {

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Widget top = xmwdraw::app()->shell();
        shell = XtVaCreatePopupShell("fieldTest", topLevelShellWidgetClass, top, nullptr);
        Widget box = XtVaCreateManagedWidget("box", xmRowColumnWidgetClass, shell, nullptr);
        field = XmtCreateInputField(box, (String) "field", nullptr, 0);
        XtManageChild(field);
        label = XtVaCreateManagedWidget("label", xmLabelWidgetClass, box, nullptr);
        XtPopup(shell, XtGrabNone);
        settle();
    }
    void TearDown() override
    {
        XtDestroyWidget(shell);
        settle();
    }
    std::string text()
    {
        return XmtInputFieldGetString(field) ? XmtInputFieldGetString(field) : "";
    }
    std::string labelText()
    {
        XmString s = nullptr;
        XtVaGetValues(label, XmNlabelString, &s, nullptr);
        char *t = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                          XmOUTPUT_ALL);
        std::string out = t ? t : "";
        XtFree(t);
        XmStringFree(s);
        return out;
    }
    Widget shell = nullptr, field = nullptr, label = nullptr;
};

}  // namespace

TEST_F(FieldTest, ReadsEveryNumberTypeAndShowsWhatItRead)
{
    XmwFieldHandler *h = XmwFieldHandler::the();
    struct Case {
        const char *input;
        char type;  // s short, i int, l long, f float, d double
        double value;
        const char *shown;
    } cases[] = {
        {"007", 'i', 7, "7"},
        {"", 'i', 0, "0"},
        {"abc", 'i', 0, "0"},
        {"12abc", 'i', 12, "12"},
        {"-3", 's', -3, "-3"},
        {"70000", 's', 4464, "4464"},  // beyond 16 bits: the low 16 bits
        {"32768", 's', -32768, "-32768"},
        {"", 's', 0, "0"},
        {"-12345678901", 'l', -12345678901.0, "-12345678901"},
        {"x", 'l', 0, "0"},
        {"0.1", 'f', 0.1f, "0.10000000149012"},
        {"2.5e3", 'd', 2500, "2500"},
        {"0.1", 'd', 0.1, "0.1"},
        {"none", 'd', 0, "0"},
    };
    for (const Case &c : cases) {
        h->setString(field, c.input);
        double got = 0;
        switch (c.type) {
        case 's': {
            short v = 1;
            short r = h->getValue(field, &v);
            EXPECT_EQ(r, v);
            got = v;
            break;
        }
        case 'i': {
            int v = 1;
            EXPECT_EQ(h->getValue(field, &v), v);
            got = v;
            break;
        }
        case 'l': {
            long v = 1;
            EXPECT_EQ(h->getValue(field, &v), v);
            got = double(v);
            break;
        }
        case 'f': {
            float v = 1;
            EXPECT_EQ(h->getValue(field, &v), v);
            got = v;
            break;
        }
        default: {
            double v = 1;
            EXPECT_EQ(h->getValue(field, &v), v);
            got = v;
        }
        }
        EXPECT_EQ(got, c.value) << c.type << " <" << c.input << ">";
        EXPECT_EQ(text(), c.shown) << c.type << " <" << c.input << ">";
    }
}

TEST_F(FieldTest, WritesNumbersIntoFieldsAndLabels)
{
    XmwFieldHandler *h = XmwFieldHandler::the();
    h->setValue(field, short(-5));
    EXPECT_EQ(text(), "-5");
    h->setValue(field, 123456);
    EXPECT_EQ(text(), "123456");
    h->setValue(field, 9876543210L);
    EXPECT_EQ(text(), "9876543210");
    h->setValue(field, 0.1f);
    EXPECT_EQ(text(), "0.10000000149012");
    h->setValue(field, 1.0 / 3.0);
    EXPECT_EQ(text(), "0.33333333333333");
    h->setLabel(label, 42);
    EXPECT_EQ(labelText(), "42");
    h->setLabel(label, 2.5);
    EXPECT_EQ(labelText(), "2.5");
    h->setLabel(label, "@fBbold@fR text");
    EXPECT_EQ(labelText(), "bold text");
}

TEST_F(FieldTest, TextWorkingBoxAndChooserResources)
{
    XmwFieldHandler *h = XmwFieldHandler::the();
    Widget box = XtNameToWidget(shell, "box");
    Widget text = XmCreateText(box, (String) "text", nullptr, 0);
    XtManageChild(text);
    Boolean editable = True, cursor = True;
    h->setReadOnly(text);
    XtVaGetValues(text, XmNeditable, &editable, XmNcursorPositionVisible, &cursor, nullptr);
    EXPECT_FALSE(editable);
    EXPECT_FALSE(cursor);
    h->setEditable(text, True);
    XtVaGetValues(text, XmNeditable, &editable, XmNcursorPositionVisible, &cursor, nullptr);
    EXPECT_TRUE(editable);
    EXPECT_TRUE(cursor);
    // A null widget is no error.
    h->setEditable(nullptr, True);
    h->setTopCharacter(nullptr, 3);
    h->setWorkingBox(nullptr, "m", "b");

    Widget working = XmtCreateWorkingBox(box, (String) "working", nullptr, 0);
    XtManageChild(working);
    settle();
    h->setWorkingBox(working, "Loading network.", nullptr);
    h->setWorkingBox(working, nullptr, "Stop");
    // A label hands out a copy of its string; the layout its own caption.
    auto textOf = [](Widget w, const char *resource, bool copy) {
        XmString s = nullptr;
        XtVaGetValues(w, resource, &s, nullptr);
        if (!s) return std::string("(none)");
        char *t = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                          XmOUTPUT_ALL);
        std::string out = t ? t : "";
        XtFree(t);
        if (copy) XmStringFree(s);
        return out;
    };
    Widget button = nullptr;
    XtVaGetValues(working, XmtNbuttonWidget, &button, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(textOf(XtNameToWidget(working, "icon"), XmtNlayoutCaption, false),
              "Loading network.");
    EXPECT_EQ(textOf(button, XmNlabelString, true), "Stop");

    static int values[] = {10, 20, 30};
    static String strings[] = {(String) "a", (String) "b", (String) "c"};
    Widget chooser = XtVaCreateManagedWidget("chooser", xmtChooserWidgetClass, box, XmtNchooserType,
                                             XmtChooserRadioBox, XmtNnumItems, 3, XmtNstrings,
                                             strings, XmtNvalues, values, XmtNvalueType, XtRInt,
                                             XmtNvalueSize, sizeof(int), nullptr);
    h->setChooserState(chooser, 2, False);
    EXPECT_EQ(h->getChooserState(chooser), 2);
    EXPECT_EQ(h->getChooserValue(chooser), 30);
}

TEST(XmwSymbolsTest, ShowTipsAndOwnSymbols)
{
    xmwdraw::app();
    XmwSymImpl *symbols = XmwSymbols::the();
    ASSERT_TRUE(XmwSymbols::initialized());
    EXPECT_EQ(symbols->showTips().value(), True);
    XmtSymbol tips = XmtLookupSymbol("showTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(symbols->showTips().symbol(), tips);
    // Stored directly: the tools layer reads the new value at once.
    symbols->showTips().setValue(False);
    Boolean value = True;
    XmtSymbolGetValue(tips, &value);
    EXPECT_EQ(value, False);
    symbols->showTips() = True;
    XmtSymbolGetValue(tips, &value);
    EXPECT_EQ(value, True);

    static XmwSymbol<int> level;
    EXPECT_EQ(level.value(), 0);
    level.registerSymbol("testLevel", XtRInt, 5);
    XmtSymbol s = XmtLookupSymbol("testLevel");
    ASSERT_NE(s, nullptr);
    int stored = 0;
    XmtSymbolGetValue(s, &stored);
    EXPECT_EQ(stored, 5);
    XmtSymbolSetValue(s, 9);  // a bound widget changing it
    EXPECT_EQ(level.value(), 9);

    // A symbol whose variable is gone keeps its last value in the tools layer.
    XmwSymbol<int> *shortLived = new XmwSymbol<int>;
    std::string *name = new std::string("testShortLived");
    shortLived->registerSymbol(name->c_str(), XtRInt, 7);
    delete name;
    XmtSymbol gone = XmtLookupSymbol("testShortLived");
    delete shortLived;
    stored = 0;
    XmtSymbolGetValue(gone, &stored);
    EXPECT_EQ(stored, 7);
    XmtSymbolSetValue(gone, -3);
    XmtSymbolGetValue(gone, &stored);
    EXPECT_EQ(stored, -3);
    EXPECT_STREQ(XmtSymbolName(gone), "testShortLived");

    EXPECT_DEATH(XmwSymbols::the(new XmwSymImpl), "!XmwSymbols::initialized\\(\\)");
}

TEST(XmwSymbolsTest, SymbolNameOfAWidgetByName)
{
    Widget top = xmwdraw::app()->shell();
    Widget shell = XtVaCreatePopupShell("symbolTest", topLevelShellWidgetClass, top, nullptr);
    Widget chooser = XmtCreateChooser(shell, (String) "mode", nullptr, 0);
    static XmwSymbol<int> mode;
    mode.registerSymbol("modeSymbol", XtRInt, 0);
    EXPECT_EQ(XmwSymImpl::setSymbolNameByName(shell, "mode", "modeSymbol"), chooser);
    String name = nullptr;
    XtVaGetValues(chooser, XmtNsymbolName, &name, nullptr);
    EXPECT_STREQ(name, "modeSymbol");
    XmwSymImpl::setSymbolName(nullptr, chooser);  // no name: unchanged
    XmwSymImpl::setSymbolName("other", nullptr);  // no widget: nothing
    XtVaGetValues(chooser, XmtNsymbolName, &name, nullptr);
    EXPECT_STREQ(name, "modeSymbol");
    XtDestroyWidget(shell);
}

TEST(XmwImageTest, RegisteredImagesAreFoundByName)
{
    Widget top = xmwdraw::app()->shell();
    static const char *xpm[] = {"2 2 2 1", ". c #ff0000", "# c #0000ff", ".#", "#."};
    XmwImage colour("testXpmImage", xpm);
    EXPECT_STREQ(colour.name(), "testXpmImage");
    static char bits[] = {0x01, 0x02};
    XmwImage bitmap("testXbmImage", bits, nullptr, 2, 2);
    Pixmap p = XmtGetPixmap(top, nullptr, "testXpmImage");
    EXPECT_NE(p, Pixmap(None));
    Window root;
    int x, y;
    unsigned w = 0, h = 0, border, depth;
    XGetGeometry(XtDisplay(top), p, &root, &x, &y, &w, &h, &border, &depth);
    EXPECT_EQ(w, 2u);
    EXPECT_EQ(h, 2u);
    EXPECT_NE(XmtGetBitmap(top, "testXbmImage"), Pixmap(None));
    colour.name("renamed");
    EXPECT_STREQ(colour.name(), "renamed");
    EXPECT_EQ(XmtLookupSimplePixmap(top, "renamed"), Pixmap(None));  // only the name changed
}
