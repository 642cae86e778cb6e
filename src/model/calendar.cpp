// The Beijing calendar on the standard library's civil-date algorithms, which are exact for
// every day of the years the program can meet.
#include "model/calendar.h"

#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t daysFrom1601To1970 = static_cast<std::int64_t>(secondsFrom1601To1970 / 86400);

// Wraps rather than overflows for system times near the top of their range.
std::uint64_t beijingUnits(std::uint64_t fileTime) { return fileTime + beijingOffset; }

chrono::sys_days sysDays(std::int64_t day) {
    return chrono::sys_days{chrono::days{static_cast<chrono::days::rep>(day)}};
}

chrono::year_month_day yearMonthDay(CivilDate date) {
    return {chrono::year{date.year}, chrono::month{static_cast<unsigned>(date.month)},
            chrono::day{static_cast<unsigned>(date.day)}};
}

} // namespace

std::int64_t beijingDay(std::uint64_t fileTime) {
    return static_cast<std::int64_t>(beijingUnits(fileTime) / fileTimeUnitsPerDay) - daysFrom1601To1970;
}

std::uint64_t unitsIntoBeijingDay(std::uint64_t fileTime) { return beijingUnits(fileTime) % fileTimeUnitsPerDay; }

std::uint64_t beijingFileTime(std::int64_t day, int secondOfDay) {
    const auto since1601 = static_cast<std::uint64_t>(day + daysFrom1601To1970);
    return since1601 * fileTimeUnitsPerDay + static_cast<std::uint64_t>(secondOfDay) * fileTimeUnitsPerSecond -
        beijingOffset;
}

CivilDate civilDate(std::int64_t day) {
    const chrono::year_month_day date{sysDays(day)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::int64_t dayNumber(CivilDate date) { return chrono::sys_days{yearMonthDay(date)}.time_since_epoch().count(); }

bool isRealDate(CivilDate date) {
    // Checked before the conversion, so that no value wraps in the narrower chrono fields.
    if (date.year < -32767 || date.year > 32767 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return false;
    return yearMonthDay(date).ok();
}

int isoWeekday(std::int64_t day) { return static_cast<int>(chrono::weekday{sysDays(day)}.iso_encoding()); }
