#include "GrnParameter.h"
#include "GrnMessage.h"
#include "BaseException.h"
#include "GenericVariable.h"
#include "GrnCtrlStation.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <strings.h>

GrnParameter *GrnParameter::_theInstance = nullptr;

float GrnParameter::_nativeLengthToMeter = 0.3048f;
float GrnParameter::_nativeSpeedToMetersPerSecond = 0.447f;
float GrnParameter::_nativeDensityToVehiclesPerKilometer = 0.6214f;
float GrnParameter::_nativeFlowToVehiclesPerHour = 1.0f;
float GrnParameter::_nativeTravelTimeToMinute = 60.0f;
float GrnParameter::_nativeDemandToVehiclesPerHour = 1.0f;
char *GrnParameter::_densityLabel = strdup("Density (vpm)");
char *GrnParameter::_speedLabel = strdup("Speed (mph)");
char *GrnParameter::_flowLabel = strdup("Flow (vph)");
char *GrnParameter::_occupancyLabel = strdup("Occupancy (%)");
int GrnParameter::_resolution[4] = {3, 4, 8, 12};
int GrnParameter::_flag = 0;

GrnParameter *GrnParameter::the()
{
    if (!_theInstance) {
        _theInstance = new (std::nothrow) GrnParameter;
        if (!_theInstance) baseSingletonFailure("GrnParameter", __LINE__, "GrnParameter");
    }
    return _theInstance;
}

GrnParameter::GrnParameter()
    : _visibilityScaler(1.0f), _maxVisibility(80.0f), _pathAlpha(0.75f), _routeChoice(nullptr),
      _diversionPenalty(nullptr), _validPathFactor(1.5f), _freewayBias(0.8f),
      _nPerformanceFunctions(1), _performanceFunctions(new GrnPerformanceFunction[1])
{}

GrnParameter::~GrnParameter()
{
    delete[] _routeChoice;
    delete[] _diversionPenalty;
    delete[] _performanceFunctions;
}

int GrnParameter::resolution(int i)
{
    return (i >= 0 && i < 4) ? _resolution[i] : 0;
}

float GrnParameter::diversionPenalty(int i) const
{
    return (_diversionPenalty && (i == 0 || i == 1)) ? _diversionPenalty[i] : 0.0f;
}

float GrnParameter::routeChoice(int i) const
{
    return (_routeChoice && (i == 0 || i == 1)) ? _routeChoice[2 * i + 1] : 0.0f;
}

float GrnParameter::routeChoiceBase() const
{
    return _routeChoice ? _routeChoice[2] : 0.0f;
}

const GrnPerformanceFunction *GrnParameter::performanceFunction(int index) const
{
    if (index < 0 || index >= _nPerformanceFunctions) {
        GrnMessage() << "Warning:: illegal index <" << index << "> to performance function."
                     << std::endl;
        // With no function at all (a variable of fewer than five values) the default function
        // stands in.
        if (_nPerformanceFunctions < 1) {
            static const GrnPerformanceFunction fallback;
            return &fallback;
        }
        return &_performanceFunctions[0];
    }
    return &_performanceFunctions[index];
}

void GrnParameter::updateMaxVisibility()
{
    float v = GrnCtrlStation::maxVisibility();
    _maxVisibility = v > 1.0f ? v : 80.0f;
}

static char *copyText(const char *text)
{
    return strdup(text ? text : "");
}

int GrnParameter::handle(const GenericVariable &v)
{
    const char *name = normalizedName(v);
    auto is = [name](const char *n) { return strcasecmp(name, n) == 0; };

    if (is("NativeLengthToMeter")) {
        _nativeLengthToMeter = v.value(0).asFloat();
    } else if (is("NativeSpeedToMetersPerSecond")) {
        _nativeSpeedToMetersPerSecond = v.value(0).asFloat();
    } else if (is("NativeDensityToVehiclesPerKilometer")) {
        _nativeDensityToVehiclesPerKilometer = v.value(0).asFloat();
    } else if (is("NativeFlowToVehiclesPerHour")) {
        _nativeFlowToVehiclesPerHour = v.value(0).asFloat();
    } else if (is("NativeTravelTimeToMinute")) {
        _nativeTravelTimeToMinute = v.value(0).asFloat();
    } else if (is("NativeDemandToVehiclesPerHour")) {
        _nativeDemandToVehiclesPerHour = v.value(0).asFloat();
    } else if (is("DensityLabel") || is("SpeedLabel") || is("FlowLabel") || is("OccupancyLabel")) {
        char **label = is("DensityLabel") ? &_densityLabel
                       : is("SpeedLabel") ? &_speedLabel
                       : is("FlowLabel")  ? &_flowLabel
                                          : &_occupancyLabel;
        char *copy = copyText(v.value(0).asString());
        free(*label);
        *label = copy;
    } else if (is("PathAlpha")) {
        _pathAlpha = v.value(0).asFloat();
    } else if (is("Resolution")) {
        if (v.size() != 4) return -1;
        for (int i = 0; i < 4; i++) _resolution[i] = v.value(i).asInt();
    } else if (is("RouteChoice")) {
        if (v.size() / 2 != 2) return -1;
        float *pairs = new float[4];
        for (int i = 0; i < 4; i++) pairs[i] = v.value(i).asFloat();
        delete[] _routeChoice;
        _routeChoice = pairs;
    } else if (is("VisibilityScaler")) {
        _visibilityScaler = v.value(0).asFloat();
    } else if (is("FreewayBias")) {
        _freewayBias = v.value(0).asFloat();
    } else if (is("DiversionPenalty")) {
        float *pair = new float[2];
        pair[0] = v.value(0).asFloat() * 60.0f;
        pair[1] = v.value(1).asFloat() * 60.0f;
        delete[] _diversionPenalty;
        _diversionPenalty = pair;
    } else if (is("ValidPathFactor")) {
        _validPathFactor = v.value(0).asFloat();
    } else if (is("PerformanceFunctions")) {
        short n = (short)(v.size() / 5);
        delete[] _performanceFunctions;
        _performanceFunctions = n > 0 ? new GrnPerformanceFunction[n] : nullptr;
        _nPerformanceFunctions = n;
        for (int i = 0; i < n; i++)
            _performanceFunctions[i].set(v.value(5 * i).asFloat(), v.value(5 * i + 1).asFloat(),
                                         v.value(5 * i + 2).asFloat(), v.value(5 * i + 3).asFloat(),
                                         v.value(5 * i + 4).asFloat());
    } else if (is("NoMsgWaitingTime")) {
        // accepted and ignored
    } else {
        return 1;
    }
    return 0;
}
