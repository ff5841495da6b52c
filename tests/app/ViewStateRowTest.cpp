// The state-file row a network view shows for a time, the state list's item texts and the
// colours of segment-chart curves: plain arithmetic, no display.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "XgrnDrawingWindow.h"
#include "XgrnSegChartWindow.h"

#include <stdint.h>
#include <string.h>

#include <random>
#include <string>

namespace {

// A state file of one sheet: rows 0 .. rows-1 of two columns, value 10 row + column.
std::string stateBytes(int32_t columns, int rows)
{
    std::string b;
    auto put = [&b](const void *p) { b.append(static_cast<const char *>(p), 4); };
    float missing = -1.0f;
    int32_t magic = 97227, zero = 0;
    put(&missing);
    put(&columns);
    put(&magic);
    for (int32_t k = 0; k < rows; ++k) {
        put(&zero);
        put(&k);
        for (int32_t c = 0; c < columns; ++c) {
            float v = 10.0f * k + c;
            put(&v);
        }
    }
    return b;
}

const long kMin = 60, kHour = 3600;

TEST(ViewStateRow, SheetAndRowForATime)
{
    const long start = 7 * kHour + 2 * kMin;  // demo start 07:02:00
    struct {
        long predictionStart, predictionEnd, period, t, rows;
        long sheet, row;
    } cases[] = {
        // Prediction 07:06-08:06, period 120 s: sheet 2; 07:34 of 30 rows is row 15.
        {7 * kHour + 6 * kMin, 8 * kHour + 6 * kMin, 120, 7 * kHour + 34 * kMin, 30, 2, 15},
        // A prediction starting before the demo start gives a negative sheet (the caller
        // reports it and uses 0).
        {7 * kHour, 8 * kHour, 120, 7 * kHour + 34 * kMin, 30, -1, 16},
        // Guards: no period, an end not after the start, times outside the span, no rows.
        {7 * kHour + 6 * kMin, 8 * kHour + 6 * kMin, 0, 7 * kHour + 34 * kMin, 30, 0, 15},
        {7 * kHour + 6 * kMin, start, 120, 7 * kHour + 34 * kMin, 30, 2, 0},
        {7 * kHour + 6 * kMin, 8 * kHour + 6 * kMin, 120, 6 * kHour, 30, 2, 0},
        {7 * kHour + 6 * kMin, 8 * kHour + 6 * kMin, 120, 9 * kHour, 30, 2, 30},
        {7 * kHour + 6 * kMin, 8 * kHour + 6 * kMin, 120, 7 * kHour + 34 * kMin, -1, 2, 0},
    };
    for (auto &c : cases) {
        EXPECT_EQ(xgrnSheetFor(c.predictionStart, start, c.period), c.sheet) << c.t;
        EXPECT_EQ(xgrnRowFor(c.t, start, c.predictionEnd, c.rows), c.row) << c.t;
    }
}

TEST(ViewStateRow, ListItemsAndCurveColours)
{
    EXPECT_EQ(xgrnState3dListItem("runs/day1/base"), "  base  ");
    EXPECT_EQ(xgrnState3dListItem("/base"), "  /base  ");
    EXPECT_EQ(xgrnState3dListItem("corridor"), "  corridor  ");
    EXPECT_STREQ(xgrnBaseNameTail("/data/i3d-one"), "i3d-one");
    EXPECT_STREQ(xgrnBaseNameTail("plain"), "plain");
    // The first and the last ramp colour for two curves; the first for a single one.
    EXPECT_FLOAT_EQ(xgrnCurveFraction(0, 2), 0.0f);
    EXPECT_FLOAT_EQ(xgrnCurveFraction(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(xgrnCurveFraction(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(xgrnCurveFraction(1, 3), 0.5f);
}

TEST(ViewStateRow, SegmentSeriesFromTheFirstSheet)
{
    // The sample's state files, written by the build: 30 rows a sheet.
    XgrnSegmentSeries s = xgrnReadSegmentSeries(XZAV_BINARY_DIR "/corridor", 0);
    ASSERT_EQ(s.row.size(), 30u);
    ASSERT_EQ(s.flow.size(), 30u);
    EXPECT_FLOAT_EQ(s.row[29], 29.0f);
    for (size_t k = 0; k < s.flow.size(); ++k) {
        EXPECT_GE(s.flow[k], 0.0f) << k;
        EXPECT_GE(s.speed[k], 0.0f) << k;
    }
    // Missing files: no rows, no crash.
    EXPECT_TRUE(xgrnReadSegmentSeries(XZAV_BINARY_DIR "/no-such-state", 0).row.empty());
}

TEST(ViewStateRowDeathTest, ChartOverABadEntryEndsNamingItsFile)
{
    xzavtest::TempDir dir;
    for (const char *ext : {".spd", ".dsy", ".flw"})
        dir.write(std::string("good") + ext, stateBytes(2, 3));
    std::string good = dir.path() + "/good";
    XgrnSegmentSeries s = xgrnReadSegmentSeries(good.c_str(), 1);
    ASSERT_EQ(s.row.size(), 3u);
    EXPECT_FLOAT_EQ(s.speed[2], 21.0f);

    // Entries whose header declares no or a negative number of columns, in each of the files.
    struct Case {
        const char *ext;
        int32_t columns;
    } cases[] = {{".spd", 0}, {".dsy", -1}, {".flw", -2147483647 - 1}};
    for (const Case &c : cases) {
        std::string base = dir.path() + "/bad" + std::to_string(c.columns);
        for (const char *ext : {".spd", ".dsy", ".flw"})
            dir.write("bad" + std::to_string(c.columns) + ext,
                      strcmp(ext, c.ext) == 0 ? stateBytes(c.columns, 0) + std::string(24, '\0')
                                              : stateBytes(2, 3));
        EXPECT_EXIT(xgrnReadSegmentSeries(base.c_str(), 0), ::testing::ExitedWithCode(1),
                    "^State3D: data format error or wrong architecture \\(" + base + c.ext +
                        "\\)\\.\n$")
            << c.ext;
    }

    // A file overwritten with random bytes after a chart read it.
    std::mt19937 random(26);
    std::string noise(stateBytes(2, 3).size(), '\0');
    for (char &ch : noise) ch = static_cast<char>(random());
    dir.write("good.dsy", noise);
    EXPECT_EXIT(xgrnReadSegmentSeries(good.c_str(), 0), ::testing::ExitedWithCode(1),
                "^State3D: data format error or wrong architecture \\(" + good + ".dsy\\)\\.\n$");
}

}  // namespace
