#include "GrnSignal.h"
#include "GrnMessage.h"
#include "GrnCtrlStation.h"
#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnSegment.h"

#include <iostream>

GrnSignal::GrnSignal() : CodedObject(0), _index(-1), _lane(nullptr), _station(nullptr), _state(0) {}

GrnSignal::~GrnSignal() {}

GrnSignal *GrnSignal::previous() const
{
    return _index > 0 ? GrnNetwork::the()->signal(_index - 1) : nullptr;
}

GrnSignal *GrnSignal::next() const
{
    GrnNetwork *net = GrnNetwork::the();
    return (_index >= 0 && _index + 1 < net->nSignals()) ? net->signal(_index + 1) : nullptr;
}

float GrnSignal::fraction() const
{
    return _station ? (float)_station->fraction() : 0.0f;
}

// A state whose low 16 bits refer to a link: type-4 stations, top four bits 2 or 3.
static bool refersToLink(const GrnCtrlStation *station, int state)
{
    unsigned top = (unsigned)state >> 28;
    return station && station->type() == 4 && (top == 2 || top == 3);
}

bool GrnSignal::stateToInternal(int fileState, int &internalState) const
{
    if (!refersToLink(_station, fileState)) {
        internalState = fileState;
        return true;
    }
    int code = (int)((unsigned)fileState & 0xffff);
    GrnLink *l = GrnNetwork::the()->findLink(code);
    if (!l) {
        GrnMessage() << "Error:: Unknown link ID <" << code << ">. ";
        return false;
    }
    internalState = (int)(((unsigned)fileState & 0xffff0000u) | ((unsigned)l->index() & 0xffffu));
    return true;
}

bool GrnSignal::stateToFile(int internalState, int &fileState) const
{
    if (!refersToLink(_station, internalState)) {
        fileState = internalState;
        return true;
    }
    int index = (int)((unsigned)internalState & 0xffff);
    GrnNetwork *net = GrnNetwork::the();
    if (index >= net->nLinks()) return false;
    fileState = (int)(((unsigned)internalState & 0xffff0000u) |
                      ((unsigned)net->link(index)->code() & 0xffffu));
    return true;
}

int GrnSignal::fileState() const
{
    int f = _state;
    stateToFile(_state, f);
    return f;
}

bool GrnSignal::isLinkWide() const
{
    return _station && _station->isLinkWide();
}
int GrnSignal::stationType() const
{
    return _station ? _station->type() : 0;
}
float GrnSignal::linkPosition() const
{
    return _station ? (float)_station->linkPosition() : 0.0f;
}
float GrnSignal::visibility() const
{
    return _station ? (float)_station->visibility() : 0.0f;
}

int GrnSignal::init(int code, int state, int laneCode)
{
    if (_station) {
        GrnMessage() << "Error:: Signal <" << code << "> "
                     << "cannot be initialized twice. ";
        return -1;
    }
    GrnNetwork *net = GrnNetwork::the();
    GrnCtrlStation *station = net->currentCtrlStation();
    if (!station || !station->segment()) {
        GrnMessage() << "Error:: Signal <" << code << "> "
                     << "has no station. ";
        return -1;
    }
    _station = station;
    setCode(code);
    // Every state is legitimate, 0xffffffff included; only an unknown link fails.
    if (!stateToInternal(state, _state)) return -1;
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
    return registerSignal();
}

int GrnSignal::registerSignal()
{
    GrnNetwork *net = GrnNetwork::the();
    _index = net->nSignals();
    net->appendSignal(this);
    if (_station)
        _station->setSignal(_station->isLinkWide() || !_lane ? 0 : _lane->indexInSegment(), this);
    return 0;
}

void GrnSignal::computePosition() {}

const unsigned long *GrnSignal::stateColors(int)
{
    return nullptr;
}

int GrnSignal::draw(XgrnDrawingArea *)
{
    return 0;
}

const GrnPoint &GrnSignal::position() const
{
    static const GrnPoint fixed;
    return fixed;
}

GrnSegment *GrnSignal::segment() const
{
    if (_station && _station->segment()) return _station->segment();
    return _lane ? _lane->segment() : nullptr;
}

GrnLink *GrnSignal::link() const
{
    GrnSegment *s = segment();
    return s ? s->link() : nullptr;
}

int GrnSignal::stateAt(int k) const
{
    if (k < 0 || k > 7) return 0;
    return (int)(((unsigned)_state >> (4 * k)) & 0xf);
}
