#include "XclkTimeController.h"

#include "BaseException.h"
#include "XclkFigureStyle.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeInterval.h"
#include "XclkTimeLine.h"
#include "XmwColor.h"
#include "XmwFont.h"

#include <limits>
#include <string.h>

bool XclkTimeController::_planning = false;

namespace {

Pixel namedColor(const char *name)
{
    XmwColor *c = XmwColor::the();
    struct {
        const char *name;
        Pixel (XmwColor::*get)() const;
    } table[] = {{"green", &XmwColor::green}, {"lightGreen", &XmwColor::lightGreen},
                 {"red", &XmwColor::red},     {"lightRed", &XmwColor::lightRed},
                 {"blue", &XmwColor::blue},   {"cyan", &XmwColor::cyan}};
    for (auto &e : table)
        if (strcmp(e.name, name) == 0) return (c->*e.get)();
    return c->black();
}

void styleBar(XclkTimeInterval *bar, const XclkFigureStyle &style)
{
    bar->setFont(XmwFont::the()->fixedSmall());
    bar->setFillColor(namedColor(style.fill));
}

void styleMarker(XclkTimeIndicator *marker, const XclkFigureStyle &style)
{
    XclkTimeLine *ruler = marker->ruler();
    marker->setShape(style.shape);
    marker->setJustify(style.justify);
    marker->setFillColor(namedColor(style.fill));
    marker->setOutlineColor(namedColor(style.outline));
    marker->setName(style.name);
    marker->setUpper(style.upper);
    marker->setY(style.upper ? ruler->upperMarkerY() : ruler->lowerMarkerY());
    marker->setStem(ruler->labelHeight() + ruler->tickHeight());
    marker->setNameFont(XmwFont::the()->fixed());
    marker->setValueFont(XmwFont::the()->fixedSmall());
}

}  // namespace

XclkTimeController::XclkTimeController(XclkTimeLine *area)
    : _area(area), _estimationTI(nullptr), _predictionTI(nullptr), _estimationTime(nullptr),
      _predictionTime(nullptr), _currentTime(nullptr), _absPredictionTime(7, 0, 0),
      _relPredictionTime(1800)
{
    BASE_ASSERT(_area != __null);
    bool planning = _planning;

    _estimationTI = new XclkTimeInterval(_area, this);
    BASE_ASSERT(_estimationTI != __null);
    _predictionTI = new XclkTimeInterval(_area, this);
    BASE_ASSERT(_predictionTI != __null);
    _estimationTime = new XclkTimeIndicator(_area, this);
    BASE_ASSERT(_estimationTime != __null);
    _predictionTime = new XclkTimeIndicator(_area, this);
    BASE_ASSERT(_predictionTime != __null);
    _currentTime = new XclkTimeIndicator(_area, this);
    BASE_ASSERT(_currentTime != __null);

    XclkTimeInterval *bars[2] = {_estimationTI, _predictionTI};
    for (int i = 0; i < 2; ++i) {
        XclkFigureStyle style = XclkFigureStyle::of(static_cast<XclkFigure>(i), planning);
        styleBar(bars[i], style);
        if (style.registered) _area->intervalsRegister(bars[i]);
    }
    XclkTimeIndicator *markers[3] = {_estimationTime, _predictionTime, _currentTime};
    for (int i = 0; i < 3; ++i) {
        XclkFigureStyle style =
            XclkFigureStyle::of(static_cast<XclkFigure>(XclkEstimationMarker + i), planning);
        styleMarker(markers[i], style);
        if (style.registered) _area->indicatorsRegister(markers[i]);
    }
}

XclkTimeController::~XclkTimeController()
{
    _area->intervalsUnregister(_estimationTI);
    _area->intervalsUnregister(_predictionTI);
    _area->indicatorsUnregister(_estimationTime);
    _area->indicatorsUnregister(_predictionTime);
    _area->indicatorsUnregister(_currentTime);
    delete _estimationTI;
    delete _predictionTI;
    delete _estimationTime;
    delete _predictionTime;
    delete _currentTime;
}

void XclkTimeController::update()
{
    if (!_planning) {
        _estimationTI->draw();
        _estimationTime->draw();
        _currentTime->draw();
    }
    _predictionTI->draw();
    _predictionTime->draw();
}

void XclkTimeController::forgetKeptX(const XclkTimeIndicator *marker, int &estimationX,
                                     int &currentX, int &predictionX) const
{
    const int none = std::numeric_limits<int>::min();
    if (marker == nullptr) return;
    if (marker == _estimationTime) estimationX = none;
    if (marker == _currentTime) currentX = none;
    if (marker == _predictionTime) predictionX = none;
}
