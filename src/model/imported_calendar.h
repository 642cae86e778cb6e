// calendar.txt beside the settings file: the notices the user imported, one section a year, each
// opened by a comment line "# YYYY 国办发明电〔…〕N号" and holding that notice's days as day lines
// (day_lines.h), each with its holiday's name as a comment. Together with the built-in table it is China's official
// calendar as the program knows it: for a year it has a section of, it takes the table's place; a line of another year
// in a section (a make-up day in the December before) overrides the table for that date only.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/day_lines.h"
#include "model/holiday_notice.h"

struct ImportedCalendar {
    std::vector<MarkedDay> days;   // ascending, one per date: the last line for a date wins
    std::vector<int> years;        // the years of its sections, ascending
    std::vector<BadLine> badLines; // in file order
    bool unreadable = false;       // the file is there but could not be read, or is over 1 MiB
};

ImportedCalendar parseImportedCalendar(std::string_view bytes);

// "calendar.txt" in the folder of the settings file.
std::wstring importedCalendarPath(const std::wstring& settingsPath);

// The calendar of the file at `path`; empty when it is missing.
ImportedCalendar loadImportedCalendar(const std::wstring& path);

// The file's text with the notice's section in place of any earlier section of its year, or
// added among the sections in the order of their years. Every other byte stays as it was.
std::string calendarTextImporting(std::string_view text, const HolidayNotice& notice);

// Imports the notice into the file at `path` as calendarTextImporting does, through an atomic
// replace. When the file is there but cannot be read, or the write fails, it stays as it was.
enum class CalendarImport { imported, unreadable, unwritten };
CalendarImport importNotice(const std::wstring& path, const HolidayNotice& notice);

// What the imports say, as the working week asks on every frame.
struct CalendarImports {
    std::span<const MarkedDay> days;
    std::span<const int> years;
};
inline CalendarImports importsOf(const ImportedCalendar& calendar) { return {calendar.days, calendar.years}; }

// True for an official make-up working day, false for an official rest day, nothing for any other
// day: the imports first, then the built-in table for the years they do not cover.
std::optional<bool> officialWorkingDay(CalendarImports imports, int dateKey);

// Whether the built-in table or an import knows the year's arrangement.
bool calendarKnowsYear(CalendarImports imports, int year);
