// The main window without an init file, in the planning version: only "Ready." in the message
// centre, no network, and the real-time clock hidden while the demo runs.
#include "AppFixture.h"

#include "GrnNetwork.h"
#include "XzavParams.h"

using namespace xzavapp;

namespace {

TEST(MainWindowPlanning, StartsWithoutNetworkAndHidesTheClockDuringTheDemo)
{
    ASSERT_NE(startApp({"-p"}), nullptr);
    pump(0.3);
    EXPECT_EQ(XzavParams::the()->isPlanning(), 1);
    EXPECT_EQ(text(find("*msgCtr")), "Ready.\n");
    EXPECT_EQ(text(find("*netCtr")), "Not Connected.\n");
    // No network yet: the open button offers the file dialog.
    EXPECT_TRUE(XtIsSensitive(find("*openBtn")));
    EXPECT_TRUE(XtIsSensitive(find("*exitBtn")));
    Widget clock = find("*xzavClock");
    EXPECT_TRUE(XtIsManaged(clock));
    clickOn(find("*demoModeBtn"));
    pump(0.3);
    EXPECT_FALSE(XtIsManaged(clock));
    EXPECT_NE(cell(find("*xzavDemoClock")), "--:--:--");
    clickOn(find("*demoModeBtn"));
    pump(0.3);
    EXPECT_TRUE(XtIsManaged(clock));
}

}  // namespace
