// The words of the pay history the user reads: why a line of history.txt was skipped, and the
// days as the export writes them. One place, so that the window and the file say the same.
#pragma once
#include <string_view>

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

inline std::wstring_view historyFaultText(HistoryFault why) { return historyFaultTexts[static_cast<int>(why)]; }
