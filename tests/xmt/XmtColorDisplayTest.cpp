// Colour allocation with every specification form, the "colormap full" result on the 8-bit
// PseudoColor screen, stored colours, registered pixels and the application's standard colours.
#include "XmtTestFixture.h"

#include "XmtAppResources.h"
#include "XmtColor.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using xmttest::DisplayTest;

class XmtColorTest : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        shell = xmttest::makeShell("colorRoot");
        ASSERT_NE(shell, nullptr);
        app = XmtGetAppResources(shell);
        ASSERT_NE(app, nullptr);
        dpy = XtDisplay(shell);
        XtVaGetValues(shell, XtNcolormap, &cmap, nullptr);
    }
    void TearDown() override
    {
        if (shell) XtDestroyWidget(shell);
    }
    XColor query(Colormap c, Pixel p)
    {
        XColor color;
        color.pixel = p;
        XQueryColor(dpy, c, &color);
        return color;
    }
    Widget shell = nullptr;
    XmtAppResources *app = nullptr;
    Display *dpy = nullptr;
    Colormap cmap = 0;
};

TEST_F(XmtColorTest, SpecificationForms)
{
    XmtColorTable parent = XmtCreateColorTable(nullptr);
    XmtColorTable table = XmtCreateColorTable(parent);
    XmtVaRegisterColors(parent, "inherited", "#00ff00", "alias", "$inherited", NULL);
    XmtVaRegisterColors(table, "own", "blue", NULL);
    struct Case {
        const char *spec;
        int result;
        Pixel pixel;  // on the 24-bit TrueColor screen
    } cases[] = {
        {"#ff0000", 0, 0xff0000},
        {"#ffff00000000", 0, 0xff0000},
        {"red", 0, 0xff0000},
        {"%0/100/50", 0, 0xff0000},
        {"% 120 / 100 / 50 ", 0, 0x00ff00},
        {"%0x78/0144/50", 0, 0x00ff00},  // hexadecimal and octal components
        {"$own", 0, 0x0000ff},
        {"$inherited", 0, 0x00ff00},  // found in the parent table
        {"$alias", 0, 0x00ff00},
        {"-#0000ff", 0, 0x0000ff},  // the sign is dropped on a colour visual
        {"nosuchcolour", 1, 0},
        {"#12345", 1, 0},
        {"#zz0000", 1, 0},
        {"%1/2", 1, 0},
        {"%1/2/3x", 1, 0},
        {"%a/2/3", 1, 0},
        {"$missing", 1, 0},
        {"", 1, 0},
    };
    for (const Case &c : cases) {
        Pixel p = 12345;
        EXPECT_EQ(XmtAllocColor(shell, 0, nullptr, table, c.spec, &p), c.result) << c.spec;
        if (c.result == 0) {
            EXPECT_EQ(p, c.pixel) << c.spec;
        }
    }
    EXPECT_EQ(xmttest::takeWarnings(), "");
    XmtDestroyColorTable(table);
    XmtDestroyColorTable(parent);
}

TEST_F(XmtColorTest, ApplicationColoursAndTheStandardTable)
{
    Pixel p = 0;
    EXPECT_EQ(XmtAllocWidgetColor(shell, "XtDefaultForeground", &p), 0);
    EXPECT_EQ(p, app->foreground);
    EXPECT_EQ(XmtAllocWidgetColor(shell, "XtDefaultBackground", &p), 0);
    EXPECT_EQ(p, app->background);
    // The standard table of the shell holds its five colours as "#" and 12 hex digits.
    for (const char *name : {"background", "foreground", "top_shadow", "bottom_shadow", "select"}) {
        String spec = XmtLookupColorName(app->colorTable, name);
        ASSERT_NE(spec, nullptr) << name;
        EXPECT_EQ(std::string(spec).size(), 13u) << name;
        EXPECT_EQ(spec[0], '#') << name;
    }
    XColor bg = query(cmap, app->background);
    char expected[16];
    snprintf(expected, sizeof expected, "#%04x%04x%04x", bg.red, bg.green, bg.blue);
    EXPECT_STREQ(XmtLookupColorName(app->colorTable, "background"), expected);
    EXPECT_EQ(XmtAllocWidgetColor(shell, "$background", &p), 0);
    EXPECT_EQ(p, app->background);

    XmtColorTable t = XmtCreateColorTable(nullptr);
    XmtRegisterPixel(t, "mixed", dpy, cmap, 0x123456);
    EXPECT_STREQ(XmtLookupColorName(t, "mixed"), "#121234345656");
    XmtDestroyColorTable(t);
}

