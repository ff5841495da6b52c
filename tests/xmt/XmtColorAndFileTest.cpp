// HSL arithmetic, colour-table chains and resource files with "xmtRequires" against X resource
// databases: no display.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "XmtColor.h"
#include "XmtLookup.h"
#include "XmtTestFixture.h"

#include <X11/Xresource.h>

#include <string>

namespace {

TEST(XmtHSL, HSLToRGB)
{
    struct Case {
        int h, s, l;
        unsigned r, g, b;
    } cases[] = {
        {0, 0, 50, 32767, 32767, 32767},  // grey: max = min = 50
        {0, 100, 50, 65535, 0, 0},
        {120, 100, 50, 0, 65535, 0},
        {240, 100, 50, 0, 0, 65535},
        {60, 100, 50, 65535, 65535, 0},
        {30, 100, 50, 65535, 32767, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 100, 65535, 65535, 65535},
        {200, 40, 30, 11796, 22937, 27524},
        // outside the ranges: wrapped and clamped to a defined colour
        {360, 100, 50, 65535, 0, 0},
        {-120, 100, 50, 0, 0, 65535},
        {0, 150, -5, 0, 0, 0},
    };
    for (const Case &c : cases) {
        unsigned short r, g, b;
        XmtHSLToRGB(c.h, c.s, c.l, &r, &g, &b);
        EXPECT_EQ(r, c.r) << c.h << "/" << c.s << "/" << c.l;
        EXPECT_EQ(g, c.g) << c.h << "/" << c.s << "/" << c.l;
        EXPECT_EQ(b, c.b) << c.h << "/" << c.s << "/" << c.l;
    }
}

TEST(XmtHSL, RGBToHSL)
{
    struct Case {
        unsigned r, g, b;
        int h, s, l;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0},         // sum below 2
        {65535, 0, 0, 0, 100, 49},  // ties: red is largest, green not below blue
        {0, 65535, 0, 120, 100, 49},
        {0, 0, 65535, 240, 100, 49},
        {65535, 65535, 0, 60, 100, 49},
        {0, 65535, 65535, 180, 100, 49},
        {65535, 0, 65535, 300, 100, 49},
        {65535, 65535, 65535, 0, 0, 99},
        {32767, 32767, 32767, 0, 0, 49},
        {65535, 32767, 0, 30, 100, 49},
        {65535, 0, 1, 359, 100, 49},
    };
    for (const Case &c : cases) {
        int h = -1, s = -1, l = -1;
        XmtRGBToHSL(c.r, c.g, c.b, &h, &s, &l);
        EXPECT_EQ(h, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(s, c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(l, c.l) << c.r << "," << c.g << "," << c.b;
    }
    // Every hue of a sweep stays within 0 .. 359.
    for (unsigned x = 0; x <= 65535; x += 257) {
        int h, s, l;
        XmtRGBToHSL(65535, x, 65535 - x, &h, &s, &l);
        EXPECT_GE(h, 0);
        EXPECT_LE(h, 359);
    }
}

TEST(XmtColorTable, ChainLookupAndReplacement)
{
    XmtColorTable parent = XmtCreateColorTable(nullptr);
    XmtColorTable child = XmtCreateColorTable(parent);
    XmtVaRegisterColors(parent, "base", "#102030", "shared", "red", NULL);
    XmtColorPair pairs[] = {{const_cast<String>("shared"), const_cast<String>("blue")},
                            {const_cast<String>("accent"), const_cast<String>("%10/50/50")}};
    XmtRegisterColors(child, pairs, 2);
    EXPECT_STREQ(XmtLookupColorName(child, "base"), "#102030");  // through the parent
    EXPECT_STREQ(XmtLookupColorName(child, "shared"), "blue");   // the child's own wins
    EXPECT_STREQ(XmtLookupColorName(parent, "shared"), "red");
    EXPECT_EQ(XmtLookupColorName(parent, "accent"), nullptr);
    EXPECT_EQ(XmtLookupColorName(child, "none"), nullptr);
    XmtColorTableSetColor(child, "shared", "green");
    EXPECT_STREQ(XmtLookupColorName(child, "shared"), "green");
    EXPECT_EQ(XmtColorTableGetParent(child), parent);
    XmtColorTableSetParent(child, nullptr);
    EXPECT_EQ(XmtLookupColorName(child, "base"), nullptr);
    XmtDestroyColorTable(child);
    XmtDestroyColorTable(parent);
}

std::string value(XrmDatabase db, const char *name)
{
    char *type = nullptr;
    XrmValue v;
    if (!db || !XrmGetResource(db, name, name, &type, &v)) return "<none>";
    return v.addr;
}

class XmtResourceFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        xmttest::captureWarnings();
        XrmInitialize();
    }
    xzavtest::TempDir dir;
};

