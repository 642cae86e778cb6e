// Which settings file a run uses: the user's own in the desktop program, a throw-away file in
// a fresh temporary folder in every check and preview mode, or a guarded test path.
#pragma once
#include <optional>
#include <string>

#include "shell/command_line.h"

// The settings path of this run; nothing when it cannot be formed (the process exits with 2).
// Check and preview runs delete the file, so that they start without settings.
std::optional<std::wstring> formConfigPath(const Args& args, bool checkOrPreview);

// The user's real settings file under `localAppData`.
std::wstring userSettingsPath(const std::wstring& localAppData);
