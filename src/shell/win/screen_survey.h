// What the screen holds, as the pet's placement and its sleep ask it of the system: the monitors'
// work areas and scales, and whether a full-screen program covers the pet's monitor (the
// decisions themselves are the portable pet_placement.h and unseen.h).
#pragma once
#include <windows.h>

#include <vector>

#include "shell/pet_placement.h"
#include "shell/unseen.h"

std::vector<MonitorArea> monitorAreas();

// True when a full-screen program lies over the monitor of `pet`.
bool coveredByFullScreen(HWND pet);

// Nobody sees the pet at `now` (tick-count seconds): it is locked away, dark, or behind a
// full-screen program, which is looked for once a second while nothing else hides it.
bool nobodySees(Unseen& unseen, HWND pet, double now);
