#include "GrnLink.h"
#include "GrnMessage.h"
#include "GrnCtrlStation.h"
#include "GrnLabel.h"
#include "GrnLane.h"
#include "GrnNetwork.h"
#include "GrnNode.h"
#include "GrnParameter.h"
#include "GrnPathPointer.h"
#include "GrnSegment.h"
#include "GrnSurvStation.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

int GrnLink::_pathTableSize = 0;

// Speed below which a segment's time is taken at this floor instead (metres per second), so
// that a free speed of 0 never makes a time infinite.
static const double SpeedFloor = 2.22;

GrnLink::GrnLink()
    : CodedObject(0), _index(0), _label(nullptr), _upNode(nullptr), _dnNode(nullptr), _type(0),
      _firstSegmentIndex(0), _firstTurnIndex(255), _upIndex(0), _dnIndex(0), _laneRules(0),
      _stateBits(0), _nSegments(0), _reachableTurns(0xff), _length(0), _freeFlowTime(0),
      _freeFlowSpeed(0), _paths(nullptr), _ctrlStations(nullptr), _survStations(nullptr)
{}

GrnLink::~GrnLink()
{
    if (_paths) {
        // The link made its path pointers; it deletes them.
        for (int i = 0; i < _paths->pointers.count(); i++) delete _paths->pointers[i];
        delete[] _paths->array1;
        delete[] _paths->array2;
        delete _paths;
    }
    delete _ctrlStations;
    delete _survStations;
}

GrnLink::Paths *GrnLink::paths()
{
    if (!_paths) _paths = new Paths;
    return _paths;
}

List<GrnCtrlStation> &GrnLink::ctrlStations()
{
    if (!_ctrlStations) _ctrlStations = new List<GrnCtrlStation>(1);
    return *_ctrlStations;
}

const List<GrnCtrlStation> &GrnLink::ctrlStations() const
{
    static const List<GrnCtrlStation> none(1);
    return _ctrlStations ? *_ctrlStations : none;
}

List<GrnSurvStation> &GrnLink::survStations()
{
    if (!_survStations) _survStations = new List<GrnSurvStation>(1);
    return *_survStations;
}

const List<GrnSurvStation> &GrnLink::survStations() const
{
    static const List<GrnSurvStation> none(1);
    return _survStations ? *_survStations : none;
}

const char *GrnLink::name() const
{
    return _label ? _label->name() : nullptr;
}

int GrnLink::init(int code, int type, int upNodeCode, int dnNodeCode, int labelCode)
{
    GrnNetwork *net = GrnNetwork::the();
    setCode(code);
    _type = type;
    _upNode = net->findNode(upNodeCode);
    if (!_upNode) {
        GrnMessage() << "Error:: Unknown UpNode <" << upNodeCode << ">. ";
        return -1;
    }
    _dnNode = net->findNode(dnNodeCode);
    if (!_dnNode) {
        GrnMessage() << "Error:: Unknown DnNode <" << dnNodeCode << ">. ";
        return -1;
    }
    _upNode->appendDnLink(this);
    _dnNode->appendUpLink(this);
    if (labelCode > 0) {
        _label = net->findLabel(labelCode);
        if (!_label) {
            GrnMessage() << "Warning:: Unknown label <" << labelCode << ">. ";
            return -1;
        }
    }
    _index = net->nLinks();
    _nSegments = 0;
    _firstSegmentIndex = net->nSegments();
    net->appendLink(this);
    return 0;
}

GrnSegment *GrnLink::segment(int i) const
{
    return GrnNetwork::the()->segment(_firstSegmentIndex + i);
}

GrnSegment *GrnLink::firstSegment() const
{
    return _nSegments > 0 ? segment(0) : nullptr;
}

GrnSegment *GrnLink::lastSegment() const
{
    return _nSegments > 0 ? segment(_nSegments - 1) : nullptr;
}

