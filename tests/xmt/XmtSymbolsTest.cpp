// Symbols in address and immediate mode, callbacks, enumerations and buffers: no display.
#include <gtest/gtest.h>

#include "XmtSymbols.h"
#include "XmtTestFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class XmtSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override { xmttest::captureWarnings(); }
};

std::vector<std::string> calls;

void recordA(XmtSymbol s, XtPointer client, XtArgVal value)
{
    calls.push_back(std::string("A:") + static_cast<const char *>(client) + ":" +
                    std::to_string(value));
}

void recordB(XmtSymbol s, XtPointer client, XtArgVal value)
{
    calls.push_back("B:" + std::to_string(value));
}

TEST_F(XmtSymbolsTest, BufferKeepsWhatFitsAndReportsTheLoss)
{
    static char buffer[8];
    XmtVaRegisterSymbols("buf", XmtRBuffer, 8, buffer, NULL);
    XmtSymbol s = XmtLookupSymbol("buf");
    ASSERT_NE(s, nullptr);
    XmtSymbolSetValue(s, reinterpret_cast<XtArgVal>("1234567"));
    EXPECT_STREQ(buffer, "1234567");
    EXPECT_EQ(xmttest::takeWarnings(), "");
    XmtSymbolSetValue(s, reinterpret_cast<XtArgVal>("abcdefghij"));
    EXPECT_EQ(std::string(buffer, 8), std::string("abcdefg\0", 8));
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtSymbolSetValue: Symbol 'buf': buffer overflow.\n\t3 characters lost.");
    char *got = nullptr;
    XmtSymbolGetValue(s, &got);
    EXPECT_EQ(got, buffer);
}

TEST_F(XmtSymbolsTest, AddressModeCopiesTheValueSize)
{
    static int intValue = 0;
    static short shortValue = 0;
    static char charValue = 0;
    static XtPointer pointerValue = nullptr;
    struct Wide {
        double a, b;
    };
    static Wide wideValue = {0, 0};
    XmtVaRegisterSymbols("i", XtRInt, sizeof(int), &intValue, "sh", XtRShort, sizeof(short),
                         &shortValue, "ch", "Char", 1, &charValue, "p", XtRPointer,
                         sizeof(XtPointer), &pointerValue, "w", "Wide", sizeof(Wide), &wideValue,
                         NULL);
    XmtSymbolSetValue(XmtLookupSymbol("i"), -17);
    XmtSymbolSetValue(XmtLookupSymbol("sh"), 300);
    XmtSymbolSetValue(XmtLookupSymbol("ch"), 'q');
    XtPointer far = reinterpret_cast<XtPointer>(static_cast<uintptr_t>(0x123456789abcULL));
    XmtSymbolSetValue(XmtLookupSymbol("p"), reinterpret_cast<XtArgVal>(far));
    Wide wide = {3.25, -1.5};
    XmtSymbolSetValue(XmtLookupSymbol("w"),
                      reinterpret_cast<XtArgVal>(&wide));  // larger: by address
    EXPECT_EQ(intValue, -17);
    EXPECT_EQ(shortValue, 300);
    EXPECT_EQ(charValue, 'q');
    EXPECT_EQ(pointerValue, far);
    EXPECT_EQ(wideValue.a, 3.25);
    EXPECT_EQ(wideValue.b, -1.5);
    int i = 0;
    XmtSymbolGetValue(XmtLookupSymbol("i"), &i);
    EXPECT_EQ(i, -17);
    XtPointer p = nullptr;
    XmtSymbolGetValue(XmtLookupSymbol("p"), &p);
    EXPECT_EQ(p, far);
    EXPECT_EQ(XmtSymbolSize(XmtLookupSymbol("w")), static_cast<int>(sizeof(Wide)));
    EXPECT_STREQ(XmtSymbolType(XmtLookupSymbol("i")), XtRInt);
    EXPECT_EQ(XmtSymbolTypeQuark(XmtLookupSymbol("i")), XrmStringToQuark(XtRInt));
    EXPECT_STREQ(XmtSymbolName(XmtLookupSymbol("sh")), "sh");
    EXPECT_EQ(XmtLookupSymbol("nothing"), nullptr);
}

TEST_F(XmtSymbolsTest, ImmediateModeHoldsAWholeWord)
{
    static XmtSymbolRec records[] = {
        {const_cast<String>("imm"), const_cast<String>(XtRPointer), sizeof(XtPointer), nullptr,
         nullptr, 0, nullptr, 0, 0, nullptr, 0, 0},
        {const_cast<String>("imm16"), const_cast<String>(XtRShort), sizeof(short), nullptr, nullptr,
         0, nullptr, 0, 0, nullptr, 0, 0},
    };
    XmtRegisterSymbols(records, 2);
    XmtSymbol s = XmtLookupSymbol("imm");
    XtArgVal big = static_cast<XtArgVal>(0x7edcba9876543210LL);
    XmtSymbolSetValue(s, big);
    XtArgVal got = 0;
    XmtSymbolGetValue(s, &got);
    EXPECT_EQ(got, big);
    XmtSymbol s16 = XmtLookupSymbol("imm16");
    XmtSymbolSetValue(s16, 0x12345);
    short g16 = 0;
    XmtSymbolGetValue(s16, &g16);
    EXPECT_EQ(g16, static_cast<short>(0x2345));
}

