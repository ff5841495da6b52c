// Help files. Every parsed help file stays open for the life of the program (bodies are read
// from it on demand), so each input costs a descriptor: the limit is raised to its maximum, and
// a run ends when the descriptors are used up.
#include "FuzzSupport.h"

#include <sys/resource.h>

#include "XmtHelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Widget w = [] {
        struct rlimit rl;
        if (getrlimit(RLIMIT_NOFILE, &rl) == 0) {
            rl.rlim_cur = rl.rlim_max;
            setrlimit(RLIMIT_NOFILE, &rl);
        }
        fuzz::quiet();
        return fuzz::shell();
    }();
    XmtHelpParseFile(w, fuzz::file(data, size));
    for (const char *name : {"top", "intro", "usage", "a", ""}) {
        XmtHelpNode *node = XmtHelpLookupNode(w, name);
        if (node) XtFree(XmtHelpNodeGetBody(node));
    }
    return 0;
}
