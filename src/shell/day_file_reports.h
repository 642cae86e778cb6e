// What the program says of the files beside the settings file as it last read them: the calendar's
// years, and for holidays.txt, calendar.txt, overtime.txt and history.txt whether they could be
// read and which lines were skipped. Portable text decisions for the windows that show them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "base/decimal_text.h"
#include "model/imported_calendar.h"
#include "model/overtime_file.h"
#include "model/texts.h"
#include "model/user_days.h"

// A line of a file as the user wrote it, at most `most` characters, what is cut ending in the cut
// mark; bytes that are not UTF-8 show as U+FFFD.
std::wstring shortenedLine(const std::string& bytes, std::size_t most);

// The `count` skipped lines after a first line that counts them (`file`'s, or with no name the
// file's the box is about), as many as `room` lines hold; past that, the last place says how many
// more there are. `lineText(i)` is the i-th skipped line as it is shown.
template <class LineText>
std::wstring skippedLinesText(std::wstring_view file, std::size_t count, std::size_t room, LineText&& lineText) {
    std::wstring text = file.empty() ? filledText(TextKey::skippedLinesHere, {wideDecimal(count)})
                                     : filledText(TextKey::skippedLinesIn, {file, wideDecimal(count)});
    const std::size_t listed = count <= room ? count : room - 1;
    for (std::size_t i = 0; i < listed; ++i) text += L"\r\n" + lineText(i);
    if (listed < count) text += L"\r\n" + filledText(TextKey::moreSkippedLines, {wideDecimal(count - listed)});
    return text;
}

// Which years the calendar knows, and a second line when this year is none of them.
std::wstring calendarYearsText(CalendarImports imports, int thisYear);

// What became of holidays.txt: missing, unreadable, every line taken, or the lines skipped, as
// many as `room` lines hold.
std::wstring userDaysReport(const UserDays& read, bool present, std::size_t room);

// What became of calendar.txt, the imported notices: nothing to say while there is none; its
// skipped lines on one line.
std::wstring calendarFileReport(const ImportedCalendar& read, bool present);

// What became of overtime.txt: nothing to say while every line was taken.
std::wstring overtimeFileReport(const OvertimeList& read, std::size_t room);
