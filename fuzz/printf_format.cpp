// The printf-format check: the input is the expected format, a newline, and the given one.
#include "FuzzSupport.h"

#include "Xmt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text = fuzz::text(data, size);
    size_t nl = text.find('\n');
    std::string expected = text.substr(0, nl);
    std::string given = nl == std::string::npos ? text : text.substr(nl + 1);
    XmtCheckPrintfFormat(expected.c_str(), given.c_str());
    XmtCheckPrintfFormat(given.c_str(), expected.c_str());
    return 0;
}
