/*
 * Checks when a reminder falls due, what it says, and that a running program tells it once.
 * remindersDue gets two instants, since and now, and returns the shift ends and paydays between
 * them; ReminderWatch does the same over successive looks at the clock. A day shift and a night
 * shift serve as settings, and instants are written as Beijing wall-clock time.
 */
#include "shell/reminders.h"

#include <gtest/gtest.h>

#include "../render/case_name.h"
#include "model/calendar.h"

namespace {

std::uint64_t beijing(CivilDate date, int hour, int minute, int second = 0) {
    return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60 + second);
}

constexpr std::uint64_t aSecond = fileTimeUnitsPerSecond;

// 350 yuan for 09:00-18:00, Monday to Friday, Fridays 10:00-15:00, paid on the 15th, both
// reminders on. 2026-10-12 is a Monday; 2026-11-15 a Sunday, so that November's payday is Friday
// the 13th.
Settings office() {
    Settings settings;
    settings.wage = 350;
    settings.start = 9 * 60;
    settings.end = 18 * 60;
    // The lowest bit is Monday, so 0x1F sets the five days to Friday. hours counts from Monday as
    // 0, which makes hours[4] Friday.
    settings.workdays = Weekdays{0x1F};
    settings.hours[4] = Shift{10 * 60, 15 * 60};
    settings.payday = 15;
    settings.remind = Reminders{true, true};
    return settings;
}

// The same shift at night, 22:00 to 06:00 the next morning.
Settings nights() {
    Settings settings = office();
    settings.start = 22 * 60;
    settings.end = 6 * 60;
    // On the clock the end at 6:00 lies before the start at 22:00; overnight places it on the next
    // day.
    settings.overnight = true;
    // Clears the Friday hours that office set, so that Friday night too runs from 22:00 to 6:00.
    settings.hours = {};
    return settings;
}

Settings remindingOnly(Reminders remind) {
    Settings settings = office();
    settings.remind = remind;
    return settings;
}

struct Case {
    const char* what;
    Settings settings;
    std::uint64_t since;
    std::uint64_t now;
    std::vector<Reminder> due;
};

// GoogleTest finds this through Case's own namespace, so it has to stay beside the type. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class RemindersDue : public testing::TestWithParam<Case> {};

// A moment is due when it lies after since, not after now, and at most 60 seconds before now. An
// end at 18:00:00 is still told at 18:01:00 but not at 18:01:01, so a computer that wakes late
// stays silent. When the clock was set back and since is later than now, nothing is due.
TEST_P(RemindersDue, AtTheirMomentsOrAMinuteAfterAtMost) {
    const Case& c = GetParam();
    EXPECT_EQ(remindersDue(c.settings, KnownDays{}, c.since, c.now), c.due);
}

