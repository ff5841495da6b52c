// XmwMatrixItem: an Xbae matrix with a typed interface and a remembered row selection.
// Row and column arguments are checked: operations outside the matrix do nothing, and every
// operation does nothing (or returns 0) once the widget is gone. The widget type
// "XmwMatrixItem" of the resource file creates one.
#pragma once

#include "XmwCallback.h"
#include "XmwWidget.h"

#include <Xm/Xm.h>

class XmwMatrixItem : public XmwWidget {
public:
    // Calls a member function of a matrix wrapper from a toolkit callback list.
    class XmwMatrixItemCallback : public XmwMemberCallback<XmwMatrixItem> {
    public:
        using XmwMemberCallback::XmwMemberCallback;
    };
    // A member function taking (widget, client data, call data).
    typedef XmwMatrixItemCallback::Method Method;

    // Creates the matrix named `name` under parent: one column 10 wide, resizable columns,
    // keyboard traversal, scroll bars as needed; args follow these defaults.
    XmwMatrixItem(Widget parent, const char *name, ArgList args = nullptr, Cardinal n = 0);

    // The resource-file constructor and the getter of the wrapper in a matrix's userData.
    static Widget createXmwMatrixItem(Widget parent, String name, ArgList args, Cardinal n);
    static XmwMatrixItem *getXmwMatrixItem(Widget matrix_);

    void setColumns(int count, short *widths, String *labels);
    void setRows(int count, String *labels);
    int rowsNum();
    int columnsNum();

    // The text of a cell (owned by the matrix), null outside the matrix.
    String getCell(int row, int column);
    void setCell(int row, int column, const char *text);
    String **cells();
    void getCurrentCell(int &row, int &column);
    // Commits the edit of the selected row; false when nothing was committed.
    bool commitEdit();
    void cancelEdit();

    int visibleRows();
    void setVisibleRows(int rows);

    void deselectAll();
    // Deselects all, then selects the row and remembers it; a row outside leaves none.
    void selectRow(int row);
    int selectedRow() const { return _selectedRow; }

    // Inserts count rows at position (0 to the row count), each with columnsNum texts from
    // rowTexts; colours may be null. Selects the row at position.
    void addRows(int position, String *rowTexts, Pixel *rowColours, int count);
    void appendRows(String *rowTexts, Pixel *rowColours, int count);
    // Deletes up to count rows from position; a selection past the new end moves to the new
    // last row, and the selection is shown again.
    void deleteRows(int position, int count);
    void deleteAllRows();

    // For the matrix's selectCellCallback: selects the row of the cell.
    void selectCellCallback(Widget w, XtPointer clientData, XtPointer callData);

    Pixel foreground() const { return _foreground; }
    Pixel background() const { return _background; }
    Pixel highlightColor() const { return _highlightColor; }

    // A new binding of method to the callback list of w; the caller owns it.
    XmwMatrixItemCallback *addCallback(Widget w, const char *callbackName, Method method,
                                       XtPointer clientData = nullptr);

private:
    bool inside(int row, int column);

    int _selectedRow;
    Pixel _background;
    Pixel _foreground;
    Pixel _highlightColor;
};
