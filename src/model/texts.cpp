#include "model/texts.h"

#include "base/unicode_text.h"

namespace {

constexpr std::size_t keyCount = static_cast<std::size_t>(TextKey::count);

// shownText takes a key's text from the key's place: a row out of its place would show another
// key's words.
constexpr bool rowsInKeyOrder() {
    std::size_t place = 0;
    for (const TextRow& row : textRows) {
        if (static_cast<std::size_t>(row.key) != place++) return false;
    }
    return place == keyCount;
}
static_assert(rowsInKeyOrder(), "textRows holds one row a key, in the keys' order");

constexpr std::wstring_view rowText(std::size_t key, Language language) {
    return textRows[key].texts[static_cast<std::size_t>(language)];
}

// A column packed for the program: its texts one after another, each ending in a null character,
// and where each key's starts, with the end of the last after them. Far smaller than the rows,
// whose views are each a pointer and a length, and a relocation for the pointer.
template <class Char, std::size_t length>
struct PackedColumn {
    std::array<Char, length> chars{};
    std::array<std::uint16_t, keyCount + 1> starts{};
};

// Characters as the wide literals hold them: UTF-16 on Windows, UTF-32 elsewhere.
constexpr char32_t codePointAt(std::wstring_view text, std::size_t& at) {
    const char32_t unit = static_cast<char32_t>(text[at++]);
    if (sizeof(wchar_t) == 2 && unit >= 0xD800 && unit < 0xDC00 && at < text.size()) {
        return 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[at++]) - 0xDC00);
    }
    return unit;
}

// Walks the column's texts in key order, each as the wide literal holds it or in UTF-8, then its
// null character; `start` is told each key's place before its text and the end after the last.
template <class Char, class Start, class Add>
constexpr void walkColumn(Language language, Start&& start, Add&& add) {
    std::size_t at = 0;
    auto count = [&](Char c) {
        add(c);
        ++at;
    };
    for (std::size_t key = 0; key < keyCount; ++key) {
        start(key, at);
        const std::wstring_view text = rowText(key, language);
        if constexpr (std::is_same_v<Char, wchar_t>) {
            for (const wchar_t c : text) count(c);
        } else {
            for (std::size_t i = 0; i < text.size();) forEachUtf8Byte(codePointAt(text, i), count);
        }
        count(Char());
    }
    start(keyCount, at);
}

template <class Char>
constexpr std::size_t columnLength(Language language) {
    std::size_t length = 0;
    walkColumn<Char>(language, [](std::size_t, std::size_t) {}, [&](Char) { ++length; });
    return length;
}

template <class Char, Language language>
constexpr auto packedColumn() {
    PackedColumn<Char, columnLength<Char>(language)> column;
    static_assert(columnLength<Char>(language) <= 0xFFFF, "a column's starts fit in 16 bits");
    std::size_t at = 0;
    walkColumn<Char>(
        language, [&](std::size_t key, std::size_t place) { column.starts[key] = static_cast<std::uint16_t>(place); },
        [&](Char c) { column.chars[at++] = c; });
    return column;
}

// Chinese as the system's calls take it. English in UTF-8, half the size of its wide form, which
// is made the first time English is shown.
constexpr auto chinese = packedColumn<wchar_t, Language::zh>();
constexpr auto englishUtf8 = packedColumn<char, Language::en>();
constexpr auto englishStarts = packedColumn<wchar_t, Language::en>().starts;

std::wstring_view textAt(const wchar_t* chars, const std::array<std::uint16_t, keyCount + 1>& starts, TextKey key) {
    const auto place = static_cast<std::size_t>(key);
    return {chars + starts[place], static_cast<std::size_t>(starts[place + 1] - starts[place] - 1)};
}

const std::wstring& englishWide() {
    static const std::wstring texts = wideOfUtf8({englishUtf8.chars.data(), englishUtf8.chars.size()});
    return texts;
}

Language shown = Language::zh;

} // namespace

Language shownLanguage() {
    return shown;
}

void showLanguage(Language language) {
    shown = language;
}

std::wstring_view shownText(TextKey key, Language language) {
    if (language == Language::en) return textAt(englishWide().data(), englishStarts, key);
    return textAt(chinese.chars.data(), chinese.starts, key);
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
