#include "shell/win/notify_icon.h"

#include <shellapi.h>
#include <shellscalingapi.h>

#include <algorithm>

#include "model/texts.h"
#include "shell/notice_queue.h"
#include "shell/tray_icon_look.h"
#include "shell/tray_tip.h"
#include "shell/win/drawn_icon.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

NoticeQueue notices;

// The icon as the system was last given it: what it shows, and the taskbar it was drawn for.
struct TrayIconState {
    TaskbarLook taskbar; // as last read or taken from the pet
    TrayIconLook shown;
};
TrayIconState icon;

constexpr wchar_t taskbarClass[] = L"Shell_TrayWnd";
constexpr wchar_t personalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// The taskbar's own value, not the apps'.
TaskbarTheme systemTaskbarTheme() {
    DWORD value = 0;
    DWORD bytes = sizeof value;
    const bool read = RegGetValueW(HKEY_CURRENT_USER, personalizeKey, L"SystemUsesLightTheme", RRF_RT_REG_DWORD,
                                   nullptr, &value, &bytes) == ERROR_SUCCESS;
    return taskbarTheme(read ? std::optional<std::uint32_t>(value) : std::nullopt);
}

int iconSizeAt(UINT dpi) { return trayIconSize(GetSystemMetricsForDpi(SM_CXSMICON, dpi)); }

// At the DPI of the monitor that holds the taskbar; the primary one without a taskbar.
int systemTrayIconSize() {
    const HWND taskbar = FindWindowW(taskbarClass, nullptr);
    const HMONITOR monitor =
        taskbar ? MonitorFromWindow(taskbar, MONITOR_DEFAULTTOPRIMARY) : MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY);
    UINT dpiX = USER_DEFAULT_SCREEN_DPI;
    UINT dpiY = USER_DEFAULT_SCREEN_DPI;
    if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK) dpiX = USER_DEFAULT_SCREEN_DPI;
    return iconSizeAt(dpiX);
}

HICON shownIcon() { return shell.trayFigure ? shell.trayFigure.get() : shell.iconSmall.get(); }

// The notification on the screen, until its time is up and the next one waiting comes.
void putUpNotice(const std::wstring& text) {
    NOTIFYICONDATAW notice = shell.tray;
    notice.uFlags = NIF_INFO;
    notice.dwInfoFlags = NIIF_WARNING;
    lstrcpynW(notice.szInfoTitle, shownText(TextKey::programName).data(), ARRAYSIZE(notice.szInfoTitle));
    lstrcpynW(notice.szInfo, text.c_str(), ARRAYSIZE(notice.szInfo));
    Shell_NotifyIconW(NIM_MODIFY, &notice);
    SetTimer(shell.host, noticeTimer.id, noticeTimer.period, nullptr);
}

void moveOnFromNotice(const std::optional<std::wstring>& next) {
    if (next) {
        putUpNotice(*next);
    } else if (!notices.showing()) {
        KillTimer(shell.host, noticeTimer.id);
    }
}

} // namespace

void addTrayIcon() {
    shell.tray = {};
    shell.tray.cbSize = sizeof shell.tray;
    shell.tray.hWnd = shell.host;
    shell.tray.uID = trayIconId;
    shell.tray.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    shell.tray.uCallbackMessage = trayCallbackMessage;
    shell.tray.hIcon = shownIcon();
    lstrcpynW(shell.tray.szTip, shownText(TextKey::programName).data(), ARRAYSIZE(shell.tray.szTip));
    Shell_NotifyIconW(NIM_ADD, &shell.tray);
}

void startTrayTip() {
    icon.taskbar = {systemTaskbarTheme(), systemTrayIconSize()};
    refreshTrayTip();
    refreshTrayIcon();
    SetTimer(shell.host, trayTipTimer.id, trayTipTimer.period, nullptr);
}

void refreshTrayTip() {
    if (!shell.current) {
        showTrayTip(shownText(TextKey::programName));
        return;
    }
    showTrayTip(trayTipAt(shownText(TextKey::programName), *shell.current, knownDays(), wallClockNow()).view());
}

void refreshTrayIcon() {
    const bool checkOrReport = shell.testing || shell.previewMode || shell.reportsLaunch;
    TrayIconSituation now{
        shell.current ? &*shell.current : nullptr, {}, shell.petHiddenByKey, checkOrReport, icon.taskbar};
    if (shell.current) now.shown = payShownAt(*shell.current, knownDays(), wallClockNow());
    TrayIconLook look = trayIconLook(now);
    if (look == icon.shown) return;
    DrawnIcon drawn;
    if (look.figure) {
        drawn = drawIcon(trayFigureIcon(*look.figure, look.taskbar.theme, look.taskbar.iconSize));
        if (!drawn) return; // tried again on the next tick
    }
    NOTIFYICONDATAW given{};
    given.cbSize = sizeof given;
    given.hWnd = shell.host;
    given.uID = trayIconId;
    given.uFlags = NIF_ICON;
    given.hIcon = drawn ? drawn.get() : shell.iconSmall.get();
    // Refused, the system still shows the old icon, which is kept; the new one goes with `drawn`.
    if (!Shell_NotifyIconW(NIM_MODIFY, &given)) return;
    shell.tray.hIcon = given.hIcon;
    shell.trayFigure = std::move(drawn);
    icon.shown = std::move(look);
}

void readTaskbarLook(bool theme) {
    icon.taskbar.iconSize = systemTrayIconSize();
    if (theme) icon.taskbar.theme = systemTaskbarTheme();
    refreshTrayIcon();
}

void takeTaskbarDpi(UINT dpi) {
    icon.taskbar.iconSize = iconSizeAt(dpi);
    refreshTrayIcon();
}

void removeTrayIcon() { Shell_NotifyIconW(NIM_DELETE, &shell.tray); }

void showTrayTip(std::wstring_view text) {
    if (text == shell.tray.szTip) return;
    // Cut to the room less its terminating null, as lstrcpynW cuts.
    const std::size_t length = std::min(text.size(), ARRAYSIZE(shell.tray.szTip) - 1);
    *std::copy_n(text.data(), length, shell.tray.szTip) = L'\0';
    NOTIFYICONDATAW tip{};
    tip.cbSize = sizeof tip;
    tip.hWnd = shell.host;
    tip.uID = trayIconId;
    tip.uFlags = NIF_TIP;
    lstrcpynW(tip.szTip, shell.tray.szTip, ARRAYSIZE(tip.szTip));
    Shell_NotifyIconW(NIM_MODIFY, &tip);
}

void showTrayNotice(const std::wstring& text) {
    if (const auto now = notices.ask(text)) putUpNotice(*now);
}

bool onNoticeEvent(LPARAM event) {
    switch (LOWORD(event)) {
    case NIN_BALLOONSHOW: notices.shown(); return true;
    case NIN_BALLOONHIDE:
    case NIN_BALLOONTIMEOUT:
    case NIN_BALLOONUSERCLICK: moveOnFromNotice(notices.ended()); return true;
    }
    return false;
}

void onNoticeTimer() { moveOnFromNotice(notices.timeUp()); }
