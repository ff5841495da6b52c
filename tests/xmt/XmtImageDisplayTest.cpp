// Images: the cache and reference counts, XPM and XBM from data, resources and files, on the
// 24-bit and the 8-bit screen; the converters of the tools layer.
#include "XmtTestFixture.h"

#include "XmtColor.h"
#include "XmtWorkingBox.h"

#include <X11/Xutil.h>
#include <Xm/RowColumn.h>
#include <Xm/Xm.h>

#include <cstdlib>
#include <vector>

using namespace xmtbuild;

namespace {

const char *kRedBlue[] = {"2 1 3 1", ". c red", "X c #0000FF", "o s fill c #00FF00", ".X", NULL};

// RGB (8 bits each) of the pixel at (x, y) of a pixmap.
unsigned long rgbAt(Display *dpy, Pixmap p, Colormap cmap, int x, int y)
{
    Window root;
    int px, py;
    unsigned w, h, bw, depth;
    XGetGeometry(dpy, p, &root, &px, &py, &w, &h, &bw, &depth);
    XImage *image = XGetImage(dpy, p, x, y, 1, 1, AllPlanes, ZPixmap);
    XColor c;
    c.pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    XQueryColor(dpy, cmap, &c);
    return ((c.red >> 8) << 16) | ((c.green >> 8) << 8) | (c.blue >> 8);
}

unsigned depthOf(Display *dpy, Drawable d)
{
    Window root;
    int x, y;
    unsigned w, h, bw, depth;
    if (!XGetGeometry(dpy, d, &root, &x, &y, &w, &h, &bw, &depth)) return 0;
    return depth;
}

class Images : public DisplayTest {};

TEST_F(Images, SharedPixmapsAreCounted)
{
    // The cache refers to the image without owning it: it stays for the whole program.
    static XmtImage *redBlue = XmtParseXpmData(kRedBlue);
    XmtRegisterImage("xmtTestRedBlue", redBlue);
    Pixmap p = XmtGetPixmap(root(), NULL, "xmtTestRedBlue");
    ASSERT_NE(p, 0u);
    EXPECT_EQ(XmtGetPixmap(root(), NULL, "xmtTestRedBlue"), p);
    EXPECT_EQ(XmtPixmapReferenceCount(p), 2);
    Colormap cmap = DefaultColormapOfScreen(XtScreen(root()));
    EXPECT_EQ(rgbAt(dpy(), p, cmap, 0, 0), 0xff0000u);
    EXPECT_EQ(rgbAt(dpy(), p, cmap, 1, 0), 0x0000ffu);

    // Registering the name again keeps the old pixmap until its last release.
    static XmtImage *again = XmtParseXpmData(kRedBlue);
    XmtRegisterImage("xmtTestRedBlue", again);
    XmtReleasePixmap(root(), p);
    EXPECT_EQ(XmtPixmapReferenceCount(p), 1);
    EXPECT_EQ(depthOf(dpy(), p), (unsigned)DefaultDepthOfScreen(XtScreen(root())));
    XmtReleasePixmap(root(), p);
    EXPECT_EQ(XmtPixmapReferenceCount(p), 0);
    Pixmap q = XmtGetPixmap(root(), NULL, "xmtTestRedBlue");
    EXPECT_NE(q, 0u);
    XmtReleasePixmap(root(), q);
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

TEST_F(Images, ColourTableNoneMakesTransparent)
{
    XmtImage *image = XmtParseXpmData(kRedBlue);
    XmtColorTable table = XmtCreateColorTable(NULL);
    XmtColorTableSetColor(table, "fill", "None");
    const char *lines[] = {"3 1 3 1", ". c red", "X c #0000FF", "o s fill c #00FF00", ".Xo", NULL};
    XmtImage *withFill = XmtParseXpmData(lines);
    XImage *ximage = NULL, *mask = NULL;
    Pixel *pixels = NULL;
    int n = 0;
    ASSERT_TRUE(XmtCreateXImage(root(), NULL, 0, 0, table, withFill, &ximage, &mask, &pixels, &n));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(XGetPixel(mask, 0, 0), 1u);
    EXPECT_EQ(XGetPixel(mask, 2, 0), 0u);
    XDestroyImage(ximage);
    XDestroyImage(mask);
    XtFree((char *)pixels);
    // Without the table the colour is green and nothing is transparent.
    mask = NULL;
    ASSERT_TRUE(XmtCreateXImage(root(), NULL, 0, 0, NULL, withFill, &ximage, &mask, &pixels, &n));
    EXPECT_EQ(mask, nullptr);
    XDestroyImage(ximage);
    XtFree((char *)pixels);
    XmtFreeXmtImage(withFill);
    XmtFreeXmtImage(image);
    XmtDestroyColorTable(table);
}

TEST_F(Images, FromResourcesAndFiles)
{
    const char *lines[] = {"_Pixmaps_*xmtTestRes: 1 1 1 1\\n. c #00FF00\\n.",
                           "_Bitmaps_*xmtTestBits: #define b_width 3\\n#define b_height 1\\n"
                           "static char b_bits[] = { 0x05 };",
                           NULL};
    resources(lines);
    Colormap cmap = DefaultColormapOfScreen(XtScreen(root()));
    Pixmap p = XmtGetPixmap(root(), NULL, "xmtTestRes");
    ASSERT_NE(p, 0u);
    EXPECT_EQ(rgbAt(dpy(), p, cmap, 0, 0), 0x00ff00u);
    Pixmap b = XmtGetBitmap(root(), "xmtTestBits");
    ASSERT_NE(b, 0u);
    EXPECT_EQ(depthOf(dpy(), b), 1u);
    // An XBM image as a pixmap takes the foreground and background of the colour table.
    Pixmap bp = XmtGetPixmap(root(), NULL, "xmtTestBits");
    ASSERT_NE(bp, 0u);
    EXPECT_EQ(depthOf(dpy(), bp), (unsigned)DefaultDepthOfScreen(XtScreen(root())));

    xzavtest::TempDir dir;
    dir.write("xmtTestFile.xpm",
              "/* XPM */\nstatic char *f[] = {\n\"1 1 1 1\",\n\". c blue\",\n\".\"};\n");
    dir.write("plain", "#define p_width 1\n#define p_height 1\nstatic char p_bits[] = { 0x01 };\n");
    setenv("XPMLANGPATH", (dir.path() + "/%N%S").c_str(), 1);
    Pixmap f = XmtGetPixmap(root(), NULL, "xmtTestFile");
    unsetenv("XPMLANGPATH");
    ASSERT_NE(f, 0u);
    EXPECT_EQ(rgbAt(dpy(), f, cmap, 0, 0), 0x0000ffu);
    // Now cached under its name.
    EXPECT_EQ(XmtGetPixmap(root(), NULL, "xmtTestFile"), f);
    // A path given directly, decided by its first line.
    Pixmap direct = XmtGetPixmap(root(), NULL, (dir.path() + "/plain").c_str());
    EXPECT_NE(direct, 0u);
    EXPECT_EQ(XmtGetPixmap(root(), NULL, "xmtNoSuchImage"), 0u);
    // Image text in place of a name.
    Pixmap text = XmtGetPixmap(root(), NULL, "/* XPM */\n1 1 1 1\n. c red\n.");
    ASSERT_NE(text, 0u);
    EXPECT_EQ(rgbAt(dpy(), text, cmap, 0, 0), 0xff0000u);
    XmtGetBitmap(root(), "xmtTestBits : $nothing");
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtGetBitmap: color table specification unused in bitmap conversion.");
}

TEST_F(Images, EightBitScreen)
{
    ASSERT_GE(ScreenCount(dpy()), 2);
    Screen *screen = ScreenOfDisplay(dpy(), 1);
    Widget shell = XtVaAppCreateShell("xmtbuild8", "XmtBuild", applicationShellWidgetClass, dpy(),
                                      XtNscreen, screen, XtNdepth, DefaultDepthOfScreen(screen),
                                      XtNcolormap, DefaultColormapOfScreen(screen), NULL);
    XmtRegisterImage("xmtTestRedBlue8", XmtParseXpmData(kRedBlue));
    Pixmap p = XmtGetPixmap(shell, NULL, "xmtTestRedBlue8");
    ASSERT_NE(p, 0u);
    EXPECT_EQ(depthOf(dpy(), p), 8u);
    EXPECT_EQ(rgbAt(dpy(), p, DefaultColormapOfScreen(screen), 0, 0), 0xff0000u);
    EXPECT_EQ(rgbAt(dpy(), p, DefaultColormapOfScreen(screen), 1, 0), 0x0000ffu);
    XmtReleasePixmap(shell, p);
    XtDestroyWidget(shell);
}

TEST_F(Images, ImprovedIconsAndIconWindows)
{
    XmtRegisterImprovedIcons(root(), NULL);
    Screen *screen = XtScreen(root());
    Pixmap p = XmGetPixmapByDepth(screen, (char *)"xm_error", BlackPixelOfScreen(screen),
                                  WhitePixelOfScreen(screen), DefaultDepthOfScreen(screen));
    ASSERT_NE(p, XmUNSPECIFIED_PIXMAP);
    // The middle of the error symbol is its red disc (or the black cross drawn over it).
    unsigned long centre = rgbAt(dpy(), p, DefaultColormapOfScreen(screen), 8, 31);
    EXPECT_EQ(centre, 0xff0000u);

    Widget shell = XtVaAppCreateShell("xmticon", "XmtBuild", applicationShellWidgetClass, dpy(),
                                      XtNwidth, 10, XtNheight, 10, NULL);
    XmtRegisterImage("xmtTestIcon", XmtParseXpmData(_xmt_question_image_data));
    Pixmap icon = XmtGetPixmap(shell, NULL, "xmtTestIcon");
    Pixmap mask = XmtLookupBitmask(shell, "xmtTestIcon");
    ASSERT_NE(icon, 0u);
    ASSERT_NE(mask, 0u);
    XmtCreatePixmapIcon(shell, icon, mask);
    Window win = 0;
    XtVaGetValues(shell, XtNiconWindow, &win, NULL);
    ASSERT_NE(win, 0u);
    XWindowAttributes attrs;
    ASSERT_TRUE(XGetWindowAttributes(dpy(), win, &attrs));
    EXPECT_EQ(attrs.width, 48);
    EXPECT_EQ(attrs.height, 64);
    XmtChangePixmapIcon(shell, icon, 0);
    XmtDestroyPixmapIcon(shell);
    win = 1;
    XtVaGetValues(shell, XtNiconWindow, &win, NULL);
    EXPECT_EQ(win, 0u);
    XtDestroyWidget(shell);
    XSync(dpy(), False);
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

TEST_F(Images, RootShellsOwnColours)
{
    // Converted while the shell is created, before its application resources exist.
    const char *lines[] = {"xmtroot1.background: blue", NULL};
    resources(lines);
    Widget shell = XtVaAppCreateShell("xmtroot1", "XmtBuild", applicationShellWidgetClass, dpy(),
                                      XtNwidth, 10, XtNheight, 10, NULL);
    Pixel background = 0;
    XtVaGetValues(shell, XtNbackground, &background, NULL);
    XColor c;
    c.pixel = background;
    XQueryColor(dpy(), DefaultColormapOfScreen(XtScreen(shell)), &c);
    EXPECT_EQ(c.blue, 0xffff);
    EXPECT_NE(XmtGetAppResources(shell), nullptr);
    XtDestroyWidget(shell);
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

// The image's colour allocation creates the shell's application record while the shell is
// still being created; destroying the shell afterwards must be safe.
TEST_F(Images, RootShellsOwnColourPixmap)
{
    XmtRegisterImage("xmtTestRootIcon", XmtParseXpmData(kRedBlue));
    const char *lines[] = {"xmtroot2.backgroundPixmap: xmtTestRootIcon", NULL};
    resources(lines);
    Widget shell = XtVaAppCreateShell("xmtroot2", "XmtBuild", applicationShellWidgetClass, dpy(),
                                      XtNwidth, 10, XtNheight, 10, NULL);
    Pixmap p = 0;
    XtVaGetValues(shell, XtNbackgroundPixmap, &p, NULL);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(XmtPixmapReferenceCount(p), 1);
    EXPECT_EQ(rgbAt(dpy(), p, DefaultColormapOfScreen(XtScreen(shell)), 0, 0), 0xff0000u);
    EXPECT_NE(XmtGetAppResources(shell), nullptr);
    XtDestroyWidget(shell);
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

// The end of a root shell that owns the built-in context-help pixmap and holds a working box,
// whose clock is released by its destroy method once the record's destroy callback has run.
// Watched on the shell's display: the widgets created there meanwhile, and a destroy callback
// that a later destroy hook adds, which runs after the record's own as well.
struct EndingShell {
    Widget shell = nullptr;
    int created = 0;
    bool seen = false;
    XmtAppResources *record = nullptr;
    Widget registered = nullptr;

    static void creating(Widget, XtPointer data, XtPointer)
    {
        static_cast<EndingShell *>(data)->created++;
    }
    static void late(Widget w, XtPointer data, XtPointer)
    {
        EndingShell *e = static_cast<EndingShell *>(data);
        e->seen = true;
        e->record = XmtGetAppResources(w);
        e->registered = XmtLookupRootShell(XrmStringToQuark(XtName(w)));
    }
    static void destroying(Widget, XtPointer data, XtPointer call)
    {
        EndingShell *e = static_cast<EndingShell *>(data);
        auto *d = static_cast<XtDestroyHookDataRec *>(call);
        if (d && d->widget == e->shell) XtAddCallback(e->shell, XtNdestroyCallback, late, e);
    }
};

int xErrors = 0;
int countErrors(Display *, XErrorEvent *)
{
    xErrors++;
    return 0;
}

TEST_F(Images, AnEndedRootShellLeavesNoRecordAndMotifWhole)
{
    // A connection of its own, on which the shell is the only one: with the display's last
    // shell, Motif ends its display object too. The connection stays open for the program.
    static Display *own = [] {
        int argc = 0;
        return XtOpenDisplay(env().app, NULL, "xmtEnding", "XmtBuild", NULL, 0, &argc, NULL);
    }();
    ASSERT_NE(own, nullptr);
    EndingShell e;
    e.shell = XtVaAppCreateShell("xmtEnding", "XmtBuild", applicationShellWidgetClass, own,
                                 XtNwidth, 10, XtNheight, 10, NULL);
    XmtAppResources *record = XmtGetAppResources(e.shell);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->contextHelpPixmapOwned);
    Pixmap help = record->contextHelpPixmap;
    EXPECT_EQ(XmtPixmapReferenceCount(help), 1);
    Widget working = XmtCreateWorkingBox(e.shell, const_cast<String>("working"), NULL, 0);
    Pixmap clock = None;
    XtVaGetValues(working, XmtNicon, &clock, NULL);
    ASSERT_NE(clock, None);
    EXPECT_EQ(XmtPixmapReferenceCount(clock), 1);

    Widget hooks = XtHooksOfDisplay(own);
    XtAddCallback(hooks, XtNcreateHook, EndingShell::creating, &e);
    XtAddCallback(hooks, XtNdestroyHook, EndingShell::destroying, &e);
    XSync(own, False);
    xErrors = 0;
    XErrorHandler old = XSetErrorHandler(countErrors);
    XtDestroyWidget(e.shell);
    XSync(own, False);
    XSetErrorHandler(old);
    XtRemoveCallback(hooks, XtNcreateHook, EndingShell::creating, &e);
    XtRemoveCallback(hooks, XtNdestroyHook, EndingShell::destroying, &e);

    // Nothing is made while the shell ends: no record, no display or colour object of Motif's.
    EXPECT_EQ(e.created, 0);
    ASSERT_TRUE(e.seen);
    EXPECT_EQ(e.record, nullptr);
    EXPECT_EQ(e.registered, nullptr);
    // The pixmaps went once, and their colours with them, without a protocol error.
    EXPECT_EQ(XmtPixmapReferenceCount(help), 0);
    EXPECT_EQ(XmtPixmapReferenceCount(clock), 0);
    EXPECT_EQ(xErrors, 0);

    // A new root shell on the same display takes Motif's widgets and a record of its own.
    Widget next = XtVaAppCreateShell("xmtEnding", "XmtBuild", applicationShellWidgetClass, own,
                                     XtNwidth, 10, XtNheight, 10, NULL);
    Widget rows = XmCreateRowColumn(next, const_cast<String>("rows"), NULL, 0);
    EXPECT_NE(rows, nullptr);
    XmtAppResources *again = XmtGetAppResources(next);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->contextHelpPixmapOwned);
    EXPECT_EQ(XmtLookupRootShell(XrmStringToQuark("xmtEnding")), next);
    XtDestroyWidget(next);
    EXPECT_EQ(XmtLookupRootShell(XrmStringToQuark("xmtEnding")), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

// ---------------------------------------------------------------- converters

template <typename T> bool convert(Widget w, const char *type, const char *text, T *result)
{
    XrmValue from, to;
    from.addr = (XPointer)text;
    from.size = strlen(text) + 1;
    to.addr = (XPointer)result;
    to.size = sizeof(T);
    return XtConvertAndStore(w, XtRString, &from, type, &to);
}

class Converters : public DisplayTest {};

TEST_F(Converters, ValuesOfEveryKind)
{
    const char *lines[] = {"_Messages_*xmtcat.greeting: Hello from the file",
                           "_ColorTables_*xmtLoop: $xmtLoop", "_FontLists_*xmtSelf: $ xmtSelf",
                           "_ColorTables_*xmtNamed: a = red", NULL};
    resources(lines);
    // A widget below the root shell (the root shell's own colours are the toolkit's).
    Widget w = XtNameToWidget(root(), "convw");
    if (w == NULL) w = XtCreateWidget("convw", widgetClass, root(), NULL, 0);

    Pixel pixel = 0;
    ASSERT_TRUE(convert(w, XtRPixel, "red", &pixel));
    XColor c;
    c.pixel = pixel;
    XQueryColor(dpy(), DefaultColormapOfScreen(XtScreen(w)), &c);
    EXPECT_EQ(c.red, 0xffff);
    EXPECT_FALSE(convert(w, XtRPixel, "no such colour", &pixel));
    EXPECT_EQ(xmttest::takeWarnings(),
              "Cannot convert string \"no such colour\" to type Pixel|"
              "XmtConvertStringToPixel: malformed or unrecognized color name 'no such colour'.");

    XmString s = NULL;
    ASSERT_TRUE(convert(w, XmRXmString, "@[xmtcat.greeting]Default text", &s));
    char *text =
        (char *)XmStringUnparse(s, NULL, XmCHARSET_TEXT, XmCHARSET_TEXT, NULL, 0, XmOUTPUT_ALL);
    EXPECT_STREQ(text, "Hello from the file");
    XtFree(text);
    ASSERT_TRUE(convert(w, XmRXmString, "@[xmtcat.other]Default text", &s));
    text = (char *)XmStringUnparse(s, NULL, XmCHARSET_TEXT, XmCHARSET_TEXT, NULL, 0, XmOUTPUT_ALL);
    EXPECT_STREQ(text, "Default text");
    XtFree(text);
    EXPECT_FALSE(convert(w, XmRXmString, "@[xmtcat.open", &s));
    EXPECT_FALSE(convert(w, XmRXmString, "@[.tag]x", &s));
    EXPECT_EQ(xmttest::takeWarnings(), "Cannot convert string \"@[xmtcat.open\" to type XmString|"
                                       "Cannot convert string \"@[.tag]x\" to type XmString");

    XmFontList fonts = NULL;
    ASSERT_TRUE(convert(w, XmRFontList, "fixed=tagA, 6x10", &fonts));
    XmFontContext ctx;
    ASSERT_TRUE(XmFontListInitFontContext(&ctx, fonts));
    std::vector<std::string> tags;
    for (XmFontListEntry e; (e = XmFontListNextEntry(ctx));) {
        char *tag = XmFontListEntryGetTag(e);
        tags.push_back(tag);
        XtFree(tag);
    }
    XmFontListFreeFontContext(ctx);
    EXPECT_EQ(tags, (std::vector<std::string>{"tagA", XmFONTLIST_DEFAULT_TAG}));
    EXPECT_FALSE(convert(w, XmRFontList, "$xmtSelf", &fonts));
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtConvertStringToFontList: font list 'xmtSelf' refers to itself or is nested too "
              "deeply.|Cannot convert string \"$xmtSelf\" to type FontList");

    XmtColorTable table = NULL;
    ASSERT_TRUE(convert(w, XmtRColorTable, "a = red, b = \"#00ff00\"", &table));
    EXPECT_STREQ(XmtLookupColorName(table, "b"), "#00ff00");
    ASSERT_TRUE(convert(w, XmtRColorTable, "$xmtNamed", &table));
    EXPECT_STREQ(XmtLookupColorName(table, "a"), "red");
    ASSERT_TRUE(convert(w, XmtRColorTable, "", &table));
    EXPECT_EQ(XmtLookupColorName(table, "a"), nullptr);
    EXPECT_FALSE(convert(w, XmtRColorTable, "a red", &table));
    EXPECT_FALSE(convert(w, XmtRColorTable, "$xmtLoop", &table));
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtConvertStringToColorTable: syntax error|"
              "Cannot convert string \"a red\" to type XmtColorTable|"
              "XmtConvertStringToColorTable: color table 'xmtLoop' refers to itself or is nested "
              "too deeply.|Cannot convert string \"$xmtLoop\" to type XmtColorTable");

    String *list = NULL;
    ASSERT_TRUE(convert(w, "StringList", "\"a\" \"b\"", &list));
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list[1], "b");
    EXPECT_EQ(list[2], nullptr);

    XmtRegisterImage("xmtTestListImage", XmtParseXpmData(kRedBlue));
    Pixmap *pixmaps = NULL;
    ASSERT_TRUE(convert(w, "PixmapList", "\"xmtTestListImage\" \"xmtNoSuch\" \"xmtTestListImage\"",
                        &pixmaps));
    ASSERT_NE(pixmaps, nullptr);
    EXPECT_NE(pixmaps[0], 0u);
    EXPECT_EQ(pixmaps[1], (Pixmap)XmUNSPECIFIED_PIXMAP);
    EXPECT_EQ(pixmaps[2], pixmaps[0]);
    EXPECT_EQ(pixmaps[3], 0u);
    EXPECT_FALSE(convert(w, "PixmapList", "xmtTestListImage", &pixmaps));
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtConvertStringToStringList: open quote expected.|"
              "Cannot convert string \"xmtTestListImage\" to type StringList|"
              "XmtCvtStringToPixmapList: Pixmap list conversion failed.");

    Widget found = NULL;
    ASSERT_TRUE(convert(w, XtRWidget, "self", &found));
    EXPECT_EQ(found, w);
    ASSERT_TRUE(convert(w, XtRWidget, "^", &found));
    EXPECT_EQ(found, root());
}

TEST_F(Converters, EnumerationsByDestinationSize)
{
    static String names[] = {(String) "High", (String) "Low"};
    static int values[] = {-2, 7};
    XmtRegisterEnumConverter((String) "XmtTestLevel", names, values, 2, NULL);
    unsigned char c = 0;
    short s = 0;
    int i = 0;
    long l = 0;
    ASSERT_TRUE(convert(root(), "XmtTestLevel", "Low", &c));
    EXPECT_EQ(c, 7);
    ASSERT_TRUE(convert(root(), "XmtTestLevel", "High", &s));
    EXPECT_EQ(s, -2);
    ASSERT_TRUE(convert(root(), "XmtTestLevel", "High", &i));
    EXPECT_EQ(i, -2);
    ASSERT_TRUE(convert(root(), "XmtTestLevel", "High", &l));
    EXPECT_EQ(l, -2);
    EXPECT_FALSE(convert(root(), "XmtTestLevel", "Middle", &i));
    EXPECT_EQ(xmttest::takeWarnings(), "Cannot convert string \"Middle\" to type XmtTestLevel");
}

}  // namespace
