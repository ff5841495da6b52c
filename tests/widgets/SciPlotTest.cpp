// The plot widget on the test server: built through its public functions and checked through
// its display list, the window's pixels, and its PostScript, dump and export output.
#include <gtest/gtest.h>

#include "SciPlotP.h"
#include "TestSupport.h"
#include "DisplayFixture.h"

#include <X11/Xatom.h>
#include <Xm/PushB.h>
#include <Xm/Xm.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

const float kMissing = -3.4028235e38f;

class SciPlotX : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(t.dpy, nullptr); }

    Widget makePlot(int width, int height, ArgList extra = nullptr, Cardinal n = 0,
                    Widget parent = nullptr)
    {
        Arg args[8];
        Cardinal k = 0;
        XtSetArg(args[k], XtNwidth, width);
        k++;
        XtSetArg(args[k], XtNheight, height);
        k++;
        XtSetArg(args[k], XtNbackground, WhitePixelOfScreen(XtScreen(t.shell)));
        k++;
        XtSetArg(args[k], XmNforeground, BlackPixelOfScreen(XtScreen(t.shell)));
        k++;
        Widget w =
            XtCreateManagedWidget("plot", sciplotWidgetClass, parent ? parent : t.shell, args, k);
        if (n) XtSetValues(w, extra, n);
        return w;
    }

    void show(Widget w)
    {
        XtRealizeWidget(t.shell);
        t.flush(w);
    }

    SciPlotPart *sp(Widget w) { return &((SciPlotWidget)w)->plot; }

    std::vector<const SciPlotItem *> items(Widget w, int type, int group = -1)
    {
        std::vector<const SciPlotItem *> out;
        for (int i = 0; i < sp(w)->num_drawlist; i++) {
            const SciPlotItem *it = &sp(w)->drawlist[i];
            if (it->type == type && (group < 0 || it->drawing_class == group)) out.push_back(it);
        }
        return out;
    }

    std::vector<std::string> texts(Widget w)
    {
        std::vector<std::string> out;
        SciPlotWidget p = (SciPlotWidget)w;
        for (auto *it : items(w, SciPlotText)) out.push_back(SciPlotItemText(p, it));
        for (auto *it : items(w, SciPlotVText)) out.push_back(SciPlotItemText(p, it));
        return out;
    }

    // A plot of three series with legend, logarithmic y axis and title.
    Widget threeSeries(int width = 500, int height = 400)
    {
        Widget w = makePlot(width, height);
        XtVaSetValues(w, XtNyLog, True, XtNplotTitle, "Three (series)", XtNxLabel, "Time",
                      XtNyLabel, "Flow", nullptr);
        std::vector<float> x, a, b, c;
        for (int i = 0; i < 20; i++) {
            x.push_back((float)i);
            a.push_back(3.0f + i * i * 10.0f);
            b.push_back(50.0f + i);
            c.push_back(i == 7 ? kMissing : 4500.0f - i * 100);
        }
        int red = SciPlotAllocNamedColor(w, "red");
        int blue = SciPlotAllocRGBColor(w, 0, 0, 255);
        SciPlotListCreateStyledFloat(w, 20, x.data(), a.data(), "quadratic", red, XtMARKER_CIRCLE,
                                     red, XtLINE_SOLID);
        SciPlotListCreateStyledFloat(w, 20, x.data(), b.data(), "linear", blue, XtMARKER_FSQUARE,
                                     blue, XtLINE_DOTTED);
        SciPlotListCreateStyledFloat(w, 20, x.data(), c.data(), "falling", 1, XtMARKER_DIAMOND, 1,
                                     XtLINE_WIDEDOT);
        show(w);
        SciPlotUpdate(w);
        t.flush();
        return w;
    }

    xzavtest::ToolkitApp t;
};

