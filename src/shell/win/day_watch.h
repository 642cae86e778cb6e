// The calendar's notices in the running program: what is due is told at start-up, whenever the
// Beijing day changes (a host timer compares day numbers), when settings come into force and when
// calendar.txt has been read again. And the reminders, looked for with the tip's figures.
#pragma once

// At start-up, once the tray icon is there: tells what is due, takes the reminders' first look
// and, when a notice may ever come in this run, starts watching the day.
void startDayWatch();

// The day watch's timer.
void watchTheDay();

// The configuration or the calendar in force changed: tells what is now due. Nothing before the
// watch started.
void tellCalendarNotices();

// Tells the reminders due since the last look, where a notice may come, while the pet is not
// hidden by the hide key.
void tellReminders();
