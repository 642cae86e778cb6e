#include "shell/win/history_window.h"

#include <commdlg.h>

#include <algorithm>

#include "base/file_io.h"
#include "model/day_lines.h"
#include "model/history_csv.h"
#include "model/paid_days.h"
#include "render/history_picture.h"
#include "render/raster.h"
#include "shell/history_view.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

constexpr int pictureLeft = 10;
constexpr int pictureTop = 10;
constexpr int column = pictureLeft + historyPictureWidth + 10;
constexpr int columnWidth = 160;
constexpr DWORD field = WS_TABSTOP | ES_AUTOHSCROLL;

// In creation order, which is also the Tab order; the picture is painted beside them.
constexpr ControlLayout layout[] = {
    {previousMonthButton, L"BUTTON", TextKey::previousMonth, WS_TABSTOP, column, 10, 76, 30},
    {nextMonthButton, L"BUTTON", TextKey::nextMonth, WS_TABSTOP, column + 84, 10, 76, 30},
    {firstDayField, L"EDIT", {}, field, column, 62, columnWidth, 30},
    {rangeToLabel, L"STATIC", TextKey::timeTo, SS_CENTER, column, 96, columnWidth, 22},
    {lastDayField, L"EDIT", {}, field, column, 120, columnWidth, 30},
    {exportButton, L"BUTTON", TextKey::exportCsv, WS_TABSTOP | BS_DEFPUSHBUTTON, column, 158, columnWidth, 30},
    {historyErrorLine, L"STATIC", {}, SS_NOPREFIX, column, 196, columnWidth, 120},
    {historyLinesNote, L"STATIC", {}, SS_NOPREFIX, column, 324, columnWidth, 286},
};

constexpr ClientSize clientSize{column + columnWidth + 10, pictureTop + historyPictureHeight + 10};
// The English messages are longer: the error line has room for a line more.
constexpr MovedControl inEnglish[] = {
    {historyErrorLine, column, 196, columnWidth, 150},
    {historyLinesNote, column, 354, columnWidth, 256},
};
constexpr int textFields[] = {firstDayField, lastDayField};
constexpr std::size_t shownLines = 6; // of history.txt's skipped lines

UniqueFont controlFont;

struct HistoryView {
    CivilDate month;   // its day is the first
    HistoryMonth days; // of `month`, as last worked out; none before the window first shows
};
HistoryView view;

HWND control(int id) { return GetDlgItem(shell.historyWnd, id); }

void showMonth(HWND window) {
    if (!shell.current) return;
    view.days = historyMonth(*shell.current, knownDays(), view.month.year, view.month.month, wallClockNow());
    SetDlgItemTextW(window, historyLinesNote, historyFileReport(shell.history, shownLines).c_str());
    InvalidateRect(window, nullptr, FALSE);
}

void moveMonth(HWND window, int by) {
    const CivilDate moved = movedMonth(view.month, by, beijingToday());
    if (moved == view.month) return;
    view.month = moved;
    showMonth(window);
}

// The picture over the window's own background, where its corners are cut.
void paint(HWND window) {
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(window, &painting);
    const UINT dpi = GetDpiForWindow(window);
    const int width = scaledToDpi(historyPictureWidth, dpi);
    const int height = scaledToDpi(historyPictureHeight, dpi);
    auto picture = createMemoryPicture(width, height);
    if (picture && view.days.year) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        std::fill_n(picture->pixels(), width * height,
                    0xFF000000U | GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face));
        Canvas canvas;
        renderHistory(canvas, view.days, shell.current && shell.current->mask);
        rasterize(canvas.displayList(), dpi / 96.0, picture->pixels(), width, height);
        BitBlt(dc, scaledToDpi(pictureLeft, dpi), scaledToDpi(pictureTop, dpi), width, height, picture->dc(), 0, 0,
               SRCCOPY);
    }
    EndPaint(window, &painting);
}

