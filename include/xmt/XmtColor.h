// Colours of the tools layer: the colour specification syntax ("#rgb", "%h/s/l" absolute or
// relative, "$name" through colour tables, "XtDefaultForeground"/"XtDefaultBackground", X colour
// names, a leading "+" or "-"), allocation with result codes, colour tables and HSL conversion.
#pragma once

#include "Xmt.h"

#define XmtRColorTable "XmtColorTable"

// Result codes of XmtAllocColor and XmtStoreColor.
#define XmtColorOk 0
#define XmtColorBadSpec 1  // malformed or unknown specification
#define XmtColorNoCell 2   // no free colour cell (colormap full)

typedef struct _XmtColorTableRec *XmtColorTable;

typedef struct {
    String name;
    String color;
} XmtColorPair;

// A zero colormap, visual or table means: the colormap of the nearest widget, the visual of
// its shell, the application's colorTable.
int XmtAllocColor(Widget w, Colormap colormap, Visual *visual, XmtColorTable table,
                  const char *spec, Pixel *pixel_return);
int XmtAllocWidgetColor(Widget w, const char *spec, Pixel *pixel_return);
void XmtFreeColor(Widget w, Colormap colormap, Pixel pixel);
void XmtFreeWidgetColor(Widget w, Pixel pixel);
// Stores the colour of spec into the existing writable cell pixel: 0 or 1.
int XmtStoreColor(Widget w, Colormap colormap, Visual *visual, XmtColorTable table,
                  const char *spec, Pixel pixel);
int XmtStoreWidgetColor(Widget w, const char *spec, Pixel pixel);

XmtColorTable XmtCreateColorTable(XmtColorTable parent);
void XmtDestroyColorTable(XmtColorTable table);
void XmtColorTableSetParent(XmtColorTable table, XmtColorTable parent);
XmtColorTable XmtColorTableGetParent(XmtColorTable table);
// Stores a copy of spec (NULL allowed) under name, replacing an earlier entry.
void XmtColorTableSetColor(XmtColorTable table, const char *name, const char *spec);
void XmtRegisterColors(XmtColorTable table, XmtColorPair *pairs, Cardinal num_pairs);
// Pairs of (String name, String spec), ended by a NULL name.
void XmtVaRegisterColors(XmtColorTable table, ...);
// Stores the pixel's current RGB as "#" and 12 lowercase hexadecimal digits.
void XmtRegisterPixel(XmtColorTable table, const char *name, Display *display, Colormap colormap,
                      Pixel pixel);
// "background", "foreground", "top_shadow", "bottom_shadow", "select".
void XmtRegisterStandardColors(XmtColorTable table, Widget w, Pixel foreground, Pixel background);
// The specification from the first table of the chain that has name, else NULL.
String XmtLookupColorName(XmtColorTable table, const char *name);

// 16-bit channels <-> hue 0..359 degrees, saturation and lightness 0..100 percent.
void XmtRGBToHSL(unsigned red, unsigned green, unsigned blue, int *hue, int *saturation,
                 int *lightness);
void XmtHSLToRGB(int hue, int saturation, int lightness, unsigned short *red, unsigned short *green,
                 unsigned short *blue);