TEST_F(XmtColorTest, RelativeHSL)
{
    app->backgroundHue = 10;
    app->backgroundSaturation = 50;
    app->backgroundLightness = 50;
    app->foregroundHue = 200;
    app->foregroundSaturation = 20;
    app->foregroundLightness = 50;
    struct Case {
        const char *spec;
        int h, s, l;
    } cases[] = {
        {"%-30/+0/+0", 340, 50, 50},   // hue wraps below 0
        {"%+355/-60/+80", 5, 0, 100},  // wraps above 359; clamped to 0 and 100
        {"+%+0/+0/-10", 200, 20, 40},  // "+": relative to the foreground
        {"-%+0/+0/-10", 10, 50, 40},
        {"%400/150/101", 40, 100, 100},  // absolute values out of range stay defined
    };
    for (const Case &c : cases) {
        Pixel p = 0;
        ASSERT_EQ(XmtAllocWidgetColor(shell, c.spec, &p), 0) << c.spec;
        unsigned short r, g, b;
        XmtHSLToRGB(c.h, c.s, c.l, &r, &g, &b);
        XColor expected;
        expected.red = r;
        expected.green = g;
        expected.blue = b;
        ASSERT_TRUE(XAllocColor(dpy, cmap, &expected));
        EXPECT_EQ(p, expected.pixel) << c.spec;
    }
}

TEST_F(XmtColorTest, ColorTableLoopsEndWithAWarning)
{
    XmtColorTable t = XmtCreateColorTable(nullptr);
    XmtVaRegisterColors(t, "self", "$self", "ping", "$pong", "pong", "$ping", NULL);
    Pixel p = 0;
    EXPECT_EQ(XmtAllocColor(shell, 0, nullptr, t, "$self", &p), 1);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtAllocColor: color 'self' refers to itself through the color table.");
    EXPECT_EQ(XmtAllocColor(shell, 0, nullptr, t, "$ping", &p), 1);
    std::string w = xmttest::takeWarnings();
    EXPECT_NE(w.find("refers to itself"), std::string::npos);
    XmtDestroyColorTable(t);
}

TEST_F(XmtColorTest, PrivateColormapAllocatesDefaultsAsBlackAndWhite)
{
    Colormap priv = XCreateColormap(dpy, RootWindowOfScreen(XtScreen(shell)),
                                    DefaultVisualOfScreen(XtScreen(shell)), AllocNone);
    Pixel p = 99;
    EXPECT_EQ(XmtAllocColor(shell, priv, nullptr, nullptr, "XtDefaultForeground", &p), 0);
    XColor c = query(priv, p);
    EXPECT_EQ(c.red + c.green + c.blue, 0);
    EXPECT_EQ(XmtAllocColor(shell, priv, nullptr, nullptr, "XtDefaultBackground", &p), 0);
    c = query(priv, p);
    EXPECT_EQ(c.red, 65535);
    EXPECT_EQ(c.blue, 65535);
    XFreeColormap(dpy, priv);
}

namespace {
int badAccessErrors = 0;
int countBadAccess(Display *, XErrorEvent *e)
{
    if (e->error_code == BadAccess) ++badAccessErrors;
    return 0;
}
}  // namespace

// A colour asked for again is freed as often as it was taken, no more: the server refuses the
// free after the last.
TEST_F(XmtColorTest, EveryAllocationIsFreedOnceAndOnlyOnce)
{
    for (const char *spec : {"#123456", "navy", "%200/50/40"}) {
        Pixel pixels[3];
        for (Pixel &p : pixels) ASSERT_EQ(XmtAllocColor(shell, 0, nullptr, nullptr, spec, &p), 0);
        EXPECT_EQ(pixels[1], pixels[0]) << spec;
        EXPECT_EQ(pixels[2], pixels[0]) << spec;
        XSync(dpy, False);
        badAccessErrors = 0;
        XErrorHandler old = XSetErrorHandler(countBadAccess);
        for (Pixel p : pixels) XmtFreeColor(shell, 0, p);
        XSync(dpy, False);
        EXPECT_EQ(badAccessErrors, 0) << spec;
        XmtFreeColor(shell, 0, pixels[0]);
        XSync(dpy, False);
        EXPECT_EQ(badAccessErrors, 1) << spec;
        XSetErrorHandler(old);
    }
}

// Colours answered without the server (kept or worked out) are the server's own answers,
// whatever rounding the components need.
TEST_F(XmtColorTest, PixelsAreTheServersAnswers)
{
    const char *specs[] = {"#01ff02ff03ff", "#ff807f7f0080", "#000000",       "#ffffff",
                           "#00ff00ff00ff", "#fffffffeffff", "#80ffc0ff3f00", "#123",
                           "%10/20/30",     "%359/100/99"};
    for (int round = 0; round < 2; ++round) {
        for (const char *spec : specs) {
            Pixel pixel = 0;
            ASSERT_EQ(XmtAllocColor(shell, 0, nullptr, nullptr, spec, &pixel), 0) << spec;
            XColor server;
            if (spec[0] == '%') {
                int h, s, l;
                ASSERT_EQ(sscanf(spec, "%%%d/%d/%d", &h, &s, &l), 3);
                XmtHSLToRGB(h, s, l, &server.red, &server.green, &server.blue);
                server.flags = DoRed | DoGreen | DoBlue;
            } else {
                ASSERT_TRUE(XParseColor(dpy, cmap, spec, &server));
            }
            ASSERT_TRUE(XAllocColor(dpy, cmap, &server));
            EXPECT_EQ(pixel, server.pixel) << spec << " round " << round;
            XFreeColors(dpy, cmap, &server.pixel, 1, 0);
            XmtFreeColor(shell, 0, pixel);
        }
    }
}

