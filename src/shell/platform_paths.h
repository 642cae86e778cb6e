// The folder and path services that forming the settings path needs, one implementation per
// platform (paths_win.cpp, paths_posix.cpp).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The user's local application-data folder, without a trailing separator.
std::optional<std::wstring> localAppDataFolder();

// True when both paths name one existing file, however they are spelt (links, short names).
bool sameExistingFile(const std::wstring& first, const std::wstring& second);

// The temporary folder, ending with a separator; nothing when it cannot be read.
std::optional<std::wstring> temporaryFolder();

enum class FolderResult { created, alreadyExists, failed };
FolderResult createFolder(const std::wstring& path);

std::uint64_t millisecondsSinceStart();

// The one start-up error the desktop program shows (the settings folder could not be made).
void showStartupError(const std::wstring& message);
