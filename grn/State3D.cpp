#include "State3D.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <limits>
#include <list>
#include <map>

namespace {

const off_t kHeaderSize = 12;
const int64_t kHeadSize = 8;

// Record heads of records up to this length are read through a buffer of many records;
// longer records have their heads read one positioned read each, which costs less than
// reading the values in between.
const int64_t kBufferedRecordLength = 4096;
const size_t kScanBufferSize = 256 * 1024;
// Single values are read through a buffer of this size.
const size_t kValueBufferSize = 8 * 1024;

// The indexes of the files read so far, by file name. An entry is used only while the file's
// identity, size and change times are those it was scanned at and its header reads the same;
// the least recently used entries go when the indexes exceed the budget.
class IndexCache {
public:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        struct timespec modified = {0, 0};
        struct timespec changed = {0, 0};
    };

    static Stamp stampOf(const struct stat &st)
    {
        Stamp s;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        s.modified = st.st_mtim;
        s.changed = st.st_ctim;
        return s;
    }

    static bool same(const Stamp &a, const Stamp &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size &&
               sameTime(a.modified, b.modified) && sameTime(a.changed, b.changed);
    }

    static bool sameTime(const struct timespec &a, const struct timespec &b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }

    static IndexCache &the()
    {
        // Never destroyed: readers may end the program from inside a lookup.
        static IndexCache *cache = new IndexCache;
        return *cache;
    }

    std::shared_ptr<State3DIndex> find(const std::string &name, const Stamp &stamp,
                                       const unsigned char *header)
    {
        auto it = _entries.find(name);
        if (it == _entries.end()) return nullptr;
        Entry &e = it->second;
        if (!same(e.stamp, stamp) || memcmp(e.header, header, kHeaderBytes) != 0) {
            forget(it);
            return nullptr;
        }
        _order.splice(_order.begin(), _order, e.position);
        return e.index;
    }

    // Keeps the index of a file scanned from the stamp on. A file changed shortly before the
    // scan began is not kept: a later change within the same tick of the file system's clock
    // could leave its times as they were.
    void keep(const std::string &name, const Stamp &stamp, const unsigned char *header,
              const std::shared_ptr<State3DIndex> &index, const struct timespec &scanStart)
    {
        auto old = _entries.find(name);
        if (old != _entries.end()) forget(old);
        if (!settled(stamp.modified, scanStart) || !settled(stamp.changed, scanStart)) return;
        size_t bytes = index->bytes();
        if (bytes > kBudget) return;
        while (_bytes + bytes > kBudget && !_order.empty()) forget(_entries.find(_order.back()));
        _order.push_front(name);
        Entry &e = _entries[name];
        e.stamp = stamp;
        memcpy(e.header, header, kHeaderBytes);
        e.index = index;
        e.bytes = bytes;
        e.position = _order.begin();
        _bytes += bytes;
    }

private:
    static const size_t kHeaderBytes = 12;
    static const size_t kBudget = size_t(512) << 20;

    struct Entry {
        Stamp stamp;
        unsigned char header[kHeaderBytes];
        std::shared_ptr<State3DIndex> index;
        size_t bytes = 0;
        std::list<std::string>::iterator position;
    };

    static bool settled(const struct timespec &fileTime, const struct timespec &scanStart)
    {
        const int64_t margin = 100 * 1000 * 1000;  // nanoseconds, well above a clock tick
        int64_t file = int64_t(fileTime.tv_sec) * 1000000000 + fileTime.tv_nsec;
        int64_t start = int64_t(scanStart.tv_sec) * 1000000000 + scanStart.tv_nsec;
        return file < start - margin;
    }

    void forget(std::map<std::string, Entry>::iterator it)
    {
        _bytes -= it->second.bytes;
        _order.erase(it->second.position);
        _entries.erase(it);
    }

    std::map<std::string, Entry> _entries;
    std::list<std::string> _order;  // most recently used first
    size_t _bytes = 0;
};

}  // namespace

size_t State3DIndex::bytes() const
{
    return sizeof *this + recordTimes.capacity() * sizeof(int32_t) +
           recordIds.capacity() * sizeof(int32_t) + timeFirst.capacity() * sizeof(int64_t) +
           timeCount.capacity() * sizeof(int64_t) + times.capacity() * sizeof(int32_t) +
           timeOffsets.capacity() * sizeof(off_t);
}

template <class T> State3D<T>::State3D(const char *fileName_) : State3D(fileName_, -1) {}

