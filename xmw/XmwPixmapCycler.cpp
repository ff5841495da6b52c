// Ring of animation frames.
#include "XmwPixmapCycler.h"

XmwPixmapCycler::XmwPixmapCycler(int frames, int width, int height)
    : _frames(frames > 0 ? frames : 0), _position(-1), _pixmaps(nullptr),
      _width((unsigned short)width), _height((unsigned short)height)
{
    if (_frames > 0) _pixmaps = new Pixmap[_frames]();
}

XmwPixmapCycler::~XmwPixmapCycler()
{
    delete[] _pixmaps;
}

Pixmap XmwPixmapCycler::next()
{
    if (_position < 0) {
        load();
        _position = 0;
    }
    if (_frames == 0) return None;
    if (_position >= _frames) _position = 0;
    return _pixmaps[_position++];
}
