#include "ClkTimeInterval.h"

#include <ostream>

#include "BaseException.h"

namespace {

#define CLK_WARNING(message) baseWarning("ClkTimeInterval", __LINE__, message)

// Seconds as the interval stores them (two's complement wrap beyond 32 bits).
int32_t field(int64_t seconds)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

}  // namespace

ClkTimeInterval::ClkTimeInterval() : _start(0), _end(0) {}

ClkTimeInterval::ClkTimeInterval(int start, int end) : _start(start), _end(end) {}

ClkTimeInterval::ClkTimeInterval(const ClkAbsTime &start, const ClkAbsTime &end)
    : _start(field(start.seconds())), _end(field(end.seconds()))
{}

ClkTimeInterval::ClkTimeInterval(const ClkAbsTime &centre, int halfWidth) : _start(0), _end(0)
{
    ClkTimeInterval::set(centre, halfWidth);
}

ClkTimeInterval::ClkTimeInterval(const BaseString &text, int format) : _start(0), _end(0)
{
    ClkTimeInterval::set(text, format);
}

ClkTimeInterval::ClkTimeInterval(const ClkTimeInterval &other)
    : _start(other._start), _end(other._end)
{}

ClkTimeInterval::~ClkTimeInterval() {}

ClkUnitTime ClkTimeInterval::start() const
{
    return static_cast<ClkUnitTime>(_start);
}

void ClkTimeInterval::setStart(int seconds)
{
    _start = seconds;
}

void ClkTimeInterval::setStart(const ClkAbsTime &time)
{
    _start = field(time.seconds());
}

ClkUnitTime ClkTimeInterval::end() const
{
    return static_cast<ClkUnitTime>(_end);
}

void ClkTimeInterval::setEnd(int seconds)
{
    _end = seconds;
}

void ClkTimeInterval::setEnd(const ClkAbsTime &time)
{
    _end = field(time.seconds());
}

ClkAbsTime ClkTimeInterval::startTime() const
{
    return ClkAbsTime(static_cast<time_t>(_start));
}

ClkAbsTime ClkTimeInterval::endTime() const
{
    return ClkAbsTime(static_cast<time_t>(_end));
}

int ClkTimeInterval::length() const
{
    return field(static_cast<int64_t>(_end) - _start);
}

BaseString ClkTimeInterval::asString(int format) const
{
    BaseString text("[");
    text += startTime().asString(format);
    text += ",";
    text += endTime().asString(format);
    text += "]";
    return text;
}

void ClkTimeInterval::set(int start, int end)
{
    _start = start;
    _end = end;
}

void ClkTimeInterval::set(const ClkAbsTime &start, const ClkAbsTime &end)
{
    _start = field(start.seconds());
    _end = field(end.seconds());
}

void ClkTimeInterval::set(const BaseString &text, int format)
{
    if (format == 1) {
        ClkAbsTime start(text.substring(1, 8), 1);
        ClkAbsTime end(text.substring(10, 17), 1);
        set(start, end);
    } else if (format == 0) {
        CLK_WARNING("Not yet implemented. Sorry. Using [00:00:00,00:00:00]");
        set(0, 0);
    } else {
        CLK_WARNING("Time string not recognized");
        set(0, 0);
    }
}

void ClkTimeInterval::set(const ClkAbsTime &centre, int halfWidth)
{
    _start = field(static_cast<int64_t>(centre.seconds()) - halfWidth);
    _end = field(static_cast<int64_t>(centre.seconds()) + halfWidth);
}

void ClkTimeInterval::set(const BaseString &text)
{
    set(text, 1);
}

bool ClkTimeInterval::contains(const ClkAbsTime &t) const
{
    return _start <= t.seconds() && t.seconds() < _end;
}

bool ClkTimeInterval::containsTimeOfDay(const ClkAbsTime &t) const
{
    ClkUnitTime s = t.secondsOfDay();
    return startTime().secondsOfDay() <= s && s < endTime().secondsOfDay();
}

ClkTimeInterval &ClkTimeInterval::operator=(const ClkTimeInterval &other)
{
    _start = other._start;
    _end = other._end;
    return *this;
}

bool ClkTimeInterval::operator==(const ClkTimeInterval &other) const
{
    return start() == other.start() && end() == other.end();
}

bool ClkTimeInterval::operator<(const ClkTimeInterval &other) const
{
    if (start() != other.start()) return start() < other.start();
    return end() < other.end();
}

ClkTimeInterval ClkTimeInterval::previous() const
{
    return ClkTimeInterval(field(2 * static_cast<int64_t>(_start) - _end), _start);
}

ClkTimeInterval ClkTimeInterval::next() const
{
    return ClkTimeInterval(_end, field(2 * static_cast<int64_t>(_end) - _start));
}

std::ostream &operator<<(std::ostream &stream, const ClkTimeInterval &interval)
{
    return stream << interval.asString(1).c_str();
}
