// Replays a display list into 32-bit premultiplied BGRA pixels at a given scale. Fills are
// exact: a logical rectangle covers the device pixels from round(x * scale) to
// round((x + width) * scale) in each axis, so neighbouring cells tile without gaps or
// overlaps at every scale, and opaque fills store their colour unchanged.
#pragma once
#include <cstdint>
#include <vector>

#include "render/canvas.h"

// Draws `list` source-over onto existing top-down pixels (stride = width), without clearing
// them first; whatever falls outside the buffer is clipped.
void rasterize(const DisplayList& list, double scale, std::uint32_t* pixels, int width, int height);

// One rectangle fill in logical units, with a straight 0xAARRGGBB colour.
struct Fill {
    RectF area;
    std::uint32_t argb = 0;
    bool operator==(const Fill&) const = default;
};

// Every fill of `list` in drawing order, text left out: what `rasterize` paints, one fill at
// a time, for drawing the same picture another way.
std::vector<Fill> fills(const DisplayList& list);
