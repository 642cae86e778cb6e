// The month's figure: summed afresh by monthEarnedAt, or kept day by day by MonthFigure for the
// frames (bench/working_week_bench.cpp).
#include "model/month.h"

#include <algorithm>

namespace {

constexpr int daysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// A payday is never more than a month's worth of days off before its date.
constexpr int longestLookBack = 31;

} // namespace

double monthEarnedAt(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    const CivilDate date = civilDate(today);
    // Every working day of a month earns the same.
    const double pay = dailyPay(settings, known.imports, today);
    double earned = 0.0;
    for (std::int64_t day = dayNumber({date.year, date.month, 1}); day <= today; ++day)
        earned +=
            shiftEarnedAt(settings, known, day, pay, fileTime) + overtimeEarnedAt(settings, known, day, pay, fileTime);
    return earned;
}

double MonthFigure::at(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    const CivilDate date = civilDate(today);
    const std::int64_t first = dayNumber({date.year, date.month, 1});
    const std::int64_t settleBefore = std::max(first, today - 1);
    const double pay = dailyPay(settings, known.imports, today);
    if (settledUntil_ != settleBefore) {
        // A new day, a new month, or something changed: the settled days summed afresh.
        settled_ = 0.0;
        for (std::int64_t day = first; day < settleBefore; ++day)
            settled_ += shiftEarnedAt(settings, known, day, pay, fileTime) +
                overtimeEarnedAt(settings, known, day, pay, fileTime);
        settledUntil_ = settleBefore;
    }
    double earned = settled_;
    for (std::int64_t day = settleBefore; day <= today; ++day)
        earned +=
            shiftEarnedAt(settings, known, day, pay, fileTime) + overtimeEarnedAt(settings, known, day, pay, fileTime);
    return earned;
}

std::int64_t paydayOf(const Settings& settings, KnownDays known, int year, int month) {
    const int day = std::min(settings.payday.value_or(1), daysInMonth(year, month));
    std::int64_t payday = dayNumber({year, month, day});
    for (int back = 0; back < longestLookBack && !isWorkingDay(settings, known, civilDate(payday)); ++back) --payday;
    return payday;
}

std::optional<int> daysToPayday(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    if (!settings.payday) return std::nullopt;
    const std::int64_t today = beijingDay(fileTime);
    CivilDate month = civilDate(today);
    // This month's payday may be past, and next month's moved back into this one.
    for (int ahead = 0; ahead < 3; ++ahead) {
        const std::int64_t payday = paydayOf(settings, known, month.year, month.month);
        if (payday >= today) return static_cast<int>(payday - today);
        month = month.month == 12 ? CivilDate{month.year + 1, 1, 1} : CivilDate{month.year, month.month + 1, 1};
    }
    return std::nullopt;
}
