#include "model/animation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

double distance(CellPoint a, CellPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(FishingSample, StagesOverTheCycle) {
    const std::pair<double, int> cases[] = {
        {0, 0},         {5, 0},     {19.999, 0},    {20, 1},      {20.179999, 1}, {20.18, 2},
        {20.379999, 2}, {20.38, 3}, {20.649999, 3}, {20.65, 4},   {21.049999, 4}, {21.05, 0},
        {39.999999, 0}, {40, 1},    {40.5, 3},      {20000.9, 4},
    };
    for (const auto& [elapsed, stage] : cases) EXPECT_EQ(FishingSample(elapsed).stage, stage) << elapsed;
}

TEST(FishingSample, NothingHappensUntilTimeHasPassed) {
    for (const double elapsed : {0.0, -1.0, -20.0, -1e300, 1e-7}) {
        const FishingSample sample(elapsed);
        EXPECT_EQ(sample.stage, 0) << elapsed;
        EXPECT_EQ(sample.lift(), 0) << elapsed;
        EXPECT_EQ(sample.hook().x, 65) << elapsed;
        EXPECT_EQ(sample.hook().y, 49) << elapsed;
        EXPECT_FALSE(sample.fish()) << elapsed;
        EXPECT_FALSE(sample.rewardAge()) << elapsed;
    }
    EXPECT_EQ(FishingSample(-5).elapsed, 0);
    EXPECT_EQ(FishingSample(-5).phase, 0);
}

TEST(FishingSample, AThousandCyclesKeepTheirBoundariesExactly) {
    for (int k = 1; k <= 1000; ++k) {
        const double t = 20.0 * k;
        const FishingSample start(t);
        ASSERT_EQ(start.stage, 1) << t;
        ASSERT_EQ(start.phase, 0) << t;
        const auto reward = FishingSample(t + 0.65).rewardAge();
        ASSERT_TRUE(reward) << t;
        ASSERT_EQ(*reward, 0) << t;
        ASSERT_FALSE(FishingSample(t + 0.75).fish()) << t;
        ASSERT_EQ(FishingSample(t + 1.05).stage, 0) << t;
    }
}

TEST(FishingSample, TheCatch) {
    const FishingSample lifted(20.09);
    ASSERT_TRUE(lifted.fish());
    EXPECT_EQ(lifted.fish()->x, lifted.hook().x); // the fish hangs on the hook
    EXPECT_EQ(lifted.fish()->y, lifted.hook().y);
    EXPECT_DOUBLE_EQ(lifted.lift(), 0.5);

    const FishingSample falling(20.515);
    ASSERT_TRUE(falling.fish());
    EXPECT_EQ(falling.fish()->y, 39.75);
    EXPECT_EQ(falling.hook().x, 44);
    EXPECT_EQ(falling.hook().y, 35);
    EXPECT_EQ(falling.lift(), 1);

    const FishingSample recast(20.75);
    EXPECT_NEAR(recast.hook().x, 54.5, 1e-8);
    EXPECT_NEAR(recast.hook().y, 30, 1e-8);
    EXPECT_FALSE(recast.fish());
    EXPECT_DOUBLE_EQ(recast.lift(), 0.5);

    const FishingSample resting(20.9);
    EXPECT_EQ(resting.stage, 4);
    EXPECT_EQ(resting.hook().x, 65);
    EXPECT_EQ(resting.hook().y, 49);
    EXPECT_EQ(resting.lift(), 0);
}

TEST(FishingSample, TheFallingFishReachesTheBucket) {
    const auto lastFall = FishingSample(20.65 - 0.000001).fish();
    ASSERT_TRUE(lastFall);
    EXPECT_LT(distance(*lastFall, CellPoint{44, 54}), 0.001);
    EXPECT_GT(distance(*lastFall, CellPoint{44, 54}), 0); // still falling
}

TEST(FishingSample, RewardShowsForSixTenthsOfASecondAfterTheLanding) {
    const std::pair<double, std::optional<double>> cases[] = {
        {19.65, std::nullopt}, {20.649999, std::nullopt}, {20.65, 0.0},
        {21.249999, 0.599999}, {21.25, std::nullopt},     {40.75, 0.1},
    };
    for (const auto& [elapsed, age] : cases) {
        const auto reward = FishingSample(elapsed).rewardAge();
        ASSERT_EQ(reward.has_value(), age.has_value()) << elapsed;
        if (age) {
            EXPECT_NEAR(*reward, *age, 1e-9) << elapsed;
        }
    }
    EXPECT_EQ(*FishingSample(20.65).rewardAge(), 0);
}

TEST(FishingSample, NoJumpAcrossStageBoundaries) {
    for (const double boundary : {20.18, 20.38, 20.65, 20.85, 21.05, 40.18, 40.65}) {
        const FishingSample before(boundary - 1e-5);
        const FishingSample at(boundary);
        EXPECT_LT(distance(before.hook(), at.hook()), 0.001) << boundary;
        EXPECT_LT(std::abs(before.lift() - at.lift()), 0.001) << boundary;
    }
}

TEST(FishingSample, HugeElapsedTimesStayInsideTheCycle) {
    for (const double elapsed : {1e12, 1e300, 1.7e302, 1e303, DBL_MAX}) {
        const FishingSample sample(elapsed);
        EXPECT_EQ(sample.elapsed, elapsed);
        EXPECT_GE(sample.phase, 0) << elapsed;
        EXPECT_LT(sample.phase, 20) << elapsed;
        EXPECT_GE(sample.stage, 0) << elapsed;
        EXPECT_LE(sample.stage, 4) << elapsed;
        EXPECT_TRUE(std::isfinite(sample.hook().x) && std::isfinite(sample.hook().y)) << elapsed;
    }
}

TEST(HoeAnimation, FreshLoopIsAtRest) {
    HoeAnimation hoe;
    EXPECT_EQ(hoe.frame, 0);
    EXPECT_EQ(hoe.lastImpact, -1);
    EXPECT_FALSE(hoe.impactTime);
    for (const double t : {0.0, -1.0, -1e300}) {
        EXPECT_FALSE(hoe.advance(t)) << t;
        EXPECT_EQ(hoe.frame, 0) << t;
        EXPECT_FALSE(hoe.feedbackAge(t)) << t;
    }
}

TEST(HoeAnimation, EightFramesOfTwelveHundredthsWithOneImpactPerLoop) {
    HoeAnimation hoe;
    hoe.start = 100;
    int impacts = 0;
    for (int l = 0; l <= 24; ++l) {
        const bool impact = hoe.advance(100 + 0.12 * l);
        impacts += impact ? 1 : 0;
        EXPECT_EQ(hoe.frame, l % 8) << l;
        EXPECT_EQ(impact, l % 8 == 4) << l;
    }
    EXPECT_EQ(impacts, 3);
}

TEST(HoeAnimation, OnlyTheLatestImpactIsReportedAfterDroppedTicks) {
    HoeAnimation hoe;
    hoe.start = 10;
    EXPECT_FALSE(hoe.advance(10.35));
    EXPECT_EQ(hoe.frame, 2);
    EXPECT_FALSE(hoe.impactTime);
    EXPECT_TRUE(hoe.advance(10.61));
    EXPECT_EQ(hoe.feedbackAge(10.61), 0.13);
    EXPECT_FALSE(hoe.advance(10.61));

    EXPECT_FALSE(hoe.advance(106.3));
    EXPECT_EQ(hoe.lastImpact, 99);
    EXPECT_NEAR(*hoe.impactTime, 105.52, 1e-9);
    EXPECT_FALSE(hoe.feedbackAge(106.3));
    EXPECT_FALSE(hoe.advance(106.31)); // the impacts skipped in between are gone for good
}

TEST(HoeAnimation, ImpactsLandOnTheirExactTimes) {
    const std::pair<double, std::int64_t> cases[] = {{0.48, 0}, {9.12, 9}, {11.04, 11}, {69.6, 72}};
    for (const auto& [t, index] : cases) {
        HoeAnimation hoe;
        EXPECT_TRUE(hoe.advance(t)) << t;
        EXPECT_EQ(hoe.lastImpact, index) << t;
        EXPECT_EQ(hoe.feedbackAge(t), 0.0) << t;
        EXPECT_EQ(hoe.frame, 4) << t;
    }
}

TEST(HoeAnimation, FeedbackAgeLastsSixTenthsOfASecond) {
    HoeAnimation hoe;
    EXPECT_TRUE(hoe.advance(0.5));
    const std::pair<double, std::optional<double>> cases[] = {
        {0.479999, std::nullopt}, {0.48, 0.0}, {0.5, 0.02}, {1.079999, 0.599999}, {1.08, std::nullopt},
    };
    for (const auto& [t, age] : cases) {
        const auto feedback = hoe.feedbackAge(t);
        ASSERT_EQ(feedback.has_value(), age.has_value()) << t;
        if (age) {
            EXPECT_NEAR(*feedback, *age, 1e-9) << t;
        }
    }
}

TEST(HoeAnimation, LongRunsKeepTheirFrames) {
    const std::pair<double, int> cases[] = {
        {1e6, 5},          // 8333333 steps of 0.12 s
        {86400 * 30.0, 0}, // 21600000 steps
    };
    for (const auto& [t, frame] : cases) {
        HoeAnimation hoe;
        hoe.advance(t);
        EXPECT_EQ(hoe.frame, frame) << t;
    }
}

TEST(HoeAnimation, HugeElapsedTimesAreWellDefined) {
    for (const double t : {1e18, 1e19, 1e300, 1e303, DBL_MAX}) {
        HoeAnimation hoe;
        hoe.advance(t);
        EXPECT_GE(hoe.frame, 0) << t;
        EXPECT_LE(hoe.frame, 7) << t;
        EXPECT_GE(hoe.lastImpact, 0) << t;
        EXPECT_FALSE(hoe.advance(t)) << t; // nothing new at the same time
        hoe.feedbackAge(t);
    }
    HoeAnimation hoe;
    hoe.advance(1e300);
    EXPECT_EQ(hoe.lastImpact, INT64_MAX);
}

} // namespace