int GrnLink::nUpLinks() const
{
    return _upNode ? _upNode->nUpLinks() : 0;
}
GrnLink *GrnLink::upLink(int i) const
{
    return _upNode->upLink(i);
}
int GrnLink::nDnLinks() const
{
    return _dnNode ? _dnNode->nDnLinks() : 0;
}
GrnLink *GrnLink::dnLink(int i) const
{
    return _dnNode->dnLink(i);
}

float GrnLink::travelTime() const
{
    float sum = 0;
    for (int i = 0; i < _nSegments; i++) sum += segment(i)->travelTime();
    return sum;
}

float GrnLink::biasedFreeFlowTime() const
{
    if (roadType() == 1) return (float)_freeFlowTime;
    float bias = GrnParameter::the()->freewayBias();
    return bias > 0 ? (float)(_freeFlowTime / bias) : (float)_freeFlowTime;
}

double GrnLink::startDirection() const
{
    GrnSegment *s = firstSegment();
    if (!s) return 0;
    if (!s->isArc()) return s->startAngle();
    double x = std::min(10 / s->length(), 0.25);
    return s->start().angleTo(s->pointAt(1 - x));
}

double GrnLink::endDirection() const
{
    GrnSegment *s = lastSegment();
    if (!s) return 0;
    if (!s->isArc()) return s->endAngle();
    double x = std::min(10 / s->length(), 0.25);
    return s->pointAt(x).angleTo(s->end());
}

void GrnLink::organizeNodeIndices()
{
    _upIndex = _upNode->indexOfDnLink(this);
    _dnIndex = _dnNode->indexOfUpLink(this);
}

GrnLinkDirections::GrnLinkDirections(const BaseList<GrnLink *> &links)
    : _links(links), _n(links.count()), _start(_n), _end(_n)
{
    for (int i = 0; i < _n; i++) {
        _start[i] = links[i]->startDirection();
        _end[i] = links[i]->endDirection();
    }
}

void GrnLink::organize(const GrnLinkDirections &directions)
{
    // First turn.
    double back = directions.end(this) + M_PI;
    if (back >= 2 * M_PI) back -= 2 * M_PI;
    _firstTurnIndex = 255;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < _dnNode->nDnLinks(); i++) {
        double e = directions.start(_dnNode->dnLink(i)) - back;
        if (e <= 0) e += 2 * M_PI;
        if (e < best) {
            best = e;
            _firstTurnIndex = i;
        }
    }

    // Lengths and times, walking upstream from the last segment.
    _length = 0;
    _freeFlowTime = 0;
    for (int i = _nSegments - 1; i >= 0; i--) {
        GrnSegment *s = segment(i);
        s->setLinkOffset((float)_length);
        _length += s->length();
        double v = s->freeSpeed() > 0 ? s->freeSpeed() : SpeedFloor;
        _freeFlowTime += s->length() / v;
    }
    if (_freeFlowTime > 0)
        _freeFlowSpeed = _length / _freeFlowTime;
    else
        _freeFlowSpeed =
            _nSegments > 0 && firstSegment()->freeSpeed() > 0 ? firstSegment()->freeSpeed() : 0;

    // Reachable turns: what the lane connectors of the last segment allow.
    _reachableTurns = 0;
    GrnSegment *last = lastSegment();
    if (last)
        for (int i = last->nLanes() - 1; i >= 0; i--) {
            GrnLane *l = last->lane(i);
            for (int j = 0; j < l->nDnLanes(); j++) setTurnReachable(l->dnLane(j)->link());
        }

    // Lane rules that every lane of the first segment has.
    int mask = 0x7f0;
    GrnSegment *first = firstSegment();
    if (first)
        for (int i = first->nLanes() - 1; i >= 0 && mask != 0; i--)
            mask = mask & 0x7f0 & first->lane(i)->rules();
    _laneRules = mask;
}

