// The frames both benchmarks time, so that they time the same pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas.h"

// The default preview's moment of the farm: hoe in the soil, flying soil, the "+1" rising.
inline constexpr double busyFarm = 0.54;

// The pet's display list for `style` at `elapsed`, with 175 yuan earned.
DisplayList frameList(const std::string& style, double elapsed);

// The same list without its text: the fills alone.
DisplayList fillsOnly(DisplayList list);

// A zeroed buffer of the pet at `scale`, as the pet window's frame bitmap.
struct Frame {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};
Frame frameAt(double scale);

// The amount a label grows by from one frame to the next in the new-label benchmarks: what one
// 33-ms tick of an eight-hour shift earns at `wage` a day, and at least a cent, so that every
// frame has a label it has not drawn before.
double newLabelStep(double wage);
