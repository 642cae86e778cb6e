#include "shell/win/day_watch.h"

#include <windows.h>

#include <cstdint>

#include "model/calendar.h"
#include "model/texts.h"
#include "shell/calendar_notices.h"
#include "shell/reminders.h"
#include "shell/win/notify_icon.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

bool started = false;
std::int64_t watchedDay = 0; // the Beijing day at the last look
CalendarNoticesTold told;
ReminderWatch reminders;

NoticeRun thisRun() { return {shell.testing || shell.previewMode, shell.testSettingsFile, wallClockSet()}; }

} // namespace

void startDayWatch() {
    started = true;
    tellCalendarNotices();
    tellReminders();
    if (calendarNoticesMayCome(thisRun())) SetTimer(shell.host, dayWatchTimer.id, dayWatchTimer.period, nullptr);
}

void watchTheDay() {
    if (beijingDay(wallClockNow()) != watchedDay) tellCalendarNotices();
}

void tellCalendarNotices() {
    if (!started) return;
    watchedDay = beijingDay(wallClockNow());
    const CalendarSituation now{thisRun(), shell.current && shell.current->holidays, watchedDay,
                                importsOf(shell.calendar)};
    const CalendarNoticesDue due = calendarNoticesDue(now, told);
    told = due.told;
    for (const CalendarNotice& notice : due.notices)
        showTrayNotice(calendarNoticeText(notice, shownText(TextKey::workingWeekTitle)));
}

void tellReminders() {
    const bool mayTell = shell.current && calendarNoticesMayCome(thisRun()) && !shell.petHiddenByKey;
    const KnownDays known = knownDays();
    for (const Reminder& due : reminders.look(mayTell ? &*shell.current : nullptr, known, wallClockNow()))
        showTrayNotice(reminderText(*shell.current, known, due));
}
