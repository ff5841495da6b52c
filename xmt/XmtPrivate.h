// Helpers shared by the source files of the tools layer (not part of its interface).
#pragma once

#include "Xmt.h"
#include "XmtLexer.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>

#include <string>

namespace xmt {

// Topmost ancestor of w (w itself when it has no parent).
Widget rootShell(Widget w);
// Nearest shell of w (w itself when it is one).
Widget nearestShell(Widget w);
// w, or its nearest ancestor that is not a gadget (an object without a window).
Widget nearestWidget(Widget w);
// Visual of w's nearest shell, or the screen's default visual when that shell has none.
Visual *shellVisual(Widget w);
// Colormap of w's nearest widget.
Colormap widgetColormap(Widget w);
// Depth of w's nearest widget.
int widgetDepth(Widget w);

// "monochrome", "color" or "gray" for a visual (2 colormap entries: monochrome; classes above
// GrayScale: color).
const char *visualKind(Visual *visual);
// "small" (below 750 pixels), "medium" (750 to 1150) or "large" for a screen width.
const char *screenSizeName(int width);

// Error recovery in the resource languages: skips the rest of a statement up to and
// including its ";" (or the end of the text); the current token may be that ";" already.
void skipStatement(XmtLexer lexer);

// The hash-table key of a quark.
inline XtPointer quarkKey(XrmQuark q)
{
    return reinterpret_cast<XtPointer>(static_cast<uintptr_t>(q));
}

}  // namespace xmt
