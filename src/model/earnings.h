// Beijing-time clock, the earnings curve and the two texts shown to the user and stored
// in the settings file. Nothing here accumulates: every amount comes from the wall clock.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings.h"

// Second of the day in Beijing (UTC+8, fixed) of a system time given in 100-ns units
// since 1601-01-01 UTC; exact to 100 ns, in [0, 86400).
double shanghaiSecondsAtFileTime(std::uint64_t fileTime);

// The same for the current system time.
double shanghaiSecondsNow();

// The current system time in 100-ns units since 1601-01-01 UTC.
std::uint64_t fileTimeNow();

// The system time value (100-ns units since 1601-01-01 UTC) of a UTC calendar time; 0 for a
// time that does not exist or lies outside the years 1601 to 30827.
std::uint64_t fileTimeFromUtc(int year, int month, int day, int hour, int minute, int second, int millisecond);

// Yuan earned at a second of the day: 0 before the shift, linear during it, the whole wage after.
double salaryAt(const Settings& settings, double secondOfDay);

// The amount with exactly two decimals, correctly rounded, without grouping ("0.01", "86399.00").
std::wstring wageText(double amount);

// Room for the text of any double: a sign, the 309 integer digits of the largest, the point and
// two decimals.
inline constexpr std::size_t wageTextRoom = 313;

// The same text written into `room`, for a caller that must not allocate; the view is of `room`.
std::wstring_view wageText(double amount, std::span<wchar_t, wageTextRoom> room);

// "HH:mm" for minutes after midnight.
std::wstring timeText(int minutes);
