// XmwChooserBox: the look of a tool chooser of the tools layer (the network view's tool box,
// the prediction-mode box): flat items with hover highlight and tips, the chosen item raised
// with the main window's shadows.
#pragma once

#include <X11/Intrinsic.h>

class XmwChooserBox {
public:
    // The chooser's item widgets (none for a null chooser).
    static void items(Widget chooser, WidgetList &list, Cardinal &count);
    // Every item flat with the hover highlight; item i < tipCount gets the tip tips[i].
    static void prepare(Widget chooser, const char *const *tips, int tipCount);
    // Item chosen raised when 0 <= chosen < limit and it exists, every other item flat.
    static void show(Widget chooser, int chosen, int limit);
    // Shadow thickness 1, both shadows in the main background.
    static void flatten(Widget item);
    // Shadow thickness 1, the main top and bottom shadows.
    static void raise(Widget item);
};
