// Replays a display list into 32-bit premultiplied BGRA pixels at a given scale. Fills are
// exact: a logical rectangle covers the device pixels from round(x * scale) to
// round((x + width) * scale) in each axis, so neighbouring cells tile without gaps or
// overlaps at every scale, and opaque fills store their colour unchanged.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "base/pixel_rect.h"
#include "render/canvas.h"

// Draws `list` source-over onto existing top-down pixels (stride = width), without clearing
// them first; whatever falls outside the buffer is clipped.
void rasterize(const DisplayList& list, double scale, std::uint32_t* pixels, int width, int height);

// Draws `list` afresh within `area`: those pixels are cleared to transparent and become what the
// list alone makes of them; no other pixel is touched.
void rasterizeAfresh(const DisplayList& list, double scale, std::uint32_t* pixels, int width, int height,
                     const PixelRect& area);

// Where two pictures drawn from these lists at `scale` onto a width x height buffer can differ:
// every pixel that an operation touches in one list and that is not the same operation at the
// same place in the other; nothing when the lists draw the same pixels everywhere.
std::optional<PixelRect> changedArea(const DisplayList& before, const DisplayList& after, double scale, int width,
                                     int height);

// One rectangle fill in logical units, with a straight 0xAARRGGBB colour.
struct Fill {
    RectF area;
    std::uint32_t argb = 0;
    bool operator==(const Fill&) const = default;
};

// Every fill of `list` in drawing order, text and art left out: what `rasterize` paints, one fill
// at a time, for drawing the same picture another way.
std::vector<Fill> fills(const DisplayList& list);

// The smallest rectangle holding every pixel in which two pictures of the same size differ,
// or nothing when they are the same: the part of a window that a new picture must replace.
std::optional<PixelRect> changedPixels(const std::uint32_t* before, const std::uint32_t* after, int width, int height);

// The same, looking only within `within`.
std::optional<PixelRect> changedPixels(const std::uint32_t* before, const std::uint32_t* after, int width,
                                       const PixelRect& within);

// Copies the pixels of `area` from one picture to another of the same width.
void copyPixels(const std::uint32_t* from, std::uint32_t* to, int width, const PixelRect& area);