TEST_F(SciPlotX, ThreeSeriesDisplayList)
{
    Widget w = threeSeries();
    SciPlotPart *p = sp(w);
    // log y axis from 1 to 10000 (data 3 .. 4500), x 0 .. 20
    EXPECT_DOUBLE_EQ(p->y.DrawOrigin, 1);
    EXPECT_DOUBLE_EQ(p->y.DrawMax, 10000);
    EXPECT_EQ(p->y.MajorNum, 5);
    std::vector<std::string> all = texts(w);
    for (const char *s : {"Three (series)", "Time", "Flow", "quadratic", "linear", "falling", "1",
                          "10", "100", "1000", "10000", "0.0", "2.5", "20.0"})
        EXPECT_NE(std::find(all.begin(), all.end(), s), all.end()) << s;
    // data lines: 19 + 19 + (19 - 2 around the missing point); markers 20 + 20 + 19
    EXPECT_EQ(items(w, SciPlotLine, SciPlotDrawingLine).size(), 19u + 19u + 17u);
    EXPECT_EQ(items(w, SciPlotCircle, SciPlotDrawingLine).size(), 20u);
    EXPECT_EQ(items(w, SciPlotFRect, SciPlotDrawingLine).size(), 20u);
    EXPECT_EQ(items(w, SciPlotPoly, SciPlotDrawingLine).size(), 19u);
    // the legend: frame and one row per list
    EXPECT_EQ(items(w, SciPlotRect, SciPlotDrawingLegend).size(), 1u);
    EXPECT_EQ(items(w, SciPlotLine, SciPlotDrawingLegend).size(), 3u);
    EXPECT_EQ(items(w, SciPlotClipRegion).size(), 1u);
    EXPECT_EQ(items(w, SciPlotClipClear).size(), 1u);
}

TEST_F(SciPlotX, ThreeSeriesAsEncapsulatedPostScript)
{
    Widget w = threeSeries();
    xzavtest::TempDir dir;
    std::string bw = dir.path() + "/plot.eps", color = dir.path() + "/color.eps";
    ASSERT_TRUE(SciPlotPSCreate(w, bw.c_str()));
    ASSERT_TRUE(SciPlotPSCreateColor(w, color.c_str()));
    for (const std::string &f : {bw, color}) {
        std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + f + " 2>&1";
        FILE *p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        EXPECT_EQ(pclose(p), 0) << out;
        EXPECT_EQ(out, "") << f;
    }
    std::string text = xzavtest::readFile(bw);
    EXPECT_EQ(
        text.rfind("%!PS-ADOBE-3.0 EPSF-3.0\n%%Creator: SciPlot Widget 1.36  xzav plot output\n"
                   "%%BoundingBox: 36.000000 144.000000 576.000000 576.000000\n%%EndComments\n",
                   0),
        0u);
    EXPECT_NE(text.find("\n36.000000 144.000000 translate 1.080000 1.080000 scale\n"),
              std::string::npos);
    EXPECT_NE(text.find("/font-0 {/Helvetica findfont 24 scalefont setfont} bind def\n"),
              std::string::npos);
    EXPECT_NE(text.find("/font-1 {/Times-Roman findfont 18 scalefont setfont} bind def\n"),
              std::string::npos);
    EXPECT_NE(text.find("/font-2 {/Times-Roman findfont 10 scalefont setfont} bind def\n"),
              std::string::npos);
    EXPECT_NE(text.find("/font-title {/Times-Roman findfont 10.000000 scalefont setfont} bind def\n"
                        "0.001000 setlinewidth\nnewpath gsave\n"),
              std::string::npos);
    EXPECT_NE(text.find("(Three \\(series\\)) show\n"), std::string::npos);
    EXPECT_EQ(text.find(" rgb "), std::string::npos);
    EXPECT_NE(text.find("\ngrestore\nshowpage\n"), std::string::npos);
    // each primitive once: as many data circles as markers in the display list
    size_t circles = 0;
    for (size_t at = text.find(" cr\n"); at != std::string::npos; at = text.find(" cr\n", at + 1))
        circles++;
    EXPECT_EQ(circles, 20u + 1u);  // data markers and the legend's sample

    // With colours: a colour is written only when it changes, and again after the clip ends.
    std::istringstream in(xzavtest::readFile(color));
    std::string line, last;
    bool afterUnclip = false;
    int colours = 0;
    while (std::getline(in, line)) {
        size_t at = line.find(" rgb ");
        if (line == "unclip") {
            afterUnclip = true;
            continue;
        }
        if (afterUnclip && line.find(" ma ") != std::string::npos) {
            EXPECT_NE(at, std::string::npos) << "colour not written again after unclip: " << line;
            afterUnclip = false;
        }
        if (at == std::string::npos) continue;
        std::istringstream words(line.substr(0, at));
        std::vector<std::string> w3;
        for (std::string word; words >> word;) w3.push_back(word);
        ASSERT_GE(w3.size(), 3u);
        std::string rgb = w3[w3.size() - 3] + " " + w3[w3.size() - 2] + " " + w3.back();
        if (!afterUnclip) {
            EXPECT_NE(rgb, last) << "colour written twice in a row";
        }
        last = rgb;
        colours++;
    }
    EXPECT_GT(colours, 3);
}

