#include "model/working_week.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/earnings.h"

namespace {

constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }

// The system time of a Beijing wall-clock time.
std::uint64_t beijing(CivilDate date, int hour, int minute, int second = 0, std::uint64_t units = 0) {
    return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60 + second) + units;
}

// Monday to Friday with the calendar: the first-use week.
Settings office(double wage, int start, int end, bool overnight = false) {
    Settings settings;
    settings.wage = wage;
    settings.start = start;
    settings.end = end;
    settings.overnight = overnight;
    return withFirstUseWeek(settings);
}

Settings with(Settings settings, void (*change)(Settings&)) {
    change(settings);
    return settings;
}

constexpr std::optional<double> rest{};

struct Instant {
    const char* what;
    CivilDate date;
    int hour;
    int minute;
    int second;
    std::optional<double> amount;
};

void expectAmounts(const Settings& settings, std::span<const MarkedDay> userDays, std::span<const Instant> instants) {
    for (const auto& i : instants) {
        const PayShown shown = payShownAt(settings, {userDays, {}}, beijing(i.date, i.hour, i.minute, i.second));
        ASSERT_EQ(shown.amount.has_value(), i.amount.has_value()) << i.what;
        if (i.amount) {
            EXPECT_NEAR(*shown.amount, *i.amount, 1e-9) << i.what;
        }
        EXPECT_FALSE(shown.secondsLeft) << i.what;
    }
}

// 360 yuan for 09:00-18:00: 40 yuan an hour.
TEST(PayShownAt, WeekdaysWeekendsHolidaysAndMakeUpDays) {
    const Instant instants[] = {
        {"a Wednesday before the shift", {2026, 5, 6}, 8, 59, 59, 0.0},
        {"its start", {2026, 5, 6}, 9, 0, 0, 0.0},
        {"inside", {2026, 5, 6}, 13, 30, 0, 180.0},
        {"its end", {2026, 5, 6}, 18, 0, 0, 360.0},
        {"its last second", {2026, 5, 6}, 23, 59, 59, 360.0},
        {"a Saturday", {2026, 5, 16}, 12, 0, 0, rest},
        {"a Sunday at midnight", {2026, 5, 17}, 0, 0, 0, rest},
        {"National Day, a Thursday", {2026, 10, 1}, 12, 0, 0, rest},
        {"New Year's Day, a Thursday", {2026, 1, 1}, 18, 0, 0, rest},
        {"the Saturday worked before the Spring Festival", {2026, 2, 14}, 12, 0, 0, 120.0},
        {"the Saturday worked after National Day", {2026, 10, 10}, 18, 30, 0, 360.0},
        {"the Saturday worked after National Day, early", {2026, 10, 10}, 7, 0, 0, 0.0},
        {"National Day in a year the table does not know: a Tuesday", {2099, 10, 1}, 12, 0, 0, 120.0},
    };
    expectAmounts(office(360, at(9), at(18)), {}, instants);
}

TEST(PayShownAt, WithoutTheCalendarOnlyTheWeekdaysCount) {
    const Instant instants[] = {
        {"National Day, a Thursday", {2026, 10, 1}, 12, 0, 0, 120.0},
        {"the Saturday worked after it", {2026, 10, 10}, 12, 0, 0, rest},
    };
    expectAmounts(with(office(360, at(9), at(18)), [](Settings& s) { s.holidays = false; }), {}, instants);
}

TEST(PayShownAt, TheUsersOwnDaysOverrideWeekdaysAndCalendar) {
    const MarkedDay userDays[] = {
        {20260214, false},
        {20260506, false},
        {20260516, true},
        {20261001, true},
    };
    const Instant instants[] = {
        {"a Wednesday off", {2026, 5, 6}, 12, 0, 0, rest},
        {"a Saturday worked", {2026, 5, 16}, 12, 0, 0, 120.0},
        {"National Day worked", {2026, 10, 1}, 18, 0, 0, 360.0},
        {"a make-up day taken off", {2026, 2, 14}, 12, 0, 0, rest},
        {"a day not in the file", {2026, 5, 7}, 12, 0, 0, 120.0},
    };
    expectAmounts(office(360, at(9), at(18)), userDays, instants);
    const Instant withoutCalendar[] = {
        {"a Saturday worked", {2026, 5, 16}, 12, 0, 0, 120.0},
        {"a Wednesday off", {2026, 5, 6}, 12, 0, 0, rest},
    };
    expectAmounts(with(office(360, at(9), at(18)), [](Settings& s) { s.holidays = false; }), userDays, withoutCalendar);
}

