#include "shell/win/notify_icon.h"

#include <shellapi.h>

#include <algorithm>

#include "model/texts.h"
#include "shell/notice_queue.h"
#include "shell/tray_tip.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

NoticeQueue notices;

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
    shell.tray.hIcon = shell.iconSmall.get();
    lstrcpynW(shell.tray.szTip, shownText(TextKey::programName).data(), ARRAYSIZE(shell.tray.szTip));
    Shell_NotifyIconW(NIM_ADD, &shell.tray);
}

void startTrayTip() {
    refreshTrayTip();
    SetTimer(shell.host, trayTipTimer.id, trayTipTimer.period, nullptr);
}

void refreshTrayTip() {
    if (!shell.current) {
        showTrayTip(shownText(TextKey::programName));
        return;
    }
    showTrayTip(trayTipAt(shownText(TextKey::programName), *shell.current, knownDays(), wallClockNow()).view());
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