TEST_F(SciPlotX, PostScriptColourOfANegativeIndex)
{
    // A colour index below 0 (drawn in the background colour) is still a colour of its own:
    // written first after the clip ends, like any other.
    Widget w = makePlot(300, 200);
    float x[2] = {1, 2}, y[2] = {1, 2};
    SciPlotListCreateStyledFloat(w, 2, x, y, "n", -1, XtMARKER_SQUARE, 1, XtLINE_SOLID);
    show(w);
    SciPlotUpdate(w);
    xzavtest::TempDir dir;
    std::string f = dir.path() + "/c.eps";
    ASSERT_TRUE(SciPlotPSCreateColor(w, f.c_str()));
    std::string text = xzavtest::readFile(f);
    size_t at = text.find("\nunclip\n");
    ASSERT_NE(at, std::string::npos);
    std::string next = text.substr(at + 8, text.find('\n', at + 8) - (at + 8));
    EXPECT_NE(next.find(" rgb "), std::string::npos) << next;
    EXPECT_NE(next.find(" box"), std::string::npos) << next;
}

TEST_F(SciPlotX, PostScriptPageGeometry)
{
    struct Case {
        int w, h;
        const char *bbox;
        const char *scale;
    } cases[] = {
        {500, 400, "%%BoundingBox: 36.000000 144.000000 576.000000 576.000000\n",
         "36.000000 144.000000 translate 1.080000 1.080000 scale\n"},
        {300, 600, "%%BoundingBox: 90.000000 36.000000 450.000000 756.000000\n",
         "90.000000 36.000000 translate 1.200000 1.200000 scale\n"},
    };
    xzavtest::TempDir dir;
    for (const Case &c : cases) {
        Widget shell = XtVaCreatePopupShell("page", topLevelShellWidgetClass, t.shell, nullptr);
        Widget w = makePlot(c.w, c.h, nullptr, 0, shell);
        XtPopup(shell, XtGrabNone);
        t.flush(w);
        ASSERT_EQ(w->core.width, c.w);
        ASSERT_EQ(w->core.height, c.h);
        std::string f = dir.path() + "/p.eps";
        ASSERT_TRUE(SciPlotPSCreate(w, f.c_str()));
        std::string text = xzavtest::readFile(f);
        EXPECT_NE(text.find(c.bbox), std::string::npos) << c.w << "x" << c.h;
        EXPECT_NE(text.find(c.scale), std::string::npos) << c.w << "x" << c.h;
        XtDestroyWidget(shell);
        t.flush();
    }
}

