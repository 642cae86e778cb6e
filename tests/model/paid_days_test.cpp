// Past days paid by the settings of their own day (history.txt), as tables of instants: this
// month's figure, and every day's kind, hours and pays.
#include "model/paid_days.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::uint64_t beijing(CivilDate date, int hour, int minute = 0) {
    return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60);
}

// The keys of a period of 09:00-18:00, Monday to Friday unless told, without the calendar (360
// yuan is 40 an hour).
std::string office(const std::string& wage, const std::string& more = "", const std::string& workdays = "12345") {
    return "wage=" + wage + " start=09:00 end=18:00 workdays=" + workdays + more;
}
const std::string sixDays = "123456";

// 400 yuan for 22:00-06:00, Monday to Friday: 50 yuan an hour.
const std::string nights = "wage=400.00 start=22:00 end=06:00 workdays=12345 overnight=1";
const std::string monthly = " pay=monthly-actual";

// The settings of a line's keys, for the settings in force.
Settings settingsOf(const std::string& keys) { return parsePayHistory("- " + keys + "\n").periods.at(0).settings; }

struct MonthCase {
    const char* what;
    std::string history; // history.txt; empty: none
    std::string inForce; // the settings' pay keys
    CivilDate date;
    int hour;
    double earned;
};

// December 2026 has 23 weekdays, 10 of them before the 15th; its 1st is a Tuesday.
TEST(PastDays, EveryDayOfTheMonthIsPaidByThePeriodThatHoldsOnIt) {
    const MonthCase cases[] = {
        {"no history: every day as the settings say", "", office("480"), {2026, 12, 31}, 20, 23 * 480.0},
        {"a raise on the 15th counts from the 15th", "- " + office("360") + "\n2026-12-15 " + office("480") + "\n",
         office("480"), {2026, 12, 31}, 20, 10 * 360.0 + 13 * 480.0},
        {"the same with a dated first line: the days before it are paid as it says",
         "2026-12-10 " + office("360") + "\n2026-12-15 " + office("480") + "\n", office("480"), {2026, 12, 31}, 20,
         10 * 360.0 + 13 * 480.0},
        {"monthly pay by the month's working days, raised on the 15th",
         "- " + office("10000", monthly) + "\n2026-12-15 " + office("11500", monthly) + "\n", office("11500", monthly),
         {2026, 12, 31}, 20, (10 * 10000.0 + 13 * 11500.0) / 23},
        {"a daily wage, then a monthly pay from the 15th", "- " + office("360") + "\n2026-12-15 " + office("10000", monthly) + "\n",
         office("10000", monthly), {2026, 12, 31}, 20, 10 * 360.0 + 13 * 10000.0 / 23},
        {"Saturdays worked from the 14th: the 5th and 12th not, the 19th and 26th",
         "- " + office("360") + "\n2026-12-14 " + office("360", "", sixDays) + "\n",
         office("360", "", sixDays), {2026, 12, 31}, 20, 25 * 360.0},
        {"and a monthly pay divided by each period's own count of the month's days",
         "- " + office("9000", monthly) + "\n2026-12-14 " + office("9000", monthly, sixDays) + "\n",
         office("9000", monthly, sixDays), {2026, 12, 31}, 20, 9 * 9000.0 / 23 + 16 * 9000.0 / 27},
        {"today is paid by the settings in force, whatever the last line says",
         "- " + office("360") + "\n2026-12-15 " + office("480") + "\n", office("600"), {2026, 12, 16}, 20,
         10 * 360.0 + 480.0 + 600.0},
        {"a period from after today pays nothing before its date",
         "- " + office("360") + "\n2026-12-20 " + office("480") + "\n", office("360"), {2026, 12, 16}, 20, 12 * 360.0},
        {"bad lines are skipped, the good ones still hold",
         "- " + office("360") + "\nwhatever\n2026-12-15 wage=x start=09:00 end=18:00\n", office("480"), {2026, 12, 16}, 20,
         11 * 360.0 + 480.0},
        {"a history of bad lines alone: every day as today", "junk\n", office("480"), {2026, 12, 16}, 20, 12 * 480.0},
        {"across a year's end: 1 January by December's period, the 4th by its own",
         "- " + office("360") + "\n2026-12-15 " + office("480") + "\n2027-01-04 " + office("600") + "\n", office("600"),
         {2027, 1, 5}, 20, 480.0 + 600.0 + 600.0},
        {"across a month's end: November's own days only",
         "- " + office("360") + "\n2026-11-20 " + office("480") + "\n2026-12-15 " + office("600") + "\n", office("480"),
         {2026, 11, 30}, 20, 14 * 360.0 + 7 * 480.0},
        {"a night shift that starts on its period's last day is paid by it, though it ends in the next",
         "- " + nights + "\n2026-12-15 " + office("360") + "\n", office("360"), {2026, 12, 15}, 3, 9 * 400.0 + 5 * 50.0},
        {"and once it has ended, with the next period's day shift half done",
         "- " + nights + "\n2026-12-15 " + office("360") + "\n", office("360"), {2026, 12, 16}, 12, 10 * 400.0 + 360.0 + 120.0},
    };
    for (const auto& c : cases) {
        const PayHistory history = parsePayHistory(c.history);
        const KnownDays known{{}, {}, {}, history.periods};
        const std::uint64_t t = beijing(c.date, c.hour);
        const Settings inForce = settingsOf(c.inForce);
        EXPECT_NEAR(monthEarnedAt(inForce, known, t), c.earned, 1e-9) << c.what;
        const CivilDate first{c.date.year, c.date.month, 1};
        EXPECT_EQ(totalOf(paidDays(inForce, known, dayNumber(first), dayNumber(c.date), t)), monthEarnedAt(inForce, known, t))
            << c.what << ": the days' total is the month's figure to the last bit";
    }
}

