// The working-week window "工作周与更多设置", four pages on a tab control: "工资与班次" (pay basis
// and amount, the shift and its night flag, the break, the hours of weekdays of their own), "工作周"
// (the working weekdays, alternate weeks, the official calendar with the years it knows and the
// notice import, and the skipped lines of holidays.txt, calendar.txt and overtime.txt), "加班" (the
// overtime rates, or unpaid) and "宠物" (the countdown, the hide key). Everything is edited together
// and saved as one configuration before it is applied; Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
// A setting to correct is named on the error line and its page is shown. Opened only while
// settings are in force.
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
    monthlyPayBox = 41, // the monthly pay divided by 21.75, one of the three pay choices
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
    pageTabs = 74,
    dayStartField = 80, // to 86, one per ISO weekday
    dayEndField = 87,   // to 93
    alternateWeeksBox = 94,
    bigMondayBox = 95, // to 101, one per ISO weekday
    thisWeekBigButton = 102,
    thisWeekSmallButton = 103,
    overtimeLinesNote = 104,
    overtimePaidBox = 105,
    overtimeWorkdayField = 106,
    overtimeRestDayField = 107,
    overtimeHolidayField = 108,
    dailyPayButton = 109,
    actualPayButton = 110,
    monthLineBox = 140,
    paydayField = 141,
    noCaptureBox = 142,
    captureNote = 143,
};
