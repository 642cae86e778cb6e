#include "model/amount_text.h"
#include "model/earnings.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <limits>
#include <locale>

#include "base/system_clock.h"

namespace {

Settings shift(double wage, int start, int end) {
    Settings settings;
    settings.wage = wage;
    settings.start = start;
    settings.end = end;
    return settings;
}

// Beijing second of day of a UTC time on 2026-11-03.
double beijingSecond(int hour, int minute, int second, int millisecond = 0) {
    return shanghaiSecondsAtFileTime(fileTimeFromUtc(2026, 11, 3, hour, minute, second, millisecond));
}

TEST(FileTimeFromUtc, KnownInstants) {
    EXPECT_EQ(fileTimeFromUtc(1601, 1, 1, 0, 0, 0, 0), 0u);
    EXPECT_EQ(fileTimeFromUtc(1601, 1, 1, 0, 0, 0, 1), 10000u);
    EXPECT_EQ(fileTimeFromUtc(1970, 1, 1, 0, 0, 0, 0), 116444736000000000u);
    EXPECT_EQ(fileTimeFromUtc(2000, 3, 1, 0, 0, 0, 0) - fileTimeFromUtc(2000, 2, 28, 0, 0, 0, 0),
              2 * 864000000000u); // a leap year's February 29 lies between
    EXPECT_EQ(fileTimeFromUtc(2024, 2, 29, 12, 0, 0, 0) - fileTimeFromUtc(2024, 2, 29, 11, 59, 59, 999), 10000u);
}

TEST(FileTimeFromUtc, ImpossibleTimesGiveZero) {
    const int cases[][7] = {
        {2026, 2, 29, 0, 0, 0, 0},    {2026, 2, 30, 0, 0, 0, 0}, {2026, 4, 31, 0, 0, 0, 0},
        {2026, 13, 1, 0, 0, 0, 0},    {2026, 0, 1, 0, 0, 0, 0},  {2026, 1, 0, 0, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0, 0},    {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0},
        {2026, 1, 1, 0, 0, 0, 1000},  {2026, 1, 1, -1, 0, 0, 0}, {1600, 12, 31, 23, 59, 59, 999},
        {2026, 65537, 1, 0, 0, 0, 0}, // would wrap to January in 16 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileTimeFromUtc(c[0], c[1], c[2], c[3], c[4], c[5], c[6]), 0u)
            << c[0] << "-" << c[1] << "-" << c[2] << " " << c[3] << ":" << c[4] << ":" << c[5];
    }
}

TEST(ShanghaiSeconds, BeijingIsUtcPlusEightToTheHundredNanoseconds) {
    const struct {
        int hour, minute, second, millisecond;
        double expected;
    } cases[] = {
        {1, 59, 59, 0, 35999}, {2, 0, 1, 0, 36001},    {16, 0, 0, 0, 0},
        {16, 0, 0, 500, 0.5},  {15, 59, 59, 0, 86399}, {15, 59, 59, 999, 86399.999},
        {0, 0, 0, 0, 28800},   {7, 0, 0, 0, 54000},    {12, 0, 0, 0, 72000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(beijingSecond(c.hour, c.minute, c.second, c.millisecond), c.expected)
            << c.hour << ":" << c.minute << ":" << c.second << "." << c.millisecond;
    }
    EXPECT_EQ(shanghaiSecondsAtFileTime(fileTimeFromUtc(2026, 11, 3, 16, 0, 0, 0) + 1), 1e-7);
    EXPECT_EQ(shanghaiSecondsAtFileTime(0), 28800);
}

TEST(ShanghaiSeconds, EveryValueLiesWithinTheDay) {
    for (const std::uint64_t fileTime :
         {std::uint64_t{0}, std::uint64_t{863999999999}, std::uint64_t{575999999999}, ~std::uint64_t{0}}) {
        const double second = shanghaiSecondsAtFileTime(fileTime);
        EXPECT_GE(second, 0) << fileTime;
        EXPECT_LT(second, 86400) << fileTime;
    }
    const double now = shanghaiSecondsNow();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, 86400);
}

TEST(SalaryAt, RisesLinearlyOverTheShiftAndHoldsTheWageUntilMidnight) {
    const Settings settings = shift(350, 600, 1200);
    const std::pair<double, double> cases[] = {
        {0, 0},       {35999, 0},   {36000, 0},   {36001, 350.0 / 36000}, {50580, 141.75},
        {54000, 175}, {72000, 350}, {86399, 350}, {86399.9999999, 350},
    };
    for (const auto& [second, expected] : cases) {
        EXPECT_NEAR(salaryAt(settings, second), expected, 1e-7) << second;
    }
}

TEST(SalaryAt, ExactAmountsFromTheWallClock) {
    const Settings settings = shift(350, 600, 1200);
    EXPECT_EQ(salaryAt(settings, beijingSecond(7, 0, 0)), 175);
    EXPECT_EQ(salaryAt(settings, beijingSecond(12, 0, 0)), 350);
    EXPECT_EQ(salaryAt(settings, beijingSecond(15, 59, 59)), 350); // 23:59:59 in Beijing
    EXPECT_EQ(salaryAt(settings, beijingSecond(16, 0, 0)), 0);     // one second later
    EXPECT_EQ(salaryAt(shift(800, 540, 1020), 46800), 400);
}

TEST(SalaryAt, ZeroWageEarnsNothingAllDay) {
    const Settings settings = shift(0, 540, 1020);
    for (const double second : {0.0, 32400.0, 46800.0, 61200.0, 86399.0}) {
        EXPECT_EQ(salaryAt(settings, second), 0) << second;
    }
}

// The texts a wide string stream with the classic locale, std::fixed and precision 2 wrote for
// the same values, natively and cross-built alike.
TEST(WageText, TwoDecimalsCorrectlyRoundedWithoutGrouping) {
    const std::pair<double, std::wstring> cases[] = {
        {350, L"350.00"},
        {141.75, L"141.75"},
        {0, L"0.00"},
        {350.0 / 36000, L"0.01"},
        {86399, L"86399.00"},
        {800, L"800.00"},
        {1234567.5, L"1234567.50"},
        {0.125, L"0.12"}, // an exact half goes to the even digit
        {0.375, L"0.38"},
        {2.675, L"2.67"}, // just below the half as a double
        {0.129, L"0.13"},
        {-1, L"-1.00"},
        {1e20, L"100000000000000000000.00"},
        {0.005, L"0.01"},
        {0.015, L"0.01"},
        {0.025, L"0.03"},
        {1.005, L"1.00"},
        {8.345, L"8.35"},
        {1234.565, L"1234.57"},
        {0.995, L"0.99"},
        {123456789.125, L"123456789.12"},
        {1e12, L"1000000000000.00"},
        {999999999999.995, L"999999999999.99"},
        {1e15 / 3, L"333333333333333.31"},
        {9007199254740993.0, L"9007199254740992.00"},
        {1e22, L"10000000000000000000000.00"},
        {5e-324, L"0.00"},
        {-0.0, L"-0.00"},
        {std::numeric_limits<double>::infinity(), L"inf"},
        {-std::numeric_limits<double>::infinity(), L"-inf"},
        {std::numeric_limits<double>::quiet_NaN(), L"nan"},
        {std::numeric_limits<double>::max(),
         L"17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154"
         L"04589535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551"
         L"33942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368.00"},
    };
    std::array<wchar_t, wageTextRoom> room;
    for (const auto& [amount, expected] : cases) {
        EXPECT_EQ(wageText(amount), expected) << amount;
        EXPECT_EQ(wageText(amount, room), expected) << amount;
    }
}

// A global locale that groups digits and writes a decimal comma must not reach the texts.
class GroupingPunctuation : public std::numpunct<wchar_t> {
protected:
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(WageText, IgnoresTheGlobalLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunctuation));
    const std::wstring text = wageText(1234567.5);
    std::locale::global(previous);
    EXPECT_EQ(text, L"1234567.50");
}

TEST(TimeText, StrictTimesForEveryMinuteOfTheDay) {
    EXPECT_EQ(timeText(0), L"00:00");
    EXPECT_EQ(timeText(540), L"09:00");
    EXPECT_EQ(timeText(61), L"01:01");
    EXPECT_EQ(timeText(1439), L"23:59");
    for (int m = 0; m < 1440; ++m) ASSERT_EQ(minute(timeText(m)), m) << m;
}

TEST(TimeText, OutsideTheDayIsNoTime) {
    for (const int m : {-1, -60, 1440, 1500, 100000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(minute(timeText(m)), -1) << m;
    }
}

} // namespace
