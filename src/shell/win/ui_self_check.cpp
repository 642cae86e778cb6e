#include "shell/win/ui_self_check.h"

#include <stdexcept>
#include <vector>

#include "base/file_io.h"
#include "base/json_report.h"
#include "base/wine.h"
#include "model/settings_file.h"
#include "render/png.h"
#include "shell/win/check_state.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/settings_window.h"
#include "shell/win/shell_state.h"

namespace {

std::vector<std::string> passedChecks; // names of the checks passed so far
int nextStage = 0;

void ck(bool ok, const char* name) {
    if (!ok) throw std::runtime_error(name);
    passedChecks.emplace_back(name);
}

bool topmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void sendCommand(HWND window, int id) { SendMessageW(window, WM_COMMAND, static_cast<WPARAM>(id), 0); }

void postKey(HWND window, WPARAM key) { PostMessageW(window, WM_KEYDOWN, key, 0); }

std::wstring fieldText(SettingsControl field) { return windowText(settingsControl(field)); }

void setField(SettingsControl field, const wchar_t* text) { SetWindowTextW(settingsControl(field), text); }

std::optional<Settings> saved() { return loadSettings(shell.configPath); }

bool savedWage(double wage) {
    const auto settings = saved();
    return settings && settings->wage == wage;
}

bool currentWage(double wage) { return shell.current && shell.current->wage == wage; }

// What a restart does to the pet: timer and window gone, settings read afresh from the file.
void startAfterRestart() {
    shell.current = loadSettings(shell.configPath);
    showFirstWindow();
}

void freshStart() {
    ck(shell.iconLarge && shell.iconSmall, "RT_GROUP_ICON loads both 16 and 32 pixel icons");
    ck(!shell.current && !shell.pet && !animationRunning(), "fresh mandatory no pet no timer");
    ck(IsWindowVisible(shell.settingsWnd) && fieldText(wageField).empty() && fieldText(startField).empty() &&
           fieldText(endField).empty(),
       "fresh all fields blank");
    ck(GetFocus() == settingsControl(wageField) && GetForegroundWindow() == shell.settingsWnd,
       "native initial keyboard focus");
    if (!checks.previewSettings.empty()) ck(captureSettingsWindow(checks.previewSettings), "native settings PNG");
    sendCommand(shell.settingsWnd, saveButton);
    ck(!fieldText(errorLine).empty() && !shell.current && !shell.pet, "invalid save inline error no pet");
    setField(wageField, L"800");
    setField(startField, L"09:00");
    setField(endField, L"17:00");
    postKey(settingsControl(endField), VK_RETURN);
}

void afterEnterSaved() {
    ck(currentWage(800) && petVisible() && animationRunning() && checks.petCreations == 1,
       "valid save creates exactly one pet and timer");
    ck(!IsWindowVisible(shell.settingsWnd), "save closes settings");
    showSettingsWindow();
    postKey(settingsControl(wageField), VK_TAB);
}

// A late focus-out for the settings window hidden by Enter can hand the foreground to the desktop
// after the window was shown again (see docs/wine.md, The foreground handed to the desktop by a
// late focus-out). Showing it once more replays the Tab; the pet taking the foreground still fails.
bool replayedTabAfterTheDesktopTookTheForeground() {
    constexpr int mostReplays = 3;
    static int replays = 0;
    if (!lateFocusOutCanGiveTheDesktopTheForeground() || GetForegroundWindow() != GetDesktopWindow() ||
        replays == mostReplays)
        return false;
    ++replays;
    showSettingsWindow();
    postKey(settingsControl(wageField), VK_TAB);
    --nextStage;
    return true;
}

void editing() {
    if (replayedTabAfterTheDesktopTookTheForeground()) return;
    ck(fieldText(wageField) == L"800.00" && fieldText(startField) == L"09:00" && fieldText(endField) == L"17:00",
       "edit prefills saved valid values");
    ck(GetFocus() == settingsControl(startField) && GetForegroundWindow() == shell.settingsWnd,
       "native Tab moves focus without pet covering settings");
    const HWND wage = settingsControl(wageField);
    SendMessageW(wage, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
    SendMessageW(wage, WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
    ck(GetFocus() == wage, "native mouse click focuses wage field");
    ck(!topmost(shell.pet) && topmost(shell.settingsWnd), "settings higher than pinned pet");
    SetFocus(settingsControl(startField));
    ck(GetFocus() == settingsControl(startField), "second native edit accepts focus");
    setField(wageField, L"999");
    postKey(wage, VK_ESCAPE);
}

void afterEscape() {
    ck(!IsWindowVisible(shell.settingsWnd) && currentWage(800) && savedWage(800),
       "native Escape cancels edit leaves salary unchanged");
    ck(topmost(shell.pet), "cancel restores pinned pet band");
    runAtHost(fishingScene);
    const auto file = saved();
    ck(shell.current && shell.current->style == "fishing" && file && file->style == "fishing",
       "style menu persists fishing");
    runAtHost(showOrHide);
    ck(!petVisible() && !animationRunning(), "hide releases timer");
    runAtHost(showOrHide);
    const int starts = checks.timerStarts;
    startAnimation();
    ck(animationRunning() && petVisible() && checks.timerStarts == starts, "show only one timer");
    destroyPet();
    startAfterRestart();
}

void afterRestart() {
    ck(currentWage(800) && shell.current->style == "fishing" && animationRunning(),
       "restart simulation persisted salary style");
    runAtHost(farmScene);
    ck(shell.current->style == "farm" && sceneSeconds() < 0.2, "style switch resets elapsed");
    showSettingsWindow();
    setField(wageField, L"0");
    sendCommand(shell.settingsWnd, saveButton);
    ck(currentWage(0) && savedWage(0), "zero save immediately applied");

    showSettingsWindow();
    setField(wageField, L"20");
    const std::wstring configPath = shell.configPath;
    shell.configPath += L"\\blocked.ini"; // below the settings file itself: cannot be written
    sendCommand(shell.settingsWnd, saveButton);
    shell.configPath = configPath;
    ck(currentWage(0) && IsWindowVisible(shell.settingsWnd) && !fieldText(errorLine).empty(),
       "GUI atomic failure inline does not fake save");

    sendCommand(shell.settingsWnd, cancelButton);
    destroyPet();
    shell.current.reset();
    ck(writeReport(shell.configPath, "corrupt"), "isolated corrupt payload");
    startAfterRestart();
}

void finishUiCheck(const std::string& failure);

void afterCorruptRestart() {
    ck(!shell.current && !shell.pet && !animationRunning() && fieldText(wageField).empty(),
       "corrupt restart goes mandatory blank");
    SendMessageW(shell.settingsWnd, WM_CLOSE, 0, 0);
    ck(shell.quitting && !animationRunning() && !IsWindow(shell.pet) && !saved(),
       "closing mandatory setup exits without default wage");
    finishUiCheck("");
}

std::string reportText(const std::string& failure) {
    return JsonObject()
        .add("status", failure.empty() ? "PASS" : "FAIL")
        .add("failure", failure)
        .add("environment",
             runsUnderWine() ? "native Win32 under Wine; not a Windows physical-machine test"
                             : "native Win32 on Windows")
        .add("checks", passedChecks)
        .add("petCreations", checks.petCreations)
        .add("timerStarts", checks.timerStarts)
        .text();
}

// A check run never reports success without its report, and shows nothing to wait for.
void finishUiCheck(const std::string& failure) {
    shell.applicationExit = failure.empty() ? 0 : 1;
    KillTimer(shell.host, uiCheckTimer.id);
    if (!writeReport(checks.testReport, reportText(failure))) shell.applicationExit = 1;
    deleteFile(shell.configPath);
    askHost(HostRequest::quit);
}

} // namespace

void runUiCheckStage() {
    const int stage = nextStage++;
    try {
        switch (stage) {
        case 0: freshStart(); break;
        case 1: afterEnterSaved(); break;
        case 2: editing(); break;
        case 3: afterEscape(); break;
        case 4: afterRestart(); break;
        case 5: afterCorruptRestart(); break;
        }
    } catch (const std::exception& error) {
        finishUiCheck(error.what());
    }
}

bool captureSettingsWindow(const std::wstring& path) {
    RECT bounds{};
    GetWindowRect(shell.settingsWnd, &bounds);
    auto picture = createMemoryPicture(bounds.right - bounds.left, bounds.bottom - bounds.top);
    if (!picture) return false;
    RedrawWindow(shell.settingsWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    // Screen copies can be stale until the thread has looked at its messages (see docs/wine.md,
    // Screen copies stale until the thread reads its messages).
    MSG pending;
    PeekMessageW(&pending, nullptr, 0, 0, PM_NOREMOVE);
    const UniqueScreenDC screen(GetDC(nullptr));
    if (!BitBlt(picture->dc(), 0, 0, picture->width(), picture->height(), screen.get(), bounds.left, bounds.top,
                SRCCOPY | CAPTUREBLT)) {
        return false;
    }
    const auto pixelCount = static_cast<std::size_t>(picture->width()) * static_cast<std::size_t>(picture->height());
    for (std::size_t i = 0; i < pixelCount; ++i) picture->pixels()[i] |= 0xFF000000u;
    return savePng(path, picture->pixels(), picture->width(), picture->height());
}

void captureSettingsAndQuit() {
    const bool captured = captureSettingsWindow(checks.previewSettings);
    writeReport(checks.testReport, JsonObject().add("status", captured ? "PASS" : "FAIL").text());
    askHost(HostRequest::quit);
}
