#include "model/texts.h"

std::wstring_view shownText(TextKey key, Language language) {
    return textRows[static_cast<std::size_t>(key)].texts[static_cast<std::size_t>(language)];
}

std::wstring filledText(TextKey pattern, std::initializer_list<std::wstring_view> values) {
    std::wstring text;
    fillPattern(shownText(pattern), values, [&](std::wstring_view piece) { text += piece; });
    return text;
}
