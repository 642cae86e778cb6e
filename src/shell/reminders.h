// The reminders the pet gives through the tray's notices: at the end of a working day's shift, and
// on payday at its shift's start. Each is told at its moment or not at all: a moment that passed
// while the program was not running, or asleep, or before the clock was moved on, is not told late.
// Portable and free of Windows types: decided and worded here, put up by the tray.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/working_week.h"

enum class ReminderKind {
    shiftEnd, // "下班啦！…"
    payday,   // "今天发薪！"
};

struct Reminder {
    ReminderKind kind;
    std::int64_t day;     // the working day whose shift it belongs to, days since 1970-01-01
    std::uint64_t moment; // the system time it falls due at
    bool operator==(const Reminder&) const = default;
};

// How late a reminder may still be told.
inline constexpr std::uint64_t latestReminder = 60 * fileTimeUnitsPerSecond;

// The reminders switched on whose moments fall in (since, now] and at most latestReminder before
// `now`, in the order of their moments: the end of each working day's shift (its weekday's own
// hours, a night shift's on the next day), and the start of the shift of a payday (paydayOf: the
// working day on or before the day of the month).
std::vector<Reminder> remindersDue(const Settings& settings, KnownDays known, std::uint64_t since, std::uint64_t now);

// The reminder as the user reads it: "下班啦！今天已赚 X rmb", X the shift's whole pay and its
// day's overtime as far as it has gone at the reminder's moment, "下班啦！" alone with money
// masked; "今天发薪！".
std::wstring reminderText(const Settings& settings, KnownDays known, const Reminder& reminder);

// The reminders of a running program, from one look to the next: each look tells what fell due
// since the one before. The first look tells nothing (a program started after a moment does not
// tell it), nor does a look at a moment before the last (the clock was put back); a look with
// nothing in force, or while reminders may not be told, lets what fell due pass.
class ReminderWatch {
public:
    std::vector<Reminder> look(const Settings* inForce, KnownDays known, std::uint64_t now);

private:
    std::optional<std::uint64_t> last_;
};
