// A signal of a control station, on one lane (or standing for the whole link). Its state is
// a word of 4-bit fields.
#ifndef GRNSIGNAL_H
#define GRNSIGNAL_H

#include "CodedObject.h"
#include "GrnBlockStore.h"
#include "GrnPoint.h"

class GrnLane;
class GrnSegment;
class GrnLink;
class GrnCtrlStation;
class XgrnDrawingArea;

class GrnSignal : public CodedObject, public GrnBlockElement {
public:
    GrnSignal();
    ~GrnSignal() override;
    // The signal record of the network file (defined with the writer).
    void print(std::ostream &os) const override;

    virtual void clearStateBits(int mask) { _state &= ~mask; }
    virtual void setStateBits(int mask) { _state |= mask; }
    virtual void setState(int state) { _state = state; }
    virtual GrnSignal *previous() const;
    virtual GrnSignal *next() const;
    // The station's fraction t.
    virtual float fraction() const;
    // State conversion for type-4 stations: the low 16 bits hold a link code in the file and
    // the link's index inside. Both return false (and leave the result alone) when the link
    // is unknown; every other state passes unchanged.
    virtual bool stateToInternal(int fileState, int &internalState) const;
    virtual bool stateToFile(int internalState, int &fileState) const;
    virtual bool isLinkWide() const;
    virtual int stationType() const;
    virtual float linkPosition() const;
    virtual float visibility() const;
    // 0, or -1 after a message: initialised twice, an unknown link in the state, a lane not on
    // the station's segment.
    virtual int init(int code, int state, int laneCode);
    virtual int registerSignal();
    // Toll-booth queries (0 for plain signals).
    virtual int hasRuleBit40() const { return 0; }
    virtual int maxSpeed() const { return 0; }
    // Drawing hooks, overridden by the view layer.
    virtual void computePosition();
    // A pair of pixels (primary, secondary) for a state; null here.
    virtual const unsigned long *stateColors(int state);
    virtual int draw(XgrnDrawingArea *area);
    // A class-wide fixed point here.
    virtual const GrnPoint &position() const;

    // The state as the file writes it.
    int fileState() const;
    GrnSegment *segment() const;
    GrnLink *link() const;
    GrnLane *lane() const { return _lane; }
    GrnCtrlStation *station() const { return _station; }
    int index() const { return _index; }
    int state() const { return _state; }
    // The k-th group of four state bits (k from 0 to 7; 0 otherwise).
    int stateAt(int k) const;

private:
    int _index;
    GrnLane *_lane;
    GrnCtrlStation *_station;
    int _state;
};

#endif
