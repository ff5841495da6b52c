#include "GrnTollBooth.h"
#include "GrnNetwork.h"

GrnTollBooth::GrnTollBooth() : _rules(0), _maxSpeed(0), _stopTime(0) {}

GrnTollBooth::~GrnTollBooth() {}

int GrnTollBooth::init(int code, int state, int laneCode, int rules, int maxSpeed, float stopTime)
{
    GrnNetwork *net = GrnNetwork::the();
    if (net->nTollBooths() == 0) net->setFirstTollBoothIndex(net->nSignals());
    _rules = rules;
    _maxSpeed = maxSpeed;
    _stopTime = stopTime;
    int result = GrnSignal::init(code, state, laneCode);
    net->countTollBooth();
    return result;
}
