// ClkAbsTime: a point in time in whole seconds since the epoch, shown in the local time zone
// with its daylight-saving rules.
//
// Text formats (the format number is an argument of conversions both ways):
//     0          the full date text "Www Mmm dd hh:mm:ss yyyy" and a line end (25 characters)
//     1          hh:mm:ss (characters 11 to 18 of the full text)
//     2          hh:mm    (characters 11 to 15 of the full text)
//     any other  as 1
#pragma once

#include <time.h>

#include <iosfwd>

#include "BaseString.h"
#include "ClkUnitTime.h"

class ClkAbsTime {
public:
    // Today at 00:00:00 local time.
    ClkAbsTime();
    explicit ClkAbsTime(time_t seconds);
    // Today at that local time (see setTimeOfDay).
    ClkAbsTime(int hour, int minute, int second);
    // A broken-down local time, through mktime.
    explicit ClkAbsTime(const struct tm &local);
    // See set(text, format).
    ClkAbsTime(const BaseString &text, int format);
    ClkAbsTime(const ClkAbsTime &other);
    virtual ~ClkAbsTime();

    ClkAbsTime &operator=(const ClkAbsTime &other);

    // The current time, whole seconds.
    void setTimeOfDay();
    // Today with the given local hour (0-23), minute (0-59) and second (0-61); an argument out
    // of range keeps the current value and gives a warning.
    void setTimeOfDay(int hour, int minute, int second);

    // Format 1 reads hh:mm:ss, format 2 hh:mm, by character positions, as today's time; other
    // formats give a warning and the current time.
    void set(const BaseString &text, int format);
    void set(const ClkAbsTime &time);
    void set(int seconds);

    BaseString asString(int format) const;

    void timeOfDay(int &hour, int &minute, int &second) const;
    int hour() const;    // 0-23
    int minute() const;  // 0-59
    int second() const;  // 0-61

    time_t seconds() const { return _seconds; }
    // This time minus today's local midnight (today being the date when called), unsigned.
    ClkUnitTime secondsOfDay() const;

    ClkAbsTime &operator+=(int seconds);
    ClkAbsTime operator+(const ClkAbsTime &other) const;
    // A duration in seconds.
    ClkAbsTime operator-(const ClkAbsTime &other) const;

    bool operator==(const ClkAbsTime &other) const { return _seconds == other._seconds; }
    bool operator!=(const ClkAbsTime &other) const { return !(*this == other); }
    bool operator<(const ClkAbsTime &other) const { return _seconds < other._seconds; }
    bool operator>(const ClkAbsTime &other) const { return _seconds > other._seconds; }
    bool operator<=(const ClkAbsTime &other) const { return !(*this > other); }
    bool operator>=(const ClkAbsTime &other) const { return !(*this < other); }

private:
    time_t _seconds;
};

// Writes asString(1).
std::ostream &operator<<(std::ostream &stream, const ClkAbsTime &time);
