// The system clock and the calendar conversion on POSIX systems, in the 100-ns units since
// 1601-01-01 UTC that the earnings clock works on.
#include <chrono>
#include <ctime>

#include "base/system_clock.h"
#include "base/utc_calendar.h"

std::uint64_t fileTimeNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<std::uint64_t>(now.tv_sec) + secondsFrom1601To1970) * 10000000ULL +
        static_cast<std::uint64_t>(now.tv_nsec) / 100;
}

std::uint64_t fileTimeFromUtc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    using namespace std::chrono;
    if (!isUtcCalendarTime(year, month, day, hour, minute, second, millisecond)) return 0;
    const sys_days date{std::chrono::year{year} / month / day};
    const auto sinceUnixEpoch =
        date.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
    const auto units = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(sinceUnixEpoch);
    return static_cast<std::uint64_t>(units.count()) + secondsFrom1601To1970 * 10000000ULL;
}
