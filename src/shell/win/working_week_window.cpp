#include "shell/win/working_week_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/file_io.h"
#include "model/imported_calendar.h"
#include "model/user_days.h"
#include "shell/day_file_reports.h"
#include "shell/win/notice_import_window.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

static_assert(weekSaveButton == formSaveButton && weekCancelButton == formCancelButton);

constexpr DWORD checkBox = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD field = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD radioButton = BS_AUTORADIOBUTTON;
constexpr DWORD readOnlyBox = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY;

// A control and the page it is on; nothing for those below every page.
struct PagedControl {
    std::optional<WeekPage> page;
    ControlLayout control;
};

constexpr int dayRow(int day) { return 336 + ((day - 1) % 4) * 38; }
constexpr int dayColumn(int day) { return day <= 4 ? 24 : 284; }

// The hours of a weekday of its own: its name, its start, "至", its end.
constexpr std::array<PagedControl, 4> dayHoursRow(int day) {
    const int x = dayColumn(day);
    const int y = dayRow(day);
    return {{
        {WeekPage::pay, {dayNameLabel + day - 1, L"STATIC", weekdayName(day), 0, x, y + 4, 44, 25}},
        {WeekPage::pay, {dayStartField + day - 1, L"EDIT", {}, field, x + 48, y, 72, 30}},
        {WeekPage::pay, {dayToLabel + day - 1, L"STATIC", TextKey::timeTo, 0, x + 126, y + 4, 20, 25}},
        {WeekPage::pay, {dayEndField + day - 1, L"EDIT", {}, field, x + 150, y, 72, 30}},
    }};
}

constexpr int weekdayBoxX(int day) { return 130 + (day - 1) * 56; }

constexpr PagedControl weekdayBox(WeekPage page, int id, int day, int y) {
    return {page, {id + day - 1, L"BUTTON", weekdayName(day), checkBox, weekdayBoxX(day), y, 54, 26}};
}

