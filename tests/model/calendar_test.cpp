#include "model/calendar.h"

#include <gtest/gtest.h>

#include "model/cn_holidays.h"
#include "model/earnings.h"

namespace {

TEST(BeijingDay, ADayRunsFromBeijingMidnightNotUtcMidnight) {
    struct Case {
        const char* what;
        std::uint64_t fileTime;
        CivilDate date;
        std::uint64_t unitsIntoDay;
    };
    const Case cases[] = {
        {"the system epoch", 0, {1601, 1, 1}, 8ull * 3600 * 10000000},
        {"UTC 15:59:59.9999999 is Beijing 23:59:59.9999999",
         fileTimeFromUtc(2026, 2, 13, 16, 0, 0, 0) - 1,
         {2026, 2, 13},
         864000000000ull - 1},
        {"UTC 16:00 is Beijing midnight", fileTimeFromUtc(2026, 2, 13, 16, 0, 0, 0), {2026, 2, 14}, 0},
        {"the Unix epoch", fileTimeFromUtc(1970, 1, 1, 0, 0, 0, 0), {1970, 1, 1}, 8ull * 3600 * 10000000},
        {"a leap day", fileTimeFromUtc(2024, 2, 29, 3, 0, 0, 0), {2024, 2, 29}, 11ull * 3600 * 10000000},
        {"the last day of 9999", fileTimeFromUtc(9999, 12, 31, 15, 0, 0, 0), {9999, 12, 31}, 23ull * 3600 * 10000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(civilDate(beijingDay(c.fileTime)), c.date) << c.what;
        EXPECT_EQ(unitsIntoBeijingDay(c.fileTime), c.unitsIntoDay) << c.what;
        EXPECT_EQ(beijingFileTime(beijingDay(c.fileTime), 0) + c.unitsIntoDay, c.fileTime) << c.what;
    }
}

TEST(CivilDate, DayNumbersAndWeekdays) {
    struct Case {
        CivilDate date;
        std::int64_t day;
        int weekday;
    };
    const Case cases[] = {
        {{1970, 1, 1}, 0, 4},       {{1969, 12, 31}, -1, 3},   {{1601, 1, 1}, -134774, 1}, {{2026, 2, 14}, 20498, 6},
        {{2026, 10, 10}, 20736, 6}, {{2026, 10, 1}, 20727, 4}, {{2000, 2, 29}, 11016, 2},  {{9999, 12, 31}, 2932896, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayNumber(c.date), c.day) << dateKey(c.date);
        EXPECT_EQ(civilDate(c.day), c.date) << dateKey(c.date);
        EXPECT_EQ(isoWeekday(c.day), c.weekday) << dateKey(c.date);
    }
    for (std::int64_t day = -800; day < 800; ++day) EXPECT_EQ(dayNumber(civilDate(day)), day);
}

TEST(CivilDate, RealDatesOnly) {
    const std::pair<CivilDate, bool> cases[] = {
        {{2024, 2, 29}, true},  {{2026, 2, 29}, false},        {{1900, 2, 29}, false},    {{2000, 2, 29}, true},
        {{2026, 4, 31}, false}, {{2026, 13, 1}, false},        {{2026, 0, 1}, false},     {{2026, 1, 0}, false},
        {{2026, 1, 32}, false}, {{65537 + 2026, 1, 1}, false}, {{2026, 65537, 1}, false},
    };
    for (const auto& [date, real] : cases) EXPECT_EQ(isRealDate(date), real) << dateKey(date);
}

TEST(OfficialCalendar, KnowsEveryYearFrom2020AndItsDatesInOrder) {
    const CalendarYears years = officialCalendarYears();
    EXPECT_EQ(years.first, 2020);
    EXPECT_GE(years.last, 2027);
    const auto dates = officialDates();
    ASSERT_FALSE(dates.empty());
    for (std::size_t i = 1; i < dates.size(); ++i) EXPECT_LT(dates[i - 1].date, dates[i].date) << dates[i].date;
    EXPECT_EQ(dates.front().date / 10000, years.first);
    EXPECT_EQ(dates.back().date / 10000, years.last);
}

TEST(OfficialCalendar, RestDaysMakeUpDaysAndOrdinaryDays) {
    const std::pair<int, std::optional<bool>> cases[] = {
        {20260101, false}, // New Year's Day
        {20260214, true},  // a Saturday worked before the Spring Festival
        {20260215, false}, // a Sunday inside the Spring Festival
        {20260223, false}, // the Monday that ends it
        {20261001, false}, // National Day
        {20261007, false},
        {20261010, true},         // the Saturday worked after it
        {20261008, std::nullopt}, // an ordinary Thursday
        {20260104, true},         // the Sunday worked after New Year
        {20191001, std::nullopt}, // before the table
        {20991001, std::nullopt}, // after it
        // A few dates of every other year: the package's, and 2027 from its kept notice.
        {20200201, false}, // 2020's Spring Festival, lengthened by a later notice
        {20210220, true},
        {20220130, true},
        {20230101, false},
        {20231007, true},
        {20240209, std::nullopt}, // New Year's Eve 2024: the notice only encouraged a day off
        {20250128, false},
        {20251011, true},
        {20270101, false},
        {20270131, true},
        {20270205, false},
        {20270213, false},
        {20270214, true},
        {20270508, true},
        {20270609, false},
        {20270915, false},
        {20270926, true},
        {20271007, false},
        {20271009, true},
        {20271008, std::nullopt},
    };
    for (const auto& [key, working] : cases) EXPECT_EQ(officialWorkingDay(key), working) << key;
}

} // namespace
