// Where the pet goes on the monitors there are: the one decision behind its place at start-up and
// after the display configuration or a work area changed. Portable, so that layouts no test
// machine has are checked natively; it reads no monitor itself and never touches the saved place.
#pragma once
#include <optional>
#include <span>

#include "base/pixel_rect.h"

// A monitor's work area (the screen less the taskbar and docked bars) and its scale.
struct MonitorArea {
    PixelRect work;
    unsigned dpi = 96;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The pet's place: `home` (where the user put it) when the pet lies wholly in one work area
// there, at that monitor's scale; else where it is `shown` now, while that lies wholly in one work
// area; else pushed into the work area of the monitor it covers most, or the nearest one when it
// covers none, at that monitor's left or top edge when the pet is larger than the area. Before
// the pet is first shown `shown` is empty and home stands for it. `width` and `height` are the
// pet's size at 96 dpi; with no monitor at all the pet stays home.
ScreenPoint petPlacement(std::span<const MonitorArea> monitors, ScreenPoint home, int width, int height,
                         const std::optional<PixelRect>& shown);
