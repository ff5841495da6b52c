#include "GrnNetwork.h"
#include "GrnMessage.h"
#include "GrnCtrlStation.h"
#include "GrnLabel.h"
#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNode.h"
#include "GrnSegment.h"
#include "GrnSensor.h"
#include "GrnSignal.h"
#include "GrnSurvStation.h"
#include "GrnTollBooth.h"
#include "GrnWorldSpace.h"

#include <cstdio>
#include <iostream>

GrnNetwork *GrnNetwork::_theInstance = nullptr;
GrnNetwork::Maker GrnNetwork::_maker = nullptr;

GrnNetwork::GrnNetwork()
    : _labelBlocks(sizeof(GrnLabel), alignof(GrnLabel)),
      _nodeBlocks(sizeof(GrnNode), alignof(GrnNode)),
      _linkBlocks(sizeof(GrnLink), alignof(GrnLink)),
      _segmentBlocks(sizeof(GrnSegment), alignof(GrnSegment)),
      _laneBlocks(sizeof(GrnLane), alignof(GrnLane)),
      _sensorBlocks(sizeof(GrnSensor), alignof(GrnSensor)),
      _signalBlocks(sizeof(GrnSignal), alignof(GrnSignal)),
      _survStationBlocks(sizeof(GrnSurvStation), alignof(GrnSurvStation)),
      _ctrlStationBlocks(sizeof(GrnCtrlStation), alignof(GrnCtrlStation)),
      _tollBoothBlocks(sizeof(GrnTollBooth), alignof(GrnTollBooth)), _nDestinations(0),
      _nLaneConnections(0), _nTurnProhibitors(0), _firstTollBoothIndex(0), _nTollBooths(0),
      _currentSurvStation(nullptr), _currentCtrlStation(nullptr), _totalLinkLength(0),
      _totalLaneLength(0)
{
    _theInstance = this;
    // A new network is a new file: station codes start again from 1, and the code order of
    // segments and lanes is the new file's.
    GrnSurvStation::resetCounter();
    GrnCtrlStation::resetCounter();
    GrnSegment::resetCodeOrder();
    GrnLane::resetCodeOrder();
}

GrnNetwork::~GrnNetwork()
{
    if (_theInstance == this) _theInstance = nullptr;
}

GrnNetwork *GrnNetwork::the()
{
    if (!_theInstance) {
        GrnNetwork *made = _maker ? _maker() : new GrnNetwork;
        _theInstance = made;
    }
    return _theInstance;
}

void GrnNetwork::setMaker(Maker maker)
{
    _maker = maker;
}

GrnLabel *GrnNetwork::newLabel()
{
    return _labelBlocks.make<GrnLabel>();
}
GrnNode *GrnNetwork::newNode()
{
    return _nodeBlocks.make<GrnNode>();
}
GrnLink *GrnNetwork::newLink()
{
    return _linkBlocks.make<GrnLink>();
}
GrnSegment *GrnNetwork::newSegment()
{
    return _segmentBlocks.make<GrnSegment>();
}
GrnLane *GrnNetwork::newLane()
{
    return _laneBlocks.make<GrnLane>();
}
GrnSensor *GrnNetwork::newSensor()
{
    return _sensorBlocks.make<GrnSensor>();
}
GrnSignal *GrnNetwork::newSignal()
{
    return _signalBlocks.make<GrnSignal>();
}
GrnSurvStation *GrnNetwork::newSurvStation()
{
    return _survStationBlocks.make<GrnSurvStation>();
}
GrnCtrlStation *GrnNetwork::newCtrlStation()
{
    return _ctrlStationBlocks.make<GrnCtrlStation>();
}
GrnTollBooth *GrnNetwork::newTollBooth()
{
    return _tollBoothBlocks.make<GrnTollBooth>();
}

bool GrnNetwork::appendNode(GrnNode *e)
{
    return _nodes.append(e);
}
bool GrnNetwork::appendLink(GrnLink *e)
{
    return _links.append(e);
}
bool GrnNetwork::appendSegment(GrnSegment *e)
{
    return _segments.append(e);
}
bool GrnNetwork::appendLane(GrnLane *e)
{
    return _lanes.append(e);
}
bool GrnNetwork::appendLabel(GrnLabel *e)
{
    return _labels.append(e);
}
bool GrnNetwork::appendSensor(GrnSensor *e)
{
    return _sensors.append(e);
}
bool GrnNetwork::appendSignal(GrnSignal *e)
{
    return _signals.append(e);
}
void GrnNetwork::setNodes(const BaseList<GrnNode *> &l)
{
    _nodes.assign(l);
}
void GrnNetwork::setLinks(const BaseList<GrnLink *> &l)
{
    _links.assign(l);
}
void GrnNetwork::setSegments(const BaseList<GrnSegment *> &l)
{
    _segments.assign(l);
}
void GrnNetwork::setLanes(const BaseList<GrnLane *> &l)
{
    _lanes.assign(l);
}
void GrnNetwork::setLabels(const BaseList<GrnLabel *> &l)
{
    _labels.assign(l);
}
void GrnNetwork::setSensors(const BaseList<GrnSensor *> &l)
{
    _sensors.assign(l);
}
void GrnNetwork::setSignals(const BaseList<GrnSignal *> &l)
{
    _signals.assign(l);
}

