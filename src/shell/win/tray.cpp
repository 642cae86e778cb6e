#include "shell/win/tray.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "model/calendar.h"
#include "base/decimal_text.h"
#include "base/json_report.h"
#include "model/user_days.h"
#include "shell/win/day_file_watch.h"
#include "shell/win/day_watch.h"
#include "shell/win/hide_key.h"
#include "shell/win/launch_report.h"
#include "shell/notice_queue.h"
#include "shell/win/pet_window.h"
#include "shell/win/settings_window.h"
#include "shell/win/shell_state.h"
#include "shell/win/start_with_windows.h"
#include "shell/win/ui_self_check.h"
#include "shell/unseen.h"
#include "shell/win/wall_clock.h"
#include "shell/win/working_week_window.h"

namespace {

NoticeQueue notices;

bool settingsShown() { return shell.settingsWnd && IsWindowVisible(shell.settingsWnd); }

// What the user is told when a menu choice could not be saved; nothing of it was applied.
void showMenuSaveFailure() {
    const HWND form = shownForm();
    showError(form ? form : shell.host, L"配置保存失败，未应用修改。");
}

// A menu choice is saved first and applied only when the save succeeded.
void applyChoice(const Settings& next) {
    const bool sceneChanged = shell.current && shell.current->style != next.style;
    if (!commitSettings(next)) {
        showMenuSaveFailure();
        return;
    }
    if (sceneChanged) restartScene();
    restoreWindowLevels();
    drawPetFrame();
}

// Today, Beijing time, becomes a day off or a working day in holidays.txt, which is then read
// again; the pet and the working-week window show the day as it is now.
void markToday(bool working) {
    if (!shell.current) return;
    const CivilDate today = civilDate(beijingDay(wallClockNow()));
    const bool weekSays = weekSaysWorking(*shell.current, importsOf(shell.calendar), today);
    if (!markUserDay(userDaysPath(shell.configPath), today, working, weekSays)) {
        showMenuSaveFailure();
        return;
    }
    reloadDayFiles();
}

void toggleShown() {
    if (!shell.pet) {
        showSettingsWindow();
    } else if (petVisible()) {
        hidePet();
    } else {
        showPet();
    }
}

// The Run value is written or removed at once; the settings file is not touched.
void switchStartWithWindows() {
    if (!startWithWindowsAllowed()) return;
    if (!setStartWithWindows(!startsWithWindows())) {
        const HWND form = shownForm();
        showError(form ? form : shell.host, L"开机启动设置失败，未作更改。");
    }
}

void chooseOpacity(int command) {
    const int index = command - opacityChoice;
    if (!shell.current || index < 0 || index >= static_cast<int>(std::size(opacityChoices))) return;
    Settings next = *shell.current;
    next.opacity = opacityChoices[index];
    applyChoice(next);
}

void changeSettings(void (*change)(Settings&)) {
    if (!shell.current) return;
    Settings next = *shell.current;
    change(next);
    applyChoice(next);
}

// The animation's paces, one of them always marked as chosen.
struct PaceItem {
    MenuCommand command;
    Pace pace;
    const wchar_t* text;
};
constexpr PaceItem paceItems[] = {
    {smoothPace, Pace::smooth, L"流畅"},
    {ecoPace, Pace::eco, L"省电"},
    {stillPace, Pace::still, L"静止"},
};

void choosePace(MenuCommand command) {
    if (!shell.current) return;
    Settings next = *shell.current;
    for (const PaceItem& item : paceItems) {
        if (item.command == command) next.pace = item.pace;
    }
    applyChoice(next);
}

UINT settingItemFlags(bool checked) {
    if (!shell.current) return MF_STRING | MF_GRAYED;
    return MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED);
}

// The opacities as radio items, the one in force marked.
HMENU opacityMenu() {
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < std::size(opacityChoices); ++i) {
        const int percent = opacityChoices[i];
        const bool chosen = shell.current && shell.current->opacity == percent;
        const UINT flags = settingItemFlags(chosen) | (chosen ? MFT_RADIOCHECK : 0);
        AppendMenuW(menu, flags, static_cast<UINT_PTR>(opacityChoice + static_cast<int>(i)),
                    (wideDecimal(percent) + L"%").c_str());
    }
    return menu;
}