// 320 yuan for 09:00-18:00 with an hour off at noon: 40 yuan a working hour.
TEST(PayShownAt, TheAmountStandsStillDuringTheBreakAndTheWholePayStillComesAtTheEnd) {
    const Settings settings = with(office(320, at(9), at(18)), [](Settings& s) {
        s.lunch = LunchBreak{at(12), at(13)};
    });
    const Instant instants[] = {
        {"before the break", {2026, 5, 6}, 11, 0, 0, 80.0},   {"the break's start", {2026, 5, 6}, 12, 0, 0, 120.0},
        {"inside the break", {2026, 5, 6}, 12, 30, 0, 120.0}, {"its last second", {2026, 5, 6}, 12, 59, 59, 120.0},
        {"its end", {2026, 5, 6}, 13, 0, 0, 120.0},           {"after it", {2026, 5, 6}, 14, 0, 0, 160.0},
        {"the shift's end", {2026, 5, 6}, 18, 0, 0, 320.0},
    };
    expectAmounts(settings, {}, instants);
    const PayShown justBeforeTheEnd = payShownAt(settings, {}, beijing({2026, 5, 6}, 17, 59, 59, 9999999));
    EXPECT_NEAR(*justBeforeTheEnd.amount, 320 - 40 / 3600e7, 1e-11);
}

// 400 yuan for 22:00-06:00: 50 yuan an hour; the shift belongs to the day it starts on.
TEST(PayShownAt, ANightShiftAcrossMidnightAWeekendAndAHoliday) {
    const Instant instants[] = {
        {"Friday at the start", {2026, 5, 15}, 22, 0, 0, 0.0},
        {"Friday before it: Thursday's pay", {2026, 5, 15}, 21, 0, 0, 400.0},
        {"Friday night", {2026, 5, 15}, 23, 0, 0, 50.0},
        {"Saturday at midnight, Friday's shift", {2026, 5, 16}, 0, 0, 0, 100.0},
        {"Saturday 02:00", {2026, 5, 16}, 2, 0, 0, 200.0},
        {"Saturday at Friday's end", {2026, 5, 16}, 6, 0, 0, 400.0},
        {"Saturday night: no shift starts, Friday's pay stays", {2026, 5, 16}, 23, 0, 0, 400.0},
        {"Sunday early: Saturday had no shift", {2026, 5, 17}, 3, 0, 0, rest},
        {"Sunday night", {2026, 5, 17}, 23, 0, 0, rest},
        {"Monday early: Sunday had no shift", {2026, 5, 18}, 3, 0, 0, 0.0},
        {"Monday night", {2026, 5, 18}, 22, 30, 0, 25.0},
        {"Labour Day early: the last working day's shift", {2026, 5, 1}, 3, 0, 0, 250.0},
        {"Labour Day after it", {2026, 5, 1}, 23, 0, 0, 400.0},
        {"the next holiday", {2026, 5, 2}, 3, 0, 0, rest},
        {"the day after the holidays, early", {2026, 5, 6}, 3, 0, 0, 0.0},
        {"the make-up Saturday's night", {2026, 5, 9}, 23, 0, 0, 50.0},
        {"the Sunday after it", {2026, 5, 10}, 5, 0, 0, 350.0},
        {"the Sunday after it, later", {2026, 5, 10}, 12, 0, 0, 400.0},
    };
    expectAmounts(office(400, at(22), at(6), true), {}, instants);
}

// 350 yuan for 22:00-06:00 with an hour off: 50 yuan a working hour.
TEST(PayShownAt, ABreakInANightShiftMayCrossMidnight) {
    const Settings morning = with(office(350, at(22), at(6), true), [](Settings& s) {
        s.lunch = LunchBreak{at(2), at(3)};
    });
    const Instant instants[] = {
        {"before the break", {2026, 5, 16}, 1, 0, 0, 150.0},
        {"inside it", {2026, 5, 16}, 2, 30, 0, 200.0},
        {"after it", {2026, 5, 16}, 4, 0, 0, 250.0},
        {"the end", {2026, 5, 16}, 6, 0, 0, 350.0},
    };
    expectAmounts(morning, {}, instants);
    const Settings midnight = with(office(350, at(22), at(6), true), [](Settings& s) {
        s.lunch = LunchBreak{at(23, 30), at(0, 30)};
    });
    const Instant acrossMidnight[] = {
        {"the break's start", {2026, 5, 15}, 23, 30, 0, 75.0},
        {"midnight inside it", {2026, 5, 16}, 0, 0, 0, 75.0},
        {"after it", {2026, 5, 16}, 1, 30, 0, 125.0},
    };
    expectAmounts(midnight, {}, acrossMidnight);
}

