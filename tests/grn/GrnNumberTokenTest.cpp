// Number tokens of the network file: reals read exactly as strtod reads the same characters
// (both the short decimal form read directly and every other form), integers in every base.
#include <gtest/gtest.h>

#include "GrnScanner.h"
#include "TestSupport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(GrnNumberToken, RealsReadAsStrtodReadsThem)
{
    std::vector<std::string> reals = {
        "0.1", "-0.0", "+2.5", ".5", "7.", "-.125", "0.30000000000000004", "1000.0",
        // 15 digits, the longest short form, and one more.
        "123456789012345.", "99999999999999.9", "0.000000000000001", "1234567890123456.7",
        "9007199254740993.0", "0.1000000000000000055511151231257827",
        // Exponents, also beyond the double range.
        "1e5", "1.5E-3", "-2.5e+10", "1e400", "-1e400", "1e-400", "4.9e-324"};
    std::string text;
    for (const std::string &r : reals) text += r + "\n";
    xzavtest::TempDir dir;
    GrnScanner scanner(dir.write("reals.dat", text).c_str());
    for (const std::string &r : reals) {
        ASSERT_EQ(scanner.yylex(), GrnScanner::Real) << r;
        double got = scanner.realValue();
        double want = strtod(r.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << r << ": " << got << " " << want;
    }
}

TEST(GrnNumberToken, IntegersInEveryBase)
{
    struct Case {
        const char *text;
        int value;
    };
    const Case cases[] = {{"0", 0},          {"42", 42},
                          {"-42", -42},      {"+7", 7},
                          {"0x1F", 31},      {"-0xff", -255},
                          {"017", 15},       {"019", 1},
                          {"4294967297", 1}, {"-2147483648", -2147483647 - 1}};
    std::string text;
    for (const Case &c : cases) text += std::string(c.text) + " ";
    xzavtest::TempDir dir;
    GrnScanner scanner(dir.write("integers.dat", text).c_str());
    for (const Case &c : cases) {
        ASSERT_EQ(scanner.yylex(), GrnScanner::Integer) << c.text;
        EXPECT_EQ(scanner.integerValue(), c.value) << c.text;
    }
}

}  // namespace
