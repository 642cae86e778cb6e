#include "shell/wall_clock.h"

#include "model/earnings.h"

std::uint64_t wallClockNow() { return fileTimeNow(); }
