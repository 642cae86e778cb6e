#include "shell/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>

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

std::optional<std::uint32_t> exitAfterDelay(const std::wstring& text) {
    // Written out rather than left to wcstoul, whose range is 64 bits on Linux and 32 on Windows.
    constexpr std::uint64_t largest = 4294967295u;
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(static_cast<std::wint_t>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    const std::size_t firstDigit = i;
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + static_cast<std::uint64_t>(text[i] - L'0');
        if (value > largest) return std::nullopt;
    }
    if (i == firstDigit) return std::nullopt;
    auto delay = static_cast<std::uint32_t>(negative ? (largest + 1 - value) & largest : value);
    return std::clamp<std::uint32_t>(delay, 100, 60000);
}

RunMode runMode(const Args& args) {
    if (has(args, L"--self-test")) return RunMode::modelSelfCheck;
    if (has(args, L"--preview") && !has(args, L"--settings-preview")) return RunMode::previewExport;
    return RunMode::desktop;
}
