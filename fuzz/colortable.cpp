// Colour-table specifications, through the String-to-XmtColorTable converter.
#include "FuzzSupport.h"

#include <cstring>

#include "XmtColor.h"
#include "XmtConverters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Widget w = (fuzz::quiet(), XmtRegisterColorTableConverter(), fuzz::shell());
    std::string text = fuzz::text(data, size);
    XmtColorTable table = NULL;
    XrmValue from, to;
    from.addr = (XPointer)text.c_str();
    from.size = text.size() + 1;
    to.addr = (XPointer)&table;
    to.size = sizeof table;
    if (XtConvertAndStore(w, XtRString, &from, XmtRColorTable, &to) && table)
        XmtDestroyColorTable(table);
    return 0;
}
