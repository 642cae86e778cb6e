// The system clock and the calendar conversion on Windows, in FILETIME units (100 ns since
// 1601-01-01 UTC).
#include <windows.h>

#include "base/system_clock.h"
#include "base/utc_calendar.h"

namespace {

std::uint64_t fileTimeValue(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

std::uint64_t fileTimeNow() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return fileTimeValue(now);
}

std::uint64_t fileTimeFromUtc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!isUtcCalendarTime(year, month, day, hour, minute, second, millisecond)) return 0;
    SYSTEMTIME utc{};
    utc.wYear = static_cast<WORD>(year);
    utc.wMonth = static_cast<WORD>(month);
    utc.wDay = static_cast<WORD>(day);
    utc.wHour = static_cast<WORD>(hour);
    utc.wMinute = static_cast<WORD>(minute);
    utc.wSecond = static_cast<WORD>(second);
    utc.wMilliseconds = static_cast<WORD>(millisecond);
    FILETIME result;
    if (!SystemTimeToFileTime(&utc, &result)) return 0;
    return fileTimeValue(result);
}
