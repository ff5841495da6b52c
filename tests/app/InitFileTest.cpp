#include <gtest/gtest.h>

#include "ClkAbsTime.h"
#include "TestSupport.h"
#include "XzavDemoParam.h"
#include "XzavParams.h"
#include "XzavParser.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

const bool zoneSet = [] {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    return true;
}();

// The init-file template of the usage text, between its two hyphen lines.
const char *const kTemplate = "   [network]  /* Network filename */\n"
                              "   /my/directory/network.dat\n"
                              "   [state3d]  /* Curve Nr. and state3d filename w/o ext. */\n"
                              "   1 /my/directory/i3d-one\n"
                              "   2 /my/directory/i3d-two\n"
                              "   3 /my/directory/i3d-three\n"
                              "   [parameters]\n"
                              "   [start]       = 07:02:00 /* Start Time as DD:DD:DD    */\n"
                              "   [predict]     = 7200     /* Prediction length in sec. */\n"
                              "   [predictIter] = 100      /* Number of demo iterations */\n"
                              "   [predictExec] = 5000     /* Demo iteration exec time  */\n"
                              "   [estim]       = 0        /* Estimation length in sec. */\n"
                              "   [estim1]      = 0        /* 1st Estimation length     */\n"
                              "   [estimIter]   = 0        /* Number of demo iterations */\n"
                              "   [estimExec]   = 0        /* Demo iteration exec time  */\n";

const char *const kRule = "  -----------------------------------------------------------\n";

// A well-formed file with the given parameter lines.
std::string withParameters(const std::string &parameters)
{
    return "[network] net.dat\n[state3d]\n1 a\n[parameters]\n" + parameters;
}

const char *const kDefaultParameters =
    "[start] = 08:15:30\n[predict] = 1800\n[predictIter] = 2\n[predictExec] = 240\n"
    "[estim] = 120\n[estim1] = 120\n[estimIter] = 1\n[estimExec] = 60\n";

struct Result {
    std::string out;
    std::string err;
    int status;
};

// Parses the file in this process, capturing both streams.
Result parseFile(const std::string &path)
{
    xzavtest::Capture out(1);
    xzavtest::Capture err(2);
    XzavParser parser(path.c_str());
    int status = parser.parse(XzavParams::the(), XzavDemoParam::the());
    Result r;
    r.out = out.text();
    r.err = err.text();
    r.status = status;
    return r;
}

// Runs the parse in a child whose standard output goes to the error stream, so that a death
// test sees both streams in the order they were written.
void parseMerged(const std::string &path)
{
    dup2(2, 1);
    XzavParser parser(path.c_str());
    parser.parse(XzavParams::the(), XzavDemoParam::the());
    exit(0);
}

// Regex-escapes a text.
std::string quote(const std::string &text)
{
    std::string r;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) r += '\\';
        r += c;
    }
    return r;
}

time_t today(int h, int m, int s)
{
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    local.tm_hour = h;
    local.tm_min = m;
    local.tm_sec = s;
    return mktime(&local);
}

// The program's parameters as a parse leaves them are the program's one set, shared by the
// tests of this file: each test puts back the set it found.
class InitFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        XzavParams *p = XzavParams::the();
        planning = p->isPlanning();
        network = p->networkFileName();
        for (int i = 0; i < p->state3dEntriesNum(); ++i)
            entries.push_back(p->state3dEntry(i).c_str());
        for (int i = 0; i < p->curveNumbersNum(); ++i) curves.push_back(p->curveNumber(i));
        XzavDemoParam *d = XzavDemoParam::the();
        start = d->start();
        cycle = d->cycleTime();
        values = {(long)d->updatePeriod(), (long)d->estim1(),      (long)d->estim(),
                  (long)d->predict(),      (long)d->estimIter(),   (long)d->predictIter(),
                  (long)d->estimExec(),    (long)d->predictExec(), (long)d->speed()};
        counts = {d->estimIterCount(), d->predictIterCount()};
        table1 = d->hourlyTable1();
        table2 = d->hourlyTable2();
    }
    void TearDown() override
    {
        XzavParams *p = XzavParams::the();
        p->setPlanning(planning);
        p->setNetworkFile(network.c_str());
        p->state3dEntriesClear();
        for (const std::string &e : entries) p->state3dEntriesAppend(e.c_str());
        p->curveNumbersClear();
        for (int c : curves) p->curveNumbersAppend(c);
        XzavDemoParam *d = XzavDemoParam::the();
        d->setStart(start);
        d->setCycleTime(cycle);
        // The counts before the execution times that are checked against them.
        d->setUpdatePeriod(values[0]);
        d->setEstim1(values[1]);
        d->setEstim(values[2]);
        d->setPredict(values[3]);
        d->setEstimIter(values[4]);
        d->setPredictIter(values[5]);
        d->setEstimExec(values[6]);
        d->setPredictExec(values[7]);
        d->setSpeed(values[8]);
        d->setEstimIterCount(counts[0]);
        d->setPredictIterCount(counts[1]);
        d->setHourlyTable1(table1);
        d->setHourlyTable2(table2);
    }
    int planning = 0;
    std::string network;
    std::vector<std::string> entries;
    std::vector<int> curves;
    ClkAbsTime start, cycle;
    std::vector<long> values;
    std::vector<int> counts;
    BaseList<ClkUnitTime> table1, table2;
};

