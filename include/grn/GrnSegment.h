// A piece of carriageway: an arc (its left edge) with speed limit, free speed, grade and
// performance function, carrying consecutive lanes of the network's lane list, left first.
#ifndef GRNSEGMENT_H
#define GRNSEGMENT_H

#include "CodedObject.h"
#include "GrnArc.h"
#include "GrnBlockStore.h"
#include "List.h"

class GrnLink;
class GrnLane;
class GrnWorldSpace;
class GrnCtrlStation;
class GrnSurvStation;

class GrnSegment : public GrnArc, public CodedObject, public GrnBlockElement {
public:
    enum Flags { LastInLink = 0x1, FirstInLink = 0x2, Entry = 0x10, Exit = 0x20 };

    GrnSegment();
    ~GrnSegment() override;

    // Sets the arc as read (native coordinates) and extends the world space by its ends.
    int setArc(double startX, double startY, double bulge, double endX, double endY) override;
    // The segment block of the network file (defined with the writer).
    void print(std::ostream &os) const override;

    // Attaches to the network's last link; 0, or -1 when initialised twice (message written).
    virtual int init(int code, int speedLimit, float freeSpeed, float grade);
    // The lane records of the network file (defined with the writer).
    virtual void printLanes(std::ostream &os) const;
    // Seconds; always finite.
    virtual float travelTime() const;
    virtual void toWorld(GrnWorldSpace *space);
    virtual void organize();
    virtual float density() const { return defaultDensity(); }
    virtual float speed() const { return defaultSpeed(); }
    virtual float flow() const { return defaultFlow(); }
    virtual float defaultDensity() const { return 0.0f; }
    virtual float defaultSpeed() const { return _freeSpeed; }
    virtual float defaultFlow() const { return 0.0f; }

    // Both facing ends of this segment and its upstream neighbour move to their midpoint.
    void joinUpstream();

    GrnSegment *previous() const;
    GrnSegment *next() const;
    GrnSegment *upstream() const;
    GrnSegment *downstream() const;
    int indexInLink() const;
    GrnLane *firstLane() const;
    GrnLane *lastLane() const;
    GrnLane *lane(int i) const;
    GrnLane *middleLane() const;

    GrnLink *link() const { return _link; }
    int linkType() const;
    int index() const { return _index; }
    int firstLaneIndex() const { return _firstLaneIndex; }
    int nLanes() const { return _nLanes; }
    void countLane() { _nLanes++; }
    int speedLimit() const { return _speedLimit; }
    float freeSpeed() const { return _freeSpeed; }
    float grade() const { return _grade; }
    // Distance of the segment's downstream end from the link's downstream end, metres.
    float linkOffset() const { return _linkOffset; }
    ListItem<GrnCtrlStation> *ctrlStationItem() const { return _ctrlStationItem; }
    ListItem<GrnSurvStation> *survStationItem() const { return _survStationItem; }
    short perfFunctionIndex() const { return _perfFunctionIndex; }
    int flags() const { return _flags; }
    bool isLastInLink() const { return (_flags & LastInLink) != 0; }
    bool isFirstInLink() const { return (_flags & FirstInLink) != 0; }
    bool isEntry() const { return (_flags & Entry) != 0; }
    bool isExit() const { return (_flags & Exit) != 0; }
    int stateBits() const { return _stateBits; }
    void setStateBits(int mask) { _stateBits |= mask; }
    void clearStateBits(int mask) { _stateBits &= ~mask; }
    int testStateBits(int mask) const { return _stateBits & mask; }

    void setLink(GrnLink *l) { _link = l; }
    void setIndex(int i) { _index = i; }
    void setFirstLaneIndex(int i) { _firstLaneIndex = i; }
    void setNLanes(int n) { _nLanes = n; }
    void setSpeedLimit(int v) { _speedLimit = v; }
    void setFreeSpeed(float v) { _freeSpeed = v; }
    void setGrade(float v) { _grade = v; }
    void setLinkOffset(float v) { _linkOffset = v; }
    void setCtrlStationItem(ListItem<GrnCtrlStation> *i) { _ctrlStationItem = i; }
    void setSurvStationItem(ListItem<GrnSurvStation> *i) { _survStationItem = i; }
    void setPerfFunctionIndex(int i) { _perfFunctionIndex = (short)i; }
    void setFlags(int f) { _flags = (short)f; }

    // Marks the lanes upstream (downstream) of each lane at position i with the bit 1 << i
    // (positions of 31 and beyond are not marked).
    void markUpstreamLanes();
    void markDownstreamLanes();

    // True while every code given to init was greater than the one before.
    static bool codesAscending() { return _codesAscending; }
    // Back to the state before any segment was read (a new network).
    static void resetCodeOrder();

private:
    static bool _codesAscending;
    static int _lastCode;

    // In an order that leaves no gaps.
    int _index;
    GrnLink *_link;
    ListItem<GrnCtrlStation> *_ctrlStationItem;
    ListItem<GrnSurvStation> *_survStationItem;
    int _firstLaneIndex;
    int _nLanes;
    float _grade;
    int _speedLimit;
    float _freeSpeed;
    float _linkOffset;
    int _stateBits;
    short _flags;
    short _perfFunctionIndex;
};

#endif
