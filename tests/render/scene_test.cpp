// Both scenes drawn at the moments their animation fixes: the hoe frames and the soil spray,
// the "+1" coin, the float, its ring and the glints, the fish and the hook; what stays
// transparent; and when two pictures' display lists compare equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "case_name.h"
#include "picture.h"
#include "render/raster.h"

namespace {

struct PixelCase {
    const char* what;
    std::string style;
    double elapsed;
    int x;
    int y;
    std::uint32_t pixel;
};

void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.what; }

class ScenePixel : public testing::TestWithParam<PixelCase> {};

TEST_P(ScenePixel, ShowsWhatTheMomentFixes) {
    const PixelCase& c = GetParam();
    EXPECT_EQ(pet(c.style, c.elapsed).at(c.x, c.y), c.pixel)
        << c.what << std::hex << " got 0x" << pet(c.style, c.elapsed).at(c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Farm, ScenePixel,
    testing::Values(PixelCase{"field", "farm", 0, 150, 222, opaque(0x67402B)},
                    PixelCase{"lit clod", "farm", 0, 183, 213, opaque(0xB27847)},
                    PixelCase{"dark clod", "farm", 0, 86, 213, opaque(0x4E3027)},
                    PixelCase{"seedling leaf tip", "farm", 0, 3 * 18 + 20, 3 * 55 + 33, opaque(0xB6D66D)},
                    PixelCase{"hat outline, no bob at frame 0", "farm", 0, 92, 99, opaque(0x49362F)},
                    PixelCase{"hat outline bobbed (2, 3) at frame 4", "farm", 0.48, 98, 108, opaque(0x49362F)},
                    PixelCase{"bobbed hat leaves its frame-0 place", "farm", 0.48, 92, 99, 0},
                    PixelCase{"planted boot at frame 0", "farm", 0, 86, 207, opaque(0x49362F)},
                    PixelCase{"planted boot at frame 4", "farm", 0.48, 86, 207, opaque(0x49362F)},
                    PixelCase{"blade heel at frame 0", "farm", 0, 171, 115, opaque(0xFFDC59)},
                    PixelCase{"blade heel in the soil at frame 4", "farm", 0.48, 203, 205, opaque(0xFFDC59)},
                    PixelCase{"blade heel pulled back at frame 6", "farm", 0.72, 180, 175, opaque(0xFFDC59)},
                    PixelCase{"front hand at frame 4", "farm", 0.48, 3 * 48 + 14, 3 * 42 + 51, opaque(0xE9B981)},
                    PixelCase{"no soil spray at frame 0", "farm", 0, 177, 211, opaque(0x925737)},
                    PixelCase{"soil spray at frame 4", "farm", 0.48, 177, 211, opaque(0x41291F)},
                    PixelCase{"flying clod at frame 4", "farm", 0.48, 195, 205, opaque(0xA2683E)},
                    PixelCase{"soil spray at frame 5", "farm", 0.6, 177, 211, opaque(0x41291F)},
                    PixelCase{"single clod at frame 6", "farm", 0.72, 185, 210, opaque(0xAC7241)},
                    PixelCase{"no spray left at frame 6", "farm", 0.72, 177, 211, opaque(0x925737)},
                    PixelCase{"no clod at frame 0", "farm", 0, 185, 210, opaque(0x925737)},
                    PixelCase{"+1 coin at the strike, opaque", "farm", 0.48, 184, 183, opaque(0xFFBA21)},
                    PixelCase{"no +1 coin before the strike", "farm", 0.36, 184, 183, 0},
                    PixelCase{"no +1 coin at 0", "farm", 0, 184, 183, 0},
                    PixelCase{"+1 coin risen at the preview's time", "farm", 0.54, 184, 171, opaque(0xFFBA21)},
                    PixelCase{"+1 coin expired at 1.08", "farm", 1.08, 184, 63, 0},
                    PixelCase{"label coin", "farm", 0, 55, 26, opaque(0xFFBA21)}),
    NamedAsPrinted());

INSTANTIATE_TEST_SUITE_P(
    Fishing, ScenePixel,
    testing::Values(PixelCase{"pond rim", "fishing", 0, 137, 3 * 44 + 48, opaque(0x244E54)},
                    PixelCase{"light water", "fishing", 0, 3 * 42 + 11, 3 * 45 + 48, opaque(0x74A99A)},
                    PixelCase{"deep water", "fishing", 0, 200, 3 * 62 + 48, opaque(0x326E80)},
                    PixelCase{"chair back", "fishing", 0, 53, 160, opaque(0x503329)},
                    PixelCase{"angler's hat", "fishing", 0, 3 * 18 + 11, 3 * 18 + 48, opaque(0x49362F)},
                    PixelCase{"angler's lap", "fishing", 0, 3 * 18 + 11, 3 * 33 + 48, opaque(0x49362F)},
                    PixelCase{"boot", "fishing", 0, 110, 213, opaque(0xB37A49)},
                    PixelCase{"float", "fishing", 0, 205, 192, opaque(0xF6E3A4)},
                    PixelCase{"float's stem", "fishing", 0, 206, 197, opaque(0xB95336)},
                    PixelCase{"ring up at 0 s", "fishing", 0, 200, 204, opaque(0xAFD2B6)},
                    PixelCase{"ring gone from its upper place at 0.5 s", "fishing", 0.5, 200, 204, opaque(0x438E92)},
                    PixelCase{"ring down at 0.5 s", "fishing", 0.5, 200, 207, opaque(0xAFD2B6)},
                    PixelCase{"ring up again at 1 s", "fishing", 1, 200, 204, opaque(0xAFD2B6)},
                    // The first glint, cells 44 to 50 at rest, ends under the bucket's handle on its left.
                    PixelCase{"glint's right end at 0 s", "fishing", 0, 162, 195, opaque(0x82BDAD)},
                    PixelCase{"water right of it at 0 s", "fishing", 0, 163, 195, opaque(0x438E92)},
                    PixelCase{"glint one cell right at 0.5 s", "fishing", 0.5, 165, 195, opaque(0x82BDAD)},
                    PixelCase{"water right of it at 0.5 s", "fishing", 0.5, 166, 195, opaque(0x438E92)},
                    PixelCase{"glint two cells right at 1 s", "fishing", 1, 168, 195, opaque(0x82BDAD)},
                    PixelCase{"water right of it at 1 s", "fishing", 1, 169, 195, opaque(0x438E92)},
                    PixelCase{"glint back at 1.5 s", "fishing", 1.5, 163, 195, opaque(0x438E92)},
                    PixelCase{"second glint of an odd row", "fishing", 0, 3 * 44 + 17, 3 * 49 + 51, opaque(0x559F9D)},
                    PixelCase{"rod tip's line at rest", "fishing", 0, 3 * 65 + 11, 3 * 27 + 48, opaque(0xD6DCC0)},
                    PixelCase{"fish on the hook while lifted", "fishing", 20.18, 3 * 55 + 11, 3 * 26 + 48,
                              opaque(0x60A6A0)},
                    PixelCase{"no float while the fish is lifted", "fishing", 20.18, 205, 192, opaque(0x74A99A)},
                    PixelCase{"fish swung halfway to the bucket at 20.3", "fishing", 20.3, 155, 144, opaque(0x60A6A0)},
                    PixelCase{"no float while it swings", "fishing", 20.3, 205, 192, opaque(0x74A99A)},
                    PixelCase{"bare hook at the release point", "fishing", 20.5, 143, 154, opaque(0xD0D4C1)},
                    PixelCase{"hook's barb", "fishing", 20.5, 140, 160, opaque(0x8D9C9C)},
                    PixelCase{"falling fish's tail", "fishing", 20.5, 146, 165, opaque(0x60A6A0)},
                    PixelCase{"falling fish's head outline", "fishing", 20.5, 134, 177, opaque(0x384844)},
                    PixelCase{"no splash while falling", "fishing", 20.5, 137, 201, opaque(0xA57747)},
                    PixelCase{"splash when it lands", "fishing", 20.75, 137, 201, opaque(0xB8E0D4)},
                    PixelCase{"splash's light drop", "fishing", 20.75, 155, 204, opaque(0x82B9B2)},
                    PixelCase{"+1 coin over the bucket at 0.1 s", "fishing", 20.75, 139, 193, opaque(0xFFBA21)},
                    PixelCase{"float back at rest at 20.9", "fishing", 20.9, 205, 192, opaque(0xF6E3A4)},
                    PixelCase{"no splash at 20.9", "fishing", 20.9, 137, 201, opaque(0xA57747)},
                    PixelCase{"bucket hoop over a landed fish", "fishing", 20.64, 140, 219, opaque(0x6B6960)}),
    NamedAsPrinted());

// The hook at 20.75 s lies on a half cell, (54.5, 30); its rounding is left to the arithmetic,
// so the check finds the hook on its row instead of at one column.
TEST(Fishing, RecastHookArcsBackWithTheRodHalfLowered) {
    const Picture picture = pet("fishing", 20.75);
    int hookColumns = 0;
    for (int x = 160; x < 190; ++x) hookColumns += picture.at(x, 3 * 30 + 48) == opaque(0xD0D4C1);
    EXPECT_EQ(hookColumns, 3);
    EXPECT_EQ(picture.at(205, 192), opaque(0x74A99A)) << "no float while the hook is in the air";
    // The rod, half lowered, ends at cell (59, 19), where the line to the hook begins.
    EXPECT_EQ(picture.at(3 * 59 + 11, 3 * 19 + 48), opaque(0xD6DCC0));
    EXPECT_EQ(picture.at(3 * 65 + 11, 3 * 27 + 48), 0u);
}

TEST(Farm, StrikeSendsTheOpaquePlusOneFromBesideTheBlade) {
    const DisplayList list = petList("farm", 0.48);
    EXPECT_NE(std::find(list.begin(), list.end(), DrawOp(CoinOp{176, 172, 255})), list.end());
    EXPECT_EQ(list.back(), DrawOp(TextOp{L"+1", {201, 170, 49, 28}, 18, 255, false}));
}

TEST(Fishing, NoFishBeforeTheFirstCatch) {
    for (const double elapsed : {0.0, 0.54, 19.999}) {
        const DisplayList list = petList("fishing", elapsed);
        const auto fish = std::count_if(list.begin(), list.end(), [](const DrawOp& op) {
            const auto* sprite = std::get_if<SpriteOp>(&op);
            return sprite != nullptr && sprite->rows == fishRows.data();
        });
        EXPECT_EQ(fish, 0) << elapsed;
    }
}

class Transparency : public testing::TestWithParam<std::pair<std::string, double>> {};

TEST_P(Transparency, NothingIsDrawnOutsideLabelCoinAndScene) {
    const Picture picture = pet(GetParam().first, GetParam().second);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(picture.at(x, y), 0u) << x << "," << y;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < picture.width; ++x) ASSERT_EQ(picture.at(x, y), 0u) << x << "," << y;
    EXPECT_EQ(picture.at(picture.width - 1, picture.height - 1), 0u);
    EXPECT_EQ(picture.at(picture.width - 1, 0), 0u);
    EXPECT_EQ(picture.at(0, picture.height - 1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pet, Transparency,
                         testing::Values(std::pair{"farm", 0.0}, std::pair{"farm", 0.54}, std::pair{"fishing", 0.0},
                                         std::pair{"fishing", 20.75}),
                         NamedAsPrinted());

TEST(Pet, OnlyTheExactStyleFishingDrawsThePond) {
    const std::uint32_t float_ = opaque(0xF6E3A4);
    EXPECT_EQ(pet("fishing", 0).at(205, 192), float_);
    for (const std::string style : {"farm", "", "Fishing", "fishing ", "boat"}) {
        EXPECT_EQ(petList(style, 0.3), petList("farm", 0.3)) << style;
        EXPECT_NE(pet(style, 0).at(205, 192), float_) << style;
    }
}

TEST(Pet, LabelShowsTheAmountWithTwoDecimals) {
    for (const auto& [amount, label] : {std::pair{175.0, L"已赚 175.00 rmb"}, std::pair{0.005, L"已赚 0.01 rmb"},
                                        std::pair{86399.0, L"已赚 86399.00 rmb"}}) {
        const DisplayList list = petList("farm", 0, amount);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front(), DrawOp(TextOp{label, {28, 12, 230, 28}, 18, 255, true}));
        EXPECT_EQ(list[1], DrawOp(CoinOp{45, 15, 255}));
    }
}

struct SameCase {
    std::string style;
    double a;
    double b;
    bool same;
};

void PrintTo(const SameCase& c, std::ostream* out) { *out << c.style << " " << c.a << " vs " << c.b; }

class DisplayListEquality : public testing::TestWithParam<SameCase> {};

TEST_P(DisplayListEquality, EqualExactlyWhenNothingVisibleChanged) {
    const SameCase& c = GetParam();
    EXPECT_EQ(petList(c.style, c.a) == petList(c.style, c.b), c.same);
    EXPECT_EQ(petList(c.style, c.a), petList(c.style, c.a));
}

INSTANTIATE_TEST_SUITE_P(Pet, DisplayListEquality,
                         testing::Values(SameCase{"farm", 0.01, 0.11, true},   // frame 0, no "+1"
                                         SameCase{"farm", 0.11, 0.13, false},  // frame 0 to 1
                                         SameCase{"farm", 0.50, 0.52, false},  // the "+1" rises
                                         SameCase{"farm", 0.90, 0.91, false},  // the "+1" fades
                                         SameCase{"farm", 1.09, 1.19, true},   // frame 1, no "+1"
                                         SameCase{"fishing", 1.0, 1.4, true},  // glints and ring hold for half a second
                                         SameCase{"fishing", 1.4, 1.5, false}, // glints and ring step
                                         SameCase{"fishing", 20.75, 20.76, false}),
                         NamedAsPrinted());

TEST(Pet, AmountTextChangesTheList) {
    EXPECT_NE(petList("farm", 0, 175), petList("farm", 0, 175.01));
    EXPECT_EQ(petList("farm", 0, 175), petList("farm", 0, 175.001));
}

// Every logical unit becomes exactly two pixels each way at scale 2.
TEST(Scale, TwoDoublesEveryCell) {
    for (const auto& [style, elapsed] : {std::pair{"farm", 0.96}, std::pair{"fishing", 20.5}}) {
        DisplayList list = petList(style, elapsed);
        std::erase_if(list, [](const DrawOp& op) { return std::holds_alternative<TextOp>(op); });
        const Picture one = rasterized(list, 1);
        const Picture two = rasterized(list, 2);
        for (int y = 0; y < one.height; ++y)
            for (int x = 0; x < one.width; ++x)
                for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                    ASSERT_EQ(two.at(2 * x + dx, 2 * y + dy), one.at(x, y)) << style << " " << x << "," << y;
    }
}

struct EdgeCase {
    float x;
    float width;
    double scale;
    int first;
    int end;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << "at " << c.x << " width " << c.width << " scale " << c.scale;
}

class DeviceEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(DeviceEdges, RoundBothEdgesOfTheLogicalRectangle) {
    const EdgeCase& c = GetParam();
    Canvas canvas;
    canvas.rect(c.x, c.x, c.width, c.width, 0x00FF00, 1);
    const Picture picture = rasterized(canvas.displayList(), c.scale);
    for (int i = 0; i < 20; ++i) {
        const bool inside = i >= c.first && i < c.end;
        EXPECT_EQ(picture.at(i, c.first), inside ? opaque(0x00FF00) : 0u) << "column " << i;
        EXPECT_EQ(picture.at(c.first, i), inside ? opaque(0x00FF00) : 0u) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scale, DeviceEdges,
                         testing::Values(EdgeCase{1, 1, 1.5, 2, 3}, EdgeCase{2, 1, 1.5, 3, 5},
                                         EdgeCase{3, 3, 1.25, 4, 8}, EdgeCase{0.4f, 0.2f, 1, 0, 1},
                                         EdgeCase{5, 3, 2, 10, 16}),
                         NamedAsPrinted());

// Cells drawn one by one, in two colours so that none merge, leave no seam and no overlap.
TEST(Scale, OneAndAHalfLeavesNoSeam) {
    static constexpr std::array<std::string_view, 4> checker{"abab", "baba", "abab", "baba"};
    static constexpr Palette twoColours{{'a', 0x102030}, {'b', 0x405060}};
    Canvas canvas;
    canvas.sprite(checker, twoColours, 1, 1, 0, 0);
    const Picture picture = rasterized(canvas.displayList(), 1.5);
    // Cells 1 to 4 span logical 13 to 25 and 50 to 62: device 20 (19.5) to 38 (37.5) and 75 to 93.
    for (int y = 70; y < 100; ++y) {
        for (int x = 15; x < 45; ++x) {
            const bool inside = x >= 20 && x < 38 && y >= 75 && y < 93;
            ASSERT_EQ(alphaOfPixel(picture.at(x, y)), inside ? 255u : 0u) << x << "," << y;
        }
    }
    // A translucent coin on a fractional row: every pixel blended exactly once.
    Canvas coin;
    coin.coin(100.5f, 100.25f, 0.5f);
    const Picture coinPicture = rasterized(coin.displayList(), 1.5);
    int covered = 0;
    for (const std::uint32_t pixel : coinPicture.pixels) {
        if (pixel == 0) continue;
        ++covered;
        ASSERT_EQ(alphaOfPixel(pixel), 127u);
    }
    EXPECT_GT(covered, 600);
}

} // namespace
