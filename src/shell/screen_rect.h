// A rectangle of the virtual screen in physical pixels, right and bottom excluded, as the system
// gives window and monitor bounds; portable, so that decisions about them are tested natively.
#pragma once

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};
