#include "XgrnState.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <cmath>
#include <iostream>
#include <set>
#include <string>

namespace {

// The reader of a file, none when the file does not exist. A file that exists but cannot be
// opened counts as missing too, with a line that names it and the reason; the line is written
// once, not again for every state (a chart makes one per entry) until the file opens again.
template <class T> State3D<T> *openIfReadable(const std::string &name)
{
    static std::set<std::string> *reported = new std::set<std::string>;
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int reason = errno;
        if (reason == ENOENT || reason == ENOTDIR) return nullptr;
        if (reported->insert(name).second)
            std::cerr << "State3D: failed opening input file: " << strerror(reason) << " (" << name
                      << ")." << std::endl;
        return nullptr;
    }
    reported->erase(name);
    return new State3D<T>(name.c_str(), fd);
}

void mismatch(const char *a, int na, const char *b, int nb)
{
    std::cerr << "Error: Number of segments in " << a << " (" << na << ") and " << b << " (" << nb
              << ") does not match." << std::endl;
}

// A buffer holds no values until a row was read: its columns are zero until then.
template <class T> float valueAt(const std::vector<T> &buffer, int columns, int index)
{
    if (index < 0 || index >= columns) return -1.0f;
    if ((size_t)index >= buffer.size()) return 0.0f;
    float v = (float)buffer[(size_t)index];
    return std::isfinite(v) ? v : -1.0f;
}

template <class T> int columnsOf(const State3D<T> *file)
{
    return file ? file->nColumns() : 0;
}

}  // namespace

XgrnState::XgrnState(const char *baseName, bool selectFirstRow)
    : _sheet(-1), _row(-1), _allocated(false), _speedFile(nullptr), _densityFile(nullptr),
      _flowFile(nullptr)
{
    if (!baseName || !*baseName) return;
    std::string base(baseName);
    _speedFile = openIfReadable<float>(base + ".spd");
    _densityFile = openIfReadable<float>(base + ".dsy");
    _flowFile = openIfReadable<int32_t>(base + ".flw");
    if (!_speedFile || !_densityFile || !_flowFile) return;
    _allocated = true;
    if (selectFirstRow) select(0, 0);
    if (_speedFile->nColumns() != _densityFile->nColumns())
        mismatch(_speedFile->fileName(), _speedFile->nColumns(), _densityFile->fileName(),
                 _densityFile->nColumns());
    else if (_densityFile->nColumns() != _flowFile->nColumns())
        mismatch(_densityFile->fileName(), _densityFile->nColumns(), _flowFile->fileName(),
                 _flowFile->nColumns());
}

XgrnState::~XgrnState()
{
    delete _speedFile;
    delete _densityFile;
    delete _flowFile;
}

int XgrnState::select(int sheet, int row)
{
    if (sheet == _sheet && row == _row) return 0;
    if (!_speedFile || !_densityFile || !_flowFile) return -1;
    _allocated = true;
    // The buffers are made when a row is there to fill them: a header alone costs no memory
    // however many columns it declares. Each buffer holds as many values as its own file has
    // columns, so that files of different widths never overrun one another's rows. The rows
    // are read into temporaries and kept only when all three were read.
    if (_speedFile->recordOffset(sheet, row) < 0 || _flowFile->recordOffset(sheet, row) < 0 ||
        _densityFile->recordOffset(sheet, row) < 0)
        return -1;
    std::vector<float> speed((size_t)_speedFile->nColumns());
    std::vector<float> density((size_t)_densityFile->nColumns());
    std::vector<int32_t> flow((size_t)_flowFile->nColumns());
    bool ok = _speedFile->readRow(sheet, row, speed.data()) &&
              _flowFile->readRow(sheet, row, flow.data()) &&
              _densityFile->readRow(sheet, row, density.data());
    if (!ok) return -1;
    _speed.swap(speed);
    _density.swap(density);
    _flow.swap(flow);
    _sheet = sheet;
    _row = row;
    return 1;
}

float XgrnState::speedAt(int index) const
{
    return _allocated ? valueAt(_speed, columnsOf(_speedFile), index) : -1.0f;
}

float XgrnState::densityAt(int index) const
{
    return _allocated ? valueAt(_density, columnsOf(_densityFile), index) : -1.0f;
}

float XgrnState::flowAt(int index) const
{
    return _allocated ? valueAt(_flow, columnsOf(_flowFile), index) : -1.0f;
}

float XgrnState::speed(int sheet, int row, int index)
{
    return _speedFile ? _speedFile->value(sheet, row, index) : -1.0f;
}

float XgrnState::density(int sheet, int row, int index)
{
    return _densityFile ? _densityFile->value(sheet, row, index) : -1.0f;
}

float XgrnState::flow(int sheet, int row, int index)
{
    return _flowFile ? (float)_flowFile->value(sheet, row, index) : -1.0f;
}

int XgrnState::nSegments() const
{
    return _flowFile ? _flowFile->nColumns() : 0;
}

int XgrnState::lastRow(int sheet)
{
    return _flowFile ? _flowFile->lastId(sheet) : 0;
}

int XgrnState::rowCount(int sheet)
{
    return _flowFile ? _flowFile->nRecords(sheet) : 0;
}
