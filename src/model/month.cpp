// The month's figure: summed afresh by monthEarnedAt, or kept day by day by MonthFigure for the
// frames (bench/working_week_bench.cpp). Both add the same days' figures in the same order, so
// that they are the same to the last bit.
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

double earnedWith(const Settings& paying, KnownDays known, std::int64_t day, double pay, std::uint64_t fileTime) {
    return shiftEarnedAt(paying, known, day, pay, fileTime) + overtimeEarnedAt(paying, known, day, pay, fileTime);
}

std::int64_t firstOfMonth(std::int64_t day) {
    const CivilDate date = civilDate(day);
    return dayNumber({date.year, date.month, 1});
}

} // namespace

double dayEarnedAt(const Settings& inForce, KnownDays known, std::int64_t day, std::uint64_t fileTime, DailyPays& pays) {
    const Settings& paying = settingsOfDay(inForce, known.history, day, beijingDay(fileTime));
    return earnedWith(paying, known, day, pays.of(paying, known.imports, day), fileTime);
}

double monthEarnedAt(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    DailyPays pays;
    double earned = 0.0;
    for (std::int64_t day = firstOfMonth(today); day <= today; ++day)
        earned += dayEarnedAt(settings, known, day, fileTime, pays);
    return earned;
}

double MonthFigure::at(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    const std::int64_t first = firstOfMonth(today);
    const std::int64_t settleBefore = std::max(first, today - 1);
    if (keptFor_ != today) {
        // A new day, a new month, or something changed: the settled days summed afresh.
        DailyPays pays;
        settled_ = 0.0;
        for (std::int64_t day = first; day < settleBefore; ++day)
            settled_ += dayEarnedAt(settings, known, day, fileTime, pays);
        for (std::int64_t day = settleBefore; day <= today; ++day)
            framePays_[static_cast<std::size_t>(day - settleBefore)] =
                pays.of(settingsOfDay(settings, known.history, day, today), known.imports, day);
        keptFor_ = today;
    }
    double earned = settled_;
    for (std::int64_t day = settleBefore; day <= today; ++day)
        earned += earnedWith(settingsOfDay(settings, known.history, day, today), known, day,
                             framePays_[static_cast<std::size_t>(day - settleBefore)], fileTime);
    return earned;
}

bool isPayday(const Settings& settings, KnownDays known, std::int64_t day) {
    if (!settings.payday) return false;
    const CivilDate date = civilDate(day);
    return paydayOf(settings, known, date.year, date.month) == day;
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

FrameFigures FrameDecision::at(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    if (keptFor_ != today) {
        pays_ = shownDayPays(settings, known.imports, today);
        daysToPayday_ = daysToPayday(settings, known, fileTime);
        keptFor_ = today;
    }
    return {payShownAt(settings, known, fileTime, pays_), settings.month ? month_.at(settings, known, fileTime) : 0.0,
            daysToPayday_};
}

void FrameDecision::forget() {
    keptFor_.reset();
    month_.forget();
}
