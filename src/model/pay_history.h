// history.txt beside the settings file: the pay settings in force over time, one line a period,
//   -          wage=300.00 start=09:00 end=18:00            from the start
//   2026-03-15 wage=350.00 start=09:00 end=18:00 pay=monthly
// each holding from its Beijing date until the next line's. Its keys are the settings file's pay
// keys in that file's own forms, read and written by the settings file's code. Reading never
// fails: a bad line is skipped and reported with its reason. Written only as a whole, atomically.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/calendar.h"
#include "model/settings.h"

// The keys of the settings file that decide a day's pay, in the order they are written: wage,
// start and end always, the others only when not at their default.
inline constexpr std::string_view payKeys[] = {"wage",      "start",     "end",      "pay",
                                               "workdays",  "holidays",  "lunch",    "overnight",
                                               "altweeks",  "hours",     "overtime"};

// The pay settings in force from `from` (dateKey form) on; the first period of a history may hold
// from the start (`from` nothing). Every setting that is no pay key is at its default.
struct PayPeriod {
    std::optional<int> from;
    Settings settings;
    bool operator==(const PayPeriod&) const = default;
};

enum class HistoryFault : std::uint8_t {
    date,             // not a date nor "-"
    dashNotFirst,     // "-" after a period
    notAfterPrevious, // a date not after the period before
    notAPair,         // a word that is no key=value
    unknownKey,       // a key that is no pay key
    repeatedKey,      // a key given twice
    value,            // wage, start or end missing, or a value the settings file would not write
};

// Why a line was skipped, as the user reads it.
std::wstring_view historyFaultText(HistoryFault why);

struct HistoryBadLine {
    int number = 0;   // from 1
    std::string text; // without the line end
    HistoryFault why = HistoryFault::date;
    bool operator==(const HistoryBadLine&) const = default;
};

struct PayHistory {
    std::vector<PayPeriod> periods;       // ascending by date, one holding from the start first when any
    std::vector<HistoryBadLine> badLines; // in file order
    bool unreadable = false;              // the file is there but could not be read, or is over 1 MiB
};

// Blank lines, lines starting with "#", a byte-order mark and carriage returns are accepted as in
// the day files; words are parted by blanks.
PayHistory parsePayHistory(std::string_view bytes);

// "history.txt" in the folder of the settings file.
std::wstring payHistoryPath(const std::wstring& settingsPath);

// The history of the file at `path`; none when it is missing.
PayHistory loadPayHistory(const std::wstring& path);

// The line of a period as the program writes it, without its line end.
std::string payHistoryLine(const PayPeriod& period);

// True when both decide every day's pay alike: their pay keys are written the same.
bool samePay(const Settings& a, const Settings& b);

// What a save that turns `before` into `after` on the Beijing day `today` makes of the history
// `text` (nothing: there is no file yet), or nothing when there is nothing to write: no settings
// before it (a new user's first save) or no pay key changed. A history without a period gets a
// period "-" with `before` and one from today with `after`; any other one a period from today,
// in place of the one from today when there is one. Every other line stays as it was.
std::optional<std::string> historyAfterSave(const std::optional<std::string>& text, const std::optional<Settings>& before,
                                            const Settings& after, CivilDate today);

// What the program makes of the history `text` when it starts with, or reloads, `inForce` on
// `today`: a period from today as a save would make it when they differ from its last period's
// pay; nothing when they do not, or when there is no history.
std::optional<std::string> historyAfterStart(const std::optional<std::string>& text, const Settings& inForce,
                                             CivilDate today);

// The two applied to the history beside the settings file at `settingsPath`, written through an
// atomic replace. False, with the file as it was, when it is there but cannot be read or the
// write fails: a save must then keep the settings file as it is too. A save that changes no pay
// key neither reads nor writes it.
bool recordPayChange(const std::wstring& settingsPath, const std::optional<Settings>& before, const Settings& after,
                     CivilDate today);
bool recordPayInForce(const std::wstring& settingsPath, const Settings& inForce, CivilDate today);

// The settings that pay the day `day` (days since 1970-01-01) when today is `today`: `inForce` for
// today and the days after it and for every day without a history; else the period that holds on
// that day, the first one for a day before it.
const Settings& settingsOfDay(const Settings& inForce, std::span<const PayPeriod> history, std::int64_t day,
                              std::int64_t today);
