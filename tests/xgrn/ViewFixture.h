// The application of the network view tests, started once per program, and a top-level window
// with a drawing area of a network view (black background, so that copy mode shows colours
// as they are). The window's toggles, the demo switch and the application symbols the views
// read are plain test values.
#pragma once

#include "DisplayFixture.h"
#include "FrameworkApp.h"
#include "TestSupport.h"

#include "GrnOpenNetworkCmd.h"
#include "StateWriter.h"
#include "XgrnDrawingArea.h"
#include "XgrnNetwork.h"
#include "XmtSymbols.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwColor.h"

#include <X11/Shell.h>
#include <X11/Xutil.h>
#include <Xm/DrawingA.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace xgrntest {

// The application symbols the views read, registered once.
struct Symbols {
    int viewType = 1, sensorTypes = 0, signalTypes = 0, sensorColorCode = 3, sensorLabel = 0;
    int isSignalLabelOn = 0, isVersionLabelOn = 0, segmentColorCode = 1, segmentThicknessCode = 1;
};

inline Symbols &symbols()
{
    static Symbols s;
    return s;
}

inline XmwAppImpl *app()
{
    static XmwAppImpl *instance = nullptr;
    if (!instance) {
        instance = xzavtest::startFrameworkApp(xzavtest::sourcePath("tests/xgrn/XgrnTest.ad"),
                                               "xgrntest", "XgrnTest");
        Symbols &s = symbols();
        XmtVaRegisterSymbols(
            "viewType", "Int", sizeof(int), &s.viewType, "sensorTypes", "Int", sizeof(int),
            &s.sensorTypes, "signalTypes", "Int", sizeof(int), &s.signalTypes, "sensorColorCode",
            "Int", sizeof(int), &s.sensorColorCode, "sensorLabel", "Int", sizeof(int),
            &s.sensorLabel, "isSignalLabelOn", "Int", sizeof(int), &s.isSignalLabelOn,
            "isVersionLabelOn", "Int", sizeof(int), &s.isVersionLabelOn, "segmentColorCode", "Int",
            sizeof(int), &s.segmentColorCode, "segmentThicknessCode", "Int", sizeof(int),
            &s.segmentThicknessCode, nullptr);
    }
    return instance;
}

inline void settle()
{
    app();
    xzavtest::settleFrameworkApp();
}

// The network file of the test program (the sample network unless set before first use).
inline std::string &networkPath()
{
    static std::string path = xzavtest::sourcePath("data/corridor.dat");
    return path;
}

// The program's network, read once through the model's open command.
inline XgrnNetwork *corridor()
{
    static XgrnNetwork *net = nullptr;
    if (!net) {
        GrnOpenNetworkCmd cmd("openNetwork", 1);
        cmd.setFileName(networkPath().c_str());
        void *state = cmd.newState();
        xzavtest::Capture out(1);
        cmd.doit(state);
        out.text();
        cmd.deleteState(state);
        net = XgrnNetwork::the();
    }
    return net;
}

// The demo switch and state3d entries of the application.
struct StateSource : XgrnStateSource {
    bool demo = true;
    std::vector<std::string> entries;
    std::string realTime;
    bool isDemoMode() const override { return demo; }
    int state3dEntriesNum() const override { return (int)entries.size(); }
    const char *state3dEntry(int i) const override { return entries[(size_t)i].c_str(); }
    const char *realTimeBaseName() const override { return realTime.c_str(); }
};

// Free-flow state files of one sheet of two rows for the loaded network, written into dir with
// the base name name; they become the source's only entry, and the views read them.
inline void useFreeFlowState(StateSource &source, const std::string &dir, const char *name)
{
    statewriter::Day day;
    day.sheets = 1;
    day.rows = 2;
    std::string base = dir + "/" + name, error;
    ASSERT_TRUE(statewriter::writeFiles(
        base, statewriter::freewayColumns(XgrnNetwork::the()->nSegments()), day, "sdf", error))
        << error;
    source.entries = {base};
    XgrnDrawingArea::setStateSource(&source);
}

// The toggles of a network view window.
struct ViewWindow : XgrnViewWindow {
    bool grid = false, legend = false;
    bool gridToggle = true, legendToggle = true;
    int entry = 1;
    bool isGridOn() const override { return grid; }
    bool isLegendOn() const override { return legend; }
    bool hasGridToggle() const override { return gridToggle; }
    bool hasLegendToggle() const override { return legendToggle; }
    void setLegendOn(bool on) override { legend = on; }
    void setGridOn(bool on) override { grid = on; }
    int selectedState3dEntry() const override { return entry; }
};

// A mapped top-level window with a network drawing area on the sample network.
struct View {
    Widget shell = nullptr;
    Widget widget = nullptr;
    ViewWindow window;
    XgrnDrawingArea *area = nullptr;
    int width, height;

    explicit View(int w = 600, int h = 400) : width(w), height(h)
    {
        Widget top = app()->shell();
        corridor();
        shell = XtVaCreatePopupShell("viewTest", topLevelShellWidgetClass, top, XtNx, 10, XtNy, 10,
                                     nullptr);
        widget = XtVaCreateManagedWidget("drawingArea", xmDrawingAreaWidgetClass, shell, XmNwidth,
                                         width, XmNheight, height, XmNbackground,
                                         BlackPixelOfScreen(XtScreen(top)), XmNmarginWidth, 0,
                                         XmNmarginHeight, 0, nullptr);
        area = new XgrnDrawingArea(widget, &window);
        XtPopup(shell, XtGrabNone);
        for (int i = 0; i < 200 && !area->initialized(); i++) settle();
        area->initialize();
        xzavtest::Capture out(1);
        XgrnNetwork::the()->computeGeometry(area);
        out.text();
        area->homeView();
        settle();
    }
    ~View()
    {
        delete area;  // destroys the widget
        if (shell) XtDestroyWidget(shell);
        settle();
    }
    void redraw()
    {
        area->redraw();
        settle();
    }
    unsigned long pixel(int x, int y) const
    {
        return xzavtest::pixel(XtDisplay(widget), XtWindow(widget), x, y);
    }
    int count(int x, int y, int w, int h, unsigned long colour) const
    {
        return xzavtest::countPixels(XtDisplay(widget), XtWindow(widget), x, y, w, h, colour);
    }
    // Pixels of a colour within a square around a world point.
    int countAround(const GrnPoint &p, int half, unsigned long colour) const
    {
        XmwPoint px;
        area->worldToPixel(p, px);
        int x0 = std::max(0, px.x() - half), y0 = std::max(0, px.y() - half);
        int w = std::min(width - x0, 2 * half + 1), h = std::min(height - y0, 2 * half + 1);
        return w > 0 && h > 0 ? count(x0, y0, w, h, colour) : 0;
    }
    // The whole picture, for comparisons.
    std::vector<unsigned long> picture() const
    {
        return xzavtest::pixels(XtDisplay(widget), XtWindow(widget), 0, 0, width, height);
    }
};

}  // namespace xgrntest
