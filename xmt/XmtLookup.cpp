// Resource files with "xmtRequires", the qualified lookup in the screen's resource database
// and the localisation of message texts.
#include "XmtLookup.h"
#include "XmtAppResources.h"
#include "XmtFindFile.h"
#include "XmtHash.h"
#include "XmtLexer.h"
#include "XmtPrivate.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool isPathName(const char *file)
{
    return file[0] == '/' || strncmp(file, "./", 2) == 0 || strncmp(file, "../", 3) == 0;
}

// Reads a resource file; reports "io" and returns NULL when it cannot be read.
bool readFile(const char *file, XrmDatabase &db)
{
    FILE *f = fopen(file, "r");
    if (!f) {
        XmtWarningMsg("XmtLoadResourceFile", "io", "can't load file '%s':\n\t%s.", file,
                      strerror(errno));
        return false;
    }
    fclose(f);
    db = XrmGetFileDatabase(file);
    if (!db) db = XrmGetStringDatabase("");
    return true;
}

}  // namespace

Boolean _XmtLoadResourceFile(XrmDatabase *target, Widget root, const char *file, Boolean user,
                             Boolean override)
{
    if (!file || !*file || !target) return False;
    // Without a root shell the files loaded are remembered per target database, and only
    // path names can be read (the search needs a shell).
    if (!*target) *target = XrmGetStringDatabase("");
    if (root) root = xmt::rootShell(root);
    XmtHashTable loaded = _XmtLoadedFilesTable(root ? XtScreenDatabase(XtScreen(root)) : *target);
    XrmQuark fileQuark = XrmStringToQuark(file);
    if (XmtHashTableLookup(loaded, xmt::quarkKey(fileQuark), nullptr)) return True;

    XrmDatabase db = nullptr;
    if (isPathName(file)) {
        if (!readFile(file, db)) return False;
    } else {
        XmtAppResources *app = root ? XmtGetAppResources(root) : nullptr;
        bool found = false;
        String name = root ? XmtFindFile(root, "app-defaults", file, ".ad", nullptr,
                                         app->resourceFilePath, XmtSearchAppPath | XmtSearchSysPath)
                           : nullptr;
        if (name) {
            found = true;
            readFile(name, db);
            XtFree(name);
        }
        if (user && root) {
            String userName =
                XmtFindFile(root, "app-defaults", file, ".ad", nullptr, nullptr, XmtSearchUserPath);
            if (userName) {
                found = true;
                XrmDatabase userDb = nullptr;
                if (readFile(userName, userDb)) XrmCombineDatabase(userDb, &db, True);
                XtFree(userName);
            }
        }
        if (!found) {
            XmtWarningMsg("XmtLoadResourceFile", "notFound", "file '%s' not found.", file);
            return False;
        }
        if (!db) return False;
    }

    XmtHashTableStore(loaded, xmt::quarkKey(fileQuark), reinterpret_cast<XtPointer>(1));

    static XrmQuark requiresName = XrmPermStringToQuark("xmtRequires");
    static XrmQuark requiresClass = XrmPermStringToQuark("XmtRequires");
    XrmQuark names[] = {requiresName, NULLQUARK};
    XrmQuark classes[] = {requiresClass, NULLQUARK};
    XrmRepresentation type;
    XrmValue value;
    if (XrmQGetResource(db, names, classes, &type, &value) && value.addr) {
        std::string list(value.addr);
        _XmtLoadResourceFileList(target, root, list.c_str());
    }

    XrmCombineDatabase(db, target, override);
    return True;
}

