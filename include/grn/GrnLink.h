// A directed road between two nodes: a run of consecutive segments of the network's segment
// list, upstream first, with its stations, turns and derived lengths and times.
#ifndef GRNLINK_H
#define GRNLINK_H

#include "BaseList.h"
#include "CodedObject.h"
#include "GrnBlockStore.h"
#include "List.h"

#include <vector>

class GrnNode;
class GrnLabel;
class GrnSegment;
class GrnPath;
class GrnPathPointer;
class GrnCtrlStation;
class GrnSurvStation;
class GrnLinkDirections;

class GrnLink : public CodedObject, public GrnBlockElement {
public:
    GrnLink();
    ~GrnLink() override;

    // The label's street name, null without a label.
    const char *name() const override;
    // The link block of the network file with its segments (defined with the writer).
    void print(std::ostream &os) const override;

    // Sum of the segments' travel times, seconds.
    virtual float travelTime() const;
    virtual float freeFlowTime() const { return (float)_freeFlowTime; }
    // 0, or -1 after an error message without a newline on the error stream.
    virtual int init(int code, int type, int upNodeCode, int dnNodeCode, int labelCode);
    // Station and turn-prohibitor records of the network file (defined with the writer).
    virtual void printSurvStations(std::ostream &os) const;
    virtual void printCtrlStations(std::ostream &os) const;
    virtual void printTollPlazas(std::ostream &os) const;
    virtual void printTurnProhibitors(std::ostream &os) const;

    int index() const { return _index; }
    void setIndex(int i) { _index = i; }
    GrnLabel *label() const { return _label; }
    int type() const { return _type; }
    int roadType() const { return _type & 7; }
    int typeFlag() const { return _type & 8; }

    int nSegments() const { return _nSegments; }
    int firstSegmentIndex() const { return _firstSegmentIndex; }
    void countSegment() { _nSegments++; }
    // The network segment at the first index + i.
    GrnSegment *segment(int i) const;
    GrnSegment *firstSegment() const;
    GrnSegment *lastSegment() const;

    GrnNode *upNode() const { return _upNode; }
    GrnNode *dnNode() const { return _dnNode; }
    // Links entering the upstream node, links leaving the downstream node.
    int nUpLinks() const;
    GrnLink *upLink(int i) const;
    int nDnLinks() const;
    GrnLink *dnLink(int i) const;

    // Direction at the upstream end and at the downstream end, in [0, 2 pi).
    double startDirection() const;
    double endDirection() const;

    void organizeNodeIndices();
    // With the network's directions, worked out beforehand.
    void organize(const GrnLinkDirections &directions);

    // Turns: numbered from the first turn in the downstream node's leaving list.
    int firstTurnIndex() const { return _firstTurnIndex; }
    int turnIndex(const GrnLink *leaving) const;
    // This link's position in its upstream node's leaving list and in its downstream node's
    // entering list.
    int upIndex() const { return _upIndex; }
    int dnIndex() const { return _dnIndex; }
    // Reachable-turn mask over the leaving links of the downstream node; positions 8 and
    // beyond cannot be represented: they test false and are never set.
    int reachableTurns() const { return _reachableTurns; }
    bool isTurnReachable(const GrnLink *leaving) const;
    void setTurnReachable(const GrnLink *leaving);
    void clearTurnReachable(const GrnLink *leaving);
    int laneRules() const { return _laneRules; }

    double length() const { return _length; }
    double freeFlowSpeed() const { return _freeFlowSpeed; }
    // The free-flow time, divided by the free-way bias except for road type 1.
    float biasedFreeFlowTime() const;

    // Neighbouring links used to shape the link ends in drawings; null when none.
    GrnLink *downstreamNeighbour() const;
    GrnLink *upstreamNeighbour() const;