TEST_F(InitFile, TemplateParses)
{
    ASSERT_TRUE(zoneSet);
    xzavtest::TempDir dir;
    std::string path = dir.write("template.init", kTemplate);
    Result r = parseFile(path);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "Parsing xzav init file <" + path +
                         ">\n"
                         "Parsing network filename...\n"
                         "Parsing state3d entries...\n"
                         "1 2 3 \n"
                         "Parsing parameters...\n"
                         "07:02:00 7200 100 5000 0 0 0 0 \n"
                         "Finished parsing xzav init file <" +
                         path + ">\n");

    XzavParams *p = XzavParams::the();
    EXPECT_STREQ(p->networkFileName(), "/my/directory/network.dat");
    ASSERT_EQ(p->state3dEntriesNum(), 3);
    ASSERT_EQ(p->curveNumbersNum(), 3);
    EXPECT_STREQ(p->state3dEntry(0).c_str(), "/my/directory/i3d-one");
    EXPECT_STREQ(p->state3dEntry(2).c_str(), "/my/directory/i3d-three");
    EXPECT_EQ(p->curveNumber(1), 2);

    XzavDemoParam *d = XzavDemoParam::the();
    EXPECT_EQ(d->start().seconds(), today(7, 2, 0));
    EXPECT_EQ(d->predict(), 7200u);
    EXPECT_EQ(d->predictIter(), 100);
    EXPECT_EQ(d->predictExec(), 5000u);
    EXPECT_EQ(d->estim(), 0u);
    EXPECT_EQ(d->estim1(), 0u);
    EXPECT_EQ(d->estimIter(), 0);
    EXPECT_EQ(d->estimExec(), 0u);
    // Not set by the file.
    EXPECT_EQ(d->updatePeriod(), 120u);
    EXPECT_EQ(d->speed(), 50);
}

