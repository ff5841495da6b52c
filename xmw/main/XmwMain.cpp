// The program entry: the application object installed before main (or a plain one) is
// initialized and runs the event loop until the program exits.
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <new>

int main(int argc, char **argv)
{
    std::set_new_handler(outOfMemoryHandler);
    XmwAppImpl *app = XmwApplication::the();
    app->initialize(&argc, argv);
    app->handleEvents();
    return 0;
}
