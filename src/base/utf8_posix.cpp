// The strict conversions of the POSIX build, on the shared UTF-8 code: a file name or label never
// holds a NUL or a value that is no code point, so either refuses the whole text.
#include "base/utf8.h"

#include <algorithm>

#include "base/unicode_text.h"

static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32 here");

std::optional<std::string> utf8(std::wstring_view text) {
    const bool codePoints = std::ranges::all_of(text, [](wchar_t c) {
        const auto value = static_cast<std::uint32_t>(c);
        return value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    });
    if (!codePoints) return std::nullopt;
    return utf8OfWide(text);
}

std::optional<std::wstring> fromUtf8(std::string_view bytes) {
    if (!isWellFormedUtf8(bytes) || bytes.find('\0') != std::string_view::npos) return std::nullopt;
    return wideOfUtf8(bytes);
}
