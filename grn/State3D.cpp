#include "State3D.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace {

const off_t kHeaderSize = 12;
const int64_t kHeadSize = 8;

// Record heads of records up to this length are read through a buffer of many records;
// longer records have their heads read one positioned read each, which costs less than
// reading the values in between.
const int64_t kBufferedRecordLength = 4096;
const size_t kScanBufferSize = 256 * 1024;

}  // namespace

template <class T>
State3D<T>::State3D(const char *fileName_)
    : _fileName(fileName_ ? fileName_ : ""), _fd(-1), _missingValue(T()), _nColumns(0),
      _lastTime(-1), _scannedAny(false), _rowSize(0), _recordLength(0), _scanOffset(kHeaderSize),
      _bufferStart(0), _bufferFill(0)
{
    static_assert(sizeof(T) == 4, "state file values are 4 bytes wide");

    _fd = open(_fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) error("failed opening input file", 1);

    unsigned char header[kHeaderSize];
    if (readAt(0, header, sizeof header) != static_cast<ssize_t>(sizeof header))
        error("failed reading heading data", 1);

    int32_t columns = 0;
    int32_t magic = 0;
    memcpy(&_missingValue, header, 4);
    memcpy(&columns, header + 4, 4);
    memcpy(&magic, header + 8, 4);

    // A wrong magic is also what a file written with the other byte order shows. A column
    // count that is not positive, or so large that a record's length no longer fits a 32-bit
    // size, cannot come from a valid file either.
    const int64_t maxColumns = (std::numeric_limits<int32_t>::max() - kHeadSize) / 4;
    if (magic != MAGIC || columns <= 0 || columns > maxColumns)
        error("data format error or wrong architecture", 1);

    _nColumns = columns;
    _rowSize = 4 * static_cast<int64_t>(columns);
    _recordLength = kHeadSize + _rowSize;
    _scanOffset = kHeaderSize;

    scan(std::numeric_limits<int32_t>::max());
}

template <class T> State3D<T>::~State3D()
{
    if (_fd >= 0) close(_fd);
}

template <class T> void State3D<T>::error(const char *message_, int fatal_) const
{
    fflush(stdout);
    fprintf(stderr, "State3D: %s (%s).\n", message_ ? message_ : "", _fileName.c_str());
    fflush(stderr);
    if (fatal_) exit(1);
}

