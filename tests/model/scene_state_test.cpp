/*
 * Checks how an instant in Beijing time, read against the settings and the known days, becomes a
 * scene state, and how a state then leads to a clip, a frame and a rising coin. The first tests
 * start from one office week and compare the state on both sides of each boundary. The later ones
 * need no clock: they build packs and clips by hand and ask for the state shown, the frame or the
 * coin's age. Units differ: settings count minutes of the day, overtime and instants seconds,
 * frames milliseconds, elapsed times seconds.
 */
#include "model/scene_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Minutes after midnight, the unit of the settings: at(18) is 1080. The overtime periods below are
// in seconds and so don't use it.
constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }

// The time of day is passed on as seconds since midnight, so 08:59:59 becomes 32399, one second
// short of the shift's start at 32400.
std::uint64_t beijing(CivilDate date, int hour, int minute, int second = 0) {
    return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60 + second);
}

// Monday to Friday with the calendar, 09:00-18:00 with lunch 12:00-13:00, paid on the 13th.
Settings office() {
    Settings settings;
    settings.wage = 360;
    settings.start = at(9);
    settings.end = at(18);
    settings.lunch = LunchBreak{at(12), at(13)};
    settings.payday = 13;
    // Adds the weekdays and the calendar; without them a Saturday would count as a working day and
    // the rest cases would fail.
    return withFirstUseWeek(settings);
}

constexpr CivilDate wednesday{2026, 5, 13}; // payday
constexpr CivilDate thursday{2026, 5, 14};
constexpr CivilDate friday{2026, 5, 15};
constexpr CivilDate saturday{2026, 5, 16};

// One row of a table: a Beijing date and time, and the state expected then. The text is printed
// when the row fails.
struct Instant {
    const char* what;
    CivilDate date;
    int hour;
    int minute;
    int second;
    SceneState state;
};

void expectStates(const Settings& settings, KnownDays known, std::span<const Instant> instants) {
    for (const Instant& i : instants)
        EXPECT_EQ(sceneStateAt(settings, known, beijing(i.date, i.hour, i.minute, i.second)), i.state) << i.what;
}

// An overtime period without an end is still running and shows as overtime up to midnight. One
// with an end never does, not even at 10:30 inside Saturday's 10:00 to 11:00.
TEST(SceneState, WhatTheWorkingWeekIsDoingAtAnInstant) {
    // Overtime on Thursday from 19:00, still running; on Saturday from 10:00 to 11:00.
    const OvertimePeriod overtime[] = {{20260514, 19 * 3600, {}}, {20260516, 10 * 3600, 11 * 3600}};
    // Spans include their first second and exclude their end: 17:59:59 is working, 18:00:00 is
    // after. Payday takes the place of working only, so lunch and the hours around the shift look
    // the same on that day.
    const Instant instants[] = {
        {"a working day before its shift", thursday, 8, 59, 59, SceneState::before},
        {"its shift's first second", thursday, 9, 0, 0, SceneState::working},
        {"the last second before lunch", thursday, 11, 59, 59, SceneState::working},
        {"lunch's first second", thursday, 12, 0, 0, SceneState::lunch},
        {"lunch's last second", thursday, 12, 59, 59, SceneState::lunch},
        {"after lunch", thursday, 13, 0, 0, SceneState::working},
        {"the shift's last second", thursday, 17, 59, 59, SceneState::working},
        {"its end", thursday, 18, 0, 0, SceneState::after},
        {"overtime running", thursday, 19, 0, 0, SceneState::overtime},
        {"overtime running to midnight", thursday, 23, 59, 59, SceneState::overtime},
        {"payday's shift", wednesday, 10, 0, 0, SceneState::payday},
        {"payday's lunch", wednesday, 12, 30, 0, SceneState::lunch},
        {"payday before its shift", wednesday, 8, 0, 0, SceneState::before},
        {"payday after its shift", wednesday, 18, 30, 0, SceneState::after},
        {"a day off", saturday, 9, 30, 0, SceneState::rest},
        {"overtime that has ended on a day off", saturday, 11, 0, 0, SceneState::rest},
        {"no overtime inside a period that has ended", saturday, 10, 30, 0, SceneState::rest},
        {"a working day's midnight", friday, 0, 0, 0, SceneState::before},
    };
    // Only the third part of the known days is filled, the overtime; the other two stay empty.
    expectStates(office(), {{}, {}, overtime}, instants);
}