TEST_F(SciPlotX, PostScriptTextsFailuresAndMissingPoints)
{
    Widget w = makePlot(400, 300);
    XtVaSetValues(w, XtNxLabel, "a\\b", nullptr);
    float x[3] = {1, 2, 3}, y[3] = {1, kMissing, 3};
    int id = SciPlotListCreateFloat(w, 3, x, y, "l(1)");
    SciPlotListSetStyle(w, id, 1, XtMARKER_FCIRCLE, 1, XtLINE_SOLID);
    show(w);
    SciPlotUpdate(w);
    xzavtest::TempDir dir;
    std::string f = dir.path() + "/p.eps";
    ASSERT_TRUE(SciPlotPSWrite(w, f.c_str(), True, "Block (one)\nline two", False));
    std::string text = xzavtest::readFile(f);
    EXPECT_NE(text.find("(a\\\\b) show"), std::string::npos);
    EXPECT_NE(text.find("(l\\(1\\)) show"), std::string::npos);
    EXPECT_NE(text.find("36.00 36.00 ma 540.00 720.00 box\n"), std::string::npos);
    EXPECT_NE(text.find("font-title 46.00 736.00 ma (Block \\(one\\)) show\n"
                        "font-title 46.00 721.00 ma (line two) show\n"
                        "36.00 711.00 ma 576.00 711.00 da\nshowpage\n"),
              std::string::npos);
    // no line across the missing point; filled circles for the two valid points and the legend
    size_t fcr = 0;
    for (size_t at = text.find(" fcr\n"); at != std::string::npos; at = text.find(" fcr\n", at + 1))
        fcr++;
    EXPECT_EQ(fcr, 3u);
    EXPECT_EQ(items(w, SciPlotLine, SciPlotDrawingLine).size(), 0u);

    // a file that cannot be opened: the warning and False; a failed write: False
    xzavtest::Capture err(2);
    EXPECT_FALSE(SciPlotPSCreate(w, (dir.path() + "/no/such/dir/p.eps").c_str()));
    EXPECT_NE(err.text().find("SciPlotPSCreate: Unable to open postscript file."),
              std::string::npos);
    EXPECT_FALSE(SciPlotPSCreate(w, "/dev/full"));
}

TEST_F(SciPlotX, ExportAndDump)
{
    Widget w = makePlot(300, 200);
    XtVaSetValues(w, XtNplotTitle, "T", nullptr);
    float x[2] = {1, 3}, y[2] = {2, 4.5f};
    double dx[1] = {-0.25}, dy[1] = {1e6};
    SciPlotListCreateFloat(w, 2, x, y, "a");
    int gone = SciPlotListCreateFloat(w, 2, x, y, "gone");
    SciPlotListCreateDouble(w, 1, dx, dy, "b");
    SciPlotListDelete(w, gone);
    xzavtest::TempDir dir;
    std::string f = dir.path() + "/export.txt";
    FILE *fd = std::fopen(f.c_str(), "w");
    ASSERT_NE(fd, nullptr);
    SciPlotExportData(w, fd);
    std::fclose(fd);
    EXPECT_EQ(xzavtest::readFile(f),
              "Title=\"T\"\nXaxis=\"X Axis\"\nYaxis=\"Y Axis\"\n\n"
              "Line=\"a\"\n1.000000e+00\t2.000000e+00\n3.000000e+00\t4.500000e+00\n\n"
              "Line=\"b\"\n-2.500000e-01\t1.000000e+06\n\n");
    xzavtest::Capture out(1);
    SciPlotPrintContents(w);
    EXPECT_EQ(out.text(),
              "Title=T\nxlabel=X Axis\tylabel=Y Axis\nChartType=1\nDegrees=1\nXLog=0\tYLog=0\n"
              "XAutoScale=1\tYAutoScale=1\n"
              "\nLegend=a\nStyles: point=1 line=1  Color: point=1 line=1\n"
              "1.000000\t2.000000\n3.000000\t4.500000\n\n"
              "\nLegend=b\nStyles: point=1 line=1  Color: point=1 line=1\n"
              "-0.250000\t1000000.000000\n\n");
}

