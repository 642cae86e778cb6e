// The folder and path services on POSIX systems. Paths are wide text in the program and UTF-8
// on the disk; nothing here converts through the C locale, which would throw on other bytes.
#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "base/utf8.h"
#include "shell/platform_paths.h"

namespace {

std::optional<struct stat> statOf(const std::wstring& path) {
    const auto name = utf8(path);
    struct stat info {};
    if (!name || stat(name->c_str(), &info) != 0) return std::nullopt;
    return info;
}

// A folder variable that is not UTF-8 counts as unset: no wide path can name its folder.
std::optional<std::wstring> folderVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return fromUtf8(value);
}

} // namespace

std::optional<std::wstring> localAppDataFolder() {
    if (const auto data = folderVariable("XDG_DATA_HOME"); data && data->starts_with(L'/')) return data;
    const auto home = folderVariable("HOME");
    if (!home || !home->starts_with(L'/')) return std::nullopt;
    return *home + (home->ends_with(L'/') ? L"" : L"/") + L".local/share";
}

bool sameExistingFile(const std::wstring& first, const std::wstring& second) {
    const auto a = statOf(first);
    const auto b = statOf(second);
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

std::optional<std::wstring> temporaryFolder() {
    // The variables the C++ library reads, in its order; the first one set is taken, as there.
    std::wstring folder = L"/tmp";
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const auto value = folderVariable(name)) {
            folder = *value;
            break;
        }
    }
    const auto info = statOf(folder);
    if (!info || !S_ISDIR(info->st_mode)) return std::nullopt;
    if (!folder.ends_with(L'/')) folder += L'/';
    return folder;
}

FolderResult createFolder(const std::wstring& path) {
    const auto name = utf8(path);
    if (name && mkdir(name->c_str(), 0755) == 0) return FolderResult::created;
    return name && errno == EEXIST ? FolderResult::alreadyExists : FolderResult::failed;
}

std::uint64_t millisecondsSinceStart() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
}

void showStartupError(const std::wstring& message) {
    std::fprintf(stderr, "brindlework: %s\n", utf8(message).value_or("").c_str());
}
