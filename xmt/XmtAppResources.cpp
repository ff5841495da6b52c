// Per-root-shell application resources and the registry of root shells by name.
#include "XmtAppResources.h"
#include "XmtPrivate.h"

#include <X11/Xlib.h>
#include <Xm/Xm.h>
#include <Xm/Display.h>

#include <cstddef>

// Motif's default colour procedures (exported by the Motif library, not declared in its
// public headers).
extern "C" void _XmForegroundColorDefault(Widget, int, XrmValue *);
extern "C" void _XmBackgroundColorDefault(Widget, int, XrmValue *);

Pixmap (*_XmtContextHelpPixmapHook)(Widget, XmtAppResources *) = nullptr;
void (*_XmtReleasePixmapHook)(Widget, Pixmap) = nullptr;

namespace {

XmtHashTable recordTable = nullptr;     // root shell -> record
XmtHashTable rootShellTable = nullptr;  // root-shell name quark -> root shell
XmtHashTable databaseTable = nullptr;   // resource database -> loaded-files table

#define S(text) const_cast<String>(text)
#define FIELD(name) static_cast<Cardinal>(offsetof(XmtAppResources, name))

XtResource pathResources[] = {
    {S("configDir"), S("ConfigDir"), S(XtRString), sizeof(String), FIELD(configDir), S(XtRString),
     S("/usr/lib/X11")},
    {S("configPath"), S("ConfigPath"), S(XtRString), sizeof(String), FIELD(configPath),
     S(XtRString), S(XmtDefaultConfigPath)},
    {S("userConfigPath"), S("ConfigPath"), S(XtRString), sizeof(String), FIELD(userConfigPath),
     S(XtRString), S(XmtDefaultConfigPath)},
    {S("resourceFilePath"), S("ResourceFilePath"), S(XtRString), sizeof(String),
     FIELD(resourceFilePath), S(XtRImmediate), nullptr},
    {S("pixmapFilePath"), S("PixmapFilePath"), S(XtRString), sizeof(String), FIELD(pixmapFilePath),
     S(XtRImmediate), nullptr},
    {S("bitmapFilePath"), S("BitmapFilePath"), S(XtRString), sizeof(String), FIELD(bitmapFilePath),
     S(XtRImmediate), nullptr},
    {S("helpFilePath"), S("HelpFilePath"), S(XtRString), sizeof(String), FIELD(helpFilePath),
     S(XtRImmediate), nullptr},
    {S("helpFile"), S("HelpFile"), S(XtRString), sizeof(String), FIELD(helpFile), S(XtRImmediate),
     nullptr},
    {S("contextHelpFile"), S("ContextHelpFile"), S(XtRString), sizeof(String),
     FIELD(contextHelpFile), S(XtRImmediate), nullptr},
    {S("colorTable"), S("ColorTable"), S(XmtRColorTable), sizeof(XmtColorTable), FIELD(colorTable),
     S(XtRImmediate), nullptr},
    {S("defaultColorTable"), S("DefaultColorTable"), S(XmtRColorTable), sizeof(XmtColorTable),
     FIELD(defaultColorTable), S(XtRImmediate), nullptr},
};

XtResource colorResources[] = {
    {S("foreground"), S("Foreground"), S(XtRPixel), sizeof(Pixel), FIELD(foreground),
     S(XmRCallProc), reinterpret_cast<XtPointer>(_XmForegroundColorDefault)},
    {S("background"), S("Background"), S(XtRPixel), sizeof(Pixel), FIELD(background),
     S(XmRCallProc), reinterpret_cast<XtPointer>(_XmBackgroundColorDefault)},
    {S("reverseVideo"), S("ReverseVideo"), S(XtRBoolean), sizeof(Boolean), FIELD(reverseVideo),
     S(XtRImmediate), reinterpret_cast<XtPointer>(False)},
};

XtResource cursorResources[] = {
    {S("helpCursor"), S("HelpCursor"), S(XtRCursor), sizeof(Cursor), FIELD(helpCursor),
     S(XtRString), S("question_arrow")},
    {S("contextHelpPixmap"), S("ContextHelpPixmap"), S(XtRPixmap), sizeof(Pixmap),
     FIELD(contextHelpPixmap), S(XtRImmediate), reinterpret_cast<XtPointer>(None)},
    {S("busyCursor"), S("BusyCursor"), S(XtRCursor), sizeof(Cursor), FIELD(busyCursor),
     S(XtRString), S("watch")},
    {S("cursor"), S("Cursor"), S(XtRCursor), sizeof(Cursor), FIELD(cursor), S(XtRImmediate),
     reinterpret_cast<XtPointer>(None)},
    {S("cursorForeground"), S("CursorForeground"), S(XtRPixel), sizeof(Pixel),
     FIELD(cursorForeground), S(XtRString), S("#000")},
    {S("cursorBackground"), S("CursorBackground"), S(XtRPixel), sizeof(Pixel),
     FIELD(cursorBackground), S(XtRString), S("#ffffffffffff")},
    {S("helpCursorForeground"), S("CursorForeground"), S(XtRPixel), sizeof(Pixel),
     FIELD(helpCursorForeground), S(XtRString), S("#000")},
    {S("helpCursorBackground"), S("CursorBackground"), S(XtRPixel), sizeof(Pixel),
     FIELD(helpCursorBackground), S(XtRString), S("#ffffffffffff")},
    {S("busyCursorForeground"), S("CursorForeground"), S(XtRPixel), sizeof(Pixel),
     FIELD(busyCursorForeground), S(XtRString), S("#000")},
    {S("busyCursorBackground"), S("CursorBackground"), S(XtRPixel), sizeof(Pixel),
     FIELD(busyCursorBackground), S(XtRString), S("#ffffffffffff")},
};

#undef FIELD

String *ownedStrings(XmtAppResources *r, int i)
{
    String *fields[] = {&r->helpFile,       &r->contextHelpFile, &r->configDir,
                        &r->configPath,     &r->userConfigPath,  &r->resourceFilePath,
                        &r->pixmapFilePath, &r->bitmapFilePath,  &r->helpFilePath};
    return fields[i];
}
const int numOwnedStrings = 9;

void createTables()
{
    if (!recordTable) recordTable = XmtHashTableCreate(2);
    if (!rootShellTable) rootShellTable = XmtHashTableCreate(2);
    if (!databaseTable) databaseTable = XmtHashTableCreate(2);
}

void recolor(Display *dpy, Colormap cmap, Cursor cursor, Pixel fg, Pixel bg)
{
    if (cursor == None) return;
    XColor colors[2];
    colors[0].pixel = fg;
    colors[1].pixel = bg;
    XQueryColors(dpy, cmap, colors, 2);
    XRecolorCursor(dpy, cursor, &colors[0], &colors[1]);
}

void destroyRecord(Widget shell, XtPointer clientData, XtPointer)
{
    XmtAppResources *r = static_cast<XmtAppResources *>(clientData);
    // Releasing the pixmap frees its colours, and freeing a colour reads this record (the
    // application's own pixels are never freed): the record stays registered until then.
    if (r->contextHelpPixmapOwned && r->contextHelpPixmap != None && _XmtReleasePixmapHook)
        _XmtReleasePixmapHook(shell, r->contextHelpPixmap);
    XmtHashTableDelete(recordTable, shell);
    XtPointer registered = nullptr;
    XrmQuark name = XrmStringToQuark(XtName(shell));
    if (XmtHashTableLookup(rootShellTable, xmt::quarkKey(name), &registered) && registered == shell)
        XmtHashTableDelete(rootShellTable, xmt::quarkKey(name));
    if (r->database && r->databaseOwned) XrmDestroyDatabase(r->database);
    for (int i = 0; i < numOwnedStrings; ++i) XtFree(*ownedStrings(r, i));
    // The standard table created for this shell is the end of the colour-table chain.
    XmtColorTable standard = r->colorTable;
    while (standard && XmtColorTableGetParent(standard))
        standard = XmtColorTableGetParent(standard);
    XmtDestroyColorTable(standard);
    XmtHashTableDestroy(r->fileDialogs);
    XmtHashTableDestroy(r->helpNodes);
    XtFree(reinterpret_cast<char *>(r));
}

// Records are freed when their root shell is destroyed, after its children. A record may be
// created while the shell itself is still being created (a converter for one of its own
// resources needs it), when the toolkit has not yet compiled the shell's callback lists, so
// nothing is added to them then: the display's hook object reports the destruction, and only
// at that point does the record join the shell's destroy callbacks.
XmtHashTable hookedDisplays = nullptr;  // hook object -> 1, for the displays watched

void shellDestroyed(Widget, XtPointer, XtPointer callData)
{
    XtDestroyHookDataRec *data = static_cast<XtDestroyHookDataRec *>(callData);
    XtPointer r = nullptr;
    if (data && recordTable && XmtHashTableLookup(recordTable, data->widget, &r)) {
        XtRemoveCallback(data->widget, XtNdestroyCallback, destroyRecord, r);
        XtAddCallback(data->widget, XtNdestroyCallback, destroyRecord, r);
    }
}

void hookObjectDestroyed(Widget hook, XtPointer, XtPointer)
{
    XmtHashTableDelete(hookedDisplays, hook);
}

void watchDisplay(Display *dpy)
{
    Widget hook = XtHooksOfDisplay(dpy);
    if (!hook) return;
    if (!hookedDisplays) hookedDisplays = XmtHashTableCreate(2);
    XtPointer seen = nullptr;
    if (XmtHashTableLookup(hookedDisplays, hook, &seen)) return;
    XmtHashTableStore(hookedDisplays, hook, reinterpret_cast<XtPointer>(1));
    XtAddCallback(hook, XtNdestroyHook, shellDestroyed, nullptr);
    XtAddCallback(hook, XtNdestroyCallback, hookObjectDestroyed, nullptr);
}

}  // namespace

