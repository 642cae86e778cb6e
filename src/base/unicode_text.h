// Text as code points, UTF-8 and UTF-16, and the text of a file as a Chinese user's editor saved
// it. Portable but for the GBK conversion, which each platform's own library does
// (unicode_text_win.cpp, unicode_text_posix.cpp).
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The UTF-8 bytes of a code point, each given to `add` in order; usable while compiling, for the
// tables made then.
template <class Add> constexpr void forEachUtf8Byte(char32_t c, Add&& add) {
    if (c < 0x80) {
        add(static_cast<char>(c));
    } else if (c < 0x800) {
        add(static_cast<char>(0xC0 | (c >> 6)));
        add(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        add(static_cast<char>(0xE0 | (c >> 12)));
        add(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        add(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        add(static_cast<char>(0xF0 | (c >> 18)));
        add(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        add(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        add(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The code points of UTF-8 bytes; a byte that starts no well-formed sequence reads as U+FFFD.
std::u32string codePointsOfUtf8(std::string_view bytes);

std::string utf8OfCodePoints(std::u32string_view text);

// Wide text (UTF-16 on Windows, code points elsewhere) as UTF-8 and back, leniently: what is not
// well formed reads as U+FFFD.
std::string utf8OfWide(std::wstring_view text);
std::wstring wideOfUtf8(std::string_view bytes);

// True when the bytes are UTF-8 throughout: no stray, truncated or overlong sequence, no
// surrogate, nothing past U+10FFFF.
bool isWellFormedUtf8(std::string_view bytes);

// The UTF-8 of a saved text file: UTF-8 with or without a byte-order mark, UTF-16 (either byte
// order) with one, or, when it is not UTF-8, GBK as older Chinese editors save it. The mark is
// not part of the result. Nothing when the bytes are none of these.
std::optional<std::string> utf8OfSavedText(std::string_view bytes);

// GBK (code page 936) as UTF-8; nothing when the bytes are not GBK.
std::optional<std::string> utf8OfGbk(std::string_view bytes);