TEST_F(InitFile, DefaultsAndHourlyTables)
{
    XzavDemoParam *d = XzavDemoParam::the();
    EXPECT_EQ(d->start().seconds(), today(7, 2, 0));
    EXPECT_EQ(d->cycleTime().seconds(), today(0, 0, 0));
    EXPECT_EQ(d->updatePeriod(), 120u);
    EXPECT_EQ(d->estim1(), 120u);
    EXPECT_EQ(d->estim(), 120u);
    EXPECT_EQ(d->predict(), 1800u);
    EXPECT_EQ(d->estimExec(), 60u);
    EXPECT_EQ(d->predictExec(), 240u);
    EXPECT_EQ(d->estimIter(), 1);
    EXPECT_EQ(d->predictIter(), 2);
    EXPECT_EQ(d->estimIterCount(), 0);
    EXPECT_EQ(d->predictIterCount(), 0);
    EXPECT_EQ(d->speed(), 50);
    ASSERT_EQ(d->hourlyTable1().count(), 24);
    ASSERT_EQ(d->hourlyTable2().count(), 24);
    const unsigned first[24] = {60, 60, 60, 60, 60,  60,  60,  180, 120, 60, 60, 60,
                                60, 60, 60, 60, 180, 120, 120, 60,  60,  60, 60, 60};
    const unsigned second[24] = {120, 120, 120, 120, 120, 120, 120, 420, 300, 120, 120, 120,
                                 120, 120, 120, 120, 420, 300, 300, 120, 120, 120, 120, 120};
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(d->hourlyTable1()[h], first[h]) << h;
        EXPECT_EQ(d->hourlyTable2()[h], second[h]) << h;
    }

    XzavParams *p = XzavParams::the();
    EXPECT_EQ(p->isPlanning(), 0);
    EXPECT_STREQ(p->networkFileName(), "");
    EXPECT_EQ(p->state3dEntriesNum(), 0);
    p->setPlanning(1);
    EXPECT_EQ(p->isPlanning(), 1);

    // Values the demo would divide by, or that would wrap as unsigned seconds, are refused.
    xzavtest::Capture err(2);
    EXPECT_FALSE(d->setSpeed(0));
    EXPECT_TRUE(d->setSpeed(20));
    EXPECT_EQ(d->speed(), 20);
    EXPECT_FALSE(d->setUpdatePeriod(0));
    EXPECT_FALSE(d->setPredictIter(0));
    EXPECT_FALSE(d->setPredictExec(-1));
    EXPECT_FALSE(d->setEstim(-5));
    EXPECT_FALSE(d->setEstim1(-1));
    EXPECT_FALSE(d->setPredict(3000000000L));
    EXPECT_FALSE(d->setEstimExec(-60));
    EXPECT_FALSE(d->setEstimIter(-1));
    EXPECT_EQ(d->updatePeriod(), 120u);
    EXPECT_EQ(d->predictIter(), 2);
    EXPECT_EQ(d->predictExec(), 240u);
    EXPECT_EQ(d->estim(), 120u);
    EXPECT_EQ(d->predict(), 1800u);
    EXPECT_TRUE(d->setEstimIter(0));
    EXPECT_TRUE(d->setEstimExec(0));
    EXPECT_TRUE(d->setUpdatePeriod(60));
    EXPECT_EQ(d->updatePeriod(), 60u);
    std::string text = err.text();
    EXPECT_NE(text.find("XzavDemoParam:"), std::string::npos);
    EXPECT_NE(
        text.find(
            " Base Warning, speed (0) is out of range [1,2147483647].\nCurrent value (50) used.\n"),
        std::string::npos);
    EXPECT_NE(text.find(" Base Warning, estim (-5) is out of range [0,2147483647].\nCurrent value "
                        "(120) used.\n"),
              std::string::npos);
    EXPECT_NE(text.find(" Base Warning, predict (3000000000) is out of range"), std::string::npos);
}

TEST_F(InitFile, ListOperations)
{
    XzavParams *p = XzavParams::the();
    p->state3dEntriesAppend("b");
    p->state3dEntriesInsert(0, "a");
    p->state3dEntriesInsert(2, "c");
    p->state3dEntriesInsert(9, "x");  // beyond the end: nothing
    ASSERT_EQ(p->state3dEntriesNum(), 3);
    EXPECT_STREQ(p->state3dEntry(0).c_str(), "a");
    EXPECT_STREQ(p->state3dEntry(1).c_str(), "b");
    EXPECT_STREQ(p->state3dEntry(2).c_str(), "c");
    p->state3dEntriesRemove(1);
    EXPECT_STREQ(p->state3dEntry(1).c_str(), "c");
    p->state3dEntriesClear();
    EXPECT_EQ(p->state3dEntriesNum(), 0);

    p->curveNumbersAppend(5);
    p->curveNumbersInsert(0, 4);
    EXPECT_EQ(p->curveNumber(0), 4);
    EXPECT_EQ(p->curveNumber(1), 5);
    p->curveNumbersRemove(0);
    EXPECT_EQ(p->curveNumber(0), 5);
    p->curveNumbersClear();
    EXPECT_EQ(p->curveNumbersNum(), 0);
}

