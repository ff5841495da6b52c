// Turning parsed XPM images into X images and pixmaps for a visual and colour table; the
// improved dialog icons; icon windows of shells.
#include "XmtImage.h"

#include "XmtAppResources.h"
#include "XmtPrivate.h"

#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <Xm/Xm.h>

#include <cstring>
#include <vector>

namespace {

bool isNone(const char *value)
{
    return value && strcasecmp(value, "none") == 0;
}

}  // namespace

Boolean XmtCreateXImage(Widget w, Visual *visual, Colormap cmap, unsigned int depth,
                        XmtColorTable table, XmtImage *image, XImage **image_return,
                        XImage **mask_return, Pixel **pixels_return, int *npixels_return)
{
    if (image == NULL) return False;
    Screen *screen = XtScreenOfObject(w);
    Display *dpy = DisplayOfScreen(screen);
    if (visual == NULL) visual = DefaultVisualOfScreen(screen);
    if (cmap == 0) cmap = DefaultColormapOfScreen(screen);
    if (depth == 0) depth = DefaultDepthOfScreen(screen);

    // The preferred key of the visual.
    int preferred;
    if (visual->c_class > GrayScale)
        preferred = XmtImageColorKey;
    else if (visual->map_entries == 2)
        preferred = XmtImageMono;
    else if (visual->map_entries == 4)
        preferred = XmtImageGray4;
    else
        preferred = XmtImageGray;
    int order[4], n = 0;
    for (int k = preferred; k >= XmtImageMono; k--) order[n++] = k;
    for (int k = preferred + 1; k <= XmtImageColorKey; k++) order[n++] = k;

    std::vector<Pixel> allocated;
    std::vector<Pixel> colorPixel(image->ncolors, 0);
    std::vector<bool> transparent(image->ncolors, false);
    bool anyTransparent = false;
    bool failed = false;
    for (int i = 0; i < image->ncolors && !failed; i++) {
        const XmtImageColor &c = image->color_table[i];
        bool done = false;
        if (table && c.symbolic_name) {
            String spec = XmtLookupColorName(table, c.symbolic_name);
            if (spec) {
                Pixel p;
                if (isNone(spec)) {
                    transparent[i] = true;
                    done = true;
                } else if (XmtAllocColor(w, cmap, visual, table, spec, &p) == XmtColorOk) {
                    colorPixel[i] = p;
                    allocated.push_back(p);
                    done = true;
                }
            }
        }
        for (int j = 0; j < 4 && !done; j++) {
            const char *value = c.default_colors[order[j]];
            if (value == NULL) continue;
            if (isNone(value)) {
                transparent[i] = true;
                done = true;
                break;
            }
            Pixel p;
            if (XmtAllocColor(w, cmap, visual, table, value, &p) == XmtColorOk) {
                colorPixel[i] = p;
                allocated.push_back(p);
                done = true;
            }
        }
        if (!done) failed = true;
        if (transparent[i]) anyTransparent = true;
    }
    if (failed) {
        for (Pixel p : allocated) XmtFreeColor(w, cmap, p);
        return False;
    }
    if (anyTransparent) {
        Pixel bg = 0;
        if (XmtAllocColor(w, cmap, visual, table, "$background", &bg) == XmtColorOk)
            allocated.push_back(bg);
        for (int i = 0; i < image->ncolors; i++)
            if (transparent[i]) colorPixel[i] = bg;
    }

    int pad = depth <= 8 ? 8 : depth <= 16 ? 16 : 32;
    XImage *ximage =
        XCreateImage(dpy, visual, depth, ZPixmap, 0, NULL, image->width, image->height, pad, 0);
    if (ximage == NULL) {
        for (Pixel p : allocated) XmtFreeColor(w, cmap, p);
        return False;
    }
    ximage->data = (char *)XtCalloc(ximage->bytes_per_line, image->height);
    const unsigned char *src = image->data;
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++) XPutPixel(ximage, x, y, colorPixel[*src++]);
    *image_return = ximage;

    if (mask_return) {
        *mask_return = NULL;
        if (anyTransparent) {
            XImage *mask =
                XCreateImage(dpy, visual, 1, ZPixmap, 0, NULL, image->width, image->height, 8, 0);
            if (mask) {
                mask->data = (char *)XtCalloc(mask->bytes_per_line, image->height);
                src = image->data;
                for (int y = 0; y < image->height; y++)
                    for (int x = 0; x < image->width; x++)
                        XPutPixel(mask, x, y, transparent[*src++] ? 0 : 1);
                *mask_return = mask;
            }
        }
    }

    if (pixels_return) {
        *pixels_return = (Pixel *)XtMalloc((allocated.size() + 1) * sizeof(Pixel));
        memcpy(*pixels_return, allocated.data(), allocated.size() * sizeof(Pixel));
    }
    if (npixels_return) *npixels_return = (int)allocated.size();
    return True;
}

