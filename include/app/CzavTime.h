// CzavTime: the client of the status manager of the estimation and prediction system. This
// build has no link to it: every query writes the warning "Warning: This is a non-CORBA version
// of xzav." and answers with zeros, the epoch and empty intervals and texts. A connected client
// keeps this interface and returns real values.
#pragma once

#include "BaseString.h"
#include "ClkAbsTime.h"
#include "ClkTimeInterval.h"

class CzavTime {
public:
    // The singleton, created on first use and never deleted.
    static CzavTime *the();
    virtual ~CzavTime();

    // Writes the warning, sets the status text to it and notifies the CzavTime observee with
    // scope 2 and the status text (a BaseString) as argument.
    void initialize();

    // The status text (empty until initialize).
    const BaseString &status() const { return _status; }

    ClkAbsTime realTime();
    ClkAbsTime simulTime();
    ClkTimeInterval estimInterval();
    ClkTimeInterval predictInterval();
    int isEstimRunning();
    int isPredictRunning();
    int estimIterCurrent();
    int estimIterTotal();
    int predictIterCurrent();
    int predictIterTotal();
    int estimStepLength();
    int predictStepLength();
    int estimHorizon();
    int predictHorizon();
    int estimCycle();
    int predictCycle();
    BaseString estimStatus();
    BaseString predictStatus();
    BaseString managerName();

    const BaseString &estimStatusText() const { return _estimStatus; }
    void setEstimStatusText(const char *text) { _estimStatus = text; }
    const BaseString &predictStatusText() const { return _predictStatus; }
    void setPredictStatusText(const char *text) { _predictStatus = text; }
    const BaseString &managerNameText() const { return _managerName; }
    void setManagerNameText(const char *text) { _managerName = text; }

    CzavTime(const CzavTime &) = delete;
    CzavTime &operator=(const CzavTime &) = delete;

private:
    CzavTime();

    BaseString _status;
    BaseString _estimStatus;
    BaseString _predictStatus;
    BaseString _managerName;
};
