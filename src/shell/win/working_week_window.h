// The working-week window "工作日与午休": pay basis and amount, the shift and its night flag, the
// break, the working weekdays, the official calendar, the countdown and the hide key, edited
// together and saved as one configuration before it is applied. It also shows which years the
// calendar knows (built in and imported), opens the notice import, and lists the lines of
// holidays.txt and calendar.txt that were skipped. Opened only while settings are in force.
#pragma once
#include <windows.h>

#include "shell/win/form_window.h"

LRESULT CALLBACK WorkingWeekProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the window in front, filled with the configuration in force and the holidays.txt beside
// the settings file (read afresh), with the keyboard focus in the amount field.
void showWorkingWeekWindow();

// Fills the window anew from the configuration in force, when it is up.
void refreshWorkingWeekWindow();

// Shows the day files as last read, when the window is up; the fields keep what is typed in them.
void refreshWorkingWeekDayFiles();

// The window's controls, in their Tab order.
enum WorkingWeekControl : int {
    weekSaveButton = formSaveButton,
    weekCancelButton = formCancelButton,
    weekWageField = 40,
    monthlyPayBox = 41,
    weekStartField = 43,
    weekEndField = 44,
    nightShiftBox = 45,
    breakStartField = 46,
    breakEndField = 47,
    mondayBox = 50, // to sundayBox = 56, one per ISO weekday
    holidaysBox = 57,
    importNoticeButton = 72,
    calendarYearsNote = 62,
    countdownBox = 58,
    hotkeyField = 42,
    skippedLinesBox = 59,
    calendarFileNote = 73,
    weekErrorLine = 60,
};
