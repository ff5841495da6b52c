// The program's own options before the toolkit starts: usage text, banner, "-p" and "-f",
// and the toolkit's and the tools layer's options left to them. The real program's output and
// exit statuses are checked in XzavProgramTest.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "XzavCommandLine.h"
#include "XzavDemoParam.h"
#include "XzavParams.h"
#include "XzavParser.h"

namespace {

const std::string kRule = "  " + std::string(59, '-') + "\n";
const std::string kUsage = "Usage: xzav [-h] [-p] [-f filename]\n"
                           "  -h: display this message\n"
                           "  -p: use planning version\n"
                           "      (it displays only one time interval)\n"
                           "  -f filename: use 'filename' as init file\n"
                           "\n"
                           "   An init file has the following structure:\n"
                           "   (each section must be present)\n" +
                           kRule +
                           "   [network]  /* Network filename */\n"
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
                           "   [estimExec]   = 0        /* Demo iteration exec time  */\n" +
                           kRule + "\n";
const std::string kBanner = "\n" + std::string(51, '-') +
                            "\n               Xzav Version 1.0 beta\n" + std::string(51, '-') +
                            "\n\n";
const std::string kPlanning = "Using Planning Version of xzav...\n";

struct Outcome {
    int result;
    std::string out, err;
};

Outcome run(std::vector<std::string> args)
{
    args.insert(args.begin(), "xzav");
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::ostringstream out, err;
    XzavParams::the()->setPlanning(0);
    XzavParams::the()->setNetworkFile("");
    Outcome r;
    r.result = XzavCommandLine::handle(static_cast<int>(args.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(CommandLine, HelpPrintsUsageAndTemplateOnlyAndEnds)
{
    for (auto args : std::vector<std::vector<std::string>>{
             {"-h"}, {"-help"}, {"-h", "-f", "x.ini"}, {"-p", "-help"}}) {
        Outcome r = run(args);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.out, kUsage);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(XzavParams::the()->isPlanning(), 0);
    }
}

TEST(CommandLine, BannerPlanningAndMissingInitFileName)
{
    Outcome plain = run({});
    EXPECT_EQ(plain.result, -1);
    EXPECT_EQ(plain.out, kBanner);

    Outcome planning = run({"-p", "-p"});
    EXPECT_EQ(planning.result, -1);
    EXPECT_EQ(planning.out, kBanner + kPlanning);
    EXPECT_EQ(XzavParams::the()->isPlanning(), 1);

    Outcome noName = run({"-p", "-f"});
    EXPECT_EQ(noName.result, 0);
    EXPECT_EQ(noName.out, kBanner + kPlanning);
    EXPECT_EQ(noName.err, "Error: Please specify init file with option -f\n");
}

// The options of the toolkit and the tools layer, and the values that follow them, are not
// taken for the program's own.
TEST(CommandLine, ToolkitAndToolsLayerOptionsAreLeftAlone)
{
    Outcome r =
        run({"-palette", "p", "-helpFile", "help.txt", "-fullcmap", "-fn", "fixed", "-fontFamily",
             "f", "-title", "-p", "-xrm", "-h", "-pixmapFilePath", "-f", "-display", ":0"});
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.out, kBanner);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(XzavParams::the()->isPlanning(), 0);
    // The argument vector is handed on unchanged.
    std::vector<std::string> args = {"xzav", "-fn", "fixed", "-f"};
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(&a[0]);
    EXPECT_EQ(XzavCommandLine::find(4, argv.data(), "-f"), 3);
    EXPECT_EQ(args[1], "-fn");
}

TEST(CommandLine, InitFileAfterAToolkitOptionIsRead)
{
    xzavtest::TempDir dir;
    std::string usage = run({"-h"}).out;
    size_t from = usage.find(kRule) + kRule.size();
    std::string templ = usage.substr(from, usage.rfind(kRule) - from);
    std::string file = dir.write("a.ini", templ);
    xzavtest::Capture capture(1);
    Outcome r = run({"-fn", "fixed", "-f", file});
    std::string parserOut = capture.text();
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.out, kBanner);
    EXPECT_EQ(parserOut.find("Parsing xzav init file <" + file + ">"), 0u) << parserOut;
    EXPECT_NE(parserOut.find("Finished parsing xzav init file"), std::string::npos);
    EXPECT_STREQ(XzavParams::the()->networkFileName(), "/my/directory/network.dat");
    EXPECT_EQ(XzavDemoParam::the()->predictIter(), 100);
}

TEST(CommandLineDeathTest, MissingOrMalformedInitFileEndsWithStatus255)
{
    xzavtest::TempDir dir;
    std::string missing = dir.path() + "/none.ini";
    EXPECT_EXIT(run({"-f", missing}), ::testing::ExitedWithCode(255),
                "Error:: cannot open input file <" + missing + ">");
    EXPECT_EXIT(run({"-f", dir.path()}), ::testing::ExitedWithCode(255), "cannot open input file");
    std::string bad = dir.write("bad.ini", "[network]\nnet.dat\n[parameters]\n");
    EXPECT_EXIT(run({"-f", bad}), ::testing::ExitedWithCode(255), "parse error \\(");
}

}  // namespace
