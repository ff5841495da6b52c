// State of the help module kept per root shell.
#pragma once

#include "XmtHelp.h"

#include <vector>

namespace xmt {

struct HelpState {
    bool help_file_parsed = false;
    std::vector<XmtHelpNode *> nodes;  // every node read for the shell, replaced ones too
    bool context_db_loaded = false;
    XrmDatabase context_db = NULL;
    bool context_db_owned = false;
};

// The state of w's root shell, created on first use and freed with the shell.
HelpState *helpState(Widget w);

}  // namespace xmt
