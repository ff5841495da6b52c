#include "GrnLogNormalizer.h"

#include <cmath>

double GrnLogNormalizer::logOf(double x)
{
    return x >= 1 ? std::log(x) : 0.0;
}

GrnLogNormalizer::GrnLogNormalizer() : _logMin(0), _logMax(0), _logRange(0) {}

GrnLogNormalizer::GrnLogNormalizer(double minimum, double maximum, bool inverted, int precision)
    : GrnLogNormalizer()
{
    GrnLogNormalizer::set(minimum, maximum, inverted, precision);
}

GrnLogNormalizer::~GrnLogNormalizer() {}

void GrnLogNormalizer::set(double minimum, double maximum, bool inverted, int precision)
{
    GrnNormalizer::set(minimum, maximum, inverted, precision);
    _logMin = logOf(minimum);
    _logMax = logOf(maximum);
    _logRange = _logMax - _logMin;
}

void GrnLogNormalizer::setMin(double value)
{
    GrnNormalizer::setMin(value);
    _logMin = logOf(value);
    _logRange = _logMax - _logMin;
}

void GrnLogNormalizer::setMax(double value)
{
    GrnNormalizer::setMax(value);
    _logMax = logOf(value);
    _logRange = _logMax - _logMin;
}

bool GrnLogNormalizer::isLog() const
{
    return true;
}

double GrnLogNormalizer::normalize(double value) const
{
    if (std::isnan(value)) return 0;
    return linear(logOf(value), _logMin, _logMax, _logRange);
}
