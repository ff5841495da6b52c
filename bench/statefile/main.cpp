// Benchmark of the state-file reader.
//
//   statefile_bench [--columns N] [--sheets N] [--rows N] [--dir DIR]
//
// Writes a state file of N columns (10,000) and a day of demo sheets (720 sheets of 30 rows,
// about 860 MB) into a temporary folder, then opens and indexes it (several times, the file
// being in the page cache after the first) and reads 1,000 random rows, counting the read
// calls each row costs (from /proc/self/io). A second file of many small records shows the
// buffered indexing. The files are removed at the end.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "State3D.h"
#include "StateWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figures {
    double write = 0;
    double firstOpen = 0;
    double openMedian = 0;
    double openMin = 0;
    long indexReads = 0;
    int records = 0;
};

Figures openAndIndex(const std::string &path, statewriter::Day day, int repeats)
{
    Figures f;
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        // A touched file counts as changed: each open indexes it anew instead of sharing the
        // index of the open before.
        utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
        long before = readCalls();
        auto t0 = Clock::now();
        State3D<float> s(path.c_str());
        double t = secondsSince(t0);
        if (i == 0) {
            f.firstOpen = t;
            f.indexReads = readCalls() - before;
            for (int sheet = 0; sheet < day.sheets; ++sheet) f.records += s.nRecords(sheet);
        } else {
            times.push_back(t);
        }
    }
    f.openMedian = times.empty() ? f.firstOpen : median(times);
    f.openMin = times.empty() ? f.firstOpen : *std::min_element(times.begin(), times.end());
    return f;
}

}  // namespace

int main(int argc, char **argv)
{
    int columns = 10000;
    statewriter::Day day;
    day.sheets = 720;
    day.rows = 30;
    std::string parent = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--columns") == 0)
            columns = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--sheets") == 0)
            day.sheets = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--rows") == 0)
            day.rows = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--dir") == 0)
            parent = argv[i + 1];
    }
    if (columns < 1 || day.sheets < 1 || day.rows < 1) {
        fprintf(stderr, "statefile_bench: bad arguments\n");
        return 2;
    }

    std::string dirTemplate = parent + "/xzav-statefile-XXXXXX";
    std::vector<char> dirName(dirTemplate.begin(), dirTemplate.end());
    dirName.push_back('\0');
    if (!mkdtemp(dirName.data())) {
        perror("statefile_bench: mkdtemp");
        return 1;
    }
    std::string dir = dirName.data();
    std::string base = dir + "/bench";
    std::string path = base + ".spd";

    // The large file.
    std::vector<statewriter::Column> cols = statewriter::freewayColumns(columns);
    std::string error;
    auto t0 = Clock::now();
    if (!statewriter::writeFiles(base, cols, day, "s", error)) {
        fprintf(stderr, "statefile_bench: %s\n", error.c_str());
        return 1;
    }
    double writeTime = secondsSince(t0);
    double megabytes =
        (12.0 + static_cast<double>(day.sheets) * day.rows * (8.0 + 4.0 * columns)) / 1e6;

    Figures f = openAndIndex(path, day, 6);

    // 1,000 random rows.
    State3D<float> s(path.c_str());
    std::mt19937 random(12345);
    std::vector<float> row(static_cast<size_t>(columns));
    std::vector<float> speed(cols.size()), density(cols.size());
    std::vector<int32_t> flow(cols.size());
    const int reads = 1000;
    long before = readCalls();
    double checksum = 0;
    int wrong = 0;
    auto t1 = Clock::now();
    for (int i = 0; i < reads; ++i) {
        int sheet = static_cast<int>(random() % static_cast<unsigned>(day.sheets));
        int id = static_cast<int>(random() % static_cast<unsigned>(day.rows));
        if (!s.readRow(sheet, id, row.data())) ++wrong;
        checksum += row[static_cast<size_t>(i % columns)];
    }
    double readTime = secondsSince(t1);
    long rowReads = readCalls() - before;
    // Spot check of the values read against the writer's.
    for (int i = 0; i < 5; ++i) {
        int sheet = static_cast<int>(random() % static_cast<unsigned>(day.sheets));
        int id = static_cast<int>(random() % static_cast<unsigned>(day.rows));
        s.readRow(sheet, id, row.data());
        statewriter::values(cols, statewriter::rowTimeOfDay(day, sheet, id),
                            static_cast<uint32_t>(sheet * 131 + id), speed.data(), density.data(),
                            flow.data());
        if (memcmp(row.data(), speed.data(), 4 * speed.size()) != 0) ++wrong;
    }

    // Many small records: 64 columns, ten times the rows.
    statewriter::Day small = day;
    small.rows = day.rows * 10;
    std::string smallBase = dir + "/small";
    std::vector<statewriter::Column> smallCols = statewriter::freewayColumns(64);
    if (!statewriter::writeFiles(smallBase, smallCols, small, "s", error)) {
        fprintf(stderr, "statefile_bench: %s\n", error.c_str());
        return 1;
    }
    Figures g = openAndIndex(smallBase + ".spd", small, 6);
    double smallMegabytes =
        (12.0 + static_cast<double>(small.sheets) * small.rows * (8.0 + 4.0 * 64)) / 1e6;

    unlink(path.c_str());
    unlink((smallBase + ".spd").c_str());
    rmdir(dir.c_str());

    printf("state file: %d columns, %d sheets of %d rows, %d records, %.0f MB\n", columns,
           day.sheets, day.rows, f.records, megabytes);
    printf("  write:                 %.2f s (%.0f MB/s)\n", writeTime, megabytes / writeTime);
    printf("  open and index, first: %.2f ms, %ld read calls (%.2f per record)\n",
           1e3 * f.firstOpen, f.indexReads,
           f.records ? static_cast<double>(f.indexReads) / f.records : 0.0);
    printf("  open and index, cached: median %.2f ms, best %.2f ms\n", 1e3 * f.openMedian,
           1e3 * f.openMin);
    printf("  %d random rows:      %.2f ms, %.1f us per row, %.2f read calls per row (%ld bytes "
           "each)\n",
           reads, 1e3 * readTime, 1e6 * readTime / reads, static_cast<double>(rowReads) / reads,
           4L * columns);
    printf("small records: 64 columns, %d sheets of %d rows, %d records, %.0f MB\n", small.sheets,
           small.rows, g.records, smallMegabytes);
    printf("  open and index, first: %.2f ms, %ld read calls (%.3f per record)\n",
           1e3 * g.firstOpen, g.indexReads,
           g.records ? static_cast<double>(g.indexReads) / g.records : 0.0);
    printf("  open and index, cached: median %.2f ms, best %.2f ms\n", 1e3 * g.openMedian,
           1e3 * g.openMin);
    printf("checks: %s (checksum %.3f)\n", wrong ? "FAILED" : "ok", checksum);
    return wrong ? 1 : 0;
}
