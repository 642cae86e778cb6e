// Start-up, single instance and shutdown of the desktop program: everything is brought up in a
// fixed order, runs on one thread through one message loop, and is released in a fixed order.
#include <windows.h>

#include <wtsapi32.h>

#include <algorithm>
#include <iterator>

#include "base/kernel_handle_win.h"
#include "model/settings_file.h"
#include "shell/entry.h"
#include "shell/instance_key.h"
#include "shell/program_language.h"
#include "shell/unseen.h"
#include "shell/win/check_state.h"
#include "shell/win/day_file_watch.h"
#include "shell/win/day_watch.h"
#include "shell/win/form_window.h"
#include "shell/win/hide_key.h"
#include "shell/win/history_window.h"
#include "shell/win/host_window.h"
#include "shell/win/notice_import_window.h"
#include "shell/win/notify_icon.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/scene_watch.h"
#include "shell/win/settings_in_force.h"
#include "shell/win/settings_window.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"
#include "shell/win/working_week_window.h"

namespace {

UniqueIcon loadProgramIcon(int size) {
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(shell.instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

void registerClasses() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = shell.instance;
    windowClass.hIcon = shell.iconLarge.get();
    windowClass.hIconSm = shell.iconSmall.get();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    const struct {
        WNDPROC procedure;
        const wchar_t* name;
        HBRUSH background;
    } classes[] = {
        {HostProc, windowClass::host, nullptr},
        {PetProc, windowClass::pet, nullptr},
        {SettingsProc, windowClass::settings, GetSysColorBrush(COLOR_BTNFACE)},
        {WorkingWeekProc, windowClass::workingWeek, GetSysColorBrush(COLOR_BTNFACE)},
        {NoticeImportProc, windowClass::noticeImport, GetSysColorBrush(COLOR_BTNFACE)},
        {HistoryProc, windowClass::history, GetSysColorBrush(COLOR_BTNFACE)},
    };
    for (const auto& c : classes) {
        windowClass.lpfnWndProc = c.procedure;
        windowClass.lpszClassName = c.name;
        windowClass.hbrBackground = c.background;
        RegisterClassExW(&windowClass);
    }
}

// A second launch with the same settings file asks the running instance to come forward.
void handOverToRunningInstance(const std::wstring& title) {
    const HWND running = FindWindowW(windowClass::host, title.c_str());
    if (!running) return; // still starting: nobody to tell
    DWORD processId = 0;
    GetWindowThreadProcessId(running, &processId);
    AllowSetForegroundWindow(processId);
    PostMessageW(running, activationRequest, 0, 0);
}

void armCheckTimers(const DesktopLaunch& launch) {
    const auto arm = [](const WindowTimer& timer) { SetTimer(shell.host, timer.id, timer.period, nullptr); };
    if (!launch.launchReport.empty()) arm(launchReportTimer);
    if (launch.exitAfter) {
        if (const auto delay = exitAfterDelay(*launch.exitAfter)) {
            SetTimer(shell.host, exitAfterTimerId, *delay, nullptr);
        } else {
            quit();
            shell.applicationExit = exitBadSetup;
        }
    }
    if (launch.uiSelfTest) arm(uiCheckTimer);
    if (launch.settingsCapture) arm(captureTimer);
}

GUID guidOf(const PowerSettingId& id) {
    GUID guid{id.data1, id.data2, id.data3, {}};
    std::copy(id.data4.begin(), id.data4.end(), std::begin(guid.Data4));
    return guid;
}

// The display's state is told from Windows 8 on; older systems tell the monitor's power instead.
// Either is told once at once, and on every change.
void askToBeToldWhetherSeen() {
    for (const PowerSettingId& setting : {consoleDisplayState, monitorPowerOn}) {
        const GUID id = guidOf(setting);
        shell.displayNotification.reset(RegisterPowerSettingNotification(shell.host, &id, DEVICE_NOTIFY_WINDOW_HANDLE));
        if (shell.displayNotification) break;
    }
    shell.sessionNotified = WTSRegisterSessionNotification(shell.host, NOTIFY_FOR_THIS_SESSION) != FALSE;
}

// The language shown, as the configuration in force has it.
Language languageInForce() {
    return desktopLanguage(shell.fixedLanguage, shell.current, GetUserDefaultUILanguage());
}

// A new language reaches every window at once: the forms here, the menu as it is built, the pet,
// the icon's tip and the history's picture as they follow the configuration after this.
void followLanguage() {
    const Language language = languageInForce();
    if (language == shownLanguage()) return;
    showLanguage(language);
    showFormsInShownLanguage();
}

// What follows the configuration and the day files in force, in the order they are told of a change.
void followWhatIsInForce() {
    followSettings(followLanguage);
    followSettings(applyPetLook);
    followSettings(applyHideKey);
    followSettings(tellCalendarNotices);
    followSettings(reloadScenes);
    followSettings(followShownScene);
    followSettings(restoreWindowLevels);
    followSettings(refreshHistoryWindow);
    followSettings(refreshTrayIcon);
    followDayFiles(tellCalendarNotices);
    followDayFiles(drawPetForNewDayFiles);
    followDayFiles(refreshWorkingWeekDayFiles);
    followDayFiles(refreshHistoryWindow);
}

void dispatch(MSG& message) {
    if (historyWindowTakes(message)) return;
    for (const HWND form : {shell.settingsWnd, shell.workingWeekWnd, shell.noticeImportWnd}) {
        if (formTakes(form, message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// The messages, and the changes of the settings folder and of the scenes folder while they are
// watched.
void runMessageLoop() {
    for (;;) {
        HANDLE changes[2];
        DWORD count = 0;
        for (const HANDLE change : {dayFolderChange(), scenesFolderChange()})
            if (change) changes[count++] = change;
        const DWORD woken = MsgWaitForMultipleObjectsEx(count, changes, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken < WAIT_OBJECT_0 + count) {
            changes[woken - WAIT_OBJECT_0] == dayFolderChange() ? onDayFolderChanged() : onScenesFolderChanged();
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return;
            dispatch(message);
        }
    }
}

} // namespace

int runDesktop(const DesktopLaunch& launch) {
    shell.configPath = launch.configPath;
    shell.testing = launch.testing;
    shell.previewMode = launch.previewMode;
    shell.testSettingsFile = launch.testSettingsFile;
    shell.reportsLaunch = !launch.launchReport.empty();
    shell.fixedLanguage = launch.fixedLanguage;
    if (launch.testClock) startWallClockAt(*launch.testClock);
    checks.launchReport = launch.launchReport;
    checks.testReport = launch.testReport;
    checks.previewSettings = launch.previewSettings;

    const std::wstring title = instanceNamePrefix + instanceKey(shell.configPath);
    UniqueKernelHandle instanceMutex;
    if (!shell.testing && !shell.previewMode) {
        instanceMutex.reset(CreateMutexW(nullptr, FALSE, (L"Local\\" + title).c_str()));
        if (!instanceMutex) return exitBadSetup;
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            handOverToRunningInstance(title);
            return 0;
        }
    }

    shell.iconLarge = loadProgramIcon(32);
    shell.iconSmall = loadProgramIcon(16);
    registerClasses();
    shell.taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    shell.host = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass::host, title.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, shell.instance, nullptr);
    if (!shell.host) return exitNoDrawing;

    followWhatIsInForce();
    shell.current = loadSettings(shell.configPath);
    showLanguage(languageInForce());
    // Settings edited by hand, or saved by an older build, hold in the history from the day they
    // are seen; a history that cannot be written only misses that day's line.
    if (shell.current && interactiveDesktop()) recordPayInForce(shell.configPath, *shell.current, beijingToday());
    startFollowingDayFiles();
    askToBeToldWhetherSeen();
    addTrayIcon();
    startFollowingScenes(); // after the icon: a pack that cannot be shown is told in its notice
    startTrayTip();
    applyHideKey();
    startDayWatch();
    showFirstWindow();
    armCheckTimers(launch);

    runMessageLoop();
    shell.trayFigure.reset();
    shell.iconLarge.reset();
    shell.iconSmall.reset();
    return shell.applicationExit;
}
