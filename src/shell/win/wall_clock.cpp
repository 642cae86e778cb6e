#include "shell/win/wall_clock.h"

#include <windows.h>

#include <optional>

#include "base/system_clock.h"
#include "model/calendar.h"

namespace {

struct SetClock {
    std::uint64_t start;     // the reading at the start
    LONGLONG counterAtStart; // the performance counter then
    LONGLONG countsPerSecond;
};
std::optional<SetClock> setClock;

LONGLONG performanceCounter() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Counts to 100-ns units in two parts: counts times 10^7 would overflow 64 bits within hours at a
// counter of a gigahertz.
std::uint64_t fileTimeUnits(LONGLONG counts, LONGLONG perSecond) {
    const auto whole = static_cast<std::uint64_t>(counts / perSecond);
    const auto rest = static_cast<std::uint64_t>(counts % perSecond);
    return whole * fileTimeUnitsPerSecond + rest * fileTimeUnitsPerSecond / static_cast<std::uint64_t>(perSecond);
}

} // namespace

void startWallClockAt(std::uint64_t fileTime) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    setClock = SetClock{fileTime, performanceCounter(), frequency.QuadPart};
}

bool wallClockSet() { return setClock.has_value(); }

std::uint64_t wallClockNow() {
    if (!setClock) return fileTimeNow();
    return setClock->start + fileTimeUnits(performanceCounter() - setClock->counterAtStart, setClock->countsPerSecond);
}
