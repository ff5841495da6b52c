// A surveillance station: a place on a segment with one sensor for the whole link or one
// sensor slot per lane.
#ifndef GRNSURVSTATION_H
#define GRNSURVSTATION_H

#include "BaseList.h"
#include "CodedObject.h"
#include "GrnBlockStore.h"

class GrnSegment;
class GrnLink;
class GrnSensor;

class GrnSurvStation : public CodedObject, public GrnBlockElement {
public:
    GrnSurvStation();
    ~GrnSurvStation() override;
    // By link position: the station with the smaller link position sorts after.
    int compare(const GenericObject *other) const override;
    int compareCode(int code) const override;
    // The station block of the network file with its sensors (defined with the writer).
    void print(std::ostream &os) const override;

    // 0, or -1 for an unknown segment (message written).
    virtual int init(int type, int task, float zoneLength, int segmentCode, float position);

    bool isLinkWide() const { return (_type & 0x100) != 0; }
    int type() const { return _type; }
    int sensorKind() const { return _type & 0xff; }
    int task() const { return _task; }
    int taskCode() const { return _task & 0xf; }
    int taskField1() const { return (_task >> 4) & 0xfff; }
    int taskField2() const { return (_task >> 16) & 0xfff; }
    int testTask(int mask) const { return _task & mask; }
    GrnSegment *segment() const { return _segment; }
    GrnLink *link() const;
    int nSegmentLanes() const;
    double linkPosition() const { return _linkPosition; }
    double zoneLength() const { return _zoneLength; }
    // Fraction along the segment: 1 at its upstream start, 0 at its downstream end.
    double fraction() const { return _t; }

    // A link-wide station always answers slot 0.
    GrnSensor *sensor(int slot) const;
    void setSensor(int slot, GrnSensor *sensor);
    int nSlots() const { return _sensors.count(); }
    GrnSensor *slot(int i) const { return _sensors[i]; }
    GrnSensor *findSensor(int code) const;
    bool appendSensor(GrnSensor *s) { return _sensors.append(s); }
    GrnSensor *lastSensor() const { return nSlots() > 0 ? slot(nSlots() - 1) : nullptr; }
    int slotCapacity() const { return _sensors.capacity(); }
    void setSensors(const BaseList<GrnSensor *> &l) { _sensors = l; }

    // The code the next station gets: 1 after a reset.
    static void resetCounter() { _counter = 0; }

private:
    static int _counter;

    int _type;
    int _task;
    GrnSegment *_segment;
    double _linkPosition;
    double _zoneLength;
    double _t;
    BaseList<GrnSensor *> _sensors;
};

#endif