// In creation order, which is also the Tab order; the tab control first, beneath the pages.
constexpr auto pagedControls = [] {
    constexpr PagedControl head[] = {
        {std::nullopt, {pageTabs, WC_TABCONTROLW, {}, WS_CLIPSIBLINGS, 12, 10, 520, 560}},
        {WeekPage::pay, {weekWageLabel, L"STATIC", {}, 0, 24, 64, 100, 25}},
        {WeekPage::pay, {weekWageField, L"EDIT", {}, field, 130, 60, 140, 30}},
        {WeekPage::pay,
         {dailyPayButton, L"BUTTON", TextKey::dailyPay, radioButton | WS_GROUP | WS_TABSTOP, 24, 98, 64, 26}},
        {WeekPage::pay, {monthlyPayBox, L"BUTTON", TextKey::monthlyPay, radioButton, 92, 98, 220, 26}},
        {WeekPage::pay, {actualPayButton, L"BUTTON", TextKey::actualMonthlyPay, radioButton, 316, 98, 210, 26}},
        {WeekPage::pay, {weekStartLabel, L"STATIC", TextKey::startLabel, WS_GROUP, 24, 142, 100, 25}},
        {WeekPage::pay, {weekStartField, L"EDIT", {}, field, 130, 138, 80, 30}},
        {WeekPage::pay, {weekEndLabel, L"STATIC", TextKey::endLabel, 0, 230, 142, 76, 25}},
        {WeekPage::pay, {weekEndField, L"EDIT", {}, field, 310, 138, 80, 30}},
        {WeekPage::pay, {nightShiftBox, L"BUTTON", TextKey::nightShift, checkBox, 130, 176, 390, 26}},
        {WeekPage::pay, {breakLabel, L"STATIC", TextKey::breakLabel, 0, 24, 216, 100, 25}},
        {WeekPage::pay, {breakStartField, L"EDIT", {}, field, 130, 212, 80, 30}},
        {WeekPage::pay, {breakToLabel, L"STATIC", TextKey::timeTo, 0, 220, 216, 20, 25}},
        {WeekPage::pay, {breakEndField, L"EDIT", {}, field, 244, 212, 80, 30}},
        {WeekPage::pay, {noBreakNote, L"STATIC", TextKey::noBreakNote, 0, 340, 216, 180, 25}},
        {WeekPage::pay, {ownHoursNote, L"STATIC", TextKey::ownHoursNote, 0, 24, 262, 496, 50}},
    };
    constexpr std::size_t ownHours = 7 * 4, week = 26, overtime = 8, pet = 14, belowPages = 3;
    std::array<PagedControl, std::size(head) + ownHours + week + overtime + pet + belowPages> all{};
    std::size_t n = 0;
    for (const PagedControl& c : head) all[n++] = c;
    for (int day = 1; day <= 7; ++day) {
        for (const PagedControl& c : dayHoursRow(day)) all[n++] = c;
    }
    // The working week.
    all[n++] = {WeekPage::week, {workdaysLabel, L"STATIC", TextKey::workdaysLabel, 0, 24, 62, 100, 25}};
    for (int day = 1; day <= 7; ++day) all[n++] = weekdayBox(WeekPage::week, mondayBox, day, 60);
    all[n++] = {WeekPage::week,
                {alternateWeeksBox, L"BUTTON", TextKey::alternateWeeks, checkBox | BS_MULTILINE, 24, 98, 496, 26}};
    all[n++] = {WeekPage::week, {bigWeekLabel, L"STATIC", TextKey::bigWeekLabel, 0, 24, 134, 100, 25}};
    for (int day = 1; day <= 7; ++day) all[n++] = weekdayBox(WeekPage::week, bigMondayBox, day, 132);
    all[n++] = {
        WeekPage::week,
        {thisWeekBigButton, L"BUTTON", TextKey::thisWeekBig, radioButton | WS_GROUP | WS_TABSTOP, 130, 164, 120, 26}};
    all[n++] = {WeekPage::week,
                {thisWeekSmallButton, L"BUTTON", TextKey::thisWeekSmall, radioButton, 260, 164, 120, 26}};
    all[n++] = {WeekPage::week,
                {holidaysBox, L"BUTTON", TextKey::chinaHolidays, checkBox | WS_GROUP, 24, 204, 340, 26}};
    all[n++] = {WeekPage::week,
                {importNoticeButton, L"BUTTON", TextKey::importNoticeButton, WS_TABSTOP, 384, 202, 136, 30}};
    all[n++] = {WeekPage::week, {calendarYearsNote, L"STATIC", {}, SS_NOPREFIX, 44, 236, 476, 58}};
    all[n++] = {WeekPage::week, {userDaysLabel, L"STATIC", TextKey::userDaysLabel, 0, 24, 298, 496, 24}};
    all[n++] = {WeekPage::week,
                {skippedLinesBox, L"STATIC", {}, SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_SUNKEN, 24, 324, 496, 90}};
    all[n++] = {WeekPage::week, {calendarFileNote, L"STATIC", {}, SS_NOPREFIX, 24, 420, 496, 40}};
    all[n++] = {WeekPage::week, {overtimeLinesNote, L"STATIC", {}, SS_NOPREFIX, 24, 464, 496, 90}};
    // Overtime.
    all[n++] = {WeekPage::overtime, {overtimePaidBox, L"BUTTON", TextKey::overtimePaid, checkBox, 24, 62, 496, 26}};
    all[n++] = {WeekPage::overtime, {workdayRateLabel, L"STATIC", TextKey::workdayOvertime, 0, 24, 106, 120, 25}};
    all[n++] = {WeekPage::overtime, {overtimeWorkdayField, L"EDIT", {}, field, 150, 102, 70, 30}};
    all[n++] = {WeekPage::overtime, {restDayRateLabel, L"STATIC", TextKey::restDayOvertime, 0, 24, 146, 120, 25}};
    all[n++] = {WeekPage::overtime, {overtimeRestDayField, L"EDIT", {}, field, 150, 142, 70, 30}};
    all[n++] = {WeekPage::overtime, {holidayRateLabel, L"STATIC", TextKey::holidayOvertime, 0, 24, 186, 120, 25}};
    all[n++] = {WeekPage::overtime, {overtimeHolidayField, L"EDIT", {}, field, 150, 182, 70, 30}};
    all[n++] = {WeekPage::overtime, {ratesNote, L"STATIC", TextKey::overtimeRatesNote, SS_NOPREFIX, 24, 226, 496, 150}};
    // The pet.
    all[n++] = {WeekPage::pet, {countdownBox, L"BUTTON", TextKey::countdownSwitch, checkBox, 24, 62, 496, 26}};
    all[n++] = {WeekPage::pet, {hotkeyLabel, L"STATIC", TextKey::hideKeyLabel, 0, 24, 106, 100, 25}};
    all[n++] = {WeekPage::pet, {hotkeyField, L"EDIT", {}, field, 130, 102, 160, 30}};
    all[n++] = {WeekPage::pet, {hotkeyNote, L"STATIC", TextKey::hideKeyNote, 0, 296, 106, 224, 25}};
    all[n++] = {WeekPage::pet, {monthLineBox, L"BUTTON", TextKey::monthLineSwitch, checkBox, 24, 146, 496, 26}};
    all[n++] = {WeekPage::pet, {paydayLabel, L"STATIC", TextKey::paydayLabel, 0, 24, 186, 100, 25}};
    all[n++] = {WeekPage::pet, {paydayField, L"EDIT", {}, field, 130, 182, 60, 30}};
    all[n++] = {WeekPage::pet, {paydayNote, L"STATIC", TextKey::paydayNote, SS_NOPREFIX, 200, 178, 320, 50}};
    all[n++] = {WeekPage::pet, {noCaptureBox, L"BUTTON", TextKey::noCaptureSwitch, checkBox, 24, 238, 496, 26}};
    all[n++] = {WeekPage::pet, {captureNote, L"STATIC", {}, SS_NOPREFIX, 44, 266, 476, 40}};
    all[n++] = {WeekPage::pet,
                {remindShiftEndBox, L"BUTTON", TextKey::remindShiftEndSwitch, checkBox, 24, 314, 240, 26}};
    all[n++] = {WeekPage::pet, {remindPaydayBox, L"BUTTON", TextKey::remindPaydaySwitch, checkBox, 284, 314, 236, 26}};
    all[n++] = {WeekPage::pet, {packsLabel, L"STATIC", TextKey::packsLabel, 0, 24, 400, 496, 24}};
    all[n++] = {WeekPage::pet, {packList, L"EDIT", {}, readOnlyBox, 24, 426, 496, 136}};
    // Below every page.
    all[n++] = {std::nullopt, {weekErrorLine, L"STATIC", {}, 0, 24, 576, 496, 46}};
    all[n++] = {std::nullopt, {weekCancelButton, L"BUTTON", TextKey::cancel, WS_TABSTOP, 346, 622, 82, 30}};
    all[n++] = {std::nullopt,
                {weekSaveButton, L"BUTTON", TextKey::save, WS_TABSTOP | BS_DEFPUSHBUTTON, 438, 622, 82, 30}};
    if (n != all.size()) throw "the table's size is not its count of controls";
    return all;
}();

