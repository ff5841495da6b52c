// Type converters of the tools layer: String to Pixel, Bitmap, Bitmask, Pixmap (and the
// Motif pixmap types), PixmapList, XmtColorTable, Widget, Window, MenuWidget, XmString,
// FontList, StringList and enumerations; compound strings with "@f" font escapes.
#pragma once

#include "Xmt.h"
#include "XmtColor.h"
#include <Xm/Xm.h>

// Registration, each guarded so that a second call does nothing.
void XmtRegisterPixelConverter(void);
void XmtRegisterBitmapConverter(void);
void XmtRegisterBitmaskConverter(void);
void XmtRegisterPixmapConverter(void);      // "Pixmap" and the three Motif pixmap types
void XmtRegisterPixmapListConverter(void);  // also registers the string-list converter
void XmtRegisterColorTableConverter(void);
void XmtRegisterWidgetConverter(void);  // "Widget", "Window" and "MenuWidget"
void XmtRegisterXmStringConverter(void);
void XmtRegisterFontListConverter(void);
void XmtRegisterStringListConverter(void);

// Enumerations: names sorted (binary search), values the integers, prefixes a NULL-terminated
// list of words that may precede a name (may be NULL). The tables are kept, not copied.
void XmtRegisterEnumConverter(String type_name, String *names, int *values, int count,
                              String *prefixes);

// Compound string from a text with "@f" font escapes, "@@" and newlines; NULL for NULL.
XmString XmtCreateXmString(const char *text);

// The converters themselves (new-style toolkit converters), also called directly.
Boolean XmtConvertStringToPixel(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                XtPointer *);
Boolean XmtConvertStringToBitmap(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                 XtPointer *);
Boolean XmtConvertStringToBitmask(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                  XtPointer *);
Boolean XmtConvertStringToPixmap(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                 XtPointer *);
Boolean XmtConvertStringToPixmapList(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                     XtPointer *);
Boolean XmtConvertStringToColorTable(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                     XtPointer *);
Boolean XmtConvertStringToWidget(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                 XtPointer *);
Boolean XmtConvertStringToXmString(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                   XtPointer *);
Boolean XmtConvertStringToFontList(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                   XtPointer *);
Boolean XmtConvertStringToStringList(Display *, XrmValue *, Cardinal *, XrmValue *, XrmValue *,
                                     XtPointer *);

// Parsers behind the converters, usable without a display.
// A string list: double-quoted strings separated by blanks and optional commas. Returns a
// NULL-terminated array (free with XmtFreeStringList) or NULL after the warning.
String *XmtParseStringList(const char *text);
void XmtFreeStringList(String *list);

// Looks up an enumeration value: registered prefixes are skipped first. True when found.
Boolean XmtLookupEnumValue(String type_name, const char *text, int *value_return);
