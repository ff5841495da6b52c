// Layout strings, parsed into a new layout widget each time.
#include "FuzzSupport.h"

#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Widget top =
        (fuzz::quiet(), XmtRegisterPixelConverter(), XmtRegisterBitmapConverter(),
         XmtRegisterBitmaskConverter(), XmtRegisterPixmapConverter(), XmtRegisterWidgetConverter(),
         XmtRegisterXmStringConverter(), XmtRegisterFontListConverter(),
         XmtRegisterStringListConverter(), XmtRegisterMotifWidgets(), XmtRegisterXmtWidgets(),
         XmtRegisterLayoutWidgets(), XmtRegisterLayoutParser(), XmtRegisterLayoutTypeHooks(),
         fuzz::shell());
    std::string text = fuzz::text(data, size);
    Widget layout = XmtCreateLayout(top, (String) "layout", NULL, 0);
    XmtLayoutParseLayoutString(layout, text.c_str());
    XtDestroyWidget(layout);
    return 0;
}
