// A pack's frame in the pet's picture: square blocks of whole device pixels at every scale, the
// frame of the state's clip at the moment, its "+1" coin, and the label and lines drawn over it.
#include <gtest/gtest.h>

#include <variant>

#include "picture.h"
#include "render/pet.h"
#include "render/raster.h"

namespace {

// Opaque pixels are the same premultiplied or not. Only halfWhite differs: white at alpha 0x80 is
// held with 0x80 in each channel as well.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t halfWhite = 0x80808080; // premultiplied

// Two 2 x 2 frames side by side: red, blue / blue, red; then white at half, clear / red, blue.
ArtSheet twoFrames() { return {"f.png", 4, 2, {red, blue, halfWhite, 0, blue, red, red, blue}}; }

// A pack of the two frames for `working` at 100 ms each, the second with a coin; scale 3, at (10, 20).
SceneArt packOfTwo() {
    SceneArt art;
    art.pack.scale = 3;
    art.pack.at = ScenePoint{10, 20};
    // Two durations in milliseconds make a cycle of 0.2 s, and the coin list counts frames from
    // one, so {2} is the frame that starts at 0.1 s, 0.3 s and so on.
    art.pack.clips[0] = SceneClip{"f.png", {100, 100}, {2}, 1};
    art.sheets.push_back(twoFrames());
    // Sheet 0, cut into frames of 2 x 2 art pixels. The first number is an index into `sheets`, so
    // the order of push_back matters.
    art.clips[0] = ClipArt{0, 2, 2};
    return art;
}

// The result points into `list`, so the list must outlive it; a list without art gives null.
const ArtOp* firstArt(const DisplayList& list) {
    for (const DrawOp& op : list)
        if (const auto* art = std::get_if<ArtOp>(&op)) return art;
    return nullptr;
}

// The device pixels of one art frame drawn alone, on a picture of `width` x `height`.
std::vector<std::uint32_t> drawn(const ArtOp& frame, double scale, int width, int height) {
    Canvas canvas;
    canvas.art(frame);
    // The buffer starts at 0, fully transparent, so a pixel the frame never touched reads back as
    // 0.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0);
    rasterize(canvas.displayList(), scale, pixels.data(), width, height);
    return pixels;
}

// An art pixel's side is scale x artScale rounded down, and what the rounding leaves over is split
// on both sides. At 1.5 and 3 with x = 2, the room starts at device column 3 and is 9 wide; two
// blocks of 4 take 8, and the half pixel left over on each side does not move the start, so left
// is 3. At 1.25 and 3 with x = 1, the blocks take 6 of 7.5 from 1.25, which puts left at 2.
TEST(PackFrame, ArtPixelsAreSquareBlocksOfWholeDevicePixelsCentredInTheirRoom) {
    const ArtSheet sheet = twoFrames();
    struct Case {
        const char* what;
        double scale;
        int artScale;
        float x;
        int left;  // the first device column of the frame
        int block; // device pixels a side of each art pixel
    };
    const Case cases[] = {
        {"96 dpi and 100 %: scale x scale", 1, 3, 1, 1, 3},
        {"scale 1", 1, 1, 1, 1, 1},
        {"150 %: 4.5 a side rounds down to 4, centred in 9", 1.5, 3, 2, 3, 4},
        {"125 %: 3.75 rounds down to 3, centred in 7 or 8", 1.25, 3, 1, 2, 3},
        {"150 % of 2 is exactly 3", 1.5, 2, 2, 3, 3},
        {"200 %", 2, 3, 1, 2, 6},
        {"300 % at 6", 3, 6, 0, 0, 18},
    };
    for (const Case& c : cases) {
        const ArtOp frame{sheet.pixels.data(), sheet.width, 2, 2, c.x, c.x, c.artScale};
        // Large enough for the biggest frame, two blocks of 18 from column 0, and for the empty
        // column and row read just after it.
        const int size = 80;
        const auto pixels = drawn(frame, c.scale, size, size);
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * size + x)]; };
        const int top = c.left; // the frame is placed at (x, x)
        // The checks read the ends of the blocks, so a block one pixel too small, too large or
        // shifted fails. With left 3 and block 4, red runs from column 3 to 6, blue from 7 to 10,
        // and column 11 is empty.
        EXPECT_EQ(at(c.left, top), red) << c.what;
        EXPECT_EQ(at(c.left + c.block - 1, top + c.block - 1), red) << c.what;
        EXPECT_EQ(at(c.left + c.block, top), blue) << c.what;
        EXPECT_EQ(at(c.left + 2 * c.block - 1, top), blue) << c.what;
        EXPECT_EQ(at(c.left, top + c.block), blue) << c.what;
        EXPECT_EQ(at(c.left + c.block, top + 2 * c.block - 1), red) << c.what;
        // A frame at column 0 has no column before it, and x = -1 would index outside the buffer.
        if (c.left > 0) {
            EXPECT_EQ(at(c.left - 1, top), 0u) << c.what << ": nothing left of it";
        }
        EXPECT_EQ(at(c.left + 2 * c.block, top), 0u) << c.what << ": nothing right of it";
        EXPECT_EQ(at(c.left, top + 2 * c.block), 0u) << c.what << ": nothing below it";
    }
}

