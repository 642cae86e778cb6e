// The few file operations the model needs, one implementation per platform
// (file_io_win.cpp, file_io_posix.cpp). Paths are wide strings on every platform.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/temporary_name.h"

// What separates a folder from the name below it in a path, and every character after which a
// name in the same folder may follow (Windows also takes "/" and a drive's "C:").
#ifdef _WIN32
inline constexpr wchar_t pathSeparator = L'\\';
inline constexpr std::wstring_view folderEnds = L"\\/:";
#else
inline constexpr wchar_t pathSeparator = L'/';
inline constexpr std::wstring_view folderEnds = L"/";
#endif

// A path cut where its folder ends: the folder with its final separator (empty for a bare name),
// and the name after it. The one place a path is taken apart.
struct PathParts {
    std::wstring folder;
    std::wstring name;
};
inline PathParts splitPath(std::wstring_view path) {
    const std::size_t folderEnd = path.find_last_of(folderEnds);
    const std::size_t nameStart = folderEnd == std::wstring_view::npos ? 0 : folderEnd + 1;
    return {std::wstring(path.substr(0, nameStart)), std::wstring(path.substr(nameStart))};
}

inline std::wstring containingFolder(const std::wstring& path) { return splitPath(path).folder; }

// The file called `name` in the folder of `path`.
inline std::wstring pathBeside(const std::wstring& path, std::wstring_view name) {
    return containingFolder(path).append(name);
}

// The whole content of an existing file of at most `limit` bytes; nothing when the file is
// missing, unreadable or larger.
std::optional<std::string> readSmallFile(const std::wstring& path, std::size_t limit);

// Creates or truncates `path` (opened exclusively) and writes `bytes` in one call.
// True only when every byte was written.
bool writeWholeFile(const std::wstring& path, std::string_view bytes);

// Writes `bytes` to `path` + ".tmp." + process id, a file made anew (what held that name is
// removed first, a link never followed), forces it to disk and moves it over `path` in one
// replacing rename. On false `path` is as it was and the temporary file is gone. A write cut short
// (a crash, a kill) leaves its temporary file behind: each complete one then removes those of
// `path` that processes no longer running left (removeAbandonedTemporaryFiles).
bool replaceFileAtomically(const std::wstring& path, std::string_view bytes);

// The absolute, normalised form of a path (relative to the working folder); nothing when it
// cannot be formed or would not fit in 32767 characters.
std::optional<std::wstring> fullPathName(const std::wstring& path);

// What is at a path itself: a link in its last component is not followed but counts as other.
enum class EntryKind {
    nothing,   // nothing there, or a folder on the way is missing
    plainFile, // a regular file, reached by its own name
    other,     // a folder, device, pipe, socket or link, or whatever cannot be told apart from them
};
EntryKind entryKind(const std::wstring& path);

// One entry of a folder as its listing gives it, a link not followed: its name, whether it is a
// folder itself (a link to one is not), and its size and time of last writing as the system keeps
// them, from which a stamp of the listing tells whether anything in it changed.
struct FolderEntry {
    std::wstring name;
    bool folder = false;
    std::uint64_t size = 0;
    std::int64_t written = 0;
};

// The entries of `folder` but "." and "..", in the listing's order; none when it cannot be listed.
std::vector<FolderEntry> folderEntries(const std::wstring& folder);

// Removes a file; the outcome is not reported.
void deleteFile(const std::wstring& path);

unsigned long currentProcessId();

// The name a replacing write uses beside `path` while it is not yet complete.
inline std::wstring temporaryPathFor(const std::wstring& path) { return temporaryName(path, currentProcessId()); }

// Removes the temporary files beside `path` that processes no longer running left behind: plain
// files named as temporaryFileOwner() recognises, never this process's own, never a link.
void removeAbandonedTemporaryFiles(const std::wstring& path);
