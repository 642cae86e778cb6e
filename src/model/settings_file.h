// The settings file: eight "key=value" lines, read strictly, replaced atomically.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "settings.h"

// Settings from the file's bytes, or nothing for anything that is not a valid version-1 file.
std::optional<Settings> settingsFromFileText(std::string_view bytes);

// The eight lines for `settings`, each ended by a line feed.
std::string settingsFileText(const Settings& settings);

// Valid settings from the file at `path`, or nothing when it is missing, unreadable or damaged.
// Never changes the file.
std::optional<Settings> loadSettings(const std::wstring& path);

// Writes `settings` through a temporary file moved over `path`; on false nothing at `path` changed.
bool saveSettings(const std::wstring& path, const Settings& settings);