// The days of the range, their real amounts whatever the pet masks, to the file the user picks,
// through an atomic replace: a file that cannot be written is left as it was.
void exportDays(HWND window) {
    const std::wstring first = windowText(control(firstDayField));
    const std::wstring last = windowText(control(lastDayField));
    const auto range = exportRange(first, last);
    if (!range || !shell.current) {
        showText(window, historyErrorLine, TextKey::csvRangeMessage);
        return;
    }
    std::wstring path = filledText(TextKey::csvFileName, {first, last});
    path.resize(MAX_PATH * 4);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = L"csv";
    // The write itself says whether the file can be written, and the window tells why not.
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_NOTESTFILECREATE;
    if (!GetSaveFileNameW(&dialog)) return;
    path.resize(path.find(L'\0'));
    const auto days =
        paidDays(*shell.current, knownDays(), dayNumber(range->first), dayNumber(range->last), wallClockNow());
    if (!replaceFileAtomically(path, historyCsv(days)))
        SetDlgItemTextW(window, historyErrorLine, filledText(TextKey::csvWriteFailed, {path}).c_str());
}

void close(HWND window) {
    ShowWindow(window, SW_HIDE);
    restoreWindowLevels();
}

void changed(HWND window, int id) {
    if (id == previousMonthButton) moveMonth(window, -1);
    if (id == nextMonthButton) moveMonth(window, 1);
}

// The month's picture follows the configuration in force, the language with it.
constexpr Form historyForm{TextKey::historyTitle,
                           layout,
                           {{clientSize, clientSize}},
                           {{{}, inEnglish}},
                           textFields,
                           historyErrorLine,
                           exportDays,
                           close,
                           changed,
                           nullptr,
                           nullptr};

// PageUp, PageDown and the arrows, but for the arrows in a date field, which move its caret.
int monthKeyStep(const MSG& message) {
    if (message.message != WM_KEYDOWN) return 0;
    const int id = GetDlgCtrlID(message.hwnd);
    const bool inField = id == firstDayField || id == lastDayField;
    switch (message.wParam) {
    case VK_PRIOR: return -1;
    case VK_NEXT: return 1;
    case VK_LEFT:
    case VK_UP: return inField ? 0 : -1;
    case VK_RIGHT:
    case VK_DOWN: return inField ? 0 : 1;
    }
    return 0;
}

} // namespace

void showHistoryWindow() {
    if (!shell.current) return;
    if (!shell.historyWnd) shell.historyWnd = createFormWindow(windowClass::history, historyForm);
    const HWND window = shell.historyWnd;
    if (!window) return;
    if (!IsWindowVisible(window)) {
        const CivilDate today = beijingToday();
        view.month = {today.year, today.month, 1};
        // Dates are ASCII.
        SetDlgItemTextA(window, firstDayField, dateText({today.year, 1, 1}).c_str());
        SetDlgItemTextA(window, lastDayField, dateText(today).c_str());
        SetDlgItemTextW(window, historyErrorLine, L"");
    }
    showMonth(window);
    showForm(window, control(exportButton));
}

void refreshHistoryWindow() {
    if (shell.historyWnd && IsWindowVisible(shell.historyWnd)) showMonth(shell.historyWnd);
}

bool historyWindowTakes(MSG& message) {
    const HWND window = shell.historyWnd;
    if (window && IsWindowVisible(window) && (message.hwnd == window || IsChild(window, message.hwnd))) {
        if (const int by = monthKeyStep(message)) {
            moveMonth(window, by);
            return true;
        }
    }
    return formTakes(window, message);
}

std::span<const ControlLayout> historyControls() { return layout; }

LRESULT CALLBACK HistoryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paint(window); return 0;
    case WM_DPICHANGED: {
        const LRESULT result = formProc(historyForm, controlFont, window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    }
    return formProc(historyForm, controlFont, window, message, wParam, lParam);
}
