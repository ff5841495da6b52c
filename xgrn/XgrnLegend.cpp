#include "XgrnLegend.h"

#include "GrnNormalizer.h"
#include "GrnParameter.h"
#include "XgrnDrawingArea.h"
#include "XmwColor.h"

#include <algorithm>
#include <string>

XgrnLegend::XgrnLegend(XgrnDrawingArea *area) : _position(0, 0), _offset(0)
{
    placeDefault(area);
}

XgrnLegend::~XgrnLegend() {}

void XgrnLegend::placeDefault(XgrnDrawingArea *area)
{
    if (!area) return;
    _position.set(area->width() * 5 / 6, area->height() * 2 / 3);
}

void XgrnLegend::moveTo(XgrnDrawingArea *area, const XmwPoint &p)
{
    if (!area) return;
    _position = p;
    if (area->drawingWindow()) area->drawingWindow()->setLegendOn(true);
}

void XgrnLegend::title(XgrnDrawingArea *area, const char *text)
{
    area->pixelText(XPoint{(short)_position.x(), (short)(_position.y() + _offset)}, text, -1);
}

void XgrnLegend::draw(XgrnDrawingArea *area, int parts)
{
    if (!area) return;
    XFontStruct *old = area->font();
    XFontStruct *f = area->setScalableFont(1);
    _offset = 0;
    if (parts & 1) drawSegmentKey(area);
    if (parts & 2) drawSensorKey(area);
    finish();
    if (old && old != f) area->setFont(old);
}

void XgrnLegend::drawSegmentKey(XgrnDrawingArea *area)
{
    if (!area || area->symbols().viewType == 2) return;
    area->setForeground(xgrnPixel(XgrnYellow));
    switch (area->symbols().colorCode) {
    case XgrnCodeDirection:
        title(area, "Direction");
        _offset += area->fontHeight();
        drawItem(area, xgrnPixel(XgrnWhite), "Right Curb", 0, 20);
        drawItem(area, xgrnPixel(XgrnYellow), "Left Curb", 0, 20);
        break;
    case XgrnCodeRoadType: {
        title(area, "Road Type");
        _offset += area->fontHeight();
        static const struct {
            XgrnColorName c;
            const char *text;
        } items[] = {{XgrnBlack, "Tunnel"},  {XgrnCyan, "  Freeway"},  {XgrnLightGreen, "  Ramp"},
                     {XgrnGreen, "  Urban"}, {XgrnBlack, "Normal"},    {XgrnYellow, "  Freeway"},
                     {XgrnRed, "  Ramp"},    {XgrnLightRed, "  Urban"}};
        for (auto &i : items) drawItem(area, xgrnPixel(i.c), i.text, 0, 20);
        break;
    }
    case XgrnCodeDensity:
        drawColorScale(area, GrnParameter::densityLabel(), XgrnDrawingArea::densityNormalizer(),
                       GrnParameter::nativeDensityToVehiclesPerKilometer(), 3);
        break;
    case XgrnCodeSpeed:
        drawColorScale(area, GrnParameter::speedLabel(), XgrnDrawingArea::speedNormalizer(),
                       GrnParameter::nativeSpeedToMetersPerSecond(), 3);
        break;
    case XgrnCodeFlow:
        drawColorScale(area, GrnParameter::flowLabel(), XgrnDrawingArea::flowNormalizer(),
                       GrnParameter::nativeFlowToVehiclesPerHour(), 3);
        break;
    default: break;
    }
}

void XgrnLegend::drawSensorKey(XgrnDrawingArea *area)
{
    if (!area || !area->showSensors()) return;
    area->setForeground(xgrnPixel(XgrnYellow));
    _offset += area->fontHeight();
    std::string t = "Sensor ";
    switch (area->symbols().sensorColorCode) {
    case 0:
        drawColorScale(area, (t + "Counts").c_str(), XgrnDrawingArea::flow2Normalizer(), 1.0, 3);
        break;
    case 1:
        drawColorScale(area, (t + GrnParameter::flowLabel()).c_str(),
                       XgrnDrawingArea::flowNormalizer(),
                       GrnParameter::nativeFlowToVehiclesPerHour(), 3);
        break;
    case 2:
        drawColorScale(area, (t + GrnParameter::speedLabel()).c_str(),
                       XgrnDrawingArea::speedNormalizer(),
                       GrnParameter::nativeSpeedToMetersPerSecond(), 3);
        break;
    case 3:
        drawColorScale(area, (t + GrnParameter::occupancyLabel()).c_str(),
                       XgrnDrawingArea::occupancyNormalizer(), 1.0, 3);
        break;
    default:
        title(area, (t + "State").c_str());
        _offset += area->fontHeight();
        drawItem(area, xgrnPixel(XgrnRed), "Activated", 0, 20);
        drawItem(area, xgrnPixel(XgrnCyan), "Idle", 0, 20);
        drawItem(area, xgrnPixel(XgrnLightGray), "Failed", 0, 20);
        break;
    }
}

void XgrnLegend::drawColorScale(XgrnDrawingArea *area, const char *text, const GrnNormalizer *n,
                                double divisor, int steps)
{
    if (!area || !n) return;
    title(area, text);
    int e;
    int advance = xgrnScaleAdvance(area->fontHeight(), e);
    _offset += e;
    for (const XgrnScaleEntry &entry : xgrnColorScale(*n, divisor, steps)) {
        Pixel c = XmwColor::the()->rampColor((float)entry.fraction, area->colorRow());
        drawItem(area, c, entry.label.empty() ? nullptr : entry.label.c_str(), advance, 20);
    }
}

void XgrnLegend::drawItem(XgrnDrawingArea *area, Pixel c, const char *text, int advance, int length)
{
    if (!area) return;
    int y = _position.y() + _offset;
    int x = _position.x();
    area->setForeground(c);
    XPoint pts[2] = {{(short)x, (short)y}, {(short)(x + length + (text ? 5 : 0)), (short)y}};
    area->pixelLines(pts, 2);
    if (text) {
        area->setForeground(xgrnPixel(XgrnWhite));
        area->pixelText(XPoint{(short)(x + 35), (short)y}, text, -1);
    }
    _offset += advance < 1 ? area->fontHeight() : advance;
}

void XgrnLegend::drawItem(XgrnDrawingArea *area, Pixel c, const char *text, int advance)
{
    drawItem(area, c, text, advance, 10);
}

void XgrnLegend::drawTextItem(XgrnDrawingArea *area, Pixel c, const char *text, int width,
                              int height, int offset)
{
    if (!area) return;
    _offset = offset > 0 ? offset : _offset + area->fontHeight();
    area->setForeground(c);
    area->drawRectangle(XmwPoint(_position.x(), _position.y() + _offset - height / 2), width,
                        height);
    area->setForeground(xgrnPixel(XgrnWhite));
    area->pixelText(XPoint{(short)(_position.x() + 35), (short)(_position.y() + _offset)}, text,
                    -1);
}

void XgrnLegend::drawSquareItem(XgrnDrawingArea *area, Pixel c, const char *text, int offset)
{
    if (!area) return;
    int d = std::min(xgrnRound(area->scale() * 1.8), 6);
    drawTextItem(area, c, text, d, d, offset);
}

void XgrnLegend::drawBarItem(XgrnDrawingArea *area, Pixel c, const char *text, int offset)
{
    if (!area) return;
    int d = std::min(xgrnRound(area->scale() * 1.8), 5);
    drawTextItem(area, c, text, 3 * d, d, offset);
}
