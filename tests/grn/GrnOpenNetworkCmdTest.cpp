// The open-network command: dispatched with a file name, it reads the file into the network of
// the process (made through the registered creation hook) and is published.
#include <gtest/gtest.h>

#include <string>

#include "GrnNetwork.h"
#include "GrnOpenNetworkCmd.h"
#include "GrnWorldSpace.h"
#include "GrnioSupport.h"
#include "KrnCmdState.h"
#include "KrnDispatcher.h"
#include "KrnProcessor.h"
#include "TestSupport.h"

namespace {

grnio::RecordingNetwork *madeNetwork = nullptr;

GrnNetwork *makeRecordingNetwork()
{
    madeNetwork = new grnio::RecordingNetwork;
    return madeNetwork;
}

}  // namespace

TEST(GrnOpenNetworkCmd, DispatchReadsIntoTheHookedNetworkAndPublishes)
{
    // The network is made once per process; CTest runs every case in a process of its own.
    if (GrnNetwork::instance() != nullptr)
        GTEST_SKIP() << "a network exists already in this process";
    std::string file = xzavtest::sourcePath("data/corridor.dat");
    GrnNetwork::setMaker(makeRecordingNetwork);
    GrnWorldSpace::the()->reset();
    GrnOpenNetworkCmd cmd("openNetworkCmd", 1);
    EXPECT_FALSE(cmd.isUndoable());
    EXPECT_TRUE(cmd.isPublish());
    cmd.setFileName(file.c_str());
    KrnDispatcher::the()->dispatchCmd(&cmd);

    ASSERT_NE(madeNetwork, nullptr);
    EXPECT_EQ(GrnNetwork::instance(), madeNetwork);
    EXPECT_EQ(madeNetwork->lines.front(), "Parsing network database <" + file + ">");
    EXPECT_EQ(madeNetwork->lines.back(), "Finished parsing network database <" + file + ">");
    EXPECT_EQ(madeNetwork->nLinks(), 40);

    KrnProcessor *processor = KrnDispatcher::the()->processor();
    ASSERT_EQ(processor->globalCmdStatesCount(), 1);
    KrnCmdState *record = processor->globalCmdStatesAt(0);
    EXPECT_EQ(record->cmd(), &cmd);
    EXPECT_STREQ(cmd.description(), "Opened Network");
    EXPECT_EQ(cmd.stateDescription(record->state()), file);
    EXPECT_EQ(processor->undoCmdStatesCount(), 0);
    GrnNetwork::setMaker(nullptr);
}

TEST(GrnOpenNetworkCmd, PlainNetworkPrintsTheProgressLines)
{
    if (GrnNetwork::instance() != nullptr)
        GTEST_SKIP() << "a network exists already in this process";
    std::string file = xzavtest::sourcePath("data/corridor.dat");
    GrnWorldSpace::the()->reset();
    GrnOpenNetworkCmd cmd("openNetworkCmd", 1);
    cmd.setFileName(file.c_str());
    xzavtest::Capture out(1);
    KrnDispatcher::the()->dispatchCmd(&cmd);
    EXPECT_EQ(out.text(), "Parsing network database <" + file +
                              ">\n  Title\n  Link Labels\n  Nodes\n  Links\n  Lane Connectors\n"
                              "  Turn Prohibitors\n  Sensors\n  Signals\n  Toll Plazas\n"
                              "Finished parsing network database <" +
                              file + ">\n");
    EXPECT_EQ(GrnNetwork::instance()->nNodes(), 19);
}

TEST(GrnOpenNetworkCmd, States)
{
    GrnOpenNetworkCmd cmd("openNetworkCmd", 1);
    cmd.setFileName("a.dat");
    void *state = cmd.newState();
    EXPECT_STREQ(cmd.stateDescription(state), "a.dat");
    cmd.setFileName("b.dat");
    EXPECT_STREQ(cmd.stateDescription(state), "a.dat");
    void *copy = cmd.copyState(state);
    EXPECT_NE(copy, state);
    EXPECT_STREQ(cmd.stateDescription(copy), "a.dat");
    EXPECT_EQ(cmd.copyState(nullptr), nullptr);
    EXPECT_EQ(cmd.stateDescription(nullptr), nullptr);
    EXPECT_EQ(cmd.state(), nullptr);
    cmd.deleteState(copy);
    cmd.deleteState(state);
    EXPECT_STREQ(cmd.fileNameText(), "b.dat");
}

TEST(GrnOpenNetworkCmdDeathTest, MissingFileEndsTheProgram)
{
    GrnOpenNetworkCmd cmd("openNetworkCmd", 1);
    cmd.setFileName("/nonexistent/network.dat");
    EXPECT_EXIT(KrnDispatcher::the()->dispatchCmd(&cmd), ::testing::ExitedWithCode(255),
                ::testing::Eq("Error:: cannot open input file </nonexistent/network.dat>\n"));
    EXPECT_DEATH(cmd.doit(nullptr), "_namePtr != __null");
}
