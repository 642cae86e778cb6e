// The working week's decision. Times inside a day are kept in exact 100-ns units to decide which
// shift holds an instant; amounts are computed as the daily curve computes them, so that a week
// of seven plain day shifts gives salaryAt's amounts to the last bit.
#include "model/working_week.h"

#include <algorithm>

#include "model/earnings.h"

namespace {

constexpr double statutoryPaidDaysPerMonth = 21.75;
constexpr std::uint64_t unitsPerMinute = 60 * fileTimeUnitsPerSecond;

bool isWorkingDay(const Settings& settings, KnownDays known, std::int64_t day) {
    const int key = dateKey(civilDate(day));
    const auto marked = std::ranges::lower_bound(known.userDays, key, {}, &MarkedDay::date);
    if (marked != known.userDays.end() && marked->date == key) return marked->working;
    if (settings.holidays) {
        if (const auto official = officialWorkingDay(known.imports, key)) return *official;
    }
    return settings.workdays.has(isoWeekday(day));
}

// Seconds of work done `secondsIn` seconds after the shift's start: the break does not count.
double workedSeconds(const Settings& settings, double secondsIn) {
    if (!settings.lunch) return secondsIn;
    const BreakSpan pause = breakSpan(settings);
    const double breakStart = pause.offset * 60.0;
    const double breakEnd = (pause.offset + pause.length) * 60.0;
    if (secondsIn < breakStart) return secondsIn;
    if (secondsIn < breakEnd) return breakStart;
    return secondsIn - pause.length * 60.0;
}

// The amount `secondOfShiftDay` seconds after the midnight that begins the shift's day.
double earnedSoFar(const Settings& settings, double secondOfShiftDay) {
    const double workingSeconds = static_cast<double>(shiftLength(settings) - breakSpan(settings).length) * 60.0;
    const double secondsIn = secondOfShiftDay - static_cast<double>(settings.start * 60);
    return dailyPay(settings) * (workedSeconds(settings, secondsIn) / workingSeconds);
}

} // namespace

bool isWorkingDay(const Settings& settings, KnownDays known, CivilDate date) {
    return isWorkingDay(settings, known, dayNumber(date));
}

bool weekSaysWorking(const Settings& settings, CalendarImports imports, CivilDate date) {
    return isWorkingDay(settings, KnownDays{{}, imports}, date);
}

double dailyPay(const Settings& settings) {
    return settings.pay == PayBasis::monthly ? settings.wage / statutoryPaidDaysPerMonth : settings.wage;
}

PayShown payShownAt(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    const std::uint64_t intoToday = unitsIntoBeijingDay(fileTime);
    const double secondOfToday = shanghaiSecondsAtFileTime(fileTime);
    const std::uint64_t shiftStart = static_cast<std::uint64_t>(settings.start) * unitsPerMinute;
    const std::uint64_t shiftEnd = shiftStart + static_cast<std::uint64_t>(shiftLength(settings)) * unitsPerMinute;

    // Inside the shift of the day that began `daysBack` days ago, `into` units after its midnight.
    const auto inside = [&](std::int64_t daysBack, std::uint64_t into) -> std::optional<PayShown> {
        if (into < shiftStart || into >= shiftEnd || !isWorkingDay(settings, known, today - daysBack))
            return std::nullopt;
        PayShown shown{earnedSoFar(settings, secondOfToday + 86400.0 * static_cast<double>(daysBack)), {}};
        if (settings.countdown) {
            const std::uint64_t left = shiftEnd - into;
            shown.secondsLeft = static_cast<std::int64_t>((left + fileTimeUnitsPerSecond - 1) / fileTimeUnitsPerSecond);
        }
        return shown;
    };
    if (auto shown = inside(0, intoToday)) return *shown;
    if (settings.overnight) {
        if (auto shown = inside(1, intoToday + fileTimeUnitsPerDay)) return *shown;
    }
    // The shift that ends on this calendar day is yesterday's when it runs overnight.
    const std::int64_t endingShiftDay = settings.overnight ? today - 1 : today;
    const std::uint64_t intoEndingShiftDay = settings.overnight ? intoToday + fileTimeUnitsPerDay : intoToday;
    if (intoEndingShiftDay >= shiftEnd && isWorkingDay(settings, known, endingShiftDay))
        return {dailyPay(settings), {}};
    if (isWorkingDay(settings, known, today)) return {0.0, {}};
    return {};
}
