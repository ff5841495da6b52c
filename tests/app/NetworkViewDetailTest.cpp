// The detail controls of a network view's options, driven as a user does: the view type, the
// sensor box, the signal type boxes and the signal codes of the label menu switch the drawing
// of lanes, sensors and signals on, and the next picture shows them. Built twice: on the sample
// corridor, whose toll booths end its signal list, and on a junction without toll booths.
#include "AppDialogScript.h"

#include "GrnSensor.h"
#include "GrnSignal.h"
#include "XgrnDrawingArea.h"
#include "XgrnDrawingWindow.h"
#include "XgrnMouseHandler.h"
#include "XgrnNetwork.h"
#include "XmtChooser.h"
#include "XzavSymImpl.h"

#include <Xm/CascadeB.h>

using namespace xzavapp;

namespace {

XzavMainWindow *startView()
{
    static xzavtest::TempDir dir;
    static std::string init =
        dir.write("detail.init", std::string("[network]\n") + XZAV_DETAIL_NETWORK +
                                     "\n[state3d]\n1 detail\n[parameters]\n[start] = 07:02:00\n"
                                     "[predict] = 1800\n[predictIter] = 2\n[predictExec] = 240\n"
                                     "[estim] = 120\n[estim1] = 120\n[estimIter] = 1\n"
                                     "[estimExec] = 60\n");
    XzavMainWindow *mw = startApp({"-f", init});
    pump(0.3);
    mainWindowAside();
    return mw;
}

// Clicks item k of a chooser of the view.
void clickItem(XgrnDrawingWindow *view, const char *chooser, int k)
{
    WidgetList items = nullptr;
    Cardinal n = 0;
    Widget w = inView(view, chooser);
    ASSERT_NE(w, nullptr) << chooser;
    XtVaGetValues(w, XmtNitemWidgets, &items, XmtNnumItems, &n, nullptr);
    ASSERT_LT((Cardinal)k, n) << chooser;
    clickOn(items[k]);
    pump(0.1);
}

// The view draws anew: the grid toggle on and off again, each a full redraw.
void redrawByGridToggle(XgrnDrawingWindow *view)
{
    clickOn(inView(view, "gridViewBtn"));
    clickOn(inView(view, "gridViewBtn"));
    pump(0.2);
}

// The pixels around a world point as the server shows them.
std::vector<unsigned long> around(XgrnDrawingArea *area, const GrnPoint &p, int half = 12)
{
    XmwPoint px;
    EXPECT_TRUE(area->worldToPixel(p, px));
    Widget w = area->widget();
    return xzavtest::pixels(XtDisplay(w), XtWindow(w), px.x() - half, px.y() - half, 2 * half + 1,
                            2 * half + 1);
}

// Home, a click of the centre tool on the point, then the zoom key until lanes, sensors and
// signals have room (detail level 3).
void zoomTo(XgrnDrawingWindow *view, const GrnPoint &at)
{
    XgrnDrawingArea *area = view->drawingArea();
    clickOn(inView(view, "homeViewBtn"));
    pump(0.2);
    XmwPoint p;
    ASSERT_TRUE(area->worldToPixel(at, p));
    clickItem(view, "tools", XgrnMouseHandler::Centre);
    mouseTo(area->widget(), p.x(), p.y(), "click 1");
    for (int i = 0; i < 12 && area->detailLevel() < 3; i++) xdotool("key shift+i");
    pump(0.3);
    ASSERT_GE(area->detailLevel(), 3);
    ASSERT_TRUE(area->worldToPixel(at, p));
}

// What a case changes of the one program that the cases of this file share, put back when it
// ends: the five detail symbols (set through the tools layer, so that their controls and the
// views follow), the detail panel of the first view shown or hidden, the views opened since
// closed by the window manager's close.
class DetailRestored {
public:
    DetailRestored()
    {
        XzavMainWindow *mw = XzavMainWindow::the();
        for (XmtSymbol s : symbols()) _values.push_back(value(s));
        _views = mw->networkViewsCount();
        if (_views > 0) _panel = XtIsManaged(inView(mw->networkView(0), "detailOpt"));
    }
    ~DetailRestored()
    {
        XzavMainWindow *mw = XzavMainWindow::the();
        while (mw->networkViewsCount() > std::max(_views, 1)) {
            int count = mw->networkViewsCount();
            Widget shell = mw->networkView(count - 1)->widget();
            sendWindowManagerClose(shell);
            if (!pumpUntil([&] { return mw->networkViewsCount() < count; }, 5)) break;
        }
        std::vector<XmtSymbol> all = symbols();
        for (size_t i = 0; i < all.size(); ++i)
            if (value(all[i]) != _values[i]) XmtSymbolSetValue(all[i], _values[i]);
        if (_views > 0 && mw->networkViewsCount() > 0) {
            Widget panel = inView(mw->networkView(0), "detailOpt");
            if ((bool)XtIsManaged(panel) != _panel)
                clickOn(inView(mw->networkView(0), "detailOptBtn"));
        }
        pump(0.3);
    }

private:
    static std::vector<XmtSymbol> symbols()
    {
        XzavSymImpl *sym = XzavSymbols::the();
        return {sym->viewType().symbol(), sym->sensorTypes().symbol(), sym->sensorLabel().symbol(),
                sym->signalTypes().symbol(), sym->isSignalLabelOn().symbol()};
    }
    static XtArgVal value(XmtSymbol s)
    {
        XzavSymImpl *sym = XzavSymbols::the();
        if (s == sym->isSignalLabelOn().symbol()) return sym->isSignalLabelOn().value();
        if (s == sym->viewType().symbol()) return sym->viewType().value();
        if (s == sym->sensorTypes().symbol()) return sym->sensorTypes().value();
        if (s == sym->sensorLabel().symbol()) return sym->sensorLabel().value();
        return sym->signalTypes().value();
    }
    std::vector<XtArgVal> _values;
    int _views = 0;
    bool _panel = false;
};

TEST(NetworkViewDetail, OptionsSwitchLanesSensorsAndSignalsOn)
{
    XzavMainWindow *mw = startView();
    DetailRestored restored;
    ASSERT_EQ(mw->networkViewsCount(), 1);
    XgrnDrawingWindow *view = mw->networkView(0);
    XgrnDrawingArea *area = view->drawingArea();
    XgrnNetwork *net = XgrnNetwork::the();
    XzavSymImpl *sym = XzavSymbols::the();
    ASSERT_GT(net->nSignals(), 0);
    // The detail controls show with their button.
    Widget detail = inView(view, "detailOpt");
    ASSERT_NE(detail, nullptr);
    ASSERT_FALSE(XtIsManaged(detail));
    clickOn(inView(view, "detailOptBtn"));
    ASSERT_TRUE(XtIsManaged(detail));
    pump(0.2);
    GrnSignal *signal = net->signal(0);
    zoomTo(view, signal->position());

    // View type "Lanes": the carriageway's lanes replace the plain line.
    std::vector<unsigned long> nodesView = around(area, signal->position());
    clickItem(view, "viewTypeOpt", 0);
    EXPECT_EQ(sym->viewType().value(), 0);
    redrawByGridToggle(view);
    std::vector<unsigned long> lanesView = around(area, signal->position());
    EXPECT_NE(lanesView, nodesView);

    // Every signal type: the signal shows where it stands; unchecked again, it goes.
    const int signalBoxes = 6;
    for (int k = 0; k < signalBoxes; k++) clickItem(view, "signalTypesOpt", k);
    EXPECT_EQ(sym->signalTypes().value(), 63);
    redrawByGridToggle(view);
    std::vector<unsigned long> signalsView = around(area, signal->position());
    EXPECT_NE(signalsView, lanesView);
    for (int k = 0; k < signalBoxes; k++) clickItem(view, "signalTypesOpt", k);
    EXPECT_EQ(sym->signalTypes().value(), 0);
    redrawByGridToggle(view);
    EXPECT_EQ(around(area, signal->position()), lanesView);
    for (int k = 0; k < signalBoxes; k++) clickItem(view, "signalTypesOpt", k);
    redrawByGridToggle(view);
    EXPECT_EQ(around(area, signal->position()), signalsView);

    // The label menu's toggle adds the signal codes.
    std::vector<unsigned long> uncoded = around(area, signal->position(), 40);
    Widget labelMenu = inView(view, "labelMenu");
    ASSERT_NE(labelMenu, nullptr);
    WidgetList children = nullptr;
    Cardinal n = 0;
    XtVaGetValues(labelMenu, XmNchildren, &children, XmNnumChildren, &n, nullptr);
    ASSERT_GE(n, 1u);
    clickOn(children[0]);
    Widget codes = inView(view, "signalLabelBtn");
    ASSERT_NE(codes, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return viewable(codes); }, 5));
    clickOn(codes);
    EXPECT_TRUE(sym->isSignalLabelOn().value());
    redrawByGridToggle(view);
    EXPECT_NE(around(area, signal->position(), 40), uncoded);

    // Sensors, where the network has them: the box shows them.
    if (net->nSensors() > 0) {
        GrnSensor *sensor = net->sensor(0);
        zoomTo(view, sensor->position());
        std::vector<unsigned long> without = around(area, sensor->position());
        clickItem(view, "sensorTypesOpt", 0);
        EXPECT_EQ(sym->sensorTypes().value(), 1);
        redrawByGridToggle(view);
        EXPECT_NE(around(area, sensor->position()), without);
    }
}

}  // namespace

