// The rasteriser: every drawing operation but text becomes logical rectangles, each mapped to
// device pixels by rounding its two edges, so that cells sharing an edge share the rounded
// pixel boundary too. Neighbouring sprite cells of one colour are filled as one run, which
// covers exactly the pixels the single cells would.
#include "render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "render/blend.h"
#include "render/fill_walk.h"
#include "render/text.h"

namespace {

using namespace fillWalk;

// The device pixel boundary of a logical coordinate, within 0 .. limit.
int edge(double logical, double scale, int limit) {
    const double device = std::round(logical * scale);
    if (!(device > 0)) return 0;
    return device < limit ? static_cast<int>(device) : limit;
}

// The device pixels a logical rectangle covers on a width x height picture.
PixelRect devicePixels(RectF area, double scale, int width, int height) {
    return {edge(area.x, scale, width), edge(area.y, scale, height),
            edge(static_cast<double>(area.x) + area.width, scale, width),
            edge(static_cast<double>(area.y) + area.height, scale, height)};
}

struct Target {
    std::uint32_t* pixels;
    int width;
    int height;
    double scale;
    PixelRect clip;

    void fill(RectF area, std::uint32_t argb) const {
        const std::uint32_t alpha = argb >> 24;
        if (alpha == 0) return;
        const auto covered = intersection(devicePixels(area, scale, width, height), clip);
        if (!covered) return;
        const std::uint32_t source = premultiplied(argb);
        for (int y = covered->top; y < covered->bottom; ++y) {
            std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            if (alpha == 255) {
                std::fill(row + covered->left, row + covered->right, source);
            } else {
                for (int x = covered->left; x < covered->right; ++x) row[x] = over(source, row[x]);
            }
        }
    }
};

// Where a frame of art lands in device pixels, `dy` logical units lower: square blocks of the
// largest whole number of device pixels not above its logical size, the frame centred in the
// rectangle its logical size covers. Not clipped.
struct ArtPlace {
    int left = 0;
    int top = 0;
    int block = 1;

    PixelRect area(const ArtOp& art) const { return {left, top, left + art.width * block, top + art.height * block}; }
};

ArtPlace artPlace(const ArtOp& art, float dy, double scale) {
    // A hair above the exact product, so that a scale of 1.5 times 2 makes blocks of 3.
    const int block = std::max(1, static_cast<int>(std::floor(scale * art.scale + 1e-9)));
    const double x = art.x;
    const double y = static_cast<double>(art.y) + dy;
    const auto round = [&](double logical) { return static_cast<int>(std::lround(logical * scale)); };
    const int left = round(x);
    const int top = round(y);
    const int roomWidth = round(x + art.width * art.scale) - left;
    const int roomHeight = round(y + art.height * art.scale) - top;
    return {left + (roomWidth - art.width * block) / 2, top + (roomHeight - art.height * block) / 2, block};
}

// One device row of a frame: each art pixel of `source` over its `block` device pixels, within
// the columns [from, to).
void drawArtRow(const std::uint32_t* source, std::uint32_t* row, int left, int block, int from, int to) {
    int x = from;
    for (int column = (x - left) / block; x < to; ++column) {
        const int end = std::min(to, left + (column + 1) * block);
        const std::uint32_t pixel = source[column];
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) {
            std::fill(row + x, row + end, pixel);
        } else if (alpha != 0) {
            for (int i = x; i < end; ++i) row[i] = over(pixel, row[i]);
        }
        x = end;
    }
}

// Each art pixel over its block of device pixels, within the clip. The device rows of one art row
// come out the same wherever what was beneath them was the same (nothing, as a rule), and are then
// drawn once and copied.
void drawArt(const ArtOp& art, float dy, const Target& target) {
    const ArtPlace place = artPlace(art, dy, target.scale);
    const auto covered = intersection(place.area(art), target.clip);
    if (!covered) return;
    const auto rowAt = [&](int y) {
        return target.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width);
    };
    const auto bytes = static_cast<std::size_t>(covered->right - covered->left) * sizeof(std::uint32_t);
    for (int y = covered->top; y < covered->bottom;) {
        const int artRow = (y - place.top) / place.block;
        const int last = std::min(covered->bottom, place.top + (artRow + 1) * place.block);
        const std::uint32_t* source = art.pixels + static_cast<std::size_t>(artRow) * art.stride;
        std::uint32_t* first = rowAt(y) + covered->left;
        bool alike = true;
        for (int other = y + 1; other < last && alike; ++other)
            alike = std::memcmp(rowAt(other) + covered->left, first, bytes) == 0;
        for (int other = y; other < last; ++other) {
            if (alike && other > y)
                std::memcpy(rowAt(other) + covered->left, first, bytes);
            else
                drawArtRow(source, rowAt(other), place.left, place.block, covered->left, covered->right);
        }
        y = last;
    }
}

