// Menu item lists (with their callback strings).
#include "FuzzSupport.h"

#include "XmtMenu.h"
#include "XmtProcedures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), XmtRegisterCallbackConverter(), true);
    (void)once;
    std::string text = fuzz::text(data, size);
    XmtFreeMenuItems(XmtParseMenuItems(text.c_str()));
    return 0;
}
