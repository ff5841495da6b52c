// The main window started with the sample init file, worked with the mouse and the keyboard:
// messages, sensitivity, the clock, the demo cycle, pause and restart, refused demo values,
// and the exit button.
#include "AppFixture.h"

#include "ClkObservees.h"
#include "ClkTimeLine.h"
#include "KrnCmd.h"
#include "KrnDispatcher.h"
#include "KrnObserver.h"
#include "XgrnObservees.h"
#include "XzavDemoParam.h"
#include "XmtSymbols.h"
#include "XzavSymImpl.h"

#include <Xm/ToggleB.h>

using namespace xzavapp;

namespace {

XzavMainWindow *app()
{
    return startApp({"-f", "corridor.init"});
}

std::string hms(const ClkAbsTime &t)
{
    return t.asString(1).c_str();
}

// Seconds the demo clock ran since the demo was switched on.
long demoSecond()
{
    return static_cast<long>(ClkTimeLine::the()->currentTime().seconds() -
                             XzavDemoParam::the()->start().seconds());
}

std::string lastLine(const std::string &s)
{
    size_t end = s.size() && s.back() == '\n' ? s.size() - 1 : s.size();
    size_t start = s.rfind('\n', end ? end - 1 : 0);
    return s.substr(start == std::string::npos ? 0 : start + 1,
                    end - (start == std::string::npos ? 0 : start + 1));
}

const char *const kDemoFields[] = {"*startTime",  "*updatePeriod", "*initEstimInt", "*estimInt",
                                   "*predicInt",  "*estimExec",    "*predicExec",   "*estimIter",
                                   "*predicIter", "*speed"};

// What a case changes of the one program that the cases of this file share, put back when it
// ends (at a failed assertion too): the demo switched off and not paused, and the demo fields
// that show another value than at the start typed back (which puts back their parameters).
class ProgramRestored {
public:
    ProgramRestored()
    {
        for (const char *field : kDemoFields) _texts.push_back(text(find(field)));
    }
    ~ProgramRestored()
    {
        for (const char *toggle : {"*demoPauseBtn", "*demoModeBtn"})
            if (XmToggleButtonGetState(find(toggle)))
                XmToggleButtonSetState(find(toggle), False, True);
        pump(0.2);
        for (size_t i = 0; i < _texts.size(); ++i)
            if (text(find(kDemoFields[i])) != _texts[i]) typeInto(find(kDemoFields[i]), _texts[i]);
    }

private:
    std::vector<std::string> _texts;
};

TEST(MainWindow, StartsWithMessagesStatusAndSensitivity)
{
    ASSERT_NE(app(), nullptr);
    pump(0.3);
    // The network of the init file is loaded and its first view opened: the first lines of the
    // message centre, whatever the cases before this one added after them.
    const std::string started =
        "Ready.\n1: Opened Network [ corridor.dat ]\n2: Created new network view [ 1 ]\n";
    const std::string messages = text(find("*msgCtr"));
    EXPECT_EQ(messages.substr(0, started.size()), started);
    EXPECT_EQ(text(find("*netCtr")), "Not Connected.\n");
    struct {
        const char *name;
        bool sensitive;
    } widgets[] = {{"*openBtn", false}, {"*viewsBtn", true},    {"*timeBtn", true},
                   {"*netBtn", false},  {"*undoBtn", true},     {"*helpBtn", false},
                   {"*exitBtn", true},  {"*demoModeBtn", true}, {"*startTime", true}};
    for (auto &w : widgets) EXPECT_EQ(XtIsSensitive(find(w.name)) != 0, w.sensitive) << w.name;
    struct {
        const char *name;
        bool sensitive;
    } items[] = {{"open", false}, {"new", true}, {"newtl", true}, {"exit", true}, {"undo", true}};
    for (auto &i : items) {
        ASSERT_NE(menuItem(i.name), nullptr) << i.name;
        EXPECT_EQ(XtIsSensitive(menuItem(i.name)) != 0, i.sensitive) << i.name;
    }
    // The application's symbols are known to the tools layer by name.
    for (const char *name :
         {"showTips", "runMode", "tools", "predictTimeTools", "viewType", "segmentThicknessCode",
          "segmentColorCode", "sensorTypes", "sensorLabel", "sensorColorCode", "signalTypes",
          "isSignalLabelOn", "isMapFeaturesOn", "isVersionLabelOn", "isDemoModeOn",
          "isDemoPauseOn"})
        EXPECT_NE(XmtLookupSymbol(name), nullptr) << name;
    EXPECT_EQ(XzavSymbols::the()->sensorColorCode().value(), 3);
    // Pressing the insensitive status button does nothing.
    clickOn(find("*netBtn"));
    EXPECT_EQ(text(find("*netCtr")), "Not Connected.\n");
    EXPECT_EQ(text(find("*msgCtr")), messages);
}

TEST(MainWindow, ClockShowsTheWallTime)
{
    app();
    pump(1.1);
    ClkAbsTime now;
    now.setTimeOfDay();
    std::string shown = cell(find("*xzavClock"));
    ClkAbsTime before(now.seconds() - 1);
    EXPECT_TRUE(shown == hms(now) || shown == hms(before)) << shown << " at " << hms(now);
    pump(1.2);
    EXPECT_NE(cell(find("*xzavClock")), shown);
}

TEST(MainWindow, RefusedDemoValuesKeepThePreviousOnes)
{
    app();
    ProgramRestored restored;
    Widget msg = find("*msgCtr");
    // The values the refusals below keep, typed first where another case left others.
    for (auto &field : std::vector<std::pair<const char *, const char *>>{{"*speed", "50"},
                                                                          {"*updatePeriod", "120"},
                                                                          {"*predicInt", "1800"},
                                                                          {"*predicIter", "2"},
                                                                          {"*estimIter", "1"},
                                                                          {"*estimExec", "60"}})
        if (text(find(field.first)) != field.second) typeInto(find(field.first), field.second);
    struct Case {
        const char *field;
        const char *typed;
        const char *line;   // the message centre's last line; empty: accepted silently
        const char *shown;  // the field afterwards
    } cases[] = {
        {"*speed", "0", "Refused speed 0 (below 1); kept 50.", "50"},
        {"*updatePeriod", "0", "Refused updatePeriod 0 (below 1); kept 120.", "120"},
        {"*predicInt", "-5", "Refused predict -5 (negative); kept 1800.", "1800"},
        {"*predicIter", "0", "Refused predictIter 0 (below 1); kept 2.", "2"},
        {"*estimIter", "0",
         "Refused estimIter 0 (estimExec is 60, so estimIter must be at least 1); kept 1.", "1"},
        {"*estimExec", "0", "", "0"},  // a phase of 0 s may have 0 iterations
        {"*estimIter", "0", "", "0"},
        {"*estimExec", "60",
         "Refused estimExec 60 (estimIter is 0, so estimExec must be 0); kept 0.", "0"},
        {"*estimIter", "1", "", "1"},
        {"*estimExec", "60", "", "60"},
        {"*speed", "abc", "Refused speed 0 (below 1); kept 50.", "50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        std::string before = text(msg);
        typeInto(find(c.field), c.typed);
        if (*c.line)
            EXPECT_EQ(lastLine(text(msg)), c.line);
        else
            EXPECT_EQ(text(msg), before);
        EXPECT_EQ(text(find(c.field)), c.shown);
    }
    EXPECT_EQ(XzavDemoParam::the()->speed(), 50);
    EXPECT_EQ(XzavDemoParam::the()->estimIter(), 1);
    EXPECT_EQ(XzavDemoParam::the()->estimExec(), 60u);
}

// The start field reads hours and minutes by their places in the text, as today's time; a part
// out of range keeps the current hour or minute, with the time's warning, and the message
// centre stays quiet.
TEST(MainWindow, StartTimeIsReadAsTodaysHoursAndMinutes)
{
    app();
    ProgramRestored restored;
    Widget demo = find("*demoModeBtn");
    typeInto(find("*speed"), "1000");
    struct Case {
        const char *typed;
        int hour, minute;     // -1: the current one
        const char *warning;  // the warning's message up to the current value; none: ""
    } cases[] = {
        {"7:05", 7, 5, ""},
        {"25:00", -1, 0, "hour (25) is out of range [0,23].\nCurrent value ("},
        {"08:75", 8, -1, "minute (75) is out of range [0,59].\nCurrent value ("},
    };
    std::string messages = text(find("*msgCtr"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        xzavtest::Capture err(2);
        typeInto(find("*startTime"), c.typed);
        std::string warned = err.text();
        ClkAbsTime now;
        now.setTimeOfDay();
        int hour = c.hour < 0 ? now.hour() : c.hour;
        int minute = c.minute < 0 ? now.minute() : c.minute;
        if (*c.warning) {
            std::string current = std::to_string(c.hour < 0 ? hour : minute);
            EXPECT_EQ(warned.rfind("ClkAbsTime:", 0), 0u) << warned;
            EXPECT_NE(
                warned.find(std::string(" Base Warning, ") + c.warning + current + ") used.\n"),
                std::string::npos)
                << warned;
        } else {
            EXPECT_EQ(warned, "");
        }
        // Switched on, the demo runs from there: its first second shows on the clock.
        clickOn(demo);
        char shown[16];
        snprintf(shown, sizeof shown, "%02d:%02d:01", hour, minute);
        EXPECT_TRUE(pumpUntil([&] { return cell(find("*xzavClock")) == shown; }, 5))
            << cell(find("*xzavClock")) << " instead of " << shown;
        clickOn(demo);
        ASSERT_TRUE(pumpUntil([&] { return !XmToggleButtonGetState(demo); }));
    }
    EXPECT_EQ(text(find("*msgCtr")), messages);
    typeInto(find("*startTime"), "07:02");
    typeInto(find("*speed"), "50");
}

TEST(MainWindow, DemoCycleAtFastSpeedWithPauseAndRestart)
{
    app();
    ProgramRestored restored;
    ClkTimeLine *tl = ClkTimeLine::the();
    typeInto(find("*speed"), "1");
    ASSERT_EQ(XzavDemoParam::the()->speed(), 1);
    Widget demo = find("*demoModeBtn");
    clickOn(demo);
    ASSERT_TRUE(XmToggleButtonGetState(demo));
    EXPECT_TRUE(XzavSymbols::the()->isDemoModeOn().value());

    // Second 61 of the first cycle: the prediction marker enters at offset 915.
    ASSERT_TRUE(pumpUntil([] { return demoSecond() >= 61; }));
    EXPECT_EQ(demoSecond(), 61);
    EXPECT_EQ(cell(find("*xzavClock")), "07:03:01");
    EXPECT_EQ(cell(find("*xzavDemoClock")), "07:17:15");
    EXPECT_STREQ(tl->estimationLabel().c_str(), "1/1");
    EXPECT_STREQ(tl->predictionLabel().c_str(), "1/2");

    // The cycle ends at second 300: the intervals move on.
    ASSERT_TRUE(pumpUntil([] { return demoSecond() >= 301; }));
    EXPECT_EQ(hms(tl->estimationInterval().startTime()), "07:02:00");
    EXPECT_EQ(hms(tl->estimationInterval().endTime()), "07:07:00");
    EXPECT_EQ(hms(tl->predictionInterval().startTime()), "07:07:00");
    EXPECT_EQ(hms(tl->predictionInterval().endTime()), "07:37:00");
    // Each cycle end writes the parameters into the fields before the new cycle takes them:
    // the estimation length of the first new cycle shows at the end of the second.
    EXPECT_EQ(text(find("*estimInt")), "120");
    ASSERT_TRUE(pumpUntil([] { return demoSecond() >= 601; }));
    EXPECT_EQ(text(find("*estimInt")), "300");
    EXPECT_EQ(hms(tl->estimationInterval().endTime()), "07:12:00");

    // Pause holds the demo clock; restarting the timer during the pause changes nothing.
    clickOn(find("*demoPauseBtn"));
    EXPECT_TRUE(XzavSymbols::the()->isDemoPauseOn().value());
    long held = demoSecond();
    pump(0.2);
    clickOn(find("*demoRstBtn"));
    pump(0.2);
    EXPECT_EQ(demoSecond(), held);
    clickOn(find("*demoPauseBtn"));
    EXPECT_TRUE(pumpUntil([held] { return demoSecond() > held + 5; }, 5));

    // Switched off, the clock shows the wall time again; switched on, the demo starts anew.
    clickOn(demo);
    EXPECT_FALSE(XzavSymbols::the()->isDemoModeOn().value());
    pump(1.2);
    ClkAbsTime now;
    now.setTimeOfDay();
    EXPECT_LE(std::abs(static_cast<long>(ClkAbsTime(cell(find("*xzavClock")).c_str(), 1).seconds() -
                                         now.seconds())),
              2);
    clickOn(demo);
    ASSERT_TRUE(pumpUntil([] { return demoSecond() >= 61; }));
    EXPECT_EQ(cell(find("*xzavDemoClock")), "07:17:15");
    clickOn(demo);
}

// Restarting the demo timer while demo steps run (each step lets pending events through) never
// leaves two timers armed: the demo keeps its pace of one demo second per speed period.
TEST(MainWindow, RestartingTheDemoTimerDuringStepsKeepsOneTimer)
{
    app();
    ProgramRestored restored;
    typeInto(find("*speed"), "20");
    ASSERT_EQ(XzavDemoParam::the()->speed(), 20);
    Widget demo = find("*demoModeBtn");
    clickOn(demo);
    ASSERT_TRUE(XmToggleButtonGetState(demo));
    for (int i = 0; i < 6; ++i) clickOn(find("*demoRstBtn"));
    long from = demoSecond();
    pump(1.0);
    long steps = demoSecond() - from;
    EXPECT_GT(steps, 10);
    EXPECT_LE(steps, 60) << "more than one demo timer";
    clickOn(demo);
    // A loaded machine may take longer than the click's own wait to deliver it.
    ASSERT_TRUE(pumpUntil([&] { return !XmToggleButtonGetState(demo); }));
    pump(0.1);
    long stopped = demoSecond();
    pump(0.3);
    // Stopped, the demo no longer moves the time line; only the wall clock may take it, when a
    // new minute begins within these 0.3 s.
    if (demoSecond() != stopped) {
        ClkAbsTime now;
        now.setTimeOfDay();
        EXPECT_LE(std::abs(static_cast<long>(ClkTimeLine::the()->currentTime().seconds() -
                                             now.seconds())),
                  2)
            << "the demo went on after it was switched off";
    }
}

class ScopeRecorder : public KrnObserver {
public:
    void update(int scope, void *) override { scopes.push_back(scope); }
    std::vector<int> scopes;
};

// The status manager's simulated time, with the demo off, reaches the time views through the
// time line (scope 1) and the network views through the network (scope 2).
TEST(MainWindow, SimulatedTimeNotifiesTheTimeLineAndTheNetwork)
{
    app();
    ScopeRecorder timeLine, network;
    ClkObservees::the()->timeLineObservee()->attach(&timeLine);
    XgrnObservees::the()->networkObservee()->attach(&network);
    ClkTimeLine *tl = ClkTimeLine::the();
    ClkAbsTime current = tl->currentTime();
    {
        xzavtest::Capture err(2);  // the status client's warnings
        XzavMainWindow::the()->updateSimulTime(tl);
    }
    ClkObservees::the()->timeLineObservee()->detach(&timeLine);
    XgrnObservees::the()->networkObservee()->detach(&network);
    EXPECT_EQ(timeLine.scopes, std::vector<int>({1}));
    EXPECT_EQ(network.scopes, std::vector<int>({2}));
    // The time line as the clock would set it.
    tl->currentTime() = current;
    tl->update();
    ClkObservees::the()->timeLineObservee()->notify(1, nullptr);
    pump(0.2);
}

// An undoable, published command whose descriptions are texts it owns (a literal here): the
// message centre copies them and never frees them.
class MarkCmd : public KrnCmd {
public:
    MarkCmd(const char *stateText) : KrnCmd("markCmd", 1), _stateText(stateText) {}
    void doit(void *) override {}
    const char *description() override { return "Marked"; }
    const char *stateDescription(void *) override { return _stateText; }

private:
    const char *_stateText;
};

TEST(MainWindow, PublishedCommandsAndTheirUndoAreLogged)
{
    app();
    Widget msg = find("*msgCtr");
    Widget undo = find("*undoBtn");
    // The first network view's creation can be undone.
    EXPECT_TRUE(XtIsSensitive(undo));
    static MarkCmd literal("literal"), empty(nullptr);
    const int n = lastMessageNumber();
    auto line = [n](int k, const std::string &what) { return std::to_string(n + k) + ": " + what; };
    KrnDispatcher::the()->dispatchCmd(&literal);
    pump(0.1);
    EXPECT_EQ(lastLine(text(msg)), line(1, "Marked [ literal ]"));
    KrnDispatcher::the()->dispatchCmd(&empty);
    pump(0.1);
    EXPECT_EQ(lastLine(text(msg)), line(2, "Marked [  ]"));
    EXPECT_TRUE(XtIsSensitive(undo));
    EXPECT_TRUE(XtIsSensitive(menuItem("undo")));
    clickOn(undo);
    EXPECT_EQ(lastLine(text(msg)), line(3, "Undo [ Marked [  ]  ]"));
    clickOn(undo);
    EXPECT_EQ(lastLine(text(msg)), line(4, "Undo [ Marked [ literal ]  ]"));
    EXPECT_TRUE(XtIsSensitive(undo));
    // The last line stays in view: the insertion point follows the text.
    EXPECT_EQ(XmTextGetInsertionPosition(msg), XmTextGetLastPosition(msg));
}

TEST(MainWindowExit, ExitButtonEndsWithStatus0)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            app();
            clickOn(find("*exitBtn"));
            pump(5);
            exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
