#include "GrnLane.h"
#include "GrnMessage.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnParameter.h"
#include "GrnSegment.h"

#include <iostream>
#include <unordered_map>

bool GrnLane::_codesAscending = true;
int GrnLane::_lastCode = 0;
static bool laneCodeSeen = false;

GrnLane::GrnLane()
    : _index(0), _segment(nullptr), _fileRules(0), _stateBits(0), _marks(0), _connectivity(0),
      _clearedRules(0), _moreCleared(0), _separate(0), _nUpInside(0), _nDnInside(0), _lanes()
{}

namespace {

// Rule bits above 0x2 cleared from lanes, by lane (rare: organisation clears only 0x1 and 0x2).
std::unordered_map<const GrnLane *, int> &moreCleared()
{
    static auto *table = new std::unordered_map<const GrnLane *, int>;
    return *table;
}

}  // namespace

int GrnLane::moreClearedRules() const
{
    auto it = moreCleared().find(this);
    return it == moreCleared().end() ? 0 : it->second;
}

void GrnLane::forgetClearedRules()
{
    if (_moreCleared) moreCleared().erase(this);
    _moreCleared = 0;
    _clearedRules = 0;
}

void GrnLane::clearRuleBits(int mask)
{
    _clearedRules |= mask & 0x3;
    int more = mask & ~0x3 & _fileRules;
    if (more == 0) return;
    moreCleared()[this] |= more;
    _moreCleared = 1;
}

GrnLane::~GrnLane()
{
    forgetClearedRules();
    if (_separate) {
        delete[] _lanes.separate.up;
        delete[] _lanes.separate.dn;
    }
}

void GrnLane::appendTo(GrnLane **&array, int &count, GrnLane *lane)
{
    if (count >= InsideLanes && (count & (count - 1)) == 0) {
        GrnLane **grown = new GrnLane *[2 * static_cast<size_t>(count)];
        for (int i = 0; i < count; i++) grown[i] = array[i];
        delete[] array;
        array = grown;
    }
    array[count++] = lane;
}

void GrnLane::separateLanes()
{
    GrnLane **up = new GrnLane *[InsideLanes];
    GrnLane **dn = new GrnLane *[InsideLanes];
    int nUp = _nUpInside, nDn = _nDnInside;
    for (int i = 0; i < nUp; i++) up[i] = insideLane(i);
    for (int i = 0; i < nDn; i++) dn[i] = insideLane(InsideLanes - 1 - i);
    _lanes.separate.up = up;
    _lanes.separate.dn = dn;
    _lanes.separate.nUp = nUp;
    _lanes.separate.nDn = nDn;
    _separate = true;
}

void GrnLane::addUpLane(GrnLane *lane)
{
    if (!_separate && _nUpInside + _nDnInside < InsideLanes && fitsInside(lane)) {
        setInsideLane(_nUpInside++, lane);
        return;
    }
    if (!_separate) separateLanes();
    appendTo(_lanes.separate.up, _lanes.separate.nUp, lane);
}

void GrnLane::addDnLane(GrnLane *lane)
{
    if (!_separate && _nUpInside + _nDnInside < InsideLanes && fitsInside(lane)) {
        setInsideLane(InsideLanes - 1 - _nDnInside++, lane);
        return;
    }
    if (!_separate) separateLanes();
    appendTo(_lanes.separate.dn, _lanes.separate.nDn, lane);
}

void GrnLane::resetCodeOrder()
{
    _codesAscending = true;
    _lastCode = 0;
    laneCodeSeen = false;
}

int GrnLane::init(int code, int rules)
{
    if (_segment) {
        GrnMessage() << "Error:: Lane <" << code << "> "
                     << "cannot be initialized twice. ";
        return -1;
    }
    GrnNetwork *net = GrnNetwork::the();
    GrnSegment *seg = net->lastSegment();
    if (!seg) {
        GrnMessage() << "Error:: Lane <" << code << "> "
                     << "has no segment. ";
        return -1;
    }
    _segment = seg;
    setCode(code);
    _fileRules = rules;
    forgetClearedRules();
    if (laneCodeSeen && code <= _lastCode) _codesAscending = false;
    laneCodeSeen = true;
    _lastCode = code;
    _index = net->nLanes();
    net->appendLane(this);
    seg->countLane();
    // The segment's arc is set before its lanes are read: a lane of no length says so.
    if (seg->start() == seg->end() && seg->length() == 0) {
        GrnMessage() << "Warning:: Lane <" << code << "> "
                     << "has zero length. ";
        return 1;
    }
    return 0;
}

GrnLane *GrnLane::findUpLane(const GrnLane *lane) const
{
    for (int i = 0; i < nUpLanes(); i++)
        if (upLane(i)->compare(lane) == 0) return upLane(i);
    return nullptr;
}

