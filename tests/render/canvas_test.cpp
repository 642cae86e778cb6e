// The canvas operations, drawn: sprites, lines, boxes, rects with their opacity rule, the
// coin and the "+1" feedback, and source-over blending onto what is already there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "picture.h"
#include "render/raster.h"

namespace {

constexpr std::uint32_t marker = 0xFF0000FF;

// A picture already painted in the marker colour, so that untouched pixels show.
Picture onMarker(const DisplayList& list) {
    Picture picture;
    picture.width = petWidth;
    picture.height = petHeight;
    picture.pixels.assign(static_cast<std::size_t>(petWidth) * petHeight, marker);
    rasterize(list, 1, picture.pixels.data(), picture.width, picture.height);
    return picture;
}

// The pixel in the middle of grid cell (x, y) at scale 1.
std::uint32_t cell(const Picture& picture, int x, int y) { return picture.at(11 + 3 * x, 48 + 3 * y); }

constexpr Palette testPalette{{'a', 0x112233}, {'b', 0x445566}};

TEST(Sprite, LeavesCellsOfUnknownCharactersAndEmptyRowsUntouched) {
    static constexpr std::array<std::string_view, 3> rows{"a b", "", "ax"};
    Canvas canvas;
    canvas.sprite(rows, testPalette, 0, 0, 0, 0);
    const Picture picture = onMarker(canvas.displayList());

    EXPECT_EQ(cell(picture, 0, 0), opaque(0x112233));
    EXPECT_EQ(cell(picture, 1, 0), marker);
    EXPECT_EQ(cell(picture, 2, 0), opaque(0x445566));
    for (int x = 0; x < 3; ++x) EXPECT_EQ(cell(picture, x, 1), marker) << x;
    EXPECT_EQ(cell(picture, 0, 2), opaque(0x112233));
    EXPECT_EQ(cell(picture, 1, 2), marker);
}

TEST(Sprite, BobMovesRowsAboveThePlantedLegsOnly) {
    static constexpr auto rows = [] {
        std::array<std::string_view, 29> r{};
        r[0] = "a";
        r[26] = "a";
        r[27] = "b";
        r[28] = "b";
        return r;
    }();
    Canvas canvas;
    canvas.sprite(rows, testPalette, 0, 0, 1, 2);
    const Picture picture = onMarker(canvas.displayList());

    EXPECT_EQ(cell(picture, 1, 2), opaque(0x112233));
    EXPECT_EQ(cell(picture, 1, 28), opaque(0x112233));
    EXPECT_EQ(cell(picture, 0, 27), opaque(0x445566));
    EXPECT_EQ(cell(picture, 0, 28), opaque(0x445566));
    EXPECT_EQ(cell(picture, 0, 0), marker);
    EXPECT_EQ(cell(picture, 0, 26), marker);
    EXPECT_EQ(cell(picture, 1, 27), marker);
}

struct LineCase {
    P from;
    P to;
    std::set<std::pair<int, int>> cells;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "from (" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
}

class LineCells : public testing::TestWithParam<LineCase> {};

TEST_P(LineCells, FillsTheRoundedCellsOfBothEnds) {
    const LineCase& c = GetParam();
    Canvas canvas;
    canvas.line(c.from, c.to, 0x123456, 1);
    const Picture picture = onMarker(canvas.displayList());
    std::set<std::pair<int, int>> filled;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            if (cell(picture, x, y) == opaque(0x123456)) filled.insert({x, y});
    EXPECT_EQ(filled, c.cells);
}

INSTANTIATE_TEST_SUITE_P(Canvas, LineCells,
                         testing::Values(LineCase{{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                                         LineCase{{0, 0}, {2, 1}, {{0, 0}, {1, 1}, {2, 1}}},
                                         LineCase{{3, 1}, {0, 0}, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
                                         LineCase{{1, 3}, {1, 0}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
                                         LineCase{{2, 2}, {2, 2}, {{2, 2}}}),
                         NamedAsPrinted());

TEST(Line, FromAPointToItselfFillsThatCellTwice) {
    Canvas canvas;
    canvas.line({2, 2}, {2, 2}, 0x123456, 1);
    const std::vector<Fill> cellFills = fills(canvas.displayList());
    ASSERT_EQ(cellFills.size(), 2u);
    EXPECT_EQ(cellFills[0], cellFills[1]);
    EXPECT_EQ(cellFills[0].area, (RectF{16, 53, 3, 3}));
}

TEST(Line, WiderLinesGrowRightAndDownFromTheCell) {
    Canvas canvas;
    canvas.line({10, 10}, {10, 10}, 0x123456, 3);
    const Picture picture = onMarker(canvas.displayList());
    // Logical x 40 to 49 and y 77 to 86, end exclusive.
    EXPECT_EQ(picture.at(40, 77), opaque(0x123456));
    EXPECT_EQ(picture.at(48, 85), opaque(0x123456));
    EXPECT_EQ(picture.at(39, 80), marker);
    EXPECT_EQ(picture.at(49, 80), marker);
    EXPECT_EQ(picture.at(45, 76), marker);
    EXPECT_EQ(picture.at(45, 86), marker);
}

TEST(Box, FillsWholeCells) {
    Canvas canvas;
    canvas.box(2, 1, 3, 2, 0xABCDEF);
    const Picture picture = onMarker(canvas.displayList());
    EXPECT_EQ(picture.at(16, 50), opaque(0xABCDEF));
    EXPECT_EQ(picture.at(24, 55), opaque(0xABCDEF));
    EXPECT_EQ(picture.at(15, 50), marker);
    EXPECT_EQ(picture.at(25, 50), marker);
    EXPECT_EQ(picture.at(16, 49), marker);
    EXPECT_EQ(picture.at(16, 56), marker);
}

struct OpacityCase {
    float opacity;
    std::uint32_t alpha;
};

void PrintTo(const OpacityCase& c, std::ostream* out) { *out << "opacity " << c.opacity; }

class RectOpacity : public testing::TestWithParam<OpacityCase> {};

TEST_P(RectOpacity, TakesTheIntegerPartOfOpacityTimes255Clamped) {
    Canvas canvas;
    canvas.rect(10, 10, 5, 5, 0x000000, GetParam().opacity);
    const Picture picture = rasterized(canvas.displayList());
    EXPECT_EQ(alphaOfPixel(picture.at(12, 12)), GetParam().alpha);
    if (GetParam().alpha == 0) {
        EXPECT_TRUE(canvas.displayList().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, RectOpacity,
                         testing::Values(OpacityCase{1.5f, 255}, OpacityCase{1, 255}, OpacityCase{0.5f, 127},
                                         OpacityCase{0.2f, 51}, OpacityCase{0, 0}, OpacityCase{-0.2f, 0}),
                         NamedAsPrinted());

TEST(Rect, IgnoresTheColoursHigherBits) {
    Canvas canvas;
    canvas.rect(10, 10, 5, 5, 0x7F123456, 1);
    EXPECT_EQ(rasterized(canvas.displayList()).at(12, 12), opaque(0x123456));
}

struct BlendCase {
    std::uint32_t below;
    unsigned colour;
    float opacity;
    std::uint32_t result;
};

void PrintTo(const BlendCase& c, std::ostream* out) {
    std::ostringstream text;
    text << std::hex << std::setfill('0') << "colour " << std::setw(6) << c.colour << " at " << std::dec << c.opacity
         << " over " << std::hex << std::setw(8) << c.below;
    *out << text.str();
}

class Blending : public testing::TestWithParam<BlendCase> {};

TEST_P(Blending, IsPremultipliedSourceOverRoundedPerChannel) {
    const BlendCase& c = GetParam();
    Canvas canvas;
    canvas.rect(0, 0, 4, 4, c.colour, c.opacity);
    std::array<std::uint32_t, 16> pixels{};
    pixels.fill(c.below);
    rasterize(canvas.displayList(), 1, pixels.data(), 4, 4);
    for (const std::uint32_t pixel : pixels) EXPECT_EQ(pixel, c.result);
}

INSTANTIATE_TEST_SUITE_P(Canvas, Blending,
                         testing::Values(BlendCase{0x00000000, 0x000000, 0.5f, 0x7F000000},
                                         BlendCase{0xFFFFFFFF, 0x000000, 0.5f, 0xFF808080},
                                         BlendCase{0xFFFFFFFF, 0xFF0000, 0.2f, 0xFFFFCCCC},
                                         BlendCase{0x80000080, 0xFFFFFF, 0.5f, 0xBF7F7FBF},
                                         BlendCase{0x80000080, 0x123456, 1, 0xFF123456},
                                         BlendCase{0xFF00FF00, 0x123456, -1, 0xFF00FF00}),
                         NamedAsPrinted());

TEST(Coin, DrawsTheTwentyUnitCoinTwoUnitsACharacter) {
    Canvas canvas;
    canvas.coin(100, 100, 1);
    const Picture picture = rasterized(canvas.displayList());
    EXPECT_EQ(picture.at(100, 100), 0u); // row 0 starts with spaces
    EXPECT_EQ(picture.at(106, 100), opaque(0x8C4A14));
    EXPECT_EQ(picture.at(107, 107), opaque(0xFFF2A3));
    EXPECT_EQ(picture.at(110, 111), opaque(0xFFBA21));
    EXPECT_EQ(picture.at(110, 119), opaque(0x8C4A14));
    EXPECT_EQ(picture.at(119, 119), 0u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(picture.at(120, 100 + i), 0u);
        EXPECT_EQ(picture.at(100 + i, 120), 0u);
    }
}

struct FeedbackCase {
    std::optional<double> age;
    bool fishingScene;
    DisplayList expected;
};

void PrintTo(const FeedbackCase& c, std::ostream* out) {
    *out << (c.fishingScene ? "fishing" : "farm");
    if (c.age) {
        *out << " at " << *c.age;
    } else {
        *out << " without feedback";
    }
}

class Feedback : public testing::TestWithParam<FeedbackCase> {};

TEST_P(Feedback, RisesFromItsSceneAndFadesInTheLastThirdOfItsLife) {
    Canvas canvas;
    canvas.feedback(GetParam().age, GetParam().fishingScene);
    EXPECT_EQ(canvas.displayList(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Feedback,
    testing::Values(
        FeedbackCase{0.0, false, {CoinOp{176, 172, 255}, TextOp{L"+1", {201, 170, 49, 28}, 18, 255, false}}},
        FeedbackCase{0.3, false, {CoinOp{176, 112, 255}, TextOp{L"+1", {201, 110, 49, 28}, 18, 255, false}}},
        FeedbackCase{0.48, false, {CoinOp{176, 76, 145}, TextOp{L"+1", {201, 74, 49, 28}, 18, 145, false}}},
        FeedbackCase{0.0, true, {CoinOp{132, 192, 255}, TextOp{L"+1", {157, 190, 49, 28}, 18, 255, false}}},
        FeedbackCase{0.6, false, {}}, FeedbackCase{0.75, true, {}}, FeedbackCase{std::nullopt, false, {}}),
    NamedAsPrinted());

TEST(Feedback, FadedCoinIsTranslucentAt145) {
    Canvas canvas;
    canvas.feedback(0.48, false);
    const Picture picture = rasterized(canvas.displayList());
    const std::uint32_t gold = picture.at(184, 87);
    EXPECT_EQ(alphaOfPixel(gold), 145u);
    EXPECT_EQ(straight(gold), 0x91FFBA21u);
}

TEST(Rasterize, DrawsOverWhatIsThereWithoutClearingIt) {
    Canvas canvas;
    canvas.rect(1, 1, 2, 2, 0x00FF00, 1);
    std::array<std::uint32_t, 16> pixels{};
    pixels.fill(marker);
    rasterize(canvas.displayList(), 1, pixels.data(), 4, 4);
    EXPECT_EQ(pixels[0], marker);
    EXPECT_EQ(pixels[5], opaque(0x00FF00));
    EXPECT_EQ(pixels[15], marker);
}

TEST(Rasterize, ClipsToTheBuffer) {
    Canvas canvas;
    canvas.rect(-5, -5, 7, 7, 0x00FF00, 1);
    canvas.rect(3, 3, 100, 100, 0x0000FF, 0.5f);
    std::array<std::uint32_t, 16> pixels{};
    rasterize(canvas.displayList(), 1, pixels.data(), 4, 4);
    EXPECT_EQ(pixels[0], opaque(0x00FF00));
    EXPECT_EQ(pixels[5], opaque(0x00FF00));
    EXPECT_EQ(pixels[2], 0u);
    EXPECT_EQ(pixels[15], 0x7F00007Fu);
}

// A canvas drawn again keeps its memory, labels included; what it records is what a fresh
// canvas would, whether the labels grow, shrink, come or go.
TEST(Canvas, DrawnAgainItRecordsWhatAFreshOneWould) {
    const std::vector<std::vector<std::wstring>> pictures{
        {L"已赚 175.00 rmb", L"+1"}, {L"已赚 1000000000000.00 rmb"}, {}, {L"a", L"b", L"已赚 0.01 rmb"}, {L"+1", L"x"}};
    Canvas reused;
    for (const auto& labels : pictures) {
        reused.clear();
        Canvas fresh;
        for (Canvas* canvas : {&reused, &fresh}) {
            for (const std::wstring& label : labels) {
                canvas->rect(1, 2, 3, 4, 0x123456, 1);
                canvas->text(label, {5, 6, 7, 8}, 18, 1, true);
            }
        }
        EXPECT_EQ(reused.displayList(), fresh.displayList()) << labels.size();
    }
}

// A part is drawn as its operations would be, in their place among the others.
TEST(Canvas, APartDrawsItsOperationsInOrder) {
    static const DisplayList part = [] {
        Canvas canvas;
        canvas.rect(0, 0, 4, 4, 0x112233, 1);
        canvas.box(1, 1, 2, 1, 0x445566);
        return canvas.displayList();
    }();
    Canvas withPart;
    withPart.rect(2, 2, 80, 80, 0x0000FF, 0.5f);
    withPart.part(part);
    withPart.rect(3, 3, 1, 1, 0x00FF00, 0.5f);
    Canvas spelledOut;
    spelledOut.rect(2, 2, 80, 80, 0x0000FF, 0.5f);
    spelledOut.rect(0, 0, 4, 4, 0x112233, 1);
    spelledOut.box(1, 1, 2, 1, 0x445566);
    spelledOut.rect(3, 3, 1, 1, 0x00FF00, 0.5f);
    EXPECT_EQ(fills(withPart.displayList()), fills(spelledOut.displayList()));
    EXPECT_EQ(rasterized(withPart.displayList()).pixels, rasterized(spelledOut.displayList()).pixels);
}

} // namespace

TEST(ChangedPixels, TheSmallestRectangleAroundEveryDifference) {
    constexpr int width = 7;
    constexpr int height = 5;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changedAt; // x, y
        std::optional<PixelRect> rect;
    };
    const Case cases[] = {
        {"the same pixels", {}, std::nullopt},
        {"one pixel", {{3, 2}}, PixelRect{3, 2, 4, 3}},
        {"both corners", {{0, 0}, {6, 4}}, PixelRect{0, 0, 7, 5}},
        {"a right edge in one row and a left one in another", {{6, 1}, {1, 3}}, PixelRect{1, 1, 7, 4}},
        {"the last pixel only", {{6, 4}}, PixelRect{6, 4, 7, 5}},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint32_t> before(width * height, 0x80102030u);
        std::vector<std::uint32_t> after = before;
        for (const auto& [x, y] : c.changedAt) after[static_cast<std::size_t>(y * width + x)] ^= 0x01000000u;
        EXPECT_EQ(changedPixels(before.data(), after.data(), width, height), c.rect) << c.what;
    }
}

TEST(ChangedPixels, LooksOnlyWithinTheRectangleGiven) {
    constexpr int width = 7;
    std::vector<std::uint32_t> before(width * 5, 0);
    std::vector<std::uint32_t> after = before;
    after[1 * width + 1] = 1; // outside
    after[3 * width + 4] = 1; // inside
    EXPECT_EQ(changedPixels(before.data(), after.data(), width, PixelRect{2, 2, 6, 5}), (PixelRect{4, 3, 5, 4}));
    EXPECT_EQ(changedPixels(before.data(), after.data(), width, PixelRect{2, 2, 2, 5}), std::nullopt) << "empty";
}

// The pet's frames as the window draws them: each drawn again only where it can differ from the
// one before, onto that one's pixels, and compared with the same frame drawn whole. Both scenes
// at three scales, tick by tick through the first seconds (the hoe, the "+1" rising and fading)
// and through the first catch at 20 s, the amount changing every few ticks.
TEST(ChangedArea, RedrawingOnlyThereGivesTheWholePicture) {
    constexpr std::pair<double, double> stretches[] = {{0, 4}, {19, 22.5}};
    for (const char* style : {"farm", "fishing"}) {
        for (const double scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(std::string(style) + " at scale " + std::to_string(scale));
            Picture redrawn = rasterized({}, scale);
            Picture whole = redrawn;
            std::optional<DisplayList> shown;
            for (const auto& [from, to] : stretches) {
                for (double elapsed = from; elapsed < to; elapsed += 0.033) {
                    const DisplayList picture = petList(style, elapsed, 175 + elapsed * 0.037);
                    const auto area = shown ? changedArea(*shown, picture, scale, redrawn.width, redrawn.height)
                                            : PixelRect{0, 0, redrawn.width, redrawn.height};
                    if (area) {
                        rasterizeAfresh(picture, scale, redrawn.pixels.data(), redrawn.width, redrawn.height, *area);
                    }
                    std::fill(whole.pixels.begin(), whole.pixels.end(), 0u);
                    rasterize(picture, scale, whole.pixels.data(), whole.width, whole.height);
                    ASSERT_EQ(redrawn.pixels, whole.pixels) << "at " << elapsed << " s";
                    shown = picture;
                }
            }
        }
    }
}

TEST(ChangedArea, NothingWhereTheListsAreTheSameAndEverythingEitherDraws) {
    const DisplayList farm = petList("farm", 3.3);
    EXPECT_EQ(changedArea(farm, farm, 1, petWidth, petHeight), std::nullopt);
    Canvas one;
    one.rect(10, 20, 5, 5, 0xFF0000, 1);
    Canvas other;
    other.rect(10, 20, 5, 5, 0xFF0000, 1);
    other.rect(100, 30, 10, 4, 0x00FF00, 1);
    EXPECT_EQ(changedArea(one.displayList(), other.displayList(), 1, petWidth, petHeight),
              (PixelRect{100, 30, 110, 34}))
        << "an operation only one list has";
    EXPECT_EQ(changedArea(other.displayList(), one.displayList(), 2, petWidth * 2, petHeight * 2),
              (PixelRect{200, 60, 220, 68}))
        << "the other way round, at twice the size";
    Canvas moved;
    moved.rect(12, 20, 5, 5, 0xFF0000, 1);
    EXPECT_EQ(changedArea(one.displayList(), moved.displayList(), 1, petWidth, petHeight), (PixelRect{10, 20, 17, 25}))
        << "where it was and where it is";
}
