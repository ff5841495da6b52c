// The list, matrix, option-list, tab and plot wrappers built by name from a resource file under
// the test X server.
#pragma once

#include "../xmt/XmtTestFixture.h"

#include "XmwAppImpl.h"
#include "XmwListItem.h"
#include "XmwMatrixItem.h"
#include "XmwOptionList.h"
#include "XmwSciPlot.h"
#include "XmwTab.h"

#include "SciPlot.h"
#include "TabBook.h"

#include <X11/CompositeP.h>
#include <X11/Xresource.h>
#include <Xbae/Matrix.h>
#include <Xm/List.h>
#include <Xm/RowColumn.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace xmwtest {

using namespace xmttest;

// Registers the wrapper types with the tools layer's widget-type registry, once per process as
// the application object does at start (a registration made again replaces the earlier one and
// leaves it behind).
inline void registerWrapperTypes()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    XmwAppImpl registry("XmwTest");
    registry.registerConstructors();
}

class WrappersTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        registerWrapperTypes();
    }

    // Writes the resource file, merges it into the screen's database and builds the shell's
    // children from it.
    Widget build(const char *shellName, const std::string &resources)
    {
        std::string path = put(dir, "Wrappers.ad", resources);
        XrmDatabase db = XtScreenDatabase(ScreenOfDisplay(testApp().display, 0));
        XrmCombineFileDatabase(path.c_str(), &db, True);
        newShell(shellName);
        XmtCreateChildren(shell);
        realize();
        return shell;
    }

    Widget find(const char *name) { return XmtNameToWidget(shell, name); }

    // The number of pixels of the widget's window that differ from its background pixel.
    static int painted(Widget w)
    {
        Pixel bg = 0;
        XtVaGetValues(w, XmNbackground, &bg, NULL);
        Dimension width = 0, height = 0;
        XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, NULL);
        int same = xzavtest::countPixels(XtDisplay(w), XtWindow(w), 0, 0, width, height, bg);
        return same < 0 ? -1 : width * height - same;
    }

    // The wrappers made from the resource file belong to their widgets: the shell's
    // destruction at the end of each test deletes them.
    xzavtest::TempDir dir;
};

}  // namespace xmwtest
