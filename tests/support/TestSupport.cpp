#include "TestSupport.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace xzavtest {

Capture::Capture(int fd) : _fd(fd)
{
    std::cout.flush();
    std::cerr.flush();
    fflush(nullptr);
    char tmpl[] = "/tmp/xzav-capture-XXXXXX";
    int tmp = mkstemp(tmpl);
    _path = tmpl;
    _saved = dup(fd);
    dup2(tmp, fd);
    close(tmp);
}

Capture::~Capture()
{
    stop();
    unlink(_path.c_str());
}

void Capture::stop()
{
    if (_stopped) return;
    std::cout.flush();
    std::cerr.flush();
    fflush(nullptr);
    dup2(_saved, _fd);
    close(_saved);
    _stopped = true;
}

std::string Capture::text()
{
    stop();
    return readFile(_path);
}

TempDir::TempDir()
{
    char tmpl[] = "/tmp/xzav-test-XXXXXX";
    const char *dir = mkdtemp(tmpl);
    _path = dir ? dir : "/tmp";
}

TempDir::~TempDir()
{
    if (_path.rfind("/tmp/xzav-test-", 0) == 0) {
        std::string cmd = "rm -rf '" + _path + "'";
        if (std::system(cmd.c_str()) != 0) {}
    }
}

std::string TempDir::write(const std::string &name, const std::string &contents) const
{
    std::string full = _path + "/" + name;
    std::ofstream out(full, std::ios::binary);
    out << contents;
    return full;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Display *openTestDisplay()
{
    const char *name = std::getenv("DISPLAY");
    if (!name || !*name) {
        ADD_FAILURE() << "DISPLAY is not set: run the tests through scripts/test";
        return nullptr;
    }
    Display *dpy = XOpenDisplay(name);
    if (!dpy) ADD_FAILURE() << "cannot open display " << name;
    return dpy;
}

std::string sourcePath(const std::string &relative)
{
    return std::string(XZAV_SOURCE_DIR) + "/" + relative;
}

int waitForExit(int pid, int timeoutMs)
{
    for (int waited = 0; waited <= timeoutMs; waited += 10) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

}  // namespace xzavtest