TEST_F(SciPlotX, ColoursOnTheWindow)
{
    Widget w = makePlot(300, 200);
    XtVaSetValues(w, XtNshowLegend, False, XtNdrawMajor, False, XtNdrawMinor, False, nullptr);
    show(w);
    int red = SciPlotAllocNamedColor(w, "red");
    ASSERT_EQ(red, 2);  // after the background (0) and foreground (1)
    EXPECT_EQ(SciPlotAllocNamedColor(w, "no-such-colour-name"), 1);
    // three thick horizontal bands at y 2.5, 5.5, 8.5 drawn in colours red, 99 (beyond the table)
    // and 0 (the background), over a band of the foreground drawn first
    const int colours[3] = {red, 99, 0};
    const float ys[3] = {2.5f, 5.5f, 8.5f};
    float bx[2] = {0.5f, 9.5f};
    for (int i = 0; i < 3; i++) {
        float y2[2] = {ys[i], ys[i]};
        int under = SciPlotListCreateFloat(w, 2, bx, y2, "u");
        SciPlotListSetStyle(w, under, 1, 0, 1, XtLINE_SOLID);
        int id = SciPlotListCreateFloat(w, 2, bx, y2, "c");
        SciPlotListSetStyle(w, id, 1, 0, colours[i], XtLINE_SOLID);
    }
    SciPlotSetXUserScale(w, 0, 10);
    SciPlotSetYUserScale(w, 0, 10);
    SciPlotUpdate(w);
    t.flush();
    SciPlotPart *p = sp(w);
    int xm = (int)(p->x.Origin + p->x.Size / 2);
    XColor c;
    Colormap cmap = DefaultColormapOfScreen(XtScreen(w));
    const unsigned long expect[3] = {p->colors[red], BlackPixelOfScreen(XtScreen(w)),
                                     WhitePixelOfScreen(XtScreen(w))};
    for (int i = 0; i < 3; i++) {
        double yv = p->y.Origin + p->y.Size - ys[i] * p->y.Size / 10.0;
        EXPECT_EQ(t.pixel(w, xm, (int)yv), expect[i]) << "band " << i;
    }
    c.pixel = p->colors[red];
    XQueryColor(t.dpy, cmap, &c);
    EXPECT_EQ(c.red, 65535);
    EXPECT_EQ(c.green, 0);
}

// Outlined and filled polygon markers on the window, in a colour stored after many others.
TEST_F(SciPlotX, PolygonMarkersOnTheWindow)
{
    Widget w = makePlot(300, 200);
    XtVaSetValues(w, XtNshowLegend, False, XtNdrawMajor, False, XtNdrawMinor, False, nullptr);
    show(w);
    int red = SciPlotAllocNamedColor(w, "red");
    int colour = -1;
    for (int i = 0; i < 300; i++) colour = SciPlotStorePixel(w, sp(w)->colors[red]);
    ASSERT_EQ(colour, 302);
    float xs[2] = {2.5f, 7.5f}, ys[2] = {5, 5};
    const int styles[2] = {XtMARKER_DIAMOND, XtMARKER_FUTRIANGLE};
    for (int i = 0; i < 2; i++) {
        int id = SciPlotListCreateFloat(w, 1, &xs[i], &ys[i], "m");
        SciPlotListSetStyle(w, id, colour, styles[i], colour, XtLINE_NONE);
        SciPlotListSetMarkerSize(w, id, 8);
    }
    SciPlotSetXUserScale(w, 0, 10);
    SciPlotSetYUserScale(w, 0, 10);
    SciPlotUpdate(w);
    t.flush();
    const unsigned long fg = sp(w)->colors[red], bg = WhitePixelOfScreen(XtScreen(w));
    auto polys = [&](int type) { return items(w, type, SciPlotDrawingLine); };
    ASSERT_EQ(polys(SciPlotPoly).size(), 1u);
    ASSERT_EQ(polys(SciPlotFPoly).size(), 1u);
    for (const SciPlotItem *it : {polys(SciPlotPoly)[0], polys(SciPlotFPoly)[0]}) {
        float xs[4], ys[4];
        int n = SciPlotItemPolygon(it, xs, ys);
        ASSERT_EQ(n, it->type == SciPlotPoly ? 4 : 3);
        double cx = 0, cy = 0;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(t.pixel(w, (int)xs[i], (int)ys[i]), fg)
                << "corner " << i << " of type " << (int)it->type;
            cx += xs[i] / n;
            cy += ys[i] / n;
        }
        // the outlined diamond is hollow, the filled triangle is not
        EXPECT_EQ(t.pixel(w, (int)cx, (int)cy), it->type == SciPlotPoly ? bg : fg);
    }
}

