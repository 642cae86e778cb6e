#include "shell/win/working_week_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <optional>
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
constexpr DWORD radioButton = BS_AUTORADIOBUTTON;

// The pages, in the tab control's order.
constexpr WeekPage pages[] = {WeekPage::pay, WeekPage::week, WeekPage::overtime, WeekPage::pet};
constexpr const wchar_t* pageTitles[] = {L"工资与班次", L"工作周", L"加班", L"宠物"};

// A control and the page it is on; nothing for those below every page.
struct PagedControl {
    std::optional<WeekPage> page;
    ControlLayout control;
};

constexpr int dayRow(int day) { return 336 + ((day - 1) % 4) * 38; }
constexpr int dayColumn(int day) { return day <= 4 ? 24 : 284; }
constexpr const wchar_t* weekdayLabels[] = {L"周一", L"周二", L"周三", L"周四", L"周五", L"周六", L"周日"};

// The hours of a weekday of its own: its name, its start, "至", its end.
constexpr std::array<PagedControl, 4> dayHoursRow(int day) {
    const int x = dayColumn(day);
    const int y = dayRow(day);
    return {{
        {WeekPage::pay, {120 + day, L"STATIC", weekdayLabels[day - 1], 0, x, y + 4, 44, 25}},
        {WeekPage::pay, {dayStartField + day - 1, L"EDIT", L"", field, x + 48, y, 72, 30}},
        {WeekPage::pay, {130 + day, L"STATIC", L"至", 0, x + 126, y + 4, 20, 25}},
        {WeekPage::pay, {dayEndField + day - 1, L"EDIT", L"", field, x + 150, y, 72, 30}},
    }};
}

constexpr PagedControl weekdayBox(WeekPage page, int id, int day, int y) {
    return {page, {id + day - 1, L"BUTTON", weekdayLabels[day - 1], checkBox, 130 + (day - 1) * 56, y, 54, 26}};
}

