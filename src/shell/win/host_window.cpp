// The hidden host window: the notification-area icon's events, the program menu's commands, the
// requests of the windows below it, the hand-over from a second launch, the end of the session,
// the session and power messages, and the timers of the program and its check modes.
#include "shell/win/host_window.h"

#include <wtsapi32.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "shell/tray_icon_look.h"
#include "shell/unseen.h"
#include "shell/win/day_file_watch.h"
#include "shell/win/day_watch.h"
#include "shell/win/hide_key.h"
#include "shell/win/launch_report.h"
#include "shell/win/notify_icon.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_menu.h"
#include "shell/win/settings_window.h"
#include "shell/win/shell_state.h"
#include "shell/win/ui_self_check.h"

namespace {

bool settingsShown() { return shell.settingsWnd && IsWindowVisible(shell.settingsWnd); }

void onTrayEvent(LPARAM event) {
    if (onNoticeEvent(event)) return;
    switch (LOWORD(event)) {
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: showProgramMenu(); break;
    case WM_LBUTTONDBLCLK: runMenuCommand(showOrHide); break;
    }
}

void onRequest(HostRequest request) {
    switch (request) {
    case HostRequest::showMenu: showProgramMenu(); break;
    case HostRequest::quit: quit(); break;
    }
}

// A second launch asked this instance to come forward.
void onActivationRequest() {
    if (settingsShown() || !shell.pet) {
        showSettingsWindow();
        return;
    }
    if (!petVisible()) runMenuCommand(showOrHide);
    SetForegroundWindow(shell.pet);
}

void onSessionChange(WPARAM change) {
    if (const auto seen = sessionChangeOf(static_cast<std::uint32_t>(change))) changeSession(*seen);
}

void onPowerBroadcast(WPARAM event, LPARAM lParam) {
    if (event != PBT_POWERSETTINGCHANGE) return;
    const auto* change = reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam);
    const GUID& id = change->PowerSetting;
    PowerSettingId setting{id.Data1, id.Data2, id.Data3, {}};
    std::copy(std::begin(id.Data4), std::end(id.Data4), setting.data4.begin());
    const std::span<const std::uint8_t> data(change->Data, change->DataLength);
    if (const auto off = displayOffAfter(setting, data)) setDisplayOff(*off);
}

// A setting-change message names the area that changed, if any.
void onSettingChange(LPARAM area) { readTaskbarLook(area && namesThemeChange(reinterpret_cast<const wchar_t*>(area))); }

void onTimer(HWND window, UINT_PTR id) {
    if (id == uiCheckTimer.id) {
        runUiCheckStage();
        return;
    }
    if (id == hideKeyReleaseTimer.id) {
        watchHideKeyRelease();
        return;
    }
    if (id == dayWatchTimer.id) {
        watchTheDay();
        return;
    }
    if (id == noticeTimer.id) {
        onNoticeTimer();
        return;
    }
    if (id == trayTipTimer.id) {
        refreshTrayTip();
        refreshTrayIcon();
        tellReminders();
        return;
    }
    if (onDayFilesTimer(id)) return;
    // The other timers fire once.
    KillTimer(window, id);
    if (id == captureTimer.id) {
        captureSettingsAndQuit();
    } else if (id == launchReportTimer.id) {
        writeLaunchReport();
    } else if (id == exitAfterTimerId) {
        quit();
    }
}

} // namespace

void quit() {
    if (shell.quitting) return;
    shell.quitting = true;
    stopAnimation();
    stopFollowingDayFiles();
    releaseHideKey();
    removeTrayIcon();
    if (shell.settingsWnd) DestroyWindow(shell.settingsWnd);
    if (shell.workingWeekWnd) DestroyWindow(shell.workingWeekWnd);
    if (shell.noticeImportWnd) DestroyWindow(shell.noticeImportWnd);
    if (shell.historyWnd) DestroyWindow(shell.historyWnd);
    destroyPet();
    shell.displayNotification.reset();
    // Before the window goes, as the session notifications require.
    if (shell.sessionNotified) WTSUnRegisterSessionNotification(shell.host);
    shell.sessionNotified = false;
    if (shell.host) DestroyWindow(shell.host);
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == shell.taskbarCreated && message != 0) {
        addTrayIcon();
        return 0;
    }
    switch (message) {
    case WM_COMMAND: runMenuCommand(static_cast<MenuCommand>(LOWORD(wParam))); return 0;
    case WM_QUERYENDSESSION: return TRUE; // never object to the end of the session
    case WM_ENDSESSION:
        if (wParam) quit();
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_TIMER: onTimer(window, wParam); return 0;
    case trayCallbackMessage: onTrayEvent(lParam); return 0;
    case hostRequestMessage: onRequest(static_cast<HostRequest>(wParam)); return 0;
    case activationRequest: onActivationRequest(); return 0;
    case WM_HOTKEY:
        if (static_cast<int>(wParam) == hideKeyId) onHideKey();
        return 0;
    case WM_WTSSESSION_CHANGE: onSessionChange(wParam); return 0;
    case WM_POWERBROADCAST: onPowerBroadcast(wParam, lParam); return TRUE;
    case WM_DISPLAYCHANGE: readTaskbarLook(false); return 0;
    case WM_SETTINGCHANGE: onSettingChange(lParam); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
