#include <gtest/gtest.h>

#include "State3D.h"
#include "TestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the bytes of a state file in this machine's byte order.
class StateBytes {
public:
    StateBytes() = default;
    template <class T> StateBytes(T missing, int32_t columns, int32_t magic = 97227)
    {
        put(missing);
        put(columns);
        put(magic);
    }
    template <class T> StateBytes &record(int32_t time, int32_t id, const std::vector<T> &values)
    {
        put(time);
        put(id);
        for (T v : values) put(v);
        return *this;
    }
    template <class T> void put(T v)
    {
        char b[sizeof v];
        memcpy(b, &v, sizeof v);
        bytes.append(b, sizeof v);
    }
    std::string bytes;
};

void appendTo(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << bytes;
}

// Read calls of this process so far.
long readCalls()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscr:") return value;
    return -1;
}

// A file just written is shared only once its times are older than a clock tick.
void letSettle()
{
    usleep(300 * 1000);
}

int openDescriptors()
{
    int n = 0;
    DIR *d = opendir("/proc/self/fd");
    while (readdir(d)) ++n;
    closedir(d);
    return n;
}

// Times 0 (ids 0 1 2), 2 (ids 3 4) and 5 (id 1); three columns; value = 100 time + 10 id + column.
std::string sampleFile(const xzavtest::TempDir &dir)
{
    StateBytes f(-1.0f, 3);
    const int rows[][2] = {{0, 0}, {0, 1}, {0, 2}, {2, 3}, {2, 4}, {5, 1}};
    for (auto &r : rows) {
        float base = 100.0f * r[0] + 10.0f * r[1];
        f.record<float>(r[0], r[1], {base, base + 1, base + 2});
    }
    return dir.write("sample.spd", f.bytes);
}

