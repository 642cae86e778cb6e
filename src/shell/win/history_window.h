// The window "收入记录": the pay history's picture (a month as a calendar, its total, the twelve
// months up to it as bars and the year so far), drawn by the renderer at the window's DPI; "‹" and
// "›", PageUp and PageDown and the arrow keys move from month to month; "导出 CSV…" saves the days
// of a range through the system's save dialog; history.txt's skipped lines are listed beside it.
// The days are worked out when it opens, when its month changes and when the settings or the day
// files change, never when it paints.
#pragma once
#include <windows.h>

#include "shell/win/form_window.h"

LRESULT CALLBACK HistoryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the window in front with this month and the range from New Year's Day to today, the
// keyboard focus on "导出 CSV…" (Enter), which Escape closes.
void showHistoryWindow();

// Works the month shown out anew, when the window is up.
void refreshHistoryWindow();

// The window's month keys, then what every form takes (formTakes). True when `message` was taken.
bool historyWindowTakes(MSG& message);

// The window's controls in their creation order.
std::span<const ControlLayout> historyControls();

// Every control of the window, numbered from the window's own base, in their Tab order; Enter
// presses "导出 CSV…".
inline constexpr int historyBase = 159;
enum HistoryControl : int {
    previousMonthButton = historyBase + 1,
    nextMonthButton = historyBase + 2,
    firstDayField = historyBase + 3,
    rangeToLabel = historyBase + 4,
    lastDayField = historyBase + 5,
    exportButton = formSaveButton,
    historyErrorLine = historyBase + 6,
    historyLinesNote = historyBase + 7,
};
