// XzavAppImpl: the application object of xzav. Before the framework's start-up it handles the
// program's own command line (usage text, banner, "-p", "-f" and the init file) without any
// contact with the X server. It owns the application icon "Velmora".
#pragma once

#include "XmwAppImpl.h"

class XzavAppImpl : public XmwAppImpl {
public:
    explicit XzavAppImpl(const char *appClass);
    ~XzavAppImpl() override;

    // Every registered window, then the pending events.
    void manage() override;
    // The command line; "-h" and "-f" without a name end the program with status 0, a bad
    // init file with status -1; then the framework's start-up.
    void initialize(int *argc, char **argv) override;

    // Hooks of the views; nothing to do here.
    void showMessage(const char *) {}
    void showMessage() {}
    void idle() {}
};

class XzavApplication {
public:
    // The installed application object; on the first call an XzavAppImpl of that class is
    // created and installed.
    static XzavAppImpl *the(const char *appClass = nullptr);
};
