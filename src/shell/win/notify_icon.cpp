#include "shell/win/notify_icon.h"

#include <shellapi.h>

#include "model/month.h"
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
        showTrayTip(std::wstring(shownText(TextKey::programName)));
        return;
    }
    const std::uint64_t now = wallClockNow();
    const KnownDays known = knownDays();
    const Settings& settings = *shell.current;
    TipLines lines;
    lines.month = settings.month;
    if (settings.month) lines.monthEarned = monthEarnedAt(settings, known, now);
    lines.payday = settings.payday.has_value();
    lines.paydayIn = daysToPayday(settings, known, now);
    lines.mask = settings.mask;
    showTrayTip(trayTipText(shownText(TextKey::programName), payShownAt(settings, known, now), lines));
}

void removeTrayIcon() { Shell_NotifyIconW(NIM_DELETE, &shell.tray); }

void showTrayTip(const std::wstring& text) {
    if (text == shell.tray.szTip) return;
    lstrcpynW(shell.tray.szTip, text.c_str(), ARRAYSIZE(shell.tray.szTip));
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
