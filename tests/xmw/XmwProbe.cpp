// A small program built on the framework's own main: one window shown at start with an exit
// button. The start-up tests run it as a user would and press the button.
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwExitCmd.h"
#include "XmwMainWindow.h"
#include "XmwTriggerBtn.h"

#include <X11/StringDefs.h>

#include <stdio.h>
#include <stdlib.h>

namespace {

class ProbeWindow : public XmwMainWindow {
public:
    ProbeWindow() : XmwMainWindow("probeWindow", 1), _exitCmd("exitCmd", 1) {}

    Widget queryWorkArea(Widget mainWindow) override
    {
        Widget form = XtNameToWidget(mainWindow, "form");
        _exitBtn = form ? XtNameToWidget(form, "exitBtn") : nullptr;
        if (!_exitBtn) {
            fprintf(stderr, "exitBtn not found in resources.\n");
            exit(3);
        }
        XmwTriggerBtn::bindCmd(_exitBtn, &_exitCmd);
        // The working dialog stands on the screen while the windows are built.
        Widget working = XtNameToWidget(XmwApplication::the()->shell(), "working");
        XWindowAttributes a;
        bool shown = working && XtIsRealized(working) &&
                     XGetWindowAttributes(XtDisplay(working), XtWindow(working), &a) &&
                     a.map_state == IsViewable;
        printf("WORKING %s\n", shown ? "shown" : "hidden");
        return form;
    }

    Widget exitButton() const { return _exitBtn; }

private:
    XmwExitCmd _exitCmd;
    Widget _exitBtn = nullptr;
};

ProbeWindow *probeWindow = nullptr;

class ProbeApp : public XmwAppImpl {
public:
    ProbeApp() : XmwAppImpl("XmwProbe") {}

    void initialize(int *argc, char **argv) override
    {
        XmwAppImpl::initialize(argc, argv);
        // Tell the test where to press.
        Widget button = probeWindow->exitButton();
        Window child;
        int x = 0, y = 0;
        XTranslateCoordinates(XtDisplay(button), XtWindow(button),
                              DefaultRootWindow(XtDisplay(button)), 0, 0, &x, &y, &child);
        Dimension width = 0, height = 0;
        XtVaGetValues(button, XtNwidth, &width, XtNheight, &height, NULL);
        const char *env = getenv("XENVIRONMENT");
        printf("XENVIRONMENT=%s\n", env ? env : "(unset)");
        printf("READY %d %d\n", x + width / 2, y + height / 2);
        fflush(stdout);
    }
};

struct ProbeSetup {
    ProbeSetup()
    {
        XmwApplication::the(new ProbeApp);
        probeWindow = new ProbeWindow;
    }
} probeSetup;

}  // namespace
