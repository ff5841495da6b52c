#include "GrnSensor.h"
#include "GrnMessage.h"
#include "GrnLane.h"
#include "GrnNetwork.h"
#include "GrnSegment.h"
#include "GrnSurvStation.h"

#include <iostream>

static const float LaneWidth = 3.66f;

GrnSensor::GrnSensor()
    : CodedObject(0), _index(-1), _lane(nullptr), _station(nullptr), _workProbability(0),
      _stateBits(0), _count(0), _measurement1(0), _measurement2(0)
{}

GrnSensor::~GrnSensor() {}

float GrnSensor::fraction() const
{
    return _station ? (float)_station->fraction() : 0.0f;
}
float GrnSensor::linkPosition() const
{
    return _station ? (float)_station->linkPosition() : 0.0f;
}
float GrnSensor::zoneLength() const
{
    return _station ? (float)_station->zoneLength() : 0.0f;
}

float GrnSensor::zoneWidth() const
{
    GrnSegment *s = segment();
    if (isLinkWide() && s) return s->nLanes() * LaneWidth;
    return LaneWidth;
}

int GrnSensor::init(int code, float workProbability, int laneCode)
{
    if (_station) {
        GrnMessage() << "Error:: Sensor <" << code << "> "
                     << "cannot be initialized twice. ";
        return -1;
    }
    GrnNetwork *net = GrnNetwork::the();
    GrnSurvStation *station = net->currentSurvStation();
    if (!station || !station->segment()) {
        GrnMessage() << "Error:: Sensor <" << code << "> "
                     << "has no station. ";
        return -1;
    }
    _station = station;
    setCode(code);
    _workProbability = workProbability;
    _stateBits = 2;
    GrnSegment *seg = station->segment();
    if (laneCode < 0) {
        _lane = seg->middleLane();
    } else {
        GrnLane *l = net->findLane(laneCode);
        if (!l || l->segment() != seg) {
            GrnMessage() << "Error:: Unknown lane ID <" << laneCode << ">. ";
            return -1;
        }
        _lane = l;
    }
    _index = net->nSensors();
    net->appendSensor(this);
    station->setSensor(station->isLinkWide() || !_lane ? 0 : _lane->indexInSegment(), this);
    return 0;
}

int GrnSensor::draw(XgrnDrawingArea *)
{
    return 0;
}

void GrnSensor::computePosition() {}

const GrnPoint &GrnSensor::position() const
{
    static const GrnPoint fixed;
    return fixed;
}

GrnSegment *GrnSensor::segment() const
{
    if (_station && _station->segment()) return _station->segment();
    return _lane ? _lane->segment() : nullptr;
}

GrnLink *GrnSensor::link() const
{
    return _station ? _station->link() : nullptr;
}
bool GrnSensor::isLinkWide() const
{
    return _station && _station->isLinkWide();
}
int GrnSensor::taskCode() const
{
    return _station ? _station->taskCode() : 0;
}
int GrnSensor::taskField1() const
{
    return _station ? _station->taskField1() : 0;
}
int GrnSensor::taskField2() const
{
    return _station ? _station->taskField2() : 0;
}
int GrnSensor::sensorKind() const
{
    return _station ? _station->sensorKind() : 0;
}

GrnSensor *GrnSensor::previous() const
{
    return _index > 0 ? GrnNetwork::the()->sensor(_index - 1) : nullptr;
}

GrnSensor *GrnSensor::next() const
{
    GrnNetwork *net = GrnNetwork::the();
    return (_index >= 0 && _index + 1 < net->nSensors()) ? net->sensor(_index + 1) : nullptr;
}
