// The user's own days: a plain day file "holidays.txt" beside the settings file (day_lines.h)
// that overrides the working weekdays and the official calendar. Reading never fails: a bad line
// is skipped and reported, never a reason to stop. Writing keeps every other line, comments
// included, and goes through an atomic replace.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "model/calendar.h"
#include "model/day_lines.h"

struct UserDays {
    std::vector<MarkedDay> days;   // ascending, one per date: the last line for a date wins
    std::vector<BadLine> badLines; // in file order
    bool unreadable = false;       // the file is there but could not be read, or is over 1 MiB
};

// Line feeds or carriage return and line feed, a UTF-8 byte-order mark at the start, blank lines
// and lines starting with "#" are all accepted; blanks around a line and between its two words too.
UserDays parseUserDays(std::string_view bytes);

// "holidays.txt" in the folder of the settings file.
std::wstring userDaysPath(const std::wstring& settingsPath);

// The days of the file at `path`; none when it is missing.
UserDays loadUserDays(const std::wstring& path);

// The file's text after marking `date` as working or not: its lines for that date go, and one
// line takes the place of the last of them, keeping that line's comment (or is added at the end)
// unless `working` is what the week says without the file anyway. Every other byte stays as it
// was; an added line ends the way the file's lines end.
std::string userDaysTextMarking(std::string_view text, CivilDate date, bool working, bool weekSaysWorking);

// Marks `date` in the file at `path` as `userDaysTextMarking` does, given what the week says
// without the file. False, with the file as it was, when it is there but cannot be read or the
// write fails. A missing file is created only when a line is needed.
bool markUserDay(const std::wstring& path, CivilDate date, bool working, bool weekSaysWorking);
