// Beyond today: what this Beijing calendar month has earned so far, and how far off payday is.
// Called on frames: nothing here allocates or reads a clock.
#pragma once
#include <cstdint>
#include <optional>

#include "model/working_week.h"

// This calendar month's pay at the system time `fileTime`: every working day's shift of the month
// (a shift counts to the day it starts on) as far as it has gone, its whole pay once ended, and
// every overtime of the month so far, with the settings in force for the whole month.
double monthEarnedAt(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// The same for a caller that asks on every frame: the days before yesterday, whose pay can no
// longer change, are summed once a day and kept; a frame adds yesterday (a night shift may still
// run) and today. Told to forget whenever the settings or the day files change.
class MonthFigure {
public:
    double at(const Settings& settings, KnownDays known, std::uint64_t fileTime);
    void forget() { settledUntil_.reset(); }

private:
    std::optional<std::int64_t> settledUntil_; // the first day not in `settled`
    double settled_ = 0.0;
};

// The payday of a calendar month: its day `payday`, or its last day when it is shorter; when that
// is not a working day (the user's own days included), the working day before it.
std::int64_t paydayOf(const Settings& settings, KnownDays known, int year, int month);

// Days from the instant's Beijing day to the next payday, 0 on payday; nothing without a payday.
std::optional<int> daysToPayday(const Settings& settings, KnownDays known, std::uint64_t fileTime);
