// XmwApplication: the facade of the one application object of the process, and the program
// entry's helpers. An application installs its own XmwAppImpl subclass with the(instance)
// before main runs; otherwise the() creates a plain XmwAppImpl on first use.
#pragma once

class XmwAppImpl;

class XmwApplication {
public:
    // The installed application object; when none is installed, creates and installs a plain
    // XmwAppImpl of that class name (with none, the class is the program's name with its first
    // letter capitalised).
    static XmwAppImpl *the(const char *appClass = nullptr);
    // Installs the instance: none may be installed yet, and the instance is not null.
    static XmwAppImpl *the(XmwAppImpl *appImpl_);
    static bool initialized();

private:
    static XmwAppImpl *_appImpl;
};

// The handler of failed allocations: a boxed message on the error stream, then abort.
void outOfMemoryHandler();

// The X resource file of the program started as argv0: the value of XENVIRONMENT when set;
// otherwise the executable's resolved path with the first letter of its base name capitalised
// and ".ad" appended, which is then exported as XENVIRONMENT. Null when the path cannot be
// resolved. The text stays valid for the life of the process.
const char *locateAppDefaults(const char *argv0);
