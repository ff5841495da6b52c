// Colour-table specifications, through the String-to-XmtColorTable converter.
#include "FuzzSupport.h"

#include <cstring>

#include "XmtColor.h"
#include "XmtConverters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Widget shell = (fuzz::quiet(), XmtRegisterColorTableConverter(), fuzz::shell());
    // The converter is called as the toolkit calls it (a parent table and the screen as its
    // arguments), but not through the toolkit's conversion cache: that keeps a record of every
    // string that failed to convert for the life of the process, which under fuzzing grows
    // without end while a program only ever meets a few such strings.
    XmtColorTable parent = NULL;
    Screen *screen = XtScreen(shell);
    XrmValue args[2];
    args[0].addr = (XPointer)&parent;
    args[0].size = sizeof parent;
    args[1].addr = (XPointer)&screen;
    args[1].size = sizeof screen;
    Cardinal nargs = 2;
    std::string text = fuzz::text(data, size);
    XmtColorTable table = NULL;
    XrmValue from, to;
    from.addr = (XPointer)text.c_str();
    from.size = text.size() + 1;
    to.addr = (XPointer)&table;
    to.size = sizeof table;
    if (XmtConvertStringToColorTable(XtDisplay(shell), args, &nargs, &from, &to, NULL) && table)
        XmtDestroyColorTable(table);
    return 0;
}
