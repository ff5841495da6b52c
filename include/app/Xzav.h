// Xzav: the one file-static object of the program, built before main. It installs the
// application object and the symbol set and creates the main window; its destructor deletes
// the main window at exit.
#pragma once

class XzavAppImpl;
class XzavMainWindow;
class XzavSymImpl;

class Xzav {
public:
    Xzav();
    virtual ~Xzav();

    XzavMainWindow *mainWindow() const { return _mainWindow; }

    Xzav(const Xzav &) = delete;
    Xzav &operator=(const Xzav &) = delete;

private:
    XzavAppImpl *_appImpl;
    XzavSymImpl *_symImpl;
    XzavMainWindow *_mainWindow;
};
