#include "FuzzSupport.h"

#include <X11/Intrinsic.h>
#include <dirent.h>
#include <setjmp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#define FUZZ_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUZZ_LSAN 1
#endif
#endif
#ifdef FUZZ_LSAN
#include <sanitizer/lsan_interface.h>
#endif

extern "C" {
extern sigjmp_buf *fuzz_exit_jump;
extern int fuzz_exit_status;
}

namespace fuzz {

std::string text(const uint8_t *data, size_t size)
{
    std::string s(reinterpret_cast<const char *>(data), size);
    size_t nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    return s;
}

const char *file(const uint8_t *data, size_t size)
{
    static std::string path;
    if (path.empty()) {
        const char *dir = getenv("TMPDIR");
        path = std::string(dir && *dir ? dir : "/tmp") + "/xzav-fuzz-" + std::to_string(getpid());
    }
    FILE *f = fopen(path.c_str(), "wb");
    if (f == NULL) abort();
    if (size > 0 && fwrite(data, 1, size, f) != size) abort();
    fclose(f);
    return path.c_str();
}

namespace {

std::set<int> openDescriptors()
{
    std::set<int> fds;
    if (DIR *d = opendir("/proc/self/fd")) {
        // The listing's own descriptor is not one of the process's: leave it out, or the
        // first descriptor a run opens after it is closed takes its number and is never closed.
        int own = dirfd(d);
        while (struct dirent *e = readdir(d))
            if (e->d_name[0] != '.' && atoi(e->d_name) != own) fds.insert(atoi(e->d_name));
        closedir(d);
    }
    return fds;
}

}  // namespace

bool runAllowingExit(void (*body)(void *), void *context, std::initializer_list<int> allowed)
{
    // Descriptors opened by a run that ends the program are closed here, as the end of the
    // process would.
    static std::set<int> before;
    before = openDescriptors();
    static sigjmp_buf jump;
    // What a parser holds when it ends the program is never freed: the process would end there.
#ifdef FUZZ_LSAN
    __lsan_disable();
#endif
    volatile bool returned = true;
    if (sigsetjmp(jump, 1) == 0) {
        fuzz_exit_jump = &jump;
        body(context);
        fuzz_exit_jump = NULL;
    } else {
        returned = false;
        bool ok = false;
        for (int status : allowed) ok = ok || status == fuzz_exit_status;
        if (!ok) {
            fprintf(stderr, "fuzz: exit with status %d, which the input may not cause\n",
                    fuzz_exit_status);
            abort();
        }
        for (int fd : openDescriptors())
            if (!before.count(fd)) close(fd);
    }
#ifdef FUZZ_LSAN
    __lsan_enable();
#endif
    return returned;
}

namespace {
void ignoreMessage(String) {}
void ignoreMessage(String, String, String, String, String *, Cardinal *) {}
std::ostringstream discarded;
}  // namespace

void quiet()
{
    XtSetWarningHandler(ignoreMessage);
    XtSetWarningMsgHandler(ignoreMessage);
    std::cerr.rdbuf(discarded.rdbuf());
    std::clog.rdbuf(discarded.rdbuf());
}

}  // namespace fuzz

#include <X11/Shell.h>

namespace fuzz {

Widget shell()
{
    static Widget top = NULL;
    if (top == NULL) {
        static int argc = 1;
        static char name[] = "xzavfuzz";
        static char *argv[] = {name, NULL};
        XtAppContext app;
        top = XtOpenApplication(&app, "XzavFuzz", NULL, 0, &argc, argv, NULL,
                                applicationShellWidgetClass, NULL, 0);
    }
    return top;
}

}  // namespace fuzz
