// The icon's figure read back from its pixels: the glyphs found as runs of glyph-coloured columns,
// each one told apart from every other at every size the taskbar asks for, in both themes.
#include "render/tray_icon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "picture.h"

namespace {

// The sizes of the small icon at the scales a monitor may have, 100 % to 1600 %.
constexpr int taskbarSizes[] = {16, 20, 24, 28, 32, 36, 40, 48, 56, 64, 80, 96, 128, 192, 256};

constexpr TaskbarTheme themes[] = {TaskbarTheme::dark, TaskbarTheme::light};

const char* nameOf(TaskbarTheme theme) { return theme == TaskbarTheme::dark ? "dark" : "light"; }

std::uint32_t pixel(const IconPicture& icon, int x, int y) {
    return icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(icon.size) + static_cast<std::size_t>(x)];
}

// One glyph as the picture shows it: its columns, and which of its pixels have the glyph's colour,
// row by row from the figure's top.
struct SeenGlyph {
    int left = 0;
    int width = 0;
    std::string cells;
    bool operator==(const SeenGlyph&) const = default;
};

// The glyphs of a picture, left to right: runs of columns that hold the glyph colour.
std::vector<SeenGlyph> glyphsOf(const IconPicture& icon, std::uint32_t glyph) {
    const auto isGlyph = [&](int x, int y) { return pixel(icon, x, y) == opaque(glyph); };
    int top = icon.size;
    int bottom = 0;
    std::vector<bool> used(static_cast<std::size_t>(icon.size));
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x) {
            if (!isGlyph(x, y)) continue;
            used[static_cast<std::size_t>(x)] = true;
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    std::vector<SeenGlyph> glyphs;
    for (int x = 0; x < icon.size;) {
        if (!used[static_cast<std::size_t>(x)]) {
            ++x;
            continue;
        }
        SeenGlyph seen{x, 0, {}};
        while (x < icon.size && used[static_cast<std::size_t>(x)]) ++x;
        seen.width = x - seen.left;
        for (int y = top; y < bottom; ++y) {
            for (int column = seen.left; column < x; ++column) seen.cells += isGlyph(column, y) ? '#' : '.';
            seen.cells += '/';
        }
        glyphs.push_back(seen);
    }
    return glyphs;
}

// `count` glyphs of `filler`, `glyph` at `position`.
std::string figureWith(char glyph, std::size_t position, std::size_t count, char filler) {
    std::string figure(count, filler);
    figure[position] = glyph;
    return figure;
}

const std::string digits = "0123456789";

class TrayFigureIconAt : public ::testing::TestWithParam<int> {};

// In every place of figures of one to four glyphs, each digit (and "k" and "M" in the last place)
// shows a picture of its own, the same whatever its neighbours are.
TEST_P(TrayFigureIconAt, EveryGlyphIsToldApartInEveryPlace) {
    const int size = GetParam();
    const std::uint32_t glyph = trayColours(TaskbarTheme::dark).glyph;
    for (std::size_t count = 1; count <= 4; ++count) {
        for (std::size_t position = 0; position < count; ++position) {
            const std::string glyphs = position + 1 == count && count > 1 ? digits + "kM" : digits;
            std::set<std::string> pictures;
            for (const char shown : glyphs) {
                const std::string figure = figureWith(shown, position, count, '8');
                const auto seen = glyphsOf(trayFigureIcon(figure, TaskbarTheme::dark, size), glyph);
                ASSERT_EQ(seen.size(), count) << figure << " at " << size;
                EXPECT_TRUE(pictures.insert(seen[position].cells).second)
                    << figure << " at " << size << ": glyph " << position << " looks like another";
                const std::string sparse = figureWith(shown, position, count, '1');
                const auto amongOnes = glyphsOf(trayFigureIcon(sparse, TaskbarTheme::dark, size), glyph);
                ASSERT_EQ(amongOnes.size(), count) << sparse << " at " << size;
                EXPECT_EQ(amongOnes[position], seen[position]) << sparse << " and " << figure << " at " << size;
            }
        }
    }
}

