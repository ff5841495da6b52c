#include <gtest/gtest.h>

#include <errno.h>
#include <string.h>

#include <vector>

#include "BaseList.h"
#include "BaseString.h"
#include "TestSupport.h"

struct Thing {
    int value = 0;
};

namespace {

// Exposes the count so that the slots beyond it can be read back.
template <class T> class OpenList : public BaseList<T> {
public:
    using BaseList<T>::BaseList;
    using BaseList<T>::setCount;
};

TEST(BaseList, CapacityDoublesFromTwo)
{
    BaseList<int> list;
    EXPECT_EQ(0, list.capacity());
    const int expected[] = {2, 2, 4, 4, 8, 8, 8, 8, 16, 16};
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(list.append(i * 10));
        EXPECT_EQ(i + 1, list.count());
        EXPECT_EQ(expected[i], list.capacity()) << "after element " << i + 1;
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i * 10, list[i]);
}

TEST(BaseList, ConstructorCapacity)
{
    BaseList<int> four(4);
    EXPECT_EQ(4, four.capacity());
    EXPECT_EQ(0, four.count());
    BaseList<int> negative(-3);
    EXPECT_EQ(0, negative.capacity());
    // Preallocated slots are taken before the list grows.
    for (int i = 0; i < 4; ++i) four.append(i);
    EXPECT_EQ(4, four.capacity());
    four.append(4);
    EXPECT_EQ(8, four.capacity());
}

TEST(BaseList, RemovalShrinksByHalf)
{
    BaseList<int> list;
    list.append(1);
    list.append(2);
    list.append(3);
    ASSERT_EQ(4, list.capacity());
    struct Step {
        int index;
        int count;
        int capacity;
    };
    const Step steps[] = {{0, 2, 2}, {1, 1, 1}, {0, 0, 0}};
    for (const Step &s : steps) {
        EXPECT_TRUE(list.removeAt(s.index));
        EXPECT_EQ(s.count, list.count());
        EXPECT_EQ(s.capacity, list.capacity());
    }
    // Appending after the shrink grows by the append rule again.
    list.append(7);
    EXPECT_EQ(2, list.capacity());
    EXPECT_EQ(7, list[0]);
}

TEST(BaseList, RemovalKeepsCapacityWhileMoreThanHalfUsed)
{
    BaseList<int> list;
    for (int i = 0; i < 8; ++i) list.append(i);
    ASSERT_EQ(8, list.capacity());
    // 8 -> 7 -> 6 -> 5 keep 8 slots; the removal that leaves 4 halves them.
    const int capacities[] = {8, 8, 8, 4, 4, 2, 1, 0};
    for (int c : capacities) {
        ASSERT_TRUE(list.removeAt(list.count() - 1));
        EXPECT_EQ(c, list.capacity()) << "count " << list.count();
    }
}

TEST(BaseList, BadRemovalsChangeNothing)
{
    BaseList<int> empty;
    EXPECT_FALSE(empty.removeAt(0));
    EXPECT_FALSE(empty.remove(5));

    BaseList<int> one;
    one.append(42);
    for (int index : {1, -1}) {
        EXPECT_FALSE(one.removeAt(index));
        EXPECT_EQ(1, one.count());
        EXPECT_EQ(42, one[0]);
    }

    BaseList<int> three;
    for (int v : {1, 2, 3}) three.append(v);
    EXPECT_FALSE(three.removeAt(3));
    EXPECT_FALSE(three.remove(9));
    EXPECT_EQ(3, three.count());
    EXPECT_EQ(4, three.capacity());
}

TEST(BaseList, RemoveTakesTheFirstEqualElement)
{
    BaseList<int> list;
    for (int v : {5, 7, 5, 9}) list.append(v);
    EXPECT_EQ(0, list.find(5));
    EXPECT_EQ(-1, list.find(6));
    EXPECT_TRUE(list.remove(5));
    ASSERT_EQ(3, list.count());
    EXPECT_EQ(7, list[0]);
    EXPECT_EQ(5, list[1]);
    EXPECT_EQ(9, list[2]);
}

TEST(BaseList, PointersAreNotDeleted)
{
    Thing a, b;
    a.value = 1;
    b.value = 2;
    BaseList<Thing *> list;
    list.append(&a);
    list.append(&b);
    EXPECT_TRUE(list.remove(&a));
    list.removeAll();
    EXPECT_EQ(0, list.count());
    EXPECT_EQ(0, list.capacity());
    EXPECT_EQ(1, a.value);
    EXPECT_EQ(2, b.value);
}

TEST(BaseList, SlotsBeyondTheCount)
{
    // Integers keep the stale value that a removal leaves behind.
    OpenList<int> ints;
    for (int v : {1, 2, 3, 4, 5, 6}) ints.append(v);
    ASSERT_TRUE(ints.removeAt(1));
    ASSERT_EQ(8, ints.capacity());
    ints.setCount(7);
    EXPECT_EQ(6, ints[4]);
    EXPECT_EQ(6, ints[5]);  // stale copy of the old last element
    EXPECT_EQ(0, ints[6]);  // never used: zero

    // Strings get a fresh empty string in the vacated slot.
    OpenList<BaseString> strings;
    for (const char *t : {"a", "b", "c", "d", "e", "f"}) strings.append(BaseString(t));
    ASSERT_TRUE(strings.removeAt(0));
    ASSERT_EQ(8, strings.capacity());
    strings.setCount(7);
    EXPECT_EQ(BaseString("f"), strings[4]);
    EXPECT_EQ(BaseString(""), strings[5]);
    EXPECT_EQ(BaseString(""), strings[6]);
    strings.setCount(5);
}

