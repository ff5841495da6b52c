#include "XzavPixmap.h"

#include <string>

#include "XmtImage.h"

XzavPixmap::XzavPixmap(Widget widget) : XmwPixmapCycler(7, 30, 24), _widget(widget) {}

XzavPixmap::~XzavPixmap() {}

void XzavPixmap::load()
{
    for (int i = 0; i < 7; ++i) _pixmaps[i] = loadPixmap(i);
}

Pixmap XzavPixmap::loadPixmap(int index)
{
    std::string name = "kelLogo" + std::to_string(index % 10);
    return XmtGetPixmap(_widget, nullptr, const_cast<char *>(name.c_str()));
}
