// The matrix and plot wrappers built by name from a resource file: rows and their selection,
// cells, member functions reached from toolkit callbacks and user clicks, default legends,
// data bounds and what the plot shows.
#include "WrappersFixture.h"

#include "SciPlotP.h"

#include <Xm/PushB.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace xmwtest {
namespace {

const char *resources =
    "wrapB.xmtChildren: XmRowColumn box;\n"
    "wrapB.box.xmtChildren: XmwMatrixItem matrix; XmwSciPlot plot; XmPushButton press;\n"
    "wrapB*recording.translations: #override <Btn1Down>: SelectCell()\n"
    "wrapB*matrix.visibleRows: 4\n"
    "wrapB*plot.width: 300\n"
    "wrapB*plot.height: 200\n";

// A matrix wrapper whose member function records the rows of the cells it is told about.
class RecordingMatrix : public XmwMatrixItem {
public:
    using XmwMatrixItem::XmwMatrixItem;
    void cellChosen(Widget, XtPointer client, XtPointer call)
    {
        clients.push_back(client);
        rows.push_back(((XbaeMatrixSelectCellCallbackStruct *)call)->row);
    }
    std::vector<XtPointer> clients;
    std::vector<int> rows;
};

// Row texts of a two-column matrix.
std::vector<String> rowTexts(std::initializer_list<const char *> texts)
{
    std::vector<String> v;
    for (const char *t : texts) v.push_back((String)t);
    return v;
}

TEST_F(WrappersTest, MatrixFromResourcesKeepsItsRowSelection)
{
    build("wrapB", resources);
    Widget w = find("*matrix");
    ASSERT_NE(w, nullptr);
    XmwMatrixItem *m = XmwMatrixItem::getXmwMatrixItem(w);
    EXPECT_EQ(XtClass(w), xbaeMatrixWidgetClass);
    EXPECT_EQ(m->columnsNum(), 1);
    Boolean resize = False;
    short *widths = nullptr;
    XtVaGetValues(w, XmNallowColumnResize, &resize, XmNcolumnWidths, &widths, NULL);
    EXPECT_TRUE(resize);
    ASSERT_NE(widths, nullptr);
    EXPECT_EQ(widths[0], 10);
    Pixel bg = 0, fg = 0;
    XtVaGetValues(w, XmNbackground, &bg, XmNforeground, &fg, NULL);
    EXPECT_EQ(m->background(), bg);
    EXPECT_EQ(m->foreground(), fg);

    short two[2] = {8, 12};
    String labels[2] = {(String) "Time", (String) "Speed"};
    m->setColumns(2, two, labels);
    m->setRows(0, nullptr);
    EXPECT_EQ(m->columnsNum(), 2);
    auto first = rowTexts({"10:00", "55", "10:05", "50", "10:10", "42"});
    m->appendRows(first.data(), nullptr, 3);
    EXPECT_EQ(m->rowsNum(), 3);
    EXPECT_EQ(m->selectedRow(), 0);
    EXPECT_TRUE(XbaeMatrixIsRowSelected(w, 0));
    EXPECT_STREQ(m->getCell(2, 1), "42");
    // The matrix hands out a copy of its cells, which the caller frees.
    String **cells = m->cells();
    ASSERT_NE(cells, nullptr);
    EXPECT_STREQ(cells[1][0], "10:05");
    for (int r = 0; r < m->rowsNum(); ++r) {
        for (int c = 0; c < m->columnsNum(); ++c) XtFree(cells[r][c]);
        XtFree((char *)cells[r]);
    }
    XtFree((char *)cells);

    // Appending selects the first new row; inserting in the middle selects the inserted row.
    auto more = rowTexts({"10:15", "38"});
    m->appendRows(more.data(), nullptr, 1);
    EXPECT_EQ(m->selectedRow(), 3);
    auto middle = rowTexts({"10:02", "53"});
    m->addRows(1, middle.data(), nullptr, 1);
    EXPECT_EQ(m->rowsNum(), 5);
    EXPECT_EQ(m->selectedRow(), 1);
    EXPECT_STREQ(m->getCell(1, 0), "10:02");
    EXPECT_TRUE(XbaeMatrixIsRowSelected(w, 1));
    EXPECT_FALSE(XbaeMatrixIsRowSelected(w, 3));

    // Outside the matrix: no cell, no change, no warning.
    messages().clear();
    struct Cell {
        int row, column;
    } outside[] = {{-1, 0}, {5, 0}, {0, -1}, {0, 2}};
    for (Cell c : outside) {
        EXPECT_EQ(m->getCell(c.row, c.column), nullptr) << c.row << "," << c.column;
        m->setCell(c.row, c.column, "x");
    }
    m->addRows(7, middle.data(), nullptr, 1);
    m->deleteRows(5, 1);
    m->deleteRows(-1, 1);
    EXPECT_EQ(m->rowsNum(), 5);
    EXPECT_TRUE(messages().empty()) << messages()[0].text;
    m->setCell(4, 1, "37");
    EXPECT_STREQ(m->getCell(4, 1), "37");

    // Selecting a row outside leaves none selected, and a deletion selects nothing again.
    m->selectRow(9);
    EXPECT_EQ(m->selectedRow(), -1);
    m->deleteRows(0, 1);
    EXPECT_EQ(m->selectedRow(), -1);
    for (int r = 0; r < m->rowsNum(); ++r) EXPECT_FALSE(XbaeMatrixIsRowSelected(w, r));

    // Deleting the selected last row moves the selection to the new last row; a count past the
    // end deletes to the end.
    m->selectRow(3);
    m->deleteRows(3, 1);
    EXPECT_EQ(m->rowsNum(), 3);
    EXPECT_EQ(m->selectedRow(), 2);
    EXPECT_TRUE(XbaeMatrixIsRowSelected(w, 2));
    m->deleteRows(1, 10);
    EXPECT_EQ(m->rowsNum(), 1);
    EXPECT_EQ(m->selectedRow(), 0);
    EXPECT_TRUE(XbaeMatrixIsRowSelected(w, 0));
    m->deleteAllRows();
    EXPECT_EQ(m->rowsNum(), 0);
    EXPECT_EQ(m->selectedRow(), -1);
    EXPECT_FALSE(m->commitEdit());
}

TEST_F(WrappersTest, MatrixCellClicksReachMemberFunctions)
{
    Widget parent = build("wrapB", resources);
    Widget box = find("*box");
    RecordingMatrix *m = new RecordingMatrix(box, "recording");
    XtManageChild(m->widget());
    short widths[2] = {8, 8};
    m->setColumns(2, widths, nullptr);
    m->setRows(0, nullptr);
    auto texts = rowTexts({"a", "1", "b", "2", "c", "3"});
    m->appendRows(texts.data(), nullptr, 3);
    m->setVisibleRows(3);
    EXPECT_EQ(m->visibleRows(), 3);
    // The wrapper's own selectCellCallback and a subclass's member function on one list.
    auto *select =
        m->addCallback(m->widget(), XmNselectCellCallback, &XmwMatrixItem::selectCellCallback);
    auto *record = m->addCallback(m->widget(), XmNselectCellCallback,
                                  static_cast<XmwMatrixItem::Method>(&RecordingMatrix::cellChosen),
                                  (XtPointer)parent);
    settle();

    int x, y, cx, cy;
    rootPosition(m->widget(), &x, &y);
    ASSERT_TRUE(XbaeMatrixRowColToXY(m->widget(), 2, 0, &cx, &cy));
    xdotool("mousemove " + std::to_string(x + cx + 5) + " " + std::to_string(y + cy + 5) +
            " click 1");
    EXPECT_EQ(m->rows, std::vector<int>{2});
    EXPECT_EQ(m->clients, std::vector<XtPointer>{(XtPointer)parent});
    EXPECT_EQ(m->selectedRow(), 2);
    EXPECT_TRUE(XbaeMatrixIsRowSelected(m->widget(), 2));

    // A removed binding no longer runs; deleting it afterwards removes nothing twice.
    record->remove();
    delete record;
    m->selectRow(0);
    xdotool("mousemove " + std::to_string(x + cx + 5) + " " + std::to_string(y + cy + 5) +
            " click 1");
    EXPECT_EQ(m->rows.size(), 1u);
    EXPECT_EQ(m->selectedRow(), 2);
    delete select;

    // Once the widget is gone every operation does nothing.
    XtDestroyWidget(m->widget());
    settle();
    EXPECT_EQ(m->widget(), nullptr);
    EXPECT_EQ(m->rowsNum(), 0);
    EXPECT_EQ(m->getCell(0, 0), nullptr);
    m->appendRows(texts.data(), nullptr, 3);
    m->selectRow(0);
    m->deleteAllRows();
    delete m;
}

// A plot wrapper whose member function counts presses of a button.
class CountingPlot : public XmwSciPlot {
public:
    using XmwSciPlot::XmwSciPlot;
    void pressed(Widget, XtPointer client, XtPointer) { clients.push_back(client); }
    std::vector<XtPointer> clients;
};

const char *legend(Widget plot, int id)
{
    return ((SciPlotWidget)plot)->plot.plotlist[id].legend;
}

TEST_F(WrappersTest, PlotLegendsBoundsAndWhatItShows)
{
    build("wrapB", resources);
    Widget w = find("*plot");
    ASSERT_NE(w, nullptr);
    XmwSciPlot *p = XmwSciPlot::getXmwSciPlot(w);
    EXPECT_EQ(XtClass(w), sciplotWidgetClass);
    int labelFont = 0, titleFont = 0;
    XtVaGetValues(w, XtNlabelFont, &labelFont, XtNtitleFont, &titleFont, NULL);
    EXPECT_EQ(labelFont, 0x100C);
    EXPECT_EQ(titleFont, 14);

    // Empty bounds; minus the largest float and values that are not finite are missing data.
    EXPECT_EQ(p->bound(XmwSciPlot::X_MIN), FLT_MAX);
    EXPECT_EQ(p->bound(XmwSciPlot::Y_MAX), -FLT_MAX);
    float x1[] = {1, 2, 3, 4};
    float y1[] = {10, -FLT_MAX, 30, NAN};
    double x2[] = {0.5, 6};
    double y2[] = {-5, INFINITY};
    int a = p->createList(4, x1, y1);
    int b = p->createList(2, x2, y2);
    int c = p->createList(2, x2, y2, "named");
    EXPECT_STREQ(legend(w, a), "1");
    EXPECT_STREQ(legend(w, b), "2");
    EXPECT_STREQ(legend(w, c), "named");
    EXPECT_EQ(p->listsNum(), 3);
    EXPECT_EQ(p->listId(1), b);
    EXPECT_EQ(p->bound(XmwSciPlot::X_MIN), 0.5);
    EXPECT_EQ(p->bound(XmwSciPlot::X_MAX), 6);
    EXPECT_EQ(p->bound(XmwSciPlot::Y_MIN), -5);
    EXPECT_EQ(p->bound(XmwSciPlot::Y_MAX), 30);
    SciPlotList *l = &((SciPlotWidget)w)->plot.plotlist[b];
    EXPECT_EQ(l->PointStyle, (b + 1) % 20);
    EXPECT_EQ(l->LineStyle, XtLINE_SOLID);
    // Bounds only grow.
    double y3[] = {100, 0};
    p->updateList(b, 2, x2, y3);
    EXPECT_EQ(p->bound(XmwSciPlot::Y_MAX), 100);
    EXPECT_EQ(p->bound(XmwSciPlot::Y_MIN), -5);

    p->deleteList(12345);  // not ours: nothing
    EXPECT_EQ(p->listsNum(), 3);
    p->deleteList(c);
    EXPECT_EQ(p->listsNum(), 2);
    p->setTitle("Speed");
    p->setXLabel("Time");
    p->plot();
    settle();
    Boolean showLegend = False, showTitle = False;
    char *title = nullptr, *xl = nullptr;
    XtVaGetValues(w, XtNshowLegend, &showLegend, XtNshowTitle, &showTitle, XtNplotTitle, &title,
                  XtNxLabel, &xl, NULL);
    EXPECT_TRUE(showLegend);
    EXPECT_TRUE(showTitle);
    EXPECT_STREQ(title, "Speed");
    EXPECT_STREQ(xl, "Time");
    EXPECT_STREQ(p->xLabel(), "Time");
    EXPECT_EQ(p->yLabel(), nullptr);
    int full = painted(w);

    // After deleting all lists the legends start at 1 again; one list shows no legend.
    p->deleteAllLists();
    EXPECT_EQ(p->listsNum(), 0);
    int d = p->createList(4, x1, y1);
    EXPECT_STREQ(legend(w, d), "1");
    p->setTitle(nullptr);
    p->plot();
    settle();
    XtVaGetValues(w, XtNshowLegend, &showLegend, XtNshowTitle, &showTitle, NULL);
    EXPECT_FALSE(showLegend);
    EXPECT_FALSE(showTitle);
    int single = painted(w);
    EXPECT_GT(full, 0);
    EXPECT_GT(single, 0);
    EXPECT_NE(full, single);

    // The quick redraw tells when a new point lies outside the axes.
    float far[] = {1000};
    p->addPoints(d, 1, far, far);
    EXPECT_TRUE(p->quickUpdate());
    EXPECT_EQ(p->bound(XmwSciPlot::X_MAX), 1000);
}

TEST_F(WrappersTest, PlotCallbacksReachMemberFunctionsAndSurviveTheWidget)
{
    build("wrapB", resources);
    CountingPlot *p = new CountingPlot(find("*box"), "counting");
    Widget press = find("*press");
    int tag = 7;
    auto *binding =
        p->addCallback(press, XmNactivateCallback,
                       static_cast<XmwSciPlot::Method>(&CountingPlot::pressed), (XtPointer)&tag);
    clickOn(press);
    EXPECT_EQ(p->clients, std::vector<XtPointer>{(XtPointer)&tag});
    delete binding;
    clickOn(press);
    EXPECT_EQ(p->clients.size(), 1u);

    float x[] = {1, 2}, y[] = {3, 4};
    p->createList(2, x, y);
    XtDestroyWidget(p->widget());
    settle();
    EXPECT_EQ(p->widget(), nullptr);
    EXPECT_EQ(p->createList(2, x, y), -1);
    p->plot();
    EXPECT_FALSE(p->quickUpdate());
    delete p;
}

TEST_F(WrappersTest, GettersRefuseAWidgetWithoutWrapper)
{
    build("wrapB", resources);
    Widget press = find("*press");
    EXPECT_DEATH(XmwListItem::getXmwListItem(press), "ptr != __null");
    EXPECT_DEATH(XmwMatrixItem::getXmwMatrixItem(press), "ptr != __null");
    EXPECT_DEATH(XmwOptionList::getXmwOptionList(press), "ptr != __null");
    EXPECT_DEATH(XmwTab::getXmwTab(press), "ptr != __null");
    EXPECT_DEATH(XmwSciPlot::getXmwSciPlot(press), "ptr != __null");
    // No widget at all (a name the resource file does not supply): the object assertion, with
    // its text as written.
    EXPECT_DEATH(XmwListItem::getXmwListItem(nullptr), "XtIsObject\\( list_ \\)");
    EXPECT_DEATH(XmwMatrixItem::getXmwMatrixItem(nullptr), "XtIsObject\\( matrix_ \\)");
    EXPECT_DEATH(XmwOptionList::getXmwOptionList(nullptr), "XtIsObject\\( option_ \\)");
    EXPECT_DEATH(XmwTab::getXmwTab(nullptr), "XtIsObject\\( tab_ \\)");
    EXPECT_DEATH(XmwSciPlot::getXmwSciPlot(nullptr), "XtIsObject\\( plot_ \\)");
}

}  // namespace
}  // namespace xmwtest
