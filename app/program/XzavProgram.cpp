// The program xzav: its one file-static object builds the application before main (the
// framework's program entry) runs. Whatever order the static objects of the libraries are
// built in, nothing this object builds or destroys depends on it: their process-wide objects
// are made before main or on first use and are never destroyed, so at exit this object is the
// one the static destructors take down, with the main window, before anything else of ours.
#include "Xzav.h"

static Xzav xzav;