TEST(SceneState, WithoutAPaydayThereIsNone) {
    Settings settings = office();
    settings.payday.reset();
    EXPECT_EQ(sceneStateAt(settings, {}, beijing(wednesday, 10, 0)), SceneState::working);
}

// The 16th is a Saturday, so the payday moves back one day to Friday the 15th, and Saturday itself
// stays a rest day.
TEST(SceneState, APaydayOnADayOffComesOnTheWorkingDayBefore) {
    Settings settings = office();
    settings.payday = 16; // Saturday: paid on Friday
    EXPECT_EQ(sceneStateAt(settings, {}, beijing(friday, 10, 0)), SceneState::payday);
    EXPECT_EQ(sceneStateAt(settings, {}, beijing(saturday, 10, 0)), SceneState::rest);
}

// The shift runs from 22:00 to 06:00, so its end is a smaller number than its start and needs the
// overnight flag. Saturday at 01:00 is Friday's shift, and the rest of Saturday stays "after"
// because that shift ended on it. Sunday had no shift ending on it and is rest. Thursday at
// 21:59:59 is after Wednesday's shift, while Monday at 21:00, with no shift the night before, is
// before its own.
TEST(SceneState, ANightShiftBelongsToTheDayItStarts) {
    Settings settings = office();
    settings.start = at(22);
    settings.end = at(6);
    settings.overnight = true;
    settings.lunch = LunchBreak{at(2), at(3)};
    settings.payday.reset();
    const Instant instants[] = {
        {"Friday's shift on Saturday morning", saturday, 1, 0, 0, SceneState::working},
        {"its break after midnight", saturday, 2, 30, 0, SceneState::lunch},
        {"once it has ended on Saturday", saturday, 6, 0, 0, SceneState::after},
        {"Saturday evening, a day off", saturday, 22, 30, 0, SceneState::after},
        {"Sunday, a day off", {2026, 5, 17}, 12, 0, 0, SceneState::rest},
        {"Monday before its night shift", {2026, 5, 18}, 21, 0, 0, SceneState::before},
        {"Thursday evening, after Wednesday's shift", thursday, 21, 59, 59, SceneState::after},
    };
    expectStates(settings, {}, instants);
}

// Overtime and payday fall back straight to working. Lunch, before and after try rest first and
// then working. Each pack below adds one clip to the one before it, so every column shows what
// that clip changes.
TEST(SceneState, EachStateFallsBackToAClipThePackHas) {
    ScenePack onlyWorking;
    onlyWorking.clips[0] = SceneClip{"w.png", {100}, {}, 1};
    ScenePack withRest = onlyWorking;
    withRest.clips[static_cast<std::size_t>(SceneState::rest)] = SceneClip{"r.png", {100}, {}, 2};
    ScenePack withLunch = withRest;
    withLunch.clips[static_cast<std::size_t>(SceneState::lunch)] = SceneClip{"l.png", {100}, {}, 3};
    using enum SceneState;
    // The state asked for, then the state expected from each of the three packs.
    struct Case {
        SceneState state;
        SceneState onlyWorking;
        SceneState withRest;
        SceneState withLunch;
    };
    const Case cases[] = {
        {working, working, working, working}, {overtime, working, working, working},
        {payday, working, working, working},  {lunch, working, rest, lunch},
        {before, working, rest, rest},        {after, working, rest, rest},
        {rest, working, rest, rest},
    };
    for (const Case& c : cases) {
        const auto name = sceneStateKeys[static_cast<std::size_t>(c.state)];
        EXPECT_EQ(stateShown(onlyWorking, c.state), c.onlyWorking) << name;
        EXPECT_EQ(stateShown(withRest, c.state), c.withRest) << name;
        EXPECT_EQ(stateShown(withLunch, c.state), c.withLunch) << name;
    }
    // Working is the last resort, so a pack without that clip has nothing to show and yields no
    // state.
    EXPECT_EQ(stateShown(ScenePack{}, lunch), std::nullopt) << "no working clip";
}

