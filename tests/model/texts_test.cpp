#include "model/texts.h"

#include <gtest/gtest.h>

#include "model/label_text.h"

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
    EXPECT_EQ(shownText(TextKey::restDay), L"Day off");
    EXPECT_EQ(filledText(TextKey::earnedToday, {L"302.81"}), L"Earned 302.81 rmb");
    showLanguage(Language::zh);
    EXPECT_EQ(filledText(TextKey::earnedToday, {L"302.81"}), L"已赚 302.81 rmb");
}

std::wstring_view english(TextKey key) {
    return textRows[static_cast<std::size_t>(key)].texts[static_cast<std::size_t>(Language::en)];
}

std::size_t placeCount(std::wstring_view pattern) {
    std::size_t count = 0;
    for (std::size_t at = pattern.find(L"{}"); at != pattern.npos; at = pattern.find(L"{}", at + 2)) ++count;
    return count;
}

// fillPattern fills the places in order, so a language cannot take a pattern's values in another
// order or leave one out: each text has the places its Chinese has.
TEST(Texts, EveryEnglishTextHasThePlacesOfItsChinese) {
    for (const TextRow& row : textRows) {
        EXPECT_EQ(placeCount(row.texts[static_cast<std::size_t>(Language::en)]),
                  placeCount(row.texts[static_cast<std::size_t>(Language::zh)]))
            << "row " << static_cast<std::size_t>(row.key);
    }
}

// The English texts keep to what every face of the pet's label and the windows draws: printable
// ASCII and the few marks the Chinese texts use too. A "&" would be taken for a menu's or a
// control's access key.
TEST(Texts, EveryEnglishTextKeepsToCharactersEveryFaceDraws) {
    constexpr std::wstring_view marks = L"“”‘’…–×·‹›÷";
    for (const TextRow& row : textRows) {
        // The languages are named in their own words: "中文" in English too.
        if (row.key >= TextKey::menuLanguage && row.key <= TextKey::englishName) continue;
        for (const wchar_t c : row.texts[static_cast<std::size_t>(Language::en)]) {
            const bool printable = c >= L' ' && c <= L'~' && c != L'&';
            EXPECT_TRUE(printable || marks.find(c) != marks.npos)
                << "row " << static_cast<std::size_t>(row.key) << ": U+" << std::hex << static_cast<unsigned>(c);
        }
    }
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

// What the pet, the tray tip and the pay history's export say in English, filled as they fill them.
TEST(Texts, TheEnglishOfThePetTheTipAndTheExport) {
    struct Case {
        TextKey key;
        std::initializer_list<std::wstring_view> values;
        std::wstring_view text;
    };
    const Case cases[] = {
        {TextKey::programName, {}, L"brindlework"},
        {TextKey::earnedToday, {L"302.81"}, L"Earned 302.81 rmb"},
        {TextKey::restDay, {}, L"Day off"},
        {TextKey::countdown, {L"1:12:48"}, L"Off in 1:12:48"},
        {TextKey::overtimeRunning, {L"0:12:03"}, L"Overtime 0:12:03"},
        {TextKey::earnedThisMonth, {L"4152.81"}, L"This month 4152.81 rmb"},
        {TextKey::paydayIn, {L"23"}, L"Payday in 23 days"},
        {TextKey::paydayInOneDay, {L"1"}, L"Payday in 1 day"},
        {TextKey::paydayToday, {}, L"Payday today"},
        {TextKey::maskedFigure, {}, L"****"},
        {TextKey::countdown, {L"1:05"}, L"Off in 1:05"},
        {TextKey::overtimeRunning, {L"0:12"}, L"Overtime 0:12"},
        {TextKey::historyCsvHeader, {}, L"Date,Weekday,Kind,Hours,Pay,Overtime pay,Total"},
        {TextKey::workdayKind, {}, L"Working day"},
        {TextKey::restDayKind, {}, L"Day off"},
        {TextKey::statutoryHolidayKind, {}, L"Public holiday"},
        {TextKey::makeUpWorkdayKind, {}, L"Make-up working day"},
        {TextKey::leaveKind, {}, L"Leave"},
        {TextKey::mondayLetter, {}, L"Mon"},
        {TextKey::tuesdayLetter, {}, L"Tue"},
        {TextKey::wednesdayLetter, {}, L"Wed"},
        {TextKey::thursdayLetter, {}, L"Thu"},
        {TextKey::fridayLetter, {}, L"Fri"},
        {TextKey::saturdayLetter, {}, L"Sat"},
        {TextKey::sundayLetter, {}, L"Sun"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filled(english(c.key), c.values), c.text) << "row " << static_cast<std::size_t>(c.key);
    }
    EXPECT_EQ(shownText(TextKey::maskedFigure, Language::zh), L"****");
}

// One day to payday has a key of its own, for English; in Chinese every count reads as before.
TEST(Texts, DaysToPaydayInEachLanguageOneDayItsOwn) {
    struct Case {
        Language language;
        int days;
        std::wstring_view text;
    };
    const Case cases[] = {
        {Language::zh, 1, L"距发薪 1 天"},      {Language::zh, 2, L"距发薪 2 天"},
        {Language::zh, 11, L"距发薪 11 天"},    {Language::zh, 23, L"距发薪 23 天"},
        {Language::en, 1, L"Payday in 1 day"}, {Language::en, 2, L"Payday in 2 days"},
        {Language::en, 23, L"Payday in 23 days"},
    };
    for (const Case& c : cases) {
        showLanguage(c.language);
        CountdownLabel label;
        writePaydayLabel(label, c.days);
        EXPECT_EQ(label.view(), c.text) << c.days;
    }
    showLanguage(Language::zh);
}

} // namespace