// In creation order, which is also the Tab order; the tab control first, beneath the pages.
constexpr auto pagedControls = [] {
    constexpr PagedControl head[] = {
        {std::nullopt, {pageTabs, WC_TABCONTROLW, L"", WS_CLIPSIBLINGS, 12, 10, 520, 560}},
        {WeekPage::pay, {wageLabel, L"STATIC", L"", 0, 24, 64, 100, 25}},
        {WeekPage::pay, {weekWageField, L"EDIT", L"", field, 130, 60, 140, 30}},
        {WeekPage::pay, {dailyPayButton, L"BUTTON", L"日薪", radioButton | WS_GROUP | WS_TABSTOP, 24, 98, 64, 26}},
        {WeekPage::pay, {monthlyPayBox, L"BUTTON", L"月薪（每天按 21.75 天折算）", radioButton, 92, 98, 220, 26}},
        {WeekPage::pay, {actualPayButton, L"BUTTON", L"月薪（按当月实际工作日）", radioButton, 316, 98, 210, 26}},
        {WeekPage::pay, {63, L"STATIC", L"上班时间", WS_GROUP, 24, 142, 100, 25}},
        {WeekPage::pay, {weekStartField, L"EDIT", L"", field, 130, 138, 80, 30}},
        {WeekPage::pay, {64, L"STATIC", L"下班时间", 0, 230, 142, 76, 25}},
        {WeekPage::pay, {weekEndField, L"EDIT", L"", field, 310, 138, 80, 30}},
        {WeekPage::pay,
         {nightShiftBox, L"BUTTON", L"夜班：下班时间在次日（如 22:00 至 06:00）", checkBox, 130, 176, 390, 26}},
        {WeekPage::pay, {65, L"STATIC", L"午休", 0, 24, 216, 100, 25}},
        {WeekPage::pay, {breakStartField, L"EDIT", L"", field, 130, 212, 80, 30}},
        {WeekPage::pay, {66, L"STATIC", L"至", 0, 220, 216, 20, 25}},
        {WeekPage::pay, {breakEndField, L"EDIT", L"", field, 244, 212, 80, 30}},
        {WeekPage::pay, {67, L"STATIC", L"两项都留空即不午休", 0, 340, 216, 180, 25}},
        {WeekPage::pay,
         {111, L"STATIC", L"单独设置某天的上下班时间（如周五 09:00 至 17:00）；留空即按上面的班次。", 0, 24, 262, 496,
          50}},
    };
    constexpr std::size_t ownHours = 7 * 4, week = 26, overtime = 8, pet = 10, belowPages = 3;
    std::array<PagedControl, std::size(head) + ownHours + week + overtime + pet + belowPages> all{};
    std::size_t n = 0;
    for (const PagedControl& c : head) all[n++] = c;
    for (int day = 1; day <= 7; ++day) {
        for (const PagedControl& c : dayHoursRow(day)) all[n++] = c;
    }
    // The working week.
    all[n++] = {WeekPage::week, {68, L"STATIC", L"工作日", 0, 24, 62, 100, 25}};
    for (int day = 1; day <= 7; ++day) all[n++] = weekdayBox(WeekPage::week, mondayBox, day, 60);
    all[n++] = {
        WeekPage::week,
        {alternateWeeksBox, L"BUTTON", L"大小周：大周与小周隔周交替（小周按上面的工作日）", checkBox, 24, 98, 496, 26}};
    all[n++] = {WeekPage::week, {112, L"STATIC", L"大周工作日", 0, 24, 134, 100, 25}};
    for (int day = 1; day <= 7; ++day) all[n++] = weekdayBox(WeekPage::week, bigMondayBox, day, 132);
    all[n++] = {WeekPage::week,
                {thisWeekBigButton, L"BUTTON", L"本周是大周", radioButton | WS_GROUP | WS_TABSTOP, 130, 164, 120, 26}};
    all[n++] = {WeekPage::week, {thisWeekSmallButton, L"BUTTON", L"本周是小周", radioButton, 260, 164, 120, 26}};
    all[n++] = {WeekPage::week,
                {holidaysBox, L"BUTTON", L"按中国法定节假日休息，调休日上班", checkBox | WS_GROUP, 24, 204, 340, 26}};
    all[n++] = {WeekPage::week, {importNoticeButton, L"BUTTON", L"导入放假通知\u2026", WS_TABSTOP, 384, 202, 136, 30}};
    all[n++] = {WeekPage::week, {calendarYearsNote, L"STATIC", L"", SS_NOPREFIX, 44, 236, 476, 58}};
    all[n++] = {WeekPage::week,
                {69, L"STATIC", L"自定日期 holidays.txt（与设置文件在同一文件夹）", 0, 24, 298, 496, 24}};
    all[n++] = {WeekPage::week,
                {skippedLinesBox, L"STATIC", L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_SUNKEN, 24, 324, 496, 90}};
    all[n++] = {WeekPage::week, {calendarFileNote, L"STATIC", L"", SS_NOPREFIX, 24, 420, 496, 40}};
    all[n++] = {WeekPage::week, {overtimeLinesNote, L"STATIC", L"", SS_NOPREFIX, 24, 464, 496, 90}};
    // Overtime.
    all[n++] = {
        WeekPage::overtime,
        {overtimePaidBox, L"BUTTON", L"加班计薪（不勾选则只显示加班时长，金额不增加）", checkBox, 24, 62, 496, 26}};
    all[n++] = {WeekPage::overtime, {113, L"STATIC", L"工作日加班", 0, 24, 106, 120, 25}};
    all[n++] = {WeekPage::overtime, {overtimeWorkdayField, L"EDIT", L"", field, 150, 102, 70, 30}};
    all[n++] = {WeekPage::overtime, {114, L"STATIC", L"休息日加班", 0, 24, 146, 120, 25}};
    all[n++] = {WeekPage::overtime, {overtimeRestDayField, L"EDIT", L"", field, 150, 142, 70, 30}};
    all[n++] = {WeekPage::overtime, {115, L"STATIC", L"法定节假日加班", 0, 24, 186, 120, 25}};
    all[n++] = {WeekPage::overtime, {overtimeHolidayField, L"EDIT", L"", field, 150, 182, 70, 30}};
    all[n++] = {
        WeekPage::overtime,
        {116, L"STATIC",
         L"倍数为 0 到 10，最多两位小数。劳动法规定的最低标准：工作日 1.5 倍、休息日 2 倍、法定节假日 3 倍。"
         L"时薪 = 日薪 ÷ 当天的工作小时数（休息日按上面的班次）。法定节假日只按法律所列的日子计，需打开法定节假日。"
         L"在托盘菜单“开始加班”“结束加班”记录，保存在 overtime.txt。",
         SS_NOPREFIX, 24, 226, 496, 150}};
    // The pet.
    all[n++] = {WeekPage::pet,
                {countdownBox, L"BUTTON", L"显示下班倒计时（距下班 H:MM:SS）", checkBox, 24, 62, 496, 26}};
    all[n++] = {WeekPage::pet, {70, L"STATIC", L"隐藏快捷键", 0, 24, 106, 100, 25}};
    all[n++] = {WeekPage::pet, {hotkeyField, L"EDIT", L"", field, 130, 102, 160, 30}};
    all[n++] = {WeekPage::pet, {71, L"STATIC", L"如 ctrl+alt+shift+b；留空即不用", 0, 300, 106, 220, 25}};
    all[n++] = {WeekPage::pet,
                {monthLineBox, L"BUTTON", L"显示本月已赚（本月已赚 X rmb）", checkBox, 24, 146, 496, 26}};
    all[n++] = {WeekPage::pet, {144, L"STATIC", L"发薪日", 0, 24, 186, 100, 25}};
    all[n++] = {WeekPage::pet, {paydayField, L"EDIT", L"", field, 130, 182, 60, 30}};
    all[n++] = {WeekPage::pet,
                {145, L"STATIC", L"每月几号（1–31），显示“距发薪 N 天”；遇休息日按之前的工作日；留空即不显示",
                 SS_NOPREFIX, 200, 178, 320, 50}};
    all[n++] = {WeekPage::pet, {noCaptureBox, L"BUTTON", L"共享屏幕和截图时不显示宠物", checkBox, 24, 238, 496, 26}};
    all[n++] = {WeekPage::pet, {captureNote, L"STATIC", L"", SS_NOPREFIX, 44, 266, 476, 40}};
    // Below every page.
    all[n++] = {std::nullopt, {weekErrorLine, L"STATIC", L"", 0, 24, 576, 496, 40}};
    all[n++] = {std::nullopt, {weekCancelButton, L"BUTTON", L"取消", WS_TABSTOP, 346, 622, 82, 30}};
    all[n++] = {std::nullopt, {weekSaveButton, L"BUTTON", L"保存", WS_TABSTOP | BS_DEFPUSHBUTTON, 438, 622, 82, 30}};
    if (n != all.size()) throw "the table's size is not its count of controls";
    return all;
}();