// A reminder carries the day its shift began: the night shift that ends on Saturday 2026-10-17 at
// 6:00 bears friday.
const std::int64_t monday = dayNumber({2026, 10, 12});
const std::int64_t thursday = monday + 3;
const std::int64_t friday = monday + 4;
const std::int64_t paydayFriday = dayNumber({2026, 11, 13});
const std::uint64_t mondayEnd = beijing({2026, 10, 12}, 18, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, RemindersDue,
    testing::Values(
        Case{"a shift's end at its moment", office(), mondayEnd - aSecond, mondayEnd,
             {{ReminderKind::shiftEnd, monday, mondayEnd}}},
        Case{"half a minute late", office(), mondayEnd - aSecond, mondayEnd + 30 * aSecond,
             {{ReminderKind::shiftEnd, monday, mondayEnd}}},
        Case{"a minute late", office(), mondayEnd - aSecond, mondayEnd + 60 * aSecond,
             {{ReminderKind::shiftEnd, monday, mondayEnd}}},
        Case{"woken from sleep more than a minute past it", office(), mondayEnd - 3600 * aSecond,
             mondayEnd + 61 * aSecond, {}},
        Case{"a clock moved on past it", office(), mondayEnd - aSecond, mondayEnd + 7200 * aSecond, {}},
        Case{"a program started after it", office(), mondayEnd + aSecond, mondayEnd + 2 * aSecond, {}},
        Case{"the second before it", office(), mondayEnd - 2 * aSecond, mondayEnd - aSecond, {}},
        Case{"a clock set back over it", office(), mondayEnd + 30 * aSecond, mondayEnd - 30 * aSecond, {}},
        Case{"a Friday's own hours end at 15:00", office(), beijing({2026, 10, 16}, 14, 59, 59),
             beijing({2026, 10, 16}, 15, 0), {{ReminderKind::shiftEnd, friday, beijing({2026, 10, 16}, 15, 0)}}},
        Case{"and not at the main shift's end", office(), beijing({2026, 10, 16}, 17, 59, 59),
             beijing({2026, 10, 16}, 18, 0), {}},
        Case{"a Saturday off", office(), beijing({2026, 10, 17}, 17, 59, 59), beijing({2026, 10, 17}, 18, 0), {}},
        Case{"payday at its shift's start, moved to the Friday before the Sunday the 15th", office(),
             beijing({2026, 11, 13}, 9, 59, 59), beijing({2026, 11, 13}, 10, 0),
             {{ReminderKind::payday, paydayFriday, beijing({2026, 11, 13}, 10, 0)}}},
        Case{"and its shift's end as on any day", office(), beijing({2026, 11, 13}, 14, 59, 59),
             beijing({2026, 11, 13}, 15, 0), {{ReminderKind::shiftEnd, paydayFriday, beijing({2026, 11, 13}, 15, 0)}}},
        Case{"no payday on the Sunday the 15th", office(), beijing({2026, 11, 15}, 8, 59, 59),
             beijing({2026, 11, 15}, 9, 0), {}},
        Case{"payday on a working 15th", office(), beijing({2026, 10, 15}, 8, 59, 59),
             beijing({2026, 10, 15}, 9, 0), {{ReminderKind::payday, thursday, beijing({2026, 10, 15}, 9, 0)}}},
        Case{"payday alone", remindingOnly({false, true}), mondayEnd - aSecond, mondayEnd, {}},
        Case{"the shift's end alone", remindingOnly({true, false}), beijing({2026, 10, 15}, 8, 59, 59),
             beijing({2026, 10, 15}, 9, 0), {}},
        Case{"no reminders", remindingOnly({}), mondayEnd - aSecond, mondayEnd, {}},
        Case{"a Friday night's shift ends on the Saturday", nights(), beijing({2026, 10, 17}, 5, 59, 59),
             beijing({2026, 10, 17}, 6, 0), {{ReminderKind::shiftEnd, friday, beijing({2026, 10, 17}, 6, 0)}}},
        Case{"no Sunday night's shift ends on the Monday", nights(), beijing({2026, 10, 12}, 5, 59, 59),
             beijing({2026, 10, 12}, 6, 0), {}},
        Case{"a night shift across midnight a minute late", nights(), beijing({2026, 10, 13}, 5, 59, 59),
             beijing({2026, 10, 13}, 6, 1), {{ReminderKind::shiftEnd, monday, beijing({2026, 10, 13}, 6, 0)}}},
        Case{"both in one check, in their order", [] {
                 // A Thursday shift of one minute puts both moments into one span. From 8:59:59 to
                 // 9:01:00, payday at 9:00 is exactly 60 seconds late and so still told, ahead of
                 // the shift's end at 9:01.
                 Settings s = office();
                 s.hours[3] = Shift{9 * 60, 9 * 60 + 1};
                 return s;
             }(),
             beijing({2026, 10, 15}, 8, 59, 59), beijing({2026, 10, 15}, 9, 1),
             {{ReminderKind::payday, thursday, beijing({2026, 10, 15}, 9, 0)},
              {ReminderKind::shiftEnd, thursday, beijing({2026, 10, 15}, 9, 1)}}}),
    NamedAsPrinted());

