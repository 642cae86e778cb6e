#include "model/statutory_days.h"

#include <gtest/gtest.h>

#include "model/cn_holidays.h"

namespace {

struct Case {
    const char* what;
    CivilDate date;
    bool statutory;
};

void expectAll(std::span<const Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(isStatutoryHoliday(c.date), c.statutory) << c.what << ", " << dateKey(c.date);
}

TEST(StatutoryHoliday, TheLawsDaysBefore2025) {
    const Case cases[] = {
        {"2024 元旦", {2024, 1, 1}, true},
        {"the day before 2024's 元旦", {2023, 12, 31}, false},
        {"the day after 2024's 元旦", {2024, 1, 2}, false},
        {"2024 除夕: a rest day by the notice only", {2024, 2, 9}, false},
        {"2024 正月初一", {2024, 2, 10}, true},
        {"2024 正月初三", {2024, 2, 12}, true},
        {"2024 正月初四", {2024, 2, 13}, false},
        {"2024 清明", {2024, 4, 4}, true},
        {"the day after 2024's 清明", {2024, 4, 5}, false},
        {"2024 劳动节", {2024, 5, 1}, true},
        {"2 May 2024", {2024, 5, 2}, false},
        {"the day before 2024's 端午", {2024, 6, 9}, false},
        {"2024 端午", {2024, 6, 10}, true},
        {"the day after 2024's 端午", {2024, 6, 11}, false},
        {"the day before 2024's 中秋", {2024, 9, 16}, false},
        {"2024 中秋", {2024, 9, 17}, true},
        {"the day after 2024's 中秋", {2024, 9, 18}, false},
        {"30 September 2024", {2024, 9, 30}, false},
        {"2024 国庆节's first day", {2024, 10, 1}, true},
        {"2024 国庆节's last day", {2024, 10, 3}, true},
        {"4 October 2024", {2024, 10, 4}, false},
    };
    expectAll(cases);
}

TEST(StatutoryHoliday, TheLawsDaysFrom2025) {
    const Case cases[] = {
        {"the day before 2025's 除夕", {2025, 1, 27}, false},
        {"2025 除夕, 腊月廿九", {2025, 1, 28}, true},
        {"2025 正月初一", {2025, 1, 29}, true},
        {"2025 正月初三", {2025, 1, 31}, true},
        {"2025 正月初四", {2025, 2, 1}, false},
        {"2025 清明", {2025, 4, 4}, true},
        {"2025 劳动节's first day", {2025, 5, 1}, true},
        {"2025 劳动节's second day", {2025, 5, 2}, true},
        {"3 May 2025", {2025, 5, 3}, false},
        {"2025 端午", {2025, 5, 31}, true},
        {"2025 中秋, after 国庆节", {2025, 10, 6}, true},
        {"5 October 2025", {2025, 10, 5}, false},
        {"the day before 2026's 除夕", {2026, 2, 15}, false},
        {"2026 除夕, 腊月廿九", {2026, 2, 16}, true},
        {"2026 正月初三", {2026, 2, 19}, true},
        {"2026 正月初四", {2026, 2, 20}, false},
        {"the day before 2026's 清明: a rest day by the notice only", {2026, 4, 4}, false},
        {"2026 清明", {2026, 4, 5}, true},
        {"the day after 2026's 清明", {2026, 4, 6}, false},
        {"2026 端午", {2026, 6, 19}, true},
        {"the day after 2026's 端午", {2026, 6, 20}, false},
        {"2026 中秋", {2026, 9, 25}, true},
        {"the day after 2026's 中秋", {2026, 9, 26}, false},
        {"2026 国庆节's first day", {2026, 10, 1}, true},
        {"4 October 2026: a rest day by the notice only", {2026, 10, 4}, false},
    };
    expectAll(cases);
}

TEST(StatutoryHoliday, TheFirstAndLastYearOfTheTable) {
    const Case cases[] = {
        {"2020 除夕: before 2025", {2020, 1, 24}, false},
        {"2020 正月初一", {2020, 1, 25}, true},
        {"2020 正月初三", {2020, 1, 27}, true},
        {"2020 正月初四: the break was lengthened, not the law", {2020, 1, 28}, false},
        {"2020 清明", {2020, 4, 4}, true},
        {"2 May 2020", {2020, 5, 2}, false},
        {"2020 端午", {2020, 6, 25}, true},
        {"2020 中秋, on 国庆节's first day", {2020, 10, 1}, true},
        {"4 October 2020: 中秋 on 国庆节 keeps the two festivals' four days", {2020, 10, 4}, true},
        {"5 October 2020", {2020, 10, 5}, false},
        {"4 October 2028: 中秋 on the 3rd", {2028, 10, 4}, true},
        {"the day before 2050's 除夕", {2050, 1, 21}, false},
        {"2050 除夕, 腊月廿九", {2050, 1, 22}, true},
        {"2050 正月初三", {2050, 1, 25}, true},
        {"2050 正月初四", {2050, 1, 26}, false},
        {"2050 清明", {2050, 4, 4}, true},
        {"2 May 2050", {2050, 5, 2}, true},
        {"2050 端午", {2050, 6, 23}, true},
        {"the day before 2050's 中秋", {2050, 9, 29}, false},
        {"2050 中秋, the eve of 国庆节", {2050, 9, 30}, true},
        {"2050's last day", {2050, 12, 31}, false},
    };
    expectAll(cases);
}

TEST(StatutoryHoliday, OutsideTheTableOnlyTheFixedDays) {
    const Case cases[] = {
        {"2019 元旦", {2019, 1, 1}, true},
        {"2019 正月初一", {2019, 2, 5}, false},
        {"2019 清明", {2019, 4, 5}, false},
        {"2019 劳动节", {2019, 5, 1}, true},
        {"2 May 2019", {2019, 5, 2}, false},
        {"2019 国庆节's last day", {2019, 10, 3}, true},
        {"4 October 2019", {2019, 10, 4}, false},
        {"2051 元旦", {2051, 1, 1}, true},
        {"2051 正月初一", {2051, 2, 11}, false},
        {"2 May 2051", {2051, 5, 2}, true},
        {"2051 国庆节's first day", {2051, 10, 1}, true},
        {"30 February 2026", {2026, 2, 30}, false},
        {"the 0th of October 2026", {2026, 10, 0}, false},
        {"month 13", {2026, 13, 1}, false},
    };
    expectAll(cases);
}

// The State Council's yearly notices give every statutory day as a rest day, so a wrong row of the
// generated table shows as a statutory day that the official calendar has people working.
TEST(StatutoryHoliday, EveryStatutoryDayIsAnOfficialRestDay) {
    const CalendarYears years = officialCalendarYears();
    int statutoryDays = 0;
    for (std::int64_t day = dayNumber({years.first, 1, 1}); day <= dayNumber({years.last, 12, 31}); ++day) {
        const CivilDate date = civilDate(day);
        if (!isStatutoryHoliday(date)) continue;
        ++statutoryDays;
        EXPECT_EQ(officialWorkingDay(dateKey(date)), false) << dateKey(date);
    }
    EXPECT_GT(statutoryDays, 0);
}

} // namespace