Boolean XmtCreatePixmapFromXmtImage(Widget w, Drawable d, Visual *visual, Colormap cmap,
                                    unsigned int depth, XmtColorTable table, XmtImage *image,
                                    Pixmap *pixmap_return, Pixmap *mask_return,
                                    Pixel **pixels_return, int *npixels_return)
{
    Screen *screen = XtScreenOfObject(w);
    Display *dpy = DisplayOfScreen(screen);
    if (depth == 0) depth = DefaultDepthOfScreen(screen);
    XImage *ximage = NULL, *mask = NULL;
    if (!XmtCreateXImage(w, visual, cmap, depth, table, image, &ximage, mask_return ? &mask : NULL,
                         pixels_return, npixels_return))
        return False;
    Pixmap pixmap = XCreatePixmap(dpy, d, image->width, image->height, depth);
    GC gc = XCreateGC(dpy, pixmap, 0, NULL);
    XPutImage(dpy, pixmap, gc, ximage, 0, 0, 0, 0, image->width, image->height);
    XFreeGC(dpy, gc);
    XDestroyImage(ximage);
    *pixmap_return = pixmap;
    if (mask_return) {
        *mask_return = 0;
        if (mask) {
            Pixmap m = XCreatePixmap(dpy, d, image->width, image->height, 1);
            GC mgc = XCreateGC(dpy, m, 0, NULL);
            XPutImage(dpy, m, mgc, mask, 0, 0, 0, 0, image->width, image->height);
            XFreeGC(dpy, mgc);
            XDestroyImage(mask);
            *mask_return = m;
        }
    }
    return True;
}

void XmtRegisterImprovedIcons(Widget w, XmtColorTable table)
{
    Widget shell = xmt::nearestShell(xmt::nearestWidget(w));
    if (table == NULL) {
        XmtAppResources *app = XmtGetAppResources(shell);
        if (app) table = app->colorTable;
    }
    struct {
        const char *const *data;
        const char *name;
    } icons[] = {{_xmt_information_image_data, "xm_information"},
                 {_xmt_error_image_data, "xm_error"},
                 {_xmt_warning_image_data, "xm_warning"},
                 {_xmt_question_image_data, "xm_question"}};
    for (auto &icon : icons) {
        XmtImage *image = XmtParseXpmData(icon.data);
        if (image == NULL) continue;
        XImage *ximage = NULL;
        if (XmtCreateXImage(shell, xmt::shellVisual(shell), xmt::widgetColormap(shell),
                            (unsigned)xmt::widgetDepth(shell), table, image, &ximage, NULL, NULL,
                            NULL)) {
            // Motif keeps the image; a name installed before keeps its first image.
            if (!XmInstallImage(ximage, const_cast<char *>(icon.name))) XDestroyImage(ximage);
        }
        XmtFreeXmtImage(image);
    }
}

// ---------------------------------------------------------------- icon windows

namespace {

int shapeState = -1;  // -1 not asked yet, 0 no Shape extension, 1 present

bool haveShape(Display *dpy)
{
    if (shapeState < 0) {
        int event, error;
        shapeState = XShapeQueryExtension(dpy, &event, &error) ? 1 : 0;
    }
    return shapeState == 1;
}

void destroyIconWindow(Widget w, XtPointer client_data, XtPointer)
{
    XDestroyWindow(XtDisplay(w), (Window)(uintptr_t)client_data);
}

void shapeIcon(Display *dpy, Window win, Pixmap mask)
{
    if (mask && haveShape(dpy)) {
        XShapeCombineMask(dpy, win, ShapeBounding, 0, 0, mask, ShapeSet);
        XShapeCombineMask(dpy, win, ShapeClip, 0, 0, mask, ShapeSet);
    }
}

}  // namespace

void XmtCreatePixmapIcon(Widget shell, Pixmap pixmap, Pixmap mask)
{
    if (pixmap == 0) return;
    Display *dpy = XtDisplay(shell);
    Window root;
    int x, y;
    unsigned width, height, border, depth;
    if (!XGetGeometry(dpy, pixmap, &root, &x, &y, &width, &height, &border, &depth)) return;

    XSetWindowAttributes attrs;
    unsigned long mask_bits = CWBackPixmap | CWBorderPixel;
    attrs.background_pixmap = pixmap;
    attrs.border_pixel = 0;
    Visual *visual = CopyFromParent;
    if ((int)depth == xmt::widgetDepth(shell) &&
        depth != (unsigned)DefaultDepthOfScreen(XtScreen(shell))) {
        visual = xmt::shellVisual(shell);
        attrs.colormap = xmt::widgetColormap(shell);
        mask_bits |= CWColormap;
    }
    Window win = XCreateWindow(dpy, root, 0, 0, width, height, 0, (int)depth, InputOutput, visual,
                               mask_bits, &attrs);
    shapeIcon(dpy, win, mask);
    XtVaSetValues(shell, XtNiconWindow, win, NULL);
    XtAddCallback(shell, XtNdestroyCallback, destroyIconWindow, (XtPointer)(uintptr_t)win);
}

void XmtDestroyPixmapIcon(Widget shell)
{
    Window win = 0;
    XtVaGetValues(shell, XtNiconWindow, &win, NULL);
    if (win == 0) return;
    XtVaSetValues(shell, XtNiconWindow, (Window)0, NULL);
    XtRemoveCallback(shell, XtNdestroyCallback, destroyIconWindow, (XtPointer)(uintptr_t)win);
    XDestroyWindow(XtDisplay(shell), win);
}

void XmtChangePixmapIcon(Widget shell, Pixmap pixmap, Pixmap mask)
{
    Window win = 0;
    XtVaGetValues(shell, XtNiconWindow, &win, NULL);
    if (win == 0) return;
    Display *dpy = XtDisplay(shell);
    if (pixmap) XSetWindowBackgroundPixmap(dpy, win, pixmap);
    shapeIcon(dpy, win, mask);
    XClearWindow(dpy, win);
}
