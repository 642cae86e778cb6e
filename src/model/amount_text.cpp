// The amount and time texts. Called on every frame: nothing here allocates except the texts
// returned as strings. They are written digit by digit, never through a stream or a locale.
#include "model/amount_text.h"

#include <algorithm>
#include <array>

#include "base/decimal_text.h"

std::wstring_view wageText(double amount, std::span<wchar_t, wageTextRoom> room) {
    // The exact value's digits rounded to two decimals, half to even, and the same "inf" and
    // "nan" as the C library's %.2f.
    std::array<char, wageTextRoom> digits;
    char* end = decimalFixed(digits.data(), digits.data() + digits.size(), amount, 2).ptr;
    std::copy(digits.data(), end, room.begin());
    return {room.data(), static_cast<std::size_t>(end - digits.data())};
}

std::wstring wageText(double amount) {
    std::array<wchar_t, wageTextRoom> room;
    return std::wstring(wageText(amount, room));
}

std::wstring timeText(int minutes) {
    // Outside the day the text must not look like a time, so that a save refuses it.
    if (minutes < 0 || minutes > 1439) return L"--:--";
    const auto digit = [](int value) { return static_cast<wchar_t>(L'0' + value); };
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    return {digit(hours / 10), digit(hours % 10), L':', digit(rest / 10), digit(rest % 10)};
}