TEST_F(SciPlotX, ExposeReplaysWithoutLayoutAndQuickUpdate)
{
    Widget w = threeSeries(400, 300);
    SciPlotPart *p = sp(w);
    int layouts = p->layout_count;
    int before = p->num_drawlist;
    XImage *a = XGetImage(t.dpy, XtWindow(w), 0, 0, 400, 300, AllPlanes, ZPixmap);
    XClearArea(t.dpy, XtWindow(w), 0, 0, 0, 0, True);
    t.flush();
    XImage *b = XGetImage(t.dpy, XtWindow(w), 0, 0, 400, 300, AllPlanes, ZPixmap);
    ASSERT_TRUE(a && b);
    int differ = 0;
    for (int y = 0; y < 300; y++)
        for (int x = 0; x < 400; x++) differ += XGetPixel(a, x, y) != XGetPixel(b, x, y);
    EXPECT_EQ(differ, 0);
    XDestroyImage(a);
    XDestroyImage(b);
    EXPECT_EQ(p->layout_count, layouts);
    EXPECT_EQ(p->num_drawlist, before);

    // A resource change followed by an update: the update's drawing stands, and the expose
    // that the change caused replays it instead of computing the chart again.
    XtVaSetValues(w, XtNplotTitle, "Renamed", nullptr);
    SciPlotUpdate(w);
    t.flush();
    EXPECT_EQ(p->layout_count, layouts + 1);
    std::vector<std::string> all = texts(w);
    EXPECT_NE(std::find(all.begin(), all.end(), "Renamed"), all.end());
    layouts = p->layout_count;
    before = p->num_drawlist;

    // A point inside the axes: quick update keeps the layout and answers False.
    float x1 = 5, y1 = 100;
    SciPlotListAddFloat(w, 1, 1, &x1, &y1);
    EXPECT_FALSE(SciPlotQuickUpdate(w));
    EXPECT_EQ(p->layout_count, layouts);
    EXPECT_EQ(p->num_drawlist, before + 2);  // one more line and marker
    // A point beyond the x axis: True, and a full update is then due.
    float x2 = 500, y2 = 100;
    SciPlotListAddFloat(w, 1, 1, &x2, &y2);
    EXPECT_TRUE(SciPlotQuickUpdate(w));
    SciPlotUpdate(w);
    EXPECT_EQ(p->layout_count, layouts + 1);
    EXPECT_GE(p->x.DrawMax, 500);
}

