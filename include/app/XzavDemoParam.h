// XzavDemoParam: the parameters and counters of the demo mode. The init file sets start,
// predict, predictIter, predictExec, estim, estim1, estimIter and estimExec; the main window's
// fields edit them and the demo cycle reads them.
//
// Defaults: start today 07:02:00, cycleTime today 00:00:00, updatePeriod 120 s, estim1 120 s,
// estim 120 s, predict 1800 s, estimExec 60 s, predictExec 240 s, estimIter 1, predictIter 2,
// both iteration counters 0, speed 50 ms.
#pragma once

#include "BaseList.h"
#include "ClkAbsTime.h"
#include "ClkUnitTime.h"

class XzavDemoParam {
public:
    // The singleton, created on first use and never deleted.
    static XzavDemoParam *the();
    virtual ~XzavDemoParam();

    // Time at which the demo begins.
    ClkAbsTime &start() { return _start; }
    void setStart(const ClkAbsTime &time) { _start = time; }
    // Start of the current demo cycle.
    ClkAbsTime &cycleTime() { return _cycleTime; }
    void setCycleTime(const ClkAbsTime &time) { _cycleTime = time; }

    // The setters of the values that the demo and the views divide by, or that would wrap as
    // unsigned seconds, refuse a value out of range with a warning naming the member and keep
    // the previous value; their result tells whether the value was taken. Ranges: updatePeriod,
    // predictExec, predictIter and speed at least 1; the other lengths, estimExec and estimIter
    // at least 0; all at most 2147483647.

    // Seconds per sheet of the state files.
    ClkUnitTime updatePeriod() const { return _updatePeriod; }
    bool setUpdatePeriod(long seconds);
    // Length of the estimation interval of the first demo cycle.
    ClkUnitTime estim1() const { return _estim1; }
    bool setEstim1(long seconds);
    // Length of the current estimation interval.
    ClkUnitTime estim() const { return _estim; }
    bool setEstim(long seconds);
    // Length of the prediction interval.
    ClkUnitTime predict() const { return _predict; }
    bool setPredict(long seconds);
    // Demo seconds that the estimation and the prediction phase of a cycle last.
    ClkUnitTime estimExec() const { return _estimExec; }
    bool setEstimExec(long seconds);
    ClkUnitTime predictExec() const { return _predictExec; }
    bool setPredictExec(long seconds);
    // Iterations per cycle (the demo divides the estimation phase by estimIter whenever that
    // phase lasts at least one second) and the current iteration of each phase.
    int estimIter() const { return _estimIter; }
    bool setEstimIter(long count);
    int predictIter() const { return _predictIter; }
    bool setPredictIter(long count);
    int estimIterCount() const { return _estimIterCount; }
    void setEstimIterCount(int count) { _estimIterCount = count; }
    int predictIterCount() const { return _predictIterCount; }
    void setPredictIterCount(int count) { _predictIterCount = count; }
    // Period of the demo timer in milliseconds.
    int speed() const { return _speed; }
    bool setSpeed(long milliseconds);

    // One value per hour of the day (index 0 is 00:00-00:59).
    BaseList<ClkUnitTime> &hourlyTable1() { return _hourlyTable1; }
    void setHourlyTable1(const BaseList<ClkUnitTime> &table) { _hourlyTable1 = table; }
    BaseList<ClkUnitTime> &hourlyTable2() { return _hourlyTable2; }
    void setHourlyTable2(const BaseList<ClkUnitTime> &table) { _hourlyTable2 = table; }

    XzavDemoParam(const XzavDemoParam &) = delete;
    XzavDemoParam &operator=(const XzavDemoParam &) = delete;

private:
    XzavDemoParam();
    // False, with the warning, when the value lies outside [minimum, 2147483647].
    bool inRange(const char *member, long value, long minimum, long current) const;

    ClkAbsTime _start;
    ClkAbsTime _cycleTime;
    ClkUnitTime _updatePeriod;
    ClkUnitTime _estim1;
    ClkUnitTime _estim;
    ClkUnitTime _predict;
    ClkUnitTime _estimExec;
    ClkUnitTime _predictExec;
    int _estimIter;
    int _predictIter;
    int _estimIterCount;
    int _predictIterCount;
    int _speed;
    BaseList<ClkUnitTime> _hourlyTable1;
    BaseList<ClkUnitTime> _hourlyTable2;
};