TEST_F(InitFile, ValueFormsAndKeywordForms)
{
    xzavtest::TempDir dir;
    std::string text =
        "# line comment\n[NETWORK] // another\n/* block\n comment */ dir/net-1_a.dat\n"
        "[State3D] 010 base.one, -2 ../base_two; +3 base3\n"
        "[Parameters] [START] = 25:00:00 [Predict]=010 [PREDICTITER] = 3 [PredictExec] = 08\n"
        "[ESTIM] = -5 [Estim1] = 0 [ESTIMITER] = 2 [EstimExec] = 30 @ anything [here\n";
    std::string path = dir.write("forms.init", text);
    int hourBefore = ClkAbsTime().hour();
    Result r = parseFile(path);
    (void)hourBefore;
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Parsing xzav init file <" + path +
                         ">\n"
                         "Parsing network filename...\n"
                         "Parsing state3d entries...\n"
                         "8 -2 3 \n"
                         "Parsing parameters...\n"
                         "25:00:00 8 3 0 -5 0 2 30 @\n"
                         "Finished parsing xzav init file <" +
                         path + ">\n");
    // The hour of 25:00:00 keeps the current value; 08 reads as 0 (octal) and is refused as an
    // execution time; a negative length is refused.
    EXPECT_TRUE(::testing::internal::RE::FullMatch(
        r.err, ::testing::internal::RE(
                   "ClkAbsTime:[0-9]+ Base Warning, hour \\(25\\) is out of range \\[0,23\\]\\.\n"
                   "Current value \\([0-9]+\\) used\\.\n"
                   "XzavParser:[0-9]+ Base Warning, \\[predictExec\\] \\(0\\) is out of range "
                   "\\[1,2147483647\\]\\.\n"
                   "Default value \\(240\\) used\\.\n"
                   "XzavParser:[0-9]+ Base Warning, \\[estim\\] \\(-5\\) is out of range "
                   "\\[0,2147483647\\]\\.\n"
                   "Default value \\(120\\) used\\.\n")))
        << r.err;

    XzavParams *p = XzavParams::the();
    EXPECT_STREQ(p->networkFileName(), "dir/net-1_a.dat");
    ASSERT_EQ(p->state3dEntriesNum(), 3);
    EXPECT_STREQ(p->state3dEntry(1).c_str(), "../base_two");
    EXPECT_EQ(p->curveNumber(0), 8);
    EXPECT_EQ(p->curveNumber(1), -2);
    XzavDemoParam *d = XzavDemoParam::the();
    EXPECT_EQ(d->start().minute(), 0);
    EXPECT_EQ(d->start().second(), 0);
    EXPECT_EQ(d->predict(), 8u);
    EXPECT_EQ(d->predictIter(), 3);
    EXPECT_EQ(d->predictExec(), 240u);
    EXPECT_EQ(d->estim(), 120u);
    EXPECT_EQ(d->estim1(), 0u);
    EXPECT_EQ(d->estimIter(), 2);
    EXPECT_EQ(d->estimExec(), 30u);
}

TEST_F(InitFile, ValuesTheDemoWouldDivideByAreRefused)
{
    xzavtest::TempDir dir;
    std::string path = dir.write(
        "zero.init", withParameters("[start] = 07:00:00 [predict] = 99999999999 [predictIter] = 0 "
                                    "[predictExec] = 0 [estim] = 10 [estim1] = 5 [estimIter] = 0 "
                                    "[estimExec] = 60\n"));
    Result r = parseFile(path);
    EXPECT_EQ(r.status, 0);
    for (const char *keyword :
         {"[predict] (99999999999)", "[predictIter] (0)", "[predictExec] (0)",
          "[estimIter] (0) is out of range [1,2147483647] with [estimExec] (60)"})
        EXPECT_NE(r.err.find(keyword), std::string::npos) << keyword << "\n" << r.err;
    XzavDemoParam *d = XzavDemoParam::the();
    EXPECT_EQ(d->predict(), 1800u);
    EXPECT_EQ(d->predictIter(), 2);
    EXPECT_EQ(d->predictExec(), 240u);
    EXPECT_EQ(d->estim(), 10u);
    EXPECT_EQ(d->estimIter(), 1);
    EXPECT_EQ(d->estimExec(), 60u);
}

TEST_F(InitFile, UnterminatedCommentEndsTheInput)
{
    xzavtest::TempDir dir;
    std::string path =
        dir.write("comment.init", withParameters(kDefaultParameters) + "/* no end\n[network]\n");
    Result r = parseFile(path);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    XzavDemoParam *d = XzavDemoParam::the();
    EXPECT_EQ(d->start().seconds(), today(8, 15, 30));
}

using InitFileDeathTest = ::testing::Test;

