#include "XzavAppImpl.h"

#include <X11/Xlib.h>
#include <stdio.h>
#include <unistd.h>

#include <iostream>

#include "BaseException.h"
#include "XmwApplication.h"
#include "XmwImage.h"
#include "XzavCommandLine.h"

namespace {

// The application icon: a traffic light, 22 x 27 pixels, 7 colours.
static const char *const kVelmoraXpm[] = {
    "22 27 7 1",
    " c None",
    ". c #2b2f36",
    "+ c #6b7280",
    "R c #e03131",
    "Y c #f2c200",
    "G c #2f9e44",
    "@ c #111418",
    "                      ",
    "      ..........      ",
    "     .....@@.....     ",
    "     ....RRRR....     ",
    "     ...RRRRRR...     ",
    "     ...RRRRRR...     ",
    "     ...RRRRRR...     ",
    "     ....RRRR....     ",
    "     .....@@.....     ",
    "     ....YYYY....     ",
    "     ...YYYYYY...     ",
    "     ...YYYYYY...     ",
    "     ...YYYYYY...     ",
    "     ....YYYY....     ",
    "     .....@@.....     ",
    "     ....GGGG....     ",
    "     ...GGGGGG...     ",
    "     ...GGGGGG...     ",
    "     ...GGGGGG...     ",
    "     ....GGGG....     ",
    "     .....@@.....     ",
    "      ..........      ",
    "          ++          ",
    "          ++          ",
    "          ++          ",
    "          ++          ",
    "       ++++++++       ",
};

// The display connection is gone (the server ended or was killed): one line and the end. No
// widget may be laid out, drawn or destroyed any more, so the static destructors, which would
// delete the main window, do not run; only our own streams are flushed.
int displayLost(Display *display)
{
    std::cout.flush();
    fflush(stdout);
    std::cerr << "X connection to " << (display ? DisplayString(display) : "") << " broken"
              << std::endl;
    _exit(-1);
}

}  // namespace

XzavAppImpl::XzavAppImpl(const char *appClass) : XmwAppImpl(appClass)
{
    _icon = new XmwImage("Velmora", kVelmoraXpm);
    BASE_ASSERT(_icon != __null);
}

XzavAppImpl::~XzavAppImpl()
{
    delete _icon;
    _icon = nullptr;
}

void XzavAppImpl::manage()
{
    XmwAppImpl::manage();
    processPendingEvents();
}

void XzavAppImpl::initialize(int *argc, char **argv)
{
    int status = XzavCommandLine::handle(argc ? *argc : 0, argv, std::cout, std::cerr);
    if (status >= 0) exit(status);
    XSetIOErrorHandler(displayLost);
    XmwAppImpl::initialize(argc, argv);
}

XzavAppImpl *XzavApplication::the(const char *appClass)
{
    if (XmwApplication::initialized()) return static_cast<XzavAppImpl *>(XmwApplication::the());
    XzavAppImpl *xzavAppImpl = new XzavAppImpl(appClass);
    BASE_ASSERT(xzavAppImpl);
    XmwApplication::the(xzavAppImpl);
    return xzavAppImpl;
}
