// XclkTimeController: the figures of one ruler: the estimation and prediction bars and the
// estimation, prediction and current-time markers, and the prediction settings of its view.
// In the planning version only the prediction bar and marker are on the ruler, blue, the
// marker named "Time".
#pragma once

#include "ClkAbsTime.h"

class XclkTimeIndicator;
class XclkTimeInterval;
class XclkTimeLine;

class XclkTimeController {
public:
    // The ruler must exist (assertion "_area != __null"). Creates, registers and styles the
    // figures; absolute prediction time today 07:00:00, relative offset 1800 s.
    explicit XclkTimeController(XclkTimeLine *area);
    // Unregisters the figures from the ruler and deletes them.
    virtual ~XclkTimeController();
    // Draws the figures that are on the ruler.
    virtual void update();

    XclkTimeInterval *estimationTI() const { return _estimationTI; }
    XclkTimeInterval *predictionTI() const { return _predictionTI; }
    XclkTimeIndicator *estimationTime() const { return _estimationTime; }
    XclkTimeIndicator *predictionTime() const { return _predictionTime; }
    XclkTimeIndicator *currentTime() const { return _currentTime; }
    const ClkAbsTime &absolutePredictionTime() const { return _absPredictionTime; }
    void setAbsolutePredictionTime(const ClkAbsTime &t) { _absPredictionTime = t; }
    int relativePredictionTime() const { return _relPredictionTime; }
    void setRelativePredictionTime(int seconds) { _relPredictionTime = seconds; }
    bool isPredictionMarker(const XclkTimeIndicator *marker) const
    {
        return marker != nullptr && marker == _predictionTime;
    }
    XclkTimeLine *ruler() const { return _area; }

    // A window keeps, per marker, the x at which its selective update last drew it. For a
    // marker let go after a drag, the kept x of that marker becomes no pixel, so that the
    // window's next selective update erases it where it was dropped and draws it at its time.
    void forgetKeptX(const XclkTimeIndicator *marker, int &estimationX, int &currentX,
                     int &predictionX) const;

    // The planning version ("-p"), set by the application before any ruler is made.
    static void setPlanning(bool planning) { _planning = planning; }
    static bool isPlanning() { return _planning; }

private:
    XclkTimeController(const XclkTimeController &) = delete;
    XclkTimeController &operator=(const XclkTimeController &) = delete;

    XclkTimeLine *_area;
    XclkTimeInterval *_estimationTI;
    XclkTimeInterval *_predictionTI;
    XclkTimeIndicator *_estimationTime;
    XclkTimeIndicator *_predictionTime;
    XclkTimeIndicator *_currentTime;
    ClkAbsTime _absPredictionTime;
    int _relPredictionTime;

    static bool _planning;
};
