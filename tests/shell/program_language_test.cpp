/*
 * Checks which language the program speaks: systemLanguage maps a Windows language identifier to
 * one of two, and desktopLanguage takes a language asked for, then the saved settings, then the
 * system's identifier.
 */
#include "shell/program_language.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramLanguage, AnyChineseSystemSpeaksChineseEveryOtherEnglish) {
    struct Case {
        const char* what;
        std::uint16_t id;
        Language language;
    };
    // The low ten bits name the language and the bits above them the region: 0x0C04 & 0x3FF = 0x04
    // is Chinese just as 0x0804 is, while 0x0409 gives 0x09.
    const Case cases[] = {
        {"simplified, mainland", 0x0804, Language::zh}, {"traditional, Taiwan", 0x0404, Language::zh},
        {"Hong Kong", 0x0C04, Language::zh},            {"Singapore", 0x1004, Language::zh},
        {"Macao", 0x1404, Language::zh},                {"English, United States", 0x0409, Language::en},
        {"English, United Kingdom", 0x0809, Language::en}, {"Japanese", 0x0411, Language::en},
        {"neutral", 0x0000, Language::en},
    };
    for (const Case& c : cases) EXPECT_EQ(systemLanguage(c.id), c.language) << c.what;
}

TEST(ProgramLanguage, AChecksOwnThenTheConfigurationsThenTheSystemsAtFirstUse) {
    Settings english;
    english.lang = Language::en;
    // Settings{} leaves lang at its default, Chinese, and that counts as saved: it wins over an
    // English system. The system decides only when there are no settings at all.
    const std::optional<Settings> chinese = Settings{};
    constexpr std::uint16_t englishSystem = 0x0409, chineseSystem = 0x0804;
    EXPECT_EQ(desktopLanguage(Language::zh, english, englishSystem), Language::zh) << "a check";
    EXPECT_EQ(desktopLanguage(Language::en, chinese, chineseSystem), Language::en) << "a check asked English";
    EXPECT_EQ(desktopLanguage(std::nullopt, english, chineseSystem), Language::en) << "saved English";
    EXPECT_EQ(desktopLanguage(std::nullopt, chinese, englishSystem), Language::zh) << "saved without a language";
    EXPECT_EQ(desktopLanguage(std::nullopt, std::nullopt, englishSystem), Language::en) << "first use, English system";
    EXPECT_EQ(desktopLanguage(std::nullopt, std::nullopt, chineseSystem), Language::zh) << "first use, Chinese system";
}

} // namespace
