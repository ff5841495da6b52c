// The bounding box of the whole network; turns native coordinates into world coordinates
// (metres from the lower left corner of the network). One instance per process.
#ifndef GRNWORLDSPACE_H
#define GRNWORLDSPACE_H

#include "GrnPoint.h"

class GrnWorldSpace {
public:
    static GrnWorldSpace *the();
    virtual ~GrnWorldSpace();

    // Grows the native box so that it contains the point.
    void extend(const GrnPoint &native);
    void extend(double x, double y) { extend(GrnPoint(x, y)); }
    // Fixes the world box; an empty box ends the program with status 1.
    void compute();

    GrnPoint toWorld(double x, double y) const;
    GrnPoint toWorld(const GrnPoint &native) const { return toWorld(native.x(), native.y()); }
    GrnPoint toNative(const GrnPoint &world) const;

    double width() const { return _width; }
    double height() const { return _height; }
    const GrnPoint &centre() const { return _centre; }
    double rotation() const { return _rotation; }
    const GrnPoint &worldMin() const { return _worldMin; }
    const GrnPoint &worldMax() const { return _worldMax; }
    const GrnPoint &nativeMin() const { return _nativeMin; }
    const GrnPoint &nativeMax() const { return _nativeMax; }

    // Back to the state at construction (an empty native box); for programs that build
    // several networks one after the other, such as tests.
    void reset();

private:
    GrnWorldSpace();
    GrnWorldSpace(const GrnWorldSpace &);
    GrnWorldSpace &operator=(const GrnWorldSpace &);

    static GrnWorldSpace *_theInstance;

    GrnPoint _nativeMax, _nativeMin;
    GrnPoint _worldMin, _worldMax;
    double _width, _height;
    GrnPoint _centre;
    double _rotation;
};

#endif
