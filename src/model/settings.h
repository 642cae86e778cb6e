// The user's configuration as one value, the validator that turns the three typed texts of the
// settings window (wage, shift start, shift end) into it, and the one check of a whole working
// week (pay, shift, night flag, break, days) that every save goes through. What they refuse is
// told in the words of the table of texts (model/texts.h).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/hotkey.h"
#include "model/texts.h"

// Whether `wage` is a day's pay or a month's; a month's is divided by 21.75, or by the working days
// of each calendar month (monthlyActual).
enum class PayBasis : std::uint8_t { daily, monthly, monthlyActual };

// How busily the scene moves: every tick; at most eight pictures a second; or standing still
// with only the label kept up to date.
enum class Pace : std::uint8_t { smooth, eco, still };

// The working weekdays as one bit per ISO weekday (bit 0 Monday … bit 6 Sunday).
struct Weekdays {
    static constexpr std::uint8_t everyDay = 0x7F;
    std::uint8_t bits = everyDay;

    bool has(int isoWeekday) const { return isoWeekday >= 1 && isoWeekday <= 7 && (bits >> (isoWeekday - 1) & 1); }
    void set(int isoWeekday, bool working) {
        if (isoWeekday < 1 || isoWeekday > 7) return;
        const auto bit = static_cast<std::uint8_t>(1u << (isoWeekday - 1));
        bits = working ? static_cast<std::uint8_t>(bits | bit) : static_cast<std::uint8_t>(bits & ~bit);
    }
    bool operator==(const Weekdays&) const = default;
};

// A pause inside the shift, minutes after midnight, Beijing time. In a night shift it lies at
// its first occurrence after the shift's start and may cross midnight.
struct LunchBreak {
    int start = 0;
    int end = 0;
    bool operator==(const LunchBreak&) const = default;
};

// A shift of a weekday's own, minutes after midnight, Beijing time, read as the main shift is
// (under the `overnight` flag it ends on the next day, earlier on the clock than it starts).
struct Shift {
    int start = 0;
    int end = 0;
    bool operator==(const Shift&) const = default;
};

// Alternate weeks (大小周): the week that starts on the Monday `monday` (a day number, days since
// 1970-01-01) and every second week from it, before and after, work on `days`; the weeks between
// work on the ordinary `workdays`.
struct AlternateWeeks {
    Weekdays days{};
    std::int64_t monday = 0;
    bool operator==(const AlternateWeeks&) const = default;
};

// What overtime is paid at, in hundredths of the hourly pay: on a working day, on a rest day, on
// a statutory holiday. The defaults are the labour law's minimums; all zero is unpaid overtime.
struct OvertimeRates {
    static constexpr int most = 1000;
    int workday = 150;
    int restDay = 200;
    int holiday = 300;
    bool operator==(const OvertimeRates&) const = default;
};

// The notifications the program gives: at the end of a working day's shift, and on payday at its
// shift's start.
struct Reminders {
    bool shiftEnd = false;
    bool payday = false;
    bool operator==(const Reminders&) const = default;
};

