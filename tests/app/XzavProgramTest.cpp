// The program xzav as a user starts it: its command line without a display (exact output and
// exit statuses), its start-up output, its end through the window manager's close and the
// menu's exit accelerator, its end on broken network and state files (the message, the status
// and nothing after them: no signal, no sanitizer report) and on the loss of its X server.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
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

// ---- Fatal input --------------------------------------------------------------------------

// The error stream ends with the line, and no sanitizer or crash report came before it.
void expectEndsWithCleanly(const std::string &err, const std::string &line)
{
    EXPECT_TRUE(err.size() >= line.size() &&
                err.compare(err.size() - line.size(), line.size(), line) == 0)
        << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

std::string sampleNetwork()
{
    return xzavtest::readFile(xzavtest::sourcePath("data/corridor.dat"));
}

// An init file naming the network file and one state3d entry, with the sample's demo values.
std::string writeInit(const xzavtest::TempDir &tmp, const std::string &network,
                      const std::string &state = "state")
{
    return tmp.write("test.init", "[network]\n" + network + "\n[state3d]\n1 " + state +
                                      "\n[parameters]\n[start] = 07:02:00\n[predict] = 1800\n"
                                      "[predictIter] = 2\n[predictExec] = 240\n[estim] = 120\n"
                                      "[estim1] = 120\n[estimIter] = 1\n[estimExec] = 60\n");
}

// Each broken network file ends the program during its start with the reader's line as the
// only text on the error stream (a sanitizer report or a crash report would follow it) and the
// reader's status; nothing of the network is finished.
TEST(ProgramFatalInput, BrokenNetworkFilesEndWithTheReadersLineAndStatus)
{
    Display *dpy = xzavtest::openTestDisplay();
    ASSERT_NE(dpy, nullptr);
    XCloseDisplay(dpy);
    const std::string net = sampleNetwork();
    ASSERT_GT(net.size(), 4000u);
    // Cut inside the link records: the input ends early.
    const std::string truncated = net.substr(0, 3000);
    const int truncatedLine =
        1 + static_cast<int>(std::count(truncated.begin(), truncated.end(), '\n'));
    // One bit of a node number flipped: the first link's upstream node 1 becomes 9.
    std::string unknown = net;
    const size_t link = unknown.find("{1 1 1 2 1");
    ASSERT_NE(link, std::string::npos);
    unknown[link + 5] = static_cast<char>(unknown[link + 5] ^ 0x08);
    const int unknownLine =
        1 + static_cast<int>(std::count(net.begin(), net.begin() + static_cast<long>(link), '\n'));
    // The high bit of a brace flipped: a character no token begins with ends the input there.
    std::string flipped = net;
    flipped[link] = static_cast<char>(flipped[link] ^ 0x80);

    struct Case {
        const char *name;      // the file named in the init file
        std::string contents;  // written unless empty
        std::string err;       // the whole error stream
        int status;
    };
    const std::vector<Case> cases = {
        {"missing.dat", "", "Error:: cannot open input file <missing.dat>\n", 255},
        {"directory.dat", "", "Error:: cannot open input file <directory.dat>\n", 255},
        {"unreadable.dat", net, "Error:: cannot open input file <unreadable.dat>\n", 255},
        {"empty.dat", "", "parse error (empty.dat:1)\n", 255},
        {"truncated.dat", truncated,
         "parse error (truncated.dat:" + std::to_string(truncatedLine) + ")\n", 255},
        {"unknown.dat", unknown,
         "Error:: Unknown UpNode <9>. Problem in parsing (unknown.dat:" +
             std::to_string(unknownLine) + ")\n",
         255},
        {"flipped.dat", flipped, "parse error (flipped.dat:" + std::to_string(unknownLine) + ")\n",
         255},
        // A file that stats and opens but cannot be read.
        {"/proc/self/mem", "", "input in flex scanner failed\n", 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        xzavtest::TempDir tmp;
        const std::string name = k.name;
        if (name == "directory.dat")
            ASSERT_EQ(mkdir((tmp.path() + "/" + name).c_str(), 0700), 0);
        else if (name == "empty.dat" || !k.contents.empty())
            tmp.write(name, k.contents);
        if (name == "unreadable.dat") {
            chmod((tmp.path() + "/" + name).c_str(), 0);
            // The superuser reads it all the same.
            if (geteuid() == 0) {
                std::cout << "unreadable network file not checked: running as root\n";
                continue;
            }
        }
        writeInit(tmp, name);
        Child c = start({"-f", "test.init"}, tmp.path(), true, tmp);
        EXPECT_EQ(finish(c, 60), k.status);
        EXPECT_EQ(xzavtest::readFile(c.err), k.err);
        std::string out = xzavtest::readFile(c.out);
        EXPECT_EQ(out.find("Finished parsing network database"), std::string::npos) << out;
    }
}

// The demo toggle of the main window: the twelfth child of its work area (the first window of
// the main window with twenty children or more), in the order the resource file declares them.
Window demoToggle(Display *dpy, Window w)
{
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return None;
    Window found = None;
    // Counted from the top of the stacking order, where the first declared child is.
    if (n >= 20) found = children[n - 12];
    for (unsigned k = 0; k < n && found == None; ++k) found = demoToggle(dpy, children[k]);
    if (children) XFree(children);
    return found;
}

// Clicks the main window's demo toggle on the display of dpy; true once the toggle shows
// the change.
bool startDemo(Display *dpy, Window mainWindow)
{
    Window toggle = demoToggle(dpy, mainWindow);
    XWindowAttributes a;
    if (toggle == None || !XGetWindowAttributes(dpy, toggle, &a)) return false;
    XRaiseWindow(dpy, mainWindow);
    XSync(dpy, False);
    usleep(300000);  // the raised window redrawn
    const std::vector<unsigned long> off = xzavtest::pixels(dpy, toggle, 0, 0, a.width, a.height);
    if (off.empty() ||
        xzavtest::xdotool("mousemove --window " + std::to_string(toggle) + " 5 5 click 1") != 0)
        return false;
    for (int i = 0; i < 100; ++i) {
        if (xzavtest::pixels(dpy, toggle, 0, 0, a.width, a.height) != off) return true;
        usleep(50000);
    }
    return false;
}

// A broken state file is read when the demo mode colours the first view from it: the program
// ends with the state file's line as its last text and status 1.
TEST(ProgramFatalInput, BrokenStateFilesEndTheDemoWithTheirLineAndStatus1)
{
    Display *dpy = xzavtest::openTestDisplay();
    ASSERT_NE(dpy, nullptr);
    const std::string speeds = xzavtest::readFile(XZAV_BINARY_DIR "/corridor.spd");
    const std::string densities = xzavtest::readFile(XZAV_BINARY_DIR "/corridor.dsy");
    ASSERT_GT(speeds.size(), 12u);
    std::string swapped = speeds;  // the header in the other byte order
    for (int word = 0; word < 3; ++word)
        std::reverse(swapped.begin() + 4 * word, swapped.begin() + 4 * word + 4);
    struct Case {
        std::string spd, dsy, flw, err;
    };
    const std::vector<Case> cases = {
        {swapped, densities, speeds,
         "State3D: data format error or wrong architecture (state.spd).\n"},
        {"AB", densities, speeds, "State3D: failed reading heading data (state.spd).\n"},
        {speeds, densities, speeds.substr(0, 6),
         "State3D: failed reading heading data (state.flw).\n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.err);
        xzavtest::TempDir tmp;
        tmp.write("corridor.dat", sampleNetwork());
        tmp.write("state.spd", k.spd);
        tmp.write("state.dsy", k.dsy);
        tmp.write("state.flw", k.flw);
        writeInit(tmp, "corridor.dat");
        Child c = start({"-f", "test.init"}, tmp.path(), true, tmp);
        Window w = xzavtest::waitForTopLevel(dpy, "xzav", 60000);
        ASSERT_NE(w, 0u) << xzavtest::readFile(c.err);
        ASSERT_NE(xzavtest::waitForTopLevel(dpy, "Network View 1", 60000), 0u);
        EXPECT_TRUE(startDemo(dpy, w));
        EXPECT_EQ(finish(c, 60), 1);
        expectEndsWithCleanly(xzavtest::readFile(c.err), k.err);
    }
    XCloseDisplay(dpy);
}

// ---- Lost X server ------------------------------------------------------------------------

// An X server of the test's own, which the test may kill: its display name, or "" when it
// did not start.
struct OwnServer {
    pid_t pid = -1;
    std::string display;
    OwnServer()
    {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
            _exit(97);
        }
        close(fds[1]);
        char buffer[32] = {};
        ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (n > 0) display = ":" + std::to_string(atoi(buffer));
    }
    ~OwnServer() { kill(); }
    void kill()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
};

// The X server goes away under a running demo: the program says so in one line and ends
// with status 255, without a signal, a sanitizer report or any drawing on the dead connection.
TEST(ProgramWindow, LosingTheServerUnderARunningDemoEndsWithALineAndStatus255)
{
    OwnServer server;
    ASSERT_NE(server.display, "");
    const std::string testDisplay = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    setenv("DISPLAY", server.display.c_str(), 1);
    // The server may take a moment to accept connections after it names its display.
    Display *dpy = nullptr;
    for (int i = 0; i < 100 && !dpy; ++i)
        if (!(dpy = XOpenDisplay(server.display.c_str()))) usleep(100000);
    xzavtest::TempDir tmp;
    Child c = start({"-f", "corridor.init"}, XZAV_BINARY_DIR, true, tmp);
    bool demo = false;
    if (dpy) {
        Window w = xzavtest::waitForTopLevel(dpy, "xzav", 60000);
        if (w && xzavtest::waitForTopLevel(dpy, "Network View 1", 60000)) demo = startDemo(dpy, w);
        usleep(1500000);  // a few demo steps
        XCloseDisplay(dpy);
    }
    setenv("DISPLAY", testDisplay.c_str(), 1);
    ASSERT_TRUE(demo) << "no demo on " << server.display << ": " << xzavtest::readFile(c.err);
    server.kill();
    EXPECT_EQ(finish(c, 60), 255);
    expectEndsWithCleanly(xzavtest::readFile(c.err),
                          "X connection to " + server.display + " broken\n");
}

}  // namespace
