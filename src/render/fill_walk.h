// How the rasteriser walks a display list: every operation but text and art as the logical
// rectangles it fills, in drawing order. Shared by the rasteriser and by fills(), which only the
// tests and benchmarks call and which lives apart so that the program carries none of it.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>

#include "render/canvas.h"

namespace fillWalk {

template <class... F> struct Overloaded : F... { using F::operator()...; };

inline RectF cells(int x, int y, int width, int height) {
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

// Calls emit(area, argb) for each fill of a non-text operation, in drawing order, `dy` lower.
template <class Emit> void eachFill(const DrawOp& op, float dy, Emit&& emit) {
    auto shifted = [&](RectF area, std::uint32_t argb) {
        area.y += dy;
        emit(area, argb);
    };
    std::visit(Overloaded{
                   [&](const RectOp& rect) { shifted(rect.area, rect.argb); },
                   [&](const TextOp&) {},
                   [&](const SpriteOp& sprite) { emitSprite(sprite, shifted); },
                   [&](const LineOp& line) { emitLine(line, shifted); },
                   [&](const BoxOp& box) { shifted(cells(box.at.x, box.at.y, box.width, box.height), box.argb); },
                   [&](const CoinOp& coin) { emitCoin(coin, shifted); },
                   [&](const PartOp& part) {
                       for (const DrawOp& inner : *part.part) eachFill(inner, dy, emit);
                   },
                   [&](const ShiftOp&) {},
                   [&](const ArtOp&) {},
               },
               op);
}

// The shift in force after `op`, given the one before it.
inline float shiftAfter(const DrawOp& op, float dy) {
    const auto* shift = std::get_if<ShiftOp>(&op);
    return shift ? shift->dy : dy;
}

} // namespace fillWalk
