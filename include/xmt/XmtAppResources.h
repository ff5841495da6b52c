// Per-root-shell record of application resources (search paths, colour tables, cursors,
// context-help pixmap) that the rest of the tools layer reads, and the root-shell registry.
#pragma once

#include "Xmt.h"
#include "XmtColor.h"
#include "XmtHash.h"

// The default of configPath and userConfigPath.
#define XmtDefaultConfigPath                                                                       \
    "%R/%L/%a/%N%C%S:%R/%L/%a/%N%S:%R/%l/%a/%N%C%S:%R/%l/%a/%N%S:%R/%a/%N%C%S:%R/%a/%N%S:%R/"      \
    "%N%C%S:%R/%N%S"

typedef struct _XmtAppResources {
    String configDir;
    String configPath;
    String userConfigPath;
    String resourceFilePath;
    String pixmapFilePath;
    String bitmapFilePath;
    String helpFilePath;
    String applicationName;
    String applicationClass;
    XmtHashTable loadedFiles;  // shared by all root shells on one resource database
    String helpFile;
    Cursor helpCursor;
    Pixmap contextHelpPixmap;
    Boolean contextHelpPixmapOwned;
    XrmDatabase database;
    Boolean databaseOwned;
    XmtHashTable fileDialogs;  // per screen: the file dialog
    Cursor busyCursor;
    Pixel foreground;
    Pixel background;
    Boolean reverseVideo;
    int backgroundHue, backgroundSaturation, backgroundLightness;
    int foregroundHue, foregroundSaturation, foregroundLightness;
    String contextHelpFile;
    XmtColorTable colorTable;
    XmtColorTable defaultColorTable;
    Cursor cursor;
    Pixel cursorForeground, cursorBackground;
    Pixel helpCursorForeground, helpCursorBackground;
    Pixel busyCursorForeground, busyCursorBackground;
    XmtHashTable helpNodes;  // help nodes by name quark (help module); NULL until used
} XmtAppResources;

// Creates and fills the record of w's root shell with args (the three resource passes); does
// nothing for a root shell that is being destroyed.
void XmtInitializeApplicationShell(Widget w, ArgList args, Cardinal num_args);
// The record of w's root shell, created with no arguments when missing; NULL for NULL, and for
// a root shell being destroyed once its record has gone.
XmtAppResources *XmtGetAppResources(Widget w);
// The root shell registered under the name quark, or NULL.
Widget XmtLookupRootShell(XrmQuark name);
// Set or get record fields by resource name (all three resource lists).
void XmtSetApplicationValues(Widget w, ArgList args, Cardinal num_args);
void XmtGetApplicationValues(Widget w, ArgList args, Cardinal num_args);

// The loaded-files table of a resource database (created on first use).
XmtHashTable _XmtLoadedFilesTable(XrmDatabase db);

// Hooks through which the image module supplies the context-help pixmap of a new record (when
// contextHelpPixmap is not set) and releases an owned one when the shell is destroyed. Unset
// hooks leave the pixmap None.
extern Pixmap (*_XmtContextHelpPixmapHook)(Widget root_shell, XmtAppResources *record);
extern void (*_XmtReleasePixmapHook)(Widget root_shell, Pixmap pixmap);
