#include "XgrnSensor.h"

#include "GrnDrawableLane.h"
#include "GrnDrawableSegment.h"
#include "GrnParameter.h"
#include "GrnSurvStation.h"
#include "XgrnDrawingArea.h"
#include "XmwColor.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
const char *textOf(const BaseString &s)
{
    return s.c_str() ? s.c_str() : "";
}
}  // namespace

XgrnSensor::XgrnSensor() : _direction(0), _color(0), _drawn(0)
{
    for (XPoint &p : _marker) p.x = p.y = 0;
}

XgrnSensor::~XgrnSensor() {}

void XgrnSensor::computePosition()
{
    GrnSurvStation *st = station();
    GrnDrawableLane *l = static_cast<GrnDrawableLane *>(lane());
    GrnDrawableSegment *s = static_cast<GrnDrawableSegment *>(segment());
    if (!st || !l || !s) return;
    double len = l->length();
    double t = st->fraction() + (len > 0 ? st->zoneLength() / len : 0.0);
    _direction = (float)l->directionAt(t);
    _position = isLinkWide() ? s->middlePointAt(t) : l->centrePointAt(t);
}

bool XgrnSensor::computeMarker(XgrnDrawingArea *area)
{
    double a = zoneWidth() / 2.0 - 0.732;
    double r = std::sqrt(a * a + 0.81);
    double phi = std::acos(0.9 / r);
    double angles[4] = {_direction + phi, _direction - phi, _direction + phi - M_PI,
                        _direction - phi + M_PI};
    for (int i = 0; i < 4; i++)
        if (!area->worldToPixel(_position.offset(r, angles[i]), _marker[i])) return false;
    _marker[4] = _marker[0];
    return true;
}

Pixel XgrnSensor::color(XgrnDrawingArea *area)
{
    if (testStateBits(2)) return xgrnPixel(XgrnDarkGray);
    if (taskCode() == 0) return xgrnPixel(testStateBits(1) ? XgrnCyan : XgrnLightGray);
    switch (area->symbols().sensorColorCode) {
    case 0: return area->flow2Color(count());
    case 1: return area->flowColor(measurement1());
    case 2: return area->speedColor(measurement2());
    case 3: return area->occupancyColor(value());
    default: return xgrnPixel(XgrnWhite);
    }
}

BaseString XgrnSensor::label(XgrnDrawingArea *area)
{
    GrnSurvStation *st = station();
    if (!st || st->nSlots() == 0 || st->slot(0) != this) return BaseString();
    const XgrnViewSymbols &sym = area->symbols();
    char buf[64];
    buf[0] = 0;
    if (sym.sensorLabel == 1) {
        std::snprintf(buf, sizeof buf, "%d", code());
    } else if (sym.sensorLabel == 2 && taskCode() != 0) {
        // Link-wide stations show their own value; others the sum or mean over their sensors.
        int n = 0;
        double sumCount = 0, sumFlow = 0, sumSpeed = 0, sumOcc = 0;
        if (isLinkWide()) {
            n = 1;
            sumCount = count();
            sumFlow = measurement1();
            sumSpeed = measurement2();
            sumOcc = value();
        } else {
            for (int i = 0; i < st->nSlots(); i++) {
                GrnSensor *s = st->slot(i);
                if (!s) continue;
                n++;
                sumCount += s->count();
                sumFlow += s->measurement1();
                sumSpeed += s->measurement2();
                sumOcc += s->value();
            }
        }
        switch (sym.sensorColorCode) {
        case 0: std::snprintf(buf, sizeof buf, "%d", (int)sumCount); break;
        case 1: std::snprintf(buf, sizeof buf, "%d", n > 0 ? (int)(sumFlow / n) : 0); break;
        case 2: {
            double v = n > 0 ? sumSpeed / n : (segment() ? segment()->freeSpeed() : 0.0);
            std::snprintf(buf, sizeof buf, "%.0f",
                          v / GrnParameter::nativeSpeedToMetersPerSecond());
            break;
        }
        case 3: std::snprintf(buf, sizeof buf, "%.1f", n > 0 ? sumOcc / n : 0.0); break;
        default: break;
        }
    }
    return BaseString(buf);
}

void XgrnSensor::drawMarker(XgrnDrawingArea *area, Pixel c, const BaseString &text)
{
    area->setXorMode();
    area->setForeground(c);
    GrnDrawableSegment *s = static_cast<GrnDrawableSegment *>(segment());
    if (text.length() > 0 && s && station()) {
        double len = s->length();
        double t =
            station()->fraction() - (len > 0 ? (area->fontHeight() / area->scale()) / len : 0.0);
        area->drawText(s->middlePointAt(t), text.c_str(), 0);
    }
    area->pixelLines(_marker, 5);
}

int XgrnSensor::draw(XgrnDrawingArea *area)
{
    if (!area) return 0;
    Pixel oldColor = _color;
    BaseString oldLabel = _label;
    _color = color(area);
    _label = label(area);
    bool changed = _color != oldColor || std::strcmp(textOf(_label), textOf(oldLabel)) != 0;
    bool usable;
    if (_drawn && area->isFlagSet(XgrnDrawingArea::SensorsDrawn)) {
        if (!changed) return 1;
        drawMarker(area, oldColor, oldLabel);
        usable = true;
    } else {
        usable = computeMarker(area);
    }
    if (usable) drawMarker(area, _color, _label);
    _drawn = usable ? 1 : 0;
    return _drawn;
}

void XgrnSensor::erase(XgrnDrawingArea *area)
{
    if (!_drawn || !area) return;
    drawMarker(area, _color, _label);
    _drawn = 0;
}
