#include "XgrnColorCode.h"

#include "GrnNormalizer.h"

#include <cmath>
#include <cstdio>

XgrnColorName xgrnRoadTypeColor(int linkType)
{
    bool tunnel = (linkType & 8) != 0;
    switch (linkType & 7) {
    case 1: return tunnel ? XgrnCyan : XgrnYellow;
    case 2: return tunnel ? XgrnLightGreen : XgrnRed;
    case 3: return tunnel ? XgrnGreen : XgrnLightRed;
    default: return tunnel ? XgrnBlue : XgrnLightGray;
    }
}

XgrnColorName xgrnDirectionColor(int kind)
{
    return kind == 1 ? XgrnWhite : kind == 2 ? XgrnYellow : XgrnMagenta;
}

XgrnColorName xgrnLaneLineColor(int ownRules, int rightRules)
{
    switch ((ownRules & 1) | (rightRules & 2)) {
    case 1: return XgrnYellow;
    case 2: return XgrnCyan;
    case 3: return XgrnLightGreen;
    default: return XgrnLightRed;
    }
}

void xgrnSignalStateColors(int state, XgrnColorName &primary, XgrnColorName &secondary)
{
    static const XgrnColorName first[4] = {XgrnDarkGray, XgrnLightRed, XgrnYellow, XgrnLightGreen};
    primary = first[state & 3];
    switch (state & 12) {
    case 4: secondary = XgrnCyan; break;
    case 8: secondary = XgrnDarkBlue; break;
    case 12: secondary = XgrnGreen; break;
    default: secondary = primary;
    }
}

int xgrnLanesWidth(double scale, int nLanes)
{
    float w = (float)(scale * nLanes * 0.625 * 3.66);
    return (int)std::ceil(w);
}

int xgrnValueWidth(double fraction, int widthScale)
{
    double w = fraction * widthScale + 0.5;
    if (!(w > 0)) return 0;
    return w > 32767 ? 32767 : (int)w;
}

bool xgrnIsNumber(double v)
{
    return std::isfinite(v);
}

std::vector<XgrnScaleEntry> xgrnColorScale(const GrnNormalizer &nz, double divisor, int steps)
{
    std::vector<XgrnScaleEntry> out;
    int n = 5 * steps;
    if (n < 1) return out;
    double low, ratio = 1.0, delta = 0.0;
    if (nz.isLog()) {
        low = std::max(nz.min(), 1.0);
        ratio = std::pow(nz.max() / low, 1.0 / n);
    } else {
        low = nz.min();
        delta = (nz.max() - nz.min()) / n;
    }
    for (int k = 0; k <= n; k++) {
        XgrnScaleEntry e;
        e.value = nz.isLog() ? low * std::pow(ratio, k) : low + k * delta;
        e.fraction = nz.normalize(e.value);
        if (k % 5 == 0) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*lf", nz.precision(),
                          divisor != 0 ? e.value / divisor : e.value);
            e.label = buf;
        }
        out.push_back(e);
    }
    return out;
}

int xgrnScaleAdvance(int fontHeight, int &e)
{
    e = (fontHeight * 3) / 2;
    return e < 6 ? 1 : e / 5;
}
