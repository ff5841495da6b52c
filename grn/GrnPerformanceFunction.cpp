#include "GrnPerformanceFunction.h"
#include "GrnParameter.h"

#include <cmath>
#include <iostream>

GrnPerformanceFunction::GrnPerformanceFunction()
    : _capacity(0.5f), _jamSpeed(2.235f), _speedBeta(5.0f), _densityBeta(1.8f), _jamDensity(160.0f)
{}

void GrnPerformanceFunction::set(float a, float b, float c, float d, float e)
{
    _capacity = a / 3600.0f;
    _jamSpeed = b * GrnParameter::nativeSpeedToMetersPerSecond();
    _jamDensity = c * GrnParameter::nativeDensityToVehiclesPerKilometer();
    _densityBeta = d;
    _speedBeta = e;
}

float GrnPerformanceFunction::speed(float vf, float k, int n) const
{
    if (k < 1 || std::isnan(k)) return vf;
    float vj = (float)(n - 1) * _jamSpeed;
    if (_jamDensity < k + 1) return vj;
    float ratio = (float)std::pow((double)(k / _jamDensity), (double)_densityBeta);
    float factor = (float)std::pow((double)(1.0f - ratio), (double)_speedBeta);
    return vj + (vf - vj) * factor;
}

void GrnPerformanceFunction::print(std::ostream &os) const
{
    os << " Capacity     = " << (int)(_capacity * 3600.0f + 0.5f) << std::endl;
    os << " Jam speed    = "
       << (int)(_jamSpeed / GrnParameter::nativeSpeedToMetersPerSecond() + 0.5f) << std::endl;
    os << " Jam density  = "
       << (int)(_jamDensity / GrnParameter::nativeDensityToVehiclesPerKilometer() + 0.5f)
       << std::endl;
    os << " Density beta = " << _densityBeta << std::endl;
    os << " Speed beta   = " << _speedBeta << std::endl;
}
