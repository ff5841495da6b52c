#include <gtest/gtest.h>

#include <errno.h>
#include <string.h>

#include <sstream>
#include <string>

#include "BaseString.h"
#include "TestSupport.h"

namespace {

std::string text(const BaseString &s)
{
    return std::string(s.c_str(), static_cast<size_t>(s.length()));
}

TEST(BaseString, NullAndEmptyTexts)
{
    BaseString fromNull(static_cast<const char *>(nullptr));
    BaseString fromEmpty("");
    BaseString byDefault;
    for (const BaseString *s : {&fromNull, &fromEmpty, &byDefault}) {
        EXPECT_EQ(0, s->length());
        EXPECT_EQ(BaseString::VALID_STATUS, s->status());
        ASSERT_NE(nullptr, s->c_str());
        EXPECT_STREQ("", s->c_str());
        EXPECT_TRUE(*s == static_cast<const char *>(nullptr));
        EXPECT_TRUE(static_cast<const char *>(nullptr) == *s);
    }
    EXPECT_TRUE(fromNull == fromEmpty);
    EXPECT_FALSE(BaseString("a") == static_cast<const char *>(nullptr));
    EXPECT_TRUE(BaseString("ab") != "abc");
    EXPECT_TRUE("ab" == BaseString("ab"));
}

TEST(BaseString, ConstructorsWithCountsStayInsideTheText)
{
    struct Case {
        const char *text;
        int from;  // -100: the (text, n) constructor
        int n;
        const char *expected;
    };
    const Case cases[] = {
        {"abcdef", -100, 3, "abc"}, {"abcdef", -100, 0, ""}, {"abcdef", -100, -2, ""},
        {"abc", -100, 50, "abc"},  // clamped to the text
        {nullptr, -100, 3, ""},     {"abcdef", 2, 3, "cde"}, {"abcdef", -4, 2, "ab"},
        {"abcdef", 6, 2, "f"},                                // from at the end: the last position
        {"abcdef", 99, 1, "f"},     {"abcdef", 4, 10, "ef"},  // clamped to the text
        {"abcdef", 1, 0, ""},       {"", 0, 3, ""},          {nullptr, 0, 3, ""},
    };
    for (const Case &c : cases) {
        // Heap copies of exactly the text's size let the address checker see any over-read.
        char *copy = c.text ? duplicateString(c.text) : nullptr;
        BaseString s = c.from == -100 ? BaseString(copy, c.n) : BaseString(copy, c.from, c.n);
        EXPECT_EQ(std::string(c.expected), text(s))
            << (c.text ? c.text : "(null)") << " " << c.from << " " << c.n;
        delete[] copy;
    }
}

TEST(BaseString, NumberFormats)
{
    struct Case {
        BaseString value;
        const char *expected;
    };
    const Case cases[] = {
        {BaseString(0.1), "0.1"},
        {BaseString(1.5), "1.5"},
        {BaseString(2.0 / 3.0), "0.66666666666667"},
        {BaseString(1e20), "1e+20"},
        {BaseString(-0.00001234), "-1.234e-05"},
        {BaseString(100.0), "100"},
        {BaseString(0.1f), "0.1"},
        {BaseString(1234567.0f), "1.23457e+06"},
        {BaseString(255u), "ff"},
        {BaseString(static_cast<unsigned short>(65535)), "65535"},
        {BaseString(static_cast<short>(-1)), "-1"},
        {BaseString(-42), "-42"},
        {BaseString(1234567890123L), "1234567890123"},
        {BaseString('x'), "x"},
        {BaseString(1.5, BaseString::Scientific), "1.5e+00"},
        {BaseString(100.0, BaseString::Scientific), "1.e+02"},
        {BaseString(0.0, BaseString::Scientific), "0.e+00"},
        {BaseString(-0.0025, BaseString::Scientific), "-2.5e-03"},
        {BaseString(1.0 / 3.0, BaseString::Scientific), "3.33333333333333e-01"},
    };
    for (const Case &c : cases) EXPECT_EQ(std::string(c.expected), text(c.value));

    BaseString s;
    s = 2.5;
    EXPECT_EQ("2.5", text(s));
    s = 10u;
    EXPECT_EQ("a", text(s));
    s += 7;
    s += 'z';
    s += "!";
    s += 0.25f;
    EXPECT_EQ("a7z!0.25", text(s));
}

TEST(BaseString, AppendingAndAssigning)
{
    BaseString a("abc");
    a += a;
    EXPECT_EQ("abcabc", text(a));
    EXPECT_EQ("abcabcxy", text(a + BaseString("xy")));
    a = a;
    EXPECT_EQ("abcabc", text(a));

    // Sources inside the string's own buffer are copied before the buffer goes.
    BaseString b("hello world");
    b.assign(b.c_str() + 6);
    EXPECT_EQ("world", text(b));
    b = b.c_str() + 1;
    EXPECT_EQ("orld", text(b));
    b.assignSubstring(b, 1, 2);
    EXPECT_EQ("rl", text(b));
    b.assign(nullptr);
    EXPECT_EQ("", text(b));
    EXPECT_EQ(BaseString::VALID_STATUS, b.status());

    BaseString c;
    c.appendChar('q');
    c.appendChar('r');
    EXPECT_EQ("qr", text(c));
    c.chop();
    c.chop();
    c.chop();
    EXPECT_EQ("", text(c));
}

TEST(BaseString, Substrings)
{
    struct Case {
        const char *source;
        int from;
        int to;
        const char *expected;
    };
    const Case cases[] = {
        {"abcdef", 2, 10, "cdef"}, {"abcdef", 4, 2, ""},  {"abcdef", -3, 1, "ab"},
        {"abc", 5, 10, ""},        {"abcdef", 0, 0, "a"}, {"", 0, 3, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(std::string(c.expected), text(BaseString(c.source).substring(c.from, c.to)));
        BaseString target("previous");
        target.assignSubstring(BaseString(c.source), c.from, c.to);
        EXPECT_EQ(std::string(c.expected), text(target));
    }
}

TEST(BaseString, Searches)
{
    struct Case {
        const char *text;
        const char *pattern;
        int index;
        int rindex;
    };
    const Case cases[] = {
        {"abc", "x", -1, -1},  {"abc", "bc", 1, 1},  {"abc", "", 0, 3},     {"a/b/c", "/", 1, 3},
        {"aaab", "aab", 1, 1}, {"abab", "ab", 0, 2}, {"ab", "abc", -1, -1}, {"", "", 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.index, BaseString(c.text).index(BaseString(c.pattern)))
            << c.text << " " << c.pattern;
        EXPECT_EQ(c.rindex, BaseString(c.text).rindex(BaseString(c.pattern)))
            << c.text << " " << c.pattern;
    }
}

TEST(BaseString, DerivedStrings)
{
    BaseString path("a/b/c");
    EXPECT_EQ("a/b", text(path.beforeLast('/')));
    EXPECT_EQ("/c", text(path.fromLast('/')));
    EXPECT_EQ("abc", text(BaseString("abc").beforeLast('/')));
    EXPECT_EQ("", text(BaseString("abc").fromLast('/')));
    EXPECT_EQ("mixed 1 case", text(BaseString("MiXed 1 CASE").toLower()));
    EXPECT_EQ("MIXED 1 CASE", text(BaseString("MiXed 1 case").toUpper()));
    EXPECT_EQ("12 Abc def", text(BaseString("12 abc def").capitalize()));
    EXPECT_EQ("def", text(BaseString("abcdef").withoutPrefix(BaseString("abc"))));
    EXPECT_EQ("abcdef", text(BaseString("abcdef").withoutPrefix(BaseString("x"))));
    EXPECT_EQ(3, BaseString("a%b%c%").countChar('%'));
    EXPECT_EQ('c', BaseString("abc").lastChar());
    EXPECT_EQ('\0', BaseString("").lastChar());
}

TEST(BaseString, InPlaceChanges)
{
    BaseString d("a%b%c%");
    d.doubleChar('%');
    EXPECT_EQ("a%b%%c%%", text(d));
    BaseString once("a%b");
    once.doubleChar('%');
    EXPECT_EQ("a%b", text(once));

    BaseString r("a.b.c");
    r.replaceChar('.', '/');
    EXPECT_EQ("a/b/c", text(r));

    BaseString file("net.dat");
    file.removeSuffix(BaseString(".txt"));
    EXPECT_EQ("net.dat", text(file));
    file.removeSuffix(BaseString(".dat"));
    EXPECT_EQ("net", text(file));
    file.removeSuffix(BaseString("longer than net"));
    EXPECT_EQ("net", text(file));

    BaseString t("ab \t\n");
    t.trimRight();
    EXPECT_EQ("ab", text(t));
    BaseString blank(" \t ");
    blank.trimRight();
    EXPECT_EQ("", text(blank));
}

TEST(BaseString, Tests)
{
    EXPECT_TRUE(BaseString("").isBlank());
    EXPECT_TRUE(BaseString(" \t").isBlank());
    EXPECT_FALSE(BaseString(" x").isBlank());
    EXPECT_FALSE(BaseString(" \n").isBlank());
    EXPECT_TRUE(BaseString("abc").startsWith("ab"));
    EXPECT_TRUE(BaseString("abc").startsWith(""));
    EXPECT_TRUE(BaseString("abc").startsWith(BaseString("abc")));
    EXPECT_FALSE(BaseString("ab").startsWith("abc"));
    EXPECT_TRUE(BaseString("0110").consistsOf("01"));
    EXPECT_FALSE(BaseString("012").consistsOf("01"));
    EXPECT_TRUE(BaseString("").consistsOf("01"));
    EXPECT_TRUE(BaseString("9lives_").isIdentifier());
    EXPECT_FALSE(BaseString("a-b").isIdentifier());
    EXPECT_FALSE(BaseString("  ").isIdentifier());
}

TEST(BaseString, PlainTextUtilities)
{
    EXPECT_TRUE(isBlank(nullptr));
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank("\t  "));
    EXPECT_FALSE(isBlank(" a "));
    EXPECT_TRUE(isIdentifier("_x1"));
    EXPECT_FALSE(isIdentifier(""));
    EXPECT_FALSE(isIdentifier("a b"));

    char path[] = "dir/sub/file";
    char *cut = cutAtLast(path, '/');
    ASSERT_EQ(path + 7, cut);
    EXPECT_STREQ("dir/sub", path);
    EXPECT_EQ(nullptr, cutAtLast(path, '#'));

    EXPECT_EQ(nullptr, duplicateString(nullptr));
    char *v = duplicateString("abc");
    EXPECT_STREQ("abc", v);
    appendString(v, "def");
    EXPECT_STREQ("abcdef", v);
    appendString(v, nullptr);
    EXPECT_STREQ("abcdef", v);
    stripPrefix(v, "abc");
    EXPECT_STREQ("def", v);
    stripPrefix(v, "x");
    EXPECT_STREQ("def", v);
    delete[] v;
    char *n = nullptr;
    appendString(n, "x");
    EXPECT_STREQ("x", n);
    delete[] n;

    const char *t = "prefix-rest";
    EXPECT_EQ(t + 7, skipPrefix(t, "prefix-"));
    EXPECT_EQ(t, skipPrefix(t, "other"));
    EXPECT_EQ(2, countChar("a.b.", '.'));
    EXPECT_EQ(0, countChar(nullptr, '.'));
}

TEST(BaseString, ReadingAndPrinting)
{
    xzavtest::TempDir dir;
    std::string path = dir.write("in.txt", "first line\n  word2 word3\nlast");
    FILE *f = fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, f);
    BaseString s;
    EXPECT_TRUE(s.readLine(f));
    EXPECT_EQ("first line\n", text(s));
    EXPECT_TRUE(s.readWord(f));
    EXPECT_EQ("word2", text(s));
    EXPECT_TRUE(s.readWord(f));
    EXPECT_EQ("word3", text(s));
    EXPECT_TRUE(s.readLine(f));
    EXPECT_EQ("\n", text(s));
    EXPECT_TRUE(s.readLine(f));
    EXPECT_EQ("last", text(s));
    EXPECT_FALSE(s.readLine(f));
    EXPECT_EQ("", text(s));
    EXPECT_FALSE(s.readWord(f));
    fclose(f);