TEST(PackFrame, PartlyTransparentArtIsDrawnOverWhatIsBeneath) {
    const ArtSheet sheet = twoFrames();
    Canvas canvas;
    canvas.rect(0, 0, 20, 20, 0x000000, 1);
    // Starting two pixels into the sheet selects the second frame. The row step stays the sheet's
    // width of 4, so the frame's rows are pixels 2 and 3, then 6 and 7.
    canvas.art({sheet.pixels.data() + 2, sheet.width, 2, 2, 0, 0, 1});
    const Picture picture = rasterized(canvas.displayList());
    // Premultiplied blending adds the art's 0x80 to black's 0 in each colour channel, while the
    // black beneath fills the alpha back up to 0xFF.
    EXPECT_EQ(picture.at(0, 0), 0xFF808080u) << "half white over black";
    EXPECT_EQ(picture.at(1, 0), 0xFF000000u) << "clear leaves black";
    EXPECT_EQ(picture.at(0, 1), red);
}

TEST(PackFrame, EachDeviceRowOfAnArtPixelBlendsOverWhatIsBeneathIt) {
    const ArtSheet sheet = twoFrames();
    Canvas canvas;
    // Black lies under device row 1 only. The top art pixels cover rows 0 to 2, so a rasterizer
    // that blended one row and copied it to the other two would fail here.
    canvas.rect(0, 1, 20, 1, 0x000000, 1);
    canvas.art({sheet.pixels.data() + 2, sheet.width, 2, 2, 0, 0, 3});
    const Picture picture = rasterized(canvas.displayList());
    EXPECT_EQ(picture.at(0, 0), halfWhite) << "over nothing";
    EXPECT_EQ(picture.at(0, 1), 0xFF808080u) << "over black";
    EXPECT_EQ(picture.at(2, 2), halfWhite) << "over nothing again";
    EXPECT_EQ(picture.at(3, 1), 0xFF000000u) << "clear over black";
    EXPECT_EQ(picture.at(5, 5), blue);
}

TEST(PackFrame, AFrameOnlyPartlyOnThePictureIsClipped) {
    const ArtSheet sheet = twoFrames();
    // Blocks of 3 from x = -1 put red in columns -1 to 1 and blue in 2 to 4. Rows 3 to 5 pass the
    // bottom of a 5 x 5 buffer, so drawing unclipped would write beyond its end.
    const auto pixels = drawn({sheet.pixels.data(), sheet.width, 2, 2, -1, 3, 3}, 1, 5, 5);
    EXPECT_EQ(pixels[3 * 5 + 0], red) << "the red pixel's last two columns";
    EXPECT_EQ(pixels[3 * 5 + 2], blue);
    EXPECT_EQ(pixels[4 * 5 + 4], blue) << "down to the last row";
}

TEST(PackPicture, TheStatesClipAtTheMomentWithItsCoinUnderTheLabel) {
    const SceneArt art = packOfTwo();
    Canvas first;
    renderPetWithLines(first, PackScene{&art, SceneState::lunch}, 0.05, PayShown{175.0, {}, {}}, PetLines{});
    const DisplayList& list = first.displayList();
    ASSERT_NE(firstArt(list), nullptr);
    EXPECT_EQ(*firstArt(list), (ArtOp{art.sheets[0].pixels.data(), 4, 2, 2, 10, 20, 3}))
        << "lunch falls back to working; its first frame at 0.05 s";
    EXPECT_TRUE(std::holds_alternative<ArtOp>(list.front())) << "the frame first, the label over it";

    Canvas second;
    // 0.35 s is 0.15 s into the second cycle of 0.2 s, inside the second frame.
    renderPetWithLines(second, PackScene{&art, SceneState::working}, 0.35, PayShown{175.0, {}, {}}, PetLines{});
    const DisplayList& withCoin = second.displayList();
    EXPECT_EQ(firstArt(withCoin)->pixels, art.sheets[0].pixels.data() + 2) << "the second frame at 0.35 s";
    // The coin rose at 0.3 s from the frame's top right, (10 + 6 - 20, 20) pulled in to the pet's left edge.
    const auto* coin = std::get_if<CoinOp>(&withCoin[1]);
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->x, 0);
    EXPECT_FLOAT_EQ(coin->y, 10);
    EXPECT_TRUE(std::holds_alternative<TextOp>(withCoin[2])) << "its +1";

    const Picture picture = rasterized(withCoin);
    EXPECT_EQ(picture.at(14, 24), opaque(0xFFBA21)) << "the coin over the frame's blue";
    EXPECT_EQ(picture.at(21, 24), 0u) << "right of both";
}

