#include <gtest/gtest.h>

#include <stdint.h>

#include <sstream>
#include <string>
#include <vector>

#include "CodedObject.h"
#include "GenericObject.h"
#include "List.h"
#include "NamedObject.h"
#include "TestSupport.h"

namespace {

std::string printed(const GenericObject &o)
{
    std::ostringstream out;
    o.print(out);
    return out.str();
}

TEST(Objects, Printing)
{
    EXPECT_EQ("<17>", printed(CodedObject(17)));
    EXPECT_EQ("<N1:5>", printed(NamedObject("N1", 5)));
    GenericObject g;
    std::ostringstream address;
    address << "<" << std::hex << reinterpret_cast<uintptr_t>(&g) << ">";
    EXPECT_EQ(address.str(), printed(g));
    // The stream's number base is left as it was.
    std::ostringstream out;
    g.print(out);
    out << 255;
    EXPECT_EQ(address.str() + "255", out.str());
}

TEST(Objects, Comparisons)
{
    struct Case {
        int a;
        int b;
        int expected;
    };
    const Case cases[] = {{3, 7, -1}, {7, 3, 1}, {4, 4, 0}, {-2, 0, -1}};
    for (const Case &c : cases) {
        CodedObject a(c.a), b(c.b);
        EXPECT_EQ(c.expected, a.compare(&b));
        EXPECT_EQ(c.expected, a.compareCode(c.b));
    }
    CodedObject five(5), otherFive(5);
    EXPECT_TRUE(five == otherFive);
    EXPECT_FALSE(five != otherFive);

    GenericObject g, h;
    EXPECT_EQ(0, g.compare(&g));
    EXPECT_EQ(1, g.compare(&h));
    EXPECT_TRUE(g == g);
    EXPECT_TRUE(g != h);
    EXPECT_EQ(0, g.code());
    EXPECT_EQ(nullptr, g.name());
    EXPECT_FALSE(g.isNamed());
    EXPECT_EQ(0, g.compareCode(5));
}

TEST(Objects, Names)
{
    NamedObject n("first", 1);
    EXPECT_TRUE(n.isNamed());
    n.setName(n.name());
    EXPECT_STREQ("first", n.name());
    n.setName(nullptr);
    EXPECT_STREQ("", n.name());
    n.set("second", 2);
    EXPECT_STREQ("second", n.name());
    EXPECT_EQ(2, n.code());
    n.set(3, "third");
    EXPECT_EQ("<third:3>", printed(n));

    NamedObject unnamed;
    EXPECT_EQ(nullptr, unnamed.name());
    EXPECT_EQ(0, unnamed.code());
    unnamed.copyName(&n);
    EXPECT_STREQ("third", unnamed.name());

    NamedObject copy(n);
    n.setName("changed");
    EXPECT_STREQ("third", copy.name());
    copy = n;
    EXPECT_STREQ("changed", copy.name());
    CodedObject coded(9);
    EXPECT_EQ(nullptr, coded.name());
}

// Codes of the elements from head to tail, and the same walked back from the tail.
std::vector<int> forward(const List<CodedObject> &list)
{
    std::vector<int> codes;
    for (ListItem<CodedObject> *i = list.head(); i; i = i->next())
        codes.push_back(i->data()->code());
    return codes;
}

std::vector<int> backward(const List<CodedObject> &list)
{
    std::vector<int> codes;
    for (ListItem<CodedObject> *i = list.tail(); i; i = i->prev())
        codes.insert(codes.begin(), i->data()->code());
    return codes;
}

TEST(OrderedList, KeepsOrderAndInsertionOrderOfEqualElements)
{
    CodedObject five(5), two(2), nine(9), otherFive(5);
    struct Case {
        int order;
        std::vector<int> codes;
    };
    const Case cases[] = {{1, {2, 5, 5, 9}}, {-1, {9, 5, 5, 2}}};
    for (const Case &c : cases) {
        List<CodedObject> list(c.order);
        for (CodedObject *o : {&five, &two, &nine, &otherFive}) list.insert(o);
        EXPECT_EQ(4, list.count());
        EXPECT_EQ(c.codes, forward(list));
        EXPECT_EQ(c.codes, backward(list));
        // The first 5 inserted comes before the second.
        ListItem<CodedObject> *i = list.head();
        while (i->data()->code() != 5) i = i->next();
        EXPECT_EQ(&five, i->data());
        EXPECT_EQ(&otherFive, i->next()->data());
    }
}

TEST(OrderedList, FirstInsertAndClear)
{
    CodedObject a(1);
    List<CodedObject> list(1);
    EXPECT_EQ(nullptr, list.head());
    ListItem<CodedObject> *item = list.insert(&a);
    EXPECT_EQ(item, list.head());
    EXPECT_EQ(item, list.tail());
    EXPECT_EQ(1, list.count());
    EXPECT_EQ(nullptr, item->prev());
    EXPECT_EQ(nullptr, item->next());
    list.clear();
    EXPECT_EQ(0, list.count());
    EXPECT_EQ(nullptr, list.head());
    EXPECT_EQ(nullptr, list.tail());
    EXPECT_EQ(1, a.code());
}

TEST(OrderedList, NamedElementsOrderByCode)
{
    NamedObject b("b", 20), a("a", 10);
    List<NamedObject> list(1);
    list.insert(&b);
    list.insert(&a);
    EXPECT_STREQ("a", list.head()->data()->name());
    EXPECT_STREQ("b", list.tail()->data()->name());
}

TEST(OrderedList, BadOrderIsReported)
{
    xzavtest::Capture err(2);
    {
        List<CodedObject> list(0);
    }
    EXPECT_EQ("Error::List has to be in ascending (1) or decending (-1) order. \n", err.text());
}

}  // namespace
