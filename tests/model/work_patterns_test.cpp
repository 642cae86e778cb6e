// Alternate weeks, hours of a weekday's own and overtime, as tables of instants.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "base/ascii_text.h"
#include "model/working_week.h"
#include "random_line_file.h"

// A failure shows a period as its line in overtime.txt.
static void PrintTo(const OvertimePeriod& period, std::ostream* out) { *out << overtimeLineText(period); }

namespace {

constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }
constexpr int second(int hour, int minute = 0) { return hour * 3600 + minute * 60; }

std::uint64_t beijing(CivilDate date, int hour, int minute, int seconds = 0) {
    return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60 + seconds);
}

// 360 yuan for 09:00-18:00, Monday to Friday: 40 yuan an hour.
Settings office(bool calendar = false) {
    Settings settings;
    settings.wage = 360;
    settings.start = at(9);
    settings.end = at(18);
    settings.workdays = Weekdays{0x1F};
    settings.holidays = calendar;
    return settings;
}

constexpr std::optional<double> rest{};

struct Instant {
    const char* what;
    CivilDate date;
    int hour;
    int minute;
    std::optional<double> amount;
    std::optional<std::int64_t> secondsLeft = {};
    std::optional<std::int64_t> overtimeSeconds = {};
};

void expectShown(const Settings& settings, KnownDays known, std::span<const Instant> instants) {
    for (const auto& i : instants) {
        const PayShown shown = payShownAt(settings, known, beijing(i.date, i.hour, i.minute));
        ASSERT_EQ(shown.amount.has_value(), i.amount.has_value()) << i.what;
        if (i.amount) {
            EXPECT_NEAR(*shown.amount, *i.amount, 1e-9) << i.what;
        }
        EXPECT_EQ(shown.secondsLeft, i.secondsLeft) << i.what;
        EXPECT_EQ(shown.overtimeSeconds, i.overtimeSeconds) << i.what;
    }
}

// Big weeks work Monday to Saturday from the week of Monday 7 December 2026, every second week.
Settings alternating(bool calendar = false) {
    Settings settings = office(calendar);
    settings.altWeeks = AlternateWeeks{Weekdays{0x3F}, dayNumber({2026, 12, 7})};
    return settings;
}

TEST(AlternateWeeks, BigAndSmallWeeksAlternateBeforeAndAfterTheAnchor) {
    const Instant instants[] = {
        {"the anchor week's Saturday", {2026, 12, 12}, 12, 0, 120.0},
        {"the next week's Saturday: a small week", {2026, 12, 19}, 12, 0, rest},
        {"two weeks on: big again", {2026, 12, 26}, 12, 0, 120.0},
        {"two weeks before the anchor: big", {2026, 11, 28}, 12, 0, 120.0},
        {"a week before the anchor: small", {2026, 12, 5}, 12, 0, rest},
        {"across the year's end: a small week's Saturday", {2027, 1, 2}, 12, 0, rest},
        {"the year's first big week", {2027, 1, 9}, 12, 0, 120.0},
        {"a big week's Sunday", {2026, 12, 13}, 12, 0, rest},
        {"a small week's Friday", {2026, 12, 18}, 18, 0, 360.0},
        {"a year on", {2027, 12, 11}, 12, 0, 120.0},
    };
    expectShown(alternating(), {}, instants);
}

TEST(AlternateWeeks, SmallWeeksOfSixAndBigWeeksOfFourAreTheUsersToChoose) {
    Settings settings = office();
    settings.workdays = Weekdays{0x3F};
    settings.altWeeks = AlternateWeeks{Weekdays{0x0F}, dayNumber({2026, 12, 14})};
    const Instant instants[] = {
        {"the anchor week's Friday", {2026, 12, 18}, 12, 0, rest},
        {"the next week's Friday", {2026, 12, 25}, 12, 0, 120.0},
        {"the next week's Saturday", {2026, 12, 26}, 12, 0, 120.0},
    };
    expectShown(settings, {}, instants);
}

