#include "shell/win/notify_icon.h"

#include <shellapi.h>

#include "shell/notice_queue.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"

namespace {

NoticeQueue notices;

// The notification on the screen, until its time is up and the next one waiting comes.
void putUpNotice(const std::wstring& text) {
    NOTIFYICONDATAW notice = shell.tray;
    notice.uFlags = NIF_INFO;
    notice.dwInfoFlags = NIIF_WARNING;
    lstrcpynW(notice.szInfoTitle, displayName, ARRAYSIZE(notice.szInfoTitle));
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
    lstrcpynW(shell.tray.szTip, displayName, ARRAYSIZE(shell.tray.szTip));
    Shell_NotifyIconW(NIM_ADD, &shell.tray);
}

void removeTrayIcon() { Shell_NotifyIconW(NIM_DELETE, &shell.tray); }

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
