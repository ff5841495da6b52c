// Helpers of the framework's sources (not published).
#pragma once

#include <X11/Intrinsic.h>

// A toolkit object; false for a null widget.
inline bool xmwIsObject(Widget w)
{
    return w && XtIsObject(w);
}
