// overtime.txt beside the settings file: one line a period of overtime, written by the program
// when the user starts and ends one from the menu, and readable by hand:
//   2026-10-01 19:30:00 21:15:00     a period of 1 October, from 19:30 to 21:15
//   2026-10-01 22:00:00 -            one that runs (it ends by itself: see working_week.h)
// The end is on the day it started; 24:00:00 is that day's midnight. Reading never fails: a bad
// line is skipped and reported like those of holidays.txt.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/day_lines.h"

inline constexpr int secondsPerDay = 86400;

struct OvertimePeriod {
    int date = 0;           // the day it started on, dateKey form (20261001)
    int start = 0;          // seconds after that day's Beijing midnight
    std::optional<int> end; // seconds after the same midnight, up to secondsPerDay; nothing while it runs
    bool operator==(const OvertimePeriod&) const = default;
};

struct OvertimeList {
    std::vector<OvertimePeriod> periods; // ascending by day, then by start
    std::vector<BadLine> badLines;       // in file order
    bool unreadable = false;             // the file is there but could not be read, or is over 1 MiB
};

// Blank lines, "#" lines, a byte-order mark and carriage returns are accepted as in the day files.
// Bad: anything not of the two forms, a time that is no time, an end not after its start, and a
// running line for a day that already has one.
OvertimeList parseOvertime(std::string_view bytes);

// "overtime.txt" in the folder of the settings file.
std::wstring overtimePath(const std::wstring& settingsPath);

// The periods of the file at `path`; none when it is missing.
OvertimeList loadOvertime(const std::wstring& path);

// A period's line as the program writes it, without its line end.
std::string overtimeLineText(const OvertimePeriod& period);

// The file's text with the running lines of `ended` (matched by day and start) given their ends,
// then `started` added as a line of its own when given. A day's other running lines, bad lines
// while its first runs, become comments ("# " before them) once it has ended, so that none of
// them starts to run. Every other byte stays as it was; an added line ends the way the file's
// lines end.
std::string overtimeTextWith(std::string_view text, std::span<const OvertimePeriod> ended,
                             const std::optional<OvertimePeriod>& started);

// The same done to the file at `path` through an atomic replace. False, with the file as it was,
// when it is there but cannot be read or the write fails.
bool rewriteOvertime(const std::wstring& path, std::span<const OvertimePeriod> ended,
                     const std::optional<OvertimePeriod>& started);