GrnLane *GrnLane::findDnLane(const GrnLane *lane) const
{
    for (int i = 0; i < nDnLanes(); i++)
        if (dnLane(i)->compare(lane) == 0) return dnLane(i);
    return nullptr;
}

bool GrnLane::hasUpLane(const GrnLane *lane) const
{
    for (int i = 0; i < nUpLanes(); i++)
        if (upLane(i)->code() == lane->code()) return true;
    return false;
}

bool GrnLane::hasDnLane(const GrnLane *lane) const
{
    for (int i = 0; i < nDnLanes(); i++)
        if (dnLane(i)->code() == lane->code()) return true;
    return false;
}

GrnLink *GrnLane::link() const
{
    return _segment ? _segment->link() : nullptr;
}

int GrnLane::linkType() const
{
    return _segment ? _segment->linkType() : 0;
}

double GrnLane::length() const
{
    return _segment ? _segment->length() : 0;
}

float GrnLane::freeSpeed() const
{
    return _segment ? _segment->freeSpeed() : 0;
}

float GrnLane::grade() const
{
    return _segment ? _segment->grade() : 0;
}

ListItem<GrnSurvStation> *GrnLane::survStationItem() const
{
    return _segment ? _segment->survStationItem() : nullptr;
}

ListItem<GrnCtrlStation> *GrnLane::ctrlStationItem() const
{
    return _segment ? _segment->ctrlStationItem() : nullptr;
}

int GrnLane::indexInSegment() const
{
    return _segment ? _index - _segment->firstLaneIndex() : 0;
}

GrnLane *GrnLane::left() const
{
    if (!_segment || indexInSegment() <= 0) return nullptr;
    return GrnNetwork::the()->lane(_index - 1);
}

GrnLane *GrnLane::right() const
{
    if (!_segment || indexInSegment() >= _segment->nLanes() - 1) return nullptr;
    return GrnNetwork::the()->lane(_index + 1);
}

GrnLane *GrnLane::previous() const
{
    return _index > 0 ? GrnNetwork::the()->lane(_index - 1) : nullptr;
}

GrnLane *GrnLane::next() const
{
    GrnNetwork *net = GrnNetwork::the();
    return _index + 1 < net->nLanes() ? net->lane(_index + 1) : nullptr;
}

static bool onMarkedLink(const GrnLane *l)
{
    const GrnLink *k = l->link();
    return k && (k->type() & 0x2);
}

void GrnLane::organize()
{
    bool noLeft = left() == nullptr;
    bool noRight = right() == nullptr;
    if (noLeft) clearRuleBits(0x2);
    if (noRight) clearRuleBits(0x1);

    int f = 0;
    if (noRight) f |= Rightmost;
    if (noLeft) f |= Leftmost;
    for (int i = 0; i < nUpLanes(); i++)
        if (onMarkedLink(upLane(i))) {
            f |= UpOnMarked;
            break;
        }
    for (int i = 0; i < nUpLanes() && !(f & UpDnOnMarked); i++) {
        GrnLane *u = upLane(i);
        for (int j = 0; j < u->nDnLanes(); j++)
            if (onMarkedLink(u->dnLane(j))) {
                f |= UpDnOnMarked;
                break;
            }
    }
    for (int i = 0; i < nDnLanes(); i++)
        if (onMarkedLink(dnLane(i))) {
            f |= DnOnMarked;
            break;
        }
    for (int i = 0; i < nDnLanes() && !(f & DnUpOnMarked); i++) {
        GrnLane *d = dnLane(i);
        for (int j = 0; j < d->nUpLanes(); j++)
            if (onMarkedLink(d->upLane(j))) {
                f |= DnUpOnMarked;
                break;
            }
    }
    if (!(f & EndsAtNode) && nDnLanes() == 0) f |= NoDnLane;
    _connectivity = static_cast<unsigned short>(f);
}

void GrnLane::markUpstream(int bit, double distance)
{
    if (_marks & bit) return;
    _marks |= bit;
    double sum = distance + length();
    if (sum <= GrnParameter::the()->maxVisibility())
        for (int i = 0; i < nUpLanes(); i++) upLane(i)->markUpstream(bit, sum);
}

void GrnLane::markDownstream(int bit, double distance)
{
    if (_marks & bit) return;
    _marks |= bit;
    double sum = distance + length();
    if (sum <= GrnParameter::the()->maxVisibility())
        for (int i = 0; i < nDnLanes(); i++) dnLane(i)->markDownstream(bit, sum);
}

void GrnLane::clearAllMarks()
{
    GrnNetwork *net = GrnNetwork::the();
    for (int i = 0; i < net->nLanes(); i++) net->lane(i)->_marks = 0;
}

void GrnLane::clearAllStateBit8000()
{
    GrnNetwork *net = GrnNetwork::the();
    for (int i = 0; i < net->nLanes(); i++) net->lane(i)->clearStateBits(0x8000);
}
