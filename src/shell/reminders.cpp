// The reminders' moments, found among the few working days whose shift can start or end in the
// last minute, and their words, from the table of texts.
#include "shell/reminders.h"

#include <algorithm>
#include <utility>

#include "model/amount_text.h"
#include "model/calendar.h"
#include "model/month.h"
#include "model/texts.h"

namespace {

constexpr std::uint64_t unitsPerMinute = 60 * fileTimeUnitsPerSecond;

// Where the shift of the working day `day` starts and ends, as system times.
struct ShiftMoments {
    std::uint64_t start;
    std::uint64_t end;
};

ShiftMoments shiftMoments(const Settings& settings, std::int64_t day) {
    const Shift shift = shiftOn(settings, isoWeekday(day));
    const std::uint64_t midnight = beijingFileTime(day, 0);
    const auto start = static_cast<std::uint64_t>(shift.start);
    const auto end = start + static_cast<std::uint64_t>(shiftLength(shift, settings.overnight));
    return {midnight + start * unitsPerMinute, midnight + end * unitsPerMinute};
}

} // namespace

std::vector<Reminder> remindersDue(const Settings& settings, KnownDays known, std::uint64_t since, std::uint64_t now) {
    std::vector<Reminder> due;
    if (!settings.remind.shiftEnd && !settings.remind.payday) return due;
    const std::uint64_t after = std::max(since, now > latestReminder ? now - latestReminder - 1 : 0);
    if (after >= now) return due;
    const auto falls = [&](std::uint64_t moment) { return moment > after && moment <= now; };
    // In the order of their moments, one found later after one of the same moment: the few there
    // are go straight to their place.
    const auto add = [&](Reminder reminder) {
        due.insert(std::ranges::upper_bound(due, reminder.moment, {}, &Reminder::moment), reminder);
    };
    // A shift starts on its own day and ends on it or, at night, on the next.
    for (std::int64_t day = beijingDay(after) - 1; day <= beijingDay(now); ++day) {
        if (!isWorkingDay(settings, known, civilDate(day))) continue;
        const ShiftMoments shift = shiftMoments(settings, day);
        if (settings.remind.payday && falls(shift.start) && isPayday(settings, known, day))
            add({ReminderKind::payday, day, shift.start});
        if (settings.remind.shiftEnd && falls(shift.end)) add({ReminderKind::shiftEnd, day, shift.end});
    }
    return due;
}

std::wstring reminderText(const Settings& settings, KnownDays known, const Reminder& reminder) {
    if (reminder.kind == ReminderKind::payday) return std::wstring(shownText(TextKey::paydayReminder));
    if (settings.mask) return std::wstring(shownText(TextKey::shiftEndReminderMasked));
    const double pay = dailyPay(settings, known.imports, reminder.day);
    const double earned = shiftEarnedAt(settings, known, reminder.day, pay, reminder.moment) +
        overtimeEarnedAt(settings, known, reminder.day, pay, reminder.moment);
    return filledText(TextKey::shiftEndReminder, {wageText(earned)});
}

std::vector<Reminder> ReminderWatch::look(const Settings* inForce, KnownDays known, std::uint64_t now) {
    const std::optional<std::uint64_t> since = std::exchange(last_, now);
    if (!inForce || !since) return {};
    return remindersDue(*inForce, known, *since, now);
}