// Frame after frame through the month's end and a change of pay, with overtime: the figure kept
// for the frames is the figure summed afresh, to the last bit.
TEST(PastDays, TheFigureKeptForTheFramesIsTheFigureSummedAfresh) {
    const PayHistory history =
        parsePayHistory("- " + nights + "\n2026-11-30 " + office("10000", monthly) + "\n2026-12-02 " + nights + "\n");
    const std::vector<OvertimePeriod> overtime = {{20261130, 19 * 3600, 21 * 3600}, {20261202, 7 * 3600, 8 * 3600}};
    const KnownDays known{{}, {}, overtime, history.periods};
    Settings inForce = settingsOf(nights);
    inForce.month = true;
    inForce.payday = 3;
    MonthFigure figure;
    FrameDecision decision;
    for (std::uint64_t t = beijing({2026, 11, 27}, 0); t < beijing({2026, 12, 4}, 0);
         t += 3 * 3600 * fileTimeUnitsPerSecond + 7) {
        ASSERT_EQ(figure.at(inForce, known, t), monthEarnedAt(inForce, known, t)) << t;
        const FrameFigures frame = decision.at(inForce, known, t);
        ASSERT_EQ(frame.shown, payShownAt(inForce, known, t)) << t;
        ASSERT_EQ(frame.monthEarned, monthEarnedAt(inForce, known, t)) << t;
        ASSERT_EQ(frame.daysToPayday, daysToPayday(inForce, known, t)) << t;
    }
}

