#include "model/texts.h"

#include "base/unicode_text.h"

namespace {

// shownText takes a key's text from the key's place: a row out of its place would show another
// key's words.
constexpr bool rowsInKeyOrder() {
    std::size_t place = 0;
    for (const TextRow& row : textRows) {
        if (static_cast<std::size_t>(row.key) != place++) return false;
    }
    return place == static_cast<std::size_t>(TextKey::count);
}
static_assert(rowsInKeyOrder(), "textRows holds one row a key, in the keys' order");

} // namespace

std::wstring_view shownText(TextKey key, Language language) {
    return textRows[static_cast<std::size_t>(key)].texts[static_cast<std::size_t>(language)];
}

std::wstring filledText(TextKey pattern, std::initializer_list<std::wstring_view> values) {
    std::wstring text;
    fillPattern(shownText(pattern), values, [&](std::wstring_view piece) { text += piece; });
    return text;
}

std::string filledUtf8(TextKey pattern, std::initializer_list<std::string_view> values) {
    const std::string utf8 = utf8OfWide(shownText(pattern));
    std::string text;
    fillPattern(std::string_view(utf8), values, [&](std::string_view piece) { text += piece; });
    return text;
}
