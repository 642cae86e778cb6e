// The label's words in pieces, cut from the table's patterns at their one "{}", for the tray tip,
// which joins them around its figures itself. They are the table's words (model/texts.h), so that
// the tip and the picture say the same; the tip filling the patterns itself ends this header.
#pragma once
#include <string_view>

#include "model/texts.h"

namespace labelText {
constexpr std::wstring_view whole(TextKey key) { return textRows[static_cast<std::size_t>(key)].texts[0]; }
constexpr std::wstring_view before(TextKey pattern) { return whole(pattern).substr(0, whole(pattern).find(L"{}")); }
constexpr std::wstring_view after(TextKey pattern) { return whole(pattern).substr(before(pattern).size() + 2); }
} // namespace labelText

inline constexpr std::wstring_view restDayLabel = labelText::whole(TextKey::restDay);
inline constexpr std::wstring_view amountPrefix = labelText::before(TextKey::earnedToday);
inline constexpr std::wstring_view amountSuffix = labelText::after(TextKey::earnedToday);
inline constexpr std::wstring_view countdownPrefix = labelText::before(TextKey::countdown);
inline constexpr std::wstring_view overtimePrefix = labelText::before(TextKey::overtimeRunning);
inline constexpr std::wstring_view monthPrefix = labelText::before(TextKey::earnedThisMonth);
inline constexpr std::wstring_view paydayPrefix = labelText::before(TextKey::paydayIn);
inline constexpr std::wstring_view paydaySuffix = labelText::after(TextKey::paydayIn);
inline constexpr std::wstring_view paydayToday = labelText::whole(TextKey::paydayToday);
inline constexpr std::wstring_view maskedAmount = labelText::whole(TextKey::maskedFigure);