constexpr auto layout = [] {
    std::array<ControlLayout, pagedControls.size()> controls{};
    for (std::size_t i = 0; i < controls.size(); ++i) controls[i] = pagedControls[i].control;
    return controls;
}();

// A weekday's box of the long week, a row lower in English, under the alternate weeks' two lines.
constexpr MovedControl bigWeekdayBoxInEnglish(int day) {
    return {static_cast<std::int16_t>(bigMondayBox + day - 1), static_cast<std::int16_t>(weekdayBoxX(day)), 144, 54, 26};
}

// The English texts are longer: the window is wider and its lines with it, the fields of pay and
// shift further right, and the long week's rows lower under the alternate weeks' two lines.
constexpr MovedControl inEnglish[] = {
    {pageTabs, 12, 10, 616, 560},
    {weekWageLabel, 24, 64, 140, 25},
    {weekWageField, 170, 60, 140, 30},
    {monthlyPayBox, 92, 98, 250, 26},
    {actualPayButton, 346, 98, 240, 26},
    {weekStartField, 170, 138, 80, 30},
    {weekEndLabel, 270, 142, 56, 25},
    {weekEndField, 330, 138, 80, 30},
    {nightShiftBox, 170, 176, 430, 26},
    {breakStartField, 170, 212, 80, 30},
    {breakToLabel, 260, 216, 20, 25},
    {breakEndField, 284, 212, 80, 30},
    {noBreakNote, 380, 216, 236, 25},
    {ownHoursNote, 24, 262, 592, 50},
    {alternateWeeksBox, 24, 94, 592, 46},
    {bigWeekLabel, 24, 146, 100, 25},
    bigWeekdayBoxInEnglish(1),
    bigWeekdayBoxInEnglish(2),
    bigWeekdayBoxInEnglish(3),
    bigWeekdayBoxInEnglish(4),
    bigWeekdayBoxInEnglish(5),
    bigWeekdayBoxInEnglish(6),
    bigWeekdayBoxInEnglish(7),
    {thisWeekBigButton, 130, 176, 160, 26},
    {thisWeekSmallButton, 300, 176, 160, 26},
    {holidaysBox, 24, 210, 440, 26},
    {importNoticeButton, 480, 208, 136, 30},
    {calendarYearsNote, 44, 242, 572, 66},
    {userDaysLabel, 24, 312, 592, 24},
    {skippedLinesBox, 24, 338, 592, 90},
    {calendarFileNote, 24, 432, 592, 40},
    {overtimeLinesNote, 24, 476, 592, 88},
    {overtimePaidBox, 24, 62, 592, 26},
    {ratesNote, 24, 226, 592, 200},
    {countdownBox, 24, 62, 592, 26},
    {hotkeyField, 130, 102, 140, 30},
    {hotkeyNote, 280, 106, 336, 25},
    {monthLineBox, 24, 146, 592, 26},
    {paydayNote, 200, 178, 416, 56},
    {noCaptureBox, 24, 238, 592, 26},
    {captureNote, 44, 264, 572, 46},
    {packsLabel, 24, 400, 592, 24},
    {packList, 24, 426, 592, 136},
    {weekErrorLine, 24, 576, 592, 46},
    {weekCancelButton, 442, 622, 82, 30},
    {weekSaveButton, 534, 622, 82, 30},
};
constexpr std::array<ClientSize, languageCount> clientSizes{{{544, 672}, {640, 672}}};
constexpr int textFields[] = {weekWageField,        weekStartField,    weekEndField,         breakStartField,
                              breakEndField,        hotkeyField,       overtimeWorkdayField, overtimeRestDayField,
                              overtimeHolidayField, dayStartField,     dayStartField + 1,    dayStartField + 2,
                              dayStartField + 3,    dayStartField + 4, dayStartField + 5,    dayStartField + 6,
                              dayEndField,          dayEndField + 1,   dayEndField + 2,      dayEndField + 3,
                              dayEndField + 4,      dayEndField + 5,   dayEndField + 6};
