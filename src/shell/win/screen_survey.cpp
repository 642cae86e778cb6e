#include "shell/win/screen_survey.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

#include "base/wine.h"
#include "shell/win/window_basics.h"

namespace {

// What a look at the windows is about: the pet, and the shell's process.
struct Survey {
    HWND pet;
    DWORD shellProcess;
};

// What the look found, kept from look to look, so that a look allocates only when there are more
// windows than before.
std::vector<TopLevelWindow> topLevelWindows;

bool cloaked(HWND window) {
    DWORD value = 0;
    return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &value, sizeof value)) && value != 0;
}

// Top first. Hidden windows are most of the list and never cover anything: they cost one question
// each. Below the pet nothing can hide it, so the list ends there, unless its pushes lift it in
// the order: then every window counts (see docs/wine.md, The pet lifted by its own pushes).
BOOL CALLBACK collectTopLevelWindow(HWND window, LPARAM surveyed) {
    const Survey& survey = *reinterpret_cast<const Survey*>(surveyed);
    if (window == survey.pet && !stackingOrderFollowsPushes()) {
        TopLevelWindow pet{};
        pet.pet = true;
        topLevelWindows.push_back(pet);
        return FALSE;
    }
    if (!IsWindowVisible(window)) return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    TopLevelWindow seen{windowBounds(window)};
    seen.minimized = IsIconic(window) != FALSE;
    seen.ofThisProgram = process == GetCurrentProcessId();
    seen.desktop = survey.shellProcess != 0 && process == survey.shellProcess;
    seen.cloaked = cloaked(window);
    seen.seeThrough = (exStyle & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) != 0;
    topLevelWindows.push_back(seen);
    return TRUE;
}

} // namespace

bool coveredByFullScreen(HWND pet) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(pet, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
    DWORD shellProcess = 0;
    if (const HWND desktop = GetShellWindow()) GetWindowThreadProcessId(desktop, &shellProcess);
    Survey survey{pet, shellProcess};
    topLevelWindows.clear();
    EnumWindows(collectTopLevelWindow, reinterpret_cast<LPARAM>(&survey));
    const RECT m = monitor.rcMonitor;
    return fullScreenWindowOn(PixelRect{m.left, m.top, m.right, m.bottom}, topLevelWindows);
}

bool nobodySees(Unseen& unseen, HWND pet, double now) {
    if (unseen.told()) return true;
    if (unseen.lookDue(now)) unseen.setCovered(coveredByFullScreen(pet));
    return unseen.covered();
}

std::vector<MonitorArea> monitorAreas() {
    std::vector<MonitorArea> monitors;
    const auto collect = [](HMONITOR monitor, HDC, LPRECT, LPARAM into) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (!GetMonitorInfoW(monitor, &info)) return TRUE;
        UINT dpiX = 96;
        UINT dpiY = 96;
        if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK) dpiX = 96;
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<MonitorArea>*>(into)->push_back(
            {{work.left, work.top, work.right, work.bottom}, dpiX});
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}
