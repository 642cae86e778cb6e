#include "model/pace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/animation.h"

namespace {

TEST(PaceSceneTime, EachPaceDrawsItsMomentOfTheScene) {
    struct Case {
        const char* what;
        Pace pace;
        double elapsed;
        double drawn;
    };
    const Case cases[] = {
        {"smooth: the moment itself", Pace::smooth, 20.537, 20.537},
        {"eco: the eighth it falls in", Pace::eco, 20.537, 20.5},
        {"eco: on an eighth", Pace::eco, 0.375, 0.375},
        {"eco: just before an eighth", Pace::eco, 0.3749, 0.25},
        {"eco: the start", Pace::eco, 0.1, 0},
        {"eco: a whole working day on", Pace::eco, 86399.99, 86399.875},
        {"still: the start, late in the day", Pace::still, 30000.7, 0},
        {"eco: a time no clock gives", Pace::eco, std::numeric_limits<double>::quiet_NaN(), 0},
        {"eco: before the start", Pace::eco, -3, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(paceSceneTime(c.pace, c.elapsed), c.drawn) << c.what;
}

// What the pace is for: no "+1" ever rises when still, and the eco pace shows the hoe's strike
// and its "+1" like the smooth pace, a little later at most.
TEST(PaceSceneTime, StillShowsNoRewardAndEcoKeepsTheStrike) {
    for (double t = 0; t < 45; t += 0.033) {
        HoeAnimation hoe;
        hoe.advance(paceSceneTime(Pace::still, t));
        ASSERT_FALSE(hoe.feedbackAge(paceSceneTime(Pace::still, t))) << t;
        ASSERT_FALSE(FishingSample(paceSceneTime(Pace::still, t)).rewardAge()) << t;
    }
    HoeAnimation hoe;
    const double strikeSeen = paceSceneTime(Pace::eco, 0.6);
    hoe.advance(strikeSeen);
    EXPECT_TRUE(hoe.feedbackAge(strikeSeen)) << "the strike at 0.48 s is drawn by 0.6 s";
}

TEST(PaceStep, TicksDrawOnlyWhenTheirStepChanges) {
    EXPECT_FALSE(paceStep(Pace::smooth, 12.3)) << "every tick may draw";
    EXPECT_EQ(paceStep(Pace::eco, 0.124), 0);
    EXPECT_EQ(paceStep(Pace::eco, 0.125), 1);
    EXPECT_EQ(paceStep(Pace::eco, 86400.0), 691200);
    EXPECT_EQ(paceStep(Pace::still, 0.999), 0);
    EXPECT_EQ(paceStep(Pace::still, 1.0), 1);
    EXPECT_EQ(paceStep(Pace::still, std::numeric_limits<double>::infinity()), 0);
    // Ticks 33 ms apart draw at most eight pictures a second at the eco pace and one when still.
    for (const auto& [pace, most] : {std::pair{Pace::eco, 8}, std::pair{Pace::still, 1}}) {
        int drawn = 0;
        std::optional<std::int64_t> last;
        for (int tick = 0; tick < 300; ++tick) {
            const auto step = paceStep(pace, 10 + tick * 0.033);
            if (step != last) ++drawn;
            last = step;
        }
        EXPECT_LE(drawn, most * 10 + 1);
        EXPECT_GE(drawn, most * 10 - 1);
    }
}

// A slower pace waits for its next step: a tick a moment after that draws a new picture.
TEST(PaceSecondsToNextStep, WaitUntilTheNextStepBegins) {
    struct Case {
        const char* what;
        Pace pace;
        double elapsed;
        std::optional<double> wait;
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"smooth: no steps, the timer's own period", Pace::smooth, 12.3, std::nullopt},
        {"eco: from the start", Pace::eco, 0, 0.125},
        {"eco: within an eighth", Pace::eco, 0.1, 0.025},
        {"eco: on an eighth, a whole one", Pace::eco, 0.375, 0.125},
        {"still: within a second", Pace::still, 2.25, 0.75},
        {"still: late in the day", Pace::still, 86399.5, 0.5},
        {"still: a time no clock gives", Pace::still, nan, 1},
        {"eco: before the start", Pace::eco, -3, 0.125},
    };
    for (const auto& c : cases) {
        const auto wait = paceSecondsToNextStep(c.pace, c.elapsed);
        ASSERT_EQ(wait.has_value(), c.wait.has_value()) << c.what;
        if (!wait) continue;
        EXPECT_NEAR(*wait, *c.wait, 1e-9) << c.what;
        if (std::isfinite(c.elapsed) && c.elapsed >= 0) {
            EXPECT_NE(paceStep(c.pace, c.elapsed + *wait + 0.001), paceStep(c.pace, c.elapsed)) << c.what;
        }
    }
}

} // namespace