int GrnLink::turnIndex(const GrnLink *leaving) const
{
    if (_firstTurnIndex == 255 || !leaving) return 0;
    int n = _dnNode->nDnLinks();
    int pos = _dnNode->indexOfDnLink(leaving);
    if (n <= 0 || pos < 0) return 0;
    return (pos + n - _firstTurnIndex) % n;
}

// Position of a leaving link in the downstream node's leaving list, when the mask can hold it.
static int turnBit(const GrnNode *node, const GrnLink *leaving)
{
    if (!node || !leaving) return -1;
    int pos = node->indexOfDnLink(leaving);
    return (pos >= 0 && pos < 8) ? pos : -1;
}

bool GrnLink::isTurnReachable(const GrnLink *leaving) const
{
    int b = turnBit(_dnNode, leaving);
    return b >= 0 && (_reachableTurns & (1u << b)) != 0;
}

void GrnLink::setTurnReachable(const GrnLink *leaving)
{
    int b = turnBit(_dnNode, leaving);
    if (b >= 0) _reachableTurns = (unsigned char)(_reachableTurns | (1u << b));
}

void GrnLink::clearTurnReachable(const GrnLink *leaving)
{
    int b = turnBit(_dnNode, leaving);
    if (b >= 0) _reachableTurns = (unsigned char)(_reachableTurns & ~(1u << b));
}

static const double WindowLow = 0.0007669903939428206;
static const double WindowHigh = 6.282418316785643775;

static double reversed(double a)
{
    return a < M_PI ? a + M_PI : a - M_PI;
}

static double positive(double d)
{
    return d < 0 ? d + 2 * M_PI : d;
}

static bool inWindow(double d)
{
    return d >= WindowLow && d <= WindowHigh;
}

GrnLink *GrnLink::downstreamNeighbour() const
{
    double back = reversed(endDirection());
    double best = std::numeric_limits<double>::infinity();
    GrnLink *result = nullptr;
    for (int i = 0; i < _dnNode->nDnLinks(); i++) {
        GrnLink *l = _dnNode->dnLink(i);
        double d = positive(l->startDirection() - back);
        if (inWindow(d) && d < best) {
            best = d;
            result = l;
        }
    }
    for (int i = 0; i < _dnNode->nUpLinks(); i++) {
        GrnLink *l = _dnNode->upLink(i);
        if (l == this) continue;
        double d = positive(reversed(l->endDirection()) - back);
        if (inWindow(d) && d + 0.00001 < best) {
            best = d;
            result = l;
        }
    }
    return result;
}

GrnLink *GrnLink::upstreamNeighbour() const
{
    double a = startDirection();
    double best = std::numeric_limits<double>::infinity();
    GrnLink *result = nullptr;
    for (int i = 0; i < _upNode->nUpLinks(); i++) {
        GrnLink *l = _upNode->upLink(i);
        double d = positive(a - reversed(l->endDirection()));
        if (inWindow(d) && d < best) {
            best = d;
            result = l;
        }
    }
    for (int i = 0; i < _upNode->nDnLinks(); i++) {
        GrnLink *l = _upNode->dnLink(i);
        if (l == this) continue;
        double d = positive(a - l->startDirection());
        if (inWindow(d) && d + 0.000001 < best) {
            best = d;
            result = l;
        }
    }
    return result;
}

ListItem<GrnCtrlStation> *GrnLink::addCtrlStation(GrnCtrlStation *s)
{
    return ctrlStations().insert(s);
}

ListItem<GrnSurvStation> *GrnLink::addSurvStation(GrnSurvStation *s)
{
    return survStations().insert(s);
}