// The skipped lines shown under a report's first line: as many as the box holds.
constexpr std::size_t shownLines = 3;

// The controls' font at the window's DPI; replaced when the DPI changes.
UniqueFont controlFont;

HWND control(int id) { return GetDlgItem(shell.workingWeekWnd, id); }

std::wstring fieldText(int id) { return windowText(control(id)); }

void showPayBasis(HWND window, PayBasis pay) { showText(window, weekWageLabel, wageLabelText(pay)); }

PayBasis chosenPay(HWND window) {
    if (isChecked(window, monthlyPayBox)) return PayBasis::monthly;
    if (isChecked(window, actualPayButton)) return PayBasis::monthlyActual;
    return PayBasis::daily;
}

// The calendar's years and the day files' reports, as last read.
void showDayFiles(HWND window) {
    const int thisYear = beijingToday().year;
    SetDlgItemTextW(window, calendarYearsNote, calendarYearsText(importsOf(shell.calendar), thisYear).c_str());
    const bool userDaysPresent = entryKind(userDaysPath(shell.configPath)) != EntryKind::nothing;
    SetDlgItemTextW(window, skippedLinesBox, userDaysReport(shell.userDays, userDaysPresent, shownLines).c_str());
    const bool calendarPresent = entryKind(importedCalendarPath(shell.configPath)) != EntryKind::nothing;
    SetDlgItemTextW(window, calendarFileNote, calendarFileReport(shell.calendar, calendarPresent).c_str());
    SetDlgItemTextW(window, overtimeLinesNote, overtimeFileReport(shell.overtime, shownLines).c_str());
}