void drawOps(const DisplayList& list, const Target& target, float dy = 0) {
    for (const DrawOp& op : list) {
        dy = shiftAfter(op, dy);
        if (const auto* text = std::get_if<TextOp>(&op))
            drawText(*text, target.scale, target.pixels, target.width, target.height, target.clip);
        else if (const auto* part = std::get_if<PartOp>(&op))
            drawOps(*part->part, target, dy);
        else if (const auto* art = std::get_if<ArtOp>(&op))
            drawArt(*art, dy, target);
        else
            eachFill(op, dy, [&](RectF area, std::uint32_t argb) { target.fill(area, argb); });
    }
}

// Every pixel an operation may touch, drawn `dy` lower.
std::optional<PixelRect> touchedPixels(const DrawOp& op, float dy, double scale, int width, int height) {
    if (const auto* text = std::get_if<TextOp>(&op)) return textArea(*text, scale, width, height);
    if (const auto* art = std::get_if<ArtOp>(&op))
        return intersection(artPlace(*art, dy, scale).area(*art), PixelRect{0, 0, width, height});
    std::optional<PixelRect> touched;
    if (const auto* part = std::get_if<PartOp>(&op)) {
        for (const DrawOp& inner : *part->part) {
            if (const auto area = touchedPixels(inner, dy, scale, width, height)) touched = united(touched, *area);
        }
        return touched;
    }
    eachFill(op, dy, [&](RectF area, std::uint32_t argb) {
        if ((argb >> 24) != 0) touched = united(touched, devicePixels(area, scale, width, height));
    });
    return touched;
}

bool drawable(double scale, int width, int height) {
    return width > 0 && height > 0 && scale > 0 && std::isfinite(scale);
}

} // namespace

void rasterize(const DisplayList& list, double scale, std::uint32_t* pixels, int width, int height) {
    if (pixels == nullptr || !drawable(scale, width, height)) return;
    drawOps(list, Target{pixels, width, height, scale, PixelRect{0, 0, width, height}});
}

void rasterizeAfresh(const DisplayList& list, double scale, std::uint32_t* pixels, int width, int height,
                     const PixelRect& area) {
    if (pixels == nullptr || !drawable(scale, width, height)) return;
    const auto inside = intersection(area, PixelRect{0, 0, width, height});
    if (!inside) return;
    for (int y = inside->top; y < inside->bottom; ++y) {
        std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        std::fill(row + inside->left, row + inside->right, 0u);
    }
    drawOps(list, Target{pixels, width, height, scale, *inside});
}

std::optional<PixelRect> changedArea(const DisplayList& before, const DisplayList& after, double scale, int width,
                                     int height) {
    if (!drawable(scale, width, height)) return std::nullopt;
    std::optional<PixelRect> changed;
    float beforeShift = 0;
    float afterShift = 0;
    const auto touch = [&](const DisplayList& list, std::size_t i, float& dy) {
        if (i >= list.size()) return;
        dy = shiftAfter(list[i], dy);
        if (const auto touched = touchedPixels(list[i], dy, scale, width, height)) changed = united(changed, *touched);
    };
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i] && beforeShift == afterShift) {
            beforeShift = afterShift = shiftAfter(before[i], beforeShift);
            continue;
        }
        touch(before, i, beforeShift);
        touch(after, i, afterShift);
    }
    return changed;
}

std::optional<PixelRect> changedPixels(const std::uint32_t* before, const std::uint32_t* after, int width, int height) {
    return changedPixels(before, after, width, PixelRect{0, 0, width, height});
}

std::optional<PixelRect> changedPixels(const std::uint32_t* before, const std::uint32_t* after, int width,
                                       const PixelRect& within) {
    if (within.empty()) return std::nullopt;
    PixelRect changed{within.right, within.bottom, within.left, within.top};
    const auto rowBytes = static_cast<std::size_t>(within.right - within.left) * sizeof(std::uint32_t);
    for (int y = within.top; y < within.bottom; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const std::uint32_t* a = before + start;
        const std::uint32_t* b = after + start;
        if (std::memcmp(a + within.left, b + within.left, rowBytes) == 0) continue;
        int left = within.left;
        while (a[left] == b[left]) ++left;
        int right = within.right;
        while (a[right - 1] == b[right - 1]) --right;
        changed.left = std::min(changed.left, left);
        changed.right = std::max(changed.right, right);
        changed.top = std::min(changed.top, y);
        changed.bottom = y + 1;
    }
    if (changed.left >= changed.right) return std::nullopt;
    return changed;
}

void copyPixels(const std::uint32_t* from, std::uint32_t* to, int width, const PixelRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        std::copy(from + start + area.left, from + start + area.right, to + start + area.left);
    }
}