TEST(InitFileDeathTest, SyntaxErrors)
{
    xzavtest::TempDir dir;
    struct Case {
        const char *name;
        std::string text;
        std::string output;  // after the "Parsing xzav init file" line, both streams in order
    } cases[] = {
        {"rules.init", std::string(kRule) + kTemplate + kRule,
         "parse error \\(F:1\\) token: "
         "-----------------------------------------------------------\n"},
        {"empty3d.init", "[network] n.dat\n[state3d]\n[parameters]\n",
         "Parsing network filename...\nParsing state3d entries...\nparse error \\(F:3\\) token: "
         "\\[parameters\\]\n"},
        {"order.init", withParameters("[start] = 07:02:00\n[estim] = 0\n[predict] = 7200\n"),
         "Parsing network filename...\nParsing state3d entries...\n1 \nParsing "
         "parameters...\n07:02:00 "
         "parse error \\(F:6\\) token: \\[estim\\]\n"},
        {"hour.init", withParameters("[start] = 7:02:00\n"),
         "Parsing network filename...\nParsing state3d entries...\n1 \nParsing parameters...\n"
         "parse error \\(F:5\\) token: 7\n"},
        {"tilde.init", "[network] ~/net.dat\n",
         "Parsing network filename...\n~parse error \\(F:1\\) token: ~\n"},
        {"dollar.init", "[network] net$.dat\n",
         "Parsing network filename...\n\\$parse error \\(F:1\\) token: \\$\n"},
        {"cr.init", "[network]\r\n n.dat\r\n",
         "Parsing network filename...\n\rparse error \\(F:1\\) token: \r\n"},
        {"case.init", withParameters("[start] = 07:02:00 [predict] = 1 [Predictiter] = 2\n"),
         "Parsing network filename...\nParsing state3d entries...\n1 \nParsing "
         "parameters...\n07:02:00 1 "
         "\\[parse error \\(F:5\\) token: \\[\n"},
        {"float.init", withParameters("[start] = 07:02:00 [predict] = 1.5\n"),
         "Parsing network filename...\nParsing state3d entries...\n1 \nParsing "
         "parameters...\n07:02:00 "
         "parse error \\(F:5\\) token: 1\\.5\n"},
        {"qstring.init", "[network] \"my net.dat\"\n",
         "Parsing network filename...\nparse error \\(F:1\\) token: \"my net\\.dat\"\n"},
        {"short.init", withParameters("[start] = 07:02:00 [predict] = 1\n"),
         "Parsing network filename...\nParsing state3d entries...\n1 \nParsing "
         "parameters...\n07:02:00 1 "
         "parse error \\(F:6\\) token: \n"},
        {"extra.init", withParameters(kDefaultParameters) + "more.dat\n",
         "Parsing network filename...\nParsing state3d entries...\n1 \nParsing parameters...\n"
         "08:15:30 1800 2 240 120 120 1 60 parse error \\(F:13\\) token: more\\.dat\n"},
    };
    for (const Case &c : cases) {
        std::string path = dir.write(c.name, c.text);
        std::string output = c.output;
        for (size_t at = output.find("F:"); at != std::string::npos; at = output.find("F:", at + 1))
            output.replace(at, 1, quote(path));
        EXPECT_EXIT(parseMerged(path), ::testing::ExitedWithCode(255),
                    "^Parsing xzav init file <" + quote(path) + ">\n" + output + "$")
            << c.name;
    }
    EXPECT_EXIT(parseMerged("/dev/null"), ::testing::ExitedWithCode(255),
                "^Parsing xzav init file </dev/null>\nparse error \\(/dev/null:1\\) token: \n$");
}

TEST(InitFileDeathTest, FilesThatCannotBeRead)
{
    xzavtest::TempDir dir;
    std::string missing = dir.path() + "/missing.init";
    EXPECT_EXIT(parseMerged(missing), ::testing::ExitedWithCode(255),
                "^Error:: cannot open input file <" + quote(missing) + ">\n$");
    EXPECT_EXIT(parseMerged(dir.path()), ::testing::ExitedWithCode(255),
                "^Error:: cannot open input file <" + quote(dir.path()) + ">\n$");

    // A file that exists but cannot be read by this user.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    std::string locked = dir.write("locked.init", kTemplate);
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    auto parseAsOther = [&] {
        if (geteuid() == 0 && setuid(65534) != 0) exit(9);
        parseMerged(locked);
    };
    EXPECT_EXIT(parseAsOther(), ::testing::ExitedWithCode(255),
                "^Error:: cannot open input file <" + quote(locked) + ">\n$");
}

TEST(InitFileDeathTest, SecondParseIsRefused)
{
    xzavtest::TempDir dir;
    std::string path = dir.write("twice.init", kTemplate);
    auto twice = [&] {
        XzavParser parser(path.c_str());
        {
            xzavtest::Capture out(1);
            parser.parse(XzavParams::the(), XzavDemoParam::the());
        }
        dup2(2, 1);
        parser.parse(XzavParams::the(), XzavDemoParam::the());
        exit(0);
    };
    EXPECT_EXIT(twice(), ::testing::ExitedWithCode(255),
                "^\nError:: cannot parsing <" + quote(path) + "> twice\n$");
}

}  // namespace
