// Start-up of the tools layer: opening the display and creating the application shell
// (optionally on the application's own visual with a private colormap, "-fullcmap"), the
// layer's own command-line options, and the registration of everything it offers by name.
#pragma once

#include "Xmt.h"
#include "XmtAppResources.h"

// The toolkit's one-call initialisation plus the layer's options, converters and application
// resources. With an argument beginning "-fullcmap" the shell is created on the visual, depth
// and private colormap of the registered visual chooser.
Widget XmtInitialize(XtAppContext *app_context_return, String application_class,
                     XrmOptionDescList options, Cardinal num_options, int *argc_in_out,
                     String *argv_in_out, String *fallback_resources, ArgList args,
                     Cardinal num_args);

// Applies the layer's 24 options to the shell's screen database (prefix: the application
// name of the display); matched options are removed from argv.
void XmtParseCommandLine(Widget shell, int *argc_in_out, String *argv_in_out);

// The option table (24 entries) of XmtParseCommandLine.
extern const XrmOptionDescRec XmtCommandLineOptions[];
extern const Cardinal XmtNumCommandLineOptions;

// Registers all widget types, procedures and converters of the layer; repeating does nothing.
void XmtRegisterAll(void);

// The visual chooser of the "-fullcmap" path. The widget framework's colormap class registers
// itself here (the tools layer does not link against it): for the display it returns the
// depth, the visual (of that display) and the private colormap (0 when none could be made).
typedef struct {
    int (*depth)(void);
    Visual *(*visual)(Display *display);
    Colormap (*colormap)(Display *display);
} XmtVisualChooser;
void XmtSetVisualChooser(const XmtVisualChooser *chooser);
const XmtVisualChooser *XmtGetVisualChooser(void);
