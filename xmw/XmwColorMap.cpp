// Visual and private colormap chooser of the own-colormap start.
#include "XmwColorMap.h"

#include "BaseException.h"
#include "XmtInitialize.h"

#include <X11/Xutil.h>

#include <new>

XmwColorMap *XmwColorMap::the()
{
    static XmwColorMap *instance = nullptr;
    if (!instance) {
        instance = new (std::nothrow) XmwColorMap;
        if (!instance) baseSingletonFailure("XmwColorMap", 24, "XmwColorMap");
    }
    return instance;
}

XmwColorMap::XmwColorMap() : _colormap(0), _display(XOpenDisplay(nullptr))
{
    if (!_display) baseFatal("XmwColorMap", 42, "Cannot open X display.");
}

Visual *XmwColorMap::findVisual(int visualClass, int depth)
{
    XVisualInfo templ;
    templ.screen = DefaultScreen(_display);
    templ.depth = depth;
    templ.c_class = visualClass;
    int count = 0;
    XVisualInfo *list = XGetVisualInfo(
        _display, VisualScreenMask | VisualDepthMask | VisualClassMask, &templ, &count);
    Visual *found = (list && count > 0) ? list[0].visual : nullptr;
    if (list) XFree(list);
    return found;
}

int XmwColorMap::depth()
{
    if (findVisual(TrueColor, 24) || findVisual(DirectColor, 24)) return 24;
    if (findVisual(PseudoColor, 8)) return 8;
    baseFatal("XmwColorMap", 68, "Cannot find matching visual");
}

Visual *XmwColorMap::visual()
{
    Visual *v = findVisual(TrueColor, 24);
    if (!v) v = findVisual(DirectColor, 24);
    if (!v) v = findVisual(PseudoColor, 8);
    if (!v) baseFatal("XmwColorMap", 89, "Cannot find matching visual");
    return v;
}

Visual *XmwColorMap::sameVisualOn(Display *display, Visual *visual)
{
    if (!display || !visual) return nullptr;
    XVisualInfo templ;
    templ.visualid = XVisualIDFromVisual(visual);
    templ.screen = DefaultScreen(display);
    int count = 0;
    XVisualInfo *list = XGetVisualInfo(display, VisualIDMask | VisualScreenMask, &templ, &count);
    Visual *found = (list && count > 0) ? list[0].visual : nullptr;
    if (list) XFree(list);
    return found;
}

Colormap XmwColorMap::colormap(Display *display)
{
    if (_colormap) return _colormap;
    // The visual belongs to the chooser's own connection; the colormap is made on the
    // given display with that display's record of the same visual.
    Visual *v = sameVisualOn(display, visual());
    if (v)
        _colormap =
            XCreateColormap(display, RootWindow(display, DefaultScreen(display)), v, AllocNone);
    if (!_colormap) baseWarning("XmwColorMap", 138, "Cannot allocate private colormap.");
    return _colormap;
}

// The tools layer's start-up reaches this chooser through its registration hook. The library's
// link interface names xmwColorMapChooserAnchor, so every program linking xmw carries this file
// and the hook is set before main.
namespace {

int chooserDepth()
{
    return XmwColorMap::the()->depth();
}
Visual *chooserVisual(Display *display)
{
    return XmwColorMap::sameVisualOn(display, XmwColorMap::the()->visual());
}
Colormap chooserColormap(Display *display)
{
    return XmwColorMap::the()->colormap(display);
}

const XmtVisualChooser chooser = {chooserDepth, chooserVisual, chooserColormap};

struct RegisterChooser {
    RegisterChooser() { XmtSetVisualChooser(&chooser); }
} registerChooser;

}  // namespace

extern "C" int xmwColorMapChooserAnchor;
int xmwColorMapChooserAnchor = 0;
