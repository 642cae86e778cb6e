// The settings file: eight "key=value" lines and the optional working-week lines after them,
// read strictly, replaced atomically.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/settings.h"

// Settings from the file's bytes, or nothing for anything that is not a valid version-1 file.
// An optional line whose value is not of its key's form reads as that setting's default; a shift
// that does not fit its "overnight" flag refuses the file.
std::optional<Settings> settingsFromFileText(std::string_view bytes);

// The eight lines for `settings`, then, in the order pay, workdays, holidays, lunch, overnight,
// countdown, pace, opacity, clickthrough, hotkey, altweeks, hours, overtime, month, payday, mask,
// nocapture, size, scene, trayamount, remind, lang, a line for each of those that is not at its
// default; every line ends with a line feed.
std::string settingsFileText(const Settings& settings);

// True for a folder name that the scene key holds: UTF-8, one name that stays inside scenes\ on
// every system (isNameInsideFolder). Any other value reads as no pack.
bool isSceneFolder(std::string_view name);

// Valid settings from the file at `path`, or nothing when it is missing, unreadable or damaged.
// Never changes the file.
std::optional<Settings> loadSettings(const std::wstring& path);

// Writes `settings` through a temporary file moved over `path` when workingWeekError accepts
// them; on false nothing at `path` changed.
bool saveSettings(const std::wstring& path, const Settings& settings);
