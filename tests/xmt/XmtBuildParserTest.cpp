// Parsers of the converters, images, callback strings and templates, without a display.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "XmtTestFixture.h"

#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmtProcedures.h"

#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

struct Segment {
    std::string text, tag;
    bool separator;
    bool operator==(const Segment &o) const
    {
        return text == o.text && tag == o.tag && separator == o.separator;
    }
};

std::ostream &operator<<(std::ostream &os, const Segment &s)
{
    return os << "{" << s.text << "," << s.tag << "," << s.separator << "}";
}

std::vector<Segment> segments(XmString s)
{
    std::vector<Segment> out;
    XmStringContext ctx;
    if (!XmStringInitContext(&ctx, s)) return out;
    char *text;
    XmStringCharSet tag;
    XmStringDirection dir;
    Boolean sep;
    while (XmStringGetNextSegment(ctx, &text, &tag, &dir, &sep)) {
        out.push_back({text ? text : "", tag ? tag : "", sep != 0});
        XtFree(text);
        XtFree(tag);
    }
    XmStringFreeContext(ctx);
    return out;
}

std::vector<std::string> strings(String *list)
{
    std::vector<std::string> out;
    for (String *s = list; s && *s; s++) out.push_back(*s);
    return out;
}

class Parsers : public ::testing::Test {
protected:
    void SetUp() override { xmttest::captureWarnings(); }
};

const std::string D = XmFONTLIST_DEFAULT_TAG;

TEST_F(Parsers, XmStringFontEscapes)
{
    struct Case {
        const char *text;
        std::vector<Segment> expected;
    } cases[] = {
        {"@fBbold@fR normal", {{"bold", "B", false}, {" normal", "R", false}}},
        {"a@@b", {{"a@b", D, false}}},
        {"a@b", {{"a@b", D, false}}},
        {"one\ntwo", {{"one", D, true}, {"two", D, false}}},
        {"@f[big]x@f(aby", {{"x", "big", false}, {"y", "ab", false}}},
        {"You @fBmust@fR enter",
         {{"You ", D, false}, {"must", "B", false}, {" enter", "R", false}}},
        // Malformed escapes are ordinary text and never read past the end.
        {"x@f[open", {{"x@f[open", D, false}}},
        {"x@f", {{"x@f", D, false}}},
        {"x@f(a", {{"x@f(a", D, false}}},
    };
    for (const Case &c : cases) {
        XmString s = XmtCreateXmString(c.text);
        ASSERT_NE(s, nullptr) << c.text;
        EXPECT_EQ(segments(s), c.expected) << c.text;
        XmStringFree(s);
    }
    EXPECT_EQ(XmtCreateXmString(NULL), nullptr);
    XmString empty = XmtCreateXmString("");
    ASSERT_NE(empty, nullptr);
    XmStringFree(empty);
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

TEST_F(Parsers, StringLists)
{
    String *l = XmtParseStringList("\"one\" \"two\"");
    EXPECT_EQ(strings(l), (std::vector<std::string>{"one", "two"}));
    XmtFreeStringList(l);
    l = XmtParseStringList(" \"a, b\" , \"\",\"c\" ");
    EXPECT_EQ(strings(l), (std::vector<std::string>{"a, b", "", "c"}));
    XmtFreeStringList(l);
    l = XmtParseStringList("");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l[0], nullptr);
    XmtFreeStringList(l);
    EXPECT_EQ(xmttest::takeWarnings(), "");

    EXPECT_EQ(XmtParseStringList("\"a\" b"), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "XmtConvertStringToStringList: open quote expected.");
    EXPECT_EQ(XmtParseStringList("\"a\" \"b"), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "XmtConvertStringToStringList: close quote expected.");
}

