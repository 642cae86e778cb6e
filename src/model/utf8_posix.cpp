#include "model/utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

bool isCodePoint(std::uint32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The forms of a UTF-8 sequence by its lead byte: the bits that mark the form, its length, and
// the smallest value it may carry (anything smaller is an overlong spelling; 1 keeps out NUL).
struct SequenceForm {
    unsigned char markMask;
    unsigned char mark;
    std::size_t length;
    std::uint32_t smallest;
};
constexpr SequenceForm sequenceForms[] = {
    {0x80, 0x00, 1, 0x1}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

} // namespace

static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32 here");

std::optional<std::string> utf8(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text) {
        const auto c = static_cast<std::uint32_t>(character);
        if (c == 0 || !isCodePoint(c)) return std::nullopt;
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::optional<std::wstring> fromUtf8(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes.front());
        const auto form =
            std::ranges::find_if(sequenceForms, [&](const SequenceForm& f) { return (lead & f.markMask) == f.mark; });
        if (form == std::end(sequenceForms) || bytes.size() < form->length) return std::nullopt;
        std::uint32_t value = lead & static_cast<unsigned char>(~form->markMask);
        for (std::size_t i = 1; i < form->length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (next & 0x3F);
        }
        if (value < form->smallest || !isCodePoint(value)) return std::nullopt;
        text += static_cast<wchar_t>(value);
        bytes.remove_prefix(form->length);
    }
    return text;
}
