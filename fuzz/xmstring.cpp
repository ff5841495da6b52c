// Compound-string text (font changes, line breaks, escapes).
#include "FuzzSupport.h"

#include "XmtConverters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), true);
    (void)once;
    std::string text = fuzz::text(data, size);
    XmString s = XmtCreateXmString(text.c_str());
    if (s) XmStringFree(s);
    String *list = XmtParseStringList(text.c_str());
    XmtFreeStringList(list);
    return 0;
}
