#include "shell/program_language.h"

namespace {

// The primary language of a Windows language id is its low ten bits; LANG_CHINESE is 0x04 for
// every Chinese: simplified and traditional, of the mainland, Taiwan, Hong Kong, Macao, Singapore.
constexpr std::uint16_t primaryLanguageMask = 0x3FF;
constexpr std::uint16_t chinesePrimaryLanguage = 0x04;

} // namespace

Language systemLanguage(std::uint16_t systemLanguageId) {
    return (systemLanguageId & primaryLanguageMask) == chinesePrimaryLanguage ? Language::zh : Language::en;
}

Language desktopLanguage(std::optional<Language> fixed, const std::optional<Settings>& settings,
                         std::uint16_t systemLanguageId) {
    if (fixed) return *fixed;
    if (settings) return settings->lang;
    return systemLanguage(systemLanguageId);
}
