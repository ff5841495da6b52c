// Reader of one binary state file (speed ".spd", density ".dsy", flow ".flw").
//
// File layout, all fields 4 bytes in the byte order of this machine:
//     header:  missing value (T), column count N (int32), magic 97227 (int32)
//     records: time (int32), id (int32), N values (T), back to back from offset 12.
// Records come in non-decreasing order of time and, within one time, in ascending order of id.
//
// The reader indexes the record heads once when opened and answers lookups of one row or one
// value by (time, id) with one positioned read. Records appended to the file after it was
// opened are indexed by the first lookup that asks for a time at or beyond the last one indexed.
// The header and record index of a file are read once while the file is unchanged: readers
// opened later on the same unchanged file share them.
// Errors write "State3D: <message> (<file name>)." and end the program with status 1.
#pragma once

#include <stdint.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

// The header words and record index of one state file, as far as it was scanned.
struct State3DIndex {
    uint32_t missingBits = 0;  // the missing value's 4 bytes
    int32_t columns = 0;

    // Record index, in file order.
    std::vector<int32_t> recordTimes;
    std::vector<int32_t> recordIds;

    // Time index, one entry per distinct time in file order.
    std::vector<int64_t> timeFirst;  // position of its first record in the record index
    std::vector<int64_t> timeCount;  // its number of records
    std::vector<int32_t> times;      // the time
    std::vector<off_t> timeOffsets;  // file offset of its first record

    int lastTime = -1;        // the last time scanned
    bool scannedAny = false;  // false until the first record is indexed
    off_t scanOffset = 12;    // file offset of the next record not yet indexed

    // Bytes held, for the budget of the shared indexes.
    size_t bytes() const;
};

template <class T> class State3D {
public:
    // The magic number of the header.
    static constexpr int32_t MAGIC = 97227;

    // Opens the file, reads its header and indexes every complete record head. A file that
    // holds record data but not one whole record of the header's columns is refused as a
    // data format error.
    explicit State3D(const char *fileName_);
    // The same for a descriptor the caller opened read-only on the file; the reader owns it.
    State3D(const char *fileName_, int fd_);
    // Closes the file.
    ~State3D();

    State3D(const State3D &) = delete;
    State3D &operator=(const State3D &) = delete;

    // Indexes the records from the scan offset on whose time is at most limit_; returns the
    // number of records added.
    int scan(int limit_);

    // Position of the time in the time index, -1 when no record of that time is indexed.
    int timeIndex(int time_) const;

    // File offset of the record (time, id), scanning further when needed; -1 when absent.
    off_t recordOffset(int time_, int id_);

    // All N values of the record (time, id) into the buffer, or into a new array of N values
    // (released by the caller with delete[]) when the buffer is null. Values the file does not
    // hold (a record cut short) are the missing value. Null when the record is absent or the
    // file cannot be read.
    T *readRow(int time_, int id_, T *buffer_);

    // The value in the column (0 <= column < N) of the record (time, id); the missing value
    // when the record is absent, the column outside the row or the value not in the file.
    T value(int time_, int id_, int column_);

    // Number of records at the time, 0 when the time is absent.
    int nRecords(int time_);

    // Id of the last record at the time, -1 when the time is absent.
    int lastId(int time_);

    const char *fileName() const { return _fileName.c_str(); }
    int nColumns() const { return _nColumns; }
    T missingValue() const { return _missingValue; }

    // Writes "State3D: <message> (<file name>)." and a line end to the error stream; ends the
    // program with status 1 when fatal.
    void error(const char *message_, int fatal_) const;

private:
    // Finds the run [first, last) of indexed records at the time, scanning the file for
    // records that may still come. False when the time has no record.
    bool findRun(int time_, size_t &first_, size_t &last_);
    // Reads the time and id of the record head at the offset, through the scan buffer.
    bool readHead(off_t offset_, int32_t &time_, int32_t &id_);
    // Reads up to size bytes at the offset; returns the bytes read, -1 on a read error.
    ssize_t readAt(off_t offset_, void *buffer_, size_t size_) const;

    std::string _fileName;
    int _fd;
    T _missingValue;
    int _nColumns;

    // Shared with the readers of the same unchanged file; copied before this reader extends it.
    std::shared_ptr<State3DIndex> _index;

    int64_t _rowSize;       // 4 N
    int64_t _recordLength;  // 8 + 4 N

    // Scan buffer: file bytes [_bufferStart, _bufferStart + _bufferFill), valid during one scan.
    std::vector<char> _buffer;
    off_t _bufferStart;
    size_t _bufferFill;

    // Value buffer: file bytes [_valuesStart, _valuesStart + _valuesFill) read for single
    // values, so that values of neighbouring records cost one read; emptied by every scan that
    // finds records.
    std::vector<char> _values;
    off_t _valuesStart;
    size_t _valuesFill;
};

extern template class State3D<float>;
extern template class State3D<int32_t>;
