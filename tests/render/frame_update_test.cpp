#include "render/frame_update.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "picture.h"
#include "render/pet.h"
#include "render/raster.h"

namespace {

// What the screen shows of a frame: only what the pushes took there.
class Screen {
public:
    explicit Screen(double scale) : frame_(rasterized({}, scale)), screen_(frame_) {}

    // Shows the picture through the update and pushes what it says; what it said.
    std::optional<FrameUpdate::Push> show(FrameUpdate& update, const DisplayList& picture, double scale,
                                          std::uint8_t alpha = 255, bool pushSucceeds = true) {
        auto push = update.show(picture, scale, alpha, frame_.pixels.data());
        if (push) {
            if (pushSucceeds) {
                copyPixels(frame_.pixels.data(), screen_.pixels.data(), frame_.width,
                           push->changed.value_or(PixelRect{0, 0, frame_.width, frame_.height}));
            }
            update.pushed(pushSucceeds);
        }
        return push;
    }
    const Picture& frame() const { return frame_; }
    const std::vector<std::uint32_t>& shown() const { return screen_.pixels; }

private:
    Picture frame_;
    Picture screen_;
};

// Tick by tick through the busiest seconds of both scenes, the amount growing: after every tick
// the screen holds exactly the picture drawn whole, though only changed rectangles went there.
TEST(FrameUpdate, TheScreenAlwaysHoldsThePictureDrawnWhole) {
    constexpr std::pair<double, double> stretches[] = {{0, 1.6}, {19.9, 21}};
    for (const char* style : {"farm", "fishing"}) {
        for (const double scale : {1.0, 1.5}) {
            SCOPED_TRACE(std::string(style) + " at scale " + std::to_string(scale));
            Screen screen(scale);
            FrameUpdate update;
            ASSERT_TRUE(update.resize(screen.frame().width, screen.frame().height));
            int partial = 0;
            for (const auto& [from, to] : stretches) {
                for (double elapsed = from; elapsed < to; elapsed += 0.033) {
                    const DisplayList picture = petList(style, elapsed, 175 + elapsed * 0.037);
                    const auto push = screen.show(update, picture, scale);
                    partial += push && push->changed ? 1 : 0;
                    ASSERT_EQ(screen.shown(), rasterized(picture, scale).pixels) << "at " << elapsed << " s";
                }
            }
            EXPECT_GT(partial, 10) << "most pushes take only what changed";
        }
    }
}

// The same with the scene drawn lower under the lines of the month and payday, the countdown
// coming and going: what moved lower is found changed wherever it was and is.
TEST(FrameUpdate, AShiftedSceneIsUpdatedWhereverItsPartsMove) {
    PetLines lines;
    lines.monthLine = true;
    lines.paydayLine = true;
    lines.paydayIn = 3;
    Screen screen(1.0);
    FrameUpdate update;
    ASSERT_TRUE(update.resize(screen.frame().width, screen.frame().height));
    for (double elapsed = 19.9; elapsed < 21; elapsed += 0.033) {
        lines.countdownSlot = static_cast<int>(elapsed * 10) % 7 == 0;
        lines.month = 1000 + elapsed;
        Canvas canvas;
        renderPetWithLines(canvas, Scene::fishing, elapsed, PayShown{175.0, {}, {}}, lines);
        screen.show(update, canvas.displayList(), 1.0);
        ASSERT_EQ(screen.shown(), rasterized(canvas.displayList(), 1.0).pixels) << "at " << elapsed << " s";
    }
}

TEST(FrameUpdate, WholeAtFirstNothingForTheSamePictureWholeAfterAFailureOrAnotherOpacity) {
    Screen screen(1);
    FrameUpdate update;
    ASSERT_TRUE(update.resize(screen.frame().width, screen.frame().height));
    const DisplayList first = petList("farm", 0.3);
    const DisplayList later = petList("farm", 0.45);

    auto push = screen.show(update, first, 1);
    ASSERT_TRUE(push);
    EXPECT_FALSE(push->changed) << "the first picture goes whole";
    EXPECT_FALSE(screen.show(update, first, 1)) << "the screen already shows it";

    push = screen.show(update, later, 1, 255, false);
    ASSERT_TRUE(push);
    EXPECT_TRUE(push->changed) << "a new picture: only what changed";
    EXPECT_FALSE(update.showing()) << "a failed push leaves the screen unknown";
    push = screen.show(update, later, 1);
    ASSERT_TRUE(push) << "the same picture goes again after a failure";
    EXPECT_FALSE(push->changed) << "and whole";
    EXPECT_EQ(screen.shown(), rasterized(later, 1).pixels);

    update.forget(); // another opacity
    push = screen.show(update, later, 1, 204);
    ASSERT_TRUE(push);
    EXPECT_FALSE(push->changed);
    EXPECT_EQ(update.pushedAlpha(), 204);

    ASSERT_TRUE(update.resize(screen.frame().width, screen.frame().height));
    EXPECT_FALSE(update.showing()) << "a frame made anew shows nothing yet";
}

} // namespace
