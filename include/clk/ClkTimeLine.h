// ClkTimeLine: the one model of "now" that every time view shares: the current time, the
// estimation interval (the recent past, 900 s) and the prediction interval (the coming hour),
// a marker time and a label for each. Callers change the stored times in place and call
// update; update does not notify: the caller notifies the observee of ClkObservees.
#pragma once

#include "BaseString.h"
#include "ClkAbsTime.h"
#include "ClkTimeInterval.h"

class ClkTimeLine {
public:
    // The singleton, created on first use and never deleted.
    static ClkTimeLine *the();

    // Estimation interval := [now - 900, now), estimation time := its start; prediction
    // interval := [now, now + 3600), prediction time := its start. The labels stay.
    void update();

    ClkAbsTime &currentTime() { return _currentTime; }
    ClkAbsTime &estimationTime() { return _estimationTime; }
    ClkAbsTime &predictionTime() { return _predictionTime; }
    ClkTimeInterval &estimationInterval() { return _estimationInterval; }
    ClkTimeInterval &predictionInterval() { return _predictionInterval; }

    void setEstimationLabel(const char *text) { _estimationLabel = text; }
    void setPredictionLabel(const char *text) { _predictionLabel = text; }
    const BaseString &estimationLabel() const { return _estimationLabel; }
    const BaseString &predictionLabel() const { return _predictionLabel; }

    ClkTimeLine(const ClkTimeLine &) = delete;
    ClkTimeLine &operator=(const ClkTimeLine &) = delete;

private:
    // Durations as above; the current time is the system's time; then update.
    ClkTimeLine();

    int _estimationStep;    // 300
    int _estimationLength;  // 900: length of the estimation interval
    int _predictionStep;    // 300
    int _predictionLength;  // 3600: length of the prediction interval
    ClkAbsTime _currentTime;
    ClkAbsTime _estimationTime;
    ClkAbsTime _predictionTime;
    ClkTimeInterval _estimationInterval;
    ClkTimeInterval _predictionInterval;
    BaseString _estimationLabel;
    BaseString _predictionLabel;
};
