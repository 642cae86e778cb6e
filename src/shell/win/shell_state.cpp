// The desktop program's state, and what every window may ask of it.
#include "shell/win/shell_state.h"

#include "shell/win/check_state.h"
#include "shell/win/wall_clock.h"

ShellState shell;
CheckState checks;

bool interactiveDesktop() { return !shell.testing && !shell.previewMode; }

const UserDays& reloadUserDays() {
    shell.userDays = loadUserDays(userDaysPath(shell.configPath));
    return shell.userDays;
}

const ImportedCalendar& reloadImportedCalendar() {
    shell.calendar = loadImportedCalendar(importedCalendarPath(shell.configPath));
    return shell.calendar;
}

const OvertimeList& reloadOvertime() {
    shell.overtime = loadOvertime(overtimePath(shell.configPath));
    return shell.overtime;
}

const PayHistory& reloadPayHistory() {
    shell.history = loadPayHistory(payHistoryPath(shell.configPath));
    return shell.history;
}

CivilDate beijingToday() { return civilDate(beijingDay(wallClockNow())); }

KnownDays knownDays() {
    return {shell.userDays.days, importsOf(shell.calendar), shell.overtime.periods, shell.history.periods};
}

HWND shownForm() {
    for (const HWND form : {shell.noticeImportWnd, shell.settingsWnd, shell.workingWeekWnd, shell.historyWnd}) {
        if (form && IsWindowVisible(form)) return form;
    }
    return nullptr;
}

void askHost(HostRequest request) { SendMessageW(shell.host, hostRequestMessage, static_cast<WPARAM>(request), 0); }

void runAtHost(MenuCommand command) { SendMessageW(shell.host, WM_COMMAND, static_cast<WPARAM>(command), 0); }
