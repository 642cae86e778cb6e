// The command line: the argument search and the conversions of switch values. Pure logic,
// shared by the Windows entry and its native twin.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/calendar.h"
#include "model/texts.h"
#include "render/tray_icon.h"

using Args = std::vector<std::wstring>;

// Process exit codes besides 0 (success) and 1 (a check failed or a file was not written).
// settings path, mutex, "--elapsed", "--at", "--from", "--to", "--month", "--test-exit-after", "--test-clock"
inline constexpr int exitBadSetup = 2;
inline constexpr int exitNoDrawing = 3; // drawing library or host window missing

// True when any element, the program path included, equals `name` exactly.
bool has(const Args& args, std::wstring_view name);

// The element right after the first occurrence of `name`, or empty when `name` is absent or last.
std::wstring arg(const Args& args, std::wstring_view name);

// Where the model self-check writes its report: the value of "--self-test", or the settings
// path + ".report.json" when that value is empty or is itself a switch.
std::wstring selfTestReportPath(const Args& args, const std::wstring& configPath);

// The preview's animation time: 0.54 for an empty text, else the longest decimal prefix
// (blanks before it allowed, anything after it ignored); nothing when no prefix converts, the
// value is out of range, not finite or below 0.
std::optional<double> previewElapsed(const std::wstring& text);

// A real date "YYYY-MM-DD" (digits and dashes exactly so, nothing around them) of the years 1970
// to 9999; nothing for any other text.
std::optional<CivilDate> previewDate(std::wstring_view text);

// The first day of a month "YYYY-MM" of those years; nothing for any other text.
std::optional<CivilDate> previewMonth(std::wstring_view text);

// The system time of a Beijing wall-clock time "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD HH:MM" (digits
// and separators exactly so, nothing around them), a real date of the years 1970 to 9999;
// nothing for any other text.
std::optional<std::uint64_t> previewInstant(const std::wstring& text);

// The exit-after delay in milliseconds, clamped to 100..60000; nothing when the text holds no
// digits or a value beyond 4294967295. A minus sign negates modulo 2^32, as the C library does.
std::optional<std::uint32_t> exitAfterDelay(const std::wstring& text);

enum class RunMode {
    modelSelfCheck,
    noticeImport,
    sceneCheck,
    historyExport,
    historyPreview,
    trayPreview,
    previewExport,
    weekPreview,
    desktop
};

// "--self-test" wins over everything, then "--import-notice", then "--check-scene", then
// "--history-csv", then "--history-preview", then "--tray-preview", then "--preview" without
// "--settings-preview" (a picture of a settings file's working week when "--settings" or "--at" is
// given too); every other command line starts the desktop program (which also runs the interface
// check and the settings-window capture).
RunMode runMode(const Args& args);

// What "--tray-preview PICTURE --settings FILE --at INSTANT [--icon-size N] [--light]" asks for:
// the notification-area icon that the settings file's week shows at a Beijing time.
struct TrayPreviewRequest {
    std::wstring picture;
    std::wstring settings;
    std::uint64_t at = 0;
    int size = smallestTrayIcon;
    TaskbarTheme theme = TaskbarTheme::dark;
};

// The request, or nothing when a switch is missing or bad: no picture path or settings file (a
// switch last or with an empty value), no "--at" instant (previewInstant), an "--icon-size" other
// than 16 to 256 in plain digits.
std::optional<TrayPreviewRequest> trayPreviewRequest(const Args& args);

// True for the desktop program's interface check, launch report and settings-window capture, whose
// language is their own (Chinese, or "--lang"'s), whatever the settings or the system say.
bool desktopLanguageFixed(const Args& args);

// What "--lang" asks: the language ("zh" or "en") of a preview, the settings-window capture or a
// check (the model and interface checks, the launch report, the scene check), which otherwise
// speak Chinese or their settings file's language. Refused with any other value, and in every
// other mode, whose language is the user's.
struct LanguageSwitch {
    bool refused = false;
    std::optional<Language> language; // none: not asked
};
LanguageSwitch languageSwitch(const Args& args);
