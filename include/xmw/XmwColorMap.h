// The visual and private colormap chooser for a start with the application's own colormap
// ("-fullcmap"): a TrueColor or DirectColor visual of depth 24, else a PseudoColor visual of
// depth 8, and a private colormap for it. A process-wide singleton with its own display
// connection.
#pragma once

#include <X11/Xlib.h>

class XmwColorMap {
public:
    // The instance, created on first use and never deleted.
    static XmwColorMap *the();

    // 24 when a TrueColor or DirectColor visual of depth 24 exists, else 8 when a PseudoColor
    // visual of depth 8 exists; otherwise a fatal error.
    virtual int depth();
    // The visual found in the order TrueColor 24, DirectColor 24, PseudoColor 8 (on the
    // chooser's own display connection); otherwise a fatal error.
    virtual Visual *visual();
    // The private colormap for display, created on the first successful call (no cells
    // allocated); 0 with a warning when it cannot be made (a later call tries again).
    virtual Colormap colormap(Display *display);

    // The first visual of the default screen of the own display with that class and depth.
    Visual *findVisual(int visualClass, int depth);
    // The same visual (by its identifier) on another display connection, or nullptr.
    static Visual *sameVisualOn(Display *display, Visual *visual);
    Display *display() const { return _display; }

protected:
    XmwColorMap();

private:
    XmwColorMap(const XmwColorMap &) = delete;
    XmwColorMap &operator=(const XmwColorMap &) = delete;

    Colormap _colormap;
    Display *_display;
};
