// Frames and captions read back from the layout window's pixels, and a test window declared
// entirely in resources, kept as a screenshot in the build directory.
#include "XmtTestFixture.h"

#include "XmtImage.h"

#include <Xm/PushB.h>
#include <Xm/TextF.h>

#include <cstdio>
#include <cstdlib>

using namespace xmttest;

class FrameTest : public LayoutTest {
protected:
    unsigned long black() { return BlackPixelOfScreen(XtScreen(layout)); }
    unsigned long white() { return WhitePixelOfScreen(XtScreen(layout)); }

    // The pixels of row y from x0 to x1 inclusive: 'X' for black, '.' for white, '?' else.
    std::string rowPixels(int y, int x0, int x1)
    {
        std::string s;
        XImage *img = XGetImage(XtDisplay(layout), XtWindow(layout), x0, y, x1 - x0 + 1, 1,
                                AllPlanes, ZPixmap);
        for (int x = 0; x <= x1 - x0; x++) {
            unsigned long p = XGetPixel(img, x, 0);
            s += p == black() ? 'X' : p == white() ? '.' : '?';
        }
        XDestroyImage(img);
        return s;
    }

    int blackIn(XRectangle r)
    {
        XImage *img = XGetImage(XtDisplay(layout), XtWindow(layout), r.x, r.y, r.width, r.height,
                                AllPlanes, ZPixmap);
        int n = 0;
        for (int y = 0; y < r.height; y++)
            for (int x = 0; x < r.width; x++)
                if (XGetPixel(img, x, y) == black()) n++;
        XDestroyImage(img);
        return n;
    }

    XRectangle captionRect(Widget w)
    {
        XRectangle child = {w->core.x, w->core.y, w->core.width, w->core.height}, r = {};
        _XmtLayoutCaptionRect(XmtLayoutConstraintsOf(w),
                              ((XmtLayoutWidget)layout)->layout.debug_layout, child, &r);
        return r;
    }
};

TEST_F(FrameTest, LineTypesAndThickness)
{
    build("Line 2 3 50 % 20 XmDrawingArea a  DoubleLine 1 4 50 % 20 XmDrawingArea b"
          "  Shadowed 4 1 50 % 20 XmDrawingArea c");
    // Each child sits 15 pixels in: layout margin 5, item margin 5, frame margin + thickness 5.
    Widget a = child("a"), b = child("b"), c = child("c");
    ASSERT_EQ(a->core.x + 0, 15);
    int ya = a->core.y + 10, yb = b->core.y + 10, yc = c->core.y + 10;
    // Single line of thickness 3: three black pixels at the frame's edge, then the margin.
    EXPECT_EQ(rowPixels(ya, 9, 14), ".XXX..");
    EXPECT_EQ(rowPixels(ya, 65, 70), "..XXX.");
    // Double line of thickness 4: two one-pixel lines 3 pixels apart.
    EXPECT_EQ(rowPixels(yb, 9, 14), ".X..X.");
    EXPECT_EQ(rowPixels(yb, 65, 70), ".X..X.");
    // Thickness 1 is always a single line, whatever the line type.
    EXPECT_EQ(rowPixels(yc, 9, 14), ".X....");
    EXPECT_EQ(rowPixels(yc, 65, 70), "....X.");
}

TEST_F(FrameTest, CaptionsSensitivityAndThrough)
{
    build("Caption \"Mm\" 50 % 20 XmDrawingArea a  Caption \"Mm\" 50 % 20 XmDrawingArea b"
          "  Caption tc \"  Mm  \" Line Through 2 1 50 % 20 XmDrawingArea c");
    Widget a = child("a"), b = child("b"), c = child("c");
    XtVaSetValues(b, XmtNlayoutSensitive, False, NULL);
    settle();
    XRectangle ra = captionRect(a), rb = captionRect(b), rc = captionRect(c);
    ASSERT_GT(ra.width, 0);
    EXPECT_EQ(ra.x + ra.width + 2, a->core.x + 0);  // left of the child, caption margin 2
    int na = blackIn(ra), nb = blackIn(rb);
    EXPECT_GT(na, 10);
    EXPECT_GT(nb, 0);
    EXPECT_LT(nb, na);  // greyed: stippled
    // The frame line runs through the top caption's rectangle, interrupted behind it.
    int fy = c->core.y - 3;  // frame margin 2 + thickness 1
    EXPECT_GE(fy, rc.y);
    EXPECT_LT(fy, rc.y + rc.height);
    EXPECT_EQ(rowPixels(fy, c->core.x - 3, c->core.x - 1), "XXX");
    EXPECT_EQ(rowPixels(fy, rc.x, rc.x + 2), "...");
    // The whole layout insensitive: every caption greyed.
    XtSetSensitive(layout, False);
    settle();
    EXPECT_LT(blackIn(ra), na);
}

TEST_F(FrameTest, DebugLayoutFramesEveryChild)
{
    build("50 % 20 XmDrawingArea a", {{(String)XmtNdebugLayout, (XtArgVal)True}});
    Widget a = child("a");
    EXPECT_EQ(a->core.x + 0, 16);  // margins 5 + 5, debug frame room 6
    EXPECT_EQ(rowPixels(a->core.y + 10, 9, 16).substr(0, 7), ".X.....");
    EXPECT_EQ(geometryOf(layout).w, 50 + 2 * 16);
}

