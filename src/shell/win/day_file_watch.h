// The day files beside the settings file (holidays.txt, calendar.txt, overtime.txt, history.txt),
// followed while the program runs: whatever changes them (the program itself, a hand in Notepad, a
// copy over them), the change is in force within two seconds, without a restart. The folder is
// watched (an atomic replace is a rename there); where it cannot be, the files' time stamps and
// sizes are compared every two seconds. The files are read only when something changed, never on
// a frame.
#pragma once
#include <windows.h>

using DayFilesFollower = void (*)();

// Adds a part of the program that shows what the day files say (the pet, the working-week window,
// the calendar's notices), told after a change in the order named; at start-up.
void followDayFiles(DayFilesFollower follower);

// Reads both files and starts following them.
void startFollowingDayFiles();
void stopFollowingDayFiles();

// What the message loop waits on beside its messages; null while the folder is not watched.
HANDLE dayFolderChange();

// The folder changed: the files are read again once it has been quiet for a moment.
void onDayFolderChanged();

// The timers of this file (program_ids.h); false for any other timer.
bool onDayFilesTimer(UINT_PTR id);

// Reads both files again now and puts what changed in force; a change that leaves lines
// unread is told in a notice.
void reloadDayFiles();
