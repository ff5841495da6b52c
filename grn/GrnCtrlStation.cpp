#include "GrnCtrlStation.h"
#include "GrnMessage.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnParameter.h"
#include "GrnSegment.h"
#include "GrnSignal.h"

#include <iostream>

int GrnCtrlStation::_counter = 0;
float GrnCtrlStation::_maxVisibility = 0;

GrnCtrlStation::GrnCtrlStation()
    : CodedObject(0), _type(0), _segment(nullptr), _linkPosition(0), _visibility(0), _t(0)
{}

GrnCtrlStation::~GrnCtrlStation() {}

static int byLinkPosition(double mine, double other)
{
    if (mine < other) return 1;
    if (mine > other) return -1;
    return 0;
}

int GrnCtrlStation::compare(const GenericObject *other) const
{
    const GrnCtrlStation *s = dynamic_cast<const GrnCtrlStation *>(other);
    if (!s) return CodedObject::compare(other);
    return byLinkPosition(_linkPosition, s->_linkPosition);
}

int GrnCtrlStation::compareCode(int position) const
{
    return byLinkPosition(_linkPosition, position);
}

int GrnCtrlStation::init(int type, float visibility, int segmentCode, float p)
{
    GrnNetwork *net = GrnNetwork::the();
    _type = (type >= 1 && type <= 4) ? (type | 0x100) : type;
    _segment = net->findSegment(segmentCode);
    if (!_segment) {
        GrnMessage() << "Error:: Unknown segment <" << segmentCode << ">. ";
        return -1;
    }
    _visibility =
        visibility * GrnParameter::nativeLengthToMeter() * GrnParameter::the()->visibilityScaler();
    if (_visibility > _maxVisibility) _maxVisibility = (float)_visibility;
    _t = 1.0 - (double)p;
    _linkPosition = _segment->linkOffset() + _segment->length() * _t;
    int n = isLinkWide() ? 1 : _segment->nLanes();
    _signals.removeAll();
    for (int i = 0; i < n; i++) _signals.append(nullptr);
    _segment->link()->addCtrlStation(this);
    net->setCurrentCtrlStation(this);
    setCode(++_counter);
    return 0;
}

GrnLink *GrnCtrlStation::link() const
{
    return _segment ? _segment->link() : nullptr;
}

int GrnCtrlStation::nSegmentLanes() const
{
    return _segment ? _segment->nLanes() : 0;
}

GrnSignal *GrnCtrlStation::signal(int slot) const
{
    if (isLinkWide()) slot = 0;
    return (slot >= 0 && slot < nSlots()) ? _signals[slot] : nullptr;
}

void GrnCtrlStation::setSignal(int slot, GrnSignal *signal)
{
    if (isLinkWide()) slot = 0;
    if (slot >= 0 && slot < nSlots()) _signals.setItem(slot, signal);
}

GrnSignal *GrnCtrlStation::findSignal(int code) const
{
    for (int i = 0; i < nSlots(); i++)
        if (_signals[i] && _signals[i]->code() == code) return _signals[i];
    return nullptr;
}
