// XmwImage: an image registered by name with the tools layer's image cache, so that resource
// files and widgets can refer to it by that name.
#pragma once

#include "BaseString.h"

class XmwImage {
public:
    // A bitmap image from XBM data (hot spot 0, 0); the mask may be null.
    XmwImage(const char *name, char *bits, char *maskBits, int width, int height);
    // An image from in-memory XPM lines; data that does not parse registers nothing.
    XmwImage(const char *name, const char *const *xpm);
    virtual ~XmwImage() {}

    const char *name() const { return _name.c_str(); }
    // Changes the stored name only (registers nothing).
    void name(const char *name) { _name = name; }

private:
    XmwImage(const XmwImage &) = delete;
    XmwImage &operator=(const XmwImage &) = delete;

    BaseString _name;
};