TEST_F(SciPlotX, ListsScalesAndClassChecks)
{
    Widget w = makePlot(300, 200);
    float x[2] = {0, 1}, y[2] = {0, 1};
    EXPECT_EQ(SciPlotListCreateFloat(w, 2, x, y, "a"), 0);
    EXPECT_EQ(SciPlotListCreateFloat(w, 2, x, y, "b"), 1);
    EXPECT_EQ(SciPlotListCreateFloat(w, 2, x, y, "c"), 2);
    SciPlotListDelete(w, 1);
    EXPECT_EQ(SciPlotListCreateFloat(w, 2, x, y, "d"), 1);
    EXPECT_STREQ(sp(w)->plotlist[1].legend, "d");
    EXPECT_EQ(sp(w)->plotlist[1].markersize, 3.0f);
    // Freed slots are taken lowest first, then the table grows again.
    for (const char *l : {"e", "f", "g"}) SciPlotListCreateFloat(w, 2, x, y, l);  // 3 .. 5
    for (int id : {4, 1, 2}) SciPlotListDelete(w, id);
    for (int expect : {1, 2, 4, 6, 7}) EXPECT_EQ(SciPlotListCreateFloat(w, 2, x, y, "h"), expect);
    for (int i = 8; i < 2000; i++) ASSERT_EQ(SciPlotListCreateFloat(w, 2, x, y, "i"), i);
    SciPlotListDelete(w, 1500);
    EXPECT_EQ(SciPlotListCreateFloat(w, 2, x, y, "j"), 1500);
    EXPECT_EQ(SciPlotListCreateFloat(w, 2, x, y, "k"), 2000);
    SciPlotListDelete(w, 17);
    SciPlotListDelete(w, 17);  // free and unknown ids are ignored
    EXPECT_FALSE(SciPlotListSetMarkerSize(w, 17, 2));
    SciPlotListSetStyle(w, 4200, 1, 1, 1, 1);
    EXPECT_FALSE(SciPlotListSetMarkerSize(w, 4200, 2));
    EXPECT_TRUE(SciPlotListSetMarkerSize(w, 0, 5.5f));
    SciPlotListSetStyle(w, 0, -1, 7, -1, 2);
    EXPECT_EQ(sp(w)->plotlist[0].PointColor, 1);
    EXPECT_EQ(sp(w)->plotlist[0].PointStyle, 7);
    EXPECT_EQ(sp(w)->plotlist[0].LineStyle, 2);

    SciPlotSetXUserScale(w, 5, 5);  // not a range: nothing changes
    EXPECT_TRUE(sp(w)->XAutoScale);
    SciPlotSetYUserScale(w, -2, 3);
    EXPECT_FALSE(sp(w)->YAutoScale);
    EXPECT_EQ(sp(w)->UserMinY, -2);
    EXPECT_TRUE(SciPlotSetYAutoScale(w));
    EXPECT_TRUE(sp(w)->YAutoScale);

    // Adding points one at a time grows the storage geometrically.
    int grows = 0, cap = sp(w)->plotlist[2].allocated;
    for (int i = 0; i < 100000; i++) {
        float xi = (float)i;
        SciPlotListAddFloat(w, 2, 1, &xi, &xi);
        if (sp(w)->plotlist[2].allocated != cap) {
            grows++;
            cap = sp(w)->plotlist[2].allocated;
        }
    }
    EXPECT_EQ(sp(w)->plotlist[2].number, 100002);
    EXPECT_LT(grows, 30);

    // Another widget class: the values in brackets, nothing changed.
    Widget b = XtCreateWidget("button", xmPushButtonWidgetClass, t.shell, nullptr, 0);
    EXPECT_EQ(SciPlotListCreateFloat(b, 2, x, y, "a"), -1);
    EXPECT_EQ(SciPlotStorePixel(b, 0), -1);
    EXPECT_EQ(SciPlotAllocNamedColor(b, "red"), -1);
    EXPECT_FALSE(SciPlotSetBackgroundColor(b, 0));
    EXPECT_FALSE(SciPlotQuickUpdate(b));
    xzavtest::Capture err(2);
    EXPECT_FALSE(SciPlotPSCreate(b, "/tmp/never.eps"));
    EXPECT_FALSE(SciPlotPSCreateColor(b, "/tmp/never.eps"));
    std::string e = err.text();
    EXPECT_NE(e.find("SciPlotPSCreate: Not a SciPlot widget."), std::string::npos) << e;
}

TEST_F(SciPlotX, ExtremeDataGivesFiniteCharts)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<float> x, y;
        Boolean xlog;
    } cases[] = {
        {{1, 2, 3}, {1e10f, 1e10f, 1e10f}, False},
        {{1, 2, 3}, {FLT_MAX, FLT_MAX, FLT_MAX}, False},
        {{-FLT_MAX / 2, 0, FLT_MAX}, {5, 5, 5}, False},
        {{1e-30f, 1, FLT_MAX}, {nan, 2, inf}, True},
        {{1, 2}, {kMissing, kMissing}, False},
    };
    Widget w = makePlot(400, 300);
    show(w);
    for (const Case &c : cases) {
        XtVaSetValues(w, XtNxLog, c.xlog, nullptr);
        int id = SciPlotListCreateFloat(w, (int)c.x.size(), c.x.data(), c.y.data(), "x");
        SciPlotUpdate(w);
        t.flush();
        SciPlotPart *p = sp(w);
        EXPECT_LT(p->num_drawlist, 2000);
        EXPECT_TRUE(std::isfinite(p->x.DrawSize) && std::isfinite(p->y.DrawSize));
        for (auto *it : items(w, SciPlotLine))
            EXPECT_TRUE(std::isfinite(it->kind.line.x1) && std::isfinite(it->kind.line.y1) &&
                        std::isfinite(it->kind.line.x2) && std::isfinite(it->kind.line.y2));
        SciPlotListDelete(w, id);
    }
}