class XmtPseudoColorTest : public XmtColorTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        shell = xmttest::makeShell("pseudoRoot", 1);
        ASSERT_NE(shell, nullptr);
        dpy = XtDisplay(shell);
        visual = DefaultVisualOfScreen(XtScreen(shell));
        ASSERT_EQ(visual->c_class, PseudoColor);
        cmap = XCreateColormap(dpy, RootWindowOfScreen(XtScreen(shell)), visual, AllocNone);
    }
    void TearDown() override
    {
        XFreeColormap(dpy, cmap);
        XmtColorTest::TearDown();
    }
    Visual *visual = nullptr;
};

TEST_F(XmtPseudoColorTest, FullColormap)
{
    Pixel p = 0;
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "red", &p), 0);
    std::vector<unsigned long> cells(256);
    int n = 0;
    while (n < 256 && XAllocColorCells(dpy, cmap, False, nullptr, 0, &cells[n], 1)) ++n;
    EXPECT_GT(n, 200);
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "red", &p), 0);  // shared, read-only
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "navy", &p), 2);
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "#123456", &p), 2);
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "%0/0/50", &p), 2);
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "nosuchcolour", &p), 1);
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "#1234zz", &p), 1);

    // Freeing a cell makes room for the next colour.
    XFreeColors(dpy, cmap, &cells[n - 1], 1, 0);
    Pixel green = 0;
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "#00ff00", &green), 0);
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "navy", &p), 2);
    XmtFreeColor(shell, cmap, green);
    EXPECT_EQ(XmtAllocColor(shell, cmap, visual, nullptr, "navy", &p), 0);

    // Writable cells take stored colours.
    Pixel cell = cells[0];
    EXPECT_EQ(XmtStoreColor(shell, cmap, visual, nullptr, "#ff0000", cell), 0);
    XColor c = query(cmap, cell);
    EXPECT_EQ(c.red, 65535);
    EXPECT_EQ(c.green, 0);
    EXPECT_EQ(XmtStoreColor(shell, cmap, visual, nullptr, "blue", cell), 0);
    c = query(cmap, cell);
    EXPECT_EQ(c.blue, 65535);
    EXPECT_EQ(c.red, 0);
    EXPECT_EQ(XmtStoreColor(shell, cmap, visual, nullptr, "%0/0/100", cell), 0);
    c = query(cmap, cell);
    EXPECT_EQ(c.green, 65535);
    EXPECT_EQ(XmtStoreColor(shell, cmap, visual, nullptr, "nosuchcolour", cell), 1);
    EXPECT_EQ(XmtStoreColor(shell, cmap, visual, nullptr, "$x", cell), 1);
}

TEST_F(XmtColorTest, ReverseVideoSwapsBeforeTheStandardTable)
{
    Widget normal = xmttest::makeShell("normalRoot");
    xmttest::addResources(0, "reverseRoot.reverseVideo: True\n"
                             "normalRoot.foreground: #000000\nnormalRoot.background: #ffffff\n"
                             "reverseRoot.foreground: #000000\nreverseRoot.background: #ffffff\n");
    Widget reverse = xmttest::makeShell("reverseRoot");
    XmtAppResources *n = XmtGetAppResources(normal);
    XmtAppResources *r = XmtGetAppResources(reverse);
    EXPECT_EQ(n->foreground, 0x000000UL);
    EXPECT_EQ(r->foreground, 0xffffffUL);
    EXPECT_EQ(r->background, 0x000000UL);
    EXPECT_STREQ(XmtLookupColorName(r->colorTable, "foreground"), "#ffffffffffff");
    EXPECT_EQ(r->foregroundLightness, 99);
    EXPECT_EQ(r->backgroundLightness, 0);
    XtDestroyWidget(normal);
    XtDestroyWidget(reverse);
}

TEST_F(XmtColorTest, InitializingAShellAgainReplacesItsRecord)
{
    Arg args[1];
    XtSetArg(args[0], const_cast<String>("configDir"), const_cast<String>("/somewhere/else"));
    XmtInitializeApplicationShell(shell, args, 1);
    XmtAppResources *again = XmtGetAppResources(shell);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->configDir, "/somewhere/else");
    EXPECT_STREQ(again->applicationName, "colorRoot");
    EXPECT_STREQ(again->applicationClass, "XmtTest");
    EXPECT_EQ(XmtLookupRootShell(XrmStringToQuark("colorRoot")), shell);
    EXPECT_NE(XmtLookupColorName(again->colorTable, "foreground"), nullptr);
    XtDestroyWidget(shell);
    shell = nullptr;
    EXPECT_EQ(XmtLookupRootShell(XrmStringToQuark("colorRoot")), nullptr);
}

}  // namespace
