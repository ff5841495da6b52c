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

// Registers the wrapper types with the tools layer's widget-type registry, as the application
// object does at start.
inline void registerWrapperTypes()
{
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
        collect(shell);
        realize();
        return shell;
    }

    // The wrappers made from the resource file belong to their widgets and are never deleted
    // by the program; the test deletes them (destroying their widgets) before the shell.
    void TearDown() override
    {
        for (XmwWidget *w : owned) delete w;
        owned.clear();
        WidgetsTest::TearDown();
    }
    // A wrapper the test deletes itself.
    void release(XmwWidget *w)
    {
        owned.erase(std::remove(owned.begin(), owned.end(), w), owned.end());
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

    xzavtest::TempDir dir;
    std::vector<XmwWidget *> owned;

private:
    void collect(Widget w)
    {
        XtPointer data = nullptr;
        if (XtIsWidget(w)) XtVaGetValues(w, XmNuserData, &data, NULL);
        WidgetClass c = XtClass(w);
        if (data && c == xmListWidgetClass) owned.push_back(XmwListItem::getXmwListItem(w));
        if (data && c == xbaeMatrixWidgetClass) owned.push_back(XmwMatrixItem::getXmwMatrixItem(w));
        if (data && c == tabBookWidgetClass) owned.push_back(XmwTab::getXmwTab(w));
        if (data && c == sciplotWidgetClass) owned.push_back(XmwSciPlot::getXmwSciPlot(w));
        if (data && c == xmRowColumnWidgetClass && strcmp(XtName(w), "optionmenu") == 0)
            owned.push_back(XmwOptionList::getXmwOptionList(w));
        if (XtIsComposite(w)) {
            CompositeWidget cw = (CompositeWidget)w;
            for (Cardinal i = 0; i < cw->composite.num_children; ++i)
                collect(cw->composite.children[i]);
        }
    }
};

}  // namespace xmwtest
