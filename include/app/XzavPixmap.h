// XzavPixmap: the progress animation of the main window, a ring of the seven 30 x 24 images
// "kelLogo0" to "kelLogo6" of the resource file.
#pragma once

#include <X11/Intrinsic.h>

#include "XmwPixmapCycler.h"

class XzavPixmap : public XmwPixmapCycler {
public:
    // The images are looked up for the widget (the main window's work area).
    explicit XzavPixmap(Widget widget);
    ~XzavPixmap() override;

    // Every image of the ring from loadPixmap.
    void load() override;
    // The pixmap "kelLogo<index>" (no pixmap when the resource file lacks it).
    virtual Pixmap loadPixmap(int index);

private:
    Widget _widget;
};