constexpr auto layout = [] {
    std::array<ControlLayout, pagedControls.size()> controls{};
    for (std::size_t i = 0; i < controls.size(); ++i) controls[i] = pagedControls[i].control;
    return controls;
}();

constexpr int clientWidth = 544;
constexpr int clientHeight = 672;
constexpr int textFields[] = {weekWageField,        weekStartField,    weekEndField,         breakStartField,
                              breakEndField,        hotkeyField,       overtimeWorkdayField, overtimeRestDayField,
                              overtimeHolidayField, dayStartField,     dayStartField + 1,    dayStartField + 2,
                              dayStartField + 3,    dayStartField + 4, dayStartField + 5,    dayStartField + 6,
                              dayEndField,          dayEndField + 1,   dayEndField + 2,      dayEndField + 3,
                              dayEndField + 4,      dayEndField + 5,   dayEndField + 6};
// The skipped lines shown under the report's first line: as many as the box holds; past that, the
// last place says how many more there are. A line is cut where the box would cut it anyway.
constexpr std::size_t shownLines = 3;
constexpr std::size_t shownCharacters = 60;

// The controls' font at the window's DPI; replaced when the DPI changes.
UniqueFont controlFont;

HWND control(int id) { return GetDlgItem(shell.workingWeekWnd, id); }

std::wstring fieldText(int id) { return windowText(control(id)); }

void showPayBasis(HWND window, PayBasis pay) { SetDlgItemTextW(window, wageLabel, wageLabelText(pay)); }

