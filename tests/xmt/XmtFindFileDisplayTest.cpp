// File search: substitutions, user directories, environment variables and debug output.
//
// The search reads its environment once per process, so every case that sets the environment
// runs in a child process with its own display connection.
#include "XmtTestFixture.h"

#include "XmtFindFile.h"
#include "XmtLookup.h"
#include "XmtPrivate.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using xmttest::DisplayTest;

// Runs body in a child process with a fresh display connection and shell; the child exits 0
// when body returns true. Mismatches are printed on the standard error by body.
[[noreturn]] void runChild(const std::function<void()> &setup,
                           const std::function<bool(Widget)> &body)
{
    setup();  // before the display is opened: the toolkit reads XFILESEARCHPATH once
    XtToolkitInitialize();
    XtAppContext app = XtCreateApplicationContext();
    int argc = 1;
    static char name[] = "findTest";
    static char *argv[] = {name, nullptr};
    Display *dpy = XtOpenDisplay(app, nullptr, "findTest", "FindTest", nullptr, 0, &argc, argv);
    if (!dpy) exit(3);
    Widget shell =
        XtAppCreateShell("findTest", "FindTest", applicationShellWidgetClass, dpy, nullptr, 0);
    exit(body(shell) ? 0 : 1);
}

void isolated(const std::function<void()> &setup, const std::function<bool(Widget)> &body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-executed: nothing inherited
    EXPECT_EXIT(runChild(setup, body), ::testing::ExitedWithCode(0), "");
}

bool same(const char *what, const String got, const std::string &expected)
{
    std::string g = got ? got : "<null>";
    if (g == expected) return true;
    fprintf(stderr, "%s: got '%s', expected '%s'\n", what, g.c_str(), expected.c_str());
    return false;
}

// The same for a name that XmtFindFile returned, which the caller frees.
bool sameFound(const char *what, String got, const std::string &expected)
{
    bool ok = same(what, got, expected);
    XtFree(got);
    return ok;
}

class XmtFindFileTest : public DisplayTest {
protected:
    xzavtest::TempDir dir;
};

// Cases run in a fresh child process that opens its own display after setting the environment
// (the toolkit reads XFILESEARCHPATH when it first resolves a path).
class XmtFindFileEnvTest : public ::testing::Test {
protected:
    xzavtest::TempDir dir;
};

TEST_F(XmtFindFileTest, PathNamesAreReturnedAsTheyAre)
{
    Widget shell = xmttest::makeShell("findRoot");
    for (const char *name : {"./no/such/file", "../none", "/none/at/all"}) {
        String found = XmtFindFile(shell, "app-defaults", name, ".ad", nullptr, nullptr, 7);
        EXPECT_STREQ(found, name);
        XtFree(found);
    }
    EXPECT_EQ(XmtFindFile(shell, "help", "file", ".txt", nullptr, nullptr, 0), nullptr);
    XtDestroyWidget(shell);
}

TEST_F(XmtFindFileTest, ScreenSubstitutions)
{
    xmttest::put(dir, "color/24/large/pic.xpm", "");
    xmttest::put(dir, "color/8/small/pic.xpm", "");
    std::string path = "%R/%v/%d/%z/%N%S";
    Widget big = xmttest::makeShell("bigScreen", 0);
    Widget small = xmttest::makeShell("smallScreen", 1);
    String found = XmtFindFile(big, "pixmaps", "pic", ".xpm", dir.path().c_str(), path.c_str(), 0);
    EXPECT_EQ(std::string(found ? found : ""), dir.path() + "/color/24/large/pic.xpm");
    XtFree(found);
    found = XmtFindFile(small, "pixmaps", "pic", ".xpm", dir.path().c_str(), path.c_str(), 0);
    EXPECT_EQ(std::string(found ? found : ""), dir.path() + "/color/8/small/pic.xpm");
    XtFree(found);
    // %A the application class, %a the shell's name, %T the type; name NULL is the class.
    xmttest::put(dir, "XmtTest/bigScreen/pixmaps/XmtTest.xpm", "");
    found = XmtFindFile(big, "pixmaps", nullptr, ".xpm", dir.path().c_str(), "%R/%A/%a/%T/%N%S", 0);
    EXPECT_EQ(std::string(found ? found : ""),
              dir.path() + "/XmtTest/bigScreen/pixmaps/XmtTest.xpm");
    XtFree(found);
    XtDestroyWidget(big);
    XtDestroyWidget(small);
    EXPECT_STREQ(xmt::screenSizeName(749), "small");
    EXPECT_STREQ(xmt::screenSizeName(750), "medium");
    EXPECT_STREQ(xmt::screenSizeName(1024), "medium");
    EXPECT_STREQ(xmt::screenSizeName(1150), "medium");
    EXPECT_STREQ(xmt::screenSizeName(1151), "large");
}

TEST_F(XmtFindFileTest, ConfigPathUsesConfigDirOrRoot)
{
    xmttest::put(dir, "conf/Thing.ad", "");
    xmttest::put(dir, "other/Thing.ad", "");
    xmttest::addResources(0, "confRoot.configDir: " + dir.path() + "/conf\n" +
                                 "confRoot.configPath: %R/%N%S\n");
    Widget shell = xmttest::makeShell("confRoot");
    String found = XmtFindFile(shell, "app-defaults", "Thing", ".ad", nullptr, nullptr, 2);
    EXPECT_EQ(std::string(found ? found : ""), dir.path() + "/conf/Thing.ad");
    XtFree(found);
    std::string other = dir.path() + "/other";
    found = XmtFindFile(shell, "app-defaults", "Thing", ".ad", other.c_str(), nullptr, 2);
    EXPECT_EQ(std::string(found ? found : ""), dir.path() + "/other/Thing.ad");
    XtFree(found);
    EXPECT_EQ(XmtFindFile(shell, "app-defaults", "Absent", ".ad", nullptr, nullptr, 2), nullptr);
    XtDestroyWidget(shell);
}