UniqueMenu buildMenu() {
    UniqueMenu popup(CreatePopupMenu());
    const bool pinned = shell.current && shell.current->pinned;
    const bool farm = shell.current && shell.current->style == "farm";
    const bool fishing = shell.current && shell.current->style == "fishing";
    AppendMenuW(popup.get(), MF_STRING, showOrHide, petVisible() ? L"隐藏" : L"显示");
    AppendMenuW(popup.get(), settingItemFlags(pinned), togglePinned, L"置顶");
    AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup.get(), settingItemFlags(farm), farmScene, L"农民锄地");
    AppendMenuW(popup.get(), settingItemFlags(fishing), fishingScene, L"池塘钓鱼");
    AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup.get(), MF_STRING, openSettings, L"薪资与时间设置\u2026");
    AppendMenuW(popup.get(), settingItemFlags(false), openWorkingWeek, L"工作日与午休\u2026");
    AppendMenuW(popup.get(), settingItemFlags(false), restToday, L"今天休息");
    AppendMenuW(popup.get(), settingItemFlags(false), workToday, L"今天上班");
    AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    for (const PaceItem& item : paceItems) {
        const bool chosen = shell.current && shell.current->pace == item.pace;
        AppendMenuW(popup.get(), settingItemFlags(chosen) | MFT_RADIOCHECK, item.command, item.text);
    }
    AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup.get(), settingItemFlags(shell.current && shell.current->clickThrough), toggleClickThrough,
                L"鼠标穿透");
    // The submenu is destroyed with the menu it is appended to.
    AppendMenuW(popup.get(), (shell.current ? MF_STRING : MF_STRING | MF_GRAYED) | MF_POPUP,
                reinterpret_cast<UINT_PTR>(opacityMenu()), L"不透明度");
    const UINT startFlags = startWithWindowsAllowed() ? (startsWithWindows() ? MF_CHECKED : MF_UNCHECKED) : MF_GRAYED;
    AppendMenuW(popup.get(), MF_STRING | startFlags, toggleStartWithWindows, L"开机启动");
    AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup.get(), MF_STRING, exitProgram, L"退出 brindlework");
    return popup;
}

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

void onTrayEvent(LPARAM event) {
    switch (LOWORD(event)) {
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: showProgramMenu(); break;
    case WM_LBUTTONDBLCLK: runMenuCommand(showOrHide); break;
    case NIN_BALLOONSHOW: notices.shown(); break;
    case NIN_BALLOONHIDE:
    case NIN_BALLOONTIMEOUT:
    case NIN_BALLOONUSERCLICK: moveOnFromNotice(notices.ended()); break;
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
        moveOnFromNotice(notices.timeUp());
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

void showProgramMenu() {
    int chosen = 0;
    {
        const UniqueMenu popup = buildMenu();
        POINT cursor{};
        GetCursorPos(&cursor);
        const HWND form = shownForm();
        SetForegroundWindow(form ? form : shell.host);
        chosen = static_cast<int>(
            TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, shell.host, nullptr));
    }
    // The null message lets the menu close properly; its command runs after the menu is gone.
    PostMessageW(shell.host, WM_NULL, 0, 0);
    if (chosen != 0) runMenuCommand(static_cast<MenuCommand>(chosen));
}

void runMenuCommand(MenuCommand command) {
    switch (command) {
    case showOrHide: toggleShown(); break;
    case togglePinned: changeSettings([](Settings& s) { s.pinned = !s.pinned; }); break;
    case farmScene: changeSettings([](Settings& s) { s.style = "farm"; }); break;
    case fishingScene: changeSettings([](Settings& s) { s.style = "fishing"; }); break;
    case openSettings: showSettingsWindow(); break;
    case openWorkingWeek: showWorkingWeekWindow(); break;
    case restToday: markToday(false); break;
    case workToday: markToday(true); break;
    case toggleClickThrough: changeSettings([](Settings& s) { s.clickThrough = !s.clickThrough; }); break;
    case toggleStartWithWindows: switchStartWithWindows(); break;
    case smoothPace:
    case ecoPace:
    case stillPace: choosePace(command); break;
    case exitProgram: quit(); break;
    default: chooseOpacity(command); break;
    }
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
    case activationRequest: onActivationRequest(); return 0;
    case WM_HOTKEY:
        if (static_cast<int>(wParam) == hideKeyId) onHideKey();
        return 0;
    case WM_WTSSESSION_CHANGE: onSessionChange(wParam); return 0;
    case WM_POWERBROADCAST: onPowerBroadcast(wParam, lParam); return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
