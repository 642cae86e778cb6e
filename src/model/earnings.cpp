// Beijing-time second of day and the earnings curve. Called on every frame: nothing here
// allocates, and nothing is remembered.
#include "model/earnings.h"

#include "base/system_clock.h"
#include "model/calendar.h"

double shanghaiSecondsAtFileTime(std::uint64_t fileTime) {
    // The remainder is taken on the integer count so that the result stays exact to 100 ns.
    return static_cast<double>(unitsIntoBeijingDay(fileTime)) / 10000000.0;
}

double salaryAt(const Settings& settings, double secondOfDay) {
    const double shiftStart = static_cast<double>(settings.start * 60);
    const double length = static_cast<double>(settings.end - settings.start) * 60.0;
    const double fraction = (secondOfDay - shiftStart) / length;
    if (fraction < 0) return 0;
    if (fraction > 1) return settings.wage;
    return settings.wage * fraction;
}

double shanghaiSecondsNow() { return shanghaiSecondsAtFileTime(fileTimeNow()); }
