// Start-up of the tools layer: XmtInitialize, the layer's command-line options and
// XmtRegisterAll.
#include "XmtInitialize.h"
#include "XmtAppResources.h"
#include "XmtCli.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtHelp.h"
#include "XmtLayout.h"
#include "XmtChooser.h"
#include "XmtInputField.h"
#include "XmtMenu.h"
#include "XmtMsgLine.h"
#include "XmtProcedures.h"
#include "XmtWorkingBox.h"

#include <X11/Shell.h>
#include <Xm/Display.h>
#include <Xm/Screen.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define OPTION(word, resource)                                                                     \
    {                                                                                              \
        (char *)word, (char *)resource, XrmoptionSepArg, NULL                                      \
    }
const XrmOptionDescRec XmtCommandLineOptions[] = {
    OPTION("-helpFile", ".helpFile"),
    OPTION("-contextHelpFile", ".contextHelpFile"),
    OPTION("-helpCursor", ".helpCursor"),
    OPTION("-busyCursor", ".busyCursor"),
    OPTION("-contexthelpPixmap", ".contextHelpPixmap"),
    OPTION("-configDir", ".configDir"),
    OPTION("-configPath", ".configPath"),
    OPTION("-userConfigPath", ".userConfigPath"),
    OPTION("-resourceFilePath", ".resourceFilePath"),
    OPTION("-pixmapFilePath", ".pixmapFilePath"),
    OPTION("-bitmapFilePath", ".bitmapFilePath"),
    OPTION("-helpFilePath", ".helpFilePath"),
    OPTION("-colorTable", ".colorTable"),
    OPTION("-cursor", ".cursor"),
    OPTION("-CursorForeground", ".CursorForeground"),
    OPTION("-CursorBackground", ".CursorBackground"),
    OPTION("-cursorForeground", ".cursorForeground"),
    OPTION("-cursorBackground", ".cursorBackground"),
    OPTION("-helpCursorForeground", ".helpCursorForeground"),
    OPTION("-helpCursorBackground", ".helpCursorBackground"),
    OPTION("-busyCursorForeground", ".busyCursorForeground"),
    OPTION("-busyCursorBackground", ".busyCursorBackground"),
    OPTION("-fontFamily", ".fontFamily"),
    OPTION("-palette", ".palette"),
};
#undef OPTION
const Cardinal XmtNumCommandLineOptions = XtNumber(XmtCommandLineOptions);

namespace {

const XmtVisualChooser *visualChooser = NULL;

const char kFullColormap[] = "-fullcmap";

bool wantsOwnVisual(int argc, String *argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && strncmp(argv[i], kFullColormap, sizeof kFullColormap - 1) == 0) return true;
    return false;
}

// The display named by "-display" (or any abbreviation of it, as the toolkit accepts them) on
// the command line, for the error message.
const char *displayArgument(int argc, String *argv)
{
    static const char kDisplay[] = "-display";
    for (int i = 1; i + 1 < argc; ++i) {
        size_t n = argv[i] ? strlen(argv[i]) : 0;
        if (n >= 2 && n < sizeof kDisplay && strncmp(argv[i], kDisplay, n) == 0) return argv[i + 1];
    }
    return NULL;
}

void registerConverters()
{
    XmtRegisterBitmapConverter();
    XmtRegisterBitmaskConverter();
    XmtRegisterPixmapConverter();
    XmtRegisterColorTableConverter();
    XmtRegisterWidgetConverter();
    XmtRegisterCallbackConverter();
    XmtRegisterXmStringConverter();
    XmtRegisterFontListConverter();
    XmtRegisterStringListConverter();
    XmtRegisterMenuItemsConverter();
    XmtRegisterPixmapListConverter();
    XmtRegisterPixelConverter();
    XmtRegisterLayoutParser();
    XmtRegisterLayoutTypeHooks();
}

void freeSavedArgv(Widget, XtPointer argv, XtPointer)
{
    XtFree((char *)argv);
}

