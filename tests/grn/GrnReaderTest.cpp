// The network file reader: tokens, sections, records, progress lines, and every failure that
// ends the program or lets it continue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNode.h"
#include "GrnParser.h"
#include "GrnSegment.h"
#include "GrnWorldSpace.h"
#include "GrnioSupport.h"
#include "TestSupport.h"

using grnio::miniNetwork;
using grnio::readNetwork;
using grnio::replaced;

namespace {

std::string problem(const std::string &file, int line)
{
    return "Problem in parsing (" + file + ":" + std::to_string(line) + ")\n";
}

std::string parseError(const std::string &file, int line)
{
    return "parse error (" + file + ":" + std::to_string(line) + ")\n";
}

}  // namespace

TEST(GrnReader, ProgressLinesInOrderWithOrganizeAfterTurnProhibitors)
{
    xzavtest::TempDir dir;
    std::string file = dir.write("mini.dat", miniNetwork());
    xzavtest::Capture err(2);
    grnio::RecordingNetwork *network = readNetwork(file);
    EXPECT_EQ(err.text(), "");
    std::vector<std::string> expected = {"Parsing network database <" + file + ">",
                                         "  Title",
                                         "  Link Labels",
                                         "  Nodes",
                                         "  Links",
                                         "  Lane Connectors",
                                         "  Turn Prohibitors",
                                         "<organize>",
                                         "  Sensors",
                                         "  Signals",
                                         "  Toll Plazas",
                                         "Finished parsing network database <" + file + ">"};
    EXPECT_EQ(network->lines, expected);
    EXPECT_EQ(network->fileName(), file.c_str());
    EXPECT_STREQ(network->title().c_str(), "Mini");
    EXPECT_EQ(network->nNodes(), 3);
    EXPECT_EQ(network->nLinks(), 2);
    EXPECT_EQ(network->nSegments(), 2);
    EXPECT_EQ(network->nLanes(), 4);
    EXPECT_EQ(network->nLaneConnections(), 2);
    EXPECT_EQ(network->nDestinations(), 2);
    EXPECT_EQ(network->findLink(20)->label(), nullptr);
    EXPECT_STREQ(network->findLink(10)->name(), "Main Street");
}

TEST(GrnReader, DefaultProgressGoesToStandardOutput)
{
    xzavtest::TempDir dir;
    std::string file = dir.write("mini.dat", miniNetwork());
    GrnWorldSpace::the()->reset();
    xzavtest::Capture out(1);
    GrnNetwork *network = new GrnNetwork;  // kept, like the program's network
    GrnParser parser(file.c_str());
    parser.parse(network);
    std::string text = out.text();
    EXPECT_EQ(text.find("Parsing network database <" + file + ">\n  Title\n  Link Labels\n"), 0u)
        << text;
    EXPECT_NE(text.find("  Toll Plazas\nFinished parsing network database <" + file + ">\n"),
              std::string::npos);
}

