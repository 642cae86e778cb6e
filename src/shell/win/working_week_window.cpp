#include "shell/win/working_week_window.h"

#include <algorithm>
#include <string>

#include "base/decimal_text.h"
#include "base/file_io.h"
#include "base/unicode_text.h"
#include "model/cn_holidays.h"
#include "model/imported_calendar.h"
#include "model/settings.h"
#include "model/user_days.h"
#include "shell/win/notice_import_window.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

constexpr int wageLabel = 61;
constexpr int sundayBox = mondayBox + 6;
constexpr DWORD checkBox = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD field = WS_TABSTOP | ES_AUTOHSCROLL;

// In creation order, which is also the Tab order.
constexpr ControlLayout layout[] = {
    {wageLabel, L"STATIC", L"", 0, 24, 24, 100, 25},
    {weekWageField, L"EDIT", L"", field, 130, 20, 140, 30},
    {monthlyPayBox, L"BUTTON", L"按月薪计（日薪 = 月薪 ÷ 21.75）", checkBox, 284, 22, 250, 26},
    {63, L"STATIC", L"上班时间", 0, 24, 66, 100, 25},
    {weekStartField, L"EDIT", L"", field, 130, 62, 80, 30},
    {64, L"STATIC", L"下班时间", 0, 230, 66, 76, 25},
    {weekEndField, L"EDIT", L"", field, 310, 62, 80, 30},
    {nightShiftBox, L"BUTTON", L"夜班：下班时间在次日（如 22:00 至 06:00）", checkBox, 130, 100, 390, 26},
    {65, L"STATIC", L"午休", 0, 24, 140, 100, 25},
    {breakStartField, L"EDIT", L"", field, 130, 136, 80, 30},
    {66, L"STATIC", L"至", 0, 220, 140, 20, 25},
    {breakEndField, L"EDIT", L"", field, 244, 136, 80, 30},
    {67, L"STATIC", L"两项都留空即不午休", 0, 340, 140, 180, 25},
    {68, L"STATIC", L"工作日", 0, 24, 182, 100, 25},
    {mondayBox, L"BUTTON", L"周一", checkBox, 130, 180, 54, 26},
    {mondayBox + 1, L"BUTTON", L"周二", checkBox, 186, 180, 54, 26},
    {mondayBox + 2, L"BUTTON", L"周三", checkBox, 242, 180, 54, 26},
    {mondayBox + 3, L"BUTTON", L"周四", checkBox, 298, 180, 54, 26},
    {mondayBox + 4, L"BUTTON", L"周五", checkBox, 354, 180, 54, 26},
    {mondayBox + 5, L"BUTTON", L"周六", checkBox, 410, 180, 54, 26},
    {sundayBox, L"BUTTON", L"周日", checkBox, 466, 180, 54, 26},
    {holidaysBox, L"BUTTON", L"按中国法定节假日休息，调休日上班", checkBox, 24, 218, 340, 26},
    {importNoticeButton, L"BUTTON", L"导入放假通知\u2026", WS_TABSTOP, 384, 216, 136, 30},
    {calendarYearsNote, L"STATIC", L"", SS_NOPREFIX, 44, 250, 476, 58},
    {countdownBox, L"BUTTON", L"显示下班倒计时（距下班 H:MM:SS）", checkBox, 24, 312, 496, 26},
    {70, L"STATIC", L"隐藏快捷键", 0, 24, 354, 100, 25},
    {hotkeyField, L"EDIT", L"", field, 130, 350, 160, 30},
    {71, L"STATIC", L"如 ctrl+alt+shift+b；留空即不用", 0, 300, 354, 220, 25},
    {69, L"STATIC", L"自定日期 holidays.txt（与设置文件在同一文件夹）", 0, 24, 392, 496, 24},
    {skippedLinesBox, L"STATIC", L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_SUNKEN, 24, 418, 496, 90},
    {calendarFileNote, L"STATIC", L"", SS_NOPREFIX, 24, 514, 496, 40},
    {weekErrorLine, L"STATIC", L"", 0, 24, 558, 496, 40},
    {weekCancelButton, L"BUTTON", L"取消", WS_TABSTOP, 346, 604, 82, 30},
    {weekSaveButton, L"BUTTON", L"保存", WS_TABSTOP | BS_DEFPUSHBUTTON, 438, 604, 82, 30},
};

