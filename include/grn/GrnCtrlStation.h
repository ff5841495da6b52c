// A control station (signals) or a toll plaza (type 16, toll booths): a place on a segment
// with one signal for the whole link (types 1 to 4) or one slot per lane.
#ifndef GRNCTRLSTATION_H
#define GRNCTRLSTATION_H

#include "BaseList.h"
#include "CodedObject.h"
#include "GrnBlockStore.h"

class GrnSegment;
class GrnLink;
class GrnSignal;

class GrnCtrlStation : public CodedObject, public GrnBlockElement {
public:
    enum { TollPlaza = 16 };

    GrnCtrlStation();
    ~GrnCtrlStation() override;
    int compare(const GenericObject *other) const override;
    int compareCode(int code) const override;
    // The station block of the network file with its signals or booths (defined with the
    // writer).
    void print(std::ostream &os) const override;

    // 0, or -1 for an unknown segment (message written).
    virtual int init(int type, float visibility, int segmentCode, float position);

    // The low eight bits of the stored type word.
    int type() const { return _type & 0xff; }
    // The stored type word (types 1 to 4 with bit 0x100 added).
    int typeWord() const { return _type; }
    bool isLinkWide() const { return (_type & 0x100) != 0; }
    bool isTollPlaza() const { return type() == TollPlaza; }
    GrnSegment *segment() const { return _segment; }
    GrnLink *link() const;
    int nSegmentLanes() const;
    double linkPosition() const { return _linkPosition; }
    double visibility() const { return _visibility; }
    double fraction() const { return _t; }

    GrnSignal *signal(int slot) const;
    void setSignal(int slot, GrnSignal *signal);
    int nSlots() const { return _signals.count(); }
    GrnSignal *slot(int i) const { return _signals[i]; }
    GrnSignal *findSignal(int code) const;
    bool appendSignal(GrnSignal *s) { return _signals.append(s); }
    GrnSignal *lastSignal() const { return nSlots() > 0 ? slot(nSlots() - 1) : nullptr; }
    int slotCapacity() const { return _signals.capacity(); }
    void setSignals(const BaseList<GrnSignal *> &l) { _signals = l; }

    // The largest visibility of all control stations (0 at start).
    static float maxVisibility() { return _maxVisibility; }
    static void resetCounter()
    {
        _counter = 0;
        _maxVisibility = 0;
    }

private:
    static int _counter;
    static float _maxVisibility;

    int _type;
    GrnSegment *_segment;
    double _linkPosition;
    double _visibility;
    double _t;
    BaseList<GrnSignal *> _signals;
};

#endif