TEST(AlternateWeeks, TheCalendarAndTheUsersDaysComeFirst) {
    // The week of 28 September 2026 is a big one (ten weeks before the anchor): its Saturday, 3
    // October, is National Day; the Saturday after National Day is a make-up day in a small week.
    const MarkedDay userDays[] = {{20261212, false}};
    const Instant instants[] = {
        {"a big week's Saturday in the National Day break", {2026, 10, 3}, 12, 0, rest},
        {"a small week's make-up Saturday", {2026, 10, 10}, 12, 0, 120.0},
        {"a big week's Saturday taken off", {2026, 12, 12}, 12, 0, rest},
        {"the big week's Friday", {2026, 12, 11}, 12, 0, 120.0},
    };
    expectShown(alternating(true), {userDays, {}}, instants);
}

// 360 yuan for 09:00-18:00 with an hour off at noon: 45 an hour; Friday 09:00-16:00 (the break
// fits: 6 working hours, 60 an hour) and Saturday 09:00-12:00 (it does not: 3 hours, 120 an hour).
Settings ownHours(bool calendar = true) {
    Settings settings = office(calendar);
    settings.lunch = LunchBreak{at(12), at(13)};
    settings.countdown = true;
    settings.hours[4] = Shift{at(9), at(16)};
    settings.hours[5] = Shift{at(9), at(12)};
    return settings;
}

TEST(OwnHours, EachDayHasItsShiftItsBreakAndItsCountdown) {
    const Instant instants[] = {
        {"a Thursday, before the break", {2026, 12, 17}, 11, 0, 90.0, 7 * 3600},
        {"a Thursday, after the main shift's end", {2026, 12, 17}, 17, 30, 337.5, 1800},
        {"a Friday, before the break", {2026, 12, 18}, 11, 0, 120.0, 5 * 3600},
        {"a Friday in the break", {2026, 12, 18}, 12, 30, 180.0, 3 * 3600 + 1800},
        {"a Friday's last minute", {2026, 12, 18}, 15, 59, 359.0, 60},
        {"a Friday's end", {2026, 12, 18}, 16, 0, 360.0},
        {"a Friday after its end", {2026, 12, 18}, 17, 0, 360.0},
        {"the make-up Saturday takes Saturday's hours", {2026, 10, 10}, 10, 30, 180.0, 5400},
        {"no break on Saturday", {2026, 10, 10}, 11, 45, 330.0, 900},
        {"the make-up Saturday's end", {2026, 10, 10}, 12, 0, 360.0},
        {"an ordinary Saturday is still off", {2026, 12, 19}, 10, 0, rest},
    };
    expectShown(ownHours(), {}, instants);
}

TEST(OwnHours, NightShiftsOfTheirOwnBelongToTheDayTheyStart) {
    // 400 yuan for 22:00-06:00, every day; Friday 20:00-04:00.
    Settings settings;
    settings.wage = 400;
    settings.start = at(22);
    settings.end = at(6);
    settings.overnight = true;
    settings.hours[4] = Shift{at(20), at(4)};
    const Instant instants[] = {
        {"Friday 21:00: Thursday's shift ended, Friday's began", {2026, 12, 18}, 21, 0, 50.0},
        {"Saturday 03:00", {2026, 12, 19}, 3, 0, 350.0},
        {"Saturday 05:00: Friday's ended at 04:00", {2026, 12, 19}, 5, 0, 400.0},
        {"Saturday 21:00: Saturday's starts at 22:00", {2026, 12, 19}, 21, 0, 400.0},
        {"Saturday 23:00", {2026, 12, 19}, 23, 0, 50.0},
    };
    expectShown(settings, {}, instants);
}

TEST(OwnHours, TheBreakBelongsToTheDaysWhoseShiftHoldsIt) {
    const Settings settings = ownHours();
    const auto breakOn = [&](int weekday) { return breakSpanOn(settings, weekday).length; };
    EXPECT_EQ(breakOn(4), 60) << "the main shift";
    EXPECT_EQ(breakOn(5), 60) << "Friday's";
    EXPECT_EQ(breakOn(6), 0) << "Saturday's ends as the break begins";
}

