#include <gtest/gtest.h>

#include "GrnNetwork.h"
#include "GrnParser.h"
#include "State3D.h"
#include "StateWriter.h"
#include "TestSupport.h"
#include "XzavDemoParam.h"
#include "XzavParams.h"
#include "XzavParser.h"

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string built(const std::string &name)
{
    return std::string(XZAV_BINARY_DIR) + "/" + name;
}

TEST(StateWriter, FilesReadBackThroughTheReader)
{
    xzavtest::TempDir dir;
    std::vector<statewriter::Column> cols = statewriter::freewayColumns(7);
    statewriter::Day day;
    day.sheets = 4;
    day.rows = 5;
    std::string error;
    ASSERT_TRUE(statewriter::writeFiles(dir.path() + "/w", cols, day, "sdf", error)) << error;

    State3D<float> spd((dir.path() + "/w.spd").c_str());
    State3D<float> dsy((dir.path() + "/w.dsy").c_str());
    State3D<int32_t> flw((dir.path() + "/w.flw").c_str());
    EXPECT_EQ(spd.nColumns(), 7);
    EXPECT_EQ(flw.lastId(3), 4);
    EXPECT_EQ(flw.nRecords(3), 5);
    EXPECT_EQ(flw.nRecords(4), 0);

    std::vector<float> speed(7), density(7);
    std::vector<int32_t> flow(7);
    statewriter::values(cols, statewriter::rowTimeOfDay(day, 2, 3), 2 * 131 + 3, speed.data(),
                        density.data(), flow.data());
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(spd.value(2, 3, c), speed[c]);
        EXPECT_EQ(dsy.value(2, 3, c), density[c]);
        EXPECT_EQ(flw.value(2, 3, c), flow[c]);
    }
    // Row k of sheet s shows start + k / (rows - 1) x (s x period + predict).
    EXPECT_DOUBLE_EQ(statewriter::rowTimeOfDay(day, 2, 4), 7 * 3600 + 120 + 2 * 120 + 1800);
    EXPECT_DOUBLE_EQ(statewriter::rowTimeOfDay(day, 0, 0), 7 * 3600 + 120);
}

TEST(StateWriter, NightFreeFlowAndMorningQueueGrowingUpstream)
{
    const int n = 50;
    std::vector<statewriter::Column> cols = statewriter::freewayColumns(n);
    std::vector<float> speed(n), density(n);
    std::vector<int32_t> flow(n);

    statewriter::values(cols, 3 * 3600, 1, speed.data(), density.data(), flow.data());
    for (int c = 0; c < n; ++c) EXPECT_NEAR(speed[c], 65.0f, 0.01f) << c;

    // Eastbound columns run downstream: the queue stands at the east end and reaches further
    // upstream as the morning peak builds.
    auto congested = [&](double timeOfDay) {
        statewriter::values(cols, timeOfDay, 1, speed.data(), density.data(), flow.data());
        int k = 0;
        for (int c = 0; c < n; ++c)
            if (speed[c] < 40.0f) ++k;
        return k;
    };
    int early = congested(7 * 3600);
    int peak = congested(8 * 3600);
    EXPECT_GT(early, 0);
    EXPECT_GT(peak, early);
    statewriter::values(cols, 8 * 3600, 1, speed.data(), density.data(), flow.data());
    EXPECT_LT(speed[n - 1], 40.0f);
    EXPECT_GT(speed[0], 60.0f);
    EXPECT_GT(density[n - 1], density[0]);
}

TEST(StateSample, BuiltFilesMatchTheSampleNetwork)
{
    int segments = 0;
    {
        xzavtest::Capture out(1);
        GrnParser parser(xzavtest::sourcePath("data/corridor.dat").c_str());
        parser.parse(GrnNetwork::the());
        segments = GrnNetwork::the()->nSegments();
    }
    ASSERT_GT(segments, 0);

    State3D<float> spd(built("corridor.spd").c_str());
    State3D<float> dsy(built("corridor.dsy").c_str());
    State3D<int32_t> flw(built("corridor.flw").c_str());
    EXPECT_EQ(spd.nColumns(), segments);
    EXPECT_EQ(dsy.nColumns(), segments);
    EXPECT_EQ(flw.nColumns(), segments);
    EXPECT_EQ(flw.lastId(0), 29);
    EXPECT_EQ(flw.lastId(719), 29);
    EXPECT_EQ(flw.nRecords(720), 0);
    std::unique_ptr<float[]> row(spd.readRow(100, 7, nullptr));
    ASSERT_TRUE(row);
    for (int c = 0; c < segments; ++c) {
        EXPECT_GT(row[c], 0.0f);
        EXPECT_LT(row[c], 100.0f);
    }
}

TEST(StateSample, SampleInitFileNamesTheSampleFiles)
{
    xzavtest::Capture out(1);
    xzavtest::Capture err(2);
    XzavParser parser(built("corridor.init").c_str());
    EXPECT_EQ(parser.parse(XzavParams::the(), XzavDemoParam::the()), 0);
    EXPECT_EQ(err.text(), "");
    XzavParams *p = XzavParams::the();
    EXPECT_STREQ(p->networkFileName(), "corridor.dat");
    ASSERT_EQ(p->state3dEntriesNum(), 1);
    EXPECT_STREQ(p->state3dEntry(0).c_str(), "corridor");
    XzavDemoParam *d = XzavDemoParam::the();
    EXPECT_EQ(d->start().hour(), 7);
    EXPECT_EQ(d->start().minute(), 2);
    EXPECT_EQ(d->predict(), 1800u);
    EXPECT_EQ(d->updatePeriod(), 120u);
}

}  // namespace
