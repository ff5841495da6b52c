// XmwPixmapCycler: the frames of an animation handed out in a ring. A subclass fills the
// frames in load, which runs once, on the first call of next.
#pragma once

#include <X11/Xlib.h>

class XmwPixmapCycler {
public:
    XmwPixmapCycler(int frames, int width, int height);
    // Frees the array of frames (not the pixmaps).
    virtual ~XmwPixmapCycler();
    virtual void load() = 0;

    // The frame at the position, then the position advances (0 again after the last).
    Pixmap next();
    int width() const { return _width; }
    int height() const { return _height; }
    int frames() const { return _frames; }

protected:
    int _frames;
    int _position;  // -1 before the first next
    Pixmap *_pixmaps;
    unsigned short _width;
    unsigned short _height;

private:
    XmwPixmapCycler(const XmwPixmapCycler &) = delete;
    XmwPixmapCycler &operator=(const XmwPixmapCycler &) = delete;
};