// October 2026 with China's calendar: 1 to 7 October off, Saturday the 10th worked; the user took
// Friday the 9th off and worked Sunday the 11th; overtime on the 10th and on a Saturday.
TEST(PastDays, EachDaysKindHoursAndPays) {
    const std::string keys = office("360", " holidays=cn lunch=12:00-13:00");
    const Settings inForce = settingsOf(keys);
    const MarkedDay userDays[] = {{20261008, false}, {20261009, false}, {20261011, true}, {20261017, false}};
    const std::vector<OvertimePeriod> overtime = {{20261010, 19 * 3600, 20 * 3600}, {20261017, 10 * 3600, 11 * 3600}};
    const KnownDays known{userDays, {}, overtime};
    const std::uint64_t t = beijing({2026, 10, 19}, 12, 30); // in the break
    const std::vector<PaidDay> days = paidDays(inForce, known, dayNumber({2026, 10, 2}), dayNumber({2026, 12, 31}), t);
    struct Expected {
        int day;
        DayKind kind;
        std::optional<double> hours;
        double shiftPay;
        double overtimePay;
    };
    // 360 a day over 8 working hours: 45 an hour; overtime 1.5 times that on a working day, 2 on a rest day.
    const Expected expected[] = {
        {2, DayKind::statutoryHoliday, {}, 0, 0},   {3, DayKind::statutoryHoliday, {}, 0, 0},
        {4, DayKind::statutoryHoliday, {}, 0, 0},   {5, DayKind::statutoryHoliday, {}, 0, 0},
        {6, DayKind::statutoryHoliday, {}, 0, 0},   {7, DayKind::statutoryHoliday, {}, 0, 0},
        {8, DayKind::leave, {}, 0, 0},              {9, DayKind::leave, {}, 0, 0},
        {10, DayKind::makeUpWorkday, 8, 360, 67.5}, {11, DayKind::workday, 8, 360, 0},
        {12, DayKind::workday, 8, 360, 0},          {13, DayKind::workday, 8, 360, 0},
        {14, DayKind::workday, 8, 360, 0},          {15, DayKind::workday, 8, 360, 0},
        {16, DayKind::workday, 8, 360, 0},          {17, DayKind::restDay, {}, 0, 90},
        {18, DayKind::restDay, {}, 0, 0},           {19, DayKind::workday, 3, 135, 0},
    };
    ASSERT_EQ(days.size(), std::size(expected)) << "no day after today";
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(days[i].day, dayNumber({2026, 10, e.day})) << e.day;
        EXPECT_EQ(days[i].kind, e.kind) << e.day;
        ASSERT_EQ(days[i].workedSeconds.has_value(), e.hours.has_value()) << e.day;
        if (e.hours) {
            EXPECT_DOUBLE_EQ(*days[i].workedSeconds, *e.hours * 3600) << e.day;
        }
        EXPECT_NEAR(days[i].shiftPay, e.shiftPay, 1e-9) << e.day;
        EXPECT_NEAR(days[i].overtimePay, e.overtimePay, 1e-9) << e.day;
        EXPECT_EQ(days[i].overtime, e.overtimePay > 0) << e.day;
    }
    EXPECT_TRUE(paidDays(inForce, known, dayNumber({2026, 10, 20}), dayNumber({2026, 10, 31}), t).empty());
}

// A change of shift: the day's kind and hours are its own period's too.
TEST(PastDays, AChangeOfShiftAndOfWorkingDaysShowsInEachDaysHours) {
    const PayHistory history = parsePayHistory("- " + nights + "\n2026-12-15 " + office("360", "", sixDays) + "\n");
    const KnownDays known{{}, {}, {}, history.periods};
    const Settings inForce = settingsOf(office("360", "", sixDays));
    const std::vector<PaidDay> days =
        paidDays(inForce, known, dayNumber({2026, 12, 12}), dayNumber({2026, 12, 19}), beijing({2026, 12, 20}, 12));
    ASSERT_EQ(days.size(), 8u);
    EXPECT_EQ(days[0].kind, DayKind::restDay) << "Saturday the 12th, before the change";
    EXPECT_EQ(days[2].workedSeconds, 8 * 3600.0) << "Monday the 14th's night shift";
    EXPECT_EQ(days[2].shiftPay, 400.0);
    EXPECT_EQ(days[3].workedSeconds, 9 * 3600.0) << "Tuesday the 15th's day shift";
    EXPECT_EQ(days[7].kind, DayKind::workday) << "Saturday the 19th, after it";
}

// The export's kind of a day and the pay's working day are decided apart: a day is a working kind
// exactly when the pay counts it working, every day of a year of the calendar, alternate weeks and
// the user's own days both ways, on a working day by the week and on a day off.
TEST(PastDays, EveryDaysKindAgreesWithWhetherItIsPaidAsAWorkingDay) {
    Settings settings = settingsOf(office("360.00", " holidays=cn altweeks=6@2026-01-05"));
    const MarkedDay userDays[] = {{20260105, false}, {20260110, true}, {20260111, false}, {20260501, true},
                                  {20261001, false}, {20261224, false}, {20261226, true}};
    const KnownDays known{userDays, {}, {}, {}};
    for (std::int64_t day = dayNumber({2026, 1, 1}); day <= dayNumber({2026, 12, 31}); ++day) {
        const DayKind kind = dayKind(settings, known, day);
        const bool workingKind = kind == DayKind::workday || kind == DayKind::makeUpWorkday;
        EXPECT_EQ(workingKind, isWorkingDay(settings, known, civilDate(day))) << dateKey(civilDate(day));
    }
}

} // namespace
