// A square icon as the system takes one and as a PNG file holds it: straight colours, not
// premultiplied, so that the soft edge of the program's own icon keeps its exact colours.
#pragma once
#include <cstdint>
#include <vector>

// The sizes the notification area asks for, in device pixels a side.
inline constexpr int smallestTrayIcon = 16;
inline constexpr int largestTrayIcon = 256;

// size × size top-down straight 0xAARRGGBB pixels.
struct IconPicture {
    int size = 0;
    std::vector<std::uint32_t> pixels;
};
