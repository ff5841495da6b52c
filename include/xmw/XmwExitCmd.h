// XmwExitCmd: the command that ends the program with status 0.
#pragma once

#include "KrnCmd.h"

class XmwExitCmd : public KrnCmd {
public:
    XmwExitCmd(const char *name, int active);
    void doit(void *state) override;
};