// Shows the controls of `page` and those below every page, and hides the others.
void showPage(HWND window, WeekPage page) {
    const int index = static_cast<int>(std::ranges::find(weekPages, page, &WeekPageTab::page) - std::begin(weekPages));
    if (SendDlgItemMessageW(window, pageTabs, TCM_GETCURSEL, 0, 0) != index)
        SendDlgItemMessageW(window, pageTabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (const PagedControl& paged : pagedControls) {
        if (!paged.page) continue;
        ShowWindow(GetDlgItem(window, paged.control.id), *paged.page == page ? SW_SHOWNA : SW_HIDE);
    }
}

WeekPage shownPage(HWND window) {
    const auto index = SendDlgItemMessageW(window, pageTabs, TCM_GETCURSEL, 0, 0);
    return index >= 0 && index < static_cast<LRESULT>(std::size(weekPages)) ? weekPages[index].page : WeekPage::pay;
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

// The pages' tabs, made once and named anew in another language.
void namePageTabs(HWND window) {
    const HWND tabs = GetDlgItem(window, pageTabs);
    const bool made = SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0) != 0;
    for (std::size_t i = 0; i < std::size(weekPages); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(shownText(weekPages[i].title).data());
        SendMessageW(tabs, made ? TCM_SETITEMW : TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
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

// Told when the system would not leave the pet out of captures.
void showCaptureNote(HWND window) {
    SetDlgItemTextW(window, captureNote,
                    shell.captureExclusionRefused ? shownText(TextKey::captureRefused).data() : L"");
}

void showPackList(HWND window) { SetDlgItemTextW(window, packList, packListText(shell.packs).c_str()); }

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
    setChecked(window, remindShiftEndBox, settings.remind.shiftEnd);
    setChecked(window, remindPaydayBox, settings.remind.payday);
    showCaptureNote(window);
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
    showPackList(window);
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
    entry.remind = {isChecked(window, remindShiftEndBox), isChecked(window, remindPaydayBox)};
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
    saveFromForm(window, weekErrorLine, next, error);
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

// The tabs, the wage's label for the basis chosen, and the reports the window writes itself.
void retext(HWND window) {
    namePageTabs(window);
    showPayBasis(window, chosenPay(window));
    showCaptureNote(window);
    showPackList(window);
    showDayFiles(window);
}

constexpr Form workingWeekForm{TextKey::workingWeekTitle,
                               layout,
                               clientSizes,
                               {{{}, inEnglish}},
                               textFields,
                               weekErrorLine,
                               save,
                               close,
                               changed,
                               refreshWorkingWeekWindow,
                               retext};

} // namespace

void showWorkingWeekWindow() {
    if (!shell.current) return;
    if (!shell.workingWeekWnd) {
        const INITCOMMONCONTROLSEX tabControls{sizeof tabControls, ICC_TAB_CLASSES};
        InitCommonControlsEx(&tabControls);
        shell.workingWeekWnd = createFormWindow(windowClass::workingWeek, workingWeekForm);
        if (!shell.workingWeekWnd) return;
    }
    const HWND window = shell.workingWeekWnd;
    namePageTabs(window);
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

void refreshWorkingWeekPacks() {
    if (shell.workingWeekWnd) showPackList(shell.workingWeekWnd);
}

std::span<const ControlLayout> workingWeekControls() { return layout; }

LRESULT CALLBACK WorkingWeekProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->idFrom == pageTabs &&
        reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
        showPage(window, shownPage(window));
        return 0;
    }
    if (message == formTurnPageMessage) {
        const int count = static_cast<int>(std::size(weekPages));
        const int next = (static_cast<int>(shownPage(window)) + static_cast<int>(wParam) + count) % count;
        turnTo(window, weekPages[next].page);
        return TRUE;
    }
    return formProc(workingWeekForm, controlFont, window, message, wParam, lParam);
}
