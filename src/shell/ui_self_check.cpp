// The scripted interface check: the real program, started on a scratch settings file, drives
// its own windows through native messages in six stages, one per 150 ms tick, checking named
// expectations after each step; then it writes its report and shuts down.
#include <stdexcept>

#include "model/file_io.h"
#include "model/report.h"
#include "model/settings_file.h"
#include "model/wine.h"
#include "render/png.h"
#include "shell/shell_state.h"

namespace {

void ck(bool ok, const char* name) {
    if (!ok) throw std::runtime_error(name);
    shell.testChecks.emplace_back(name);
}

bool topmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void sendCommand(HWND window, int id) { SendMessageW(window, WM_COMMAND, static_cast<WPARAM>(id), 0); }

void postKey(HWND window, WPARAM key) { PostMessageW(window, WM_KEYDOWN, key, 0); }

std::optional<Settings> saved() { return loadSettings(shell.configPath); }

bool savedWage(double wage) {
    const auto settings = saved();
    return settings && settings->wage == wage;
}

bool currentWage(double wage) { return shell.current && shell.current->wage == wage; }

void setFields(const wchar_t* wage, const wchar_t* start, const wchar_t* end) {
    SetWindowTextW(shell.fields[0], wage);
    SetWindowTextW(shell.fields[1], start);
    SetWindowTextW(shell.fields[2], end);
}

// What a restart does to the pet: timer and window gone, settings read afresh from the file.
void restartPet() {
    if (shell.animationTimer && shell.pet) KillTimer(shell.pet, animationTimerId);
    shell.animationTimer = false;
    DestroyWindow(shell.pet);
    shell.pet = nullptr;
}

void startAfterRestart() {
    shell.current = loadSettings(shell.configPath);
    if (shell.current) {
        startPet();
    } else {
        presentSettings();
    }
}

void freshStart() {
    ck(shell.iconLarge && shell.iconSmall, "RT_GROUP_ICON loads both 16 and 32 pixel icons");
    ck(!shell.current && !shell.pet && !shell.animationTimer, "fresh mandatory no pet no timer");
    ck(IsWindowVisible(shell.settingsWnd) && text(shell.fields[0]).empty() && text(shell.fields[1]).empty() &&
           text(shell.fields[2]).empty(),
       "fresh all fields blank");
    ck(GetFocus() == shell.fields[0] && GetForegroundWindow() == shell.settingsWnd, "native initial keyboard focus");
    if (!shell.previewSettings.empty()) ck(captureSettings(shell.previewSettings), "native settings PNG");
    sendCommand(shell.settingsWnd, IDOK);
    ck(!text(shell.errorLabel).empty() && !shell.current && !shell.pet, "invalid save inline error no pet");
    setFields(L"800", L"09:00", L"17:00");
    postKey(shell.fields[2], VK_RETURN);
}

void afterEnterSaved() {
    ck(currentWage(800) && shell.pet && IsWindowVisible(shell.pet) && shell.animationTimer && shell.petCreations == 1,
       "valid save creates exactly one pet and timer");
    ck(!IsWindowVisible(shell.settingsWnd), "save closes settings");
    presentSettings();
    postKey(shell.fields[0], VK_TAB);
}

void editing() {
    ck(text(shell.fields[0]) == L"800.00" && text(shell.fields[1]) == L"09:00" && text(shell.fields[2]) == L"17:00",
       "edit prefills saved valid values");
    ck(GetFocus() == shell.fields[1] && GetForegroundWindow() == shell.settingsWnd,
       "native Tab moves focus without pet covering settings");
    SendMessageW(shell.fields[0], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
    SendMessageW(shell.fields[0], WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
    ck(GetFocus() == shell.fields[0], "native mouse click focuses wage field");
    ck(!topmost(shell.pet) && topmost(shell.settingsWnd), "settings higher than pinned pet");
    SetFocus(shell.fields[1]);
    ck(GetFocus() == shell.fields[1], "second native edit accepts focus");
    SetWindowTextW(shell.fields[0], L"999");
    postKey(shell.fields[0], VK_ESCAPE);
}

void afterEscape() {
    ck(!IsWindowVisible(shell.settingsWnd) && currentWage(800) && savedWage(800),
       "native Escape cancels edit leaves salary unchanged");
    ck(topmost(shell.pet), "cancel restores pinned pet band");
    command(103);
    const auto file = saved();
    ck(shell.current && shell.current->style == "fishing" && file && file->style == "fishing",
       "style menu persists fishing");
    command(100);
    ck(!IsWindowVisible(shell.pet) && !shell.animationTimer, "hide releases timer");
    command(100);
    const int starts = shell.timerStarts;
    startTimer();
    ck(shell.animationTimer && IsWindowVisible(shell.pet) && shell.timerStarts == starts, "show only one timer");
    restartPet();
    startAfterRestart();
}

void afterRestart() {
    ck(currentWage(800) && shell.current->style == "fishing" && shell.animationTimer,
       "restart simulation persisted salary style");
    command(102);
    ck(shell.current->style == "farm" && tickSeconds() - shell.entered < 0.2, "style switch resets elapsed");
    presentSettings();
    SetWindowTextW(shell.fields[0], L"0");
    sendCommand(shell.settingsWnd, IDOK);
    ck(currentWage(0) && savedWage(0), "zero save immediately applied");

    presentSettings();
    SetWindowTextW(shell.fields[0], L"20");
    const std::wstring configPath = shell.configPath;
    shell.configPath += L"\\blocked.ini"; // below the settings file itself: cannot be written
    sendCommand(shell.settingsWnd, IDOK);
    shell.configPath = configPath;
    ck(currentWage(0) && IsWindowVisible(shell.settingsWnd) && !text(shell.errorLabel).empty(),
       "GUI atomic failure inline does not fake save");

    sendCommand(shell.settingsWnd, IDCANCEL);
    restartPet();
    shell.current.reset();
    ck(writeReport(shell.configPath, "corrupt"), "isolated corrupt payload");
    startAfterRestart();
}

void finishUITest(const std::string& failure);

void afterCorruptRestart() {
    ck(!shell.current && !shell.pet && !shell.animationTimer && text(shell.fields[0]).empty(),
       "corrupt restart goes mandatory blank");
    SendMessageW(shell.settingsWnd, WM_CLOSE, 0, 0);
    ck(shell.quitting && !shell.animationTimer && !IsWindow(shell.pet) && !saved(),
       "closing mandatory setup exits without default wage");
    finishUITest("");
}

std::string reportText(const std::string& failure) {
    std::string report = R"({"status":")" + std::string(failure.empty() ? "PASS" : "FAIL") + R"(","failure":")" +
                         failure + R"(","environment":")" +
                         (runningUnderWine() ? "native Win32 under Wine; not a Windows physical-machine test"
                                             : "native Win32 on Windows") +
                         R"(","checks":[)";
    for (std::size_t i = 0; i < shell.testChecks.size(); ++i) {
        report += (i ? ",\"" : "\"") + shell.testChecks[i] + "\"";
    }
    report += "],\"petCreations\":" + std::to_string(static_cast<unsigned>(shell.petCreations)) +
              ",\"timerStarts\":" + std::to_string(static_cast<unsigned>(shell.timerStarts)) + "}";
    return report;
}

// A check run never reports success without its report, and shows nothing to wait for.
void finishUITest(const std::string& failure) {
    shell.applicationExit = failure.empty() ? 0 : 1;
    KillTimer(shell.host, uiSelfTestTimerId);
    if (!writeReport(shell.testReport, reportText(failure))) shell.applicationExit = 1;
    deleteFile(shell.configPath);
    if (!shell.quitting) quit();
}

} // namespace

void uiStep() {
    const int stage = shell.testStage++;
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
        finishUITest(error.what());
    }
}

bool captureSettings(const std::wstring& path) {
    RECT bounds{};
    GetWindowRect(shell.settingsWnd, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const UniqueScreenDC screen(GetDC(nullptr));
    const UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const UniqueBitmap picture(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!picture || !memory || width <= 0 || height <= 0) return false;
    const HGDIOBJ previous = SelectObject(memory.get(), picture.get());

    RedrawWindow(shell.settingsWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    // Wine serves screen copies stale until the thread has looked at its messages.
    MSG pending;
    PeekMessageW(&pending, nullptr, 0, 0, PM_NOREMOVE);
    bool saved = BitBlt(memory.get(), 0, 0, width, height, screen.get(), bounds.left, bounds.top, SRCCOPY | CAPTUREBLT);
    if (saved) {
        auto* pixels = static_cast<std::uint32_t*>(bits);
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i) {
            pixels[i] |= 0xFF000000u;
        }
        saved = savePng(path, pixels, width, height);
    }
    SelectObject(memory.get(), previous);
    return saved;
}