TEST(State3D, LookupsOverTheSampleFile)
{
    xzavtest::TempDir dir;
    State3D<float> s(sampleFile(dir).c_str());
    EXPECT_EQ(s.nColumns(), 3);
    EXPECT_FLOAT_EQ(s.missingValue(), -1.0f);

    struct Case {
        int time;
        int id;
        int column;
        float value;
    } cases[] = {
        {0, 0, 0, 0.0f},     {0, 2, 2, 22.0f}, {2, 3, 1, 231.0f}, {2, 4, 2, 242.0f},
        {5, 1, 0, 510.0f},   {1, 0, 0, -1.0f},  // a time between two recorded times
        {0, 3, 0, -1.0f},   // id missing at time 0, though time 2 starts with it
        {6, 1, 0, -1.0f},   // beyond the last time
        {-1, 0, 0, -1.0f},  // before the first time
        {0, 1, -1, -1.0f},  // column outside the row
        {0, 1, 3, -1.0f},   // column outside the row (not the next record's data)
        {0, 1, 1000, -1.0f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(s.value(c.time, c.id, c.column), c.value)
            << "time " << c.time << " id " << c.id << " column " << c.column;

    struct Count {
        int time;
        int records;
        int lastId;
        int index;
    } counts[] = {{0, 3, 2, 0},   {2, 2, 4, 1},   {5, 1, 1, 2},
                  {1, 0, -1, -1}, {7, 0, -1, -1}, {-3, 0, -1, -1}};
    for (const Count &c : counts) {
        EXPECT_EQ(s.nRecords(c.time), c.records) << c.time;
        EXPECT_EQ(s.lastId(c.time), c.lastId) << c.time;
        EXPECT_EQ(s.timeIndex(c.time), c.index) << c.time;
    }

    EXPECT_EQ(s.recordOffset(0, 0), 12);
    EXPECT_EQ(s.recordOffset(2, 4), 12 + 4 * 20);
    EXPECT_EQ(s.recordOffset(2, 2), -1);

    float row[3];
    ASSERT_EQ(s.readRow(2, 3, row), row);
    EXPECT_FLOAT_EQ(row[0], 230.0f);
    EXPECT_FLOAT_EQ(row[2], 232.0f);
    EXPECT_EQ(s.readRow(2, 5, row), nullptr);
    std::unique_ptr<float[]> owned(s.readRow(5, 1, nullptr));
    ASSERT_TRUE(owned);
    EXPECT_FLOAT_EQ(owned[1], 511.0f);
}

TEST(State3D, IntegerFileAndHeaderOnly)
{
    xzavtest::TempDir dir;
    StateBytes flow(-7, 2);
    flow.record<int32_t>(3, 0, {1200, 1300}).record<int32_t>(3, 29, {900, 950});
    State3D<int32_t> f(dir.write("f.flw", flow.bytes).c_str());
    EXPECT_EQ(f.lastId(3), 29);
    EXPECT_EQ(f.nRecords(3), 2);
    EXPECT_EQ(f.value(3, 29, 1), 950);
    EXPECT_EQ(f.value(3, 28, 1), -7);

    // A header alone holds no record: any column count is possible.
    State3D<int32_t> wide(dir.write("w.flw", StateBytes(-7, 500000000).bytes).c_str());
    EXPECT_EQ(wide.nColumns(), 500000000);
    EXPECT_EQ(wide.value(0, 0, 0), -7);

    State3D<int32_t> empty(dir.write("e.flw", StateBytes(-7, 4).bytes).c_str());
    EXPECT_EQ(empty.nColumns(), 4);
    EXPECT_EQ(empty.value(0, 0, 0), -7);
    EXPECT_EQ(empty.nRecords(0), 0);
    EXPECT_EQ(empty.lastId(0), -1);
    EXPECT_EQ(empty.readRow(0, 0, nullptr), nullptr);
}

TEST(State3D, RecordCutShortIsPaddedWithTheMissingValue)
{
    xzavtest::TempDir dir;
    StateBytes f(-1.0f, 3);
    f.record<float>(0, 0, {1, 2, 3});
    f.put<int32_t>(1);
    f.put<int32_t>(7);
    f.put<float>(4.5f);
    f.bytes.append("\x01\x02", 2);  // half of the second value
    State3D<float> s(dir.write("cut.spd", f.bytes).c_str());
    EXPECT_EQ(s.nRecords(1), 1);
    float row[3] = {9, 9, 9};
    ASSERT_EQ(s.readRow(1, 7, row), row);
    EXPECT_FLOAT_EQ(row[0], 4.5f);
    EXPECT_FLOAT_EQ(row[1], -1.0f);
    EXPECT_FLOAT_EQ(row[2], -1.0f);
    EXPECT_FLOAT_EQ(s.value(1, 7, 0), 4.5f);
    EXPECT_FLOAT_EQ(s.value(1, 7, 1), -1.0f);
    EXPECT_FLOAT_EQ(s.value(1, 7, 2), -1.0f);

    // A head cut after its time is not a record yet.
    StateBytes g(-1.0f, 1);
    g.record<float>(0, 0, {1});
    g.put<int32_t>(1);
    State3D<float> h(dir.write("head.spd", g.bytes).c_str());
    EXPECT_EQ(h.nRecords(1), 0);
}

TEST(State3D, RecordsAppendedAfterOpening)
{
    xzavtest::TempDir dir;
    StateBytes f(0.0f, 2);
    f.record<float>(4, 0, {40, 41}).record<float>(4, 1, {42, 43});
    std::string path = dir.write("grow.spd", f.bytes);
    State3D<float> s(path.c_str());
    EXPECT_EQ(s.nRecords(4), 2);
    EXPECT_EQ(s.lastId(9), -1);

    // More records of the last time, a later time, and a head written in two steps.
    StateBytes more;
    more.record<float>(4, 2, {44, 45}).record<float>(9, 0, {90, 91});
    more.put<int32_t>(9);
    appendTo(path, more.bytes);

    EXPECT_FLOAT_EQ(s.value(9, 0, 1), 91.0f);
    EXPECT_EQ(s.nRecords(9), 1);
    EXPECT_EQ(s.nRecords(4), 3);
    EXPECT_FLOAT_EQ(s.value(4, 2, 0), 44.0f);

    StateBytes rest;
    rest.put<int32_t>(3);
    rest.put<float>(93.0f);
    rest.put<float>(94.0f);
    appendTo(path, rest.bytes);
    EXPECT_EQ(s.lastId(9), 3);
    EXPECT_FLOAT_EQ(s.value(9, 3, 1), 94.0f);
}

TEST(State3D, RecordsAppendedToAFileOpenedEmpty)
{
    xzavtest::TempDir dir;
    std::string path = dir.write("late.dsy", StateBytes(-1.0f, 1).bytes);
    State3D<float> s(path.c_str());
    EXPECT_EQ(s.nRecords(0), 0);
    StateBytes more;
    more.record<float>(0, 5, {3.5f});
    appendTo(path, more.bytes);
    EXPECT_FLOAT_EQ(s.value(0, 5, 0), 3.5f);
}

TEST(State3D, FirstRecordAtTimeMinusOne)
{
    xzavtest::TempDir dir;
    StateBytes f(-9.0f, 1);
    f.record<float>(-1, 0, {1}).record<float>(-1, 1, {2}).record<float>(0, 0, {3});
    State3D<float> s(dir.write("neg.spd", f.bytes).c_str());
    EXPECT_EQ(s.timeIndex(-1), 0);
    EXPECT_EQ(s.timeIndex(0), 1);
    EXPECT_EQ(s.nRecords(-1), 2);
    EXPECT_EQ(s.lastId(-1), 1);
    EXPECT_FLOAT_EQ(s.value(-1, 1, 0), 2.0f);
    EXPECT_FLOAT_EQ(s.value(0, 0, 0), 3.0f);
}

TEST(State3D, DestructorClosesTheFile)
{
    xzavtest::TempDir dir;
    std::string path = sampleFile(dir);
    int before = openDescriptors();
    for (int i = 0; i < 50; ++i) State3D<float> s(path.c_str());
    EXPECT_EQ(openDescriptors(), before);
}

TEST(State3D, OffsetsBeyondTwoGigabytes)
{
    // A sparse file: 3 records of 1 GiB each; only the heads and one value are written.
    xzavtest::TempDir dir;
    const int32_t columns = 1 << 28;
    const int64_t recordLength = 8 + 4 * static_cast<int64_t>(columns);
    std::string path = dir.write("big.spd", StateBytes(-1.0f, columns).bytes);
    int fd = open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    for (int32_t r = 0; r < 3; ++r) {
        int32_t head[2] = {r, 0};
        ASSERT_EQ(pwrite(fd, head, 8, 12 + r * recordLength), 8);
    }
    float v = 77.0f;
    off_t last = 12 + 2 * recordLength + 8 + 4 * static_cast<off_t>(columns - 1);
    ASSERT_EQ(pwrite(fd, &v, 4, last), 4);
    close(fd);

    State3D<float> s(path.c_str());
    EXPECT_EQ(s.recordOffset(2, 0), 12 + 2 * recordLength);
    EXPECT_FLOAT_EQ(s.value(2, 0, columns - 1), 77.0f);
    EXPECT_FLOAT_EQ(s.value(2, 0, columns - 2), 0.0f);
    EXPECT_EQ(s.nRecords(2), 1);
}

TEST(State3D, UnchangedFileIsIndexedOnce)
{
    // 60,000 records of one column: several buffered reads to index.
    xzavtest::TempDir dir;
    StateBytes f(-1.0f, 1);
    for (int32_t t = 0; t < 2000; ++t)
        for (int32_t id = 0; id < 30; ++id) f.record<float>(t, id, {float(t + id)});
    std::string path = dir.write("many.spd", f.bytes);
    letSettle();

    // Reading the counter itself costs read calls too.
    long counting = readCalls();
    counting = readCalls() - counting;

    long before = readCalls();
    State3D<float> first(path.c_str());
    EXPECT_GT(readCalls() - before - counting, 2);

    // The next reader of the unchanged file reads its header only.
    before = readCalls();
    State3D<float> second(path.c_str());
    EXPECT_EQ(readCalls() - before - counting, 1);
    EXPECT_EQ(second.nRecords(1999), 30);
    EXPECT_FLOAT_EQ(second.value(1999, 29, 0), 2028.0f);
    EXPECT_EQ(second.recordOffset(1000, 5), first.recordOffset(1000, 5));

    // Records appended later reach every reader that asks, each extending its own index,
    // and a new reader indexes the grown file anew.
    StateBytes more;
    more.record<float>(2000, 0, {7.5f});
    appendTo(path, more.bytes);
    EXPECT_FLOAT_EQ(first.value(2000, 0, 0), 7.5f);
    EXPECT_EQ(first.nRecords(2000), 1);
    EXPECT_FLOAT_EQ(second.value(2000, 0, 0), 7.5f);
    State3D<float> third(path.c_str());
    EXPECT_EQ(third.nRecords(2000), 1);
    EXPECT_EQ(third.nRecords(1999), 30);
}

TEST(State3D, FileRewrittenInPlaceIsIndexedAnew)
{
    xzavtest::TempDir dir;
    StateBytes f(-1.0f, 2);
    for (int32_t id = 0; id < 40; ++id) f.record<float>(0, id, {float(id), 0});
    std::string path = dir.write("rewritten.spd", f.bytes);
    letSettle();
    {
        State3D<float> warm(path.c_str());
    }

    struct Case {
        const char *what;
        StateBytes bytes;
        int records;  // at time 0
        int lastId;
        float value;  // of (0, 2, column 0)
    } cases[] = {
        {"fewer records", StateBytes(-1.0f, 2).record<float>(0, 2, {5, 5}), 1, 2, 5.0f},
        {"another width, same size",
         StateBytes(-2.0f, 158).record<float>(0, 9, std::vector<float>(158, 1.0f)), 1, 9, -2.0f},
        {"header only", StateBytes(-3.0f, 2), 0, -1, -3.0f},
    };
    for (Case &c : cases) {
        // The rewrite keeps the file (same inode), as a writer opening it for writing does.
        int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, c.bytes.bytes.data(), c.bytes.bytes.size()),
                  static_cast<ssize_t>(c.bytes.bytes.size()));
        close(fd);
        State3D<float> s(path.c_str());
        EXPECT_EQ(s.nRecords(0), c.records) << c.what;
        EXPECT_EQ(s.lastId(0), c.lastId) << c.what;
        EXPECT_FLOAT_EQ(s.value(0, 2, 0), c.value) << c.what;
        EXPECT_EQ(s.recordOffset(0, 39), -1) << c.what;
        letSettle();
        State3D<float> again(path.c_str());  // indexed once more, then shared
        EXPECT_EQ(again.nRecords(0), c.records) << c.what;
    }
}

