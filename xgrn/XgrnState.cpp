#include "XgrnState.h"

#include <cmath>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

template <class T> State3D<T> *openIfReadable(const std::string &name)
{
    if (access(name.c_str(), R_OK) != 0) return nullptr;
    return new State3D<T>(name.c_str());
}

void mismatch(const char *a, int na, const char *b, int nb)
{
    std::cerr << "Error: Number of segments in " << a << " (" << na << ") and " << b << " (" << nb
              << ") does not match." << std::endl;
}

template <class T> float valueAt(const std::vector<T> &buffer, int index)
{
    if (index < 0 || (size_t)index >= buffer.size()) return -1.0f;
    float v = (float)buffer[(size_t)index];
    return std::isfinite(v) ? v : -1.0f;
}

}  // namespace

XgrnState::XgrnState(const char *baseName)
    : _sheet(-1), _row(-1), _allocated(false), _speedFile(nullptr), _densityFile(nullptr),
      _flowFile(nullptr)
{
    if (!baseName || !*baseName) return;
    std::string base(baseName);
    _speedFile = openIfReadable<float>(base + ".spd");
    _densityFile = openIfReadable<float>(base + ".dsy");
    _flowFile = openIfReadable<int32_t>(base + ".flw");
    if (!_speedFile || !_densityFile || !_flowFile) return;
    allocate();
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

void XgrnState::allocate()
{
    if (_allocated) return;
    // Each buffer holds as many values as its own file has columns, so that files of
    // different widths never overrun one another's rows.
    _speed.assign((size_t)_speedFile->nColumns(), 0.0f);
    _density.assign((size_t)_densityFile->nColumns(), 0.0f);
    _flow.assign((size_t)_flowFile->nColumns(), 0);
    _allocated = true;
    select(0, 0);
}

int XgrnState::select(int sheet, int row)
{
    if (sheet == _sheet && row == _row) return 0;
    if (!_speedFile || !_densityFile || !_flowFile) return -1;
    if (!_allocated) allocate();
    // Read into temporaries and keep them only when all three rows were read.
    std::vector<float> speed(_speed.size()), density(_density.size());
    std::vector<int32_t> flow(_flow.size());
    bool ok = (_speed.empty() || _speedFile->readRow(sheet, row, speed.data())) &&
              (_flow.empty() || _flowFile->readRow(sheet, row, flow.data())) &&
              (_density.empty() || _densityFile->readRow(sheet, row, density.data()));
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
    return _allocated ? valueAt(_speed, index) : -1.0f;
}

float XgrnState::densityAt(int index) const
{
    return _allocated ? valueAt(_density, index) : -1.0f;
}

float XgrnState::flowAt(int index) const
{
    return _allocated ? valueAt(_flow, index) : -1.0f;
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