TEST(ReminderText, TheShiftsWholePayWithItsDaysOvertimeUnlessMasked) {
    const Reminder mondayEnds{ReminderKind::shiftEnd, monday, mondayEnd};
    EXPECT_EQ(reminderText(office(), KnownDays{}, mondayEnds), L"下班啦！今天已赚 350.00 rmb");

    // An hour before the shift at one and a half times 350 / 9 an hour.
    const OvertimePeriod early[] = {{20261012, 7 * 3600, 8 * 3600}};
    // The hour adds 1.5 * 350 / 9 = 58.33 to the shift's 350.
    EXPECT_EQ(reminderText(office(), KnownDays{{}, {}, early}, mondayEnds), L"下班啦！今天已赚 408.33 rmb");

    // The night shift of Friday ends on Saturday; the two hours of Friday evening before it count, at
    // one and a half times 350 / 8 an hour, and Saturday's own do not.
    const OvertimePeriod friday[] = {{20261016, 19 * 3600, 21 * 3600}, {20261017, 7 * 3600, 8 * 3600}};
    const Reminder fridayNightEnds{ReminderKind::shiftEnd, dayNumber({2026, 10, 16}), beijing({2026, 10, 17}, 6, 0)};
    // The two hours add 2 * 1.5 * 350 / 8 = 131.25 to the 350. Saturday's hour would add 65.625
    // more if overtime went by the date on which the shift ends.
    EXPECT_EQ(reminderText(nights(), KnownDays{{}, {}, friday}, fridayNightEnds), L"下班啦！今天已赚 481.25 rmb");

    Settings masked = office();
    masked.mask = true;
    // Masking drops the sum together with its phrase; the payday text names no amount and stays
    // the same.
    EXPECT_EQ(reminderText(masked, KnownDays{}, mondayEnds), L"下班啦！");
    EXPECT_EQ(reminderText(office(), KnownDays{}, {ReminderKind::payday, paydayFriday, beijing({2026, 11, 13}, 10, 0)}),
              L"今天发薪！");
    EXPECT_EQ(reminderText(masked, KnownDays{}, {ReminderKind::payday, paydayFriday, beijing({2026, 11, 13}, 10, 0)}),
              L"今天发薪！");
}

// The running program's looks, one a second and with gaps: each tells what fell due since the one
// before, none what fell before the first or while nothing could be told.
TEST(ReminderWatch, TellsEachMomentOnceFromTheFirstLookOn) {
    const Settings settings = office();
    struct Look {
        const char* what;
        bool inForce;
        std::uint64_t now;
        std::vector<Reminder> told;
    };
    const Reminder mondayEnds{ReminderKind::shiftEnd, monday, mondayEnd};
    const std::uint64_t tuesdayEnd = mondayEnd + 86400 * aSecond;
    const std::uint64_t wednesdayEnd = tuesdayEnd + 86400 * aSecond;
    // The rows are one run, each starting where the one before ended, so their order matters. The
    // first look has nothing before it and tells nothing. A look with null settings still moves
    // the start on, which is why Wednesday's end is not made up a second later. When the clock
    // goes back, the start goes back too, so Monday's end lies ahead and is told on the next look.
    const Look looks[] = {
        {"started a second after Monday's end", true, mondayEnd + aSecond, {}},
        {"a second on", true, mondayEnd + 2 * aSecond, {}},
        {"Tuesday's end, a second before it", true, tuesdayEnd - aSecond, {}},
        {"at it", true, tuesdayEnd, {{ReminderKind::shiftEnd, monday + 1, tuesdayEnd}}},
        {"a second on, told once", true, tuesdayEnd + aSecond, {}},
        {"Wednesday's end, a second before it", true, wednesdayEnd - aSecond, {}},
        {"while it may not be told", false, wednesdayEnd, {}},
        {"and after, not told late", true, wednesdayEnd + aSecond, {}},
        {"the clock put back over Monday's end", true, mondayEnd - aSecond, {}},
        {"Monday's end again", true, mondayEnd, {mondayEnds}},
    };
    // One watch serves all the looks because it remembers the last one; a fresh watch for each row
    // would tell nothing.
    ReminderWatch watch;
    for (const Look& look : looks)
        EXPECT_EQ(watch.look(look.inForce ? &settings : nullptr, KnownDays{}, look.now), look.told) << look.what;
}

} // namespace
