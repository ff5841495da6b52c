// Images of the tools layer: the image cache of XPM images and XBM data, the XPM and XBM
// parsers, shared reference-counted pixmaps, image creation for a visual and colour table,
// the improved dialog icons and shaped icon windows.
#pragma once

#include "Xmt.h"
#include "XmtColor.h"
#include <X11/Intrinsic.h>

// One colour of an XPM image: the symbolic name ("s") and the values of the keys "m", "g4",
// "g" and "c" (each may be NULL).
typedef struct {
    String symbolic_name;
    String default_colors
        [4];  // indexed by XmtImageMono, XmtImageGray4, XmtImageGray, XmtImageColorKey
} XmtImageColor;

enum { XmtImageMono = 0, XmtImageGray4 = 1, XmtImageGray = 2, XmtImageColorKey = 3 };

// A parsed XPM image; pixels are colour indices, one byte per pixel, row by row.
typedef struct {
    unsigned short width, height;
    unsigned short hot_x, hot_y;
    Boolean has_hotspot;
    unsigned short ncolors;  // at most 256
    XmtImageColor *color_table;
    unsigned char *data;
} XmtImage;

// Registration in the image cache (a name registered again replaces the entry; pixmaps made
// from the old entry stay valid until released).
void XmtRegisterImage(const char *name, XmtImage *image);
void XmtRegisterXbmData(const char *name, char *bits, char *mask_bits, int width, int height,
                        int hot_x, int hot_y);

// Finding images by name: cache, resource file, files.
Pixmap XmtGetPixmap(Widget w, XmtColorTable table, const char *name);
Pixmap XmtGetBitmap(Widget w, const char *name);

// Cache-only lookups.
Pixmap XmtLookupPixmap(Widget w, Visual *visual, Colormap cmap, unsigned int depth,
                       XmtColorTable table, const char *name);
Pixmap XmtLookupWidgetPixmap(Widget w, XmtColorTable table, const char *name);
Pixmap XmtLookupSimplePixmap(Widget w, const char *name);
Pixmap XmtLookupBitmap(Widget w, const char *name);
Pixmap XmtLookupBitmask(Widget w, const char *name);

// Drops one reference; the last one frees the pixmap and its colours.
void XmtReleasePixmap(Widget w, Pixmap pixmap);

// XPM parsing: an array of lines, one text of newline-separated lines, or a file.
XmtImage *XmtParseXpmData(const char *const *lines);
XmtImage *XmtParseXpmString(const char *text);
XmtImage *XmtParseXpmFile(const char *path);
void XmtFreeXmtImage(XmtImage *image);

// XBM parsing; the bits are allocated with XtMalloc.
Boolean XmtParseXbmFile(const char *path, char **bits_return, int *width_return, int *height_return,
                        int *hot_x_return, int *hot_y_return);
Boolean XmtParseXbmString(const char *text, char **bits_return, int *width_return,
                          int *height_return, int *hot_x_return, int *hot_y_return);

// Image creation. A zero visual, colormap or depth means the screen's default. The pixels
// allocated are returned for later freeing (XtFree the array).
Boolean XmtCreateXImage(Widget w, Visual *visual, Colormap cmap, unsigned int depth,
                        XmtColorTable table, XmtImage *image, XImage **image_return,
                        XImage **mask_return, Pixel **pixels_return, int *npixels_return);
Boolean XmtCreatePixmapFromXmtImage(Widget w, Drawable d, Visual *visual, Colormap cmap,
                                    unsigned int depth, XmtColorTable table, XmtImage *image,
                                    Pixmap *pixmap_return, Pixmap *mask_return,
                                    Pixel **pixels_return, int *npixels_return);

// Installs the tools layer's dialog symbols in Motif's image cache as "xm_information",
// "xm_error", "xm_warning" and "xm_question".
void XmtRegisterImprovedIcons(Widget w, XmtColorTable table);

// Icon windows of shells.
void XmtCreatePixmapIcon(Widget shell, Pixmap pixmap, Pixmap mask);
void XmtDestroyPixmapIcon(Widget shell);
void XmtChangePixmapIcon(Widget shell, Pixmap pixmap, Pixmap mask);

// The built-in images (XPM data, one character per pixel).
extern const char *_xmt_context_help_image_data[];
extern const char *_xmt_information_image_data[];
extern const char *_xmt_error_image_data[];
extern const char *_xmt_warning_image_data[];
extern const char *_xmt_question_image_data[];
extern const char *_xmt_clock_image_data[];

// Reference count of a pixmap of the cache (0 when unknown); for diagnostics and tests.
int XmtPixmapReferenceCount(Pixmap pixmap);
