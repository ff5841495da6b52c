// Help files.
#include "FuzzSupport.h"

#include "XmtHelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Widget w = (fuzz::quiet(), fuzz::shell());
    XmtHelpParseFile(w, fuzz::file(data, size));
    for (const char *name : {"top", "intro", "usage", "a", ""}) {
        XmtHelpNode *node = XmtHelpLookupNode(w, name);
        if (node) XtFree(XmtHelpNodeGetBody(node));
    }
    return 0;
}
