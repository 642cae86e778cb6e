// Which language the desktop program speaks.
#pragma once
#include <cstdint>
#include <optional>

#include "model/settings.h"
#include "model/texts.h"

// Chinese on a system whose interface speaks any Chinese (`systemLanguage` is a Windows language
// id, as GetUserDefaultUILanguage gives it), English on every other.
Language systemLanguage(std::uint16_t systemLanguageId);

// A check's own language, else the configuration's, else, at first use, the system's: a
// configuration saved without a language speaks Chinese on every system.
Language desktopLanguage(std::optional<Language> fixed, const std::optional<Settings>& settings,
                         std::uint16_t systemLanguageId);
