#include "shell/config_path.h"

#include <cwctype>

#include "base/decimal_text.h"
#include "base/file_io.h"
#include "model/texts.h"
#include "shell/platform_paths.h"

namespace {

constexpr wchar_t separator[] = {pathSeparator, 0};

bool equalIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(static_cast<std::wint_t>(a[i])) != std::towlower(static_cast<std::wint_t>(b[i])))
            return false;
    }
    return true;
}

// A full path's folder, without its final separator.
std::wstring folderOf(const std::wstring& fullPath) {
    const std::wstring folder = splitPath(fullPath).folder;
    return folder.substr(0, folder.empty() ? 0 : folder.size() - 1);
}

std::wstring nameOf(const std::wstring& fullPath) { return splitPath(fullPath).name; }

// A test path may never name the user's real settings file: a check run deletes its file. Besides
// the spelling, the file itself and, before it exists, its folder are compared, so that another
// route to them (a link, a short name, another drive letter for the same disk) is refused too.
bool namesUserSettings(const std::wstring& testPath, const std::wstring& userPath) {
    const auto resolvedTest = fullPathName(testPath);
    const auto resolvedUser = fullPathName(userPath);
    if (!resolvedTest || !resolvedUser) return true;
    return equalIgnoringCase(*resolvedTest, *resolvedUser) || sameExistingFile(testPath, userPath) ||
        (equalIgnoringCase(nameOf(*resolvedTest), nameOf(*resolvedUser)) &&
         sameExistingFile(folderOf(*resolvedTest), folderOf(*resolvedUser)));
}

std::optional<std::wstring> guardedTestPath(const std::wstring& testPath, bool checkOrPreview) {
    // The check modes create, write and delete this file: a folder, a device, a pipe or a link
    // there is refused before anything is touched.
    if (entryKind(testPath) == EntryKind::other) return std::nullopt;
    const auto appData = localAppDataFolder();
    if (!appData || namesUserSettings(testPath, userSettingsPath(*appData))) return std::nullopt;
    if (checkOrPreview) deleteFile(testPath);
    return testPath;
}

std::optional<std::wstring> scratchPath() {
    const auto temp = temporaryFolder();
    if (!temp) return std::nullopt;
    const std::wstring folder =
        *temp + L"Quillmere-test-" + wideDecimal(currentProcessId()) + L"-" + wideDecimal(millisecondsSinceStart());
    if (createFolder(folder) != FolderResult::created) return std::nullopt;
    std::wstring path = folder + separator + L"settings.ini";
    deleteFile(path);
    return path;
}

std::optional<std::wstring> userPath() {
    const auto appData = localAppDataFolder();
    if (!appData) return std::nullopt;
    const std::wstring folder = *appData + separator + L"Quillmere";
    if (createFolder(folder) == FolderResult::failed) {
        showStartupError(std::wstring(shownText(TextKey::configFolderFailed)));
        return std::nullopt;
    }
    return folder + separator + L"settings.ini";
}

} // namespace

std::wstring userSettingsPath(const std::wstring& localAppData) {
    return localAppData + separator + L"Quillmere" + separator + L"settings.ini";
}

std::optional<std::wstring> formConfigPath(const Args& args, bool checkOrPreview) {
    const std::wstring testPath = arg(args, L"--test-configpath");
    if (!testPath.empty()) return guardedTestPath(testPath, checkOrPreview);
    if (checkOrPreview) return scratchPath();
    return userPath();
}
