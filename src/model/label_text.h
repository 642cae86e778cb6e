// The words of the pet's label and its lines, shared by the picture and the tray tip, so that both
// say the same. Both write them into room on the stack (LabelText), so that a frame and a tip
// allocate nothing of their own.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "model/amount_text.h"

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

// A label's characters, written one piece after another into room of its own; whoever writes keeps
// within `capacity`.
template <std::size_t capacity> class LabelText {
public:
    void append(std::wstring_view piece) {
        size_ = std::copy(piece.begin(), piece.end(), chars_.begin() + size_) - chars_.begin();
    }
    void append(wchar_t c) { chars_[size_++] = c; }
    // Decimal digits of a value that is not negative, at least `width` of them.
    void appendDigits(std::int64_t value, int width) {
        std::array<wchar_t, 20> digits;
        int count = 0;
        do {
            digits[static_cast<std::size_t>(count++)] = static_cast<wchar_t>(L'0' + value % 10);
            value /= 10;
        } while (value > 0 || count < width);
        while (count > 0) append(digits[static_cast<std::size_t>(--count)]);
    }
    std::wstring_view view() const { return {chars_.data(), size_}; }

private:
    std::array<wchar_t, capacity> chars_;
    std::size_t size_ = 0;
};

// Room for "<prefix><amount> rmb" with either money prefix and any amount.
using AmountLabel = LabelText<monthPrefix.size() + wageTextRoom + amountSuffix.size()>;
// Room for a clock's line (the prefix, at most 19 digits of hours and ":MM:SS") or payday's.
using CountdownLabel = LabelText<std::max(countdownPrefix.size(), overtimePrefix.size()) + 19 + 6>;

// "<prefix><amount> rmb", or "<prefix>**** rmb" masked.
inline void writeAmountLabel(AmountLabel& label, std::wstring_view prefix, double amount, bool masked) {
    std::array<wchar_t, wageTextRoom> digits;
    label.append(prefix);
    label.append(masked ? maskedAmount : wageText(amount, digits));
    label.append(amountSuffix);
}

// "距发薪 N 天" for N days to payday.
inline void writePaydayLabel(CountdownLabel& label, int daysToPayday) {
    label.append(paydayPrefix);
    label.appendDigits(daysToPayday, 1);
    label.append(paydaySuffix);
}
