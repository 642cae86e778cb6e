#include "base/unicode_text.h"

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";
constexpr char32_t replacement = 0xFFFD;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The code point at `at` and its length in bytes; length 0 for a byte that starts no
// well-formed sequence.
std::pair<char32_t, std::size_t> utf8Sequence(std::string_view bytes, std::size_t at) {
    static constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 6                 ? 2
        : (lead >> 4) == 14                ? 3
        : (lead >> 3) == 30                ? 4
                                           : 0;
    if (length == 0 || at + length > bytes.size()) return {replacement, 0};
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80) return {replacement, 0};
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < smallestOfLength[length] || c > 0x10FFFF || isSurrogate(c)) return {replacement, 0};
    return {c, length};
}

void appendUtf8(std::string& bytes, char32_t c) {
    forEachUtf8Byte(c, [&](char byte) { bytes += byte; });
}

// UTF-16 units as UTF-8; an unpaired surrogate, or an odd last byte, reads as U+FFFD.
std::string utf8OfUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string text;
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xD800 && c <= 0xDBFF && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        appendUtf8(text, isSurrogate(c) ? replacement : c);
    }
    if (at < bytes.size()) appendUtf8(text, replacement);
    return text;
}

} // namespace

std::u32string codePointsOfUtf8(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto [c, length] = utf8Sequence(bytes, at);
        text += c;
        at += length == 0 ? 1 : length;
    }
    return text;
}

std::string utf8OfCodePoints(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3);
    for (const char32_t c : text) appendUtf8(bytes, c);
    return bytes;
}

std::string utf8OfWide(std::wstring_view text) {
    if constexpr (sizeof(wchar_t) == 2) {
        return utf8OfUtf16(std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2), false);
    } else {
        std::string bytes;
        for (const wchar_t c : text) {
            const auto point = static_cast<char32_t>(c);
            appendUtf8(bytes, point > 0x10FFFF || isSurrogate(point) ? replacement : point);
        }
        return bytes;
    }
}

std::wstring wideOfUtf8(std::string_view bytes) {
    std::wstring text;
    for (const char32_t c : codePointsOfUtf8(bytes)) {
        if (sizeof(wchar_t) == 2 && c >= 0x10000) {
            text += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<wchar_t>(c);
        }
    }
    return text;
}

bool isWellFormedUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8Sequence(bytes, at).second;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::optional<std::string> utf8OfSavedText(std::string_view bytes) {
    if (bytes.starts_with(utf8Mark)) {
        bytes.remove_prefix(utf8Mark.size());
        if (!isWellFormedUtf8(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    if (bytes.starts_with(utf16LittleEndianMark)) return utf8OfUtf16(bytes.substr(2), false);
    if (bytes.starts_with(utf16BigEndianMark)) return utf8OfUtf16(bytes.substr(2), true);
    if (isWellFormedUtf8(bytes)) return std::string(bytes);
    return utf8OfGbk(bytes);
}
