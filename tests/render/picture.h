// Pictures for the renderer's tests: a display list rasterised onto a fresh transparent
// buffer of the pet's size at a scale, read back one pixel at a time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas.h"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // premultiplied 0xAARRGGBB, top-down

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// `list` drawn at `scale` onto a transparent picture of 260 x 250 logical units.
Picture rasterized(const DisplayList& list, double scale = 1);

// The display list of the whole pet for `style` at `elapsed` with 175 yuan earned.
DisplayList petList(const std::string& style, double elapsed, double amount = 175);

// The whole pet drawn at `scale`.
Picture pet(const std::string& style, double elapsed, double scale = 1);

// An opaque colour as a pixel holds it.
constexpr std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

constexpr std::uint32_t alphaOfPixel(std::uint32_t pixel) { return pixel >> 24; }

// The straight colour of a premultiplied pixel, each channel rounded.
std::uint32_t straight(std::uint32_t pixel);
