#include "XmwExitCmd.h"

#include <stdlib.h>

XmwExitCmd::XmwExitCmd(const char *name, int active) : KrnCmd(name, active) {}

void XmwExitCmd::doit(void *)
{
    exit(0);
}