// Lexical forms and layouts that read exactly like the plain file.
TEST(GrnReader, EquivalentSpellingsReadTheSame)
{
    struct Case {
        const char *name;
        std::string from, to;
    };
    std::vector<Case> cases = {
        {"other section names", "[Link Labels]", "[Street names]"},
        {"title with equals and count", "[Title] : \"Mini\"", "[Title] = 7 \"Mini\""},
        {"commas and semicolons", "  {1011 2011}", ",;{1011,2011};,"},
        {"hash comment", "  {1 0x20 \"West\"}", "  {1 0x20 \"West\"} # west end {9 9}"},
        {"percent comment", "  {1 0x20 \"West\"}", "  {1 0x20 \"West\"} % none"},
        {"slash comment", "  {1 0x20 \"West\"}", "  {1 0x20 \"West\"} // {9 9 9}"},
        {"block comment over lines", "  {2 0 \"Middle\"}\n",
         "  {2 /* a\n  comment ** */ 0 \"Middle\"}"},
        {"decimal destination type", "{1 0x20 \"West\"}", "{1 32 \"West\"}"},
        {"octal destination type", "{1 0x20 \"West\"}", "{1 040 \"West\"}"},
        {"signed and real numbers", "{101 30 35 {0 0 0 1000 0}",
         "{101 +30 35. {-0 0.0 0e0 1e3 .0}"},
        {"closing comment", "[Toll Plazas] :\n{\n}\n", "[Toll Plazas] :\n{\n}\n// The End\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        xzavtest::TempDir dir;
        std::string file = dir.write("n.dat", replaced(miniNetwork(), c.from, c.to));
        xzavtest::Capture err(2);
        GrnNetwork *network = readNetwork(file);
        EXPECT_EQ(err.text(), "");
        EXPECT_EQ(network->nDestinations(), 2);
        EXPECT_EQ(network->findNode(1)->type(), 0x20);
        EXPECT_EQ(network->nLaneConnections(), 2);
        EXPECT_STREQ(network->title().c_str(), "Mini");
        EXPECT_EQ(network->findSegment(101)->speedLimit(), 30);
        EXPECT_NEAR(network->findSegment(101)->length(), 304.8, 1e-3);
    }
}

TEST(GrnReader, IntegerConversion)
{
    struct Case {
        const char *text;
        int value;
    };
    std::vector<Case> cases = {{"0x20", 32},       {"040", 32},    {"32", 32},
                               {"08", 0},          {"-0x10", -16}, {"+7", 7},
                               {"0xffffffff", -1}, {"-1", -1},     {"017", 15}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        xzavtest::TempDir dir;
        std::string file =
            dir.write("n.dat", replaced(miniNetwork(), "{2 0 \"Middle\"}",
                                        std::string("{2 ") + c.text + " \"Middle\"}"));
        GrnNetwork *network = readNetwork(file);
        EXPECT_EQ(network->findNode(2)->type(), c.value);
    }
}

TEST(GrnReader, SegmentHeaderForms)
{
    xzavtest::TempDir dir;
    std::string text = replaced(miniNetwork(), "{101 30 35 {", "{101 30 35 {");
    text = replaced(text, "{201 30 35 1.5\n", "{201 30 35 -2.5 3\n");
    std::string file = dir.write("n.dat", text);
    GrnNetwork *network = readNetwork(file);
    GrnSegment *three = network->findSegment(101);
    GrnSegment *five = network->findSegment(201);
    EXPECT_EQ(three->grade(), 0.0f);
    EXPECT_EQ(three->perfFunctionIndex(), 0);
    EXPECT_EQ(five->grade(), -2.5f);
    EXPECT_EQ(five->perfFunctionIndex(), 3);
    EXPECT_FLOAT_EQ(five->freeSpeed(), 35 * 0.447f);

    std::string four = dir.write("four.dat", miniNetwork());
    network = readNetwork(four);
    EXPECT_EQ(network->findSegment(201)->grade(), 1.5f);
    EXPECT_EQ(network->findSegment(201)->perfFunctionIndex(), 0);
}

TEST(GrnReader, UnknownCharacterAfterTheLastSectionIsEchoedAndEndsTheInput)
{
    xzavtest::TempDir dir;
    std::string file = dir.write("n.dat", miniNetwork() + "@ {1 2} whatever");
    xzavtest::Capture out(1);
    GrnNetwork *network = readNetwork(file);
    EXPECT_EQ(out.text(), "@");
    EXPECT_EQ(network->nNodes(), 3);
}

TEST(GrnReader, CapacityHintsAreClampedToWhatTheFileCouldHold)
{
    xzavtest::TempDir dir;
    std::string text = replaced(miniNetwork(), "[Nodes] : 3", "[Nodes] : 2000000000");
    text = replaced(text, "[Links] : 2 : 2 : 4", "[Links] : 2147483647 : 0x7fffffff : -5");
    text = replaced(text, "[Link Labels] : 1", "[Link Labels] : 1999999999");
    std::string file = dir.write("n.dat", text);
    GrnNetwork *network = readNetwork(file);
    EXPECT_EQ(network->nNodes(), 3);
    EXPECT_LE(network->nodeCapacity(), 1000);
    EXPECT_LE(network->linkCapacity(), 1000);
    EXPECT_LE(network->labelCapacity(), 1000);
    EXPECT_EQ(network->laneCapacity(), 1600);  // below 1: the default

    GrnParser parser(file.c_str());
    EXPECT_EQ(parser.clampedCapacity(GrnParser::Nodes, 0), 100);
    EXPECT_EQ(parser.clampedCapacity(GrnParser::Signals, -3), 500);
    EXPECT_EQ(parser.clampedCapacity(GrnParser::Sensors, 12), 12);
}

TEST(GrnReader, AWarningLetsReadingContinue)
{
    xzavtest::TempDir dir;
    std::string file = dir.write(
        "n.dat", replaced(miniNetwork(), "  {1012 2012}\n", "  {1012 2012} {1011 2011}\n"));
    xzavtest::Capture err(2);
    GrnNetwork *network = readNetwork(file);
    EXPECT_EQ(err.text(),
              "Warning:: lanes <1011> and <2011> are already connected. " + problem(file, 31));
    EXPECT_EQ(network->nLaneConnections(), 2);
    EXPECT_EQ(network->nLinks(), 2);
}

// Element warnings are completed by the "Problem in parsing" line, at the line of the record's
// closing brace (the arc's opening brace for the shorter segment headers), and reading goes on.
TEST(GrnReader, ElementWarningsCompleteTheirLine)
{
    struct Case {
        const char *name;
        std::string from, to;
        std::string (*expected)(const std::string &file);
    };
    std::vector<Case> cases = {
        {"four-field header without free speed", "{201 30 35 1.5\n", "{201 30 0 1.5\n",
         [](const std::string &f) {
             return "Warning:: Segment <201> has no free speed. " + problem(f, 23);
         }},
        {"three-field header without free speed", "{101 30 35 {", "{101 30 -1 {",
         [](const std::string &f) {
             return "Warning:: Segment <101> has no free speed. " + problem(f, 18);
         }},
        {"five-field header without free speed", "{201 30 35 1.5\n", "{201 30 0 1.5\n 2\n",
         [](const std::string &f) {
             return "Warning:: Segment <201> has no free speed. " + problem(f, 23);
         }},
        {"arc of zero length", "{1000 0 0.25 2000 500}", "{1000 0 0.25\n 1000 0}",
         [](const std::string &f) {
             return "Warning:: Segment <201> has zero length. " + problem(f, 24) +
                    "Warning:: Lane <2011> has zero length. " + problem(f, 25) +
                    "Warning:: Lane <2012> has zero length. " + problem(f, 25);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        xzavtest::TempDir dir;
        std::string file = dir.write("n.dat", replaced(miniNetwork(), c.from, c.to));
        xzavtest::Capture err(2);
        GrnNetwork *network = readNetwork(file);
        EXPECT_EQ(err.text(), c.expected(file));
        EXPECT_EQ(network->nLanes(), 4);
        EXPECT_EQ(network->nLaneConnections(), 2);
    }
}

TEST(GrnReader, SampleNetworkReadsWithoutAnyMessage)
{
    std::string file = xzavtest::sourcePath("data/corridor.dat");
    xzavtest::Capture out(1);
    xzavtest::Capture err(2);
    grnio::RecordingNetwork *network = readNetwork(file);
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(network->lines.size(), 12u);
    EXPECT_EQ(network->nLinks(), 40);
    EXPECT_GT(network->nSegments(), 50);
    EXPECT_GT(network->nSensors(), 5);
    EXPECT_GT(network->nTollBooths(), 0);
    EXPECT_EQ(network->nTurnProhibitors(), 45);
}

// ---------------------------------------------------------------------------------------------
// Failures that end the program.

namespace {

struct Failure {
    const char *name;
    std::string text;  // the file
    int status;        // exit status (-1 is 255)
    std::string (*expected)(const std::string &file);
};

}  // namespace

TEST(GrnReaderDeathTest, FailureRows)
{
    const std::string mini = miniNetwork();
    std::vector<Failure> rows = {
        {"unknown upstream node", replaced(mini, "{10 1 1 2 1", "{10 1 9 2 1"), 255,
         [](const std::string &f) { return "Error:: Unknown UpNode <9>. " + problem(f, 17); }},
        {"unknown label", replaced(mini, "{10 1 1 2 1", "{10 1 1 2 4"), 255,
         [](const std::string &f) { return "Warning:: Unknown label <4>. " + problem(f, 17); }},
        {"label code 0", replaced(mini, "{1 \"Main Street\"}", "{0 \"Main Street\"}"), 255,
         [](const std::string &f) {
             return "Error:: Label code <0> is not allowed. " + problem(f, 5);
         }},
        {"unknown lane, record over three lines",
         replaced(mini, "  {1011 2011}\n", "  {1011\n 999\n}\n"), 255,
         [](const std::string &f) {
             return "Error:: unknown upstream lane <999>. " + problem(f, 32);
         }},
        {"lanes not neighbours", replaced(mini, "{1011 2011}", "{2011 1011}"), 255,
         [](const std::string &f) {
             return "Error:: lanes <2011> and <1011> are not neighbors. " + problem(f, 30);
         }},
        {"prohibitor with unknown link",
         replaced(mini, "[Turn Prohibitors] :\n{\n", "[Turn Prohibitors] :\n{\n{10 77}"), 255,
         [](const std::string &f) {
             return "Error:: unknown upstream link <77>. " + problem(f, 36);
         }},
        {"prohibitor between links that do not meet",
         replaced(mini, "[Turn Prohibitors] :\n{\n", "[Turn Prohibitors] :\n{\n{20 10}"), 255,
         [](const std::string &f) {
             return "Error:: links <20> and <10> are not neighbors. " + problem(f, 36);
         }},
        {"station on unknown segment",
         replaced(mini, "[Sensors] :\n{\n", "[Sensors] :\n{\n{1 1 6 999 0.5\n{1 0.9}}"), 255,
         [](const std::string &f) { return "Error:: Unknown segment <999>. " + problem(f, 40); }},
        {"sensor on a lane of another segment",
         replaced(mini, "[Sensors] :\n{\n", "[Sensors] :\n{\n{1 1 6 101 0.5\n{1 0.9 2011}}"), 255,
         [](const std::string &f) { return "Error:: Unknown lane ID <2011>. " + problem(f, 41); }},
        {"guide sign naming an unknown link",
         replaced(mini, "[Signals] :\n{\n", "[Signals] :\n{\n{4 100 101 0.5\n{1 0x20000063}}"), 255,
         [](const std::string &f) { return "Error:: Unknown link ID <99>. " + problem(f, 45); }},
        {"empty lane connectors", replaced(mini, "  {1011 2011}\n  {1012 2012}\n", ""), 255,
         [](const std::string &f) { return parseError(f, 30); }},
        {"empty node list",
         replaced(mini, "  {1 0x20 \"West\"}\n  {2 0 \"Middle\"}\n  {3 0x20 \"East\"}\n", ""), 255,
         [](const std::string &f) { return parseError(f, 10); }},
        {"link-wide and lane sensor records mixed",
         replaced(mini, "[Sensors] :\n{\n",
                  "[Sensors] :\n{\n{1 1 6 101 0.5\n{1 0.9}\n{2 0.9 1011}}"),
         255, [](const std::string &f) { return parseError(f, 42); }},
        {"title without separator", replaced(mini, "[Title] : \"Mini\"", "[Title] \"Mini\""), 255,
         [](const std::string &f) { return parseError(f, 1); }},
        {"section name with a digit", replaced(mini, "[Nodes] : 3", "[Nodes2] : 3"), 255,
         [](const std::string &f) { return parseError(f, 8); }},
        {"carriage return line ends",
         replaced(mini, "[Link Labels] : 1\n", "[Link Labels] : 1\r\n"), 255,
         [](const std::string &f) { return parseError(f, 3); }},
        {"missing section", replaced(mini, "[Sensors] :\n{\n}\n", ""), 255,
         [](const std::string &f) { return parseError(f, 46); }},
        {"premature end of file", mini.substr(0, mini.find("[Lane Connectors]")), 255,
         [](const std::string &f) { return parseError(f, 28); }},
        {"record after the ninth section", mini + "{1 2}\n", 255,
         [](const std::string &f) { return parseError(f, 49); }},
        {"real beyond single precision",
         replaced(mini, "{1000 0 0.25 2000 500}", "{1000 0 0.25 2e39 500}"), 255,
         [](const std::string &f) { return parseError(f, 23); }},
        {"the largest single value with nine digits still reads",
         replaced(mini, "{1000 0 0.25 2000 500}", "{1000 0 0.25 3.40282347e38 500}") + "}", 255,
         [](const std::string &f) { return parseError(f, 49); }},  // read on to the stray brace
        {"real that overflows double precision",
         replaced(mini, "{1000 0 0.25 2000 500}", "{1000 0 0.25 1e999 500}"), 255,
         [](const std::string &f) { return parseError(f, 23); }},
        {"unterminated block comment", mini + "/* never closed\n{1 2}\n", 2,
         [](const std::string &) {
             return std::string("unterminated comment at the end of the input\n");
         }},
        {"token longer than the scanner buffer",
         replaced(mini, "\"Mini\"", "\"" + std::string(20000, 'x') + "\""), 2,
         [](const std::string &) {
             return std::string(
                 "input buffer overflow, can't enlarge buffer because scanner uses REJECT\n");
         }},
    };
    for (const Failure &row : rows) {
        SCOPED_TRACE(row.name);
        xzavtest::TempDir dir;
        std::string file = dir.write("bad.dat", row.text);
        EXPECT_EXIT(readNetwork(file), ::testing::ExitedWithCode(row.status),
                    ::testing::Eq(row.expected(file)));
    }
}

TEST(GrnReaderDeathTest, MissingFileOrDirectory)
{
    xzavtest::TempDir dir;
    std::string missing = dir.path() + "/missing.dat";
    EXPECT_EXIT(readNetwork(missing), ::testing::ExitedWithCode(255),
                ::testing::Eq("Error:: cannot open input file <" + missing + ">\n"));
    EXPECT_EXIT(readNetwork(dir.path()), ::testing::ExitedWithCode(255),
                ::testing::Eq("Error:: cannot open input file <" + dir.path() + ">\n"));
}

TEST(GrnReaderDeathTest, AParserReadsOneNetworkOnly)
{
    xzavtest::TempDir dir;
    std::string file = dir.write("mini.dat", miniNetwork());
    auto twice = [&] {
        grnio::RecordingNetwork *network = new grnio::RecordingNetwork;
        GrnParser parser(file.c_str());
        parser.parse(network);
        parser.parse(network);
    };
    EXPECT_EXIT(twice(), ::testing::ExitedWithCode(255),
                ::testing::Eq("\nError:: cannot parsing <" + file + "> twice\n"));
}
