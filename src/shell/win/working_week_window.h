// The working-week window "工作周与更多设置", four pages on a tab control: "工资与班次" (pay basis
// and amount, the shift and its night flag, the break, the hours of weekdays of their own), "工作周"
// (the working weekdays, alternate weeks, the official calendar with the years it knows and the
// notice import, and the skipped lines of holidays.txt, calendar.txt and overtime.txt), "加班" (the
// overtime rates, or unpaid) and "宠物" (the countdown, the hide key, the scene packs). Everything is edited together
// and saved as one configuration before it is applied; Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
// A setting to correct is named on the error line and its page is shown. Opened only while
// settings are in force.
#pragma once
#include <windows.h>

#include "shell/win/form_window.h"
#include "shell/working_week_form.h"

LRESULT CALLBACK WorkingWeekProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the window in front, filled with the configuration in force and the holidays.txt beside
// the settings file (read afresh), with the keyboard focus in the amount field.
void showWorkingWeekWindow();

// Fills the window anew from the configuration in force, when it is up.
void refreshWorkingWeekWindow();

// Shows the day files as last read, when the window is up; the fields keep what is typed in them.
void refreshWorkingWeekDayFiles();

// Lists the scene packs as last read, when the window has been made.
void refreshWorkingWeekPacks();

// The window's controls in their creation order.
std::span<const ControlLayout> workingWeekControls();
