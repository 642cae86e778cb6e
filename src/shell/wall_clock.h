// The desktop program's Beijing wall clock: every reading of the date or time goes through here.
#pragma once
#include <cstdint>

// The system time now (100-ns units since 1601-01-01 UTC).
std::uint64_t wallClockNow();
