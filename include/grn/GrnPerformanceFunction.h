// Speed-density performance function (a modified Greenshields form).
#ifndef GRNPERFORMANCEFUNCTION_H
#define GRNPERFORMANCEFUNCTION_H

#include <iosfwd>

class GrnPerformanceFunction {
public:
    GrnPerformanceFunction();
    // a: capacity in vehicles per hour and lane, b: jam speed, c: jam density (file units),
    // d: density beta, e: speed beta.
    void set(float a, float b, float c, float d, float e);
    // Speed for free speed vf, density k and lane count n.
    float speed(float vf, float k, int n) const;
    void print(std::ostream &os) const;

    float capacity() const { return _capacity; }
    float jamSpeed() const { return _jamSpeed; }
    float speedBeta() const { return _speedBeta; }
    float densityBeta() const { return _densityBeta; }
    float jamDensity() const { return _jamDensity; }

private:
    float _capacity;
    float _jamSpeed;
    float _speedBeta;
    float _densityBeta;
    float _jamDensity;
};

#endif
