// This month's pay and the days to payday, as tables of instants.
#include <gtest/gtest.h>

#include "model/month.h"

namespace {

constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }

std::uint64_t beijing(CivilDate date, int hour, int minute = 0) {
    return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60);
}

// 360 yuan for 09:00-18:00, Monday to Friday, without the calendar: 40 yuan an hour.
Settings office() {
    Settings settings;
    settings.wage = 360;
    settings.start = at(9);
    settings.end = at(18);
    settings.workdays = Weekdays{0x1F};
    return settings;
}

// 400 yuan for 22:00-06:00, Monday to Friday: 50 yuan an hour.
Settings nights() {
    Settings settings = office();
    settings.wage = 400;
    settings.start = at(22);
    settings.end = at(6);
    settings.overnight = true;
    return settings;
}

struct MonthCase {
    const char* what;
    const Settings& settings;
    CivilDate date;
    int hour;
    int minute;
    double earned;
};

TEST(MonthEarned, EveryWorkingDayOfTheMonthSoFar) {
    const Settings day = office();
    const Settings night = nights();
    const MonthCase cases[] = {
        {"the month's first morning", day, {2026, 12, 1}, 8, 0, 0.0},
        {"half way through its first shift", day, {2026, 12, 1}, 13, 30, 180.0},
        {"after it", day, {2026, 12, 1}, 20, 0, 360.0},
        {"a Saturday still shows the week", day, {2026, 12, 5}, 12, 0, 4 * 360.0},
        {"the month's last evening: 23 working days", day, {2026, 12, 31}, 20, 0, 23 * 360.0},
        {"the next month starts from nothing", day, {2027, 1, 1}, 8, 0, 0.0},
        {"February of a leap year: 21 working days", day, {2028, 2, 29}, 23, 59, 21 * 360.0},
        {"a night shift on the month's last day counts to it", night, {2026, 12, 31}, 23, 0, 22 * 400.0 + 50.0},
        {"and not to the next month, though it ends there", night, {2027, 1, 1}, 3, 0, 0.0},
        {"the Saturday after a Friday night shift adds nothing", night, {2027, 1, 2}, 12, 0, 400.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(monthEarnedAt(c.settings, {}, beijing(c.date, c.hour, c.minute)), c.earned, 1e-9) << c.what;
}

// The figure kept for the frames is the figure summed afresh, frame after frame through days and
// across a month's end, and after the settings change once it is told to forget.
TEST(MonthEarned, TheFigureKeptForTheFramesIsTheFigureSummedAfresh) {
    const Settings night = nights();
    MonthFigure figure;
    for (std::uint64_t t = beijing({2026, 11, 27}, 0); t < beijing({2026, 12, 4}, 0);
         t += 3 * 3600 * fileTimeUnitsPerSecond + 7)
        ASSERT_NEAR(figure.at(night, {}, t), monthEarnedAt(night, {}, t), 1e-9) << t;
    Settings richer = night;
    richer.wage = 500;
    figure.forget();
    const std::uint64_t later = beijing({2026, 12, 10}, 12);
    EXPECT_NEAR(figure.at(richer, {}, later), monthEarnedAt(richer, {}, later), 1e-9);
}

TEST(MonthEarned, OvertimeOfTheMonthIsAdded) {
    const std::vector<OvertimePeriod> overtime = {
        {20261130, 19 * 3600, 21 * 3600}, // November's
        {20261202, 19 * 3600, 20 * 3600}, // 60 at 1.5 times
        {20261205, 10 * 3600, 12 * 3600}, // 160 on a Saturday
        {20261207, 7 * 3600, {}},         // running until the shift at 09:00
    };
    const KnownDays known{{}, {}, overtime};
    EXPECT_NEAR(monthEarnedAt(office(), known, beijing({2026, 12, 5}, 11, 0)), 4 * 360.0 + 60.0 + 80.0, 1e-9);
    EXPECT_NEAR(monthEarnedAt(office(), known, beijing({2026, 12, 7}, 8, 0)), 4 * 360.0 + 60.0 + 160.0 + 60.0, 1e-9);
}

// 10,000 a month over December 2026's 23 working days.
TEST(MonthlyActual, AMonthEndsAtExactlyTheMonthlyPay) {
    Settings settings = office();
    settings.wage = 10000;
    settings.pay = PayBasis::monthlyActual;
    EXPECT_EQ(workingDaysInMonth(settings, {}, 2026, 12), 23);
    EXPECT_EQ(workingDaysInMonth(settings, {}, 2027, 2), 20);
    const double day = 10000.0 / 23;
    EXPECT_NEAR(*payShownAt(settings, {}, beijing({2026, 12, 1}, 13, 30)).amount, day / 2, 1e-9);
    EXPECT_NEAR(monthEarnedAt(settings, {}, beijing({2026, 12, 31}, 18, 0)), 10000.0, 1e-9);
    EXPECT_NEAR(*payShownAt(settings, {}, beijing({2027, 2, 1}, 18, 0)).amount, 500.0, 1e-9) << "February: 20 days";

    const MarkedDay leaveAndAnExtraDay[] = {{20261202, false}, {20261205, true}, {20261208, false}};
    const KnownDays known{leaveAndAnExtraDay, {}};
    EXPECT_FALSE(payShownAt(settings, known, beijing({2026, 12, 2}, 12, 0)).amount) << "a day of leave";
    EXPECT_NEAR(*payShownAt(settings, known, beijing({2026, 12, 5}, 18, 0)).amount, day, 1e-9) << "an extra day";
    EXPECT_NEAR(monthEarnedAt(settings, known, beijing({2026, 12, 31}, 18, 0)), 10000.0 - day, 1e-9);
}

TEST(MonthlyActual, TheCalendarCountsItsHolidaysAndMakeUpDays) {
    Settings settings = office();
    settings.pay = PayBasis::monthlyActual;
    settings.holidays = true;
    // October 2026: 22 weekdays, 1 to 7 October off (5 of them weekdays), Saturday 10 October worked.
    EXPECT_EQ(workingDaysInMonth(settings, {}, 2026, 10), 18);
}

struct PaydayCase {
    const char* what;
    int payday;
    CivilDate today;
    int days;
};

TEST(Payday, TheDayOrTheWorkingDayBeforeIt) {
    const PaydayCase cases[] = {
        {"31 in February: its last day, a Sunday, then the Friday before", 31, {2027, 2, 1}, 25},
        {"31 in April: the 30th, a Friday", 31, {2027, 4, 1}, 29},
        {"on the day itself", 15, {2026, 12, 15}, 0},
        {"15 November 2026 is a Sunday: the Friday before", 15, {2026, 11, 10}, 3},
        {"the day after the moved payday: next month's", 15, {2026, 11, 14}, 31},
        {"the moved payday itself", 15, {2026, 11, 13}, 0},
    };
    for (const auto& c : cases) {
        Settings settings = office();
        settings.payday = c.payday;
        EXPECT_EQ(daysToPayday(settings, {}, beijing(c.today, 12)), c.days) << c.what;
    }
    EXPECT_EQ(daysToPayday(office(), {}, beijing({2026, 12, 1}, 12)), std::nullopt) << "no payday";
}

TEST(Payday, NextMonthsPaydayMayComeBackIntoThisOne) {
    Settings settings = office();
    settings.holidays = true;
    settings.payday = 1;
    // 1 January 2027 is New Year's Day: paid on Thursday 31 December.
    EXPECT_EQ(paydayOf(settings, {}, 2027, 1), dayNumber({2026, 12, 31}));
    EXPECT_EQ(daysToPayday(settings, {}, beijing({2026, 12, 20}, 12)), 11);
    const MarkedDay leave[] = {{20261231, false}};
    EXPECT_EQ(daysToPayday(settings, {leave, {}}, beijing({2026, 12, 20}, 12)), 10) << "the user's own days count";
}

} // namespace