constexpr int clientWidth = 544;
constexpr int clientHeight = 654;
constexpr int textFields[] = {weekWageField, weekStartField, weekEndField, breakStartField, breakEndField, hotkeyField};
// The skipped lines shown under the report's first line: as many as the box holds; past that, the
// last place says how many more there are. A line is cut where the box would cut it anyway.
constexpr std::size_t shownLines = 3;
constexpr std::size_t shownCharacters = 60;

// The controls' font at the window's DPI; replaced when the DPI changes.
UniqueFont controlFont;

HWND control(int id) { return GetDlgItem(shell.workingWeekWnd, id); }

std::wstring fieldText(int id) { return windowText(control(id)); }

void showPayBasis(HWND window, bool monthly) {
    SetDlgItemTextW(window, wageLabel, wageLabelText(monthly ? PayBasis::monthly : PayBasis::daily));
}

// Which years the calendar knows, and a second line when this year is none of them.
std::wstring calendarYearsText(CalendarImports imports, int thisYear) {
    const CalendarYears years = officialCalendarYears();
    std::wstring text = L"内置法定节假日：" + wideDecimal(years.first) + L"–" + wideDecimal(years.last) + L" 年；";
    if (!imports.years.empty()) {
        text += L"已导入：";
        for (std::size_t i = 0; i < imports.years.size(); ++i)
            text += (i ? L"、" : L"") + wideDecimal(imports.years[i]);
        text += L" 年；";
    }
    text += L"其他年份只按所选工作日";
    if (!calendarKnowsYear(imports, thisYear))
        text += L"\r\n今年（" + wideDecimal(thisYear) + L" 年）的放假安排尚未内置或导入";
    return text;
}

// A line of the file as the user wrote it, shortened; bytes that are not UTF-8 show as U+FFFD.
std::wstring lineText(const std::string& bytes) {
    const std::size_t cut = std::min<std::size_t>(bytes.size(), 4 * shownCharacters);
    std::wstring text = wideOfUtf8(std::string_view(bytes).substr(0, cut));
    if (text.size() > shownCharacters || bytes.size() > cut) {
        text.resize(std::min(text.size(), shownCharacters));
        text += L"…";
    }
    return text;
}

// The skipped lines after a first line that counts them, as many as `room` lines hold; past that,
// the last place says how many more there are.
std::wstring skippedLinesText(std::wstring_view opening, const std::vector<BadLine>& lines, std::size_t room) {
    const std::size_t count = lines.size();
    std::wstring text = std::wstring(opening) + wideDecimal(count) + L" 行无法识别，已跳过：";
    const std::size_t listed = count <= room ? count : room - 1;
    for (std::size_t i = 0; i < listed; ++i)
        text += L"\r\n第 " + wideDecimal(lines[i].number) + L" 行：" + lineText(lines[i].text);
    if (listed < count) text += L"\r\n…… 另有 " + wideDecimal(count - listed) + L" 行";
    return text;
}

// What became of holidays.txt: missing, unreadable, every line taken, or the lines skipped.
std::wstring userDaysReport(const UserDays& read, bool present) {
    if (read.unreadable) return L"无法读取此文件，其中的日期未生效。";
    if (!present) return L"尚无此文件；托盘菜单“今天休息”“今天上班”会写入它。";
    if (read.badLines.empty()) return L"每一行都已读入，没有跳过的行。";
    return skippedLinesText(L"以下 ", read.badLines, shownLines);
}

// What became of calendar.txt, the imported notices: nothing to say while there is none.
std::wstring calendarFileReport(const ImportedCalendar& read, bool present) {
    if (read.unreadable) return L"calendar.txt 无法读取，其中导入的放假安排未生效。";
    if (!present) return L"";
    if (read.badLines.empty()) return L"导入的放假安排保存在 calendar.txt（与设置文件在同一文件夹）。";
    return skippedLinesText(L"calendar.txt 中以下 ", read.badLines, 1);
}

