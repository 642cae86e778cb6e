// The system's clock, in the units Windows counts time in: 100-ns steps since 1601-01-01 UTC.
// Only the code that feeds a clock to the rest reads it (one implementation per platform:
// system_clock_win.cpp, system_clock_posix.cpp).
#pragma once
#include <cstdint>

inline constexpr std::uint64_t fileTimeUnitsPerSecond = 10000000ULL;
inline constexpr std::uint64_t secondsFrom1601To1970 = 11644473600ULL;

// The current system time.
std::uint64_t fileTimeNow();

// The system time of a UTC calendar time; 0 for a time that does not exist or lies outside the
// years 1601 to 30827.
std::uint64_t fileTimeFromUtc(int year, int month, int day, int hour, int minute, int second, int millisecond);
