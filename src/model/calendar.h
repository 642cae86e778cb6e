// Beijing calendar days: which day a system time falls on, dates, weekdays and back. Beijing
// keeps UTC+8 all year, so a day is plain arithmetic on the system time; days are counted from
// 1970-01-01 and may be negative.
#pragma once
#include <compare>
#include <cstdint>

#include "base/system_clock.h"

// System times are counted in 100-ns units since 1601-01-01 00:00 UTC.
inline constexpr std::uint64_t fileTimeUnitsPerDay = 86400ULL * fileTimeUnitsPerSecond;
inline constexpr std::uint64_t beijingOffset = 8ULL * 3600 * fileTimeUnitsPerSecond;

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    auto operator<=>(const CivilDate&) const = default;
};

// The Beijing day a system time falls on.
std::int64_t beijingDay(std::uint64_t fileTime);

// 100-ns units from that day's Beijing midnight to the system time, [0, one day).
std::uint64_t unitsIntoBeijingDay(std::uint64_t fileTime);

// The system time of a Beijing day's midnight plus `secondOfDay` seconds.
std::uint64_t beijingFileTime(std::int64_t day, int secondOfDay);

CivilDate civilDate(std::int64_t day);
std::int64_t dayNumber(CivilDate date);

// True when the month has that day.
bool isRealDate(CivilDate date);

// 1 (Monday) to 7 (Sunday).
int isoWeekday(std::int64_t day);

// The Monday of the week of `day`.
inline std::int64_t mondayOf(std::int64_t day) { return day - (isoWeekday(day) - 1); }

// The date as one sortable number, 20260214 for 2026-02-14, and back.
constexpr int dateKey(CivilDate date) { return date.year * 10000 + date.month * 100 + date.day; }
constexpr CivilDate civilDateOfKey(int key) { return {key / 10000, key / 100 % 100, key % 100}; }
