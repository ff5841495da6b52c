#include "GrnSegment.h"
#include "GrnMessage.h"
#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnNode.h"
#include "GrnParameter.h"
#include "GrnWorldSpace.h"

#include <iostream>

bool GrnSegment::_codesAscending = true;
int GrnSegment::_lastCode = 0;
static bool segmentCodeSeen = false;

// Travel speeds below this floor (metres per second) are raised to it.
static const float SpeedFloor = 2.22f;

GrnSegment::GrnSegment()
    : _index(0), _link(nullptr), _ctrlStationItem(nullptr), _survStationItem(nullptr),
      _firstLaneIndex(0), _nLanes(0), _grade(0), _speedLimit(0), _freeSpeed(0), _linkOffset(0),
      _stateBits(0), _flags(0), _perfFunctionIndex(0)
{}

GrnSegment::~GrnSegment() {}

void GrnSegment::resetCodeOrder()
{
    _codesAscending = true;
    _lastCode = 0;
    segmentCodeSeen = false;
}

int GrnSegment::init(int code, int speedLimit, float freeSpeed, float grade)
{
    if (_link) {
        GrnMessage() << "Error:: Segment <" << code << "> "
                     << "cannot be initialized twice. ";
        return -1;
    }
    GrnNetwork *net = GrnNetwork::the();
    GrnLink *link = net->lastLink();
    if (!link) {
        GrnMessage() << "Error:: Segment <" << code << "> "
                     << "has no link. ";
        return -1;
    }
    _link = link;
    setCode(code);
    if (segmentCodeSeen && code <= _lastCode) _codesAscending = false;
    segmentCodeSeen = true;
    _lastCode = code;
    _speedLimit = speedLimit;
    _freeSpeed = GrnParameter::nativeSpeedToMetersPerSecond() * freeSpeed;
    _grade = grade;
    _index = net->nSegments();
    _nLanes = 0;
    _firstLaneIndex = net->nLanes();
    net->appendSegment(this);
    link->countSegment();
    if (!(_freeSpeed > 0)) {
        GrnMessage() << "Warning:: Segment <" << code << "> "
                     << "has no free speed. ";
        return 1;
    }
    return 0;
}

int GrnSegment::setArc(double startX, double startY, double bulge, double endX, double endY)
{
    GrnArc::setArc(startX, startY, bulge, endX, endY);
    GrnWorldSpace *space = GrnWorldSpace::the();
    space->extend(_start);
    space->extend(_end);
    if (_start == _end) {
        GrnMessage() << "Warning:: Segment <" << code() << "> "
                     << "has zero length. ";
        return 1;
    }
    return 0;
}

float GrnSegment::travelTime() const
{
    double len = length();
    if (len < 50) {
        // A free speed of 0 takes the floor, so that the time stays finite.
        float v = _freeSpeed > 0 ? _freeSpeed : SpeedFloor;
        return (float)(len / v);
    }
    const GrnPerformanceFunction *f = GrnParameter::the()->performanceFunction(_perfFunctionIndex);
    float v = f->speed(_freeSpeed, density(), _nLanes);
    if (!(v >= SpeedFloor)) v = SpeedFloor;
    return (float)(len / v);
}

void GrnSegment::toWorld(GrnWorldSpace *space)
{
    _start = space->toWorld(_start);
    _end = space->toWorld(_end);
    compute();
}

void GrnSegment::joinUpstream()
{
    GrnSegment *u = upstream();
    if (!u) return;
    GrnPoint m(u->end(), _start, 0.5);
    u->setEnd(m);
    setStart(m);
}

void GrnSegment::organize()
{
    int f = 0;
    if (!downstream()) {
        f |= LastInLink;
        GrnNode *n = _link->dnNode();
        if (n->nDnLinks() == 0 || n->type() != 0) f |= Exit;
    }
    if (!upstream()) {
        f |= FirstInLink;
        GrnNode *n = _link->upNode();
        if (n->nUpLinks() == 0 || n->type() != 0) f |= Entry;
    }
    _flags = (short)f;
    GrnNetwork *net = GrnNetwork::the();
    net->setTotalLinkLength(net->totalLinkLength() + length());
    net->setTotalLaneLength(net->totalLaneLength() + _nLanes * length());
}

GrnSegment *GrnSegment::previous() const
{
    return _index > 0 ? GrnNetwork::the()->segment(_index - 1) : nullptr;
}

GrnSegment *GrnSegment::next() const
{
    GrnNetwork *net = GrnNetwork::the();
    return _index + 1 < net->nSegments() ? net->segment(_index + 1) : nullptr;
}

GrnSegment *GrnSegment::upstream() const
{
    if (!_link || _index <= _link->firstSegmentIndex()) return nullptr;
    return GrnNetwork::the()->segment(_index - 1);
}

GrnSegment *GrnSegment::downstream() const
{
    if (!_link || _index >= _link->firstSegmentIndex() + _link->nSegments() - 1) return nullptr;
    return GrnNetwork::the()->segment(_index + 1);
}

int GrnSegment::indexInLink() const
{
    return _link ? _index - _link->firstSegmentIndex() : 0;
}

GrnLane *GrnSegment::lane(int i) const
{
    if (i < 0 || i >= _nLanes) return nullptr;
    return GrnNetwork::the()->lane(_firstLaneIndex + i);
}

GrnLane *GrnSegment::firstLane() const
{
    return lane(0);
}

GrnLane *GrnSegment::lastLane() const
{
    return lane(_nLanes - 1);
}

GrnLane *GrnSegment::middleLane() const
{
    return lane(_nLanes / 2);
}

int GrnSegment::linkType() const
{
    return _link ? _link->type() : 0;
}

void GrnSegment::markUpstreamLanes()
{
    for (int i = 0; i < _nLanes && i < 31; i++) lane(i)->markUpstream(1 << i, 0);
}

void GrnSegment::markDownstreamLanes()
{
    for (int i = 0; i < _nLanes && i < 31; i++) lane(i)->markDownstream(1 << i, 0);
}
