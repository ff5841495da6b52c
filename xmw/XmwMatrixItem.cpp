#include "XmwMatrixItem.h"
#include "XmwAssert.h"

#include "BaseException.h"

#include <Xbae/Matrix.h>

XmwMatrixItem::XmwMatrixItem(Widget parent, const char *name, ArgList args, Cardinal n)
    : XmwWidget(name), _selectedRow(-1), _background(0), _foreground(0), _highlightColor(0)
{
    // The matrix copies the widths when it is created.
    short widths[1] = {10};
    Arg defaults[6];
    Cardinal k = 0;
    XtSetArg(defaults[k], XmNallowColumnResize, True);
    ++k;
    XtSetArg(defaults[k], XmNcolumns, 1);
    ++k;
    XtSetArg(defaults[k], XmNcolumnWidths, widths);
    ++k;
    XtSetArg(defaults[k], XmNtraversalOn, True);
    ++k;
    XtSetArg(defaults[k], XmNverticalScrollBarDisplayPolicy, XmDISPLAY_AS_NEEDED);
    ++k;
    XtSetArg(defaults[k], XmNhorizontalScrollBarDisplayPolicy, XmDISPLAY_AS_NEEDED);
    ++k;
    _w = XtCreateWidget(_name, xbaeMatrixWidgetClass, parent, defaults, k);
    installDestroyHandler();
    if (n > 0) XtSetValues(_w, args, n);
    XtVaGetValues(_w, XmNforeground, &_foreground, XmNbackground, &_background, XmNhighlightColor,
                  &_highlightColor, NULL);
}

Widget XmwMatrixItem::createXmwMatrixItem(Widget parent, String name, ArgList args, Cardinal n)
{
    XmwMatrixItem *matrix = new XmwMatrixItem(parent, name, args, n);
    XtVaSetValues(matrix->widget(), XmNuserData, (XtPointer)matrix, NULL);
    // The widget owns the wrapper from here on.
    matrix->deleteWithWidget();
    return matrix->widget();
}

XmwMatrixItem *XmwMatrixItem::getXmwMatrixItem(Widget matrix_)
{
    // The assertions' texts are their messages: keep them as written.
    // clang-format off
    XMW_ASSERT_OBJECT_TEXT(matrix_, "XtIsObject( matrix_ )");
    XtPointer ptr = nullptr;
    XtVaGetValues(matrix_, XmNuserData, &ptr, NULL);
    BASE_ASSERT(ptr != __null);
    // clang-format on
    return static_cast<XmwMatrixItem *>(ptr);
}

bool XmwMatrixItem::inside(int row, int column)
{
    return _w && row >= 0 && row < XbaeMatrixNumRows(_w) && column >= 0 &&
           column < XbaeMatrixNumColumns(_w);
}

void XmwMatrixItem::setColumns(int count, short *widths, String *labels)
{
    if (_w)
        XtVaSetValues(_w, XmNcolumns, count, XmNcolumnWidths, widths, XmNcolumnLabels, labels,
                      NULL);
}

void XmwMatrixItem::setRows(int count, String *labels)
{
    if (_w) XtVaSetValues(_w, XmNrows, count, XmNrowLabels, labels, NULL);
}

int XmwMatrixItem::rowsNum()
{
    return _w ? XbaeMatrixNumRows(_w) : 0;
}

int XmwMatrixItem::columnsNum()
{
    return _w ? XbaeMatrixNumColumns(_w) : 0;
}

String XmwMatrixItem::getCell(int row, int column)
{
    return inside(row, column) ? XbaeMatrixGetCell(_w, row, column) : nullptr;
}

void XmwMatrixItem::setCell(int row, int column, const char *text)
{
    if (inside(row, column)) XbaeMatrixSetCell(_w, row, column, (String)(text ? text : ""));
}

String **XmwMatrixItem::cells()
{
    String **cells = nullptr;
    if (_w) XtVaGetValues(_w, XmNcells, &cells, NULL);
    return cells;
}

void XmwMatrixItem::getCurrentCell(int &row, int &column)
{
    row = column = 0;
    if (_w) XbaeMatrixGetCurrentCell(_w, &row, &column);
}

bool XmwMatrixItem::commitEdit()
{
    if (!inside(_selectedRow, 0)) return false;
    return XbaeMatrixCommitEdit(_w, False);
}

void XmwMatrixItem::cancelEdit()
{
    if (_w) XbaeMatrixCancelEdit(_w, True);
}

int XmwMatrixItem::visibleRows()
{
    return _w ? XbaeMatrixVisibleRows(_w) : 0;
}

void XmwMatrixItem::setVisibleRows(int rows)
{
    if (_w) XtVaSetValues(_w, XmNvisibleRows, rows, NULL);
}

void XmwMatrixItem::deselectAll()
{
    if (_w) XbaeMatrixDeselectAll(_w);
}

void XmwMatrixItem::selectRow(int row)
{
    if (!_w) return;
    XbaeMatrixDeselectAll(_w);
    if (row >= 0 && row < XbaeMatrixNumRows(_w)) {
        XbaeMatrixSelectRow(_w, row);
        _selectedRow = row;
    } else {
        // Nothing is selected any more: a later deletion must not select a stale row again.
        _selectedRow = -1;
    }
}

void XmwMatrixItem::addRows(int position, String *rowTexts, Pixel *rowColours, int count)
{
    if (!_w || count <= 0 || position < 0 || position > XbaeMatrixNumRows(_w)) return;
    XbaeMatrixAddRows(_w, position, rowTexts, nullptr, rowColours, count);
    selectRow(position);
}

void XmwMatrixItem::appendRows(String *rowTexts, Pixel *rowColours, int count)
{
    addRows(rowsNum(), rowTexts, rowColours, count);
}

void XmwMatrixItem::deleteRows(int position, int count)
{
    if (!_w) return;
    int rows = XbaeMatrixNumRows(_w);
    if (position < 0 || position >= rows || count <= 0) return;
    if (count > rows - position) count = rows - position;
    XbaeMatrixDeleteRows(_w, position, count);
    rows -= count;
    // A selection past the new end goes to the new last row (none when the matrix is empty).
    if (_selectedRow >= rows) _selectedRow = rows - 1;
    if (_selectedRow >= 0) selectRow(_selectedRow);
}

void XmwMatrixItem::deleteAllRows()
{
    deleteRows(0, rowsNum());
}

void XmwMatrixItem::selectCellCallback(Widget, XtPointer, XtPointer callData)
{
    XbaeMatrixSelectCellCallbackStruct *cbs = (XbaeMatrixSelectCellCallbackStruct *)callData;
    if (cbs) selectRow(cbs->row);
}

XmwMatrixItem::XmwMatrixItemCallback *
XmwMatrixItem::addCallback(Widget w, const char *callbackName, Method method, XtPointer clientData)
{
    return new XmwMatrixItemCallback(this, method, w, callbackName, clientData);
}
