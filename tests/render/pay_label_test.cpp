// The label as the working week shows it: the amount as ever, the day-off label in its place,
// and the countdown line under it, over a scene that goes on animating.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "picture.h"
#include "render/pet.h"
#include "render/raster.h"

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

namespace {

DisplayList withLines(double elapsed, const PayShown& shown, const PetLines& lines) {
    Canvas canvas;
    renderPetWithLines(canvas, Scene::farm, elapsed, shown, lines);
    return canvas.displayList();
}

// The lines switched on: the countdown's, the month's with its figure, payday's with its days.
PetLines switchedOn(bool countdown, std::optional<double> month, bool payday, std::optional<int> paydayIn,
                    bool mask = false) {
    PetLines lines;
    lines.countdownSlot = countdown;
    lines.monthLine = month.has_value();
    lines.month = month.value_or(0);
    lines.paydayLine = payday;
    lines.paydayIn = paydayIn;
    lines.mask = mask;
    return lines;
}

// The labels of a list and where each stands.
std::vector<std::pair<std::wstring, float>> labelsOf(const DisplayList& list) {
    std::vector<std::pair<std::wstring, float>> labels;
    for (const DrawOp& op : list) {
        if (const auto* text = std::get_if<TextOp>(&op)) labels.emplace_back(text->label, text->box.y);
    }
    return labels;
}

TEST(PetLines, TheCountdownsLineAloneIsThePetAsEver) {
    const PetLines countdownOnly = switchedOn(true, {}, false, {});
    for (const PayShown& shown : {PayShown{175.0, 3600, {}}, PayShown{175.0, {}, {}}, PayShown{}}) {
        EXPECT_EQ(withLines(0.54, shown, countdownOnly), showing("farm", 0.54, shown));
        EXPECT_EQ(petHeightFor(petLineCount(countdownOnly, false)), petHeight);
    }
}

// Each line past the first makes the pet 20 rows taller and draws the scene, its "+1" included,
// 20 rows lower; the lines keep their places, blank or not.
TEST(PetLines, EachLinePastTheFirstDrawsTheSceneTwentyRowsLower) {
    const PetLines all = switchedOn(true, 4152.81, true, 23);
    EXPECT_EQ(petHeightFor(petLineCount(all, false)), 290);
    const PayShown shown{302.81, 4332, {}};
    const DisplayList list = withLines(0.54, shown, all);
    const auto plusOne = labelsOf(showing("farm", 0.54, shown)).back();
    ASSERT_EQ(plusOne.first, L"+1");
    const std::vector<std::pair<std::wstring, float>> labels = {{L"已赚 302.81 rmb", 12},
                                                                {L"距下班 1:12:12", 40},
                                                                {L"本月已赚 4152.81 rmb", 60},
                                                                {L"距发薪 23 天", 80},
                                                                {L"+1", plusOne.second + 40}};
    EXPECT_EQ(labelsOf(list), labels);

    Canvas scene;
    farm(scene, 0.54);
    std::vector<Fill> lower = fills(scene.displayList());
    for (Fill& fill : lower) fill.area.y += 40;
    const std::vector<Fill> all_fills = fills(list);
    ASSERT_GE(all_fills.size(), lower.size());
    EXPECT_TRUE(std::equal(lower.begin(), lower.end(), all_fills.end() - static_cast<std::ptrdiff_t>(lower.size())));

    const PetLines blankCountdown = switchedOn(true, 1.0, false, {});
    EXPECT_EQ(labelsOf(withLines(0.54, PayShown{0.0, {}, {}}, blankCountdown))[1],
              (std::pair<std::wstring, float>{L"本月已赚 1.00 rmb", 60}))
        << "a countdown with nothing to count keeps its place";
    const PetLines monthOnly = switchedOn(false, 0.0, false, {});
    EXPECT_EQ(petHeightFor(petLineCount(monthOnly, false)), petHeight);
    EXPECT_EQ(petHeightFor(petLineCount(monthOnly, true)), 270) << "overtime adds its line while it runs";
}

TEST(PetLines, TheMaskHidesEveryMoneyFigureAndNothingElse) {
    struct Case {
        const char* what;
        PayShown shown;
        PetLines lines;
        std::vector<std::wstring> labels;
    };
    const PetLines masked = switchedOn(true, 123456.78, true, 0, true);
    const Case cases[] = {
        {"a working day",
         {9.99, 60, {}},
         masked,
         {L"已赚 **** rmb", L"距下班 0:01:00", L"本月已赚 **** rmb", L"今天发薪"}},
        {"a day off", {}, masked, {L"今日休息", L"本月已赚 **** rmb", L"今天发薪"}},
        {"overtime",
         {1234567.5, {}, 3723},
         masked,
         {L"已赚 **** rmb", L"加班 1:02:03", L"本月已赚 **** rmb", L"今天发薪"}},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> drawn;
        for (const auto& [label, y] : labelsOf(withLines(0, c.shown, c.lines))) drawn.push_back(label);
        EXPECT_EQ(drawn, c.labels) << c.what;
    }
}

} // namespace
