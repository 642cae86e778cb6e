// The pet's label and its lines written from the table's patterns (model/texts.h), shared by the
// picture and the tray tip so that both say the same. Both write them into room on the stack
// (LabelText), so that a frame and a tip allocate nothing of their own.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "model/amount_text.h"
#include "model/texts.h"

// A label's characters, written one piece after another into room of its own; whoever writes keeps
// within `capacity`.
template <std::size_t capacity> class LabelText {
public:
    static constexpr std::size_t room = capacity;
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
    // The key's pattern with its one place filled by `figure`.
    void fill(TextKey pattern, std::wstring_view figure) {
        fillPattern(shownText(pattern), {figure}, [this](std::wstring_view piece) { append(piece); });
    }
    std::wstring_view view() const { return {chars_.data(), size_}; }

private:
    std::array<wchar_t, capacity> chars_;
    std::size_t size_ = 0;
};

// H:MM:SS with at most 19 digits of hours, or a count of days.
using LabelFigure = LabelText<19 + 6>;
// Room for either money pattern with any amount.
using AmountLabel =
    LabelText<std::max(textRoom(TextKey::earnedToday), textRoom(TextKey::earnedThisMonth)) + wageTextRoom>;
// Room for a smaller line's pattern and its figure.
using CountdownLabel = LabelText<std::max({textRoom(TextKey::countdown), textRoom(TextKey::overtimeRunning),
                                           textRoom(TextKey::paydayIn), textRoom(TextKey::paydayInOneDay)}) +
                                 LabelFigure::room>;

// The amount's pattern filled with the amount, or with "****" masked.
inline void writeAmountLabel(AmountLabel& label, TextKey pattern, double amount, bool masked) {
    std::array<wchar_t, wageTextRoom> digits;
    label.fill(pattern, masked ? shownText(TextKey::maskedFigure) : wageText(amount, digits));
}

// How much of the clock a line shows: the pet's to the second, the tray tip's to the minute.
enum class ClockShown { toTheMinute, toTheSecond };

// The pattern filled with the clock of `seconds` (below 0 as 0), "H:MM:SS" or "H:MM", the hours not
// zero-padded; to the minute, a part of a minute counts as none.
inline void writeClockLabel(CountdownLabel& label, TextKey pattern, std::int64_t seconds, ClockShown shown) {
    const std::int64_t shownSeconds = seconds < 0 ? 0 : seconds;
    LabelFigure clock;
    clock.appendDigits(shownSeconds / 3600, 1);
    clock.append(L':');
    clock.appendDigits(shownSeconds / 60 % 60, 2);
    if (shown == ClockShown::toTheSecond) {
        clock.append(L':');
        clock.appendDigits(shownSeconds % 60, 2);
    }
    label.fill(pattern, clock.view());
}

// The days-to-payday line for N days; a language may say one day apart.
inline void writePaydayLabel(CountdownLabel& label, int daysToPayday) {
    LabelFigure days;
    days.appendDigits(daysToPayday, 1);
    label.fill(daysToPayday == 1 ? TextKey::paydayInOneDay : TextKey::paydayIn, days.view());
}
