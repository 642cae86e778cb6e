// Beyond today: what a day and this Beijing calendar month have earned so far, and how far off
// payday is. Called on frames: nothing here allocates or reads a clock.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "model/working_week.h"

// What the day `day` (its shift counts to the day it starts on) has earned at the system time
// `fileTime`: its shift as far as it has gone, its whole pay once ended, and its overtime so far,
// paid by the settings that pay it (settingsOfDay: `inForce` from the instant's day on, else the
// period of known.history that holds on it). `pays` carries each month's count from day to day.
double dayEarnedAt(const Settings& inForce, KnownDays known, std::int64_t day, std::uint64_t fileTime, DailyPays& pays);

// This calendar month's pay at the system time `fileTime`: every day of the month so far as
// dayEarnedAt has it, summed from the first.
double monthEarnedAt(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// The same for a caller that asks on every frame: the days before yesterday, whose pay can no
// longer change, are summed once a day and kept with the pay of a working day yesterday and
// today; a frame adds yesterday (a night shift may still run) and today. Told to forget whenever
// the settings, the history or the day files change.
class MonthFigure {
public:
    double at(const Settings& settings, KnownDays known, std::uint64_t fileTime);
    void forget() { keptFor_.reset(); }

private:
    std::optional<std::int64_t> keptFor_; // the day the kept figures are for
    double settled_ = 0.0;
    std::array<double, 2> framePays_{}; // of the first day a frame adds and of the day after it
};

// The payday of a calendar month: its day `payday`, or its last day when it is shorter; when that
// is not a working day (the user's own days included), the working day before it.
std::int64_t paydayOf(const Settings& settings, KnownDays known, int year, int month);

// True when the day `day` is its month's payday; never without a payday.
bool isPayday(const Settings& settings, KnownDays known, std::int64_t day);

// Days from the instant's Beijing day to the next payday, 0 on payday; nothing without a payday.
std::optional<int> daysToPayday(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// What the pet asks of the model on a frame.
struct FrameFigures {
    PayShown shown;
    double monthEarned = 0; // 0 when the month's line is off
    std::optional<int> daysToPayday;
};

// Those figures frame after frame, with what changes only with the day (the pays that count the
// month's working days, the days to payday, the month's settled days) worked out once a day.
// Told to forget whenever the settings, the history or the day files change.
class FrameDecision {
public:
    FrameFigures at(const Settings& settings, KnownDays known, std::uint64_t fileTime);
    void forget();

private:
    std::optional<std::int64_t> keptFor_;
    ShownDayPays pays_;
    std::optional<int> daysToPayday_;
    MonthFigure month_;
};