int GrnNetwork::connectLanes(int up, int dn)
{
    GrnLane *u = findLane(up);
    if (!u) {
        GrnMessage() << "Error:: unknown upstream lane <" << up << ">. ";
        return -1;
    }
    GrnLane *d = findLane(dn);
    if (!d) {
        GrnMessage() << "Error:: unknown upstream lane <" << dn << ">. ";
        return -1;
    }
    if (!segmentsConnected(u->segment(), d->segment())) {
        GrnMessage() << "Error:: lanes <" << up << "> and <" << dn << "> "
                     << "are not neighbors. ";
        return -1;
    }
    if (u->hasDnLane(d) || d->hasUpLane(u)) {
        GrnMessage() << "Warning:: lanes <" << up << "> and <" << dn << "> "
                     << "are already connected. ";
        return 1;
    }
    u->addDnLane(d);
    d->addUpLane(u);
    _nLaneConnections++;
    return 0;
}

int GrnNetwork::addTurnProhibitor(int from, int to)
{
    GrnLink *f = findLink(from);
    if (!f) {
        GrnMessage() << "Error:: unknown upstream link <" << from << ">. ";
        return -1;
    }
    GrnLink *t = findLink(to);
    if (!t) {
        GrnMessage() << "Error:: unknown upstream link <" << to << ">. ";
        return -1;
    }
    if (!linksConnected(f, t)) {
        GrnMessage() << "Error:: links <" << from << "> and <" << to << "> "
                     << "are not neighbors. ";
        return -1;
    }
    f->clearTurnReachable(t);
    _nTurnProhibitors++;
    return 0;
}

bool GrnNetwork::linksConnected(GrnLink *a, GrnLink *b)
{
    if (!a || !b) return false;
    GrnNode *n = a->dnNode();
    for (int i = 0; i < n->nDnLinks(); i++)
        if (n->dnLink(i) == b) return true;
    return false;
}

bool GrnNetwork::segmentsConnected(GrnSegment *a, GrnSegment *b)
{
    if (!a || !b) return false;
    if (a->link() == b->link()) return b->index() == a->index() + 1;
    if (a != a->link()->lastSegment() || b != b->link()->firstSegment()) return false;
    return linksConnected(a->link(), b->link());
}

void GrnNetwork::organize()
{
    int nSeg = nSegments();
    for (int i = 0; i < nSeg; i++) segment(i)->joinUpstream();

    GrnWorldSpace *space = GrnWorldSpace::the();
    space->compute();

    for (int i = 0; i < nSeg; i++) segment(i)->toWorld(space);

    const GrnLinkDirections directions(_links.list());
    int nNode = nNodes();
    for (int i = 0; i < nNode; i++) {
        node(i)->sortUpLinks(directions);
        node(i)->sortDnLinks(directions);
    }
    for (int i = 0; i < nNode; i++) node(i)->computePosition();

    _nDestinations = 0;
    for (int i = 0; i < nNode; i++) node(i)->setDestIndex(-1);
    for (int i = 0; i < nNode; i++)
        if (node(i)->type() & 0x20) node(i)->setDestIndex(_nDestinations++);
    if (_nDestinations == 0) {
        GrnMessage() << "Warning:: network file contains no destination nodes -- "
                     << "treating all nodes as destination nodes "
                     << "for shortest path calculations." << std::endl;
        for (int i = 0; i < nNode; i++) node(i)->setDestIndex(_nDestinations++);
    }

    int nLink = nLinks();
    for (int i = 0; i < nLink; i++) link(i)->organizeNodeIndices();
    for (int i = 0; i < nLink; i++) link(i)->organize(directions);
    for (int i = 0; i < nSeg; i++) segment(i)->organize();
    int nLane = nLanes();
    for (int i = 0; i < nLane; i++) lane(i)->organize();
}

void GrnNetwork::printStatistics(std::ostream &os)
{
    os << std::endl;
    os << _title << std::endl;
    os << "Number of network objects:" << std::endl;
    os << "  "
       << "Nodes       = " << nNodes() << std::endl;
    os << "  "
       << "Dest Nodes  = " << _nDestinations << std::endl;
    os << "  "
       << "Links       = " << nLinks() << std::endl;
    os << "  "
       << "Segments    = " << nSegments() << std::endl;
    os << "  "
       << "Lanes       = " << nLanes() << std::endl;
    os << "  "
       << "Sensors     = " << nSensors() << std::endl;
    os << "  "
       << "Signals     = " << nSignals() << std::endl;
    os << "  "
       << "Toll Booths = " << _nTollBooths << std::endl;
    os << "Total lengths (meters):" << std::endl;
    os << "  "
       << "Links = " << _totalLinkLength << std::endl;
    os << "  "
       << "Lanes = " << _totalLaneLength << std::endl;
}

void GrnNetwork::message(const char *text)
{
    if (text) std::cout << text;
    std::cout << std::endl;
}

void GrnNetwork::progress(float percent)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, "\b\b\b\b%3.0f%%", percent);
    std::cout << buffer << std::flush;
}

void GrnNetwork::setStationItems()
{
    for (int i = 0; i < nLinks(); i++) link(i)->setStationItems();
}

void GrnNetwork::allocatePathArrays()
{
    for (int i = 0; i < nLinks(); i++) link(i)->allocatePathArrays();
}

void GrnNetwork::clearPathArrays(int first, int last)
{
    for (int i = 0; i < nLinks(); i++) link(i)->clearPathArrays(first, last);
}
