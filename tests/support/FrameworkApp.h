// The application object of the widget framework started inside a test program, for the test
// folders of the framework and of the layers above it (header only: it needs the framework's
// headers and library, which the display fixture does not link).
#pragma once

#include "DisplayFixture.h"

#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace xzavtest {

// Installs app (a plain application object of the class appClass when null), sets XENVIRONMENT
// to resourceFile, runs beforeInitialize and initializes it with the program name program.
// Later calls return the same object and ignore their arguments: make app only once.
inline XmwAppImpl *startFrameworkApp(const std::string &resourceFile, const char *program,
                                     const char *appClass, XmwAppImpl *app = nullptr,
                                     const std::function<void()> &beforeInitialize = nullptr)
{
    static XmwAppImpl *started = nullptr;
    if (started) return started;
    setenv("XENVIRONMENT", resourceFile.c_str(), 1);
    started = app ? XmwApplication::the(app) : XmwApplication::the(appClass);
    if (beforeInitialize) beforeInitialize();
    fflush(stdout);
    static std::string arg0;
    arg0 = program;
    static char *argv[] = {&arg0[0], nullptr};
    static int argc = 1;
    started->initialize(&argc, argv);
    return started;
}

// settle() on the started application.
inline void settleFrameworkApp()
{
    settle(XmwApplication::the()->appContext(), XmwAppImpl::display());
}

}  // namespace xzavtest