TEST(BaseList, ResizeKeepsThePrefix)
{
    BaseList<int> list;
    for (int v : {1, 2, 3, 4, 5}) list.append(v);
    EXPECT_TRUE(list.resize(2));
    EXPECT_EQ(2, list.count());
    EXPECT_EQ(2, list.capacity());
    EXPECT_EQ(2, list[1]);
    EXPECT_TRUE(list.resize(10));
    EXPECT_EQ(2, list.count());
    EXPECT_EQ(10, list.capacity());
    EXPECT_TRUE(list.resize(0));
    EXPECT_EQ(0, list.capacity());
    EXPECT_EQ(0, list.count());
}

TEST(BaseList, CopyAndAssignment)
{
    BaseList<int> list;
    for (int v : {1, 2, 3}) list.append(v);
    ASSERT_EQ(4, list.capacity());

    BaseList<int> &same = list;
    list = same;
    EXPECT_EQ(3, list.count());
    EXPECT_EQ(4, list.capacity());

    BaseList<int> copy;
    copy.append(99);
    copy = list;
    EXPECT_EQ(3, copy.count());
    EXPECT_EQ(3, copy.capacity());
    EXPECT_EQ(3, copy[2]);

    BaseList<int> constructed(list);
    EXPECT_EQ(3, constructed.capacity());
    EXPECT_EQ(1, constructed[0]);

    BaseList<int> empty;
    copy = empty;
    EXPECT_EQ(0, copy.count());
    EXPECT_EQ(0, copy.capacity());
}

TEST(BaseList, StringElementsAreSound)
{
    // Run under the sanitizers: growth, shrinking, gap closing and copies of string elements.
    BaseList<BaseString> list;
    for (int i = 0; i < 20; ++i) list.append(BaseString("name") + BaseString(i));
    // Appending one of the list's own elements while the storage grows.
    BaseList<BaseString> own;
    own.append(BaseString("first"));
    own.append(BaseString("second"));
    ASSERT_EQ(2, own.capacity());
    own.append(own[0]);
    own.append(own[2]);
    own.append(own[3]);
    EXPECT_EQ(8, own.capacity());
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(BaseString("first"), own[i]);
    EXPECT_EQ(BaseString("second"), own[1]);

    EXPECT_EQ(7, list.find(BaseString("name7")));
    EXPECT_TRUE(list.remove(BaseString("name7")));
    EXPECT_EQ(BaseString("name8"), list[7]);
    while (list.count() > 3) list.removeAt(0);
    EXPECT_EQ(BaseString("name17"), list[0]);
    BaseList<BaseString> copy;
    copy = list;
    list.removeAll();
    EXPECT_EQ(BaseString("name19"), copy[2]);
    copy.setItem(1, copy[2]);
    EXPECT_EQ(BaseString("name19"), copy[1]);
    copy.resize(1);
    EXPECT_EQ(BaseString("name17"), copy[0]);
}

TEST(BaseList, AppendOwnIntegerWhileGrowing)
{
    BaseList<int> list;
    list.append(11);
    list.append(22);
    list.append(list[1]);
    EXPECT_EQ(22, list[2]);
}

TEST(BaseList, ClassNames)
{
    EXPECT_STREQ("BaseList<int >", BaseList<int>().className());
    EXPECT_STREQ("BaseList<double >", BaseList<double>().className());
    EXPECT_STREQ("BaseList<float >", BaseList<float>().className());
    EXPECT_STREQ("BaseList<BaseString >", BaseList<BaseString>().className());
    EXPECT_STREQ("BaseList<Thing * >", BaseList<Thing *>().className());
}

TEST(BaseList, BrokenStatusIsReportedAndIgnored)
{
    BaseList<int> list;
    list.append(1);
    list.setStatus(0);
    xzavtest::Capture err(2);
    errno = 0;
    list.append(2);
    std::string expected = std::string("BaseList: ") + strerror(0) + "\n";
    std::string text = err.text();
    EXPECT_EQ(expected, text);
    EXPECT_EQ(2, list.count());
    list.setStatus(list.validStatus());
    EXPECT_EQ(2, list[1]);
}

TEST(BaseListDeathTest, IndexOutsideTheListAborts)
{
    BaseList<int> list;
    EXPECT_DEATH(list[0], "BaseList<T>::operator\\[\\]\\(int\\) \\[with T = int\\]: Assertion "
                          "`checkIndex\\( index_ \\)' failed");
    list.append(1);
    EXPECT_DEATH(list[1], "checkIndex\\( index_ \\)");
    EXPECT_DEATH(list[-1], "checkIndex\\( index_ \\)");
    EXPECT_DEATH(list.setItem(1, 5), "setItem.*checkIndex\\( index_ \\)");
    const BaseList<int> &c = list;
    EXPECT_DEATH(c[3], "checkIndex\\( index_ \\)");
}

}  // namespace
