// The few file operations the model needs, one implementation per platform
// (file_io_win.cpp, file_io_posix.cpp). Paths are wide strings on every platform.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What separates a folder from the name below it in a path, and every character after which a
// name in the same folder may follow (Windows also takes "/" and a drive's "C:").
#ifdef _WIN32
inline constexpr wchar_t pathSeparator = L'\\';
inline constexpr std::wstring_view folderEnds = L"\\/:";
#else
inline constexpr wchar_t pathSeparator = L'/';
inline constexpr std::wstring_view folderEnds = L"/";
#endif

// The whole content of an existing file of at most `limit` bytes; nothing when the file is
// missing, unreadable or larger.
std::optional<std::string> readSmallFile(const std::wstring& path, std::size_t limit);

// Creates or truncates `path` (opened exclusively) and writes `bytes` in one call.
// True only when every byte was written.
bool writeWholeFile(const std::wstring& path, std::string_view bytes);

// Writes `bytes` to `path` + ".tmp." + process id, forces it to disk and moves it over `path`
// in one replacing rename. On false `path` is as it was and the temporary file is gone.
bool replaceFileAtomically(const std::wstring& path, std::string_view bytes);

// True only when nothing at all is at `path` (a file that cannot be read is not missing).
bool fileMissing(const std::wstring& path);

// Removes a file; the outcome is not reported.
void deleteFile(const std::wstring& path);

unsigned long currentProcessId();

// The name a replacing write uses beside `path` while it is not yet complete.
inline std::wstring temporaryPathFor(const std::wstring& path) {
    return path + L".tmp." + std::to_wstring(currentProcessId());
}
