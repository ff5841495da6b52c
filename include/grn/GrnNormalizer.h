// Maps a traffic value onto [0, 1] over a linear value range, optionally inverted.
#ifndef GRNNORMALIZER_H
#define GRNNORMALIZER_H

class GrnNormalizer {
public:
    GrnNormalizer();
    GrnNormalizer(double minimum, double maximum, bool inverted, int precision);
    virtual ~GrnNormalizer();

    // Stores all four; the default bounds become the same minimum and maximum.
    virtual void set(double minimum, double maximum, bool inverted, int precision);
    virtual void setMin(double value);
    virtual void setMax(double value);
    virtual bool isLog() const;
    // A value in [0, 1]; NaN gives 0.
    virtual double normalize(double value) const;

    double min() const { return _min; }
    double max() const { return _max; }
    double range() const { return _range; }
    bool isInverted() const { return _inverted != 0; }
    int precision() const { return _precision; }
    double defaultMin() const { return _defaultMin; }
    double defaultMax() const { return _defaultMax; }

protected:
    // The linear rule on a value with the given bounds.
    double linear(double x, double m, double M, double r) const;

    double _min, _max, _range;
    short _inverted;
    double _defaultMin, _defaultMax;
    int _precision;
};

#endif
