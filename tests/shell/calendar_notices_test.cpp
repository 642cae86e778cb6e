#include "shell/calendar_notices.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/calendar.h"

namespace {

using Kind = CalendarNoticeKind;

constexpr int imported2028[] = {2028};
constexpr CalendarImports none{};
constexpr CalendarImports with2028{{}, imported2028};
constexpr NoticeRun userRun{};

std::int64_t day(int year, int month, int dayOfMonth) { return dayNumber({year, month, dayOfMonth}); }

CalendarSituation onDay(std::int64_t today, CalendarImports imports = none) { return {userRun, true, today, imports}; }

// The built-in table knows 2020 to 2027; 2028 is known only where it was imported.
TEST(CalendarNoticesDue, OnlyAYearNeitherBuiltInNorImportedIsTold) {
    struct Case {
        const char* what;
        CalendarSituation now;
        CalendarNoticesTold before;
        std::vector<CalendarNotice> notices;
    };
    const CalendarNoticesTold told2028{2028, std::nullopt};
    const Case cases[] = {
        {"a start in a known year", onDay(day(2026, 6, 10)), {}, {}},
        {"a start in an unknown year", onDay(day(2028, 3, 1)), {}, {{Kind::yearUnknown, 2028}}},
        {"the same year again in the same run", onDay(day(2028, 9, 1)), told2028, {}},
        {"an unknown year imported meanwhile", onDay(day(2028, 3, 1), with2028), {}, {}},
        {"the last day of November", onDay(day(2027, 11, 30)), {}, {}},
        {"1 December, the coming year unknown", onDay(day(2027, 12, 1)), {}, {{Kind::nextYearAwaited, 2028}}},
        {"1 December, the coming year imported", onDay(day(2027, 12, 1), with2028), {}, {}},
        {"December, the coming year told already", onDay(day(2027, 12, 20)), {std::nullopt, 2028}, {}},
        {"December of an unknown year",
         onDay(day(2028, 12, 5)),
         {},
         {{Kind::yearUnknown, 2028}, {Kind::nextYearAwaited, 2029}}},
        {"into another unknown year", onDay(day(2029, 1, 1)), {2028, 2029}, {{Kind::yearUnknown, 2029}}},
        {"the calendar off", {userRun, false, day(2028, 3, 1), none}, {}, {}},
        {"a check or a preview", {{true, false, false}, true, day(2028, 3, 1), none}, {}, {}},
        {"a test settings file", {{false, true, false}, true, day(2028, 3, 1), none}, {}, {}},
        {"a test settings file on a test clock",
         {{false, true, true}, true, day(2028, 3, 1), none},
         {},
         {{Kind::yearUnknown, 2028}}},
    };
    for (const Case& c : cases) EXPECT_EQ(calendarNoticesDue(c.now, c.before).notices, c.notices) << c.what;
}

// A program that runs on through the turn of a year it does not know is told of it once the day
// turns, and once only; the calendar switched off and on again tells nothing new.
TEST(CalendarNoticesDue, WhatWasToldIsToldOncePerRun) {
    CalendarNoticesTold told;
    const auto decide = [&](const CalendarSituation& now) {
        const CalendarNoticesDue due = calendarNoticesDue(now, told);
        told = due.told;
        return due.notices;
    };
    using Notices = std::vector<CalendarNotice>;
    EXPECT_EQ(decide(onDay(day(2027, 12, 31))), (Notices{{Kind::nextYearAwaited, 2028}}));
    EXPECT_EQ(decide(onDay(day(2027, 12, 31))), Notices{});
    EXPECT_EQ(decide(onDay(day(2028, 1, 1))), (Notices{{Kind::yearUnknown, 2028}}));
    EXPECT_EQ(decide({userRun, false, day(2028, 1, 1), none}), Notices{});
    EXPECT_EQ(decide(onDay(day(2028, 1, 1))), Notices{});
    EXPECT_EQ(told, (CalendarNoticesTold{2028, 2028}));
}

TEST(CalendarNoticeText, NamesTheYearAndTheWindowThatImports) {
    EXPECT_EQ(calendarNoticeText({Kind::yearUnknown, 2028}, L"工作日与午休"),
              L"未内置 2028 年的法定节假日安排，暂按所选工作日计薪。可在“工作日与午休”中导入国务院放假通知。");
    EXPECT_EQ(calendarNoticeText({Kind::nextYearAwaited, 2028}, L"工作日与午休"),
              L"尚未导入 2028 年的法定节假日安排。国务院发布通知后，可在“工作日与午休”中导入。");
    EXPECT_EQ(calendarNoticeText({Kind::nextYearAwaited, 2031}, L"日历"),
              L"尚未导入 2031 年的法定节假日安排。国务院发布通知后，可在“日历”中导入。");
}

} // namespace
