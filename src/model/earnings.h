// Beijing-time clock and the earnings curve. Nothing here accumulates: every amount comes from
// the wall clock.
#pragma once
#include <cstdint>

#include "model/settings.h"

// Second of the day in Beijing (UTC+8, fixed) of a system time given in 100-ns units
// since 1601-01-01 UTC; exact to 100 ns, in [0, 86400).
double shanghaiSecondsAtFileTime(std::uint64_t fileTime);

// The same for the current system time.
double shanghaiSecondsNow();

// Yuan earned at a second of the day: 0 before the shift, linear during it, the whole wage after.
double salaryAt(const Settings& settings, double secondOfDay);