void GrnLink::setStationItems()
{
    for (int i = 0; i < _nSegments; i++) {
        segment(i)->setCtrlStationItem(nullptr);
        segment(i)->setSurvStationItem(nullptr);
    }
    // Walking upstream first, the first item met on a segment has its largest link position.
    const GrnLink *self = this;
    for (ListItem<GrnCtrlStation> *it = self->ctrlStations().head(); it; it = it->next()) {
        GrnSegment *s = it->data()->segment();
        if (s && !s->ctrlStationItem()) s->setCtrlStationItem(it);
    }
    for (ListItem<GrnSurvStation> *it = self->survStations().head(); it; it = it->next()) {
        GrnSegment *s = it->data()->segment();
        if (s && !s->survStationItem()) s->setSurvStationItem(it);
    }
    ListItem<GrnCtrlStation> *ctrl = nullptr;
    ListItem<GrnSurvStation> *surv = nullptr;
    for (int i = _nSegments - 1; i >= 0; i--) {
        GrnSegment *s = segment(i);
        if (s->ctrlStationItem())
            ctrl = s->ctrlStationItem();
        else
            s->setCtrlStationItem(ctrl);
        if (s->survStationItem())
            surv = s->survStationItem();
        else
            s->setSurvStationItem(surv);
    }
}

template <class S> static S *atOrAbove(const List<S> &list, double pos)
{
    for (ListItem<S> *it = list.tail(); it; it = it->prev())
        if (it->data()->linkPosition() >= pos) return it->data();
    return nullptr;
}

template <class S> static S *atOrBelow(const List<S> &list, double pos)
{
    for (ListItem<S> *it = list.head(); it; it = it->next())
        if (it->data()->linkPosition() <= pos) return it->data();
    return nullptr;
}

GrnCtrlStation *GrnLink::ctrlStationAtOrAbove(double pos) const
{
    return atOrAbove(ctrlStations(), pos);
}
GrnCtrlStation *GrnLink::ctrlStationAtOrBelow(double pos) const
{
    return atOrBelow(ctrlStations(), pos);
}
GrnSurvStation *GrnLink::survStationAtOrAbove(double pos) const
{
    return atOrAbove(survStations(), pos);
}
GrnSurvStation *GrnLink::survStationAtOrBelow(double pos) const
{
    return atOrBelow(survStations(), pos);
}

void GrnLink::markLanes()
{
    for (int i = 0; i < _nSegments; i++) {
        GrnSegment *s = segment(i);
        for (int j = 0; j < s->nLanes(); j++) s->lane(j)->setStateBits(0x8000);
    }
}

void GrnLink::markUpstreamLinks()
{
    for (int i = 0; i < _upNode->nUpLinks(); i++) _upNode->upLink(i)->markLanes();
}

void GrnLink::markDownstreamLinks()
{
    for (int i = 0; i < _dnNode->nDnLinks(); i++) _dnNode->dnLink(i)->markLanes();
}

GrnPathPointer *GrnLink::addPathPointer(GrnPath *path, int position)
{
    GrnPathPointer *p = new GrnPathPointer(path, position);
    paths()->pointers.append(p);
    return p;
}

GrnPathPointer *GrnLink::pathPointer(int i) const
{
    if (i < 0 || (i & 0x8000) || i >= nPathPointers()) return nullptr;
    return _paths->pointers[i];
}

GrnPathPointer *GrnLink::findPathPointer(int code) const
{
    for (int i = 0; i < nPathPointers(); i++)
        if (_paths->pointers[i]->code() == code) return _paths->pointers[i];
    return nullptr;
}

GrnPathPointer *GrnLink::lastPathPointer() const
{
    int n = nPathPointers();
    return n > 0 ? _paths->pointers[n - 1] : nullptr;
}

void GrnLink::allocatePathArrays()
{
    Paths *p = paths();
    delete[] p->array1;
    delete[] p->array2;
    p->array1 = nullptr;
    p->array2 = nullptr;
    p->array1 = new GrnPath *[_pathTableSize + 1]();
    p->array2 = new GrnPath *[_pathTableSize + 1]();
}

void GrnLink::clearPathArrays(int first, int last)
{
    if (!_paths || !_paths->array1 || !_paths->array2) return;
    if (first < 0) first = 0;
    if (last > _pathTableSize - 1) last = _pathTableSize - 1;
    for (int i = first; i <= last; i++) _paths->array1[i] = _paths->array2[i] = nullptr;
}
