// Motif traits are kept per widget class and are not passed on to subclasses: the layer's
// subclasses of Motif widgets copy their superclass's traits at class initialisation.
#pragma once

#include <X11/Intrinsic.h>

namespace xmt {

// Gives subclass every trait of superclass that it has not set itself.
void inheritTraits(WidgetClass subclass, WidgetClass superclass);

}  // namespace xmt
