#include "StateWriter.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace statewriter {

namespace {

const double kPi = 3.14159265358979323846;

double clamp01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

double smoothstep(double edge, double v)
{
    double t = clamp01(v / edge);
    return t * t * (3.0 - 2.0 * t);
}

double bell(double h, double centre, double width)
{
    double d = (h - centre) / width;
    return std::exp(-d * d);
}

// A small deterministic noise in [-1, 1].
double noise(uint32_t a, uint32_t b)
{
    uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca77u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return (h & 0xffff) / 32767.5 - 1.0;
}

class Output {
public:
    bool open(const std::string &path, std::string &error)
    {
        _path = path;
        _file = fopen(path.c_str(), "wb");
        if (!_file) {
            error = "cannot write " + path + ": " + strerror(errno);
            return false;
        }
        setvbuf(_file, nullptr, _IOFBF, 1 << 20);
        return true;
    }
    void put(const void *data, size_t size)
    {
        if (_file && fwrite(data, 1, size, _file) != size) _failed = true;
    }
    bool close(std::string &error)
    {
        if (!_file) return true;
        bool ok = !_failed && fclose(_file) == 0;
        if (_failed) fclose(_file);
        _file = nullptr;
        if (!ok) error = "failed writing " + _path;
        return ok;
    }
    bool isOpen() const { return _file != nullptr; }
    ~Output()
    {
        if (_file) fclose(_file);
    }

private:
    std::string _path;
    FILE *_file = nullptr;
    bool _failed = false;
};

template <class T> void header(Output &out, T missing, int32_t columns)
{
    const int32_t magic = 97227;
    out.put(&missing, 4);
    out.put(&columns, 4);
    out.put(&magic, 4);
}

template <class T> void record(Output &out, int32_t time, int32_t id, const std::vector<T> &row)
{
    out.put(&time, 4);
    out.put(&id, 4);
    out.put(row.data(), 4 * row.size());
}

}  // namespace

std::vector<Column> freewayColumns(int n)
{
    std::vector<Column> columns(n > 0 ? static_cast<size_t>(n) : 0);
    for (int i = 0; i < n; ++i) columns[static_cast<size_t>(i)].x = 200.0 * i;
    return columns;
}

double rowTimeOfDay(const Day &day, int sheet, int row)
{
    double span = static_cast<double>(sheet) * day.period + day.predict;
    double fraction = day.rows > 1 ? static_cast<double>(row) / (day.rows - 1) : 0.0;
    double t = std::fmod(day.start + fraction * span, 86400.0);
    return t < 0.0 ? t + 86400.0 : t;
}

void values(const std::vector<Column> &columns, double timeOfDay, uint32_t salt, float *speed,
            float *density, int32_t *flow)
{
    if (columns.empty()) return;
    double xmin = columns[0].x;
    double xmax = columns[0].x;
    for (const Column &c : columns) {
        xmin = std::min(xmin, c.x);
        xmax = std::max(xmax, c.x);
    }
    double range = xmax > xmin ? xmax - xmin : 1.0;

    double h = timeOfDay / 3600.0;
    double morning = bell(h, 8.0, 1.1);
    double evening = bell(h, 17.5, 1.3);
    double demand = clamp01(0.06 + 0.9 * (morning + evening) + 0.25 * bell(h, 12.5, 3.0));
    // Queue extents (fractions of the corridor) behind the two bottlenecks.
    double eastQueue = clamp01((morning - 0.25) / 0.75) + 0.35 * clamp01((evening - 0.45) / 0.55);
    double westQueue = clamp01((evening - 0.25) / 0.75) + 0.35 * clamp01((morning - 0.45) / 0.55);

    const double jamDensity = 200.0;  // vehicles per mile and lane
    const double waveSpeed = 15.0;    // miles per hour, backwards
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column &c = columns[i];
        double along = (c.x - xmin) / range;
        double upstream =
            c.direction >= 0 ? 1.0 - along : along;  // distance from the downstream end
        double congestion;
        if (c.roadType == 1) {
            double queue = c.direction >= 0 ? eastQueue : westQueue;
            congestion = smoothstep(0.08, queue - upstream);
            // Stop-and-go waves travelling upstream.
            congestion *=
                0.72 + 0.28 * (0.5 + 0.5 * std::sin(2.0 * kPi * (4.0 * upstream - 3.0 * h)));
        } else {
            congestion = 0.55 * clamp01((demand - 0.35) / 0.65) *
                         (0.8 + 0.2 * std::sin(2.0 * kPi * (2.0 * along - h)));
        }
        double vf = c.roadType == 3 ? std::min<double>(c.freeSpeed, 40.0) : c.freeSpeed;
        double freeDensity = 4.0 + 26.0 * demand;
        double k = freeDensity * (1.0 - congestion) + (55.0 + 80.0 * congestion) * congestion;
        k *= 1.0 + 0.03 * noise(static_cast<uint32_t>(i), salt);
        double q = std::min(vf * k, waveSpeed * (jamDensity - k));
        if (q < 0.0) q = 0.0;
        double v = k > 0.0 ? q / k : vf;
        speed[i] = static_cast<float>(v);
        density[i] = static_cast<float>(k);
        flow[i] = static_cast<int32_t>(std::lround(q * std::max(1, c.lanes)));
    }
}

bool writeFiles(const std::string &base, const std::vector<Column> &columns, const Day &day,
                const std::string &which, std::string &error)
{
    if (columns.empty()) {
        error = "no columns";
        return false;
    }
    const int32_t n = static_cast<int32_t>(columns.size());
    Output spd, dsy, flw;
    if ((which.find('s') != std::string::npos && !spd.open(base + ".spd", error)) ||
        (which.find('d') != std::string::npos && !dsy.open(base + ".dsy", error)) ||
        (which.find('f') != std::string::npos && !flw.open(base + ".flw", error)))
        return false;
    header(spd, kMissingSpeed, n);
    header(dsy, kMissingDensity, n);
    header(flw, kMissingFlow, n);

    std::vector<float> speed(columns.size());
    std::vector<float> density(columns.size());
    std::vector<int32_t> flow(columns.size());
    for (int32_t sheet = 0; sheet < day.sheets; ++sheet) {
        for (int32_t row = 0; row < day.rows; ++row) {
            values(columns, rowTimeOfDay(day, sheet, row), static_cast<uint32_t>(sheet * 131 + row),
                   speed.data(), density.data(), flow.data());
            record(spd, sheet, row, speed);
            record(dsy, sheet, row, density);
            record(flw, sheet, row, flow);
        }
    }
    return spd.close(error) && dsy.close(error) && flw.close(error);
}

}  // namespace statewriter
