#include "shell/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "base/ascii_text.h"
#include "model/calendar.h"

namespace {

constexpr int firstPreviewYear = 1970;
constexpr int lastPreviewYear = 9999;

// The value of the ASCII digits text[from, from + count), or -1 when any of them is not one.
int digitsAt(std::wstring_view text, std::size_t from, std::size_t count) {
    return smallDigitsValue(text.substr(from, count)).value_or(-1);
}

} // namespace

bool has(const Args& args, std::wstring_view name) {
    return std::ranges::any_of(args, [&](const std::wstring& a) { return a == name; });
}

std::wstring arg(const Args& args, std::wstring_view name) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i - 1] == name) return args[i];
    }
    return {};
}

std::wstring selfTestReportPath(const Args& args, const std::wstring& configPath) {
    std::wstring path = arg(args, L"--self-test");
    if (path.empty() || path.starts_with(L"--")) return configPath + L".report.json";
    return path;
}

std::optional<double> previewElapsed(const std::wstring& text) {
    if (text.empty()) return 0.54;
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    errno = 0;
    const double value = std::wcstod(begin, &end);
    if (end == begin || errno == ERANGE || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::optional<CivilDate> previewDate(std::wstring_view text) {
    if (text.size() != 10 || text[4] != L'-' || text[7] != L'-') return std::nullopt;
    const CivilDate date{digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2)};
    if (date.year < firstPreviewYear || date.year > lastPreviewYear || !isRealDate(date)) return std::nullopt;
    return date;
}

std::optional<CivilDate> previewMonth(std::wstring_view text) {
    if (text.size() != 7) return std::nullopt;
    return previewDate(std::wstring(text) + L"-01");
}

std::optional<std::uint64_t> previewInstant(const std::wstring& text) {
    // "YYYY-MM-DD HH:MM" with ":SS" or without.
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[10] != L' ' || text[13] != L':') return std::nullopt;
    if (text.size() == 19 && text[16] != L':') return std::nullopt;
    const auto date = previewDate(std::wstring_view(text).substr(0, 10));
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = text.size() == 19 ? digitsAt(text, 17, 2) : 0;
    if (!date) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return beijingFileTime(dayNumber(*date), hour * 3600 + minute * 60 + second);
}

std::optional<std::uint32_t> exitAfterDelay(const std::wstring& text) {
    // Written out rather than left to wcstoul, whose range is 64 bits on Linux and 32 on Windows.
    constexpr std::uint64_t largest = 4294967295u;
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(static_cast<std::wint_t>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    const std::wstring_view digits =
        std::wstring_view(text).substr(i, leadingDigits(std::wstring_view(text).substr(i)));
    const auto value = digitsValue(digits, largest);
    if (!value) return std::nullopt;
    auto delay = static_cast<std::uint32_t>(negative ? (largest + 1 - *value) & largest : *value);
    return std::clamp<std::uint32_t>(delay, 100, 60000);
}

RunMode runMode(const Args& args) {
    if (has(args, L"--self-test")) return RunMode::modelSelfCheck;
    if (has(args, L"--import-notice")) return RunMode::noticeImport;
    if (has(args, L"--check-scene")) return RunMode::sceneCheck;
    if (has(args, L"--history-csv")) return RunMode::historyExport;
    if (has(args, L"--history-preview")) return RunMode::historyPreview;
    if (has(args, L"--tray-preview")) return RunMode::trayPreview;
    if (has(args, L"--preview") && !has(args, L"--settings-preview")) {
        return has(args, L"--settings") || has(args, L"--at") ? RunMode::weekPreview : RunMode::previewExport;
    }
    return RunMode::desktop;
}

bool desktopLanguageFixed(const Args& args) {
    return has(args, L"--ui-self-test") || has(args, L"--launch-report") ||
           (has(args, L"--preview") && has(args, L"--settings-preview"));
}

namespace {

bool takesLanguage(const Args& args) {
    switch (runMode(args)) {
    case RunMode::noticeImport:
    case RunMode::historyExport: return false;
    case RunMode::desktop: return desktopLanguageFixed(args);
    default: return true;
    }
}

} // namespace

LanguageSwitch languageSwitch(const Args& args) {
    if (!has(args, L"--lang")) return {};
    const std::wstring value = arg(args, L"--lang");
    if (!takesLanguage(args)) return {true, std::nullopt};
    if (value == L"zh") return {false, Language::zh};
    if (value == L"en") return {false, Language::en};
    return {true, std::nullopt};
}

std::optional<TrayPreviewRequest> trayPreviewRequest(const Args& args) {
    TrayPreviewRequest request;
    request.picture = arg(args, L"--tray-preview");
    request.settings = arg(args, L"--settings");
    const auto at = previewInstant(arg(args, L"--at"));
    if (request.picture.empty() || request.settings.empty() || !at) return std::nullopt;
    request.at = *at;
    if (has(args, L"--icon-size")) {
        const auto size = smallDigitsValue(std::wstring_view(arg(args, L"--icon-size")));
        if (!size || *size < smallestTrayIcon || *size > largestTrayIcon) return std::nullopt;
        request.size = *size;
    }
    if (has(args, L"--light")) request.theme = TaskbarTheme::light;
    return request;
}
