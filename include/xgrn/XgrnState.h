// The traffic state of one state3d entry: the speed, density and flow files of a base name and
// the values of one selected row (a sheet and a row of the files), one value per segment.
#ifndef XGRNSTATE_H
#define XGRNSTATE_H

#include "State3D.h"

#include <stdint.h>
#include <vector>

class XgrnState {
public:
    // Opens base.spd, base.dsy and base.flw, those that exist (a file that exists but cannot
    // be opened is reported and left out); a null or empty base name makes an empty state.
    // With all three files row (0, 0) is selected, unless the caller reads single values only.
    explicit XgrnState(const char *baseName, bool selectFirstRow = true);
    ~XgrnState();
    XgrnState(const XgrnState &) = delete;
    XgrnState &operator=(const XgrnState &) = delete;

    // Loads a row into the buffers: 0 when it is the current one, -1 when a file is missing or
    // a row cannot be read (the buffers then keep the previous row), 1 after a load.
    int select(int sheet, int row);

    // The value of a segment in the current row; -1 without a row, for an index outside the
    // file's columns, and for a value that is not a number.
    float speedAt(int index) const;
    float densityAt(int index) const;
    float flowAt(int index) const;

    // One value read from the file; -1 when that file is missing.
    float speed(int sheet, int row, int index);
    float density(int sheet, int row, int index);
    float flow(int sheet, int row, int index);

    // The flow file's column count, 0 without it.
    int nSegments() const;
    // The id of the last record of a sheet in the flow file (-1 when the sheet has none), 0
    // without the file; the number of records of the sheet.
    int lastRow(int sheet);
    int rowCount(int sheet);

    int sheet() const { return _sheet; }
    int row() const { return _row; }
    bool isAllocated() const { return _allocated; }
    bool isEmpty() const { return !_speedFile && !_densityFile && !_flowFile; }

private:
    std::vector<float> _speed;
    std::vector<float> _density;
    std::vector<int32_t> _flow;
    int _sheet;
    int _row;
    bool _allocated;
    State3D<float> *_speedFile;
    State3D<float> *_densityFile;
    State3D<int32_t> *_flowFile;
};

#endif