TEST(PackPicture, TheLabelIsDrawnOverAFrameWhereTheyMeet) {
    SceneArt art;
    // 40 x 33 art pixels at scale 6 cover 240 x 198 units from the corner, which takes in the
    // label's coin at (55, 25).
    art.pack.scale = 6;
    art.pack.at = ScenePoint{0, 0};
    art.pack.clips[0] = SceneClip{"f.png", {100}, {}, 1};
    art.sheets.push_back({"f.png", 40, 33, std::vector<std::uint32_t>(40 * 33, red)});
    art.clips[0] = ClipArt{0, 40, 33};
    Canvas canvas;
    renderPetWithLines(canvas, PackScene{&art, SceneState::working}, 0, PayShown{175.0, {}, {}}, PetLines{});
    const Picture picture = rasterized(canvas.displayList());
    EXPECT_EQ(picture.at(55, 25), opaque(0xFFBA21)) << "the label's coin over the frame";
    EXPECT_EQ(picture.at(5, 5), red);
}

TEST(PackPicture, LinesPastTheFirstMoveTheFrameDownAndNotTheLabel) {
    const SceneArt art = packOfTwo();
    PetLines lines;
    lines.countdownSlot = true;
    lines.monthLine = true;
    lines.paydayLine = true;
    Canvas canvas;
    renderPetWithLines(canvas, PackScene{&art, SceneState::working}, 0.05, PayShown{175.0, {}, {}}, lines);
    const Picture picture = rasterized(canvas.displayList());
    // (11, 21) is the middle of the frame's first red block when nothing moves it, since that
    // block covers 10 to 12 by 20 to 22.
    EXPECT_EQ(picture.at(11, 21 + 40), red) << "two lines past the first: 40 units lower";
    EXPECT_EQ(picture.at(11, 21), 0u);
    EXPECT_EQ(picture.at(55, 25), opaque(0xFFBA21)) << "the label's coin where it always is";
}

TEST(PackPicture, APackLoadedOnlyToBeCheckedDrawsNoFrame) {
    SceneArt art = packOfTwo();
    // The clip and the sheet's size stay set, as after a load that keeps sizes only, so the empty
    // pixels alone must stop the frame from being drawn.
    art.sheets[0].pixels.clear();
    Canvas canvas;
    renderPetWithLines(canvas, PackScene{&art, SceneState::working}, 0, PayShown{175.0, {}, {}}, PetLines{});
    EXPECT_EQ(firstArt(canvas.displayList()), nullptr);
}

TEST(PackPicture, OnlyTheFramesPixelsChangeFromFrameToFrame) {
    SceneArt art = packOfTwo();
    // Without this a coin would rise with the second frame at 0.1 s, and the changed area would
    // take in the coin and its text.
    art.pack.clips[0]->coinFrames.clear();
    Canvas before;
    Canvas after;
    renderPetWithLines(before, PackScene{&art, SceneState::working}, 0.05, PayShown{175.0, {}, {}}, PetLines{});
    renderPetWithLines(after, PackScene{&art, SceneState::working}, 0.15, PayShown{175.0, {}, {}}, PetLines{});
    EXPECT_NE(before.displayList(), after.displayList());
    const auto changed = changedArea(before.displayList(), after.displayList(), 1, petWidth, petHeight);
    ASSERT_TRUE(changed.has_value());
    // Left, top, then right and bottom just past the frame: 10 + 2 x 3 = 16 and 20 + 2 x 3 = 26.
    EXPECT_EQ(*changed, (PixelRect{10, 20, 16, 26}));
    Canvas again;
    renderPetWithLines(again, PackScene{&art, SceneState::working}, 0.06, PayShown{175.0, {}, {}}, PetLines{});
    // Art operations compare by pixel pointer, place and size, so both lists must come from the
    // same SceneArt. A copy's sheets would lie at other addresses.
    EXPECT_EQ(before.displayList(), again.displayList()) << "the same frame compares equal";
}

} // namespace
