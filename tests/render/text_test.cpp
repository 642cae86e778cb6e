// Outlined text: the face order, where the ink of a label lands in its box, its two colours
// and its opacity, and that reusing a rendered label gives the same pixels as rendering it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "case_name.h"
#include "picture.h"
#include "render/raster.h"
#include "render/text.h"

namespace {

struct FamilyCase {
    std::set<std::wstring> installed;
    std::wstring chosen;
};

// The installed family names, which are plain ASCII.
void PrintTo(const FamilyCase& c, std::ostream* out) {
    std::string names;
    for (const std::wstring& family : c.installed) {
        if (!names.empty()) names += ", ";
        for (const wchar_t letter : family) names += static_cast<char>(letter);
    }
    *out << (names.empty() ? "nothing" : names) << " installed";
}

class TextFamily : public testing::TestWithParam<FamilyCase> {};

TEST_P(TextFamily, PrefersYaHeiThenNotoThenSegoe) {
    const auto& installed = GetParam().installed;
    const auto has = [&](std::wstring_view name) { return installed.contains(std::wstring(name)); };
    EXPECT_EQ(textFamily(has), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Text, TextFamily,
                         testing::Values(FamilyCase{{L"Microsoft YaHei", L"Noto Sans CJK SC", L"Segoe UI"},
                                                    L"Microsoft YaHei"},
                                         FamilyCase{{L"Microsoft YaHei"}, L"Microsoft YaHei"},
                                         FamilyCase{{L"Noto Sans CJK SC", L"Segoe UI"}, L"Noto Sans CJK SC"},
                                         FamilyCase{{L"Segoe UI"}, L"Segoe UI"}, FamilyCase{{}, L"Segoe UI"}),
                         NamedAsPrinted());

// A face is installed only under its own name, not under any name the font system would
// substitute it for; the build's dependencies install "Noto Sans CJK SC".
TEST(Text, FindsOnlyFamiliesThatAreThere) {
    EXPECT_TRUE(fontFamilyInstalled(L"Noto Sans CJK SC"));
    EXPECT_FALSE(fontFamilyInstalled(L"Brindlework Missing Face"));
}

// The smallest rectangle holding every pixel that is not transparent.
struct Ink {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1; // exclusive
    int bottom = -1;
};

Ink inkOf(const Picture& picture) {
    Ink ink;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != 0) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return ink;
}

Picture text(const std::wstring& label, RectF box, float opacity, bool centred, double scale = 1) {
    Canvas canvas;
    canvas.text(label, box, 18, opacity, centred);
    return rasterized(canvas.displayList(), scale);
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

const std::wstring label = L"已赚 175.00 rmb";
constexpr RectF labelBox{28, 12, 230, 28};

TEST(Text, LabelIsCreamInsideADarkOutline) {
    const Picture picture = text(label, labelBox, 1, true);
    int cream = 0;
    int dark = 0;
    for (const std::uint32_t pixel : picture.pixels) {
        cream += near(pixel, opaque(textFill), 2);
        dark += near(pixel, opaque(textOutline), 2);
    }
    EXPECT_GT(cream, 150);
    EXPECT_GT(dark, 150);
}

TEST(Text, CentredLabelSitsInTheMiddleOfItsBox) {
    const Ink ink = inkOf(text(label, labelBox, 1, true));
    const int middle = (ink.left + ink.right) / 2;
    EXPECT_NEAR(middle, 28 + 230 / 2, 3);
    EXPECT_GE(ink.top, 12 - 2);
    EXPECT_LE(ink.bottom, 12 + 28 + 2);
    EXPECT_GT(ink.right - ink.left, 100) << "the whole label, not a part of it";
    EXPECT_LT(ink.right - ink.left, 200);
}

TEST(Text, NearAlignedTextStartsAtTheLeftOfItsBox) {
    const Ink ink = inkOf(text(L"+1", {201, 100, 49, 28}, 1, false));
    EXPECT_GE(ink.left, 201 - 2);
    EXPECT_LE(ink.left, 201 + 8);
    EXPECT_LT(ink.right, 201 + 30);
    EXPECT_GE(ink.top, 100 - 2);
    EXPECT_LE(ink.bottom, 100 + 28 + 2);
}

TEST(Text, ScaleTwoDrawsItTwiceAsLarge) {
    const Ink one = inkOf(text(label, labelBox, 1, true, 1));
    const Ink two = inkOf(text(label, labelBox, 1, true, 2));
    EXPECT_NEAR(two.right - two.left, 2 * (one.right - one.left), 3);
    EXPECT_NEAR(two.bottom - two.top, 2 * (one.bottom - one.top), 3);
    EXPECT_NEAR(two.left, 2 * one.left, 3);
    EXPECT_NEAR(two.top, 2 * one.top, 3);
}

// Stroke and fill are each drawn at the faded alpha, the fill over the stroke.
TEST(Text, FadedTextIsTranslucentThroughout) {
    const Picture picture = text(L"+1", {201, 100, 49, 28}, 145 / 255.0f + 0.001f, false);
    std::uint32_t highest = 0;
    for (const std::uint32_t pixel : picture.pixels) highest = std::max(highest, alphaOfPixel(pixel));
    EXPECT_GE(highest, 200u);
    EXPECT_LE(highest, 210u);
    EXPECT_EQ(inkOf(text(L"+1", {201, 100, 49, 28}, 0, false)).right, -1) << "opacity 0 draws nothing";
}

TEST(Text, MovedByWholePixelsItIsTheSamePixelsMoved) {
    const Picture high = text(L"+1", {201, 100, 49, 28}, 1, false);
    const Picture low = text(L"+1", {201, 110.4f, 49, 28}, 1, false);
    for (int y = 90; y < 140; ++y)
        for (int x = 190; x < 260; ++x) ASSERT_EQ(low.at(x, y + 10), high.at(x, y)) << x << "," << y;
}

TEST(Text, ALabelDrawnAgainAfterManyOthersIsUnchanged) {
    const Picture first = text(label, labelBox, 1, true);
    for (int i = 0; i < 12; ++i) {
        const Picture other = text(L"已赚 " + std::to_wstring(i) + L".00 rmb", labelBox, 1, true);
        ASSERT_NE(other.pixels, first.pixels) << i;
    }
    EXPECT_EQ(text(label, labelBox, 1, true).pixels, first.pixels);
}

// Layers are reused across places, so whatever else the glyph pixels depend on must keep two
// labels apart: each of these, drawn right after the first in the same place, looks different.
struct LayerKeyCase {
    const char* differs;
    TextOp text;
};

class TextLayerKey : public testing::TestWithParam<LayerKeyCase> {};

TEST_P(TextLayerKey, ALabelDifferingInItGetsPixelsOfItsOwn) {
    const TextOp first{L"已赚 175.00 rmb", {28, 100, 230, 28}, 18, 255, true};
    const auto drawn = [](const TextOp& text) {
        Canvas canvas;
        canvas.text(text.label, text.box, text.size, text.alpha / 255.0f + 0.001f, text.centred);
        return rasterized(canvas.displayList()).pixels;
    };
    const auto firstPixels = drawn(first);
    EXPECT_NE(drawn(GetParam().text), firstPixels);
    EXPECT_EQ(drawn(first), firstPixels);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TextLayerKey,
    testing::Values(LayerKeyCase{"label", {L"已赚 175.01 rmb", {28, 100, 230, 28}, 18, 255, true}},
                    LayerKeyCase{"opacity", {L"已赚 175.00 rmb", {28, 100, 230, 28}, 18, 145, true}},
                    LayerKeyCase{"size", {L"已赚 175.00 rmb", {28, 100, 230, 28}, 13, 255, true}},
                    LayerKeyCase{"alignment", {L"已赚 175.00 rmb", {28, 100, 230, 28}, 18, 255, false}},
                    LayerKeyCase{"boxWidth", {L"已赚 175.00 rmb", {28, 100, 200, 28}, 18, 255, true}}),
    [](const auto& info) { return std::string(info.param.differs); });

TEST(Text, OverThePictureEdgeItIsClipped) {
    const Picture picture = text(L"+1", {250, 235, 49, 28}, 1, false);
    const Ink ink = inkOf(picture);
    EXPECT_GE(ink.left, 250 - 2);
    EXPECT_GE(ink.top, 235 - 2);
    EXPECT_EQ(ink.right, petWidth);
    EXPECT_EQ(ink.bottom, petHeight);
}

TEST(Text, CompositesOverWhatIsThere) {
    Canvas canvas;
    canvas.rect(28, 12, 230, 28, 0x0000FF, 1);
    canvas.text(label, labelBox, 18, 1, true);
    const Picture picture = rasterized(canvas.displayList());
    int blue = 0;
    int cream = 0;
    for (int y = 12; y < 40; ++y)
        for (int x = 28; x < 258; ++x) {
            blue += picture.at(x, y) == opaque(0x0000FF);
            cream += near(picture.at(x, y), opaque(textFill), 2);
            ASSERT_EQ(alphaOfPixel(picture.at(x, y)), 255u);
        }
    EXPECT_GT(blue, 1000);
    EXPECT_GT(cream, 300);
}

} // namespace
