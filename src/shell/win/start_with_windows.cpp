#include "shell/win/start_with_windows.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>

#include "shell/win/shell_state.h"

namespace {

constexpr wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t runValue[] = L"brindlework";

// The full path of the running .exe, however long; nothing when the system does not say.
std::optional<std::wstring> programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= 32768) return std::nullopt;
        path.resize(path.size() * 2);
    }
}

std::optional<std::wstring> quotedProgramPath() {
    const auto path = programPath();
    if (!path) return std::nullopt;
    return L"\"" + *path + L"\"";
}

std::optional<std::wstring> storedValue() {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, runKey, runValue, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, runKey, runValue, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

} // namespace

bool startWithWindowsAllowed() { return interactiveDesktop() && !shell.testSettingsFile; }

bool startsWithWindows() {
    if (!startWithWindowsAllowed()) return false;
    const auto stored = storedValue();
    const auto wanted = quotedProgramPath();
    return stored && wanted &&
        CompareStringOrdinal(stored->c_str(), static_cast<int>(stored->size()), wanted->c_str(),
                             static_cast<int>(wanted->size()), TRUE) == CSTR_EQUAL;
}

bool setStartWithWindows(bool on) {
    if (!startWithWindowsAllowed()) return false;
    if (!on) {
        const LSTATUS removed = RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, runValue);
        return removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND;
    }
    const auto value = quotedProgramPath();
    if (!value) return false;
    const auto bytes = static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, runKey, runValue, REG_SZ, value->c_str(), bytes) == ERROR_SUCCESS;
}
