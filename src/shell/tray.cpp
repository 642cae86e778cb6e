// The hidden host window: the notification-area icon, the program menu and its commands, the
// hand-over from a second launch, the end of the session and the timers of the check modes.
#include "model/report.h"
#include "model/settings_file.h"
#include "shell/shell_state.h"

namespace {

enum Command : int {
    showOrHide = 100,
    togglePinned = 101,
    farmScene = 102,
    fishingScene = 103,
    openSettings = 104,
    exitProgram = 105,
};

void showChoiceNotSaved() {
    MessageBoxW(shell.settingsWnd ? shell.settingsWnd : shell.host, L"配置保存失败，未应用修改。", displayName,
                MB_ICONERROR);
}

// A menu choice is saved first and applied only when the save succeeded.
void persistChoice(const Settings& next) {
    if (!saveSettings(shell.configPath, next)) {
        showChoiceNotSaved();
        return;
    }
    const bool sceneChanged = shell.current && shell.current->style != next.style;
    shell.current = next;
    if (sceneChanged) shell.entered = tickSeconds(); // the new scene starts from its beginning
    restorePetLevel();
    render();
    if (shell.settingsWnd && IsWindowVisible(shell.settingsWnd)) {
        SetWindowPos(shell.settingsWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

void toggleShown() {
    if (!shell.pet) {
        presentSettings();
    } else if (IsWindowVisible(shell.pet)) {
        stopAnimation();
        ShowWindow(shell.pet, SW_HIDE);
    } else {
        ShowWindow(shell.pet, SW_SHOWNOACTIVATE);
        startTimer();
    }
}

UINT settingItemFlags(bool checked) {
    if (!shell.current) return MF_STRING | MF_GRAYED;
    return MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED);
}

UniqueMenu buildMenu() {
    UniqueMenu popup(CreatePopupMenu());
    const bool petShown = shell.pet && IsWindowVisible(shell.pet);
    const bool pinned = shell.current && shell.current->pinned;
    const bool farm = shell.current && shell.current->style == "farm";
    const bool fishing = shell.current && shell.current->style == "fishing";
    AppendMenuW(popup.get(), MF_STRING, showOrHide, petShown ? L"隐藏" : L"显示");
    AppendMenuW(popup.get(), settingItemFlags(pinned), togglePinned, L"置顶");
    AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup.get(), settingItemFlags(farm), farmScene, L"农民锄地");
    AppendMenuW(popup.get(), settingItemFlags(fishing), fishingScene, L"池塘钓鱼");
    AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup.get(), MF_STRING, openSettings, L"薪资与时间设置\u2026");
    AppendMenuW(popup.get(), MF_STRING, exitProgram, L"退出 brindlework");
    return popup;
}

void onTrayEvent(LPARAM event) {
    switch (LOWORD(event)) {
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: menu(); break;
    case WM_LBUTTONDBLCLK: command(showOrHide); break;
    }
}

// A second launch asked this instance to come forward.
void onActivationRequest() {
    if (shell.settingsWnd && IsWindowVisible(shell.settingsWnd)) {
        presentSettings();
    } else if (shell.pet) {
        if (!IsWindowVisible(shell.pet)) command(showOrHide);
        SetForegroundWindow(shell.pet);
    } else {
        presentSettings();
    }
}

void captureSettingsAndQuit() {
    const bool captured = captureSettings(shell.previewSettings);
    writeReport(shell.testReport, captured ? R"({"status":"PASS"})" : R"({"status":"FAIL"})");
    quit();
}

void onTimer(HWND window, UINT_PTR id) {
    switch (id) {
    case uiSelfTestTimerId: uiStep(); break;
    case captureTimerId:
        KillTimer(window, id);
        captureSettingsAndQuit();
        break;
    case launchReportTimerId:
        KillTimer(window, id);
        launchSnapshot();
        break;
    case exitAfterTimerId:
        KillTimer(window, id);
        quit();
        break;
    }
}

} // namespace

void fillTray() {
    shell.tray = {};
    shell.tray.cbSize = sizeof shell.tray;
    shell.tray.hWnd = shell.host;
    shell.tray.uID = 1;
    shell.tray.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    shell.tray.uCallbackMessage = trayCallbackMessage;
    shell.tray.hIcon = shell.iconSmall.get();
    lstrcpynW(shell.tray.szTip, displayName, ARRAYSIZE(shell.tray.szTip));
}

void menu() {
    int chosen = 0;
    {
        const UniqueMenu popup = buildMenu();
        POINT cursor{};
        GetCursorPos(&cursor);
        const bool settingsShown = shell.settingsWnd && IsWindowVisible(shell.settingsWnd);
        SetForegroundWindow(settingsShown ? shell.settingsWnd : shell.host);
        chosen = static_cast<int>(TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0,
                                                 shell.host, nullptr));
    }
    // The null message lets the menu close properly; its command runs after the menu is gone.
    PostMessageW(shell.host, WM_NULL, 0, 0);
    if (chosen != 0) command(chosen);
}

void command(int id) {
    switch (id) {
    case showOrHide: toggleShown(); break;
    case togglePinned:
        if (shell.current) {
            Settings next = *shell.current;
            next.pinned = !next.pinned;
            persistChoice(next);
        }
        break;
    case farmScene:
    case fishingScene:
        if (shell.current) {
            Settings next = *shell.current;
            next.style = id == farmScene ? "farm" : "fishing";
            persistChoice(next);
        }
        break;
    case openSettings: presentSettings(); break;
    case exitProgram: quit(); break;
    }
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == shell.taskbarCreated && message != 0) {
        fillTray();
        Shell_NotifyIconW(NIM_ADD, &shell.tray);
        return 0;
    }
    switch (message) {
    case WM_COMMAND: command(LOWORD(wParam)); return 0;
    case WM_QUERYENDSESSION: return TRUE; // never object to the end of the session
    case WM_ENDSESSION:
        if (wParam) quit();
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_TIMER: onTimer(window, wParam); return 0;
    case trayCallbackMessage: onTrayEvent(lParam); return 0;
    case activationRequest: onActivationRequest(); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
