#include "model/texts.h"

#include <gtest/gtest.h>

namespace {

// A key's text is found at its key's place, and the system's calls take its data as it is.
TEST(Texts, EveryKeyHasItsRowInKeyOrderWithATextInEveryLanguage) {
    constexpr auto count = static_cast<std::size_t>(TextKey::count);
    ASSERT_EQ(std::size(textRows), count);
    for (std::size_t i = 0; i < count; ++i) {
        const TextRow& row = textRows[i];
        EXPECT_EQ(static_cast<std::size_t>(row.key), i) << "row " << i;
        for (const std::wstring_view text : row.texts) {
            EXPECT_FALSE(text.empty()) << "row " << i;
            EXPECT_EQ(text.data()[text.size()], L'\0') << "row " << i;
        }
    }
}

// The program holds each column packed in one run, English in UTF-8 until it is first shown: every
// key gives back its row's text whole, in every language, ending in a null character.
TEST(Texts, EveryKeyIsLookedUpAsItsRowHasItInEveryLanguage) {
    for (std::size_t language = 0; language < languageCount; ++language) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(TextKey::count); ++i) {
            const std::wstring_view shown = shownText(static_cast<TextKey>(i), static_cast<Language>(language));
            EXPECT_EQ(shown, textRows[i].texts[language]) << "row " << i << ", language " << language;
            EXPECT_EQ(shown.data()[shown.size()], L'\0') << "row " << i << ", language " << language;
        }
    }
}

TEST(Texts, TheLanguageShownIsChineseUntilToldAnother) {
    EXPECT_EQ(shownLanguage(), Language::zh);
    EXPECT_EQ(shownText(TextKey::restDay), L"今日休息");
    showLanguage(Language::en);
    EXPECT_EQ(shownText(TextKey::restDay), shownText(TextKey::restDay, Language::en));
    EXPECT_EQ(filledText(TextKey::restDay, {}), shownText(TextKey::restDay, Language::en));
    showLanguage(Language::zh);
    EXPECT_EQ(shownText(TextKey::restDay), L"今日休息");
}

std::wstring filled(std::wstring_view pattern, std::initializer_list<std::wstring_view> values) {
    std::wstring text;
    fillPattern(pattern, values, [&](std::wstring_view piece) { text += piece; });
    return text;
}

TEST(Texts, APatternIsFilledInOrder) {
    struct Case {
        const char* what;
        std::wstring_view pattern;
        std::initializer_list<std::wstring_view> values;
        std::wstring_view text;
    };
    const Case cases[] = {
        {"two values", L"{} 中有 {} 行", {L"a.txt", L"2"}, L"a.txt 中有 2 行"},
        {"at both ends", L"{}-{}", {L"1", L"2"}, L"1-2"},
        {"no place", L"今日休息", {L"x"}, L"今日休息"},
        {"a value short", L"{} and {}", {L"one"}, L"one and {}"},
        {"a value too many", L"{}!", {L"one", L"two"}, L"one!"},
        {"a value that looks like a place", L"{}{}", {L"{}", L"b"}, L"{}b"},
        {"an empty value", L"[{}]", {L""}, L"[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(filled(c.pattern, c.values), c.text) << c.what;
    EXPECT_EQ(filledText(TextKey::fileLinesSkipped, {L"holidays.txt", L"2"}),
              L"holidays.txt 中有 2 行无法识别，已跳过");
}

} // namespace
