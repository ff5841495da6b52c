// The allocator prepared for a large load: the expected size of a file's load, and memory taken
// while the heap's pages are faulted in beside the load keeps what was written to it.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "XzavHeap.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(HeapTest, ExpectedLoadOfAFile)
{
    xzavtest::TempDir dir;
    std::string file = dir.write("net.dat", std::string(1000, 'x'));
    std::string empty = dir.write("empty.dat", "");
    EXPECT_EQ(XzavHeap::expectedLoad(file.c_str()), 5000u);
    EXPECT_EQ(XzavHeap::expectedLoad(empty.c_str()), 0u);
    EXPECT_EQ(XzavHeap::expectedLoad(dir.path().c_str()), 0u);  // a directory
    EXPECT_EQ(XzavHeap::expectedLoad((dir.path() + "/missing.dat").c_str()), 0u);
    EXPECT_EQ(XzavHeap::expectedLoad(nullptr), 0u);
}

// Small and large blocks written during a prepared load, read back after it; a second
// preparation inside the load and a finish without one change nothing.
TEST(HeapTest, BlocksWrittenDuringAPreparedLoadKeepTheirContents)
{
    XzavHeap::finishLoad();
    XzavHeap::prepareLoad(size_t(96) << 20);
    XzavHeap::prepareLoad(size_t(96) << 20);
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
    XzavHeap::finishLoad();
    XzavHeap::finishLoad();
    size_t bad = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t k = 0; k < sizes[i]; k += 7)
            if (blocks[i][k] != 1 + i % 251) ++bad;
        std::free(blocks[i]);
    }
    EXPECT_EQ(bad, 0u);
}

}  // namespace