namespace {

const char *const test_image[] = {
    "16 16 3 1",        "  c #ffffff",      ". c #000000",      "X c #ff0000",
    "................", ".              .", ". XXXXXXXXXXXX .", ". X          X .",
    ". X XXXXXXXX X .", ". X X      X X .", ". X X XXXX X X .", ". X X X  X X X .",
    ". X X X  X X X .", ". X X XXXX X X .", ". X X      X X .", ". X XXXXXXXX X .",
    ". X          X .", ". XXXXXXXXXXXX .", ".              .", "................",
};

const char *resources =
    "*testWindow.xmtChildren: XmtLayout layout;\n"
    "*testWindow.layout.xmtChildren: XmTextField name; XmPushButton ok; XmPushButton cancel;\n"
    "*testWindow.layout.background: white\n"
    "*testWindow.layout.foreground: black\n"
    "*testWindow.layout.layout: "
    "Row top {"
    "  Col left { Caption tl \"Name\" name"
    "             Etched Through 4 2 Caption tl \"Options\" Row { XmToggleButton one "
    "XmToggleButton two } }"
    "  VSep"
    "  Col right { Centered Pixmap image \"layoutTestImage\" \"A text item\" <-> }"
    "}"
    "="
    "Even 10 Row buttons { ok cancel }\n";

// Writes the window's pixels as a PNG through a PPM file (ImageMagick converts).
void screenshot(Widget w, const std::string &path)
{
    Display *dpy = XtDisplay(w);
    XWindowAttributes at;
    XGetWindowAttributes(dpy, XtWindow(w), &at);
    XImage *img = XGetImage(dpy, XtWindow(w), 0, 0, at.width, at.height, AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    std::string ppm = path + ".ppm";
    FILE *f = fopen(ppm.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fprintf(f, "P6\n%d %d\n255\n", at.width, at.height);
    for (int y = 0; y < at.height; y++)
        for (int x = 0; x < at.width; x++) {
            unsigned long p = XGetPixel(img, x, y);
            unsigned char rgb[3] = {(unsigned char)((p & img->red_mask) >> 16),
                                    (unsigned char)((p & img->green_mask) >> 8),
                                    (unsigned char)(p & img->blue_mask)};
            fwrite(rgb, 1, 3, f);
        }
    fclose(f);
    XDestroyImage(img);
    std::string cmd = "convert '" + ppm + "' '" + path + "' 2>/dev/null && rm -f '" + ppm + "'";
    if (system(cmd.c_str()) != 0) std::rename(ppm.c_str(), path.c_str());
}

}  // namespace

TEST_F(FrameTest, WindowDeclaredInResources)
{
    XmtRegisterImage("layoutTestImage", XmtParseXpmData(test_image));
    addResources(0, resources);
    shell = makeShell("layoutShell");
    Widget top = XmtBuildToplevel(shell, (String) "testWindow");
    ASSERT_NE(top, nullptr);
    XtPopup(top, XtGrabNone);
    settle();
    layout = XtNameToWidget(top, "layout");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(takeWarnings(), "");
    Widget name = child("name"), ok = child("ok"), cancel = child("cancel");
    Widget one = child("one"), two = child("two");
    ASSERT_TRUE(name && ok && cancel && one && two);
    EXPECT_TRUE(XtIsManaged(name));
    EXPECT_EQ(((XmtLayoutWidget)layout)->layout.pending, nullptr);  // every placeholder taken

    // The left column: the captioned text field over the framed row of toggles.
    XmtLayoutConstraintsPart *nc = XmtLayoutConstraintsOf(name);
    EXPECT_EQ(nc->in, child("left"));
    EXPECT_EQ(nc->caption_position, XmtLayoutTop);
    EXPECT_EQ(name->core.y + 0, 5 + 5 + nc->caption_height + 2);
    EXPECT_EQ(one->core.y + 0, two->core.y + 0);
    EXPECT_LT(one->core.x + one->core.width, two->core.x + 0);
    EXPECT_GT(one->core.y + 0, name->core.y + name->core.height);
    // The separator between the columns, the buttons below, evenly spaced.
    Widget topRow = child("top");
    Widget sep = XmtLayoutConstraintsOf(child("left"))->before;
    EXPECT_EQ(XmtLayoutConstraintsOf(sep)->type, XmtLayoutVSep);
    EXPECT_GT(sep->core.x + 0, name->core.x + name->core.width);
    EXPECT_LT(sep->core.x + sep->core.width, child("right")->core.x + 0);
    EXPECT_EQ(ok->core.y + 0, cancel->core.y + 0);
    EXPECT_GT(ok->core.y + 0, topRow->core.y + topRow->core.height);
    Widget buttons = child("buttons");
    int left_gap = ok->core.x - 5 - buttons->core.x;
    int middle_gap = cancel->core.x - 5 - (ok->core.x + ok->core.width + 5);
    int right_gap =
        buttons->core.x + buttons->core.width - (cancel->core.x + cancel->core.width + 5);
    EXPECT_LE(abs(left_gap - middle_gap), 1);
    EXPECT_LE(abs(right_gap - middle_gap), 2);
    // Everything inside the layout.
    for (Widget w : {name, ok, cancel, one, two}) {
        EXPECT_GE(w->core.x, 0);
        EXPECT_LE(w->core.x + w->core.width, layout->core.width);
        EXPECT_LE(w->core.y + w->core.height, layout->core.height);
    }
    // The image is drawn: its red ring shows in the window.
    Widget image = child("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->core.width + 0, 16);
    XImage *img = XGetImage(XtDisplay(layout), XtWindow(layout), image->core.x + 2,
                            image->core.y + 2, 1, 1, AllPlanes, ZPixmap);
    XColor red;
    red.pixel = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    XQueryColor(XtDisplay(layout), DefaultColormapOfScreen(XtScreen(layout)), &red);
    EXPECT_EQ(red.red, 0xffff);
    EXPECT_EQ(red.green, 0);

    screenshot(top, std::string(XZAV_BINARY_DIR) + "/tests/xmt/layout-window.png");
}
