// The program xzav: its one file-static object builds the application before main (the
// framework's program entry) runs.
#include "Xzav.h"

static Xzav xzav;
