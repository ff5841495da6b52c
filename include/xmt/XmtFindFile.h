// File search of the tools layer: data files (resource files, help files, images) found by
// name and type along search paths with the toolkit's substitutions and the layer's own.
#pragma once

#include "Xmt.h"

// Bits of the where argument of XmtFindFile.
#define XmtSearchPathOnly 0
#define XmtSearchUserPath 1
#define XmtSearchAppPath 2
#define XmtSearchSysPath 4
#define XmtSearchEverywhere (XmtSearchUserPath | XmtSearchAppPath | XmtSearchSysPath)

// Returns a newly allocated file name (free with XtFree), or NULL. type, name and suffix are
// %T, %N and %S (name NULL: the application class name); root replaces configDir as %R for
// the paths other than the user path; path is an extra search path (may be NULL).
String XmtFindFile(Widget w, const char *type, const char *name, const char *suffix,
                   const char *root, const char *path, int where);
