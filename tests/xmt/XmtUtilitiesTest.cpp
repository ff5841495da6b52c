// Hash table, lexer, argument lists, keyword lookup, format check and warnings: no display.
#include <gtest/gtest.h>

#include "Xmt.h"
#include "XmtHash.h"
#include "XmtLexer.h"
#include "XmtTestFixture.h"

#include <string>
#include <vector>

namespace {

XtPointer key(uintptr_t k)
{
    return reinterpret_cast<XtPointer>(k);
}

TEST(XmtHashTable, DoublesWhenTheCountReachesTheBuckets)
{
    XmtHashTable t = XmtHashTableCreate(2);
    EXPECT_EQ(XmtHashTableBuckets(t), 4);
    for (uintptr_t i = 1; i <= 3; ++i) XmtHashTableStore(t, key(i << 2), key(i));
    EXPECT_EQ(XmtHashTableBuckets(t), 4);
    XmtHashTableStore(t, key(4 << 2), key(4));
    EXPECT_EQ(XmtHashTableBuckets(t), 8);
    EXPECT_EQ(XmtHashTableCount(t), 4);
    for (uintptr_t i = 1; i <= 4; ++i) {
        XtPointer v = nullptr;
        ASSERT_TRUE(XmtHashTableLookup(t, key(i << 2), &v));
        EXPECT_EQ(v, key(i));
    }
    // Storing an existing key replaces its value without counting it twice.
    XmtHashTableStore(t, key(1 << 2), key(99));
    EXPECT_EQ(XmtHashTableCount(t), 4);
    XtPointer v = nullptr;
    EXPECT_TRUE(XmtHashTableLookup(t, key(1 << 2), &v));
    EXPECT_EQ(v, key(99));
    // Deleting down to a sparse table halves it while the exponent is at least 3.
    for (uintptr_t i = 1; i <= 4; ++i) XmtHashTableDelete(t, key(i << 2));
    EXPECT_EQ(XmtHashTableCount(t), 0);
    EXPECT_EQ(XmtHashTableBuckets(t), 4);
    EXPECT_FALSE(XmtHashTableLookup(t, key(1 << 2), &v));
    XmtHashTableDestroy(t);
}

TEST(XmtHashTable, KeysArePointerSized)
{
    XmtHashTable t = XmtHashTableCreate(3);
    uintptr_t low = 0x10;
    uintptr_t high = low | (static_cast<uintptr_t>(1) << 40);
    XmtHashTableStore(t, key(low), key(1));
    XmtHashTableStore(t, key(high), key(2));
    XtPointer v = nullptr;
    ASSERT_TRUE(XmtHashTableLookup(t, key(high), &v));
    EXPECT_EQ(v, key(2));
    ASSERT_TRUE(XmtHashTableLookup(t, key(low), &v));
    EXPECT_EQ(v, key(1));
    EXPECT_EQ(XmtHashTableCount(t), 2);
    XmtHashTableDestroy(t);
}

std::vector<uintptr_t> visited;

void deleteEverything(XmtHashTable t, XtPointer k, XtPointer *value)
{
    visited.push_back(reinterpret_cast<uintptr_t>(k));
    // Deletes the current entry and every other one while the walk runs.
    for (uintptr_t i = 0; i < 64; ++i) XmtHashTableDelete(t, key(i << 2));
}

void doubleValue(XmtHashTable, XtPointer, XtPointer *value)
{
    *value = key(reinterpret_cast<uintptr_t>(*value) * 2);
}

TEST(XmtHashTable, ForEachSurvivesDeletionsAndChangesValues)
{
    XmtHashTable t = XmtHashTableCreate(2);
    for (uintptr_t i = 0; i < 64; ++i) XmtHashTableStore(t, key(i << 2), key(i));
    XmtHashTableForEach(t, doubleValue);
    XtPointer v = nullptr;
    ASSERT_TRUE(XmtHashTableLookup(t, key(21 << 2), &v));
    EXPECT_EQ(v, key(42));

    visited.clear();
    XmtHashTableForEach(t, deleteEverything);
    EXPECT_EQ(visited.size(), 1u);  // the rest was deleted before it was reached
    EXPECT_EQ(XmtHashTableCount(t), 0);
    EXPECT_FALSE(XmtHashTableLookup(t, key(0), &v));
    EXPECT_LE(XmtHashTableBuckets(t), 4);
    // Still usable afterwards.
    XmtHashTableStore(t, key(8), key(1));
    EXPECT_TRUE(XmtHashTableLookup(t, key(8), &v));
    XmtHashTableDestroy(t);
}

class XmtLexerTest : public ::testing::Test {
protected:
    void SetUp() override { xmttest::captureWarnings(); }
};

// Collects (kind, text or number) pairs until the end or an error.
std::vector<std::string> tokens(XmtLexer l, const char *text)
{
    std::vector<std::string> out;
    XmtLexerInit(l, text);
    for (int guard = 0; guard < 100; ++guard) {
        XmtLexerToken t = XmtLexerGetToken(l);
        std::string s = std::to_string(t);
        if (t == XmtLexerString || t == XmtLexerIdent || t == XmtLexerKeyword)
            s += ":" + std::string(XmtLexerStrValue(l));
        if (t == XmtLexerInteger || t == XmtLexerKeyword)
            s += "#" + std::to_string(XmtLexerIntValue(l));
        out.push_back(s);
        XmtLexerConsumeToken(l);
        if (t == XmtLexerEndOfString) break;
    }
    return out;
}

TEST_F(XmtLexerTest, TokenKinds)
{
    static String keywords[] = {const_cast<String>("managed"), const_cast<String>("unmanaged")};
    XmtLexer l = XmtLexerCreate(keywords, 2);
    std::vector<std::string> expected = {"3:managed#0", "2:managed1", "4#42", "1:a \\\"b\\\" c",
                                         "2:_x9"};
    const char *singles = "()[]{}<>+-*/|=#~%$.^:;,";
    std::vector<std::string> got = tokens(l, "managed managed1 42 \"a \\\"b\\\" c\" _x9");
    expected.push_back("28");
    EXPECT_EQ(got, expected);
    got = tokens(l, singles);
    ASSERT_EQ(got.size(), 24u);
    for (int i = 0; i < 23; ++i) EXPECT_EQ(got[i], std::to_string(5 + i)) << singles[i];
    EXPECT_EQ(got[23], "28");
    // The token stays current until consumed.
    XmtLexerInit(l, "abc def");
    EXPECT_EQ(XmtLexerGetToken(l), XmtLexerIdent);
    EXPECT_EQ(XmtLexerGetToken(l), XmtLexerIdent);
    EXPECT_STREQ(XmtLexerStrValue(l), "abc");
    XmtLexerConsumeToken(l);
    XmtLexerGetToken(l);
    EXPECT_STREQ(XmtLexerStrValue(l), "def");
    EXPECT_EQ(xmttest::takeWarnings(), "");
    XmtLexerDestroy(l);
}

TEST_F(XmtLexerTest, ErrorsAndTrailingBackslash)
{
    XmtLexer l = XmtLexerCreate(nullptr, 0);
    EXPECT_EQ(tokens(l, "a @ b"), (std::vector<std::string>{"2:a", "29", "2:b", "28"}));
    EXPECT_EQ(xmttest::takeWarnings(), "XmtLexer: unrecognized character `@'.");
    EXPECT_EQ(xmttest::messages().size(), 0u);
    EXPECT_EQ(tokens(l, "\"open"), (std::vector<std::string>{"29", "28"}));
    EXPECT_EQ(xmttest::takeWarnings(), "XmtLexer: unterminated string.");
    // A backslash as the very last character ends the text, it does not skip past it.
    EXPECT_EQ(tokens(l, "\"open\\"), (std::vector<std::string>{"29", "28"}));
    EXPECT_EQ(xmttest::takeWarnings(), "XmtLexer: unterminated string.");
    XmtLexerDestroy(l);
}

TEST_F(XmtLexerTest, MessageNamesAndClass)
{
    XmtLexer l = XmtLexerCreate(nullptr, 0);
    tokens(l, "\"x");
    ASSERT_EQ(xmttest::messages().size(), 1u);
    EXPECT_EQ(xmttest::messages()[0].name, "XmtLexer");
    EXPECT_EQ(xmttest::messages()[0].type, "badString");
    EXPECT_EQ(xmttest::messages()[0].cls, "XmtWarning");
    XmtLexerDestroy(l);
}

TEST_F(XmtLexerTest, ScanTo)
{
    XmtLexer l = XmtLexerCreate(nullptr, 0);
    XmtLexerInit(l, "a \"b;c\" \\; d; rest");
    EXPECT_EQ(XmtLexerScanTo(l, ";", False), XmtLexerString);
    EXPECT_STREQ(XmtLexerStrValue(l), "a \"b;c\" \\; d");
    XmtLexerConsumeToken(l);
    EXPECT_EQ(XmtLexerScanTo(l, ";", True), XmtLexerString);
    EXPECT_STREQ(XmtLexerStrValue(l), ";");
    XmtLexerConsumeToken(l);
    EXPECT_EQ(XmtLexerScanTo(l, ";", True), XmtLexerEndOfString);
    // A trailing backslash stops at the end of the text.
    XmtLexerInit(l, "abc\\");
    EXPECT_EQ(XmtLexerScanTo(l, ";", False), XmtLexerEndOfString);
    XmtLexerConsumeToken(l);
    EXPECT_EQ(XmtLexerGetToken(l), XmtLexerEndOfString);
    XmtLexerDestroy(l);
}

struct ArgCase {
    const char *text;
    bool ok;
    std::vector<std::string> args;
    const char *warning;
    const char *next;  // identifier expected after the list, or null for the end
};

TEST_F(XmtLexerTest, ParseArgList)
{
    const ArgCase cases[] = {
        {"name rest", true, {}, "", "name"},
        {"() rest", true, {}, "", "rest"},
        {"(\"a, (b)\") rest", true, {"\"a, (b)\""}, "", "rest"},
        {"( one , f(x, y) ,  two ) rest", true, {"one", "f(x, y)", "two"}, "", "rest"},
        {"(a\\,b, \\)c) rest", true, {"a,b", ")c"}, "", "rest"},
        {"(a,) rest", true, {"a"}, "", "rest"},
        {"(a, b, c, d) rest",
         false,
         {},
         "_XmtParseArgList: too many arguments in argument list.",
         "rest"},
        {"(a, b", false, {}, "_XmtParseArgList: syntax error in argument list", nullptr},
        {"(a\\", false, {}, "_XmtParseArgList: syntax error in argument list", nullptr},
    };
    XmtLexer l = XmtLexerCreate(nullptr, 0);
    for (const ArgCase &c : cases) {
        XmtLexerInit(l, c.text);
        String args[3] = {};
        int n = -1;
        Boolean ok = XmtParseArgList(l, args, 3, &n);
        EXPECT_EQ(static_cast<bool>(ok), c.ok) << c.text;
        std::vector<std::string> got;
        for (int i = 0; i < n; ++i) {
            got.push_back(args[i]);
            XtFree(args[i]);
        }
        EXPECT_EQ(got, c.args) << c.text;
        EXPECT_EQ(xmttest::takeWarnings(), c.warning) << c.text;
        XmtLexerToken t = XmtLexerGetToken(l);
        if (c.next) {
            EXPECT_EQ(t, XmtLexerIdent) << c.text;
            if (t == XmtLexerIdent) {
                EXPECT_STREQ(XmtLexerStrValue(l), c.next) << c.text;
            }
        } else {
            EXPECT_EQ(t, XmtLexerEndOfString) << c.text;
        }
    }
    XmtLexerDestroy(l);
}

TEST(XmtLookupKeyword, FindsEveryWordOfSortedTables)
{
    std::vector<std::string> words = {"alpha", "bravo", "charlie", "delta",  "echo", "foxtrot",
                                      "golf",  "hotel", "india",   "juliet", "kilo"};
    for (size_t n = 0; n <= words.size(); ++n) {
        std::vector<String> table;
        for (size_t i = 0; i < n; ++i) table.push_back(const_cast<String>(words[i].c_str()));
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(XmtLookupKeyword(words[i].c_str(), table.data(), static_cast<int>(n)),
                      static_cast<int>(i));
        EXPECT_EQ(XmtLookupKeyword("zulu", table.data(), static_cast<int>(n)), -1);
        EXPECT_EQ(XmtLookupKeyword("aaa", table.data(), static_cast<int>(n)), -1);
        EXPECT_EQ(XmtLookupKeyword("echoes", table.data(), static_cast<int>(n)), -1);
    }
}

TEST(XmtCheckPrintfFormat, Cases)
{
    struct Case {
        const char *expected;
        const char *given;
        bool ok;
    } cases[] = {
        {"%s has %d", "%s has %d", true},
        {"%s has %d", "%2$d items in %1$s", true},
        {"%s has %d", "%d then %s", false},
        {"%s has %d", "%s only", true},
        {"%s has %d", "no conversions", true},
        {"%s has %d", "%s has %d and %s", false},  // a position expected lacks
        {"%s has %d", "%1$s and %d", false},       // numbered and plain mixed
        {"%1$s and %d", "%s", false},              // mixed in the expected format
        {"%s has %d", "%s has %ld", false},        // long integer is another class
        {"%ld", "%lx", true},
        {"%f", "%g", true},
        {"%f", "%Lf", false},
        {"%s", "%-20.5s", true},
        {"%c", "%c", true},
        {"%p", "%s", false},
        {"%d", "%q", false},  // invalid conversion
        {"%q", "%d", false},
        {"%s", "%s%", false},  // trailing lone percent
        {"%s%", "%s", false},
        {"100%% %s", "%s 100%%", true},
        {"%s", "%101$s", false},
        {"%s", "%*d", false},
        {"", "", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(static_cast<bool>(XmtCheckPrintfFormat(c.expected, c.given)), c.ok)
            << "'" << c.expected << "' vs '" << c.given << "'";
    // More than 100 sequential positions are refused, not written past the table.
    std::string many;
    for (int i = 0; i < 150; ++i) many += "%d";
    EXPECT_FALSE(XmtCheckPrintfFormat(many.c_str(), "%d"));
    EXPECT_FALSE(XmtCheckPrintfFormat("%d", many.c_str()));
}

TEST(XmtWarningMsg, PassesFunctionNameAndOneWordPerConversion)
{
    xmttest::captureWarnings();
    XmtWarningMsg("XmtSomething", "badThing", "value %d of '%s' (%c) is %ld%%.", -3, "abc", 'x',
                  1234567890123L);
    ASSERT_EQ(xmttest::messages().size(), 1u);
    const xmttest::Message &m = xmttest::messages()[0];
    EXPECT_EQ(m.name, "XmtSomething");
    EXPECT_EQ(m.type, "badThing");
    EXPECT_EQ(m.cls, "XmtWarning");
    EXPECT_EQ(m.text, "XmtSomething: value -3 of 'abc' (x) is 1234567890123%.");
}

TEST(XmtWarningMsg, TextCanBeOverriddenThroughTheErrorDatabase)
{
    // The error database lives as long as the process and keeps what is put in it: the
    // function name is this case's own, so no other case meets its text.
    xmttest::captureWarnings();
    XrmDatabase *db = XtAppGetErrorDatabase(xmttest::captureContext());
    XrmPutStringResource(db, "XmtOverridden.badThing", "%s says: it is %s");
    XmtWarningMsg("XmtOverridden", "badThing", "it's %s.", "bad");
    EXPECT_EQ(xmttest::takeWarnings(), "XmtOverridden says: it is bad");
}

TEST(XmtErrorMsgDeathTest, EndsTheProcess)
{
    EXPECT_EXIT(
        {
            XtToolkitInitialize();
            XmtErrorMsg("XmtThing", "fatal", "cannot go on with %s.", "this");
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
