/*
 * Checks the Chinese sentences that tell the user which lines of a day file were skipped. One test
 * takes the shortening of a single raw line, the others whole reports, which list as many lines as
 * their room allows or say that a file is missing, unreadable or fully read.
 */
#include "shell/day_file_reports.h"

#include <gtest/gtest.h>

namespace {

TEST(DayFileReports, ALineShortenedWhereTheBoxWouldCutIt) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t most;
        std::wstring text;
    };
    // The limit counts characters, not bytes, and the ellipsis comes on top of it. Thirty invalid
    // bytes are more than the 4 * 5 = 20 that five UTF-8 characters can fill, yet five whole
    // replacement characters still come out.
    const Case cases[] = {
        {"short enough", "2026-02-30 rest", 40, L"2026-02-30 rest"},
        {"exactly the most", "abcde", 5, L"abcde"},
        {"one past the most", "abcdef", 5, L"abcde…"},
        {"Chinese counted by characters", "一二三四五六", 5, L"一二三四五…"},
        {"bytes that are not UTF-8", "a\xFF", 5, L"a\uFFFD"},
        {"more bytes than four a character", std::string(30, '\xFF'), 5, L"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD…"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortenedLine(c.bytes, c.most), c.text) << c.what;
}

TEST(DayFileReports, SkippedLinesAsManyAsTheRoomHoldsTheLastPlaceCountingTheRest) {
    UserDays read;
    for (int number = 1; number <= 4; ++number) read.badLines.push_back({number, "line " + std::to_string(number)});
    struct Case {
        std::size_t count;
        std::size_t room;
        std::wstring text;
    };
    // With 4 lines and room for 3, the last place goes to the count: two lines are shown and 4 - 2
    // = 2 are counted.
    const Case cases[] = {
        {1, 3, L"以下 1 行无法识别，已跳过：\r\n第 1 行：line 1"},
        {3, 3, L"以下 3 行无法识别，已跳过：\r\n第 1 行：line 1\r\n第 2 行：line 2\r\n第 3 行：line 3"},
        {4, 3, L"以下 4 行无法识别，已跳过：\r\n第 1 行：line 1\r\n第 2 行：line 2\r\n…… 另有 2 行"},
    };
    for (const Case& c : cases) {
        UserDays some = read;
        some.badLines.resize(c.count);
        EXPECT_EQ(userDaysReport(some, true, c.room), c.text) << c.count << " in " << c.room;
    }
}

TEST(DayFileReports, WhatBecameOfEachFile) {
    UserDays unreadable;
    unreadable.unreadable = true;
    EXPECT_EQ(userDaysReport(unreadable, true, 3), L"无法读取此文件，其中的日期未生效。");
    EXPECT_EQ(userDaysReport({}, false, 3), L"尚无此文件；托盘菜单“今天休息”“今天上班”会写入它。");
    EXPECT_EQ(userDaysReport({}, true, 3), L"每一行都已读入，没有跳过的行。");
    EXPECT_EQ(calendarFileReport({}, false), L"") << "nothing to say while there is none";
    ImportedCalendar calendar;
    calendar.badLines = {{7, "2028-13-01 rest"}, {9, "x"}};
    EXPECT_EQ(calendarFileReport(calendar, true), L"calendar.txt 中以下 2 行无法识别，已跳过：\r\n…… 另有 2 行")
        << "its one line counts them all";
    EXPECT_EQ(overtimeFileReport({}, 3), L"") << "every line taken";
}

} // namespace
