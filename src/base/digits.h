// ASCII digits read and written, for the file formats and texts that spell numbers in them.
#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// The value of a text of one to nine ASCII digits and nothing else.
constexpr std::optional<int> digitsValue(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// `value`, not negative, in at least `width` digits, zeros in front.
inline std::string paddedDigits(int value, int width = 1) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string text(static_cast<std::size_t>(width > end - digits ? width - (end - digits) : 0), '0');
    text.append(digits, end);
    return text;
}
