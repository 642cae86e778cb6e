// ASCII digits and blanks, read and written: the one reader of numbers spelt in digits and the
// one trim, for every file format, command line and typed field, in narrow, wide or code-point
// text alike. Other scripts' digits and spaces are never taken for these.
#pragma once
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

template <class Char> constexpr bool isAsciiDigit(Char c) { return c >= Char('0') && c <= Char('9'); }

// Spaces, tabs, carriage returns and line feeds.
template <class Char> constexpr bool isBlank(Char c) {
    return c == Char(' ') || c == Char('\t') || c == Char('\r') || c == Char('\n');
}

// The text without the blanks around it.
template <class Char> constexpr std::basic_string_view<Char> trimmed(std::basic_string_view<Char> text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// How many ASCII digits the text starts with.
template <class Char> constexpr std::size_t leadingDigits(std::basic_string_view<Char> text) {
    std::size_t count = 0;
    while (count < text.size() && isAsciiDigit(text[count])) ++count;
    return count;
}

// The value of a text of one or more ASCII digits and nothing else, at most `largest` (which stays
// below 2^64 / 10); nothing for any other text.
template <class Char>
constexpr std::optional<std::uint64_t> digitsValue(std::basic_string_view<Char> text, std::uint64_t largest = INT_MAX) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const Char c : text) {
        if (!isAsciiDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - Char('0'));
        if (value > largest) return std::nullopt;
    }
    return value;
}

// The same as an int, for the small numbers of dates and times.
template <class Char> constexpr std::optional<int> smallDigitsValue(std::basic_string_view<Char> text) {
    const auto value = digitsValue(text);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// `value`, not negative, in at least `width` digits, zeros in front.
inline std::string paddedDigits(int value, int width = 1) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string text(static_cast<std::size_t>(width > end - digits ? width - (end - digits) : 0), '0');
    text.append(digits, end);
    return text;
}