TEST_F(XmtFindFileEnvTest, UserPathIsBelowHomeWithoutXAPPLRESDIR)
{
    std::string home = dir.path() + "/home";
    xmttest::put(dir, "home/Prefs.ad", "");
    xmttest::put(dir, "appres/Prefs.ad", "");
    isolated([] {},
             [&](Widget w) {
                 setenv("HOME", home.c_str(), 1);
                 unsetenv("XAPPLRESDIR");
                 unsetenv("XUSERFILESEARCHPATH");
                 return sameFound(
                     "user path",
                     XmtFindFile(w, "app-defaults", "Prefs", ".ad", nullptr, nullptr, 1),
                     home + "/Prefs.ad");
             });
    std::string appres = dir.path() + "/appres";
    isolated([] {},
             [&](Widget w) {
                 setenv("HOME", home.c_str(), 1);
                 setenv("XAPPLRESDIR", appres.c_str(), 1);
                 unsetenv("XUSERFILESEARCHPATH");
                 return sameFound(
                     "XAPPLRESDIR",
                     XmtFindFile(w, "app-defaults", "Prefs", ".ad", nullptr, nullptr, 1),
                     appres + "/Prefs.ad");
             });
}

TEST_F(XmtFindFileEnvTest, UserSearchPathReplacesTheUserPath)
{
    std::string home = dir.path() + "/home";
    xmttest::put(dir, "home/Prefs.ad", "");
    xmttest::put(dir, "mine/Prefs.ad", "");
    isolated([] {},
             [&](Widget w) {
                 setenv("HOME", home.c_str(), 1);
                 setenv("XUSERFILESEARCHPATH", "%H/../mine/%N%S", 1);
                 return sameFound(
                     "XUSERFILESEARCHPATH",
                     XmtFindFile(w, "app-defaults", "Prefs", ".ad", nullptr, nullptr, 1),
                     home + "/../mine/Prefs.ad");
             });
}

TEST_F(XmtFindFileEnvTest, SystemPathRetriesWithoutTheSuffix)
{
    xmttest::put(dir, "help/topic", "");
    xmttest::put(dir, "help/other.txt", "");
    std::string sys = dir.path() + "/%T/%N%S";
    isolated([&] { setenv("XFILESEARCHPATH", sys.c_str(), 1); },
             [&](Widget w) {
                 bool ok = sameFound("with suffix",
                                     XmtFindFile(w, "help", "other", ".txt", nullptr, nullptr, 4),
                                     dir.path() + "/help/other.txt");
                 ok = sameFound("without suffix",
                                XmtFindFile(w, "help", "topic", ".txt", nullptr, nullptr, 4),
                                dir.path() + "/help/topic") &&
                      ok;
                 return ok;
             });
}

TEST_F(XmtFindFileEnvTest, DebugOutput)
{
    xmttest::put(dir, "b/item.ad", "");
    std::string path = dir.path() + "/a/%N%S:" + dir.path() + "/b/%N%S";
    isolated([] {},
             [&](Widget w) {
                 setenv("XMTDEBUGFINDFILE", "", 1);
                 std::string out;
                 String found = nullptr;
                 {
                     xzavtest::Capture capture(1);
                     found =
                         XmtFindFile(w, "app-defaults", "item", ".ad", nullptr, path.c_str(), 0);
                     XmtFindFile(w, "app-defaults", "gone", ".ad", nullptr,
                                 (dir.path() + "/a/%N%S").c_str(), 0);
                     out = capture.text();
                 }
                 std::string expected =
                     "XmtFindFile: looking for object 'item' of type 'app-defaults'...\n"
                     "\t" +
                     dir.path() +
                     "/a/item.ad\n"
                     "\t" +
                     dir.path() +
                     "/b/item.ad\n"
                     "XmtFindFile: found '" +
                     dir.path() +
                     "/b/item.ad'.\n"
                     "XmtFindFile: looking for object 'gone' of type 'app-defaults'...\n"
                     "\t" +
                     dir.path() +
                     "/a/gone.ad\n"
                     "XmtFileFile: no file found.\n";
                 return sameFound("found", found, dir.path() + "/b/item.ad") &&
                        same("output", const_cast<String>(out.c_str()), expected);
             });
}

TEST_F(XmtFindFileEnvTest, UserResourceFileIsMergedOverTheApplicationOne)
{
    std::string home = dir.path() + "/home";
    xmttest::put(dir, "app/Prefs.ad", "*size: app\n*onlyApp: yes\n");
    xmttest::put(dir, "home/Prefs.ad", "*size: user\n");
    std::string appPath = dir.path() + "/app/%N%S";
    isolated([&] { setenv("HOME", home.c_str(), 1); },
             [&](Widget w) {
                 XrmDatabase db = XtScreenDatabase(XtScreen(w));
                 XrmPutStringResource(&db, "findTest.resourceFilePath", appPath.c_str());
                 if (!XmtLoadResourceFile(w, "Prefs", True, True)) return false;
                 char *type = nullptr;
                 XrmValue v;
                 bool ok = XrmGetResource(db, "a.size", "A.Size", &type, &v) &&
                           same("size", v.addr, "user");
                 ok = XrmGetResource(db, "a.onlyApp", "A.OnlyApp", &type, &v) &&
                      same("onlyApp", v.addr, "yes") && ok;
                 return ok;
             });
}

}  // namespace
