// Where elements live: the network's own factories place them in blocks, derived factories
// make their own objects, and delete stays sound for both; the lanes' connection lists, kept
// inside the lane while short.
#include <gtest/gtest.h>

#include "GrnBlockStore.h"
#include "GrnCodeIndex.h"
#include "GrnTestNetwork.h"

#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(GrnStorage, LaneConnectionListsKeepTheirOrderPastTheInsideLimit)
{
    // 'u' adds an upstream lane, 'd' a downstream one (the next of the pool each time).
    const char *sequences[] = {"",      "u",     "d",     "uuuu",  "dddd",  "uudd",
                               "uuuuu", "ddddd", "ududu", "dddud", "uuudd", "uuuuuuuuuudddddddddd"};
    for (const char *seq : sequences) {
        GrnLane lane;
        std::vector<GrnLane> pool(20);
        std::vector<GrnLane *> up, dn;
        for (int i = 0; seq[i]; i++) {
            pool[i].setCode(100 + i);
            if (seq[i] == 'u') {
                lane.addUpLane(&pool[i]);
                up.push_back(&pool[i]);
            } else {
                lane.addDnLane(&pool[i]);
                dn.push_back(&pool[i]);
            }
        }
        SCOPED_TRACE(seq);
        ASSERT_EQ(lane.nUpLanes(), (int)up.size());
        ASSERT_EQ(lane.nDnLanes(), (int)dn.size());
        for (size_t i = 0; i < up.size(); i++) {
            EXPECT_EQ(lane.upLane((int)i), up[i]);
            EXPECT_TRUE(lane.hasUpLane(up[i]));
            EXPECT_FALSE(lane.hasDnLane(up[i]));
        }
        for (size_t i = 0; i < dn.size(); i++) {
            EXPECT_EQ(lane.dnLane((int)i), dn[i]);
            EXPECT_EQ(lane.findDnLane(dn[i]), dn[i]);
            EXPECT_EQ(lane.findUpLane(dn[i]), nullptr);
        }
        EXPECT_EQ(lane.lastUpLane(), up.empty() ? nullptr : up.back());
        EXPECT_EQ(lane.lastDnLane(), dn.empty() ? nullptr : dn.back());
    }
}

TEST(GrnStorage, OwnFactoriesUseBlocksAndDeleteFreesOnlyWhatNewMade)
{
    GrnNetwork *net = new GrnNetwork;
    std::vector<GenericObject *> made;
    for (int i = 0; i < 500; i++) {
        GrnLane *lane = net->newLane();
        EXPECT_TRUE(GrnBlockStore::contains(lane));
        // One lane with lists of its own, so that deleting it must free them.
        if (i == 7)
            for (int k = 0; k < 6; k++) lane->addDnLane(lane);
        made.push_back(lane);
    }
    // Made in creation order within a block.
    EXPECT_LT(static_cast<void *>(made[0]), static_cast<void *>(made[1]));
    made.push_back(net->newLabel());
    made.push_back(net->newNode());
    made.push_back(net->newLink());
    made.push_back(net->newSegment());
    made.push_back(net->newSensor());
    made.push_back(net->newSignal());
    made.push_back(net->newSurvStation());
    made.push_back(net->newCtrlStation());
    made.push_back(net->newTollBooth());
    for (GenericObject *e : made) EXPECT_TRUE(GrnBlockStore::contains(dynamic_cast<void *>(e)));

    // An object made with new is not in a block, also when its class is an element class.
    GrnLane *own = new GrnLane;
    EXPECT_FALSE(GrnBlockStore::contains(own));
    delete own;

    // Deleting an element from a block runs its destructor (freeing what it holds) and
    // leaves the block alone; the blocks go with the network.
    for (GenericObject *e : made) delete e;
    void *first = made[0];
    delete net;
    EXPECT_FALSE(GrnBlockStore::contains(first));
}

TEST(GrnStorage, AnnouncedCountsFillTheCurrentBlockThenOneMore)
{
    struct Case {
        std::size_t objectSize;
        int before;  // objects made before the count is announced
        long count;  // objects announced, then made
        int breaks;  // places where the next object does not follow the one before
    };
    const Case cases[] = {
        {64, 0, 1000, 0},     // a small block from the heap
        {128, 0, 40000, 0},   // large pages, beyond the largest growing block
        {72, 100, 50000, 1},  // after a started block, with a size that is no power of two
        {64, 10, 20, 0},      // fits into the current block: nothing changes
        {96, 5, 0, 0},        // nothing announced
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.objectSize * 1000000 + c.count);
        void *first = nullptr;
        {
            GrnBlockStore store(c.objectSize, 8);
            for (int i = 0; i < c.before; i++) first = store.allocate();
            store.reserve(c.count);
            char *previous = nullptr;
            int breaks = 0;
            std::vector<char *> made;
            for (long i = 0; i < c.count; i++) {
                char *p = static_cast<char *>(store.allocate());
                if (previous != nullptr && p != previous + c.objectSize) breaks++;
                // Every byte of the object can be written.
                std::memset(p, static_cast<int>(i % 251), c.objectSize);
                EXPECT_TRUE(GrnBlockStore::contains(p + c.objectSize - 1));
                previous = p;
                made.push_back(p);
                if (first == nullptr) first = p;
            }
            EXPECT_EQ(breaks, c.breaks);
            // What was written stays, although the pages of large blocks are mapped on another
            // thread meanwhile.
            long changed = 0;
            for (long i = 0; i < c.count; i++)
                for (std::size_t k = 0; k < c.objectSize; k++)
                    if (made[i][k] != static_cast<char>(i % 251)) changed++;
            EXPECT_EQ(changed, 0);
            // Objects after the announced ones still come.
            EXPECT_TRUE(GrnBlockStore::contains(store.allocate()));
        }
        EXPECT_FALSE(GrnBlockStore::contains(first));
    }
}

