// The helpers shared by the test programs that need no display.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int child(int how)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (how == 0) _exit(3);
        if (how == 1) raise(SIGTERM);
        sleep(30);
        _exit(0);
    }
    return pid;
}

TEST(TestSupport, WaitForExitGivesStatusSignalOrKillsAfterTheTime)
{
    EXPECT_EQ(xzavtest::waitForExit(child(0), 5000), 3);
    EXPECT_EQ(xzavtest::waitForExit(child(1), 5000), 128 + SIGTERM);
    int pid = child(2);
    EXPECT_EQ(xzavtest::waitForExit(pid, 50), -1);
    // Killed and reaped: nothing is left to wait for.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
}

}  // namespace
