// Every allocation of a benchmark program counted, so that a figure of 0 allocations per call
// is a measurement, not a hope. Linking counted_new.cpp replaces the global operator new.
#pragma once
#include <cstdint>

// Allocations through operator new since the program started.
std::uint64_t allocationsSoFar();