    // Stations, upstream first. A link keeps a list only once it has a station (or a caller
    // asked for the list to change): most links have none.
    List<GrnCtrlStation> &ctrlStations();
    const List<GrnCtrlStation> &ctrlStations() const;
    List<GrnSurvStation> &survStations();
    const List<GrnSurvStation> &survStations() const;
    ListItem<GrnCtrlStation> *addCtrlStation(GrnCtrlStation *s);
    ListItem<GrnSurvStation> *addSurvStation(GrnSurvStation *s);
    // Gives every segment its first control- and surveillance-station item at or after it.
    void setStationItems();
    // The most downstream control (surveillance) station with a link position of at least pos,
    // and the most upstream one with a link position of at most pos; null when none.
    GrnCtrlStation *ctrlStationAtOrAbove(double pos) const;
    GrnCtrlStation *ctrlStationAtOrBelow(double pos) const;
    GrnSurvStation *survStationAtOrAbove(double pos) const;
    GrnSurvStation *survStationAtOrBelow(double pos) const;

    // Lane marking: view-state bit 0x8000 on every lane of the link, of the links entering
    // its upstream node, of the links leaving its downstream node.
    void markLanes();
    void markUpstreamLinks();
    void markDownstreamLinks();

    // Path pointers.
    GrnPathPointer *addPathPointer(GrnPath *path, int position);
    // Null when i has bit 0x8000 set or is not below the count.
    GrnPathPointer *pathPointer(int i) const;
    int nPathPointers() const { return _paths ? _paths->pointers.count() : 0; }
    GrnPathPointer *findPathPointer(int code) const;
    bool appendPathPointer(GrnPathPointer *p) { return paths()->pointers.append(p); }
    GrnPathPointer *lastPathPointer() const;
    int pathPointerCapacity() const { return _paths ? _paths->pointers.capacity() : 0; }
    void setPathPointers(const BaseList<GrnPathPointer *> &l) { paths()->pointers = l; }
    // The two path arrays: one null entry per path of the path table (empty in this program).
    void allocatePathArrays();
    void clearPathArrays(int first, int last);
    static int pathTableSize() { return _pathTableSize; }

    int stateBits() const { return _stateBits; }
    void clearStateBits(int mask) { _stateBits &= ~mask; }
    void setStateBits(int mask) { _stateBits |= mask; }
    int testStateBits(int mask) const { return _stateBits & mask; }
    int testStateBit8000() const { return _stateBits & 0x8000; }

private:
    GrnLink(const GrnLink &) = delete;
    GrnLink &operator=(const GrnLink &) = delete;

    // The path pointers and path arrays, made on first use.
    struct Paths {
        BaseList<GrnPathPointer *> pointers;
        GrnPath **array1 = nullptr;
        GrnPath **array2 = nullptr;
    };
    Paths *paths();

    static int _pathTableSize;

    // In an order that leaves no gaps.
    int _index;
    GrnLabel *_label;
    GrnNode *_upNode;
    GrnNode *_dnNode;
    int _type;
    int _firstSegmentIndex;
    int _firstTurnIndex;
    int _upIndex;
    int _dnIndex;
    int _laneRules;
    int _stateBits;
    short _nSegments;
    unsigned char _reachableTurns;
    double _length;
    double _freeFlowTime;
    double _freeFlowSpeed;
    Paths *_paths;
    List<GrnCtrlStation> *_ctrlStations;
    List<GrnSurvStation> *_survStations;
};

// The start and end directions of the links of a list, worked out once: organising the network
// compares them many times (node sorts, first turns). Links are found by their index; a link
// that is not at its index in the list has its direction worked out anew.
class GrnLinkDirections {
public:
    explicit GrnLinkDirections(const BaseList<GrnLink *> &links);
    double start(const GrnLink *l) const
    {
        int i = l->index();
        return i >= 0 && i < _n && _links[i] == l ? _start[i] : l->startDirection();
    }
    double end(const GrnLink *l) const
    {
        int i = l->index();
        return i >= 0 && i < _n && _links[i] == l ? _end[i] : l->endDirection();
    }

private:
    const BaseList<GrnLink *> &_links;
    int _n;
    std::vector<double> _start, _end;
};

#endif