// The calendar's years and both day files' reports, as last read.
void showDayFiles(HWND window) {
    const int thisYear = civilDate(beijingDay(wallClockNow())).year;
    SetDlgItemTextW(window, calendarYearsNote, calendarYearsText(importsOf(shell.calendar), thisYear).c_str());
    const bool userDaysPresent = entryKind(userDaysPath(shell.configPath)) != EntryKind::nothing;
    SetDlgItemTextW(window, skippedLinesBox, userDaysReport(shell.userDays, userDaysPresent).c_str());
    const bool calendarPresent = entryKind(importedCalendarPath(shell.configPath)) != EntryKind::nothing;
    SetDlgItemTextW(window, calendarFileNote, calendarFileReport(shell.calendar, calendarPresent).c_str());
}

void fill(HWND window) {
    const Settings& settings = *shell.current;
    const WorkingWeekEntry entry = workingWeekEntry(settings);
    const std::wstring* texts[] = {&entry.wage,       &entry.start,    &entry.end,
                                   &entry.breakStart, &entry.breakEnd, &entry.hotkey};
    for (std::size_t i = 0; i < std::size(textFields); ++i) SetDlgItemTextW(window, textFields[i], texts[i]->c_str());
    const bool monthly = settings.pay == PayBasis::monthly;
    setChecked(window, monthlyPayBox, monthly);
    showPayBasis(window, monthly);
    setChecked(window, nightShiftBox, settings.overnight);
    for (int day = 1; day <= 7; ++day) setChecked(window, mondayBox + day - 1, settings.workdays.has(day));
    setChecked(window, holidaysBox, settings.holidays);
    setChecked(window, countdownBox, settings.countdown);
    reloadUserDays();
    reloadImportedCalendar();
    showDayFiles(window);
    SetDlgItemTextW(window, weekErrorLine, L"");
}

WorkingWeekEntry typedEntry(HWND window) {
    WorkingWeekEntry entry;
    entry.wage = fieldText(weekWageField);
    entry.start = fieldText(weekStartField);
    entry.end = fieldText(weekEndField);
    entry.breakStart = fieldText(breakStartField);
    entry.breakEnd = fieldText(breakEndField);
    entry.pay = isChecked(window, monthlyPayBox) ? PayBasis::monthly : PayBasis::daily;
    entry.overnight = isChecked(window, nightShiftBox);
    entry.workdays = Weekdays{0};
    for (int day = 1; day <= 7; ++day) entry.workdays.set(day, isChecked(window, mondayBox + day - 1));
    entry.holidays = isChecked(window, holidaysBox);
    entry.countdown = isChecked(window, countdownBox);
    entry.hotkey = fieldText(hotkeyField);
    return entry;
}

void save(HWND window) {
    if (!shell.current) return;
    std::wstring error;
    const auto next = parseWorkingWeek(typedEntry(window), *shell.current, error);
    if (!saveFromForm(window, weekErrorLine, next, error)) return;
    restoreWindowLevels();
    drawPetFrame();
}

void close(HWND window) {
    ShowWindow(window, SW_HIDE);
    restoreWindowLevels();
}

void changed(HWND window, int control) {
    if (control == monthlyPayBox) showPayBasis(window, isChecked(window, monthlyPayBox));
    if (control == importNoticeButton) showNoticeImportWindow(window, importNoticeButton);
}

constexpr Form workingWeekForm{layout, textFields, weekErrorLine, save, close, changed, refreshWorkingWeekWindow};

} // namespace

void showWorkingWeekWindow() {
    if (!shell.current) return;
    if (!shell.workingWeekWnd) {
        shell.workingWeekWnd = createFormWindow(windowClass::workingWeek, workingWeekTitle, clientWidth, clientHeight);
        if (!shell.workingWeekWnd) return;
    }
    const HWND window = shell.workingWeekWnd;
    if (!IsWindowVisible(window)) fill(window);
    showForm(window, control(weekWageField));
}

void refreshWorkingWeekWindow() {
    if (shell.workingWeekWnd && IsWindowVisible(shell.workingWeekWnd) && shell.current) fill(shell.workingWeekWnd);
}

void refreshWorkingWeekDayFiles() {
    if (shell.workingWeekWnd && IsWindowVisible(shell.workingWeekWnd)) showDayFiles(shell.workingWeekWnd);
}

LRESULT CALLBACK WorkingWeekProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return formProc(workingWeekForm, controlFont, window, message, wParam, lParam);
}
