// Every past day as the working week paid it: its kind, the shift's hours and the two pays, each
// day by the settings that paid it (history.txt), today so far. What the pay history's window and
// its export are made of, worked out when they ask, never on a frame.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/month.h"

// A day's kind by its working week, as the export names it.
enum class DayKind : std::uint8_t {
    workday,         // by the week, or a `work` line of holidays.txt
    restDay,         // by the week
    statutoryHoliday, // a day off of the calendar
    makeUpWorkday,   // a make-up working day of the calendar
    leave,           // a `rest` line of holidays.txt on what would be a working day
};

DayKind dayKind(const Settings& settings, KnownDays known, std::int64_t day);

// The kind's name, as the export writes it; its tag in the corner of the picture's calendar cell,
// none for a working day by the week.
std::wstring_view dayKindText(DayKind kind);
std::wstring_view dayKindTag(DayKind kind);

struct PaidDay {
    std::int64_t day = 0; // days since 1970-01-01
    DayKind kind = DayKind::workday;
    std::optional<double> workedSeconds; // the shift's, its break not counted; nothing without a shift
    double shiftPay = 0;
    double overtimePay = 0;
    bool overtime = false; // some overtime was worked that day
    // What the day earned, as the month's figure adds it.
    double total() const { return shiftPay + overtimePay; }
};

// The days from `first` to `last`, both included, at the system time `fileTime`, none after its
// Beijing day: each paid by the settings that pay it (settingsOfDay), today as far as it has gone.
std::vector<PaidDay> paidDays(const Settings& inForce, KnownDays known, std::int64_t first, std::int64_t last,
                              std::uint64_t fileTime);

// What the days earned, added in their order as monthEarnedAt adds them: a calendar month's days
// up to the instant give its "本月已赚" to the last bit.
double totalOf(std::span<const PaidDay> days);

// A calendar month's total.
struct MonthTotal {
    int year = 0;
    int month = 0; // 1 to 12
    double total = 0;
};

// What the pay history's window shows of a calendar month at an instant: its days up to the
// instant's day, the twelve months up to it (its own last, its total totalOf its days), and its
// year from January to it.
struct HistoryMonth {
    int year = 0;
    int month = 0;
    std::int64_t today = 0; // the instant's Beijing day
    std::vector<PaidDay> days;
    std::array<MonthTotal, 12> months{};
    double yearTotal = 0;
};

HistoryMonth historyMonth(const Settings& inForce, KnownDays known, int year, int month, std::uint64_t fileTime);
