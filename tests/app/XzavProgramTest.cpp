// The program xzav as a user starts it: its command line without a display (exact output and
// exit statuses), its start-up output, and its end through the window manager's close and the
// menu's exit accelerator.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "TestSupport.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const std::string kProgram = XZAV_BINARY_DIR "/xzav";
const std::string kBanner = "\n" + std::string(51, '-') +
                            "\n               Xzav Version 1.0 beta\n" + std::string(51, '-') +
                            "\n\n";

struct Child {
    pid_t pid = -1;
    std::string out, err;
};

// Starts the program with the arguments in the directory; its output goes to two files.
Child start(const std::vector<std::string> &args, const std::string &dir, bool withDisplay,
            const xzavtest::TempDir &tmp, const char *resourceFile = nullptr)
{
    Child c;
    c.out = tmp.path() + "/out";
    c.err = tmp.path() + "/err";
    c.pid = fork();
    if (c.pid == 0) {
        if (!withDisplay) unsetenv("DISPLAY");
        if (resourceFile)
            setenv("XENVIRONMENT", resourceFile, 1);
        else
            unsetenv("XENVIRONMENT");
        if (chdir(dir.c_str()) != 0) _exit(99);
        int o = open(c.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = open(c.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(kProgram.c_str()));
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(kProgram.c_str(), argv.data());
        _exit(98);
    }
    return c;
}

// The exit status, or -1 when the program did not end within the time (it is then killed).
int finish(Child &c, double timeout = 20)
{
    return xzavtest::waitForExit(c.pid, static_cast<int>(timeout * 1000));
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome runWithoutDisplay(const std::vector<std::string> &args)
{
    xzavtest::TempDir tmp;
    Child c = start(args, XZAV_BINARY_DIR, false, tmp);
    Outcome o;
    o.status = finish(c);
    o.out = xzavtest::readFile(c.out);
    o.err = xzavtest::readFile(c.err);
    return o;
}

TEST(ProgramCommandLine, EndsBeforeTheDisplayWithExactOutputAndStatus)
{
    Outcome help = runWithoutDisplay({"-help", "-f", "none.ini"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.find("Usage: xzav [-h] [-p] [-f filename]\n"), 0u);
    EXPECT_EQ(help.out.find("Xzav Version"), std::string::npos);
    EXPECT_EQ(help.out.substr(help.out.size() - 63), "  " + std::string(59, '-') + "\n\n");
    EXPECT_EQ(help.err, "");

    Outcome noName = runWithoutDisplay({"-p", "-f"});
    EXPECT_EQ(noName.status, 0);
    EXPECT_EQ(noName.out, kBanner + "Using Planning Version of xzav...\n");
    EXPECT_EQ(noName.err, "Error: Please specify init file with option -f\n");

    Outcome missing = runWithoutDisplay({"-f", "no-such.init"});
    EXPECT_EQ(missing.status, 255);
    EXPECT_EQ(missing.out, kBanner);
    EXPECT_EQ(missing.err, "Error:: cannot open input file <no-such.init>\n");

    xzavtest::TempDir tmp;
    std::string bad = tmp.write("bad.init", "[network]\ncorridor.dat\n[parameters]\n");
    Outcome malformed = runWithoutDisplay({"-f", bad});
    EXPECT_EQ(malformed.status, 255);
    EXPECT_EQ(malformed.out.find(kBanner + "Parsing xzav init file <" + bad + ">\n"), 0u);
    EXPECT_NE(malformed.err.find("parse error (" + bad + ":3)"), std::string::npos)
        << malformed.err;
    EXPECT_EQ(malformed.out.find("Loading "), std::string::npos);
}

TEST(ProgramWindow, WindowManagerCloseEndsWithStatus0AndStartUpOutputIsInOrder)
{
    Display *dpy = xzavtest::openTestDisplay();
    ASSERT_NE(dpy, nullptr);
    xzavtest::TempDir tmp;
    Child c = start({"-f", "corridor.init"}, XZAV_BINARY_DIR, true, tmp);
    Window w = xzavtest::waitForTopLevel(dpy, "xzav");
    ASSERT_NE(w, 0u) << xzavtest::readFile(c.err);
    // The window manager's close: WM_DELETE_WINDOW in a WM_PROTOCOLS client message.
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
    EXPECT_EQ(finish(c), 0);
    XCloseDisplay(dpy);

    std::string out = xzavtest::readFile(c.out);
    const char *inOrder[] = {"Xzav Version 1.0 beta",
                             "Parsing xzav init file <corridor.init>",
                             "Finished parsing xzav init file <corridor.init>",
                             "Loading " XZAV_BINARY_DIR "/Xzav.ad ...\n",
                             "Parsing network database <corridor.dat>",
                             "Finished parsing network database <corridor.dat>"};
    size_t at = 0;
    for (const char *line : inOrder) {
        size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << out;
        if (found != std::string::npos) at = found;
    }
}

TEST(ProgramWindow, FindsItsResourceFileFromAnyDirectoryAndExitsFromTheMenu)
{
    Display *dpy = xzavtest::openTestDisplay();
    ASSERT_NE(dpy, nullptr);
    xzavtest::TempDir tmp;
    Child c = start({}, tmp.path(), true, tmp);
    Window w = xzavtest::waitForTopLevel(dpy, "xzav");
    ASSERT_NE(w, 0u) << xzavtest::readFile(c.err);
    XCloseDisplay(dpy);
    // The exit item's accelerator, typed into the window.
    EXPECT_EQ(xzavtest::xdotool("windowfocus --sync " + std::to_string(w) + " key ctrl+q"), 0);
    EXPECT_EQ(finish(c), 0);
    std::string out = xzavtest::readFile(c.out);
    EXPECT_EQ(out, kBanner + "Loading " XZAV_BINARY_DIR "/Xzav.ad ...\n");
}

// Without its resource file the program has none of its windows' widgets: it ends on the
// assertion of the first one missing, never inside the toolkit.
TEST(ProgramWindow, WithoutItsResourceFileEndsOnTheAssertionOfTheMissingWorkArea)
{
    Display *dpy = xzavtest::openTestDisplay();
    ASSERT_NE(dpy, nullptr);
    XCloseDisplay(dpy);
    xzavtest::TempDir tmp;
    std::string missing = tmp.path() + "/Missing.ad";
    Child c = start({}, tmp.path(), true, tmp, missing.c_str());
    EXPECT_EQ(finish(c), 128 + SIGABRT);
    EXPECT_EQ(xzavtest::readFile(c.out), kBanner + "Loading " + missing + " ...\n");
    EXPECT_NE(xzavtest::readFile(c.err).find("XtIsObject(_workArea)"), std::string::npos)
        << xzavtest::readFile(c.err);
}

}  // namespace