// Overtime on the office week with the calendar: 40 yuan an hour, at 1.5, 2 and 3 times.
struct OvertimeCase {
    const char* what;
    std::vector<OvertimePeriod> periods;
    CivilDate date;
    int hour;
    int minute;
    std::optional<double> amount;
    std::optional<std::int64_t> overtimeSeconds = {};
};

void expectOvertime(const Settings& settings, std::span<const OvertimeCase> cases) {
    for (const auto& c : cases) {
        const PayShown shown = payShownAt(settings, {{}, {}, c.periods}, beijing(c.date, c.hour, c.minute));
        ASSERT_EQ(shown.amount.has_value(), c.amount.has_value()) << c.what;
        if (c.amount) {
            EXPECT_NEAR(*shown.amount, *c.amount, 1e-9) << c.what;
        }
        EXPECT_EQ(shown.overtimeSeconds, c.overtimeSeconds) << c.what;
        EXPECT_FALSE(shown.secondsLeft) << c.what;
    }
}

TEST(Overtime, PaidByTheKindOfDay) {
    const OvertimeCase cases[] = {
        {"a Wednesday evening, ended", {{20261216, second(19), second(21)}}, {2026, 12, 16}, 22, 0, 360.0 + 120.0},
        {"a Wednesday evening, half way", {{20261216, second(19), second(21)}}, {2026, 12, 16}, 20, 0, 360.0 + 60.0},
        {"the next morning it is gone", {{20261216, second(19), second(21)}}, {2026, 12, 17}, 8, 0, 0.0},
        {"a Saturday, running", {{20261219, second(10), {}}}, {2026, 12, 19}, 11, 30, 120.0, 5400},
        {"a Saturday, ended", {{20261219, second(10), second(12)}}, {2026, 12, 19}, 15, 0, 160.0},
        {"National Day is a statutory holiday", {{20261001, second(10), second(12)}}, {2026, 10, 1}, 13, 0, 240.0},
        {"4 October is a day of the break, not the law's",
         {{20261004, second(10), second(12)}},
         {2026, 10, 4},
         13,
         0,
         160.0},
        {"New Year's Day", {{20270101, second(10), second(11)}}, {2027, 1, 1}, 13, 0, 120.0},
        {"the Spring Festival's eve, from 2025", {{20270205, second(10), second(11)}}, {2027, 2, 5}, 13, 0, 120.0},
    };
    expectOvertime(office(true), cases);
}

TEST(Overtime, AStatutoryHolidayIsOnlyAsSuchWithTheCalendar) {
    const OvertimeCase cases[] = {
        {"National Day, a working Thursday without the calendar",
         {{20261001, second(19), second(20)}},
         {2026, 10, 1},
         21,
         0,
         360.0 + 60.0},
        {"a Sunday in the break", {{20261004, second(10), second(12)}}, {2026, 10, 4}, 13, 0, 160.0},
    };
    expectOvertime(office(false), cases);
}

TEST(Overtime, ARunningPeriodEndsAtTheNextShiftOrAtMidnight) {
    const OvertimeCase cases[] = {
        {"before the shift, running", {{20261216, second(7), {}}}, {2026, 12, 16}, 8, 0, 60.0, 3600},
        {"ended by the shift's start", {{20261216, second(7), {}}}, {2026, 12, 16}, 10, 0, 40.0 + 120.0},
        {"after the shift, running until midnight",
         {{20261216, second(20), {}}},
         {2026, 12, 16},
         23,
         59,
         360.0 + 3 * 60.0 + 59.0,
         3 * 3600 + 59 * 60},
        {"ended by midnight, not carried into the next day", {{20261216, second(20), {}}}, {2026, 12, 17}, 0, 30, 0.0},
        {"a Saturday's runs to its midnight", {{20261219, second(22), {}}}, {2026, 12, 19}, 23, 0, 80.0, 3600},
        {"and is gone on Sunday", {{20261219, second(22), {}}}, {2026, 12, 20}, 1, 0, rest},
    };
    expectOvertime(office(true), cases);
}

