// XPM text: the plain and the quoted form through XmtParseXpmString, and the same lines as an
// array through XmtParseXpmData.
#include "FuzzSupport.h"

#include <vector>

#include "XmtImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), true);
    (void)once;
    std::string text = fuzz::text(data, size);
    XmtFreeXmtImage(XmtParseXpmString(text.c_str()));

    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    std::vector<const char *> array;
    for (const std::string &l : lines) array.push_back(l.c_str());
    array.push_back(nullptr);
    XmtFreeXmtImage(XmtParseXpmData(array.data()));
    return 0;
}
