// Resource files ("xmtRequires"), the qualified lookup of named pieces in the screen's
// resource database (_Messages_, _Pixmaps_, _Bitmaps_, _FontLists_, _ColorTables_) and the
// localisation of message texts.
#pragma once

#include "Xmt.h"

// Loads file into the screen database of w's root shell; True when loaded now or before.
Boolean XmtLoadResourceFile(Widget w, const char *file, Boolean user, Boolean override);
// Loads the files of an "xmtRequires" value into the screen database of w's root shell.
void XmtLoadResourceFileList(Widget w, const char *list);

// The same two, loading into the database *target (created when NULL) with root as the root
// shell for the file search and the loaded-files table of root's screen database. With a NULL
// root only path names ("/", "./", "../") are read and the loaded files are remembered per
// target database.
Boolean _XmtLoadResourceFile(XrmDatabase *target, Widget root, const char *file, Boolean user,
                             Boolean override);
void _XmtLoadResourceFileList(XrmDatabase *target, Widget root, const char *list);

// Qualifier letters of the lookup specification: P B M F T (categories), V D Z (visual kind,
// depth, screen size), f p (font family, palette), l t c C (language, territory, codeset,
// customization). Returns the value in the screen's database (not to be freed), or NULL.
String XmtLookupResource(Screen *screen, const char *specification, const char *name);

// Localised message texts: the "_Messages_" entry of category.tag (or tag alone) with the
// language qualifiers, else default_text. The result is not to be freed.
String XmtLocalize(Widget w, const char *default_text, const char *category, const char *tag);
String XmtLocalizeScreen(Screen *screen, const char *default_text, const char *category,
                         const char *tag);
String XmtLocalizeTag(Widget w, const char *default_text, const char *tag);
String XmtLocalizeWidget(Widget w, const char *default_text, const char *tag);