TEST_F(SciPlotX, FontsAndResources)
{
    Arg args[1];
    XtSetArg(args[0], XtNtitleFont, 0x600 | 24);  // a family not in the table
    Widget w = makePlot(300, 200, args, 1);
    SciPlotPart *p = sp(w);
    ASSERT_NE(p->fonts[p->titleFont].font, nullptr);
    unsigned long name = 0;
    ASSERT_TRUE(XGetFontProperty(p->fonts[p->titleFont].font, XA_FONT, &name));
    char *full = XGetAtomName(t.dpy, (Atom)name);
    std::string lower(full);
    for (char &ch : lower) ch = (char)std::tolower((unsigned char)ch);
    EXPECT_NE(lower.find("fixed"), std::string::npos) << full;
    EXPECT_NE(lower.find("iso8859-1"), std::string::npos) << full;
    XFree(full);
    EXPECT_NE(p->fonts[p->axisFont].font, nullptr);
    EXPECT_EQ(p->num_fonts, 3);

    // Texts: own copies returned by get-values; a change requests a redraw.
    String title = nullptr;
    XtVaGetValues(w, XtNplotTitle, &title, nullptr);
    EXPECT_STREQ(title, "Plot");
    show(w);
    XtVaSetValues(w, XtNplotTitle, "New", nullptr);
    EXPECT_TRUE(p->update);
    t.flush();
    EXPECT_FALSE(p->update);
    std::vector<std::string> all = texts(w);
    EXPECT_NE(std::find(all.begin(), all.end(), "New"), all.end());
    XtVaSetValues(w, XtNmargin, 9, nullptr);  // takes effect at the next update only
    EXPECT_FALSE(p->update);
}

TEST_F(SciPlotX, LogAxisNumbersLoseADecimalPerDecade)
{
    Widget w = makePlot(400, 300);
    XtVaSetValues(w, XtNyLog, True, XtNxLog, True, nullptr);
    float x[3] = {-1, 3, 4500}, y[3] = {0.02f, 0.3f, 0.5f};
    SciPlotListCreateFloat(w, 3, x, y, "l");
    show(w);
    SciPlotUpdate(w);
    std::vector<std::string> all = texts(w);
    for (const char *s : {"0.01", "0.1", "1", "1", "10", "100", "1000", "10000"})
        EXPECT_NE(std::find(all.begin(), all.end(), s), all.end()) << s;
    EXPECT_EQ(std::find(all.begin(), all.end(), "1.00"), all.end());
    // the point with x = -1 cannot be shown on the logarithmic axis: one line, two markers
    EXPECT_EQ(items(w, SciPlotLine, SciPlotDrawingLine).size(), 1u);
    EXPECT_EQ(items(w, SciPlotCircle, SciPlotDrawingLine).size(), 2u);
}

TEST_F(SciPlotX, PolarChart)
{
    Widget w = makePlot(400, 400);
    XtVaSetValues(w, XtNchartType, XtPOLAR, nullptr);
    float r[5] = {1, 2, kMissing, 3, 2}, a[5] = {0, 90, 100, 180, 270};
    int id = SciPlotListCreateFloat(w, 5, r, a, "p");
    SciPlotListSetStyle(w, id, 1, XtMARKER_CIRCLE, 1, XtLINE_SOLID);
    show(w);
    SciPlotUpdate(w);
    SciPlotPart *p = sp(w);
    // lines 1-2 and 4-5; markers at both ends of each
    EXPECT_EQ(items(w, SciPlotLine, SciPlotDrawingLine).size(), 2u);
    EXPECT_EQ(items(w, SciPlotCircle, SciPlotDrawingLine).size(), 4u);
    auto lines = items(w, SciPlotLine, SciPlotDrawingLine);
    // the point (2, 90 degrees) lies straight above the centre
    EXPECT_NEAR(lines[0]->kind.line.x2, p->x.Center, 1e-3);
    EXPECT_NEAR(lines[0]->kind.line.y2, p->y.Center - 2 / p->PolarScale * p->x.Size / 2, 1e-3);
    EXPECT_EQ(items(w, SciPlotClipRegion).size(), 0u);
    EXPECT_GT(items(w, SciPlotCircle, SciPlotDrawingAxis).size(), 0u);
}

}  // namespace