    std::istringstream in("  alpha beta");
    BaseString w;
    in >> w;
    EXPECT_EQ("alpha", text(w));
    std::ostringstream out;
    out << w << BaseString("!");
    EXPECT_EQ("alpha!", out.str());

    xzavtest::Capture capture(1);
    BaseString("shown").print();
    BaseString("plain").print(stdout);
    fflush(stdout);
    EXPECT_EQ("shown\nplain", capture.text());

    std::ostringstream copy;
    EXPECT_TRUE(copyFileToStream(copy, path.c_str()));
    EXPECT_EQ("first line\n  word2 word3\nlast", copy.str());
    EXPECT_FALSE(copyFileToStream(copy, (dir.path() + "/missing").c_str()));
}

TEST(BaseString, CopiesAndBuffers)
{
    BaseString s("abc");
    char *c = s.copy();
    EXPECT_STREQ("abc", c);
    delete[] c;
    char buffer[8];
    s.copyTo(buffer);
    EXPECT_STREQ("abc", buffer);
    s.copyTo(nullptr);
    EXPECT_EQ('b', s[1]);
    s[1] = 'x';
    EXPECT_EQ("axc", text(s));
    EXPECT_STREQ("BaseString", s.className());
}

TEST(BaseString, BrokenStringsAreReported)
{
    BaseString s("abc");
    s.clear();
    EXPECT_EQ(BaseString::VALID_STATUS, s.status());
    s.freeBuffer();
    EXPECT_EQ(0, s.status());
    {
        xzavtest::Capture err(2);
        errno = 0;
        EXPECT_EQ(0, s.countChar('a'));
        EXPECT_EQ(std::string("BaseString: ") + strerror(0) + "\n", err.text());
    }
    {
        // assign reports the broken string, then makes it valid again.
        xzavtest::Capture err(2);
        errno = 0;
        s.assign("again");
        EXPECT_EQ(std::string("BaseString: ") + strerror(0) + "\n", err.text());
    }
    EXPECT_EQ(BaseString::VALID_STATUS, s.status());
    {
        xzavtest::Capture err(2);
        errno = 0;
        s.addLength(-6);
        EXPECT_EQ(std::string("%%% Negative BaseString length: ") + strerror(0) + "\n", err.text());
    }
    EXPECT_EQ(-1, s.length());
    s.setLength(5);
    EXPECT_EQ("again", text(s));

    // A released string has no characters: removing a suffix (even an empty one) changes nothing.
    BaseString released("abc");
    released.freeBuffer();
    {
        xzavtest::Capture err(2);
        released.removeSuffix(BaseString(""));
        released.removeSuffix(BaseString("c"));
    }
    EXPECT_EQ(0, released.length());
    EXPECT_EQ(0, released.status());
}

TEST(BaseStringDeathTest, IndexOutsideTheTextAborts)
{
    BaseString s("ab");
    EXPECT_DEATH(s[2], "BaseStringA::operator\\[\\]\\(int\\): Assertion `index_ >= 0 && index_ < "
                       "length\\(\\)' failed");
    EXPECT_DEATH(s[-1], "index_ >= 0 && index_ < length\\(\\)");
    const BaseString &c = s;
    EXPECT_DEATH(c[5], "index_ >= 0 && index_ < length\\(\\)");
}

}  // namespace