TEST_F(Parsers, Enumerations)
{
    static String names[] = {(String) "Bottom", (String) "Left", (String) "Right", (String) "Top"};
    static int values[] = {3, 0, 1, 2};
    static String prefixes[] = {(String) "Xmt", (String) "Layout", NULL};
    XmtRegisterEnumConverter((String) "XmtTestSide", names, values, 4, prefixes);
    struct {
        const char *text;
        bool found;
        int value;
    } cases[] = {{"Top", true, 2},        {"XmtLayoutBottom", true, 3},
                 {"LayoutLeft", true, 0}, {"XmtRight", true, 1},
                 {"top", false, 0},       {"LayoutXmtTop", false, 0},
                 {"", false, 0}};
    for (auto &c : cases) {
        int v = -1;
        EXPECT_EQ(XmtLookupEnumValue((String) "XmtTestSide", c.text, &v) != 0, c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

const char *kXpmLines[] = {"3 2 2 1 1 0", ". c red s fill", "X c #0000FF m black", ".X.", "XX.",
                           NULL};

TEST_F(Parsers, XpmData)
{
    XmtImage *image = XmtParseXpmData(kXpmLines);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_TRUE(image->has_hotspot);
    EXPECT_EQ(image->hot_x, 1);
    EXPECT_EQ(image->ncolors, 2);
    EXPECT_STREQ(image->color_table[0].symbolic_name, "fill");
    EXPECT_STREQ(image->color_table[0].default_colors[XmtImageColorKey], "red");
    EXPECT_STREQ(image->color_table[1].default_colors[XmtImageMono], "black");
    EXPECT_EQ(image->color_table[1].default_colors[XmtImageGray], nullptr);
    EXPECT_EQ(std::vector<unsigned char>(image->data, image->data + 6),
              (std::vector<unsigned char>{0, 1, 0, 1, 1, 0}));
    XmtFreeXmtImage(image);

    // The same image as one text, with and without the XPM marker.
    image = XmtParseXpmString("3 2 2 1\n. c red\nX c blue\n.X.\nXX.");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->has_hotspot);
    XmtFreeXmtImage(image);
    image = XmtParseXpmString(
        "/* XPM */\nstatic char *x[] = {\n/* c */ \"1 1 1 2\",\n\"ab c red\",\n\"ab\"};");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 1);
    XmtFreeXmtImage(image);
    EXPECT_EQ(xmttest::takeWarnings(), "");
}

TEST_F(Parsers, XpmErrors)
{
    const std::string header = "XmtParseXmtImage: syntax error in XPM header\n\tShould be: width "
                               "height number_of_colors chars_per_pixel.";
    std::string many = "1 1 257 2\n";
    for (int i = 0; i < 257; i++) {
        char line[32];
        snprintf(line, sizeof line, "%c%c c red\n", 'a' + i / 26, 'a' + i % 26);
        many += line;
    }
    many += "aa";
    std::string longWord = "1 1 1 1\n. c " + std::string(2000, 'r') + "\n.";
    struct {
        std::string text, warning;
    } cases[] = {
        {"2 2 1 1\n. c red\n..", "XmtParseXmtImage: Line 3 is too short."},  // a row missing
        {"2 1 1 0\n. c red\n..", header},                                    // no characters
        {"2 x 1 1", header},
        {"0 1 1 1\n. c red\n", header},
        {"70000 1 1 1\n. c red\n.", header},
        {many, "XmtParseXmtImage: image contains too many colors"},
        {"1 1 1 1\n. q red\n.",
         "XmtParseXmtImage: Bad key 'q' in color specification.  Use 's', 'c', 'm', 'g', or "
         "'g4'."},
        {"2 1 1 1\n. c red\n.+", "XmtParseXmtImage: Unknown color symbol +  at pixel (1,0)"},
        {"3 1 1 1\n. c red\n..", "XmtParseXmtImage: Line 2 is too short."},
        {longWord, header},
    };
    for (auto &c : cases) {
        EXPECT_EQ(XmtParseXpmString(c.text.c_str()), nullptr) << c.text.substr(0, 40);
        EXPECT_EQ(xmttest::takeWarnings(), c.warning) << c.text.substr(0, 40);
    }
}

TEST_F(Parsers, XpmFiles)
{
    xzavtest::TempDir dir;
    std::string good =
        dir.write("good.xpm", "/* XPM */\nstatic char *good[] = {\n/* width height */\n"
                              "\"2 1 2 1\",\n\". c red\", /* red */\n\"# c none\",\n\".#\"\n};\n");
    XmtImage *image = XmtParseXpmFile(good.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->data[1], 1);
    XmtFreeXmtImage(image);
    EXPECT_EQ(xmttest::takeWarnings(), "");

    std::string missing = dir.path() + "/none.xpm";
    EXPECT_EQ(XmtParseXpmFile(missing.c_str()), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XpmInitFileLexer: can't read file '" + missing + "':\n\tNo such file or directory");
}

// Runs body in a child whose address space may grow by at most 64 MB (unless the sanitizers'
// shadow memory makes such a limit meaningless); true when the child finished and said yes.
bool inSmallAddressSpace(bool (*body)())
{
    pid_t pid = fork();
    if (pid == 0) {
#if !defined(__SANITIZE_ADDRESS__)
        unsigned long pages = 0;
        if (FILE *f = fopen("/proc/self/statm", "r")) {
            if (fscanf(f, "%lu", &pages) != 1) pages = 0;
            fclose(f);
        }
        rlim_t limit = (rlim_t)pages * sysconf(_SC_PAGESIZE) + (64ul << 20);
        struct rlimit rl = {limit, limit};
        setrlimit(RLIMIT_AS, &rl);
#endif
        alarm(60);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Parsers, ImageHeadersPromisingMoreThanTheTextHoldsAreRefusedCheaply)
{
    // 65535 x 65535 pixels of one colour, then only empty rows: about 4 GB if believed.
    EXPECT_TRUE(inSmallAddressSpace([] {
        std::string plain = "65535 65535 1 1\n. c red\n" + std::string(65535, '\n');
        std::string quoted =
            "/* XPM */\nstatic char *b[] = {\n\"65535 65535 1 1\",\n\". c red\",\n";
        for (int i = 0; i < 65535; i++) quoted += "\"\",\n";
        quoted += "};\n";
        std::vector<const char *> array = {"65535 65535 1 1", ". c red"};
        array.resize(2 + 65535, "");
        array.push_back(NULL);
        return XmtParseXpmString(plain.c_str()) == NULL &&
               XmtParseXpmString(quoted.c_str()) == NULL && XmtParseXpmData(array.data()) == NULL;
    }));
    EXPECT_EQ(xmttest::takeWarnings(), "");  // the child's warnings stay in the child

    // 71 bytes declaring 32767 x 32767 bits: 134 MB if believed.
    EXPECT_TRUE(inSmallAddressSpace([] {
        char *bits = NULL;
        int w, h, hx, hy;
        return !XmtParseXbmString("#define b_width 32767\n#define b_height 32767\n"
                                  "static char b_bits[] = {\n0x00 };",
                                  &bits, &w, &h, &hx, &hy) &&
               !XmtParseXbmString("#define b_width 32767\n#define b_height 32767\n"
                                  "static short b_bits[] = {\n0x00 };",
                                  &bits, &w, &h, &hx, &hy);
    }));

    // Texts that do hold what they declare still parse.
    std::string rows =
        "300 2 1 1\n. c red\n" + std::string(300, '.') + "\n" + std::string(300, '.');
    XmtImage *image = XmtParseXpmString(rows.c_str());
    ASSERT_NE(image, nullptr);
    XmtFreeXmtImage(image);
    char *bits = NULL;
    int w, h, hx, hy;
    ASSERT_TRUE(XmtParseXbmString("#define c_width 17\n#define c_height 1\n"
                                  "static short c_bits[] = {1,2};",
                                  &bits, &w, &h, &hx, &hy));
    XtFree(bits);
}

std::vector<int> bytes(const char *bits, int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; i++) out.push_back((unsigned char)bits[i]);
    return out;
}

TEST_F(Parsers, XbmText)
{
    char *bits = NULL;
    int w, h, hx, hy;
    ASSERT_TRUE(XmtParseXbmString("#define t_width 8\n#define t_height 2\n#define t_x_hot 3\n"
                                  "#define t_y_hot 1\nstatic char t_bits[] = {\n 0x01, 0xff};\n",
                                  &bits, &w, &h, &hx, &hy));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(hx, 3);
    EXPECT_EQ(hy, 1);
    EXPECT_EQ(bytes(bits, 2), (std::vector<int>{1, 255}));
    XtFree(bits);

    // Short arrays: width 8 keeps the low byte of one number per row, width 12 both bytes.
    ASSERT_TRUE(XmtParseXbmString("#define s_width 8\n#define s_height 2\n"
                                  "static short s_bits[] = { 0x1234, 0x5678 };",
                                  &bits, &w, &h, &hx, &hy));
    EXPECT_EQ(bytes(bits, 2), (std::vector<int>{0x34, 0x78}));
    EXPECT_EQ(hx, -1);
    XtFree(bits);
    ASSERT_TRUE(XmtParseXbmString("#define s_width 12\n#define s_height 2\n"
                                  "static short s_bits[] = { 0x1234, 0x5678 };",
                                  &bits, &w, &h, &hx, &hy));
    EXPECT_EQ(bytes(bits, 4), (std::vector<int>{0x34, 0x12, 0x78, 0x56}));
    XtFree(bits);
    ASSERT_TRUE(XmtParseXbmString("#define u_width 4\n#define u_height 1\n"
                                  "static unsigned char u_bits[] = { 0f };",
                                  &bits, &w, &h, &hx, &hy));
    EXPECT_EQ(bytes(bits, 1), (std::vector<int>{15}));
    XtFree(bits);
    EXPECT_EQ(xmttest::takeWarnings(), "");

    const char *bad[] = {
        "#define b_width 0\n#define b_height 1\nstatic char b_bits[] = { 0x00 };",
        "#define b_width -3\n#define b_height 1\nstatic char b_bits[] = { 0x00 };",
        "#define b_width 8\n#define b_height 3\nstatic char b_bits[] = { 0x00, 0x01 ",
        "#define b_width 100000\n#define b_height 100000\nstatic char b_bits[] = { 0x00 };",
        "static char b_bits[] = { 0x00 };\n#define b_width 8\n#define b_height 1\n",
        "#define b_width 8\n#define b_height 1\nstatic char b_data[] = { 0x00 };",
    };
    for (const char *text : bad) {
        EXPECT_FALSE(XmtParseXbmString(text, &bits, &w, &h, &hx, &hy)) << text;
        EXPECT_EQ(xmttest::takeWarnings(),
                  std::string("XmtParseXbmString: string is not in valid Xbm format:\n") + text);
    }
    std::string longLine = "#define l_width 8\n#define l_height 1\n/* " + std::string(260, 'x') +
                           " */\nstatic char l_bits[] = { 0x00 };";
    EXPECT_FALSE(XmtParseXbmString(longLine.c_str(), &bits, &w, &h, &hx, &hy));
    xmttest::takeWarnings();

    xzavtest::TempDir dir;
    std::string file = dir.write("f.xbm", "#define f_width 3\n#define f_height 1\n"
                                          "static char f_bits[] = { 0x05 };\n");
    ASSERT_TRUE(XmtParseXbmFile(file.c_str(), &bits, &w, &h, &hx, &hy));
    EXPECT_EQ(bits[0], 5);
    XtFree(bits);
    std::string bad_file = dir.write("g.xbm", "nothing here\n");
    EXPECT_FALSE(XmtParseXbmFile(bad_file.c_str(), &bits, &w, &h, &hx, &hy));
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtParseXbmFile: file '" + bad_file + "' is not in valid Xbm format.");
    EXPECT_FALSE(XmtParseXbmFile("/nonexistent/x.xbm", &bits, &w, &h, &hx, &hy));
    EXPECT_EQ(xmttest::takeWarnings(), "XmtParseXbmFile: can't open file '/nonexistent/x.xbm'");
}

TEST_F(Parsers, CallbackStrings)
{
    XmtCallList l =
        XmtParseCallbackString("first(1, \"two, (three)\");; second() ; third(a\\,b, $sym);");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(XmtCallListCount(l), 3);
    EXPECT_STREQ(XmtCallListProcedureName(l, 0), "first");
    ASSERT_EQ(XmtCallListArgCount(l, 0), 2);
    EXPECT_STREQ(XmtCallListArg(l, 0, 0), "1");
    EXPECT_STREQ(XmtCallListArg(l, 0, 1), "\"two, (three)\"");  // quotes stay
    EXPECT_EQ(XmtCallListArgCount(l, 1), 0);
    EXPECT_STREQ(XmtCallListArg(l, 2, 0), "a,b");
    EXPECT_STREQ(XmtCallListArg(l, 2, 1), "$sym");
    XmtFreeCallList(l);
    EXPECT_EQ(xmttest::takeWarnings(), "");

    // Errors skip to the next ";".
    l = XmtParseCallbackString("(x); good(1); bad 2; last()");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(XmtCallListCount(l), 2);
    EXPECT_STREQ(XmtCallListProcedureName(l, 0), "good");
    EXPECT_STREQ(XmtCallListProcedureName(l, 1), "last");
    XmtFreeCallList(l);
    EXPECT_EQ(xmttest::takeWarnings(), "XmtConvertStringToCallback: procedure name expected.|"
                                       "XmtConvertStringToCallback: '(' expected.");

    // A name followed directly by ";" loses only its own call.
    l = XmtParseCallbackString("lone; next(1)");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(XmtCallListCount(l), 1);
    EXPECT_STREQ(XmtCallListProcedureName(l, 0), "next");
    XmtFreeCallList(l);
    EXPECT_EQ(xmttest::takeWarnings(), "XmtConvertStringToCallback: '(' expected.");

    EXPECT_EQ(XmtParseCallbackString("nothing"), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "XmtConvertStringToCallback: '(' expected.");
    EXPECT_EQ(XmtParseCallbackString(" ; ;"), nullptr);
    EXPECT_EQ(XmtParseCallbackString("f(1,2,3,4,5,6,7,8,9)"), nullptr);
    EXPECT_EQ(xmttest::takeWarnings(), "_XmtParseArgList: too many arguments in argument list.");
}

TEST_F(Parsers, ProcedureRegistration)
{
    static XmtProcedureInfo info[] = {
        {(String) "xmtTestProc",
         XmtProc(puts),
         {(String)XmtRCallbackWidget, NULL, (String) "Int", (String)XmtRCallbackData},
         NULL,
         0,
         0,
         {0}},
    };
    XmtRegisterProcedures(info, 1);
    XmtProcedureInfo *p = XmtLookupProcedure((String) "xmtTestProc");
    ASSERT_EQ(p, &info[0]);
    EXPECT_EQ(p->num_slots, 4);
    EXPECT_EQ(p->expected_args, 1);
    EXPECT_STREQ(p->argument_types[1], XmtRCallbackUnused);
    XmtRegisterProcedures(info, 1);
    EXPECT_EQ(xmttest::takeWarnings(),
              "XmtRegisterProcedures: multiple registration of procedure xmtTestProc ignored.");
    EXPECT_EQ(XmtLookupProcedure((String) "noSuchProc"), nullptr);
}

TEST_F(Parsers, TemplateExpansion)
{
    String args[] = {(String) "A", (String) "B"};
    int expected = -1;
    String s = XmtExpandTemplateArgs("x %0 %1 %2 %% %a 100%", args, 2, &expected);
    EXPECT_STREQ(s, "x A B  % %a 100%");
    EXPECT_EQ(expected, 3);
    XtFree(s);
    s = XmtExpandTemplateArgs("only %1", args, 1, &expected);
    EXPECT_STREQ(s, "only ");
    EXPECT_EQ(expected, 2);
    XtFree(s);
    s = XmtExpandTemplateArgs("plain", NULL, 0, &expected);
    EXPECT_STREQ(s, "plain");
    EXPECT_EQ(expected, 0);
    XtFree(s);
}

}  // namespace
