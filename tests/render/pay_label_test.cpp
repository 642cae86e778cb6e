// The label as the working week shows it: the amount as ever, the day-off label in its place,
// and the countdown line under it, over a scene that goes on animating.
#include <gtest/gtest.h>

#include <variant>

#include "picture.h"
#include "render/pet.h"

namespace {

DisplayList showing(const std::string& style, double elapsed, const PayShown& shown) {
    Canvas canvas;
    renderPetShowing(canvas, sceneNamed(style), elapsed, shown);
    return canvas.displayList();
}

// The list without its first `count` operations: the scene and whatever follows the label.
DisplayList after(DisplayList list, std::size_t count) {
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    return list;
}

TEST(PetShowing, AnAmountWithoutCountdownIsThePetAsEver) {
    for (const std::string style : {"farm", "fishing"}) {
        for (const double elapsed : {0.0, 0.54, 20.5}) {
            EXPECT_EQ(showing(style, elapsed, {175.0, {}, {}}), petList(style, elapsed)) << style << " " << elapsed;
        }
    }
}

TEST(PetShowing, ADayOffShowsTheRestLabelInTheAmountsPlaceWithTheCoinAndTheScene) {
    for (const std::string style : {"farm", "fishing"}) {
        const DisplayList list = showing(style, 0.54, {});
        ASSERT_GE(list.size(), 2u);
        EXPECT_EQ(list[0], DrawOp(TextOp{L"今日休息", {28, 12, 230, 28}, 18, 255, true})) << style;
        EXPECT_EQ(list[1], DrawOp(CoinOp{45, 15, 255})) << style;
        EXPECT_EQ(after(list, 1), after(petList(style, 0.54), 1)) << style << ": the coin and the scene as ever";
    }
    EXPECT_NE(showing("farm", 0.11, {}), showing("farm", 0.13, {})) << "the farmer goes on hoeing";
}

TEST(PetShowing, TheCountdownIsASmallerLineUnderTheLabel) {
    const DisplayList list = showing("farm", 0.54, {175.0, 9 * 3600, {}});
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[2], DrawOp(TextOp{L"距下班 9:00:00", {28, 40, 230, 20}, 13, 255, true}));
    DisplayList withoutLine = list;
    withoutLine.erase(withoutLine.begin() + 2);
    EXPECT_EQ(withoutLine, petList("farm", 0.54));
}

TEST(PetShowing, TheLinesAreDrawnWhereTheSceneLeavesRoom) {
    const Picture plain = rasterized(petList("fishing", 0));
    const Picture counting = rasterized(showing("fishing", 0, {175.0, 3600, {}}));
    const Picture resting = rasterized(showing("fishing", 0, {}));
    int countdownPixels = 0;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            const bool differs = counting.at(x, y) != plain.at(x, y);
            if (y >= 40 && y < 60) {
                countdownPixels += differs;
            } else {
                ASSERT_FALSE(differs) << "only the countdown's rows change, at " << x << "," << y;
            }
            if (y >= 60) {
                ASSERT_EQ(resting.at(x, y), plain.at(x, y)) << "the scene as ever, at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(countdownPixels, 200);
    EXPECT_EQ(plain.at(0, 45), 0u);
    EXPECT_EQ(resting.at(55, 26), opaque(0xFFBA21)) << "the coin";
}

TEST(CountdownText, HoursUnpaddedMinutesAndSecondsInTwoDigits) {
    const std::pair<std::int64_t, const wchar_t*> cases[] = {
        {1, L"距下班 0:00:01"},      {59, L"距下班 0:00:59"},     {60, L"距下班 0:01:00"},
        {3599, L"距下班 0:59:59"},   {3600, L"距下班 1:00:00"},   {32400, L"距下班 9:00:00"},
        {36000, L"距下班 10:00:00"}, {86399, L"距下班 23:59:59"}, {86400, L"距下班 24:00:00"},
        {0, L"距下班 0:00:00"},      {-5, L"距下班 0:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(countdownText(seconds), text) << seconds;
}

} // namespace