// Frames of 100, 200 and 300 ms start at 0, 100 and 300 ms, and the loop begins again at 600.
TEST(SceneState, TheFrameWhoseHalfOpenSpanHoldsTheTimeInTheLoop) {
    const SceneClip clip{"w.png", {100, 200, 300}, {}, 1};
    EXPECT_EQ(clipLength(clip), 600);
    struct Case {
        double elapsed;
        int frame;
    };
    // The pair around 0.1 s fixes the rounding to whole microseconds: 99999.4 stays in frame 0,
    // 99999.5 becomes 100000 and opens frame 1. 6000.3 s is 10000 loops and 0.3 s, hence frame 2.
    // Negative, NaN and hugely large times give frame 0.
    const Case cases[] = {
        {0, 0},   {0.0999994, 0}, {0.0999995, 1}, {0.1, 1},          {0.3, 2},   {0.5999, 2},    {0.6, 0},
        {0.7, 1}, {6000.3, 2},    {-1, 0},        {std::nan(""), 0}, {1e300, 0}, {6e8 + 0.1, 1}, {-0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(clipFrameAt(clip, c.elapsed), c.frame) << c.elapsed;
    EXPECT_EQ(clipFrameAt(SceneClip{"w.png", {40}, {}, 1}, 12.34), 0) << "one frame";
}

// Coin frames are numbered from 1, so {1, 2} rise at 0 and 1.0 s of each loop.
TEST(SceneState, ACoinRisesAtTheStartOfEachCoinFrameAfterThePetIsShown) {
    // Frames of 1 s, 0.2 s and 0.3 s, a loop of 1.5 s; coins on the first two.
    const SceneClip clip{"w.png", {1000, 200, 300}, {1, 2}, 1};
    struct Case {
        double elapsed;
        std::optional<double> age;
    };
    // The first frame's coin doesn't rise when the pet is first shown, only from the second loop
    // on, at 1.5 s. A coin lives for less than 0.6 s: the one from 1.5 s is still there at 2.0999
    // and gone at 2.1.
    const Case cases[] = {
        {0, {}},    {0.5, {}},        {1.0, 0.0}, {1.1, 0.1}, {1.3, 0.3}, {1.5, 0.0}, {1.5999, 0.0999},
        {2.0, 0.5}, {2.0999, 0.5999}, {2.1, {}},  {2.5, 0.0}, {3.2, 0.2}, {-1, {}},
    };
    for (const Case& c : cases) {
        const auto age = clipCoinAge(clip, c.elapsed);
        // Must stop here on a mismatch, since the comparison below reads the expected age, which
        // may be empty.
        ASSERT_EQ(age.has_value(), c.age.has_value()) << c.elapsed;
        if (age) {
            EXPECT_NEAR(*age, *c.age, 1e-9) << c.elapsed;
        }
    }
    // A coin on the last frame still rises into the next loop's start.
    const SceneClip last{"w.png", {100, 100}, {2}, 1};
    // The coin rose at 0.1 s, so its age at 0.25 s is 0.15. An absent age becomes -1 and fails the
    // check.
    EXPECT_NEAR(clipCoinAge(last, 0.25).value_or(-1), 0.15, 1e-9);
    EXPECT_NEAR(clipCoinAge(last, 0.35).value_or(-1), 0.05, 1e-9) << "and rises anew on its own frame";
    EXPECT_EQ(clipCoinAge(last, 0.05), std::nullopt) << "before the first one rose";
    EXPECT_EQ(clipCoinAge(SceneClip{"w.png", {100}, {}, 1}, 0.05), std::nullopt) << "no coin frames";
}

} // namespace
