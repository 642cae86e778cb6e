#include "model/texts.h"

std::wstring filledText(TextKey pattern, std::initializer_list<std::wstring_view> values) {
    std::wstring text;
    fillPattern(shownText(pattern), values, [&](std::wstring_view piece) { text += piece; });
    return text;
}