// Stores that go right after a large announcement, while their blocks' pages are still being
// mapped: nothing waits for long, and the blocks are gone.
TEST(GrnStorage, StoresGoneWhileTheirBlocksAreMapped)
{
    for (int i = 0; i < 6; i++) {
        void *p;
        {
            GrnBlockStore store(64, 8);
            store.reserve(1 << 20);  // 64 MiB
            p = store.allocate();
            std::memset(p, 1, 64);
        }
        EXPECT_FALSE(GrnBlockStore::contains(p));
    }
}

TEST(GrnStorage, DerivedFactoriesMakeTheirOwnObjects)
{
    GrnNetwork *net = new DrawableTestNetwork;
    GrnLane *lane = net->newLane();
    GrnSegment *segment = net->newSegment();
    GrnNode *node = net->newNode();
    GrnLink *link = net->newLink();
    EXPECT_NE(dynamic_cast<GrnDrawableLane *>(lane), nullptr);
    EXPECT_FALSE(GrnBlockStore::contains(dynamic_cast<void *>(lane)));
    EXPECT_FALSE(GrnBlockStore::contains(dynamic_cast<void *>(segment)));
    EXPECT_FALSE(GrnBlockStore::contains(dynamic_cast<void *>(node)));
    // Classes the derived network does not make itself still come from its blocks.
    EXPECT_TRUE(GrnBlockStore::contains(link));
    delete lane;
    delete segment;
    delete node;
    delete link;
    delete net;
}

TEST(GrnStorage, CodeIndexKeepsTheFirstPositionOfEveryCode)
{
    // Codes that share their low or high bits, extremes, and repeats, entered while the table
    // grows from empty.
    std::vector<int> codes = {0, INT_MAX, INT_MIN, -1, 1, 7, 7, 0, -1};
    for (int i = 0; i < 3000; i++) codes.push_back(i << 16);
    for (int i = 0; i < 3000; i++) codes.push_back(i * 1000 + 3);
    for (int i = 0; i < 3000; i++) codes.push_back(-i * 7);
    GrnCodeIndex index;
    EXPECT_EQ(index.find(7), -1);
    std::map<int, int> first;
    for (int i = 0; i < (int)codes.size(); i++) {
        index.insert(codes[i], i);
        first.emplace(codes[i], i);
        if (i == 100) index.reserve(50000);  // growing with entries in place
    }
    for (const auto &entry : first) EXPECT_EQ(index.find(entry.first), entry.second);
    for (int absent : {5, 1 << 30, -3, 3000 << 16}) EXPECT_EQ(index.find(absent), -1);
    index.clear();
    EXPECT_EQ(index.find(7), -1);
    index.insert(7, 3);
    EXPECT_EQ(index.find(7), 3);
}

TEST(GrnStorage, CodeIndexAgreesWithFirstWinsWhateverTheOrderOfCodesAndPositions)
{
    // (code, position) sequences: codes in order with and without gaps, lane-like codes,
    // descending codes, positions that skip or repeat, a code entered out of its run's pattern
    // and then again where it would fit, runs met again after others, negative codes.
    std::vector<std::vector<std::pair<int, int>>> cases;
    auto inOrder = [](int from, int step, int n, int position0) {
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < n; i++) v.push_back({from + i * step, position0 + i});
        return v;
    };
    cases.push_back(inOrder(0, 1, 1000, 0));
    cases.push_back(inOrder(111, 10, 1000, 0));
    cases.push_back(inOrder(5000, -1, 200, 0));
    cases.push_back(inOrder(-500, 3, 400, 0));
    cases.push_back({{3, 0}, {5, 2}, {4, 3}, {4, 1}, {6, 4}, {7, 3}, {31, 5}, {32, 6}, {30, 7}});
    cases.push_back({{10, 0}, {40, 1}, {11, 2}, {41, 3}, {12, 4}, {10, 9}, {13, 3}, {14, 5}});
    cases.push_back({{8, 7}, {9, 8}, {9, 0}, {8, 1}, {40, 2}, {33, 3}, {34, 4}, {33, 5}});
    std::vector<std::pair<int, int>> mixed;
    for (int i = 0; i < 5000; i++) mixed.push_back({(i * 7919) % 6007, i % 3 == 0 ? i : i / 2});
    cases.push_back(mixed);
    // Each with a small reservation and with one for all its codes (which may be sparser than
    // the reservation assumes).
    for (size_t n = 0; n < 2 * cases.size(); n++) {
        size_t c = n / 2;
        SCOPED_TRACE(n);
        GrnCodeIndex index;
        index.reserve(n % 2 == 0 ? 64 : static_cast<int>(cases[c].size()));
        std::map<int, int> first;
        for (const auto &entry : cases[c]) {
            index.insert(entry.first, entry.second);
            first.emplace(entry.first, entry.second);
        }
        for (const auto &entry : first) ASSERT_EQ(index.find(entry.first), entry.second);
        for (int code = -600; code < 12000; code++) {
            if (first.count(code) != 0) continue;
            ASSERT_EQ(index.find(code), -1) << code;
        }
    }
}

}  // namespace
