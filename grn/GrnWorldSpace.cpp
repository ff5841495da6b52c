#include "GrnWorldSpace.h"
#include "GrnMessage.h"
#include "BaseException.h"
#include "GrnParameter.h"

#include <cstdlib>
#include <iostream>
#include <new>

static const double Huge = 5.992310449541053e307;

GrnWorldSpace *GrnWorldSpace::_theInstance = nullptr;

GrnWorldSpace *GrnWorldSpace::the()
{
    if (!_theInstance) {
        _theInstance = new (std::nothrow) GrnWorldSpace;
        if (!_theInstance) baseSingletonFailure("GrnWorldSpace", __LINE__, "GrnWorldSpace");
    }
    return _theInstance;
}

GrnWorldSpace::GrnWorldSpace()
{
    reset();
}

GrnWorldSpace::~GrnWorldSpace() {}

void GrnWorldSpace::reset()
{
    _nativeMax.set(-Huge, -Huge);
    _nativeMin.set(Huge, Huge);
    _worldMin.set(0, 0);
    _worldMax.set(0, 0);
    _width = _height = 0;
    _centre.set(0, 0);
    _rotation = 0;
}

void GrnWorldSpace::extend(const GrnPoint &p)
{
    _nativeMin.set(p.x() < _nativeMin.x() ? p.x() : _nativeMin.x(),
                   p.y() < _nativeMin.y() ? p.y() : _nativeMin.y());
    _nativeMax.set(p.x() > _nativeMax.x() ? p.x() : _nativeMax.x(),
                   p.y() > _nativeMax.y() ? p.y() : _nativeMax.y());
}

void GrnWorldSpace::compute()
{
    double f = GrnParameter::nativeLengthToMeter();
    _width = f * (_nativeMax.x() - _nativeMin.x());
    _height = f * (_nativeMax.y() - _nativeMin.y());
    _worldMin = toWorld(_nativeMin);
    _worldMax = toWorld(_nativeMax);
    // A box never extended has negative extents: it is empty too.
    if (!(_width >= 0.1) && !(_height >= 0.1)) {
        GrnMessage() << "Error: World space is empty. Check geometric data!" << std::endl;
        exit(1);
    }
    if (_width < 0.1)
        _width = 0.1 * _height;
    else if (_height < 0.1)
        _height = 0.1 * _width;
    _centre.set(0.5 * _width, 0.5 * _height);
    _rotation = 0;
}

GrnPoint GrnWorldSpace::toWorld(double x, double y) const
{
    double f = GrnParameter::nativeLengthToMeter();
    return GrnPoint(f * (x - _nativeMin.x()), f * (y - _nativeMin.y()));
}

GrnPoint GrnWorldSpace::toNative(const GrnPoint &w) const
{
    double f = GrnParameter::nativeLengthToMeter();
    return GrnPoint(_nativeMin.x() + w.x() / f, _nativeMin.y() + w.y() / f);
}
