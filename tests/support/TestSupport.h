// Helpers shared by the test programs.
#pragma once

#include <string>

// Xlib's display type, declared here without Xlib's macros (None, Bool, Status...), which
// clash with GoogleTest: a test includes <gtest/gtest.h> before any X header.
typedef struct _XDisplay Display;

namespace xzavtest {

// Captures what is written to a file descriptor (1 or 2) while it lives, C stdio and C++
// streams alike. text() stops the capture and returns what was written.
class Capture {
public:
    explicit Capture(int fd);
    ~Capture();
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;
    std::string text();

private:
    void stop();
    int _fd;
    int _saved;
    std::string _path;
    bool _stopped = false;
};

// A fresh temporary directory, removed with its contents by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string &path() const { return _path; }
    // Writes a file below the directory and returns its full path.
    std::string write(const std::string &name, const std::string &contents) const;

private:
    std::string _path;
};

std::string readFile(const std::string &path);

// Waits for a child process the test started to end: its exit status, 128 + the signal that
// ended it, or -1 when it is still running after timeoutMs milliseconds (it is then killed and
// reaped).
int waitForExit(int pid, int timeoutMs);

// The test X server. Fails the calling test (ADD_FAILURE) and returns null when $DISPLAY
// is not set or cannot be opened: the test scripts always start one.
Display *openTestDisplay();

// Path of a file in the source tree (data/, tests/...).
std::string sourcePath(const std::string &relative);

}  // namespace xzavtest
