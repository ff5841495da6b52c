#include "ClkAbsTime.h"

#include <stdlib.h>
#include <sys/time.h>

#include <ostream>
#include <string>

#include "BaseException.h"

namespace {

#define CLK_WARNING(message) baseWarning("ClkAbsTime", __LINE__, message)

time_t now()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec;
}

// Local broken-down time; false when the time cannot be converted.
bool localTime(time_t seconds, struct tm &local)
{
    return localtime_r(&seconds, &local) != nullptr;
}

// Today's local midnight.
time_t todayMidnight()
{
    struct tm local;
    time_t current = now();
    if (!localTime(current, local)) return current;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    time_t midnight = mktime(&local);
    return midnight == static_cast<time_t>(-1) ? current : midnight;
}

std::string rangeWarning(const char *what, int value, const char *range, int current)
{
    return std::string(what) + " (" + std::to_string(value) + ") is out of range " + range +
           ".\nCurrent value (" + std::to_string(current) + ") used.";
}

// The leading integer of the characters from .. to of the text, as atol reads it.
int leadingInt(const BaseString &text, int from, int to)
{
    BaseString part = text.substring(from, to);
    return static_cast<int>(atol(part.c_str() ? part.c_str() : ""));
}

}  // namespace

ClkAbsTime::ClkAbsTime() : _seconds(0)
{
    setTimeOfDay(0, 0, 0);
}

ClkAbsTime::ClkAbsTime(time_t seconds) : _seconds(seconds) {}

ClkAbsTime::ClkAbsTime(int hour, int minute, int second) : _seconds(0)
{
    setTimeOfDay(hour, minute, second);
}

ClkAbsTime::ClkAbsTime(const struct tm &local) : _seconds(0)
{
    struct tm copy = local;
    _seconds = mktime(&copy);
}

ClkAbsTime::ClkAbsTime(const BaseString &text, int format) : _seconds(0)
{
    set(text, format);
}

ClkAbsTime::ClkAbsTime(const ClkAbsTime &other) : _seconds(other._seconds) {}

ClkAbsTime::~ClkAbsTime() {}

ClkAbsTime &ClkAbsTime::operator=(const ClkAbsTime &other)
{
    _seconds = other._seconds;
    return *this;
}

void ClkAbsTime::setTimeOfDay()
{
    _seconds = now();
}

void ClkAbsTime::setTimeOfDay(int hour, int minute, int second)
{
    time_t current = now();
    struct tm local;
    if (!localTime(current, local)) {
        _seconds = current;
        return;
    }
    if (hour >= 0 && hour <= 23)
        local.tm_hour = hour;
    else
        CLK_WARNING(rangeWarning("hour", hour, "[0,23]", local.tm_hour).c_str());
    if (minute >= 0 && minute <= 59)
        local.tm_min = minute;
    else
        CLK_WARNING(rangeWarning("minute", minute, "[0,59]", local.tm_min).c_str());
    if (second >= 0 && second <= 61)
        local.tm_sec = second;
    else
        CLK_WARNING(rangeWarning("second", second, "[0,61]", local.tm_sec).c_str());
    // The daylight-saving flag stays that of the current time.
    _seconds = mktime(&local);
}

void ClkAbsTime::set(const BaseString &text, int format)
{
    switch (format) {
    case 1:
        setTimeOfDay(leadingInt(text, 0, 2), leadingInt(text, 3, 5), leadingInt(text, 6, 8));
        break;
    case 2: setTimeOfDay(leadingInt(text, 0, 1), leadingInt(text, 3, 4), 0); break;
    case 0:
        CLK_WARNING("Not yet implemented. Sorry. Using setTimeOfDay()");
        setTimeOfDay();
        break;
    default:
        CLK_WARNING("Time string not recognized");
        setTimeOfDay();
        break;
    }
}

void ClkAbsTime::set(const ClkAbsTime &time)
{
    _seconds = time._seconds;
}

void ClkAbsTime::set(int seconds)
{
    _seconds = seconds;
}

BaseString ClkAbsTime::asString(int format) const
{
    struct tm local;
    char text[64];
    // The full date text as ctime writes it; empty when the time cannot be converted.
    if (!localTime(_seconds, local) || asctime_r(&local, text) == nullptr) text[0] = '\0';
    BaseString full(text);
    if (format == 0) return full;
    if (format == 2) return full.substring(11, 15);
    return full.substring(11, 18);
}

void ClkAbsTime::timeOfDay(int &hour, int &minute, int &second) const
{
    struct tm local;
    if (!localTime(_seconds, local)) {
        hour = minute = second = 0;
        return;
    }
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
}

int ClkAbsTime::hour() const
{
    int h, m, s;
    timeOfDay(h, m, s);
    return h;
}

int ClkAbsTime::minute() const
{
    int h, m, s;
    timeOfDay(h, m, s);
    return m;
}

int ClkAbsTime::second() const
{
    int h, m, s;
    timeOfDay(h, m, s);
    return s;
}

ClkUnitTime ClkAbsTime::secondsOfDay() const
{
    return static_cast<ClkUnitTime>(static_cast<uint64_t>(_seconds - todayMidnight()));
}

ClkAbsTime &ClkAbsTime::operator+=(int seconds)
{
    _seconds += seconds;
    return *this;
}

ClkAbsTime ClkAbsTime::operator+(const ClkAbsTime &other) const
{
    return ClkAbsTime(_seconds + other._seconds);
}

ClkAbsTime ClkAbsTime::operator-(const ClkAbsTime &other) const
{
    return ClkAbsTime(_seconds - other._seconds);
}

std::ostream &operator<<(std::ostream &stream, const ClkAbsTime &time)
{
    return stream << time.asString(1).c_str();
}
