// A sensor of a surveillance station, on one lane (or standing for the whole link).
#ifndef GRNSENSOR_H
#define GRNSENSOR_H

#include "CodedObject.h"
#include "GrnBlockStore.h"
#include "GrnPoint.h"

class GrnLane;
class GrnSegment;
class GrnLink;
class GrnSurvStation;
class XgrnDrawingArea;

class GrnSensor : public CodedObject, public GrnBlockElement {
public:
    GrnSensor();
    ~GrnSensor() override;
    // The sensor record of the network file (defined with the writer).
    void print(std::ostream &os) const override;

    // The station's fraction t, link position and zone length.
    virtual float fraction() const;
    virtual float linkPosition() const;
    virtual float zoneLength() const;
    // Lane count times 3.66 for a link-wide station, else 3.66.
    virtual float zoneWidth() const;
    // 0, or -1 (message written): initialised twice, or a lane not on the station's segment.
    virtual int init(int code, float workProbability, int laneCode);
    virtual int count() const { return _count; }
    virtual int measurement() const { return _count; }
    virtual float measurement1() const { return _measurement1; }
    virtual float measurement2() const { return _measurement2; }
    virtual float value() const { return _measurement1; }
    // Drawing hooks, overridden by the view layer.
    virtual int draw(XgrnDrawingArea *area);
    virtual void computePosition();
    // A class-wide fixed point here.
    virtual const GrnPoint &position() const;

    GrnSurvStation *station() const { return _station; }
    GrnLane *lane() const { return _lane; }
    GrnSegment *segment() const;
    GrnLink *link() const;
    bool isLinkWide() const;
    int taskCode() const;
    int taskField1() const;
    int taskField2() const;
    int sensorKind() const;
    int index() const { return _index; }
    float workProbability() const { return _workProbability; }
    GrnSensor *previous() const;
    GrnSensor *next() const;
    int stateBits() const { return _stateBits; }
    void clearStateBits(int mask) { _stateBits &= ~mask; }
    void setStateBits(int mask) { _stateBits |= mask; }
    int testStateBits(int mask) const { return _stateBits & mask; }

private:
    int _index;
    GrnLane *_lane;
    GrnSurvStation *_station;
    float _workProbability;
    int _stateBits;
    int _count;
    float _measurement1;
    float _measurement2;
};

#endif
