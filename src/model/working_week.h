// The working week: which days are working days, and what the pet shows at an instant. Each
// working day D has one shift, from D at the start time to the end time on D, or on D + 1 for a
// night shift; the shift and its pay belong to D. Called on every frame: nothing here allocates
// or reads a clock.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "model/calendar.h"
#include "model/day_lines.h"
#include "model/imported_calendar.h"
#include "model/settings.h"

// What decides a day besides the settings: the user's own days (holidays.txt) and the notices
// imported into calendar.txt, both ascending by date as their readers give them.
struct KnownDays {
    std::span<const MarkedDay> userDays;
    CalendarImports imports;
};

// The user's own days decide first, then the official calendar when it is on, then the weekdays.
bool isWorkingDay(const Settings& settings, KnownDays known, CivilDate date);

// What the week says of a day without the user's own days.
bool weekSaysWorking(const Settings& settings, CalendarImports imports, CivilDate date);

// What a working day earns: the daily wage, or the monthly pay ÷ 21.75 (the statutory number of
// paid days in a month).
double dailyPay(const Settings& settings);

// What the pet shows at an instant.
struct PayShown {
    std::optional<double> amount;            // yuan; nothing on a day off (the rest label instead)
    std::optional<std::int64_t> secondsLeft; // to the end of the shift, rounded up; only while
                                             // inside one (its break included) and the countdown is on
    bool operator==(const PayShown&) const = default;
};

// At the system time `fileTime` (100-ns units since 1601-01-01 UTC), Beijing time, the first that
// applies of: inside a shift, the amount earned so far in it (standing still during the break,
// the pay spread over the working time only); a shift ended earlier that calendar day, its whole
// pay; a working day, 0; else a day off.
PayShown payShownAt(const Settings& settings, KnownDays known, std::uint64_t fileTime);
