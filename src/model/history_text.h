// The words of the pay history the user reads: why a line of history.txt was skipped, and the
// days as the export writes them. One place, so that the window and the file say the same.
#pragma once
#include <cstddef>
#include <string_view>

#include "model/paid_days.h"
#include "model/pay_history.h"

// Why a line of history.txt was skipped, by HistoryFault.
inline constexpr std::wstring_view historyFaultTexts[] = {
    L"开头应是日期 YYYY-MM-DD 或 -",
    L"“-” 只能用在第一条记录",
    L"日期须晚于上一条记录",
    L"设置应写成 键=值",
    L"含有不是工资设置的键",
    L"有重复的键",
    L"缺少工资或上下班时间，或有无效的值",
};
static_assert(std::size(historyFaultTexts) == static_cast<std::size_t>(HistoryFault::value) + 1);

inline std::wstring_view historyFaultText(HistoryFault why) { return historyFaultTexts[static_cast<std::size_t>(why)]; }

// The export's first line, its columns parted by commas.
inline constexpr std::wstring_view historyCsvHeader = L"日期,星期,类型,工时,工资,加班工资,合计";

// A day's weekday, from Monday.
inline constexpr std::wstring_view weekdayNames[] = {L"一", L"二", L"三", L"四", L"五", L"六", L"日"};

// A day's kind, by DayKind.
inline constexpr std::wstring_view dayKindTexts[] = {L"工作日", L"休息日", L"法定节假日", L"调休上班", L"请假"};
static_assert(std::size(dayKindTexts) == static_cast<std::size_t>(DayKind::leave) + 1);

inline std::wstring_view dayKindText(DayKind kind) { return dayKindTexts[static_cast<std::size_t>(kind)]; }

// The pay history's picture: a day's kind in the corner of its calendar cell (none on a working
// day by the week), by DayKind.
inline constexpr std::wstring_view dayKindTags[] = {L"", L"休", L"节", L"班", L"假"};
static_assert(std::size(dayKindTags) == std::size(dayKindTexts));

// The picture's patterns, filled as the table's are (fillPattern, model/texts.h): the month's
// title with its year and month, its total, and its year's total so far with its year.
inline constexpr std::wstring_view monthTitlePattern = L"{}年{}月";
inline constexpr std::wstring_view monthTotalPattern = L"合计 {} rmb";
inline constexpr std::wstring_view yearTotalPattern = L"{}年累计 {} rmb";
