// Decimal text of a double, exactly as std::to_chars writes it with a precision: the exact
// binary value rounded to the nearest decimal, ties to even. libstdc++'s floating-point to_chars
// brings some 170 KB of tables into the program for the two formats it needs; these compute the
// same digits with a little integer arithmetic on the stack, allocating nothing.
#pragma once
#include <charconv>
#include <concepts>
#include <string>

// Like std::to_chars(first, last, value, std::chars_format::fixed, precision).
std::to_chars_result decimalFixed(char* first, char* last, double value, int precision);

// Like std::to_chars(first, last, value, std::chars_format::general, precision): printf's %.*g.
std::to_chars_result decimalGeneral(char* first, char* last, double value, int precision);

// An integer's decimal digits as wide text, what std::to_wstring gives, without the wide printf
// that std::to_wstring brings along.
template <std::integral Integer> std::wstring wideDecimal(Integer value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::wstring(static_cast<const char*>(digits), end);
}
