// The program's start-up as a user sees it: a program built on the framework's main is started
// through a symbolic link or with XENVIRONMENT set, writes its "Loading" line, shows its window,
// and ends when its exit button is pressed.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using xzavtest::TempDir;

struct ProbeRun {
    int status = -1;  // the exit status, or -1 when it did not exit by itself
    std::string out;
    std::string err;
};

void xdotool(const std::string &arguments)
{
    std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    ASSERT_EQ(system(command.c_str()), 0);
}

// Starts the probe program as argv0 (a path to it), with XENVIRONMENT set to xenvironment or
// unset, waits for its window, runs hover (xdotool arguments, given the button's centre
// "X Y") and then clicks its exit button.
ProbeRun runProbe(const std::string &argv0, const char *xenvironment, const std::string &hover = "")
{
    ProbeRun run;
    TempDir tmp;
    std::string errPath = tmp.path() + "/stderr";
    int out[2];
    if (pipe(out) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, 2);
        close(out[0]);
        close(out[1]);
        if (xenvironment)
            setenv("XENVIRONMENT", xenvironment, 1);
        else
            unsetenv("XENVIRONMENT");
        execl(argv0.c_str(), argv0.c_str(), (char *)nullptr);
        _exit(127);
    }
    close(out[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool pressed = false;
    char buf[4096];
    for (;;) {
        pollfd p = {out[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            run.out.append(buf, n);
        }
        size_t ready = run.out.find("READY ");
        if (!pressed && ready != std::string::npos &&
            run.out.find('\n', ready) != std::string::npos) {
            int x = 0, y = 0;
            sscanf(run.out.c_str() + ready, "READY %d %d", &x, &y);
            std::string at = std::to_string(x) + " " + std::to_string(y);
            if (!hover.empty()) {
                std::string h = hover;
                for (size_t i; (i = h.find("X Y")) != std::string::npos;) h.replace(i, 3, at);
                xdotool(h);
            }
            xdotool("mousemove " + at + " click 1");
            pressed = true;
        }
        if (std::chrono::steady_clock::now() > deadline) break;
    }
    close(out[0]);
    int status = 0;
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (run.status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    run.err = xzavtest::readFile(errPath);
    return run;
}

std::string realDir(const std::string &path)
{
    char resolved[PATH_MAX];
    std::string real = realpath(path.c_str(), resolved) ? resolved : path;
    return real.substr(0, real.rfind('/'));
}

TEST(XmwStartup, FindsTheResourceFileBesideTheProgramStartedThroughALink)
{
    TempDir tmp;
    std::string link = tmp.path() + "/xzav";
    ASSERT_EQ(symlink(XMW_PROBE, link.c_str()), 0);
    ProbeRun run = runProbe(link, nullptr);
    std::string expected = realDir(XMW_PROBE) + "/XmwProbe.ad";
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "Loading " + expected + " ...\n");
    EXPECT_NE(run.out.find("XENVIRONMENT=" + expected + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("WORKING shown\n"), std::string::npos) << run.out;
    // The exit button was found in that file and its command ended the program.
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(XmwStartup, XenvironmentNamesTheFileAndAMissingTipLabelOnlyWarnsOnce)
{
    TempDir tmp;
    // The probe's resources without the tip window's label, and a tip for the exit button.
    std::string text = xzavtest::readFile(realDir(XMW_PROBE) + "/XmwProbe.ad");
    text.erase(text.find("*tip_shell"));
    text += "_Messages_*tips.exitBtn: Leaves the program\n";
    std::string file = tmp.write("a.ad", text);
    ProbeRun run = runProbe(XMW_PROBE, file.c_str(),
                            "mousemove 0 0 mousemove X Y sleep 0.5 mousemove 0 0 "
                            "mousemove X Y sleep 0.5");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "Loading " + file + " ...\n");
    EXPECT_NE(run.out.find("XENVIRONMENT=" + file + "\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 0) << run.err;
    size_t warning = run.err.find("tool tips are off");
    EXPECT_NE(warning, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("tool tips are off", warning + 1), std::string::npos) << run.err;
}

TEST(XmwStartup, LocatingTheResourceFile)
{
    const char *saved = getenv("XENVIRONMENT");
    std::string keep = saved ? saved : "";

    setenv("XENVIRONMENT", "/tmp/a.ad", 1);
    EXPECT_STREQ(locateAppDefaults("/anything/xzav"), "/tmp/a.ad");
    EXPECT_STREQ(getenv("XENVIRONMENT"), "/tmp/a.ad");

    // A path that does not resolve gives no name and leaves the environment alone.
    unsetenv("XENVIRONMENT");
    EXPECT_EQ(locateAppDefaults("/nonexistent/dir/xzav"), nullptr);
    EXPECT_EQ(getenv("XENVIRONMENT"), nullptr);

    // A program found through the search path (no directory in its name) is the running one.
    const char *found = locateAppDefaults("xmw_startup");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::string(found), realDir("/proc/self/exe") + "/Xmw_startup.ad");
    EXPECT_STREQ(getenv("XENVIRONMENT"), found);

    if (saved)
        setenv("XENVIRONMENT", keep.c_str(), 1);
    else
        unsetenv("XENVIRONMENT");
}

TEST(XmwStartupDeathTest, OnlyOneApplicationObjectIsInstalled)
{
    EXPECT_DEATH(
        {
            XmwApplication::the("Xzav");
            XmwApplication::the(new XmwAppImpl("Other"));
        },
        "!XmwApplication::initialized\\(\\)");
}

TEST(XmwStartupDeathTest, OutOfMemoryWritesTheBoxAndAborts)
{
    EXPECT_DEATH(outOfMemoryHandler(), "\\+   Sorry\\.\\.\\. no more memory    \\+");
}

}  // namespace