using StateDeathTest = ::testing::Test;

TEST(StateDeathTest, BadFilesEndWithStatusOne)
{
    xzavtest::TempDir dir;
    auto swapped = [](int32_t v) {
        return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(v)));
    };
    struct Case {
        std::string name;
        std::string bytes;
        const char *message;
    } cases[] = {
        {"short.spd", StateBytes(0.0f, 3).bytes.substr(0, 10), "failed reading heading data"},
        {"empty.spd", "", "failed reading heading data"},
        {"swapped.spd", StateBytes(0.0f, swapped(3), swapped(97227)).bytes,
         "data format error or wrong architecture"},
        {"magic.spd", StateBytes(0.0f, 3, 97228).bytes, "data format error or wrong architecture"},
        {"zero.spd", StateBytes(0.0f, 0).bytes, "data format error or wrong architecture"},
        {"negative.spd", StateBytes(0.0f, -2).bytes + std::string(16, '\0'),
         "data format error or wrong architecture"},
        {"huge.spd", StateBytes(0.0f, 0x7fffffff).bytes + std::string(8, '\0'),
         "data format error or wrong architecture"},
        // More columns than the record data holds: refused before any row is made.
        {"wide.spd", StateBytes(0.0f, 500000000).bytes + std::string(4096, '\0'),
         "data format error or wrong architecture"},
        {"oneShort.spd", StateBytes(0.0f, 3).bytes + std::string(8 + 4 * 3 - 1, '\0'),
         "data format error or wrong architecture"},
    };
    for (const Case &c : cases) {
        std::string path = dir.write(c.name, c.bytes);
        std::string expected = "^State3D: " + std::string(c.message) + " \\(" + path + "\\)\\.\n$";
        EXPECT_EXIT(State3D<float> s(path.c_str()), ::testing::ExitedWithCode(1), expected)
            << c.name;
    }
    std::string missing = dir.path() + "/missing.flw";
    EXPECT_EXIT(State3D<int32_t> s(missing.c_str()), ::testing::ExitedWithCode(1),
                "^State3D: failed opening input file \\(" + missing + "\\)\\.\n$");
    EXPECT_EXIT(State3D<int32_t> s(dir.path().c_str()), ::testing::ExitedWithCode(1),
                "^State3D: failed reading heading data \\(" + dir.path() + "\\)\\.\n$");
}

}  // namespace