TEST_F(XmtResourceFiles, RequiresLoadsEachFileOnceAndFirst)
{
    std::string shared = dir.write("shared.ad", "*who: shared\n*sharedOnly: yes\n");
    std::string a = dir.write("a.ad", "xmtRequires: \"" + shared + "\"\n*who: a\n*fromA: 1\n");
    std::string b = dir.write("b.ad", "xmtRequires: <" + shared + ">, \"" + a + "\"\n*who: b\n");
    XrmDatabase db = nullptr;
    ASSERT_TRUE(_XmtLoadResourceFile(&db, nullptr, b.c_str(), False, True));
    EXPECT_EQ(value(db, "x.who"), "b");  // the requiring file is combined after its requirements
    EXPECT_EQ(value(db, "x.fromA"), "1");
    EXPECT_EQ(value(db, "x.sharedOnly"), "yes");
    // Loaded before: nothing is read again, so an edit of the file is not seen.
    dir.write("shared.ad", "*sharedOnly: changed\n");
    EXPECT_TRUE(_XmtLoadResourceFile(&db, nullptr, shared.c_str(), False, True));
    EXPECT_EQ(value(db, "x.sharedOnly"), "yes");
    EXPECT_EQ(xmttest::takeWarnings(), "");
    XrmDestroyDatabase(db);
}

TEST_F(XmtResourceFiles, AugmentKeepsExistingEntries)
{
    std::string one = dir.write("one.ad", "*color: one\n*onlyOne: 1\n");
    std::string two = dir.write("two.ad", "*color: two\n*onlyTwo: 2\n");
    XrmDatabase db = XrmGetStringDatabase("*color: base\n");
    _XmtLoadResourceFileList(&db, nullptr,
                             ("#augment <" + one + "> # override \"" + two + "\"").c_str());
    EXPECT_EQ(value(db, "x.onlyOne"), "1");
    EXPECT_EQ(value(db, "x.onlyTwo"), "2");
    EXPECT_EQ(value(db, "x.color"), "two");  // augment kept base over one; override took two
    XrmDatabase db2 = XrmGetStringDatabase("*color: base\n");
    std::string three = dir.write("three.ad", "*color: three\n");
    _XmtLoadResourceFileList(&db2, nullptr, ("#augment \"" + three + "\"").c_str());
    EXPECT_EQ(value(db2, "x.color"), "base");
    EXPECT_EQ(xmttest::takeWarnings(), "");
    XrmDestroyDatabase(db);
    XrmDestroyDatabase(db2);
}

TEST_F(XmtResourceFiles, ErrorsAndMissingFiles)
{
    XrmDatabase db = XrmGetStringDatabase("");
    EXPECT_FALSE(_XmtLoadResourceFile(&db, nullptr, "", False, True));
    EXPECT_FALSE(_XmtLoadResourceFile(&db, nullptr, nullptr, False, True));
    std::string missing = dir.path() + "/missing.ad";
    EXPECT_FALSE(_XmtLoadResourceFile(&db, nullptr, missing.c_str(), False, True));
    EXPECT_EQ(xmttest::takeWarnings(), "XmtLoadResourceFile: can't load file '" + missing +
                                           "':\n\tNo such file or directory.");
    EXPECT_FALSE(_XmtLoadResourceFile(&db, nullptr, "nowhere", False, True));
    EXPECT_EQ(xmttest::takeWarnings(), "XmtLoadResourceFile: file 'nowhere' not found.");

    std::string ok = dir.write("ok.ad", "*ok: yes\n");
    _XmtLoadResourceFileList(&db, nullptr, ("\"" + ok + "\" bogus \"" + ok + "\"").c_str());
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtLoadResourceFileList: syntax error in xmtRequires resource:\n\t\"" + ok +
                  "\" bogus \"" + ok + "\"");
    EXPECT_EQ(value(db, "x.ok"), "yes");
    _XmtLoadResourceFileList(&db, nullptr, "# sideways");
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtLoadResourceFileList: syntax error in xmtRequires resource:\n\t# sideways");
    XrmDestroyDatabase(db);
}

TEST_F(XmtResourceFiles, RequirementCyclesEnd)
{
    std::string a = dir.path() + "/cycleA.ad";
    std::string b = dir.path() + "/cycleB.ad";
    dir.write("cycleA.ad", "xmtRequires: \"" + b + "\"\n*a: 1\n");
    dir.write("cycleB.ad", "xmtRequires: \"" + a + "\"\n*b: 2\n");
    XrmDatabase db = nullptr;
    EXPECT_TRUE(_XmtLoadResourceFile(&db, nullptr, a.c_str(), False, True));
    EXPECT_EQ(value(db, "x.a"), "1");
    EXPECT_EQ(value(db, "x.b"), "2");
    XrmDestroyDatabase(db);
}

}  // namespace
