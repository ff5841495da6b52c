// A toll booth of a toll plaza.
#ifndef GRNTOLLBOOTH_H
#define GRNTOLLBOOTH_H

#include "GrnSignal.h"

class GrnTollBooth : public virtual GrnSignal {
public:
    GrnTollBooth();
    ~GrnTollBooth() override;
    // The booth record of the network file (defined with the writer).
    void print(std::ostream &os) const override;

    // 0, or -1 as for signals; counts the booth in the network either way.
    virtual int init(int code, int state, int laneCode, int rules, int maxSpeed, float stopTime);

    using GrnSignal::init;

    int hasRuleBit40() const override { return _rules & 0x40; }
    int maxSpeed() const override { return _maxSpeed; }
    int rules() const { return _rules; }
    float stopTime() const { return _stopTime; }

private:
    int _rules;
    int _maxSpeed;
    float _stopTime;
};

#endif
