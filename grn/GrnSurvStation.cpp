#include "GrnSurvStation.h"
#include "GrnMessage.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnParameter.h"
#include "GrnSegment.h"
#include "GrnSensor.h"

#include <iostream>

int GrnSurvStation::_counter = 0;

GrnSurvStation::GrnSurvStation()
    : CodedObject(0), _type(0), _task(0), _segment(nullptr), _linkPosition(0), _zoneLength(0), _t(0)
{}

GrnSurvStation::~GrnSurvStation() {}

// Stations sort upstream first: the larger link position comes first.
static int byLinkPosition(double mine, double other)
{
    if (mine < other) return 1;
    if (mine > other) return -1;
    return 0;
}

int GrnSurvStation::compare(const GenericObject *other) const
{
    const GrnSurvStation *s = dynamic_cast<const GrnSurvStation *>(other);
    if (!s) return CodedObject::compare(other);
    return byLinkPosition(_linkPosition, s->_linkPosition);
}

int GrnSurvStation::compareCode(int position) const
{
    return byLinkPosition(_linkPosition, position);
}

int GrnSurvStation::init(int type, int task, float zoneLength, int segmentCode, float p)
{
    GrnNetwork *net = GrnNetwork::the();
    _type = type;
    _task = task;
    _zoneLength = zoneLength * GrnParameter::nativeLengthToMeter();
    _t = 1.0 - (double)p;
    _segment = net->findSegment(segmentCode);
    if (!_segment) {
        GrnMessage() << "Error:: Unknown segment <" << segmentCode << ">. ";
        return -1;
    }
    _linkPosition = _segment->linkOffset() + _segment->length() * _t;
    int n = isLinkWide() ? 1 : _segment->nLanes();
    _sensors.removeAll();
    for (int i = 0; i < n; i++) _sensors.append(nullptr);
    _segment->link()->addSurvStation(this);
    net->setCurrentSurvStation(this);
    setCode(++_counter);
    return 0;
}

GrnLink *GrnSurvStation::link() const
{
    return _segment ? _segment->link() : nullptr;
}

int GrnSurvStation::nSegmentLanes() const
{
    return _segment ? _segment->nLanes() : 0;
}

GrnSensor *GrnSurvStation::sensor(int slot) const
{
    if (isLinkWide()) slot = 0;
    return (slot >= 0 && slot < nSlots()) ? _sensors[slot] : nullptr;
}

void GrnSurvStation::setSensor(int slot, GrnSensor *sensor)
{
    if (isLinkWide()) slot = 0;
    if (slot >= 0 && slot < nSlots()) _sensors.setItem(slot, sensor);
}

GrnSensor *GrnSurvStation::findSensor(int code) const
{
    for (int i = 0; i < nSlots(); i++)
        if (_sensors[i] && _sensors[i]->code() == code) return _sensors[i];
    return nullptr;
}
