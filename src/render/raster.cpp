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
#include "render/text.h"

namespace {

template <class... F> struct Overloaded : F... { using F::operator()...; };

RectF cells(int x, int y, int width, int height) {
    return {static_cast<float>(gridLeft + cellSize * x), static_cast<float>(gridTop + cellSize * y),
            static_cast<float>(cellSize * width), static_cast<float>(cellSize * height)};
}

// One row of characters, each `unit` logical units square, in runs of one colour.
template <class Emit>
void emitRow(std::string_view row, const Palette& palette, std::uint32_t alpha, float left, float top, float unit,
             Emit& emit) {
    std::size_t j = 0;
    while (j < row.size()) {
        const std::uint32_t argb = palette.argb(row[j]);
        std::size_t end = j + 1;
        while (end < row.size() && palette.argb(row[end]) == argb) ++end;
        if (argb != 0) {
            const float x = left + unit * static_cast<float>(j);
            emit(RectF{x, top, unit * static_cast<float>(end - j), unit}, (alpha << 24) | (argb & 0xFFFFFFu));
        }
        j = end;
    }
}

template <class Emit> void emitSprite(const SpriteOp& sprite, Emit& emit) {
    for (std::size_t i = 0; i < sprite.rowCount; ++i) {
        const P offset = i < plantedRow ? sprite.bob : P{};
        const RectF first = cells(sprite.at.x + offset.x, sprite.at.y + offset.y + static_cast<int>(i), 1, 1);
        emitRow(sprite.rows[i], *sprite.palette, 0xFF, first.x, first.y, cellSize, emit);
    }
}

template <class Emit> void emitLine(const LineOp& line, Emit& emit) {
    const int ddx = line.to.x - line.from.x;
    const int ddy = line.to.y - line.from.y;
    int steps = std::max(std::abs(ddx), std::abs(ddy));
    if (steps == 0) steps = 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const auto x = static_cast<int>(std::lround(line.from.x + t * ddx));
        const auto y = static_cast<int>(std::lround(line.from.y + t * ddy));
        emit(cells(x, y, line.width, line.width), line.argb);
    }
}

template <class Emit> void emitCoin(const CoinOp& coin, Emit& emit) {
    constexpr float unit = 2;
    for (std::size_t j = 0; j < coinRows.size(); ++j)
        emitRow(coinRows[j], coinPalette, coin.alpha, coin.x, coin.y + unit * static_cast<float>(j), unit, emit);
}

// Calls emit(area, argb) for each fill of a non-text operation, in drawing order.
template <class Emit> void eachFill(const DrawOp& op, Emit&& emit) {
    std::visit(Overloaded{
                   [&](const RectOp& rect) { emit(rect.area, rect.argb); },
                   [&](const TextOp&) {},
                   [&](const SpriteOp& sprite) { emitSprite(sprite, emit); },
                   [&](const LineOp& line) { emitLine(line, emit); },
                   [&](const BoxOp& box) { emit(cells(box.at.x, box.at.y, box.width, box.height), box.argb); },
                   [&](const CoinOp& coin) { emitCoin(coin, emit); },
                   [&](const PartOp& part) {
                       for (const DrawOp& inner : *part.part) eachFill(inner, emit);
                   },
               },
               op);
}

// The device pixel boundary of a logical coordinate, within 0 .. limit.
int edge(double logical, double scale, int limit) {
    const double device = std::round(logical * scale);
    if (!(device > 0)) return 0;
    return device < limit ? static_cast<int>(device) : limit;
}

struct Target {
    std::uint32_t* pixels;
    int width;
    int height;
    double scale;

    void fill(RectF area, std::uint32_t argb) const {
        const std::uint32_t alpha = argb >> 24;
        if (alpha == 0) return;
        const int left = edge(area.x, scale, width);
        const int right = edge(static_cast<double>(area.x) + area.width, scale, width);
        const int top = edge(area.y, scale, height);
        const int bottom = edge(static_cast<double>(area.y) + area.height, scale, height);
        if (left >= right || top >= bottom) return;
        const std::uint32_t source = premultiplied(argb);
        for (int y = top; y < bottom; ++y) {
            std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            if (alpha == 255) {
                std::fill(row + left, row + right, source);
            } else {
                for (int x = left; x < right; ++x) row[x] = over(source, row[x]);
            }
        }
    }
};

void drawOps(const DisplayList& list, const Target& target) {
    for (const DrawOp& op : list) {
        if (const auto* text = std::get_if<TextOp>(&op))
            drawText(*text, target.scale, target.pixels, target.width, target.height);
        else if (const auto* part = std::get_if<PartOp>(&op))
            drawOps(*part->part, target);
        else
            eachFill(op, [&](RectF area, std::uint32_t argb) { target.fill(area, argb); });
    }
}

} // namespace

void rasterize(const DisplayList& list, double scale, std::uint32_t* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0 || !(scale > 0) || !std::isfinite(scale)) return;
    drawOps(list, Target{pixels, width, height, scale});
}

std::vector<Fill> fills(const DisplayList& list) {
    std::vector<Fill> result;
    for (const DrawOp& op : list)
        eachFill(op, [&](RectF area, std::uint32_t argb) { result.push_back(Fill{area, argb}); });
    return result;
}

std::optional<PixelRect> changedPixels(const std::uint32_t* before, const std::uint32_t* after, int width, int height) {
    PixelRect changed{width, height, 0, 0};
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (int y = 0; y < height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const std::uint32_t* a = before + start;
        const std::uint32_t* b = after + start;
        if (std::memcmp(a, b, rowBytes) == 0) continue;
        int left = 0;
        while (a[left] == b[left]) ++left;
        int right = width;
        while (a[right - 1] == b[right - 1]) --right;
        changed.left = std::min(changed.left, left);
        changed.right = std::max(changed.right, right);
        changed.top = std::min(changed.top, y);
        changed.bottom = y + 1;
    }
    if (changed.left >= changed.right) return std::nullopt;
    return changed;
}
