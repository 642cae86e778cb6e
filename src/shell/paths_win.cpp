#include <windows.h>
// The folder ids this file names are defined here, so that linking does not pull in the
// uuid library's object of every GUID Windows has (40 KB of the program).
#include <initguid.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "base/kernel_handle_win.h"
#include "model/texts.h"
#include "shell/platform_paths.h"

namespace {

struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::wstring& path) {
    const UniqueKernelHandle file =
        ownFileHandle(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

} // namespace

std::optional<std::wstring> localAppDataFolder() {
    PWSTR folder = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder);
    std::optional<std::wstring> path;
    if (SUCCEEDED(result) && folder) path = folder;
    CoTaskMemFree(folder);
    return path;
}

bool sameExistingFile(const std::wstring& first, const std::wstring& second) {
    const auto a = identityOf(first);
    return a && a == identityOf(second);
}

std::optional<std::wstring> temporaryFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH, buffer);
    if (length == 0 || length > MAX_PATH) return std::nullopt;
    return std::wstring(buffer, length);
}

FolderResult createFolder(const std::wstring& path) {
    if (CreateDirectoryW(path.c_str(), nullptr)) return FolderResult::created;
    return GetLastError() == ERROR_ALREADY_EXISTS ? FolderResult::alreadyExists : FolderResult::failed;
}

std::uint64_t millisecondsSinceStart() { return GetTickCount64(); }

void showStartupError(const std::wstring& message) {
    MessageBoxW(nullptr, message.c_str(), shownText(TextKey::programName).data(), MB_ICONERROR);
}