PayBasis chosenPay(HWND window) {
    if (isChecked(window, monthlyPayBox)) return PayBasis::monthly;
    if (isChecked(window, actualPayButton)) return PayBasis::monthlyActual;
    return PayBasis::daily;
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

// What became of overtime.txt: nothing to say while every line was taken.
std::wstring overtimeFileReport(const OvertimeList& read) {
    if (read.unreadable) return L"overtime.txt 无法读取，其中的加班记录未生效。";
    if (read.badLines.empty()) return L"";
    return skippedLinesText(L"overtime.txt 中以下 ", read.badLines, shownLines);
}

// The calendar's years and the day files' reports, as last read.
void showDayFiles(HWND window) {
    const int thisYear = civilDate(beijingDay(wallClockNow())).year;
    SetDlgItemTextW(window, calendarYearsNote, calendarYearsText(importsOf(shell.calendar), thisYear).c_str());
    const bool userDaysPresent = entryKind(userDaysPath(shell.configPath)) != EntryKind::nothing;
    SetDlgItemTextW(window, skippedLinesBox, userDaysReport(shell.userDays, userDaysPresent).c_str());
    const bool calendarPresent = entryKind(importedCalendarPath(shell.configPath)) != EntryKind::nothing;
    SetDlgItemTextW(window, calendarFileNote, calendarFileReport(shell.calendar, calendarPresent).c_str());
    SetDlgItemTextW(window, overtimeLinesNote, overtimeFileReport(shell.overtime).c_str());
}

// Shows the controls of `page` and those below every page, and hides the others.
void showPage(HWND window, WeekPage page) {
    const int index = static_cast<int>(std::ranges::find(pages, page) - std::begin(pages));
    if (SendDlgItemMessageW(window, pageTabs, TCM_GETCURSEL, 0, 0) != index)
        SendDlgItemMessageW(window, pageTabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (const PagedControl& paged : pagedControls) {
        if (!paged.page) continue;
        ShowWindow(GetDlgItem(window, paged.control.id), *paged.page == page ? SW_SHOWNA : SW_HIDE);
    }
}

WeekPage shownPage(HWND window) {
    const auto index = SendDlgItemMessageW(window, pageTabs, TCM_GETCURSEL, 0, 0);
    return index >= 0 && index < static_cast<LRESULT>(std::size(pages)) ? pages[index] : WeekPage::pay;
}

// The first control of the page that takes the keyboard.
HWND firstFieldOf(HWND window, WeekPage page) {
    for (const PagedControl& paged : pagedControls) {
        if (paged.page == page && (paged.control.style & WS_TABSTOP)) return GetDlgItem(window, paged.control.id);
    }
    return nullptr;
}

void turnTo(HWND window, WeekPage page) {
    showPage(window, page);
    SetFocus(firstFieldOf(window, page));
}

void addPageTabs(HWND window) {
    const HWND tabs = GetDlgItem(window, pageTabs);
    if (SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0) != 0) return;
    for (std::size_t i = 0; i < std::size(pageTitles); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(pageTitles[i]);
        SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
}

// The alternate weeks' controls count only while the weeks alternate.
void enableAlternateWeeks(HWND window) {
    const bool alternate = isChecked(window, alternateWeeksBox);
    for (int day = 0; day < 7; ++day) EnableWindow(GetDlgItem(window, bigMondayBox + day), alternate);
    EnableWindow(GetDlgItem(window, thisWeekBigButton), alternate);
    EnableWindow(GetDlgItem(window, thisWeekSmallButton), alternate);
}

void enableOvertimeRates(HWND window) {
    const bool paid = isChecked(window, overtimePaidBox);
    for (const int id : {overtimeWorkdayField, overtimeRestDayField, overtimeHolidayField})
        EnableWindow(GetDlgItem(window, id), paid);
}

void fill(HWND window) {
    const Settings& settings = *shell.current;
    const WorkingWeekEntry entry = workingWeekEntry(settings, beijingDay(wallClockNow()));
    const std::wstring* texts[] = {&entry.wage,
                                   &entry.start,
                                   &entry.end,
                                   &entry.breakStart,
                                   &entry.breakEnd,
                                   &entry.hotkey,
                                   &entry.overtimeWorkday,
                                   &entry.overtimeRestDay,
                                   &entry.overtimeHoliday};
    for (std::size_t i = 0; i < std::size(texts); ++i) SetDlgItemTextW(window, textFields[i], texts[i]->c_str());
    for (int day = 0; day < 7; ++day) {
        SetDlgItemTextW(window, dayStartField + day, entry.dayStart[static_cast<std::size_t>(day)].c_str());
        SetDlgItemTextW(window, dayEndField + day, entry.dayEnd[static_cast<std::size_t>(day)].c_str());
    }
    setChecked(window, dailyPayButton, settings.pay == PayBasis::daily);
    setChecked(window, monthlyPayBox, settings.pay == PayBasis::monthly);
    setChecked(window, actualPayButton, settings.pay == PayBasis::monthlyActual);
    showPayBasis(window, settings.pay);
    setChecked(window, monthLineBox, settings.month);
    SetDlgItemTextW(window, paydayField, entry.payday.c_str());
    setChecked(window, noCaptureBox, settings.noCapture);
    SetDlgItemTextW(window, captureNote,
                    shell.captureExclusionRefused ? L"当前系统不支持：共享屏幕和截图中仍会显示宠物。" : L"");
    setChecked(window, nightShiftBox, settings.overnight);
    for (int day = 1; day <= 7; ++day) {
        setChecked(window, mondayBox + day - 1, settings.workdays.has(day));
        setChecked(window, bigMondayBox + day - 1, entry.bigWeek.has(day));
    }
    setChecked(window, alternateWeeksBox, entry.alternate);
    setChecked(window, thisWeekBigButton, entry.thisWeekBig);
    setChecked(window, thisWeekSmallButton, !entry.thisWeekBig);
    enableAlternateWeeks(window);
    setChecked(window, holidaysBox, settings.holidays);
    setChecked(window, overtimePaidBox, entry.overtimePaid);
    enableOvertimeRates(window);
    setChecked(window, countdownBox, settings.countdown);
    reloadUserDays();
    reloadImportedCalendar();
    reloadOvertime();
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
    entry.pay = chosenPay(window);
    entry.month = isChecked(window, monthLineBox);
    entry.payday = fieldText(paydayField);
    entry.noCapture = isChecked(window, noCaptureBox);
    entry.overnight = isChecked(window, nightShiftBox);
    entry.workdays = Weekdays{0};
    entry.bigWeek = Weekdays{0};
    for (int day = 1; day <= 7; ++day) {
        entry.workdays.set(day, isChecked(window, mondayBox + day - 1));
        entry.bigWeek.set(day, isChecked(window, bigMondayBox + day - 1));
        entry.dayStart[static_cast<std::size_t>(day - 1)] = fieldText(dayStartField + day - 1);
        entry.dayEnd[static_cast<std::size_t>(day - 1)] = fieldText(dayEndField + day - 1);
    }
    entry.alternate = isChecked(window, alternateWeeksBox);
    entry.thisWeekBig = isChecked(window, thisWeekBigButton);
    entry.today = beijingDay(wallClockNow());
    entry.holidays = isChecked(window, holidaysBox);
    entry.overtimePaid = isChecked(window, overtimePaidBox);
    entry.overtimeWorkday = fieldText(overtimeWorkdayField);
    entry.overtimeRestDay = fieldText(overtimeRestDayField);
    entry.overtimeHoliday = fieldText(overtimeHolidayField);
    entry.countdown = isChecked(window, countdownBox);
    entry.hotkey = fieldText(hotkeyField);
    return entry;
}

void save(HWND window) {
    if (!shell.current) return;
    std::wstring error;
    WeekPage page = WeekPage::pay;
    const auto next = parseWorkingWeek(typedEntry(window), *shell.current, error, &page);
    if (!next && page != shownPage(window)) showPage(window, page);
    if (!saveFromForm(window, weekErrorLine, next, error)) return;
    restoreWindowLevels();
    drawPetFrame();
}

void close(HWND window) {
    ShowWindow(window, SW_HIDE);
    restoreWindowLevels();
}

void changed(HWND window, int control) {
    if (control == dailyPayButton || control == monthlyPayBox || control == actualPayButton)
        showPayBasis(window, chosenPay(window));
    if (control == importNoticeButton) showNoticeImportWindow(window, importNoticeButton);
    if (control == alternateWeeksBox) enableAlternateWeeks(window);
    if (control == overtimePaidBox) enableOvertimeRates(window);
}

constexpr Form workingWeekForm{layout, textFields, weekErrorLine, save, close, changed, refreshWorkingWeekWindow};

} // namespace

void showWorkingWeekWindow() {
    if (!shell.current) return;
    if (!shell.workingWeekWnd) {
        const INITCOMMONCONTROLSEX tabControls{sizeof tabControls, ICC_TAB_CLASSES};
        InitCommonControlsEx(&tabControls);
        shell.workingWeekWnd = createFormWindow(windowClass::workingWeek, workingWeekTitle, clientWidth, clientHeight);
        if (!shell.workingWeekWnd) return;
    }
    const HWND window = shell.workingWeekWnd;
    addPageTabs(window);
    if (!IsWindowVisible(window)) {
        fill(window);
        showPage(window, WeekPage::pay);
    }
    showForm(window, control(weekWageField));
}

void refreshWorkingWeekWindow() {
    if (shell.workingWeekWnd && IsWindowVisible(shell.workingWeekWnd) && shell.current) fill(shell.workingWeekWnd);
}

void refreshWorkingWeekDayFiles() {
    if (shell.workingWeekWnd && IsWindowVisible(shell.workingWeekWnd)) showDayFiles(shell.workingWeekWnd);
}

LRESULT CALLBACK WorkingWeekProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->idFrom == pageTabs &&
        reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
        showPage(window, shownPage(window));
        return 0;
    }
    if (message == formTurnPageMessage) {
        const int count = static_cast<int>(std::size(pages));
        const int next = (static_cast<int>(shownPage(window)) + static_cast<int>(wParam) + count) % count;
        turnTo(window, pages[next]);
        return TRUE;
    }
    return formProc(workingWeekForm, controlFont, window, message, wParam, lParam);
}