TEST(PayShownAt, MonthlyPayEarnsAMonthOver21AndThreeQuarterDays) {
    const Settings settings = with(office(21750, at(9), at(18)), [](Settings& s) { s.pay = PayBasis::monthly; });
    EXPECT_EQ(dailyPay(settings), 1000);
    const Instant instants[] = {
        {"a third of the shift", {2026, 5, 6}, 12, 0, 0, 1000.0 / 3},
        {"after it", {2026, 5, 6}, 20, 0, 0, 1000.0},
        {"a Saturday", {2026, 5, 9}, 12, 0, 0, 1000.0 / 3},
        {"a Sunday", {2026, 5, 10}, 12, 0, 0, rest},
    };
    expectAmounts(settings, {}, instants);
}

TEST(PayShownAt, TheCountdownRunsInsideTheShiftOnlyRoundedUpToTheSecond) {
    const Settings day = with(office(320, at(9), at(18)), [](Settings& s) {
        s.lunch = LunchBreak{at(12), at(13)};
        s.countdown = true;
    });
    const Settings night = with(office(400, at(22), at(6), true), [](Settings& s) { s.countdown = true; });
    struct Case {
        const char* what;
        const Settings& settings;
        std::uint64_t instant;
        std::optional<std::int64_t> secondsLeft;
    };
    const Case cases[] = {
        {"the start", day, beijing({2026, 5, 6}, 9, 0), 9 * 3600},
        {"just after it", day, beijing({2026, 5, 6}, 9, 0, 0, 1), 9 * 3600},
        {"in the break", day, beijing({2026, 5, 6}, 12, 30), 5 * 3600 + 30 * 60},
        {"two seconds less 100 ns", day, beijing({2026, 5, 6}, 17, 59, 58, 1), 2},
        {"one second", day, beijing({2026, 5, 6}, 17, 59, 59), 1},
        {"100 ns", day, beijing({2026, 5, 6}, 17, 59, 59, 9999999), 1},
        {"the end", day, beijing({2026, 5, 6}, 18, 0), std::nullopt},
        {"before the start", day, beijing({2026, 5, 6}, 8, 59, 59, 9999999), std::nullopt},
        {"a day off", day, beijing({2026, 5, 10}, 12, 0), std::nullopt},
        {"a night shift's start", night, beijing({2026, 5, 15}, 22, 0), 8 * 3600},
        {"after midnight", night, beijing({2026, 5, 16}, 5, 59, 59), 1},
        {"after its end", night, beijing({2026, 5, 16}, 6, 0), std::nullopt},
    };
    for (const auto& c : cases) {
        const PayShown shown = payShownAt(c.settings, {}, c.instant);
        EXPECT_EQ(shown.secondsLeft, c.secondsLeft) << c.what;
    }
}

// With every day a working day, no calendar, no break and a day shift, the week is the daily
// curve at every instant, to the last bit.
TEST(PayShownAt, APlainWeekIsTheDailyCurve) {
    const Settings plain[] = {
        Settings{350, at(10), at(20)},           Settings{800, at(9), at(17)}, Settings{0.29, at(0), at(23, 59)},
        Settings{123456789.99, at(9), at(9, 1)}, Settings{0, at(8), at(18)},
    };
    const std::uint64_t first = beijing({2026, 2, 13}, 0, 0);
    for (const Settings& settings : plain) {
        // Three days in steps of 7.3 s, and the 100-ns units around each minute.
        for (std::uint64_t t = first; t < first + 3 * fileTimeUnitsPerDay; t += 73000000) {
            const PayShown shown = payShownAt(settings, {}, t);
            ASSERT_TRUE(shown.amount);
            ASSERT_EQ(*shown.amount, salaryAt(settings, shanghaiSecondsAtFileTime(t))) << t;
            ASSERT_FALSE(shown.secondsLeft);
        }
        for (int minute = 0; minute < 1440; ++minute) {
            const std::uint64_t t = beijing({2026, 10, 1}, minute / 60, minute % 60);
            for (const std::uint64_t near : {t - 1, t, t + 1}) {
                ASSERT_EQ(*payShownAt(settings, {}, near).amount, salaryAt(settings, shanghaiSecondsAtFileTime(near)))
                    << minute;
            }
        }
    }
}

TEST(IsWorkingDay, UserDaysThenCalendarThenWeekdays) {
    const MarkedDay userDays[] = {{20261001, true}};
    const Settings settings = office(1, at(9), at(10));
    EXPECT_TRUE(isWorkingDay(settings, {userDays, {}}, {2026, 10, 1}));
    EXPECT_FALSE(isWorkingDay(settings, {}, {2026, 10, 1}));
    EXPECT_TRUE(isWorkingDay(settings, {}, {2026, 10, 10}));
    EXPECT_FALSE(isWorkingDay(settings, {}, {2026, 10, 11}));
    EXPECT_TRUE(isWorkingDay(settings, {}, {2026, 10, 12}));
}

} // namespace
