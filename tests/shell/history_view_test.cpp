// The pay history window's decisions: the month it moves to, the export's range from its fields,
// and what it says of history.txt's skipped lines.
#include "shell/history_view.h"

#include <gtest/gtest.h>

namespace {

// The result is the first day of a month and is held at today's month: one month on from October
// 2026 stays at 2026-10-01.
TEST(HistoryView, MonthsMoveAcrossTheYearsEndAndNeverPastToday) {
    struct Case {
        const char* what;
        CivilDate month;
        int by;
        CivilDate moved;
    };
    const CivilDate today{2026, 10, 13};
    // The day given plays no part: one month back from 2026-05-31 is 2026-04-01, although April
    // has no 31st.
    const Case cases[] = {
        {"the month before", {2026, 10, 1}, -1, {2026, 9, 1}},
        {"into the year before", {2026, 1, 1}, -1, {2025, 12, 1}},
        {"into the year after", {2025, 12, 1}, 1, {2026, 1, 1}},
        {"a year back", {2026, 3, 1}, -12, {2025, 3, 1}},
        {"up to today's", {2026, 9, 1}, 1, {2026, 10, 1}},
        {"not past today's", {2026, 10, 1}, 1, {2026, 10, 1}},
        {"its day ignored", {2026, 5, 31}, -1, {2026, 4, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(movedMonth(c.month, c.by, today), c.moved) << c.what;
}

// The same day twice counts as in order and is taken. A range the wrong way round is refused, not
// swapped, and one bad field is enough to refuse both.
TEST(HistoryView, TheRangeIsTwoRealDatesInOrder) {
    struct Case {
        const wchar_t* first;
        const wchar_t* last;
        bool taken;
    };
    const Case cases[] = {
        {L"2026-01-01", L"2026-10-13", true},  {L"2026-10-13", L"2026-10-13", true},
        {L"2026-10-14", L"2026-10-13", false}, {L"2026-02-29", L"2026-03-01", false},
        {L"2026-1-1", L"2026-10-13", false},   {L"", L"2026-10-13", false},
        {L"2026-01-01", L" 2026-10-13", false},
    };
    for (const Case& c : cases) {
        const auto range = exportRange(c.first, c.last);
        EXPECT_EQ(range.has_value(), c.taken) << c.first << " " << c.last;
    }
    const auto range = exportRange(L"2025-12-31", L"2026-01-02");
    // Stops here when there is no range, because the next two lines dereference it.
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, (CivilDate{2025, 12, 31}));
    EXPECT_EQ(range->last, (CivilDate{2026, 1, 2}));
}

TEST(HistoryView, SkippedLinesAreToldWithTheirReasonsAsFarAsThereIsRoom) {
    PayHistory read;
    EXPECT_EQ(historyFileReport(read, 3), L"") << "every line read";
    // Each kind of fault puts its own reason in brackets between the line's number and its text.
    read.badLines = {{2, "2026-13-01 wage=1", HistoryFault::date}, {4, "- wage=2", HistoryFault::dashNotFirst}};
    EXPECT_EQ(historyFileReport(read, 3), L"history.txt 中以下 2 行无法识别，已跳过：\r\n"
                                          L"第 2 行（开头应是日期 YYYY-MM-DD 或 -）：2026-13-01 wage=1\r\n"
                                          L"第 4 行（“-” 只能用在第一条记录）：- wage=2");
    // This line is 51 bytes long with the invalid one last. It appears only when there is room for
    // 4, cut after 40 characters, so the invalid byte does not reach the report.
    read.badLines.push_back({5, std::string(50, 'x') + "\xFF", HistoryFault::notAPair});
    read.badLines.push_back({6, "x", HistoryFault::value});
    // Four lines in three places: two are shown and the third place counts the other two.
    EXPECT_EQ(historyFileReport(read, 3), L"history.txt 中以下 4 行无法识别，已跳过：\r\n"
                                          L"第 2 行（开头应是日期 YYYY-MM-DD 或 -）：2026-13-01 wage=1\r\n"
                                          L"第 4 行（“-” 只能用在第一条记录）：- wage=2\r\n"
                                          L"…… 另有 2 行");
    EXPECT_EQ(historyFileReport(read, 4), L"history.txt 中以下 4 行无法识别，已跳过：\r\n"
                                          L"第 2 行（开头应是日期 YYYY-MM-DD 或 -）：2026-13-01 wage=1\r\n"
                                          L"第 4 行（“-” 只能用在第一条记录）：- wage=2\r\n"
                                          L"第 5 行（设置应写成 键=值）：" +
                  std::wstring(40, L'x') + L"…\r\n第 6 行（缺少工资或上下班时间，或有无效的值）：x")
        << "a long line cut, every line in room for all";
    // The four skipped lines are still in read; the unreadable flag goes before them and the
    // report leaves them out.
    read.unreadable = true;
    EXPECT_EQ(historyFileReport(read, 3), L"history.txt 无法读取，每天都按当前设置计薪。");
}

} // namespace