XmtHashTable _XmtLoadedFilesTable(XrmDatabase db)
{
    createTables();
    XtPointer table = nullptr;
    if (!XmtHashTableLookup(databaseTable, db, &table)) {
        table = XmtHashTableCreate(3);
        XmtHashTableStore(databaseTable, db, table);
    }
    return static_cast<XmtHashTable>(table);
}

void XmtInitializeApplicationShell(Widget w, ArgList args, Cardinal num_args)
{
    if (!w) return;
    createTables();
    Widget shell = xmt::rootShell(w);
    // A shell on its way out gets no record: nothing would free it, its key is about to be
    // freed, and fetching its resources would make Motif rebuild its display objects in the
    // middle of the teardown. Callers get none.
    if (shell->core.being_destroyed) return;

    // Initializing a shell again replaces its record.
    XtPointer old = nullptr;
    if (XmtHashTableLookup(recordTable, shell, &old)) destroyRecord(shell, old, nullptr);
    watchDisplay(XtDisplay(shell));

    XmtHashTableStore(rootShellTable, xmt::quarkKey(XrmStringToQuark(XtName(shell))), shell);
    XmtAppResources *r = reinterpret_cast<XmtAppResources *>(XtCalloc(1, sizeof(XmtAppResources)));
    XmtHashTableStore(recordTable, shell, r);

    XtGetApplicationResources(shell, r, pathResources, XtNumber(pathResources), args, num_args);
    for (int i = 0; i < numOwnedStrings; ++i) {
        String *s = ownedStrings(r, i);
        *s = *s ? XtNewString(*s) : nullptr;
    }

    XtGetApplicationResources(shell, r, colorResources, XtNumber(colorResources), args, num_args);
    if (r->reverseVideo) {
        Pixel t = r->foreground;
        r->foreground = r->background;
        r->background = t;
    }

    Display *dpy = XtDisplay(shell);
    Colormap cmap = shell->core.colormap;
    XColor colors[2];
    colors[0].pixel = r->foreground;
    colors[1].pixel = r->background;
    XQueryColors(dpy, cmap, colors, 2);
    XmtRGBToHSL(colors[0].red, colors[0].green, colors[0].blue, &r->foregroundHue,
                &r->foregroundSaturation, &r->foregroundLightness);
    XmtRGBToHSL(colors[1].red, colors[1].green, colors[1].blue, &r->backgroundHue,
                &r->backgroundSaturation, &r->backgroundLightness);

    XmtColorTable standard = XmtCreateColorTable(nullptr);
    XmtRegisterStandardColors(standard, shell, r->foreground, r->background);
    if (r->colorTable && r->defaultColorTable) {
        XmtColorTableSetParent(r->colorTable, r->defaultColorTable);
        XmtColorTableSetParent(r->defaultColorTable, standard);
    } else if (r->colorTable) {
        XmtColorTableSetParent(r->colorTable, standard);
    } else if (r->defaultColorTable) {
        XmtColorTableSetParent(r->defaultColorTable, standard);
        r->colorTable = r->defaultColorTable;
    } else {
        r->colorTable = standard;
    }

    XtGetApplicationResources(shell, r, cursorResources, XtNumber(cursorResources), args, num_args);
    recolor(dpy, cmap, r->cursor, r->cursorForeground, r->cursorBackground);
    recolor(dpy, cmap, r->helpCursor, r->helpCursorForeground, r->helpCursorBackground);
    recolor(dpy, cmap, r->busyCursor, r->busyCursorForeground, r->busyCursorBackground);

    if (r->contextHelpPixmap != None) {
        r->contextHelpPixmapOwned = False;
    } else if (_XmtContextHelpPixmapHook) {
        r->contextHelpPixmap = _XmtContextHelpPixmapHook(shell, r);
        r->contextHelpPixmapOwned = r->contextHelpPixmap != None;
    }

    r->database = nullptr;
    r->databaseOwned = False;
    r->applicationName = XtName(shell);
    if (XtIsApplicationShell(shell))
        r->applicationClass =
            reinterpret_cast<ApplicationShellWidget>(shell)->application.xrm_class
                ? const_cast<String>(XrmQuarkToString(
                      reinterpret_cast<ApplicationShellWidget>(shell)->application.xrm_class))
                : XtClass(shell)->core_class.class_name;
    else
        r->applicationClass = XtClass(shell)->core_class.class_name;
    r->fileDialogs = XmtHashTableCreate(2);

    r->loadedFiles = _XmtLoadedFilesTable(XtScreenDatabase(XtScreen(shell)));
}

