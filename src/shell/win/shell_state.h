// The desktop program's own state: one set of variables, touched only on the user-interface
// thread, and what every window may ask of it. Nothing here calls into a window.
#pragma once
#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "model/imported_calendar.h"
#include "model/overtime_file.h"
#include "model/pay_history.h"
#include "model/settings.h"
#include "model/user_days.h"
#include "model/working_week.h"
#include "shell/win/drawn_icon.h"
#include "shell/scene_packs.h"
#include "shell/win/program_ids.h"
#include "shell/win/window_basics.h"

struct ShellState {
    HINSTANCE instance = nullptr;
    std::wstring configPath;
    std::optional<Settings> current; // empty until the user has saved valid settings
    UserDays userDays;               // holidays.txt beside the settings file, as last read
    ImportedCalendar calendar;       // calendar.txt beside it, as last read
    OvertimeList overtime;           // overtime.txt beside it, as last read
    PayHistory history;              // history.txt beside it, as last read
    ScenePacks packs;                // the scenes folder beside it, as last read
    bool testing = false;            // a check mode: no single-instance handshake
    bool previewMode = false;        // the settings-window capture: likewise
    bool testSettingsFile = false;   // "--test-configpath": the Run key is neither read nor written
    bool reportsLaunch = false;      // "--launch-report": the tray shows the program's own icon
    std::optional<Language> fixedLanguage; // a check's or the capture's, whatever the settings say
    bool quitting = false;
    bool petHiddenByKey = false;          // the hide key hid the pet, and nothing has shown it since
    bool captureExclusionRefused = false; // the system would not leave the pet out of captures
    int applicationExit = 0;              // exit code when the message loop ends

    UINT taskbarCreated = 0; // the registered "TaskbarCreated" message
    NOTIFYICONDATAW tray{};
    UniqueIcon iconSmall;
    UniqueIcon iconLarge;
    DrawnIcon trayFigure; // the icon the tray shows while it shows the day's figure

    // The system tells the host when the display goes off and when the session is locked.
    UniquePowerNotification displayNotification;
    bool sessionNotified = false;

    HWND host = nullptr;
    HWND pet = nullptr;
    HWND settingsWnd = nullptr;
    HWND workingWeekWnd = nullptr;
    HWND noticeImportWnd = nullptr;
    HWND historyWnd = nullptr;
};

extern ShellState shell;

// The desktop mode a user runs, with or without a test settings file: neither a check nor a
// preview. Only here is the hide key registered.
bool interactiveDesktop();

// Reads holidays.txt beside the settings file into `userDays`, calendar.txt into `calendar`,
// overtime.txt into `overtime` and history.txt into `history`; what was read, the skipped lines
// included.
const UserDays& reloadUserDays();
const ImportedCalendar& reloadImportedCalendar();
const OvertimeList& reloadOvertime();
const PayHistory& reloadPayHistory();

// The Beijing date by the program's clock.
CivilDate beijingToday();

// The day files in force, as the working week asks for them.
KnownDays knownDays();

// The form that is up: the notice import above the working-week window it was opened from, the
// settings window before the working-week window.
HWND shownForm();

// What a window below asks of the host window, the program's top (host_window.cpp), and what a
// window does as the program menu would: both are sent, so that they are done when the call returns.
void askHost(HostRequest request);
void runAtHost(MenuCommand command);