// Glyphs of 3 × 5 cells of whole pixels, on nothing but their own colour, their outline and
// transparency; the outline rings every glyph pixel except where the icon's edge cuts it.
TEST_P(TrayFigureIconAt, WholePixelsRingedByTheOutlineInBothThemes) {
    const int size = GetParam();
    for (const TaskbarTheme theme : themes) {
        const TrayColours colours = trayColours(theme);
        for (const char* figure : {"8", "10", "475", "9999", "12k", "999M"}) {
            const IconPicture icon = trayFigureIcon(figure, theme, size);
            ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size * size));
            for (const std::uint32_t p : icon.pixels) {
                ASSERT_TRUE(p == 0 || p == opaque(colours.glyph) || p == opaque(colours.outline))
                    << std::hex << p << " in " << figure << " at " << std::dec << size << ", " << nameOf(theme);
            }
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (pixel(icon, x, y) != opaque(colours.glyph)) continue;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx;
                            const int ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
                            EXPECT_NE(pixel(icon, nx, ny), 0u)
                                << figure << " at " << size << ": no outline at " << nx << "," << ny;
                        }
                    }
                }
            }
            const auto seen = glyphsOf(icon, colours.glyph);
            ASSERT_EQ(seen.size(), std::string_view(figure).size()) << figure << " at " << size;
            const int unit = seen[0].width / 3;
            for (const SeenGlyph& glyph : seen) {
                EXPECT_EQ(glyph.width, 3 * unit) << figure << " at " << size;
                EXPECT_EQ(glyph.cells.size(), static_cast<std::size_t>((3 * unit + 1) * 5 * unit))
                    << figure << " at " << size << ": five units tall";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TaskbarSizes, TrayFigureIconAt, ::testing::ValuesIn(taskbarSizes),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "px"; });

TEST(TrayFigureIcon, LightGlyphsOutlinedDarkOnADarkTaskbarAndTheOtherWayRound) {
    struct Case {
        TaskbarTheme theme;
        std::uint32_t glyph;
        std::uint32_t outline;
    };
    const Case cases[] = {
        {TaskbarTheme::dark, 0xFFFFFF, 0x000000},
        {TaskbarTheme::light, 0x000000, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        const IconPicture icon = trayFigureIcon("0", c.theme, 16);
        // "0" at 16 pixels: units of 2 pixels, a one-pixel outline, the 8 × 12 block from (4, 2).
        EXPECT_EQ(pixel(icon, 3, 7), 0u) << nameOf(c.theme);
        EXPECT_EQ(pixel(icon, 4, 7), opaque(c.outline)) << nameOf(c.theme);
        EXPECT_EQ(pixel(icon, 5, 7), opaque(c.glyph)) << nameOf(c.theme);
        EXPECT_EQ(pixel(icon, 7, 7), opaque(c.outline)) << nameOf(c.theme) << ": the hole of the 0";
        EXPECT_EQ(pixel(icon, 7, 3), opaque(c.glyph)) << nameOf(c.theme);
        EXPECT_EQ(pixel(icon, 7, 2), opaque(c.outline)) << nameOf(c.theme);
        EXPECT_EQ(pixel(icon, 7, 1), 0u) << nameOf(c.theme);
    }
}

// The unit is the largest that leaves a pixel of outline round the glyphs; four glyphs at 16 pixels
// have no room for it, and take 3 × 5 pixels each with the outline's first column cut.
TEST(TrayFigureIcon, AsLargeAsWholePixelsAllow) {
    struct Case {
        const char* figure;
        int size;
        int unit;
    };
    const Case cases[] = {
        {"0", 16, 2},    {"10", 16, 2},     {"475", 16, 1}, {"9999", 16, 1}, {"9999", 20, 1},
        {"475", 24, 2},  {"9999", 32, 2},   {"0", 32, 6},   {"12k", 40, 3},  {"999M", 48, 3},
        {"9999", 64, 4}, {"9999", 256, 16}, {"0", 256, 50},
    };
    for (const auto& c : cases) {
        const auto seen = glyphsOf(trayFigureIcon(c.figure, TaskbarTheme::dark, c.size), 0xFFFFFF);
        ASSERT_FALSE(seen.empty()) << c.figure << " at " << c.size;
        EXPECT_EQ(seen[0].width, 3 * c.unit) << c.figure << " at " << c.size;
    }
    const IconPicture cut = trayFigureIcon("9999", TaskbarTheme::dark, 16);
    const auto seen = glyphsOf(cut, 0xFFFFFF);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].left, 0) << "the first glyph reaches the icon's edge";
    EXPECT_EQ(seen[3].left + seen[3].width, 15);
    EXPECT_EQ(pixel(cut, 15, 7), opaque(0x000000)) << "the last column is outline";
}

TEST(TrayFigureIcon, NothingButTransparencyWithoutAFigure) {
    const IconPicture icon = trayFigureIcon("", TaskbarTheme::dark, 16);
    EXPECT_EQ(icon.pixels, std::vector<std::uint32_t>(256, 0));
}

} // namespace
