// The working-week window's form, portable: its pages, the ids of its controls, what its fields
// hold, and the reading of them into a configuration that the whole week's check accepts. The
// window (shell/win/working_week_window.cpp) lays the controls out and shows the words.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/settings.h"
#include "model/texts.h"

// The pages of the working-week window, each setting on one of them.
enum class WeekPage : std::uint8_t { pay, week, overtime, pet };

struct WeekPageTab {
    WeekPage page;
    TextKey title;
};

// The pages in the tab control's order.
inline constexpr WeekPageTab weekPages[] = {
    {WeekPage::pay, TextKey::payPage},
    {WeekPage::week, TextKey::weekPage},
    {WeekPage::overtime, TextKey::overtimePage},
    {WeekPage::pet, TextKey::petPage},
};

// Every control of the window, numbered from the window's own base; a range keeps one id per
// ISO weekday from Monday. Save and Cancel are the dialog manager's IDOK and IDCANCEL, as on
// every form.
inline constexpr int workingWeekBase = 39;
enum WorkingWeekControl : int {
    weekSaveButton = 1,
    weekCancelButton = 2,
    weekWageField = workingWeekBase + 1,
    monthlyPayBox = workingWeekBase + 2, // the monthly pay divided by 21.75, one of the three pay choices
    hotkeyField = workingWeekBase + 3,
    weekStartField = workingWeekBase + 4,
    weekEndField = workingWeekBase + 5,
    nightShiftBox = workingWeekBase + 6,
    breakStartField = workingWeekBase + 7,
    breakEndField = workingWeekBase + 8,
    mondayBox = workingWeekBase + 11, // to + 17
    holidaysBox = workingWeekBase + 18,
    countdownBox = workingWeekBase + 19,
    skippedLinesBox = workingWeekBase + 20,
    weekErrorLine = workingWeekBase + 21,
    weekWageLabel = workingWeekBase + 22,
    calendarYearsNote = workingWeekBase + 23,
    weekStartLabel = workingWeekBase + 24,
    weekEndLabel = workingWeekBase + 25,
    breakLabel = workingWeekBase + 26,
    breakToLabel = workingWeekBase + 27,
    noBreakNote = workingWeekBase + 28,
    workdaysLabel = workingWeekBase + 29,
    userDaysLabel = workingWeekBase + 30,
    hotkeyLabel = workingWeekBase + 31,
    hotkeyNote = workingWeekBase + 32,
    importNoticeButton = workingWeekBase + 33,
    calendarFileNote = workingWeekBase + 34,
    pageTabs = workingWeekBase + 35,
    dayStartField = workingWeekBase + 41, // to + 47
    dayEndField = workingWeekBase + 48,   // to + 54
    alternateWeeksBox = workingWeekBase + 55,
    bigMondayBox = workingWeekBase + 56, // to + 62
    thisWeekBigButton = workingWeekBase + 63,
    thisWeekSmallButton = workingWeekBase + 64,
    overtimeLinesNote = workingWeekBase + 65,
    overtimePaidBox = workingWeekBase + 66,
    overtimeWorkdayField = workingWeekBase + 67,
    overtimeRestDayField = workingWeekBase + 68,
    overtimeHolidayField = workingWeekBase + 69,
    dailyPayButton = workingWeekBase + 70,
    actualPayButton = workingWeekBase + 71,
    ownHoursNote = workingWeekBase + 72,
    bigWeekLabel = workingWeekBase + 73,
    workdayRateLabel = workingWeekBase + 74,
    restDayRateLabel = workingWeekBase + 75,
    holidayRateLabel = workingWeekBase + 76,
    ratesNote = workingWeekBase + 77,
    dayNameLabel = workingWeekBase + 82, // to + 88
    dayToLabel = workingWeekBase + 92,   // to + 98
    monthLineBox = workingWeekBase + 101,
    paydayField = workingWeekBase + 102,
    noCaptureBox = workingWeekBase + 103,
    captureNote = workingWeekBase + 104,
    paydayLabel = workingWeekBase + 105,
    paydayNote = workingWeekBase + 106,
    remindShiftEndBox = workingWeekBase + 107,
    remindPaydayBox = workingWeekBase + 108,
};

// What the working-week window's fields hold.
struct WorkingWeekEntry {
    std::wstring wage;
    std::wstring start;
    std::wstring end;
    std::wstring breakStart; // both break texts blank: no break
    std::wstring breakEnd;
    PayBasis pay = PayBasis::daily;
    bool overnight = false;
    Weekdays workdays{};
    bool holidays = false;
    bool countdown = false;
    std::wstring hotkey{}; // blank: no hide key
    // Hours of a weekday's own, by ISO weekday from Monday: both blank for the main shift.
    std::array<std::wstring, 7> dayStart{};
    std::array<std::wstring, 7> dayEnd{};
    bool alternate = false;   // big and small weeks alternate
    Weekdays bigWeek{0x3F};   // the big week's working weekdays; the small week's are `workdays`
    bool thisWeekBig = true;  // the week of `today` is a big one
    std::int64_t today = 0;   // the day the window was filled on, days since 1970-01-01
    bool overtimePaid = true; // else the three rates are 0
    std::wstring overtimeWorkday{L"1.5"};
    std::wstring overtimeRestDay{L"2"};
    std::wstring overtimeHoliday{L"3"};
    bool month = false;     // the month's line
    std::wstring payday{};  // the day of the month wages come, 1 to 31; blank: none
    bool noCapture = false; // out of screen captures
    Reminders remind{};
};

// The fields filled with `settings` on the day `today`: the wage and times as the settings file
// writes them, both break texts blank when there is no break.
WorkingWeekEntry workingWeekEntry(const Settings& settings, std::int64_t today = 0);

// `current` with the entry's pay, shift, working week, hide key, hours, alternate weeks and
// overtime rates, or nothing and one message in `error` (and in `page` the page of the setting it
// names). Scene, pin, position, opacity and click-through are kept from `current`. Alternate weeks
// keep their anchor while it says the same of `today`'s week; else the anchor is the Monday of
// that week (a big week) or of the next (a small one).
std::optional<Settings> parseWorkingWeek(const WorkingWeekEntry& entry, const Settings& current, std::wstring& error,
                                         WeekPage* page = nullptr);