void _XmtLoadResourceFileList(XrmDatabase *target, Widget root, const char *list)
{
    if (!list || !target) return;
    static String keywords[] = {const_cast<String>("augment"), const_cast<String>("override")};
    XmtLexer lexer = XmtLexerCreate(keywords, XtNumber(keywords));
    XmtLexerInit(lexer, list);
    Boolean override = True;
    bool error = false;
    for (;;) {
        XmtLexerToken t = XmtLexerGetToken(lexer);
        if (t == XmtLexerEndOfString) break;
        if (t == XmtLexerComma) {
            XmtLexerConsumeToken(lexer);
        } else if (t == XmtLexerString) {
            std::string file(XmtLexerStrValue(lexer));
            XmtLexerConsumeToken(lexer);
            _XmtLoadResourceFile(target, root, file.c_str(), True, override);
        } else if (t == XmtLexerLess) {
            XmtLexerConsumeToken(lexer);
            const char *c = lexer->c;
            const char *start = c;
            while (*c && *c != '>' && *c != ' ' && *c != '\t') ++c;
            std::string file(start, static_cast<size_t>(c - start));
            while (*c == ' ' || *c == '\t') ++c;
            if (*c != '>' || file.empty()) {
                error = true;
                break;
            }
            lexer->c = c + 1;
            _XmtLoadResourceFile(target, root, file.c_str(), False, override);
        } else if (t == XmtLexerSharp) {
            XmtLexerConsumeToken(lexer);
            if (XmtLexerGetToken(lexer) != XmtLexerKeyword) {
                error = true;
                break;
            }
            override = XmtLexerIntValue(lexer) == 1;
            XmtLexerConsumeToken(lexer);
        } else {
            error = true;
            break;
        }
    }
    if (error)
        XmtWarningMsg("XmtLoadResourceFileList", "syntax",
                      "syntax error in xmtRequires resource:\n\t%s", list);
    XmtLexerDestroy(lexer);
}

Boolean XmtLoadResourceFile(Widget w, const char *file, Boolean user, Boolean override)
{
    if (!w) return False;
    Widget root = xmt::rootShell(w);
    XrmDatabase db = XtScreenDatabase(XtScreen(root));
    Boolean result = _XmtLoadResourceFile(&db, root, file, user, override);
    return result;
}

void XmtLoadResourceFileList(Widget w, const char *list)
{
    if (!w) return;
    Widget root = xmt::rootShell(w);
    XrmDatabase db = XtScreenDatabase(XtScreen(root));
    _XmtLoadResourceFileList(&db, root, list);
}

namespace {

struct LookupState {
    bool initialized = false;
    XrmQuark pixmaps, bitmaps, messages, fontLists, colorTables;
    std::string fontFamily, palette;
    std::string language, territory, codeset, customization;
    bool debugging = false;
};

LookupState &lookupState()
{
    static auto *state = new LookupState;
    return *state;
}

Boolean acceptAny(String)
{
    return True;
}

// The value the toolkit's pathname resolution gives for one substitution letter.
std::string pathSubstitution(Display *dpy, const char *letter)
{
    String value = XtResolvePathname(dpy, nullptr, nullptr, nullptr, const_cast<String>(letter),
                                     nullptr, 0, acceptAny);
    std::string out = value ? value : "";
    XtFree(value);
    return out;
}

std::string readAppResource(Screen *screen, const char *name, const char *cls)
{
    String appName = nullptr, appClass = nullptr;
    XtGetApplicationNameAndClass(DisplayOfScreen(screen), &appName, &appClass);
    if (!appName || !appClass) return "";
    XrmQuark names[] = {XrmStringToQuark(appName), XrmStringToQuark(name), NULLQUARK};
    XrmQuark classes[] = {XrmStringToQuark(appClass), XrmStringToQuark(cls), NULLQUARK};
    XrmRepresentation type;
    XrmValue value;
    XrmDatabase db = XtScreenDatabase(screen);
    if (db && XrmQGetResource(db, names, classes, &type, &value) && value.addr) return value.addr;
    return "";
}

void initializeLookup(Screen *screen)
{
    LookupState &s = lookupState();
    if (s.initialized) return;
    s.initialized = true;
    s.pixmaps = XrmPermStringToQuark("_Pixmaps_");
    s.bitmaps = XrmPermStringToQuark("_Bitmaps_");
    s.messages = XrmPermStringToQuark("_Messages_");
    s.fontLists = XrmPermStringToQuark("_FontLists_");
    s.colorTables = XrmPermStringToQuark("_ColorTables_");
    s.fontFamily = readAppResource(screen, "fontFamily", "FontFamily");
    s.palette = readAppResource(screen, "palette", "Palette");
    Display *dpy = DisplayOfScreen(screen);
    s.language = pathSubstitution(dpy, "%l");
    s.territory = pathSubstitution(dpy, "%t");
    s.codeset = pathSubstitution(dpy, "%c");
    s.customization = pathSubstitution(dpy, "%C");
    s.debugging = getenv("XMTDEBUGLOOKUP") != nullptr;
}

void addQualifier(std::vector<XrmQuark> &quarks, const std::string &value)
{
    if (!value.empty()) quarks.push_back(XrmStringToQuark(value.c_str()));
}

}  // namespace