namespace {

// The picture of the drawing area as the server shows it (its left part only when a width is
// given).
std::vector<unsigned long> shown(XgrnDrawingArea *area, int width = 0)
{
    pump(0.2);
    Widget w = area->widget();
    return xzavtest::pixels(XtDisplay(w), XtWindow(w), 0, 0, width > 0 ? width : area->width(),
                            area->height());
}

TEST(NetworkViewDetail, EachControlRedrawsTheViewAtOnce)
{
    XzavMainWindow *mw = startView();
    DetailRestored restored;
    ASSERT_EQ(mw->networkViewsCount(), 1);
    XgrnDrawingWindow *view = mw->networkView(0);
    XgrnDrawingArea *area = view->drawingArea();
    XgrnNetwork *net = XgrnNetwork::the();
    ASSERT_GT(net->nSignals(), 0);
    clickOn(inView(view, "detailOptBtn"));
    ASSERT_TRUE(XtIsManaged(inView(view, "detailOpt")));
    auto signalCodes = [&] {
        WidgetList children = nullptr;
        Cardinal n = 0;
        XtVaGetValues(inView(view, "labelMenu"), XmNchildren, &children, XmNnumChildren, &n,
                      nullptr);
        ASSERT_GE(n, 1u);
        clickOn(children[0]);
        Widget codes = inView(view, "signalLabelBtn");
        ASSERT_TRUE(pumpUntil([&] { return viewable(codes); }, 5));
        clickOn(codes);
    };
    struct Control {
        const char *name;
        std::function<void()> use;
    };
    // Each control, used alone, changes the picture to what a full redraw shows.
    auto check = [&](const std::vector<Control> &controls) {
        for (const Control &c : controls) {
            const std::vector<unsigned long> before = shown(area);
            c.use();
            const std::vector<unsigned long> after = shown(area);
            EXPECT_TRUE(after != before) << c.name << ": the picture did not change";
            redrawByGridToggle(view);
            EXPECT_TRUE(after == shown(area)) << c.name << ": a full redraw shows another picture";
        }
    };
    zoomTo(view, net->signal(0)->position());
    check({{"lanes", [&] { clickItem(view, "viewTypeOpt", 0); }},
           {"signal types",
            [&] {
                for (int k = 0; k < 6; k++) clickItem(view, "signalTypesOpt", k);
            }},
           {"signal codes", signalCodes},
           {"plain", [&] { clickItem(view, "viewTypeOpt", 2); }},
           {"lanes again", [&] { clickItem(view, "viewTypeOpt", 0); }}});
    if (net->nSensors() > 0) {
        zoomTo(view, net->sensor(0)->position());
        check({{"sensors", [&] { clickItem(view, "sensorTypesOpt", 0); }},
               {"sensor codes", [&] { clickItem(view, "sensorLabelOpt", 1); }}});
    }

    // The symbols are the application's: a second view follows the first view's controls.
    clickOn(find("*viewsBtn"));
    pump(0.3);
    ASSERT_EQ(mw->networkViewsCount(), 2);
    XgrnDrawingWindow *second = mw->networkView(1);
    XgrnDrawingArea *area2 = second->drawingArea();
    // The second view to the right, over the first one's right part; its area's left part is
    // on the screen, and so are the first view's detail controls.
    Widget shell2 = second->widget();
    XMoveWindow(XtDisplay(shell2), XtWindow(shell2), 560, 0);
    XRaiseWindow(XtDisplay(shell2), XtWindow(shell2));
    pump(0.3);
    clickOn(inView(second, "homeViewBtn"));
    const std::vector<unsigned long> lanes = shown(area2, 300);
    clickItem(view, "viewTypeOpt", 2);
    const std::vector<unsigned long> plain = shown(area2, 300);
    EXPECT_TRUE(plain != lanes) << "the second view did not change";
    redrawByGridToggle(second);
    EXPECT_TRUE(plain == shown(area2, 300)) << "the second view shows an old picture";
}

}  // namespace
