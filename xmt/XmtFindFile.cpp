// Search for data files along paths with the toolkit's substitutions plus the layer's own:
// %R root directory, %H home, %A application class, %a shell name, %v visual kind,
// %d depth, %z screen size.
#include "XmtFindFile.h"
#include "XmtAppResources.h"
#include "XmtPrivate.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool initialized = false;
std::string &homeDirectory()
{
    static auto *text = new std::string;
    return *text;
}
std::string &userDirectory()
{
    static auto *text = new std::string;
    return *text;
}
bool haveUserSearchPath = false;
std::string &userSearchPath()
{
    static auto *text = new std::string;
    return *text;
}
bool debugging = false;

void initialize()
{
    if (initialized) return;
    initialized = true;
    if (const char *home = getenv("HOME")) {
        homeDirectory() = home;
    } else {
        struct passwd *pw = nullptr;
        if (const char *user = getenv("USER"))
            pw = getpwnam(user);
        else
            pw = getpwuid(getuid());
        homeDirectory() = pw && pw->pw_dir ? pw->pw_dir : "";
    }
    const char *appresdir = getenv("XAPPLRESDIR");
    userDirectory() = appresdir ? appresdir : homeDirectory();
    if (const char *path = getenv("XUSERFILESEARCHPATH")) {
        haveUserSearchPath = true;
        userSearchPath() = path;
    }
    debugging = getenv("XMTDEBUGFINDFILE") != nullptr;
}

// With debugging: prints each candidate; accepts readable, existing non-directories.
Boolean debugPredicate(String filename)
{
    printf("\t%s\n", filename);
    struct stat st;
    if (access(filename, R_OK) != 0) return False;
    if (stat(filename, &st) != 0) return False;
    if (S_ISDIR(st.st_mode)) return False;
    return True;
}

}  // namespace

String XmtFindFile(Widget w, const char *type, const char *name, const char *suffix,
                   const char *root, const char *path, int where)
{
    if (name && (name[0] == '/' || strncmp(name, "./", 2) == 0 || strncmp(name, "../", 3) == 0))
        return XtNewString(name);
    if (where == 0 && !path) return nullptr;
    if (!w) return nullptr;

    initialize();

    XmtAppResources *app = XmtGetAppResources(w);
    Display *dpy = XtDisplayOfObject(w);
    Screen *screen = XtScreenOfObject(w);
    if (!name) name = app->applicationClass;
    if (!type) type = "";
    if (!suffix) suffix = "";

    std::string depth = std::to_string(xmt::widgetDepth(w));
    const char *visual = xmt::visualKind(xmt::shellVisual(w));
    const char *size = xmt::screenSizeName(WidthOfScreen(screen));
    const char *configDir = app->configDir ? app->configDir : "/usr/lib/X11";
    const char *rootDir = root ? root : configDir;

    SubstitutionRec subs[] = {
        {'R', const_cast<String>(rootDir)}, {'H', const_cast<String>(homeDirectory().c_str())},
        {'A', app->applicationClass},       {'a', app->applicationName},
        {'v', const_cast<String>(visual)},  {'d', const_cast<String>(depth.c_str())},
        {'z', const_cast<String>(size)},
    };
    const Cardinal numSubs = XtNumber(subs);
    XtFilePredicate predicate = debugging ? debugPredicate : nullptr;

    // Language substitutions follow the screen's database for the time of the search.
    XrmDatabase saved = XrmGetDatabase(dpy);
    XrmDatabase screenDb = XtScreenDatabase(screen);
    if (screenDb != saved) XrmSetDatabase(dpy, screenDb);

    if (debugging) printf("XmtFindFile: looking for object '%s' of type '%s'...\n", name, type);

    String found = nullptr;
    if (where & XmtSearchUserPath) {
        const char *userPath = haveUserSearchPath ? userSearchPath().c_str() : app->userConfigPath;
        if (!userPath) userPath = XmtDefaultConfigPath;
        subs[0].substitution = const_cast<String>(userDirectory().c_str());
        found = XtResolvePathname(dpy, const_cast<String>(type), const_cast<String>(name),
                                  const_cast<String>(suffix), const_cast<String>(userPath), subs,
                                  numSubs, predicate);
        subs[0].substitution = const_cast<String>(rootDir);
    }
    if (!found && path) {
        found = XtResolvePathname(dpy, const_cast<String>(type), const_cast<String>(name),
                                  const_cast<String>(suffix), const_cast<String>(path), subs,
                                  numSubs, predicate);
    }
    if (!found && (where & XmtSearchAppPath)) {
        const char *configPath = app->configPath ? app->configPath : XmtDefaultConfigPath;
        found = XtResolvePathname(dpy, const_cast<String>(type), const_cast<String>(name),
                                  const_cast<String>(suffix), const_cast<String>(configPath), subs,
                                  numSubs, predicate);
    }
    if (!found && (where & XmtSearchSysPath)) {
        found = XtResolvePathname(dpy, const_cast<String>(type), const_cast<String>(name),
                                  const_cast<String>(suffix), nullptr, subs, numSubs, predicate);
        if (!found && *type && *suffix)
            found = XtResolvePathname(dpy, const_cast<String>(type), const_cast<String>(name),
                                      nullptr, nullptr, subs, numSubs, predicate);
    }

    if (debugging) {
        if (found)
            printf("XmtFindFile: found '%s'.\n", found);
        else
            printf("XmtFileFile: no file found.\n");
        fflush(stdout);
    }

    if (screenDb != saved) XrmSetDatabase(dpy, saved);
    return found;
}