XmtAppResources *XmtGetAppResources(Widget w)
{
    if (!w) return nullptr;
    createTables();
    Widget shell = xmt::rootShell(w);
    // Motif's display object (and the screen objects below it) is a shell of its own that
    // Motif creates while it computes default colours; giving it a record would fetch those
    // defaults again, create another display object, and so on without end.
    if (XmIsDisplay(shell)) return nullptr;
    XtPointer r = nullptr;
    if (!XmtHashTableLookup(recordTable, shell, &r)) {
        XmtInitializeApplicationShell(shell, nullptr, 0);
        XmtHashTableLookup(recordTable, shell, &r);
    }
    return static_cast<XmtAppResources *>(r);
}

Widget XmtLookupRootShell(XrmQuark name)
{
    XtPointer shell = nullptr;
    if (!rootShellTable || !XmtHashTableLookup(rootShellTable, xmt::quarkKey(name), &shell))
        return nullptr;
    return static_cast<Widget>(shell);
}

void XmtSetApplicationValues(Widget w, ArgList args, Cardinal num_args)
{
    XmtAppResources *r = XmtGetAppResources(w);
    if (!r) return;
    XtSetSubvalues(r, pathResources, XtNumber(pathResources), args, num_args);
    XtSetSubvalues(r, colorResources, XtNumber(colorResources), args, num_args);
    XtSetSubvalues(r, cursorResources, XtNumber(cursorResources), args, num_args);
}

void XmtGetApplicationValues(Widget w, ArgList args, Cardinal num_args)
{
    XmtAppResources *r = XmtGetAppResources(w);
    if (!r) return;
    XtGetSubvalues(r, pathResources, XtNumber(pathResources), args, num_args);
    XtGetSubvalues(r, colorResources, XtNumber(colorResources), args, num_args);
    XtGetSubvalues(r, cursorResources, XtNumber(cursorResources), args, num_args);
}
