// The model's parameter store: unit factors, legend labels, level-of-detail thresholds, route
// and visibility parameters and the performance functions. One instance per process.
#ifndef GRNPARAMETER_H
#define GRNPARAMETER_H

#include "GenericSwitcher.h"
#include "GrnPerformanceFunction.h"

class GenericVariable;

class GrnParameter : public GenericSwitcher {
public:
    static GrnParameter *the();

    int handle(const GenericVariable &variable) override;

    // The function with that index; a bad index gives a warning and the first function.
    const GrnPerformanceFunction *performanceFunction(int index) const;
    short nPerformanceFunctions() const { return _nPerformanceFunctions; }

    static float nativeLengthToMeter() { return _nativeLengthToMeter; }
    static float nativeSpeedToMetersPerSecond() { return _nativeSpeedToMetersPerSecond; }
    static float nativeDensityToVehiclesPerKilometer()
    {
        return _nativeDensityToVehiclesPerKilometer;
    }
    static float nativeFlowToVehiclesPerHour() { return _nativeFlowToVehiclesPerHour; }
    static float nativeTravelTimeToMinute() { return _nativeTravelTimeToMinute; }
    static float nativeDemandToVehiclesPerHour() { return _nativeDemandToVehiclesPerHour; }
    static const char *densityLabel() { return _densityLabel; }
    static const char *speedLabel() { return _speedLabel; }
    static const char *flowLabel() { return _flowLabel; }
    static const char *occupancyLabel() { return _occupancyLabel; }
    static int resolution(int i);
    static int flag() { return _flag; }
    static int *flagAddress() { return &_flag; }

    float visibilityScaler() const { return _visibilityScaler; }
    float maxVisibility() const { return _maxVisibility; }
    float pathAlpha() const { return _pathAlpha; }
    float validPathFactor() const { return _validPathFactor; }
    float freewayBias() const { return _freewayBias; }
    // i = 0: first value, 1: second value of the diversion penalty (0 until set).
    float diversionPenalty(int i = 0) const;
    // The second value of route-choice pair i (0 until set).
    float routeChoice(int i) const;
    // The first value of the second route-choice pair (0 until set).
    float routeChoiceBase() const;

    // Maximum visibility := the largest control-station visibility when above 1, else 80.
    void updateMaxVisibility();

private:
    GrnParameter();
    ~GrnParameter() override;

    static GrnParameter *_theInstance;

    static float _nativeLengthToMeter;
    static float _nativeSpeedToMetersPerSecond;
    static float _nativeDensityToVehiclesPerKilometer;
    static float _nativeFlowToVehiclesPerHour;
    static float _nativeTravelTimeToMinute;
    static float _nativeDemandToVehiclesPerHour;
    static char *_densityLabel;
    static char *_speedLabel;
    static char *_flowLabel;
    static char *_occupancyLabel;
    static int _resolution[4];
    static int _flag;

    float _visibilityScaler;
    float _maxVisibility;
    float _pathAlpha;
    float *_routeChoice;       // two pairs, null until set
    float *_diversionPenalty;  // one pair, null until set
    float _validPathFactor;
    float _freewayBias;
    short _nPerformanceFunctions;
    GrnPerformanceFunction *_performanceFunctions;
};

#endif
