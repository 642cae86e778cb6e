// PNG files and the preview export, read back with an independent decoder: sizes, alpha,
// colours, the transparent background, the animation moments the preview is asked for, and
// the paths that cannot be written.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>

#include "model/settings.h"
#include "picture.h"
#include "png_decode.h"
#include "render/png.h"
#include "render/preview.h"

namespace {

namespace fs = std::filesystem;

class PngFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brindle-render-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::wstring file(const char* name) const { return (folder / name).wstring(); }

    static Scene style(const char* name) { return sceneNamed(name); }

    DecodedPng preview(const char* styleName, double elapsed, int scale = 1) const {
        const std::wstring path = file("preview.png");
        EXPECT_TRUE(exportPreview(path, style(styleName), elapsed, 175, scale));
        const auto decoded = decodePng(path);
        EXPECT_TRUE(decoded.has_value());
        return decoded.value_or(DecodedPng{});
    }

    fs::path folder;
};

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

TEST_F(PngFiles, KeepAlphaExactlyAndColoursUnpremultiplied) {
    // Premultiplied: opaque, 145 of gold, transparent, white, half-transparent red, black.
    const std::array<std::uint32_t, 6> pixels{0xFF123456, 0x91916A13, 0x00000000, 0xFFFFFFFF, 0x80400000, 0xFF000000};
    const std::array<std::uint32_t, 6> straightPixels{0xFF123456, 0x91FFBA21, 0x00000000,
                                                      0xFFFFFFFF, 0x80800000, 0xFF000000};
    ASSERT_TRUE(savePng(file("six.png"), pixels.data(), 3, 2));
    const auto decoded = decodePng(folder / "six.png");
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 3);
    ASSERT_EQ(decoded->height, 2);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        EXPECT_EQ(decoded->pixels[i] >> 24, straightPixels[i] >> 24) << i;
        if (straightPixels[i] >> 24) {
            EXPECT_TRUE(near(decoded->pixels[i], straightPixels[i], 1)) << i;
        }
    }
}

TEST_F(PngFiles, AreNotWrittenWhereTheyCannotBe) {
    const std::array<std::uint32_t, 4> pixels{};
    EXPECT_FALSE(savePng(L"", pixels.data(), 2, 2));
    EXPECT_FALSE(savePng(file("missing/folder.png"), pixels.data(), 2, 2));
    EXPECT_FALSE(fs::exists(folder / "missing"));
    EXPECT_FALSE(savePng(file("empty.png"), pixels.data(), 0, 2));
    EXPECT_FALSE(exportPreview(file("missing/preview.png"), style("farm"), 0.54, 175, 1));
    EXPECT_FALSE(exportPreview(L"", style("farm"), 0.54, 175, 1));
    EXPECT_FALSE(exportPreview(file("none.png"), style("farm"), 0.54, 175, 0));
    EXPECT_FALSE(fs::exists(folder / "none.png"));
}

TEST_F(PngFiles, DefaultFarmPreviewShowsTheStrikeAndItsCoin) {
    const DecodedPng png = preview("farm", 0.54);
    ASSERT_EQ(png.width, 260);
    ASSERT_EQ(png.height, 250);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{259, 0}, std::pair{0, 249}, std::pair{259, 249}})
        EXPECT_EQ(png.at(x, y) >> 24, 0u) << x << "," << y;
    EXPECT_EQ(png.at(177, 211), opaque(0x41291F)) << "soil flies at frame 4";
    EXPECT_EQ(png.at(203, 205), opaque(0xFFDC59)) << "the blade is in the soil";
    EXPECT_EQ(png.at(184, 171), opaque(0xFFBA21)) << "the +1 coin, opaque, at y 160";
    EXPECT_EQ(png.at(184, 169) >> 24, 255u);
    EXPECT_EQ(png.at(55, 26), opaque(0xFFBA21)) << "the label's coin";
    int cream = 0;
    for (int y = 12; y < 40; ++y)
        for (int x = 28; x < 258; ++x) cream += near(png.at(x, y), opaque(0xFFEBBA), 2);
    EXPECT_GT(cream, 300) << "the label";
}

TEST_F(PngFiles, FadedCoinKeepsAlpha145InTheFile) {
    const DecodedPng png = preview("farm", 0.96);
    EXPECT_EQ(png.at(184, 87) >> 24, 145u);
    EXPECT_TRUE(near(png.at(184, 87), 0x91FFBA21, 1));
}

TEST_F(PngFiles, FishingPreviewRestsBeforeTheFirstCatchAndCatchesAtTwentySeconds) {
    const DecodedPng resting = preview("fishing", 0.54);
    EXPECT_EQ(resting.at(205, 192), opaque(0xF6E3A4)) << "the float";
    EXPECT_EQ(resting.at(3 * 65 + 11, 3 * 27 + 48), opaque(0xD6DCC0)) << "the rod down, its tip at (65, 27)";
    EXPECT_EQ(resting.at(0, 0) >> 24, 0u);

    const DecodedPng catching = preview("fishing", 20.5);
    EXPECT_EQ(catching.at(146, 165), opaque(0x60A6A0)) << "the falling fish";
    EXPECT_EQ(catching.at(143, 154), opaque(0xD0D4C1)) << "the bare hook over the bucket";
}

TEST_F(PngFiles, ScaleTwoMakesEveryLogicalUnitTwoPixels) {
    const DecodedPng one = preview("farm", 0);
    const DecodedPng two = preview("farm", 0, 2);
    ASSERT_EQ(two.width, 520);
    ASSERT_EQ(two.height, 500);
    // Below the label only fills are drawn.
    for (int y = 50; y < 250; ++y)
        for (int x = 0; x < 260; ++x)
            for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                ASSERT_EQ(two.at(2 * x + dx, 2 * y + dy), one.at(x, y)) << x << "," << y;
}

} // namespace
