// The allocator prepared for a large load: the expected size of a file's load, and memory taken
// while the heap's pages are faulted in beside the load keeps what was written to it.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "GrnHeap.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(GrnHeap, ExpectedLoadOfAFile)
{
    xzavtest::TempDir dir;
    std::string file = dir.write("net.dat", std::string(1000, 'x'));
    std::string empty = dir.write("empty.dat", "");
    EXPECT_EQ(GrnHeap::expectedLoad(file.c_str()), 5000u);
    EXPECT_EQ(GrnHeap::expectedLoad(empty.c_str()), 0u);
    EXPECT_EQ(GrnHeap::expectedLoad(dir.path().c_str()), 0u);  // a directory
    EXPECT_EQ(GrnHeap::expectedLoad((dir.path() + "/missing.dat").c_str()), 0u);
    EXPECT_EQ(GrnHeap::expectedLoad(nullptr), 0u);
}

// Small and large blocks written during a prepared load, read back after it; a preparation
// inside the load ends with its own finish, and a finish without one changes nothing.
TEST(GrnHeap, BlocksWrittenDuringAPreparedLoadKeepTheirContents)
{
    GrnHeap::finishLoad();
    GrnHeap::prepareLoad(size_t(96) << 20);
    GrnHeap::prepareLoad(size_t(96) << 20);
    std::vector<unsigned char *> blocks;
    std::vector<size_t> sizes;
    for (int i = 0; i < 400000; ++i) {
        size_t n = i % 1000 == 999 ? size_t(200000) : size_t(16 + i % 240);
        unsigned char *p = static_cast<unsigned char *>(std::malloc(n));
        ASSERT_NE(p, nullptr);
        std::memset(p, 1 + i % 251, n);
        blocks.push_back(p);
        sizes.push_back(n);
    }
    GrnHeap::finishLoad();
    GrnHeap::finishLoad();
    size_t bad = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t k = 0; k < sizes[i]; k += 7)
            if (blocks[i][k] != 1 + i % 251) ++bad;
        std::free(blocks[i]);
    }
    EXPECT_EQ(bad, 0u);
}

}  // namespace
