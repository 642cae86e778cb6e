// The figure's glyphs, laid out on a grid of whole device pixels: every outline first, then every
// glyph, so that the outline one glyph shares with its neighbour never covers either of them.
#include "render/tray_icon.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "render/canvas.h"
#include "render/raster.h"

namespace {

constexpr int glyphWidth = 3;
constexpr int glyphHeight = 5;
constexpr int glyphGap = 1; // in units: the column the outlines of two neighbours share
constexpr std::size_t mostGlyphs = 4;

using GlyphRows = std::array<std::string_view, glyphHeight>;

struct Glyph {
    char name;
    GlyphRows rows;
};

constexpr Glyph font[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", "###", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", "..#", "..#"}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'k', {"#..", "#.#", "##.", "#.#", "#.#"}}, {'M', {"#.#", "###", "###", "#.#", "#.#"}},
};

constexpr TrayColours onDark{0xFFFFFF, 0x000000};
constexpr TrayColours onLight{0x000000, 0xFFFFFF};

const GlyphRows* rowsOf(char name) {
    for (const Glyph& glyph : font) {
        if (glyph.name == name) return &glyph.rows;
    }
    return nullptr;
}

int outlineOf(int unit) { return (unit + 1) / 2; }

// Device pixels across the glyphs of a figure of `count` glyphs.
int widthOf(std::size_t count, int unit) {
    return (static_cast<int>(count) * (glyphWidth + glyphGap) - glyphGap) * unit;
}

// The largest unit at which the glyphs fit with at least a pixel of outline round them; 1 when
// none does.
int unitFor(std::size_t count, int size) {
    int unit = 1;
    while (widthOf(count, unit + 1) + 2 <= size && glyphHeight * (unit + 1) + 2 <= size) ++unit;
    return unit;
}

// Each run of a glyph's cells along a row as a square-ended rectangle, grown by `grow` pixels on
// every side.
template <class Emit> void eachRun(const GlyphRows& rows, int left, int top, int unit, int grow, Emit&& emit) {
    for (int y = 0; y < glyphHeight; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        for (std::size_t x = 0; x < row.size();) {
            if (row[x] != '#') {
                ++x;
                continue;
            }
            std::size_t end = x;
            while (end < row.size() && row[end] == '#') ++end;
            emit(static_cast<float>(left + static_cast<int>(x) * unit - grow),
                 static_cast<float>(top + y * unit - grow),
                 static_cast<float>(static_cast<int>(end - x) * unit + 2 * grow), static_cast<float>(unit + 2 * grow));
            x = end;
        }
    }
}

} // namespace

TrayColours trayColours(TaskbarTheme theme) { return theme == TaskbarTheme::light ? onLight : onDark; }

IconPicture trayFigureIcon(std::string_view figure, TaskbarTheme theme, int size) {
    if (size <= 0) return {};
    IconPicture icon{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size))};
    figure = figure.substr(0, mostGlyphs);
    if (figure.empty()) return icon;
    const int unit = unitFor(figure.size(), size);
    const int outline = outlineOf(unit);
    // The glyphs centred, an odd pixel on the right and at the bottom; their outline is cut where
    // the icon's edge comes first.
    const int left = (size - widthOf(figure.size(), unit)) / 2;
    const int top = (size - glyphHeight * unit) / 2;
    const TrayColours colours = trayColours(theme);
    Canvas canvas;
    for (const auto& [grow, colour] : {std::pair{outline, colours.outline}, std::pair{0, colours.glyph}}) {
        for (std::size_t i = 0; i < figure.size(); ++i) {
            const GlyphRows* rows = rowsOf(figure[i]);
            if (rows == nullptr) continue;
            const int glyphLeft = left + static_cast<int>(i) * (glyphWidth + glyphGap) * unit;
            eachRun(*rows, glyphLeft, top, unit, grow,
                    [&](float x, float y, float width, float height) { canvas.rect(x, y, width, height, colour, 1); });
        }
    }
    // Every pixel is opaque or transparent, so the rasteriser's premultiplied pixels are the
    // icon's straight ones.
    rasterize(canvas.displayList(), 1, icon.pixels.data(), size, size);
    return icon;
}
