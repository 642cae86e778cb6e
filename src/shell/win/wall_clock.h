// The desktop program's wall clock, from which every date and time it shows or acts on is read:
// the system's, or, for a desktop test, one set to a Beijing instant at start-up that runs on from
// there. Only its start is set; nothing ever winds it back or forward.
#pragma once
#include <cstdint>

// From now on the clock reads `fileTime` (100-ns units since 1601-01-01 UTC) plus the time since
// this call, measured by the performance counter, which no change of the system time moves.
void startWallClockAt(std::uint64_t fileTime);

// True once startWallClockAt was called.
bool wallClockSet();

// The clock's present reading, in the same units.
std::uint64_t wallClockNow();
