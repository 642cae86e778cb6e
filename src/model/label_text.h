// The words of the pet's label and its lines, shared by the picture and the tray tip, so that both
// say the same. They are written into room on the stack by the picture, which allocates nothing.
#pragma once
#include <string_view>

inline constexpr std::wstring_view restDayLabel = L"今日休息";
inline constexpr std::wstring_view amountPrefix = L"已赚 ";
inline constexpr std::wstring_view amountSuffix = L" rmb";
inline constexpr std::wstring_view countdownPrefix = L"距下班 ";
inline constexpr std::wstring_view overtimePrefix = L"加班 ";
inline constexpr std::wstring_view monthPrefix = L"本月已赚 ";
inline constexpr std::wstring_view paydayPrefix = L"距发薪 ";
inline constexpr std::wstring_view paydaySuffix = L" 天";
inline constexpr std::wstring_view paydayToday = L"今天发薪";
// Any amount masked: the same four characters, so that the length tells nothing.
inline constexpr std::wstring_view maskedAmount = L"****";
