// Named images in the tools layer's image cache.
#include "XmwImage.h"

#include "XmtImage.h"

XmwImage::XmwImage(const char *name, char *bits, char *maskBits, int width, int height)
    : _name(name)
{
    if (name && bits) XmtRegisterXbmData(name, bits, maskBits, width, height, 0, 0);
}

XmwImage::XmwImage(const char *name, const char *const *xpm) : _name(name)
{
    if (!name || !xpm) return;
    XmtImage *image = XmtParseXpmData(xpm);
    if (image) XmtRegisterImage(name, image);
}
