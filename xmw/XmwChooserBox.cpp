#include "XmwChooserBox.h"

#include "XmtChooser.h"
#include "XmwAppImpl.h"

#include <Xm/Xm.h>

void XmwChooserBox::items(Widget chooser, WidgetList &list, Cardinal &count)
{
    list = nullptr;
    count = 0;
    if (chooser == nullptr) return;
    XtVaGetValues(chooser, XmtNitemWidgets, &list, XmtNnumItems, &count, nullptr);
}

void XmwChooserBox::prepare(Widget chooser, const char *const *tips, int tipCount)
{
    WidgetList list;
    Cardinal count;
    items(chooser, list, count);
    for (Cardinal i = 0; i < count; ++i) {
        flatten(list[i]);
        XmwAppImpl::addHighlight(list[i]);
        if ((int)i < tipCount) XmwAppImpl::addTip(list[i], tips[i]);
    }
}

void XmwChooserBox::show(Widget chooser, int chosen, int limit)
{
    WidgetList list;
    Cardinal count;
    items(chooser, list, count);
    bool raised = chosen >= 0 && chosen < limit && chosen < (int)count;
    for (Cardinal i = 0; i < count; ++i)
        if (!raised || (int)i != chosen) flatten(list[i]);
    if (raised) raise(list[chosen]);
}

void XmwChooserBox::flatten(Widget item)
{
    Pixel bg = XmwAppImpl::mainBackground();
    XtVaSetValues(item, XmNshadowThickness, 1, XmNtopShadowColor, bg, XmNbottomShadowColor, bg,
                  nullptr);
}

void XmwChooserBox::raise(Widget item)
{
    XtVaSetValues(item, XmNshadowThickness, 1, XmNtopShadowColor, XmwAppImpl::mainTopShadow(),
                  XmNbottomShadowColor, XmwAppImpl::mainBottomShadow(), nullptr);
}