template <class T> ssize_t State3D<T>::readAt(off_t offset_, void *buffer_, size_t size_) const
{
    char *out = static_cast<char *>(buffer_);
    size_t done = 0;
    while (done < size_) {
        ssize_t n = pread(_fd, out + done, size_ - done, offset_ + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

template <class T> bool State3D<T>::readHead(off_t offset_, int32_t &time_, int32_t &id_)
{
    unsigned char head[kHeadSize];
    if (_recordLength <= kBufferedRecordLength) {
        if (offset_ < _bufferStart ||
            offset_ + kHeadSize > _bufferStart + static_cast<off_t>(_bufferFill)) {
            if (_buffer.size() < kScanBufferSize) _buffer.resize(kScanBufferSize);
            ssize_t n = readAt(offset_, _buffer.data(), _buffer.size());
            _bufferStart = offset_;
            _bufferFill = n > 0 ? static_cast<size_t>(n) : 0;
            if (_bufferFill < static_cast<size_t>(kHeadSize)) return false;
        }
        memcpy(head, _buffer.data() + (offset_ - _bufferStart), kHeadSize);
    } else if (readAt(offset_, head, kHeadSize) != kHeadSize) {
        return false;
    }
    memcpy(&time_, head, 4);
    memcpy(&id_, head + 4, 4);
    return true;
}

template <class T> int State3D<T>::scan(int limit_)
{
    if (_scannedAny && limit_ < _lastTime) return 0;

    // The end of the file may have grown since the last scan: read it anew.
    _bufferFill = 0;

    int added = 0;
    int32_t time = 0;
    int32_t id = 0;
    while (readHead(_scanOffset, time, id) && time <= limit_) {
        if (!_scannedAny || time != _lastTime) {
            _timeFirst.push_back(static_cast<int64_t>(_recordTimes.size()));
            _timeCount.push_back(0);
            _times.push_back(time);
            _timeOffsets.push_back(_scanOffset);
            _lastTime = time;
            _scannedAny = true;
        }
        _recordTimes.push_back(time);
        _recordIds.push_back(id);
        ++_timeCount.back();
        _scanOffset += _recordLength;
        if (added < std::numeric_limits<int>::max()) ++added;
    }
    return added;
}

template <class T> int State3D<T>::timeIndex(int time_) const
{
    auto it = std::lower_bound(_times.begin(), _times.end(), time_);
    if (it == _times.end() || *it != time_) return -1;
    return static_cast<int>(it - _times.begin());
}

template <class T> bool State3D<T>::findRun(int time_, size_t &first_, size_t &last_)
{
    for (;;) {
        auto lo = std::lower_bound(_recordTimes.begin(), _recordTimes.end(), time_);
        auto hi = std::upper_bound(lo, _recordTimes.end(), time_);
        if (lo == hi) {
            // Absent, unless nothing later is indexed yet: then it may still be written.
            if (hi != _recordTimes.end() || scan(time_) == 0) return false;
            continue;
        }
        // The run reaches the end of the index: more records of the time may follow.
        if (hi == _recordTimes.end() && scan(time_) > 0) continue;
        first_ = static_cast<size_t>(lo - _recordTimes.begin());
        last_ = static_cast<size_t>(hi - _recordTimes.begin());
        return true;
    }
}

template <class T> off_t State3D<T>::recordOffset(int time_, int id_)
{
    size_t first = 0;
    size_t last = 0;
    if (!findRun(time_, first, last)) return -1;
    auto begin = _recordIds.begin() + static_cast<std::ptrdiff_t>(first);
    auto end = _recordIds.begin() + static_cast<std::ptrdiff_t>(last);
    auto it = std::lower_bound(begin, end, id_);
    if (it == end || *it != id_) return -1;
    // Records lie back to back from the end of the header, in index order.
    size_t position = static_cast<size_t>(it - _recordIds.begin());
    return kHeaderSize + static_cast<off_t>(position) * _recordLength;
}

template <class T> T *State3D<T>::readRow(int time_, int id_, T *buffer_)
{
    off_t offset = recordOffset(time_, id_);
    if (offset < 0) return nullptr;
    T *row = buffer_ ? buffer_ : new T[static_cast<size_t>(_nColumns)];
    ssize_t got = readAt(offset + kHeadSize, row, static_cast<size_t>(_rowSize));
    if (got < 0) {
        if (!buffer_) delete[] row;
        return nullptr;
    }
    for (int64_t i = got / 4; i < _nColumns; ++i) row[i] = _missingValue;
    return row;
}

template <class T> T State3D<T>::value(int time_, int id_, int column_)
{
    if (column_ < 0 || column_ >= _nColumns) return _missingValue;
    off_t offset = recordOffset(time_, id_);
    if (offset < 0) return _missingValue;
    T result;
    if (readAt(offset + kHeadSize + 4 * static_cast<off_t>(column_), &result, 4) != 4)
        return _missingValue;
    return result;
}

template <class T> int State3D<T>::nRecords(int time_)
{
    size_t first = 0;
    size_t last = 0;
    if (!findRun(time_, first, last)) return 0;
    size_t count = last - first;
    return count > static_cast<size_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(count);
}

template <class T> int State3D<T>::lastId(int time_)
{
    size_t first = 0;
    size_t last = 0;
    if (!findRun(time_, first, last)) return -1;
    return _recordIds[last - 1];
}

template class State3D<float>;
template class State3D<int32_t>;