TEST(XmtSymbolsDeathTest, ImmediateModeRefusesValuesLargerThanAWord)
{
    EXPECT_EXIT(
        {
            XtToolkitInitialize();
            XmtVaRegisterSymbols("huge", "Huge", static_cast<Cardinal>(sizeof(XtArgVal) + 1),
                                 nullptr, NULL);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(XmtSymbolsTest, EnumeratedValuesAndCallbacks)
{
    static int color = 0;
    static XtArgVal values[] = {10, 20, 30};
    static XmtSymbolRec rec = {const_cast<String>("color"),
                               const_cast<String>(XtRInt),
                               sizeof(int),
                               &color,
                               nullptr,
                               3,
                               values,
                               0,
                               0,
                               nullptr,
                               0,
                               0};
    XmtRegisterSymbols(&rec, 1);
    XmtSymbol s = XmtLookupSymbol("color");
    ASSERT_TRUE(XmtSymbolIsEnumerated(s));
    calls.clear();
    XmtSymbolAddCallback(s, recordA, const_cast<char *>("a"));
    XmtSymbolAddCallback(s, recordB, nullptr);
    XmtSymbolSetValue(s, 2);
    EXPECT_EQ(color, 30);
    EXPECT_EQ(XmtSymbolGetScalarValue(s), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:a:30", "B:30"}));
    // An index equal to the number of values changes nothing and calls nobody.
    calls.clear();
    XmtSymbolSetValue(s, 3);
    XmtSymbolSetValue(s, -1);
    EXPECT_EQ(color, 30);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtSymbolSetValue: symbol 'color' has no enumerated value for 3.|"
              "XmtSymbolSetValue: symbol 'color' has no enumerated value for -1.");
    // Removing A twice removes it once.
    XmtSymbolRemoveCallback(s, recordA, const_cast<char *>("a"));
    XmtSymbolRemoveCallback(s, recordA, const_cast<char *>("a"));
    XmtSymbolSetValue(s, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:10"}));
    XmtSymbolRemoveCallback(s, recordB, nullptr);

    static int plain = 0;
    XmtVaRegisterSymbols("plain", XtRInt, sizeof(int), &plain, NULL);
    EXPECT_EQ(XmtSymbolGetScalarValue(XmtLookupSymbol("plain")), -1);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtSymbolGetScalarValue: symbol 'plain' is not an enumerated value.");
}

int removerCalls = 0, laterCalls = 0;

void later(XmtSymbol, XtPointer, XtArgVal)
{
    ++laterCalls;
}

void remover(XmtSymbol s, XtPointer, XtArgVal)
{
    ++removerCalls;
    // Removes itself and the callback after it while the callbacks are being called.
    XmtSymbolRemoveCallback(s, remover, nullptr);
    XmtSymbolRemoveCallback(s, later, nullptr);
}

TEST_F(XmtSymbolsTest, RemovingCallbacksWhileTheyRunIsSafe)
{
    static int v = 0;
    XmtVaRegisterSymbols("walked", XtRInt, sizeof(int), &v, NULL);
    XmtSymbol s = XmtLookupSymbol("walked");
    XmtSymbolAddCallback(s, remover, nullptr);
    XmtSymbolAddCallback(s, later, nullptr);
    XmtSymbolSetValue(s, 1);
    EXPECT_EQ(removerCalls, 1);
    EXPECT_EQ(laterCalls, 0);
    XmtSymbolSetValue(s, 2);
    EXPECT_EQ(removerCalls, 1);
    EXPECT_EQ(v, 2);
}

TEST_F(XmtSymbolsTest, RegisteringANameAgainReplacesIt)
{
    static int first = 0, second = 0;
    XmtVaRegisterSymbols("twice", XtRInt, sizeof(int), &first, NULL);
    XmtVaRegisterSymbols("twice", XtRInt, sizeof(int), &second, NULL);
    XmtSymbolSetValue(XmtLookupSymbol("twice"), 5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 5);
}

struct Settings {
    int count;
    Boolean flag;
    String label;
};

TEST_F(XmtSymbolsTest, ResourceListsBecomeSymbols)
{
    static Settings settings = {0, False, nullptr};
    static XtResource resources[] = {
        {const_cast<String>("count"), const_cast<String>("Count"), const_cast<String>(XtRInt),
         sizeof(int), XtOffsetOf(Settings, count), const_cast<String>(XtRImmediate), nullptr},
        {const_cast<String>("flag"), const_cast<String>("Flag"), const_cast<String>(XtRBoolean),
         sizeof(Boolean), XtOffsetOf(Settings, flag), const_cast<String>(XtRImmediate), nullptr},
        {const_cast<String>("label"), const_cast<String>("Label"), const_cast<String>(XtRString),
         sizeof(String), XtOffsetOf(Settings, label), const_cast<String>(XtRImmediate), nullptr},
    };
    XmtRegisterResourceList(&settings, resources, XtNumber(resources));
    XmtSymbolSetValue(XmtLookupSymbol("count"), 12);
    XmtSymbolSetValue(XmtLookupSymbol("flag"), True);
    XmtSymbolSetValue(XmtLookupSymbol("label"), reinterpret_cast<XtArgVal>("hello"));
    EXPECT_EQ(settings.count, 12);
    EXPECT_EQ(settings.flag, True);
    EXPECT_STREQ(settings.label, "hello");
    EXPECT_STREQ(XmtSymbolType(XmtLookupSymbol("flag")), XtRBoolean);
}

}  // namespace
