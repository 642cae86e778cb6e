// The calendar times both platforms' conversions accept: the range of the Windows SYSTEMTIME
// conversion, and only days the month has (Wine's conversion would roll February 29 of a common
// year over into March: see docs/wine.md, 29 February of a common year rolled into March).
// Checked before any narrowing, so that no value wraps.
#pragma once
#include <chrono>

inline bool isUtcCalendarTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1601 || year > 30827 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return date.ok();
}
