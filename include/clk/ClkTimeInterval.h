// ClkTimeInterval: the half-open interval [start, end) of seconds since the epoch. Nothing
// enforces start <= end; an interval with end <= start contains nothing.
//
// Text of an interval in a format: "[" start "," end "]" with both times in that format of
// ClkAbsTime, without blanks; with format 1, [hh:mm:ss,hh:mm:ss].
#pragma once

#include <stdint.h>

#include <iosfwd>

#include "BaseString.h"
#include "ClkAbsTime.h"
#include "ClkUnitTime.h"

class ClkTimeInterval {
public:
    // [0, 0).
    ClkTimeInterval();
    ClkTimeInterval(int start, int end);
    ClkTimeInterval(const ClkAbsTime &start, const ClkAbsTime &end);
    // [centre - halfWidth, centre + halfWidth).
    ClkTimeInterval(const ClkAbsTime &centre, int halfWidth);
    ClkTimeInterval(const BaseString &text, int format);
    ClkTimeInterval(const ClkTimeInterval &other);
    virtual ~ClkTimeInterval();

    virtual ClkUnitTime start() const;
    virtual void setStart(int seconds);
    virtual void setStart(const ClkAbsTime &time);
    virtual ClkUnitTime end() const;
    virtual void setEnd(int seconds);
    virtual void setEnd(const ClkAbsTime &time);
    virtual ClkAbsTime startTime() const;
    virtual ClkAbsTime endTime() const;
    // end - start.
    virtual int length() const;
    virtual BaseString asString(int format) const;
    virtual void set(int start, int end);
    virtual void set(const ClkAbsTime &start, const ClkAbsTime &end);
    // Format 1: the start from characters 1 to 8 and the end from characters 10 to 17, each as
    // today's hh:mm:ss; other formats give a warning and [0, 0).
    virtual void set(const BaseString &text, int format);
    virtual void set(const ClkAbsTime &centre, int halfWidth);
    // set(text, 1).
    virtual void set(const BaseString &text);
    // start <= t < end, on signed seconds.
    virtual bool contains(const ClkAbsTime &t) const;
    // The same test on the seconds of the day of t, of the start and of the end, unsigned.
    virtual bool containsTimeOfDay(const ClkAbsTime &t) const;

    ClkTimeInterval &operator=(const ClkTimeInterval &other);
    bool operator==(const ClkTimeInterval &other) const;
    // By start, then by end; unsigned.
    bool operator<(const ClkTimeInterval &other) const;
    // [2 start - end, start): the interval of the same length just before.
    ClkTimeInterval previous() const;
    // [end, 2 end - start): the interval of the same length just after.
    ClkTimeInterval next() const;

private:
    int32_t _start;
    int32_t _end;
};

// Writes asString(1).
std::ostream &operator<<(std::ostream &stream, const ClkTimeInterval &interval);
