#include "GrnNormalizer.h"

#include <cmath>

GrnNormalizer::GrnNormalizer()
    : _min(0), _max(1), _range(1), _inverted(0), _defaultMin(0), _defaultMax(1), _precision(0)
{}

GrnNormalizer::GrnNormalizer(double minimum, double maximum, bool inverted, int precision)
    : GrnNormalizer()
{
    GrnNormalizer::set(minimum, maximum, inverted, precision);
}

GrnNormalizer::~GrnNormalizer() {}

void GrnNormalizer::set(double minimum, double maximum, bool inverted, int precision)
{
    _min = _defaultMin = minimum;
    _max = _defaultMax = maximum;
    _inverted = inverted ? 1 : 0;
    _precision = precision;
    _range = _max - _min;
}

void GrnNormalizer::setMin(double value)
{
    _min = value;
    _range = _max - _min;
}

void GrnNormalizer::setMax(double value)
{
    _max = value;
    _range = _max - _min;
}

bool GrnNormalizer::isLog() const
{
    return false;
}

double GrnNormalizer::linear(double x, double m, double M, double r) const
{
    if (std::isnan(x)) return 0;
    if (!_inverted) {
        if (x <= m) return 0;
        if (x >= M) return 1;
        return (x - m) / r;
    }
    if (x <= m) return 1;
    if (x >= M) return 0;
    return (M - x) / r;
}

double GrnNormalizer::normalize(double value) const
{
    return linear(value, _min, _max, _range);
}