// Every field after `y` defaults to "not set", so a default record means what an older file means.
struct Settings {
    double wage = 0;            // yuan per day, or per month when `pay` is monthly
    int start = 0;              // shift start, minutes after midnight, Beijing time
    int end = 0;                // shift end, minutes after midnight, Beijing time (the next day's for a night shift)
    std::string style = "farm"; // "farm" or "fishing"
    bool pinned = true;         // the pet stays above ordinary windows
    int x = 100;                // pet window position, screen pixels
    int y = 100;
    PayBasis pay = PayBasis::daily;
    Weekdays workdays{};               // every day
    bool holidays = false;             // China's public holidays and make-up working days apply
    std::optional<LunchBreak> lunch{}; // no break
    bool overnight = false;            // the shift ends on the next day
    bool countdown = false;            // the time left in the shift is shown under the amount
    Pace pace = Pace::smooth;
    int opacity = fullOpacity;      // percent the pet is shown at, one of opacityChoices
    bool clickThrough = false;      // clicks fall through the pet to the window beneath
    std::optional<Hotkey> hotkey{}; // the combination that hides and shows the program's windows
    std::optional<AlternateWeeks> altWeeks{};
    std::array<std::optional<Shift>, 7> hours{}; // by ISO weekday from Monday; nothing: the main shift
    OvertimeRates overtime{};
    bool month = false;          // "本月已赚 X rmb" under the amount
    std::optional<int> payday{}; // the day of the month wages are paid, 1 to 31: "距发薪 N 天"
    bool mask = false;           // every money figure shown as "****"
    bool noCapture = false;      // the pet asks to be left out of screen captures
    int size = normalSize;       // percent the pet is drawn at on top of the monitor's scale, one of sizeChoices
    std::string scene{};         // the folder of the scene pack shown, under scenes\ beside the file; empty: `style`'s
    bool trayAmount = false;     // the notification-area icon shows the day's amount
    Reminders remind{};
    Language lang = Language::zh; // the language of every text the program shows

    static constexpr int fullOpacity = 100;
    static constexpr int normalSize = 100;
    bool operator==(const Settings&) const = default;
};

// The pet's opacities the user can choose, in percent, the default first.
inline constexpr int opacityChoices[] = {Settings::fullOpacity, 80, 60, 40};

// The pet's sizes the user can choose, in percent, the default first.
inline constexpr int sizeChoices[] = {Settings::normalSize, 150, 200};

// A new configuration's working week, saved at first use: Monday to Friday with China's calendar.
Settings withFirstUseWeek(Settings settings);

// Minutes after midnight of a strict "HH:mm" text (blanks around it allowed), or -1.
int minute(const std::wstring& text);

// The yuan of a wage text ([0-9]+(\.[0-9]{1,2})?, blanks around it allowed) rounded to cents, or
// nothing when the text is no acceptable wage.
std::optional<double> wageAmount(const std::wstring& text);

// A valid Settings with the default scene, pin and position, or nothing and one message in
// `error`. Never throws.
std::optional<Settings> parseSettings(const std::wstring& wage, const std::wstring& start, const std::wstring& end,
                                      std::wstring& error);

// What a wage refused under that pay basis is told.
std::wstring_view refusedWageMessage(PayBasis pay);

// Empty when `settings` describe a working week (with an opacity the user can choose and a hide
// key the file can hold) that can be saved and read back exactly as they are; else the one message that says what to
// correct. For a record that uses no working-week setting it refuses exactly what the settings file always refused.
std::wstring workingWeekError(const Settings& settings);

// An overtime rate as typed or written: a decimal number from 0 to 10 with at most two decimals,
// in hundredths; nothing for anything else.
std::optional<int> overtimeRate(std::string_view text);

// The rate's shortest text: "1.5" for 150, "2" for 200, "0.25" for 25.
std::string overtimeRateText(int hundredths);

// True when the week of `day` (days since 1970-01-01) is one of the alternate weeks.
bool isBigWeek(const AlternateWeeks& weeks, std::int64_t day);

// The shift of a working day that falls on `isoWeekday`: its own hours, or the main shift.
Shift shiftOn(const Settings& settings, int isoWeekday);

// Minutes from the shift's start to its end, past midnight for a night shift.
int shiftLength(Shift shift, bool overnight);

// Minutes from the main shift's start to its end, past midnight for a night shift.
int shiftLength(const Settings& settings);

// Where the break lies in the shift: minutes from the shift's start to the break's start (its
// first occurrence after the shift's start), and its length; both 0 when there is no break.
struct BreakSpan {
    int offset = 0;
    int length = 0;
};
BreakSpan breakSpan(const Settings& settings);

// True when there is no break, or when it lies within the shift and leaves some working time.
bool breakFitsShift(const Settings& settings);

// The break of the shift of a working day that falls on `isoWeekday`: the main break where it
// lies within that shift and leaves some working time, else none.
BreakSpan breakSpanOn(const Settings& settings, int isoWeekday);