TEST(Overtime, PeriodsOfADayThatOverlapCountOnce) {
    const std::vector<OvertimePeriod> periods = {
        {20261216, second(19), second(20)},
        {20261216, second(19, 30), second(21)},
        {20261216, second(20), second(20, 30)},
        {20261216, second(22), {}},
    };
    const OvertimeCase cases[] = {
        {"inside the overlap", periods, {2026, 12, 16}, 20, 0, 360.0 + 60.0},
        {"after them, the running one half an hour in", periods, {2026, 12, 16}, 22, 30, 360.0 + 150.0, 1800},
    };
    expectOvertime(office(true), cases);
}

TEST(Overtime, UnpaidOvertimeShowsItsTimeAndAddsNothing) {
    Settings settings = office(true);
    settings.overtime = {0, 0, 0};
    const OvertimeCase cases[] = {
        {"a working day", {{20261216, second(19), {}}}, {2026, 12, 16}, 20, 0, 360.0, 3600},
        {"a day off shows the amount, not the rest label",
         {{20261219, second(10), {}}},
         {2026, 12, 19},
         11,
         0,
         0.0,
         3600},
    };
    expectOvertime(settings, cases);
}

TEST(Overtime, ADayOffIsPaidOnTheMainShiftsHours) {
    // 09:00-18:00 with an hour off: 8 working hours, 45 an hour; the Saturday's own 3 hours do not count.
    const OvertimeCase cases[] = {
        {"an ordinary Saturday off", {{20261219, second(10), second(11)}}, {2026, 12, 19}, 12, 0, 90.0},
    };
    Settings settings = ownHours();
    settings.countdown = false;
    expectOvertime(settings, cases);
}

TEST(Overtime, StartsOnlyOutsideAShiftAndRunsUntilItsEnd) {
    const Settings settings = office(true);
    const std::vector<OvertimePeriod> periods = {{20261216, second(7), {}}};
    const KnownDays known{{}, {}, periods};
    EXPECT_TRUE(insideShift(settings, known, beijing({2026, 12, 16}, 9, 0)));
    EXPECT_FALSE(insideShift(settings, known, beijing({2026, 12, 16}, 18, 0)));
    EXPECT_FALSE(insideShift(settings, known, beijing({2026, 12, 19}, 12, 0))) << "a day off";
    EXPECT_EQ(runningOvertime(settings, known, beijing({2026, 12, 16}, 8, 59)), periods[0]);
    EXPECT_FALSE(runningOvertime(settings, known, beijing({2026, 12, 16}, 9, 0)));
    EXPECT_EQ(overtimeEnd(settings, known, periods[0]), second(9));
    EXPECT_EQ(overtimeEnd(settings, known, {20261216, second(19), {}}), secondsPerDay);
    EXPECT_EQ(overtimeEnd(settings, known, {20261216, second(19), second(20)}), second(20));
}

