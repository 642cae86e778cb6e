#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shell/platform_paths.h"

namespace fs = std::filesystem;

namespace {

std::optional<struct stat> statOf(const std::wstring& path) {
    struct stat info {};
    if (stat(fs::path(path).c_str(), &info) != 0) return std::nullopt;
    return info;
}

} // namespace

std::optional<std::wstring> localAppDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data).wstring();
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return std::nullopt;
    return (fs::path(home) / ".local" / "share").wstring();
}

std::optional<std::wstring> fullPathName(const std::wstring& path) {
    std::error_code error;
    const fs::path full = fs::absolute(fs::path(path), error).lexically_normal();
    if (error || path.empty()) return std::nullopt;
    std::wstring text = full.wstring();
    if (text.size() >= 32768) return std::nullopt;
    return text;
}

bool sameExistingFile(const std::wstring& first, const std::wstring& second) {
    const auto a = statOf(first);
    const auto b = statOf(second);
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

std::optional<std::wstring> temporaryFolder() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) return std::nullopt;
    std::wstring text = folder.wstring();
    if (!text.ends_with(L'/')) text += L'/';
    return text;
}

FolderResult createFolder(const std::wstring& path) {
    if (mkdir(fs::path(path).c_str(), 0755) == 0) return FolderResult::created;
    return errno == EEXIST ? FolderResult::alreadyExists : FolderResult::failed;
}

std::uint64_t millisecondsSinceStart() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
}

void showStartupError(const std::wstring& message) {
    std::fprintf(stderr, "brindlework: %s\n", fs::path(message).string().c_str());
}