template <class T>
State3D<T>::State3D(const char *fileName_, int fd_)
    : _fileName(fileName_ ? fileName_ : ""), _fd(-1), _missingValue(T()), _nColumns(0), _rowSize(0),
      _recordLength(0), _bufferStart(0), _bufferFill(0), _valuesStart(0), _valuesFill(0)
{
    static_assert(sizeof(T) == 4, "state file values are 4 bytes wide");

    _fd = fd_ >= 0 ? fd_ : open(_fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) error("failed opening input file", 1);

    struct stat before;
    bool stamped = fstat(_fd, &before) == 0;

    unsigned char header[kHeaderSize];
    if (readAt(0, header, sizeof header) != static_cast<ssize_t>(sizeof header))
        error("failed reading heading data", 1);

    IndexCache::Stamp stamp = IndexCache::stampOf(before);
    if (stamped && S_ISREG(before.st_mode))
        _index = IndexCache::the().find(_fileName, stamp, header);
    if (_index) {
        memcpy(&_missingValue, &_index->missingBits, 4);
        _nColumns = _index->columns;
        _rowSize = 4 * static_cast<int64_t>(_nColumns);
        _recordLength = kHeadSize + _rowSize;
        return;
    }

    int32_t columns = 0;
    int32_t magic = 0;
    memcpy(&_missingValue, header, 4);
    memcpy(&columns, header + 4, 4);
    memcpy(&magic, header + 8, 4);

    // A wrong magic is also what a file written with the other byte order shows. A column
    // count that is not positive, or so large that a record's length no longer fits a 32-bit
    // size, cannot come from a valid file either; nor can one whose first record is longer
    // than the record data the file holds.
    const int64_t maxColumns = (std::numeric_limits<int32_t>::max() - kHeadSize) / 4;
    if (magic != MAGIC || columns <= 0 || columns > maxColumns)
        error("data format error or wrong architecture", 1);
    _nColumns = columns;
    _rowSize = 4 * static_cast<int64_t>(columns);
    _recordLength = kHeadSize + _rowSize;
    if (stamped && before.st_size > kHeaderSize && before.st_size - kHeaderSize < _recordLength)
        error("data format error or wrong architecture", 1);

    struct timespec scanStart = {0, 0};
    clock_gettime(CLOCK_REALTIME, &scanStart);
    _index = std::make_shared<State3DIndex>();
    memcpy(&_index->missingBits, header, 4);
    _index->columns = columns;
    _index->scanOffset = kHeaderSize;
    scan(std::numeric_limits<int32_t>::max());

    // Kept for the next reader only when the file did not change while it was scanned.
    struct stat after;
    if (stamped && S_ISREG(before.st_mode) && fstat(_fd, &after) == 0) {
        if (IndexCache::same(IndexCache::stampOf(after), stamp))
            IndexCache::the().keep(_fileName, stamp, header, _index, scanStart);
    }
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
    if (_index->scannedAny && limit_ < _index->lastTime) return 0;

    // The end of the file may have grown since the last scan: read it anew.
    _bufferFill = 0;

    int added = 0;
    int32_t time = 0;
    int32_t id = 0;
    while (readHead(_index->scanOffset, time, id) && time <= limit_) {
        // The index may be shared with other readers: this one extends its own copy.
        if (_index.use_count() > 1) _index = std::make_shared<State3DIndex>(*_index);
        State3DIndex &x = *_index;
        if (!x.scannedAny || time != x.lastTime) {
            x.timeFirst.push_back(static_cast<int64_t>(x.recordTimes.size()));
            x.timeCount.push_back(0);
            x.times.push_back(time);
            x.timeOffsets.push_back(x.scanOffset);
            x.lastTime = time;
            x.scannedAny = true;
        }
        x.recordTimes.push_back(time);
        x.recordIds.push_back(id);
        ++x.timeCount.back();
        x.scanOffset += _recordLength;
        _valuesFill = 0;
        if (added < std::numeric_limits<int>::max()) ++added;
    }
    return added;
}

template <class T> int State3D<T>::timeIndex(int time_) const
{
    const std::vector<int32_t> &times = _index->times;
    auto it = std::lower_bound(times.begin(), times.end(), time_);
    if (it == times.end() || *it != time_) return -1;
    return static_cast<int>(it - times.begin());
}

template <class T> bool State3D<T>::findRun(int time_, size_t &first_, size_t &last_)
{
    for (;;) {
        // A scan may replace the index: take its list anew each round.
        const std::vector<int32_t> &times = _index->recordTimes;
        auto lo = std::lower_bound(times.begin(), times.end(), time_);
        auto hi = std::upper_bound(lo, times.end(), time_);
        if (lo == hi) {
            // Absent, unless nothing later is indexed yet: then it may still be written.
            if (hi != times.end() || scan(time_) == 0) return false;
            continue;
        }
        // The run reaches the end of the index: more records of the time may follow.
        if (hi == times.end() && scan(time_) > 0) continue;
        first_ = static_cast<size_t>(lo - times.begin());
        last_ = static_cast<size_t>(hi - times.begin());
        return true;
    }
}

template <class T> off_t State3D<T>::recordOffset(int time_, int id_)
{
    size_t first = 0;
    size_t last = 0;
    if (!findRun(time_, first, last)) return -1;
    const std::vector<int32_t> &ids = _index->recordIds;
    auto begin = ids.begin() + static_cast<std::ptrdiff_t>(first);
    auto end = ids.begin() + static_cast<std::ptrdiff_t>(last);
    auto it = std::lower_bound(begin, end, id_);
    if (it == end || *it != id_) return -1;
    // Records lie back to back from the end of the header, in index order.
    size_t position = static_cast<size_t>(it - ids.begin());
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
    off_t at = offset + kHeadSize + 4 * static_cast<off_t>(column_);
    if (at < _valuesStart || at + 4 > _valuesStart + static_cast<off_t>(_valuesFill)) {
        if (_values.size() < kValueBufferSize) _values.resize(kValueBufferSize);
        ssize_t n = readAt(at, _values.data(), _values.size());
        _valuesStart = at;
        _valuesFill = n > 0 ? static_cast<size_t>(n) : 0;
        if (_valuesFill < 4) return _missingValue;
    }
    T result;
    memcpy(&result, _values.data() + (at - _valuesStart), 4);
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
    return _index->recordIds[last - 1];
}

template class State3D<float>;
template class State3D<int32_t>;
