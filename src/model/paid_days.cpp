// The past days, one after another, with the month's working days counted once a month and
// period (DailyPays): a year of them costs well under a few milliseconds (bench/working_week_bench.cpp).
#include "model/paid_days.h"

#include <algorithm>

#include "model/texts.h"

namespace {

// Some overtime of `day` started by the system time `fileTime`.
bool overtimeWorked(KnownDays known, std::int64_t day, std::uint64_t fileTime) {
    // Periods are ascending by day, then by start, so the lower bound is the day's earliest one:
    // if that has not begun by `fileTime`, none of the day's has. The end is not looked at, so a
    // running period counts too.
    const int key = dateKey(civilDate(day));
    const auto period = std::ranges::lower_bound(known.overtime, key, {}, &OvertimePeriod::date);
    return period != known.overtime.end() && period->date == key &&
        beijingFileTime(day, period->start) <= fileTime;
}

} // namespace

// The table's kinds and tags are in DayKind's order.
static_assert(static_cast<int>(TextKey::leaveKind) - static_cast<int>(TextKey::workdayKind) ==
              static_cast<int>(DayKind::leave));
// Tags begin at restDay because a plain workday has none, hence the shift by one: leave is kind 4
// and its tag lies 3 after restDayTag.
static_assert(static_cast<int>(TextKey::leaveTag) - static_cast<int>(TextKey::restDayTag) ==
              static_cast<int>(DayKind::leave) - static_cast<int>(DayKind::restDay));

std::wstring_view dayKindText(DayKind kind) {
    return shownText(textAfter(TextKey::workdayKind, static_cast<int>(kind)));
}

std::wstring_view dayKindTag(DayKind kind) {
    if (kind == DayKind::workday) return {};
    return shownText(textAfter(TextKey::restDayTag, static_cast<int>(kind) - 1));
}

DayKind dayKind(const Settings& settings, KnownDays known, std::int64_t day) {
    const CivilDate date = civilDate(day);
    const int key = dateKey(date);
    const auto marked = std::ranges::lower_bound(known.userDays, key, {}, &MarkedDay::date);
    // The user's own mark is asked before the calendar, so a `work` line on a statutory holiday
    // gives workday.
    if (marked != known.userDays.end() && marked->date == key) {
        if (marked->working) return DayKind::workday;
        // A `rest` mark on a day that was off anyway falls through, so it keeps its kind as a
        // holiday or rest day.
        if (weekSaysWorking(settings, known.imports, date)) return DayKind::leave;
    }
    if (settings.holidays) {
        if (const auto official = officialWorkingDay(known.imports, key))
            return *official ? DayKind::makeUpWorkday : DayKind::statutoryHoliday;
    }
    return weekdaysOf(settings, day).has(isoWeekday(day)) ? DayKind::workday : DayKind::restDay;
}

std::vector<PaidDay> paidDays(const Settings& inForce, KnownDays known, std::int64_t first, std::int64_t last,
                              std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    last = std::min(last, today);
    std::vector<PaidDay> days;
    // Must come before the reserve: a range wholly in the future has a negative length, which the
    // cast would turn into a huge size.
    if (last < first) return days;
    days.reserve(static_cast<std::size_t>(last - first + 1));
    DailyPays pays;
    for (std::int64_t day = first; day <= last; ++day) {
        // Kind, hours and both pays below all use this day's settings, so a later change of pay
        // leaves earlier days as they were.
        const Settings& paying = settingsOfDay(inForce, known.history, day, today);
        const double pay = pays.of(paying, known.imports, day);
        days.push_back({day, dayKind(paying, known, day), shiftWorkedSecondsAt(paying, known, day, fileTime),
                        shiftEarnedAt(paying, known, day, pay, fileTime),
                        overtimeEarnedAt(paying, known, day, pay, fileTime), overtimeWorked(known, day, fileTime)});
    }
    return days;
}

double totalOf(std::span<const PaidDay> days) {
    double total = 0.0;
    for (const PaidDay& day : days) total += day.total();
    return total;
}

HistoryMonth historyMonth(const Settings& inForce, KnownDays known, int year, int month, std::uint64_t fileTime) {
    HistoryMonth shown{year, month, beijingDay(fileTime), {}, {}, 0};
    // Months counted from year 0, so that going back over a new year is plain arithmetic: for
    // March 2026 this is 24314, and index 0 gives 24303, which is April 2025.
    const int last = year * 12 + month - 1;
    const auto monthAt = [&](int index) { return CivilDate{(last - 11 + index) / 12, (last - 11 + index) % 12 + 1, 1}; };
    const CivilDate next{(last + 1) / 12, (last + 1) % 12 + 1, 1};
    const std::vector<PaidDay> days = paidDays(inForce, known, dayNumber(monthAt(0)), dayNumber(next) - 1, fileTime);
    auto from = days.begin();
    for (std::size_t i = 0; i < shown.months.size(); ++i) {
        const CivilDate first = monthAt(static_cast<int>(i));
        // Comparing the month number is enough, as the days are consecutive and `from` stands at
        // this month's first day. Months after today find nothing left and total 0.
        const auto to = std::ranges::find_if(from, days.end(), [&](const PaidDay& d) { return civilDate(d.day).month != first.month; });
        shown.months[i] = {first.year, first.month, totalOf({from, to})};
        if (first.year == year) shown.yearTotal += shown.months[i].total;
        // Only the last of the twelve, the month asked for, keeps its days.
        if (i + 1 == shown.months.size()) shown.days.assign(from, to);
        from = to;
    }
    return shown;
}
