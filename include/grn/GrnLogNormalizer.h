// A normalizer over the natural logarithm of the values (values below 1 count as 1).
#ifndef GRNLOGNORMALIZER_H
#define GRNLOGNORMALIZER_H

#include "GrnNormalizer.h"

class GrnLogNormalizer : public GrnNormalizer {
public:
    GrnLogNormalizer();
    GrnLogNormalizer(double minimum, double maximum, bool inverted, int precision);
    ~GrnLogNormalizer() override;

    void set(double minimum, double maximum, bool inverted, int precision) override;
    void setMin(double value) override;
    void setMax(double value) override;
    bool isLog() const override;
    double normalize(double value) const override;

    double logMin() const { return _logMin; }
    double logMax() const { return _logMax; }
    double logRange() const { return _logRange; }

    // ln x for x >= 1, else 0.
    static double logOf(double x);

private:
    double _logMin, _logMax, _logRange;
};

#endif