TEST(OvertimeFile, ReadsItsLinesAndListsTheBadOnes) {
    const std::string text = "\xEF\xBB\xBF# overtime\r\n"
                             "2026-12-16 19:00:00 21:00:00\r\n"
                             "2026-12-16 07:00:00 -\n"
                             "  2026-12-15   20:00:00   24:00:00  \n"
                             "2026-12-16 22:00:00 -\n"
                             "2026-12-16 21:00:00 20:00:00\n"
                             "2026-12-16 21:00:00 21:00:00\n"
                             "2026-12-17 24:00:00 -\n"
                             "2026-12-17 10:00:00 24:00:01\n"
                             "2026-02-30 10:00:00 11:00:00\n"
                             "2026-12-17 10:00 11:00\n"
                             "2026-12-17 10:00:00\n"
                             "2026-12-17 10:00:00 11:00:00 # a comment\n"
                             "\n";
    const OvertimeList read = parseOvertime(text);
    const std::vector<OvertimePeriod> periods = {
        {20261215, second(20), secondsPerDay},
        {20261216, second(7), {}},
        {20261216, second(19), second(21)},
    };
    EXPECT_EQ(read.periods, periods);
    std::vector<int> badNumbers;
    for (const BadLine& bad : read.badLines) badNumbers.push_back(bad.number);
    EXPECT_EQ(badNumbers, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(read.badLines.front().text, "2026-12-16 22:00:00 -");
}

// Periods come by day and start; those that start together keep the file's order, in a file
// long enough to be sorted otherwise if they did not.
TEST(OvertimeFile, PeriodsThatStartTogetherKeepTheFilesOrder) {
    std::string text = "2026-12-16 20:00:00 21:00:00\n";
    std::vector<OvertimePeriod> periods;
    for (int minute = 59; minute > 0; --minute) {
        const OvertimePeriod period{20261216, second(19), second(19, minute)};
        text += overtimeLineText(period) + "\n";
        periods.push_back(period);
        if (minute == 30) {
            text += "2026-12-16 19:00:00 -\n2026-12-15 08:00:00 09:00:00\n";
            periods.push_back({20261216, second(19), {}});
        }
    }
    periods.insert(periods.begin(), {20261215, second(8), second(9)});
    periods.push_back({20261216, second(20), second(21)});
    EXPECT_EQ(parseOvertime(text).periods, periods);
}

TEST(OvertimeFile, StartingAndEndingRewriteOnlyTheRunningLines) {
    const std::string text = "# mine\r\n2026-12-15 20:00:00 -\r\n2026-12-16 07:00:00 08:00:00 \r\nbad line\r\n";
    const OvertimePeriod yesterdayEnded[] = {{20261215, second(20), secondsPerDay}};
    EXPECT_EQ(overtimeTextWith(text, yesterdayEnded, OvertimePeriod{20261216, second(19), {}}),
              "# mine\r\n2026-12-15 20:00:00 24:00:00\r\n2026-12-16 07:00:00 08:00:00 \r\nbad line\r\n"
              "2026-12-16 19:00:00 -\r\n");
    const std::string running = "2026-12-16 19:00:00 -";
    const OvertimePeriod endedAtQuarterPast[] = {{20261216, second(19), second(20, 15)}};
    EXPECT_EQ(overtimeTextWith(running, endedAtQuarterPast, {}), "2026-12-16 19:00:00 20:15:00");
    const OvertimePeriod endedAtOnce[] = {{20261216, second(19), second(19)}};
    EXPECT_EQ(overtimeTextWith(running, endedAtOnce, {}), "2026-12-16 19:00:00 19:00:01")
        << "ended at once: still a period";
    EXPECT_EQ(overtimeTextWith("", {}, OvertimePeriod{20261216, second(19), {}}), "2026-12-16 19:00:00 -\n");
    EXPECT_EQ(overtimeTextWith(running, yesterdayEnded, {}), running) << "another period's end";
    const std::string twoRunning = "2026-12-16 19:00:00 -\n2026-12-16 19:00:00 -\n";
    EXPECT_EQ(overtimeTextWith(twoRunning, {}, OvertimePeriod{20261217, second(19), {}}),
              twoRunning + "2026-12-17 19:00:00 -\n")
        << "the second running line of a day is a bad line, kept as it is while the first runs";
}

// A day's second running line is a bad line only while the first runs: once the first ends, it
// would be read as the day's running overtime. Ending a day's running line therefore makes its
// other running lines comments; every other line stays as it was.
TEST(OvertimeFile, EndingADaysRunningLineLeavesNoOtherRunning) {
    struct Case {
        const char* what;
        std::string before;
        std::vector<OvertimePeriod> ended;
        std::optional<OvertimePeriod> started;
        std::string after;
    };
    const std::vector<OvertimePeriod> endedAtHalfPast = {{20270104, second(18), second(19, 30)}};
    const Case cases[] = {
        {"a second line copied after the first",
         "2027-01-04 18:00:00 -\n2027-01-04 19:00:00 -\n",
         endedAtHalfPast,
         {},
         "2027-01-04 18:00:00 19:30:00\n# 2027-01-04 19:00:00 -\n"},
        {"the same line twice",
         "2027-01-04 18:00:00 -\n2027-01-04 18:00:00 -\n",
         endedAtHalfPast,
         {},
         "2027-01-04 18:00:00 19:30:00\n# 2027-01-04 18:00:00 -\n"},
        {"one that starts earlier, and then a third",
         "2027-01-04 18:00:00 -\n2027-01-04 17:00:00 -\nx\n2027-01-04 20:00:00 -",
         endedAtHalfPast,
         {},
         "2027-01-04 18:00:00 19:30:00\n# 2027-01-04 17:00:00 -\nx\n# 2027-01-04 20:00:00 -"},
        {"blanks and carriage returns kept behind the mark",
         "2027-01-04 18:00:00 -\r\n\t2027-01-04  19:00:00 - \r\n",
         endedAtHalfPast,
         {},
         "2027-01-04 18:00:00 19:30:00\r\n# \t2027-01-04  19:00:00 - \r\n"},
        {"other days' running lines and the day's other lines left alone",
         "2027-01-04 18:00:00 -\n2027-01-05 19:00:00 -\n2027-01-04 17:00:00 17:30:00\n2027-01-05 20:00:00 -\n"
         "2027-01-04 19:00:00 -\n2027-01-04 19:00:00 18:00:00\n",
         endedAtHalfPast,
         {},
         "2027-01-04 18:00:00 19:30:00\n2027-01-05 19:00:00 -\n2027-01-04 17:00:00 17:30:00\n2027-01-05 20:00:00 -\n"
         "# 2027-01-04 19:00:00 -\n2027-01-04 19:00:00 18:00:00\n"},
        {"a day whose running line was not ended keeps its second",
         "2027-01-04 18:00:00 -\n2027-01-04 19:00:00 -\n",
         {{20270104, second(19), second(19, 30)}},
         {},
         "2027-01-04 18:00:00 -\n2027-01-04 19:00:00 -\n"},
        {"a leftover of yesterday ended by itself when today's starts",
         "2027-01-03 07:00:00 -\n2027-01-03 19:00:00 -\n",
         {{20270103, second(7), second(9)}},
         OvertimePeriod{20270104, second(19), {}},
         "2027-01-03 07:00:00 09:00:00\n# 2027-01-03 19:00:00 -\n2027-01-04 19:00:00 -\n"},
        {"starting writes only its own line",
         "2027-01-04 07:00:00 08:00:00\n# 2027-01-04 18:00:00 -\nx",
         {},
         OvertimePeriod{20270104, second(19), {}},
         "2027-01-04 07:00:00 08:00:00\n# 2027-01-04 18:00:00 -\nx\n2027-01-04 19:00:00 -\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(overtimeTextWith(c.before, c.ended, c.started), c.after) << c.what;
}

// The file of a Monday whose second running line was copied by hand: once "结束加班" has ended
// the first at 19:30, the pet shows no overtime running and pays the hour and a half alone.
TEST(OvertimeFile, AfterEndingNoOvertimeRuns) {
    const Settings settings = office();
    const std::string before = "2027-01-04 18:00:00 -\n2027-01-04 19:00:00 -\n";
    const OvertimeList read = parseOvertime(before);
    const auto running = runningOvertime(settings, {{}, {}, read.periods}, beijing({2027, 1, 4}, 19, 30));
    ASSERT_EQ(running, (OvertimePeriod{20270104, second(18), {}}));
    const OvertimePeriod ended[] = {{running->date, running->start, second(19, 30)}};
    const OvertimeList after = parseOvertime(overtimeTextWith(before, ended, {}));
    const PayShown shown = payShownAt(settings, {{}, {}, after.periods}, beijing({2027, 1, 4}, 19, 45));
    EXPECT_EQ(shown.overtimeSeconds, std::nullopt);
    ASSERT_TRUE(shown.amount);
    EXPECT_NEAR(*shown.amount, 360.0 + 1.5 * 40.0 * 1.5, 1e-9);
    EXPECT_TRUE(after.badLines.empty()) << "the copied line is a comment now";
}

// Starting or ending overtime changes what no other line says, whatever the file holds: a
// property over many random files made of the pieces that matter (running lines of one day and
// of another, ended ones, bad ones, byte-order marks, carriage returns, missing line ends,
// comments), with random running lines ended and a line started on a day left without one.
TEST(OvertimeFile, StartingAndEndingNeverChangeWhatAnotherLineSays) {
    const std::string_view lines[] = {"2027-01-04 18:00:00 -",        "2027-01-04 19:00:00 -",
                                      " 2027-01-04 17:00:00 - ",      "2027-01-04 18:00:00 19:00:00",
                                      "2027-01-04 18:00:00 17:00:00", "2027-01-05 07:00:00 -",
                                      "2027-01-05 07:00:00 08:00:00"};
    const OvertimePeriod startable[] = {{20270104, second(20), {}}, {20270106, second(10), {}}};
    const auto byStart = [](const OvertimePeriod& p) { return std::tuple(p.date, p.start, p.end.value_or(-1)); };
    const auto linesOf = [](std::string_view text) {
        std::vector<std::string> read;
        forEachLine(text, [&](std::string_view line, std::string_view) { read.emplace_back(line); });
        return read;
    };
    std::mt19937 random(20270104);
    for (int round = 0; round < 4000; ++round) {
        const std::string before = randomLineFile(random, lines);
        const OvertimeList read = parseOvertime(before);

        std::vector<OvertimePeriod> expected = read.periods;
        std::vector<OvertimePeriod> ended;
        std::vector<int> endedDays;
        for (OvertimePeriod& period : expected) {
            if (period.end || random() % 3 == 0) continue;
            period.end = std::min<int>(secondsPerDay, period.start + 1 + static_cast<int>(random() % 7200));
            ended.push_back(period);
            endedDays.push_back(period.date);
        }
        if (random() % 4 == 0) ended.push_back({20270104, second(23), second(23, 30)});
        std::optional<OvertimePeriod> started;
        const OvertimePeriod candidate = startable[random() % std::size(startable)];
        if (random() % 2 == 0 && std::ranges::none_of(expected, [&](const OvertimePeriod& p) {
                return !p.end && p.date == candidate.date;
            })) {
            started = candidate;
            expected.push_back(candidate);
        }

        const std::string after = overtimeTextWith(before, ended, started);
        const std::string what = testing::PrintToString(before);
        const OvertimeList reread = parseOvertime(after);
        std::vector<OvertimePeriod> periods = reread.periods;
        std::ranges::sort(periods, {}, byStart);
        std::ranges::sort(expected, {}, byStart);
        EXPECT_EQ(periods, expected) << what;

        // A bad line stays as it was, or, a running line of an ended day, becomes a comment.
        const std::vector<std::string> afterLines = linesOf(withoutByteOrderMark(after));
        auto kept = reread.badLines.begin();
        for (const BadLine& bad : read.badLines) {
            if (kept != reread.badLines.end() && kept->number == bad.number) {
                EXPECT_EQ(trimmed(std::string_view(kept->text)), trimmed(std::string_view(bad.text))) << what;
                ++kept;
                continue;
            }
            const OvertimeList alone = parseOvertime(bad.text);
            EXPECT_TRUE(alone.periods.size() == 1 && !alone.periods[0].end &&
                        std::ranges::find(endedDays, alone.periods[0].date) != endedDays.end())
                << what << " line " << bad.number;
            ASSERT_LT(static_cast<std::size_t>(bad.number - 1), afterLines.size()) << what;
            EXPECT_EQ(trimmed(std::string_view(afterLines[static_cast<std::size_t>(bad.number - 1)])),
                      trimmed(std::string_view("# " + bad.text)))
                << what;
        }
        EXPECT_EQ(kept, reread.badLines.end()) << what << ": no new bad line";
        if (testing::Test::HasFailure()) break;
    }
}

} // namespace
