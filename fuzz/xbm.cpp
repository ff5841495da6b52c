// XBM text.
#include "FuzzSupport.h"

#include "XmtImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), true);
    (void)once;
    std::string text = fuzz::text(data, size);
    char *bits = nullptr;
    int width, height, hotX, hotY;
    if (XmtParseXbmString(text.c_str(), &bits, &width, &height, &hotX, &hotY)) XtFree(bits);
    return 0;
}
