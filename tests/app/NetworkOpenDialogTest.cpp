// Loading the network through the open button's file dialog, in a program started without an
// init file: a missing file and a directory are refused and asked again, a blank name brings
// the blank-name message, and a readable network file is loaded and shown in the first view.
#include "AppDialogScript.h"

#include "GrnNetwork.h"
#include "XgrnOpenNetworkCmd.h"

using namespace xzavapp;

namespace {

TEST(NetworkOpenDialog, RefusesMissingBlankAndDirectoryThenLoads)
{
    ASSERT_NE(startApp({}), nullptr);
    pump(0.3);
    mainWindowAside();
    XzavMainWindow *mw = XzavMainWindow::the();
    ASSERT_EQ(mw->networkViewsCount(), 0);
    Widget openBtn = find("*openBtn");
    ASSERT_TRUE(XtIsSensitive(openBtn));

    std::vector<std::string> messages;
    std::string dataFile = std::string(XZAV_BINARY_DIR) + "/corridor.dat";
    auto answer = [&messages](const std::string &name) {
        return std::vector<std::function<bool()>>{[] { return shownFileDialog() != nullptr; },
                                                  [name] {
                                                      typeFileName(shownFileDialog(), name);
                                                      return true;
                                                  },
                                                  [] { return shownMessage() != nullptr; },
                                                  [&messages] {
                                                      messages.push_back(
                                                          messageText(shownMessage()));
                                                      pressReturnIn(shownMessage());
                                                      return true;
                                                  },
                                                  [] { return shownMessage() == nullptr; }};
    };
    Script s;
    for (const char *name : {"no-such-network.dat", "   ", "/tmp"})
        for (auto &step : answer(name)) s.steps.push_back(step);
    s.steps.push_back([] { return shownFileDialog() != nullptr; });
    s.steps.push_back([&dataFile] {
        typeFileName(shownFileDialog(), dataFile);
        return true;
    });
    s.rescue = [] {
        if (Widget m = shownMessage()) XtCallCallbacks(m, XmNokCallback, nullptr);
        if (Widget f = shownFileDialog()) XtCallCallbacks(f, XmNcancelCallback, nullptr);
    };
    startScript(s);
    clickOn(openBtn);
    for (int i = 0; i < 100 && mw->networkViewsCount() == 0 && !s.timedOut; ++i) pump(0.1);
    runningScript() = nullptr;
    EXPECT_FALSE(s.timedOut);

    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("Cannot read the file \"no-such-network.dat\""), std::string::npos)
        << messages[0];
    EXPECT_NE(messages[1].find("non-blank name"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("Is a directory"), std::string::npos) << messages[2];

    // Loaded and shown; the open button and menu item stay insensitive from now on.
    EXPECT_EQ(GrnNetwork::the()->nSegments(), 58);
    EXPECT_EQ(mw->networkViewsCount(), 1);
    EXPECT_FALSE(XtIsSensitive(openBtn));
    EXPECT_FALSE(XtIsSensitive(menuItem("open")));
    std::string log = text(find("*msgCtr"));
    EXPECT_NE(log.find("1: Opened Network [ " + dataFile + " ]"), std::string::npos) << log;
    EXPECT_NE(log.find("2: Created new network view [ 1 ]"), std::string::npos) << log;
}

TEST(NetworkOpenDialog, WhyANameCannotBeOpened)
{
    EXPECT_EQ(XgrnOpenNetworkCmd::unreadableReason(XZAV_BINARY_DIR "/corridor.dat"), nullptr);
    EXPECT_NE(XgrnOpenNetworkCmd::unreadableReason(XZAV_BINARY_DIR "/none.dat"), nullptr);
    EXPECT_NE(XgrnOpenNetworkCmd::unreadableReason(XZAV_BINARY_DIR), nullptr);
    EXPECT_NE(XgrnOpenNetworkCmd::unreadableReason("/dev/null"), nullptr);
}

}  // namespace
