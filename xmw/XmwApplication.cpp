#include "XmwApplication.h"

#include "BaseException.h"
#include "XmwAppImpl.h"

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

XmwAppImpl *XmwApplication::_appImpl = nullptr;

XmwAppImpl *XmwApplication::the(const char *appClass)
{
    if (!_appImpl) {
        _appImpl = new XmwAppImpl(appClass);
        BASE_ASSERT(_appImpl != __null);
    }
    return _appImpl;
}

XmwAppImpl *XmwApplication::the(XmwAppImpl *appImpl_)
{
    BASE_ASSERT(!XmwApplication::initialized());
    BASE_ASSERT(appImpl_ != __null);
    _appImpl = appImpl_;
    return _appImpl;
}

bool XmwApplication::initialized()
{
    return _appImpl != nullptr;
}

void outOfMemoryHandler()
{
    fputs("\n"
          "+------------------------------+\n"
          "+ ******* SYSTEM ERROR ******* +\n"
          "+                              +\n"
          "+   Sorry... no more memory    +\n"
          "+------------------------------+\n"
          "\n",
          stderr);
    fflush(stderr);
    abort();
}

const char *locateAppDefaults(const char *argv0)
{
    const char *env = getenv("XENVIRONMENT");
    if (env) return env;
    if (!argv0 || !*argv0) return nullptr;
    // A program found through the search path has no directory in argv[0]: its path is the
    // one the system started.
    const char *path = strchr(argv0, '/') ? argv0 : "/proc/self/exe";
    char resolved[PATH_MAX];
    if (!realpath(path, resolved)) return nullptr;
    std::string name(resolved);
    size_t base = name.rfind('/');
    base = base == std::string::npos ? 0 : base + 1;
    if (base < name.size()) name[base] = (char)toupper((unsigned char)name[base]);
    name += ".ad";
    // putenv keeps the string itself: it stays allocated for the life of the process.
    static const char prefix[] = "XENVIRONMENT=";
    static char *setting = nullptr;
    setting = (char *)malloc(sizeof prefix + name.size());
    if (!setting) return nullptr;
    memcpy(setting, prefix, sizeof prefix - 1);
    memcpy(setting + sizeof prefix - 1, name.c_str(), name.size() + 1);
    putenv(setting);
    return setting + sizeof prefix - 1;
}