String XmtLookupResource(Screen *screen, const char *specification, const char *name)
{
    if (!screen) return nullptr;
    initializeLookup(screen);
    const LookupState &s = lookupState();
    std::vector<XrmQuark> quarks;
    Visual *visual = DefaultVisualOfScreen(screen);
    for (const char *p = specification ? specification : ""; *p; ++p) {
        switch (*p) {
        case 'P': quarks.push_back(s.pixmaps); break;
        case 'B': quarks.push_back(s.bitmaps); break;
        case 'M': quarks.push_back(s.messages); break;
        case 'F': quarks.push_back(s.fontLists); break;
        case 'T': quarks.push_back(s.colorTables); break;
        case 'V': addQualifier(quarks, xmt::visualKind(visual)); break;
        case 'D': addQualifier(quarks, std::to_string(DefaultDepthOfScreen(screen))); break;
        case 'Z': addQualifier(quarks, xmt::screenSizeName(WidthOfScreen(screen))); break;
        case 'f': addQualifier(quarks, s.fontFamily); break;
        case 'p': addQualifier(quarks, s.palette); break;
        case 'l': addQualifier(quarks, s.language); break;
        case 't': addQualifier(quarks, s.territory); break;
        case 'c': addQualifier(quarks, s.codeset); break;
        case 'C': addQualifier(quarks, s.customization); break;
        default: break;
        }
    }
    if (name) {
        std::string component;
        for (const char *p = name;; ++p) {
            if (*p == '.' || *p == '\0') {
                addQualifier(quarks, component);
                component.clear();
                if (*p == '\0') break;
            } else {
                component += *p;
            }
        }
    }
    if (s.debugging) {
        std::string joined;
        for (size_t i = 0; i < quarks.size(); ++i) {
            if (i) joined += '.';
            joined += XrmQuarkToString(quarks[i]);
        }
        printf("Looking for: %s\n", joined.c_str());
        fflush(stdout);
    }
    quarks.push_back(NULLQUARK);
    XrmDatabase db = XtScreenDatabase(screen);
    XrmRepresentation type;
    XrmValue value;
    if (db && XrmQGetResource(db, quarks.data(), quarks.data(), &type, &value)) return value.addr;
    return nullptr;
}

String XmtLocalizeScreen(Screen *screen, const char *default_text, const char *category,
                         const char *tag)
{
    if (!tag || !*tag) return const_cast<String>(default_text);
    std::string name = category && *category ? std::string(category) + "." + tag : tag;
    String value = XmtLookupResource(screen, "Mltc", name.c_str());
    return value ? value : const_cast<String>(default_text);
}

String XmtLocalize(Widget w, const char *default_text, const char *category, const char *tag)
{
    if (!w) return const_cast<String>(default_text);
    return XmtLocalizeScreen(XtScreenOfObject(w), default_text, category, tag);
}

String XmtLocalizeTag(Widget w, const char *default_text, const char *tag)
{
    return XmtLocalize(w, default_text, nullptr, tag);
}

String XmtLocalizeWidget(Widget w, const char *default_text, const char *tag)
{
    if (!w) return const_cast<String>(default_text);
    return XmtLocalize(w, default_text, XtClass(w)->core_class.class_name, tag);
}