// The application shell on the visual, depth and private colormap of the visual chooser.
Widget initializeOwnVisual(XtAppContext *app_return, String application_class,
                           XrmOptionDescList options, Cardinal num_options, int *argc, String *argv,
                           String *fallback_resources, ArgList args, Cardinal num_args)
{
    XtToolkitInitialize();
    XtAppContext app = XtCreateApplicationContext();
    if (app_return) *app_return = app;
    if (fallback_resources) XtAppSetFallbackResources(app, fallback_resources);

    // The shell keeps the command line as given (as the one-call initialisation does).
    int savedArgc = *argc;
    String *savedArgv = (String *)XtCalloc((Cardinal)savedArgc + 1, sizeof(String));
    for (int i = 0; i < savedArgc; ++i) savedArgv[i] = argv[i];
    const char *displayName = displayArgument(*argc, argv);

    Display *dpy =
        XtOpenDisplay(app, NULL, NULL, application_class, options, num_options, argc, argv);
    if (dpy == NULL) {
        fprintf(stderr, "Error: Can't open display: %s\n", XDisplayName(displayName));
        exit(-1);
    }

    std::vector<Arg> shellArgs(args, args + num_args);
    Arg a;
    XtSetArg(a, XtNargc, savedArgc);
    shellArgs.push_back(a);
    XtSetArg(a, XtNargv, savedArgv);
    shellArgs.push_back(a);
    if (visualChooser == NULL) {
        XmtWarningMsg("XmtInitialize", "noVisualChooser",
                      "no visual chooser registered; using the default visual.");
    } else {
        int depth = visualChooser->depth();
        Visual *visual = visualChooser->visual(dpy);
        Colormap cmap = visualChooser->colormap(dpy);
        if (cmap != 0 && visual != NULL) {
            XInstallColormap(dpy, cmap);
            XtSetArg(a, XtNvisual, visual);
            shellArgs.push_back(a);
            XtSetArg(a, XtNdepth, depth);
            shellArgs.push_back(a);
            XtSetArg(a, XtNcolormap, cmap);
            shellArgs.push_back(a);
        }
    }
    Widget shell = XtAppCreateShell(NULL, application_class, applicationShellWidgetClass, dpy,
                                    shellArgs.data(), (Cardinal)shellArgs.size());
    // The shell's argv resource refers to the copy as long as the shell lives.
    XtAddCallback(shell, XtNdestroyCallback, freeSavedArgv, (XtPointer)savedArgv);
    return shell;
}

}  // namespace

void XmtSetVisualChooser(const XmtVisualChooser *chooser)
{
    visualChooser = chooser;
}

const XmtVisualChooser *XmtGetVisualChooser(void)
{
    return visualChooser;
}

Widget XmtInitialize(XtAppContext *app_context_return, String application_class,
                     XrmOptionDescList options, Cardinal num_options, int *argc_in_out,
                     String *argv_in_out, String *fallback_resources, ArgList args,
                     Cardinal num_args)
{
    Widget shell;
    if (wantsOwnVisual(*argc_in_out, argv_in_out))
        shell = initializeOwnVisual(app_context_return, application_class, options, num_options,
                                    argc_in_out, argv_in_out, fallback_resources, args, num_args);
    else
        shell = XtAppInitialize(app_context_return, application_class, options, num_options,
                                argc_in_out, argv_in_out, fallback_resources, args, num_args);
    XmtParseCommandLine(shell, argc_in_out, argv_in_out);
    // Motif's display and screen objects are made now, with the toolkit's colour converter: made
    // later, their own colours would run through the layer's converter while they are half built.
    XmGetXmDisplay(XtDisplay(shell));
    XmGetXmScreen(XtScreen(shell));
    registerConverters();
    XmtInitializeApplicationShell(shell, args, num_args);
    return shell;
}

void XmtParseCommandLine(Widget shell, int *argc_in_out, String *argv_in_out)
{
    String name = NULL, cls = NULL;
    XtGetApplicationNameAndClass(XtDisplay(shell), &name, &cls);
    XrmDatabase db = XtScreenDatabase(XtScreen(shell));
    XrmParseCommand(&db, (XrmOptionDescList)XmtCommandLineOptions, (int)XmtNumCommandLineOptions,
                    name, argc_in_out, argv_in_out);
}

void XmtRegisterAll(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    XmtRegisterMotifWidgets();
    XmtRegisterLayoutWidgets();
    XmtRegisterMenuWidgets();
    XmtRegisterChooser();
    XmtRegisterInputField();
    XmtRegisterWorkingBox();
    XmtRegisterCli();
    XmtRegisterHelp();
    XmtRegisterMsgLine();
    XmtRegisterXmtWidgets();
    XmtRegisterUnixProcedures();
    XmtRegisterXtProcedures();
    XmtRegisterXmtProcedures();
    registerConverters();
}
