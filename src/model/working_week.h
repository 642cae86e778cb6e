// The working week: which days are working days, and what the pet shows at an instant. Each
// working day D has one shift, its weekday's own hours or the main shift, from D at its start time
// to its end time on D, or on D + 1 for a night shift; the shift and its pay belong to D. Overtime
// belongs to the day it started on. Called on every frame: nothing here allocates or reads a clock.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "model/calendar.h"
#include "model/day_lines.h"
#include "model/imported_calendar.h"
#include "model/overtime_file.h"
#include "model/pay_history.h"
#include "model/settings.h"

// What decides a day besides the settings: the user's own days (holidays.txt) and the notices
// imported into calendar.txt, both ascending by date as their readers give them; the overtime
// worked (overtime.txt), ascending by day and start; and the pay settings of the days before today
// (history.txt), ascending by date, which only the figures of past days ask for.
struct KnownDays {
    std::span<const MarkedDay> userDays;
    CalendarImports imports;
    std::span<const OvertimePeriod> overtime{};
    std::span<const PayPeriod> history{};
};

// The user's own days decide first, then the official calendar when it is on, then the week's
// pattern (the alternate weeks' weekdays in their weeks, else the working weekdays).
bool isWorkingDay(const Settings& settings, KnownDays known, CivilDate date);

// The weekdays that work in the week of `day` (days since 1970-01-01): the alternate weeks' in
// their weeks, else the ordinary working weekdays.
Weekdays weekdaysOf(const Settings& settings, std::int64_t day);

// What the week says of a day without the user's own days.
bool weekSaysWorking(const Settings& settings, CalendarImports imports, CivilDate date);

// What a working day earns with a daily wage or a monthly pay ÷ 21.75 (the statutory number of
// paid days in a month).
double dailyPay(const Settings& settings);

// What the working day `day` earns: as above, or with monthlyActual the monthly pay ÷ the working
// days of its calendar month, counted by the week's pattern and the official calendar when it is
// on, but not by the user's own days (a day of leave earns nothing; an extra day one day's pay).
double dailyPay(const Settings& settings, CalendarImports imports, std::int64_t day);

// The working days of a calendar month by the week's pattern and the calendar when it is on.
int workingDaysInMonth(const Settings& settings, CalendarImports imports, int year, int month);

// dailyPay asked day after day: a month's working days are counted once for each month and
// settings object in turn, so that a run of days costs one count a month.
class DailyPays {
public:
    double of(const Settings& settings, CalendarImports imports, std::int64_t day);

private:
    const Settings* settings_ = nullptr;
    int month_ = 0; // year * 12 + month
    double pay_ = 0;
};

// What the shift of `day`, a working day's pay `pay` (dailyPay), has earned at the system time
// `fileTime`: nothing before it starts (or on a day off), its pay so far inside it, its whole pay
// once it has ended.
double shiftEarnedAt(const Settings& settings, KnownDays known, std::int64_t day, double pay, std::uint64_t fileTime);

// What the overtime of `day`, a working day's pay `pay`, has earned at the system time `fileTime`.
double overtimeEarnedAt(const Settings& settings, KnownDays known, std::int64_t day, double pay,
                        std::uint64_t fileTime);

// Seconds of work the shift of `day` has done at the system time `fileTime`, its break not
// counted: 0 before it starts, all of them once it has ended; nothing on a day off.
std::optional<double> shiftWorkedSecondsAt(const Settings& settings, KnownDays known, std::int64_t day,
                                           std::uint64_t fileTime);

// What the pet shows at an instant.
struct PayShown {
    std::optional<double> amount;                // yuan; nothing on a day off (the rest label instead)
    std::optional<std::int64_t> secondsLeft;     // to the end of the shift, rounded up; only while
                                                 // inside one (its break included) and the countdown is on
    std::optional<std::int64_t> overtimeSeconds; // whole seconds since a running overtime started
    bool operator==(const PayShown&) const = default;
};

// At the system time `fileTime` (100-ns units since 1601-01-01 UTC), Beijing time, the first that
// applies of: inside a shift, the amount earned so far in it (standing still during the break,
// the pay spread over the working time only); a shift ended earlier that calendar day, its whole
// pay; a working day, 0; else a day off. The overtime of that calendar day so far is added (on a
// day off with some, the amount is its pay alone).
PayShown payShownAt(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// What a working day earns (dailyPay) today and yesterday, whose night shift may still run: all of
// the month's working days the pet's decision counts, which a caller that asks on every frame
// keeps for the day.
struct ShownDayPays {
    double today = 0;
    double yesterday = 0;
};
ShownDayPays shownDayPays(const Settings& settings, CalendarImports imports, std::int64_t today);

// payShownAt with those pays, for the instant's day.
PayShown payShownAt(const Settings& settings, KnownDays known, std::uint64_t fileTime, ShownDayPays pays);

// Where a period ends: its own end, or for one that runs, the start of the next shift that day or
// else the day's midnight, in seconds after the midnight of the day it started on.
int overtimeEnd(const Settings& settings, KnownDays known, const OvertimePeriod& period);

// True while some shift holds the instant (its break included): overtime cannot start then.
bool insideShift(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// The shift that holds the instant, its break included: the working day it belongs to (days
// since 1970-01-01), and whether its break holds the instant.
struct ShiftHolding {
    std::int64_t day = 0;
    bool onBreak = false;
    bool operator==(const ShiftHolding&) const = default;
};
std::optional<ShiftHolding> shiftHolding(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// True when the shift that ends on the instant's Beijing calendar day (yesterday's when shifts run
// overnight) has ended by then: the day whose whole pay payShownAt shows outside a shift.
bool shiftEndedToday(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// The period of the instant's day that runs at that instant, if any.
std::optional<OvertimePeriod> runningOvertime(const Settings& settings, KnownDays known, std::uint64_t fileTime);
