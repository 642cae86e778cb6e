// The window "导入放假通知", opened from the working-week window: the user pastes the State
// Council's holiday notice (a whole page or its numbered lines), sees what was read, each
// holiday's days with their weekdays, and saves it into calendar.txt; Cancel keeps nothing. When
// the text does not tell its year, the window asks for it.
#pragma once
#include <windows.h>

#include "shell/win/form_window.h"

LRESULT CALLBACK NoticeImportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the window in front, empty, with the keyboard focus in the paste box. When it closes, saved
// or not, the window `opener` comes back in front with the focus on its control `openerControl`.
void showNoticeImportWindow(HWND opener, int openerControl);

// The window's controls in their creation order.
std::span<const ControlLayout> noticeImportControls();

// Every control of the window, numbered from the window's own base, in their Tab order, and its
// Save and Cancel.
inline constexpr int noticeImportBase = 79;
enum NoticeImportControl : int {
    importSaveButton = formSaveButton,
    importCancelButton = formCancelButton,
    pasteNote = noticeImportBase + 1,
    pasteBox = noticeImportBase + 2,
    noticeYearLabel = noticeImportBase + 3,
    noticeYearField = noticeImportBase + 4,
    noticeYearNote = noticeImportBase + 5,
    readBackLabel = noticeImportBase + 6,
    readBackBox = noticeImportBase + 7,
    importErrorLine = noticeImportBase + 8,
};
