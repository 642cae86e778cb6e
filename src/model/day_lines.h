// The plain day files beside the settings file (holidays.txt, calendar.txt): one
// "YYYY-MM-DD rest" or "YYYY-MM-DD work" a line, written by the program and by hand alike. Reading
// forgives what a hand may write where the meaning is plain (the words in any letter case, a
// trailing "# comment"); everything else that is not blank or a comment is a bad line, skipped and
// reported, never a reason to stop.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/calendar.h"

// "YYYY-MM-DD".
std::string dateText(CivilDate date);

// The real date written exactly as "YYYY-MM-DD", or nothing.
std::optional<CivilDate> dateFromText(std::string_view text);

struct MarkedDay {
    int date = 0;         // dateKey form, 20261001
    bool working = false; // "work"; else "rest"
    bool operator==(const MarkedDay&) const = default;
};

// A line that is neither blank, a comment nor a day: its number from 1 and its text (without
// the line end).
struct BadLine {
    int number = 0;
    std::string text;
    bool operator==(const BadLine&) const = default;
};

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The largest day file read; a larger one counts as unreadable.
inline constexpr std::size_t largestDayFile = 1 << 20;

enum class DayLineKind { ignored, day, bad };

struct DayLine {
    DayLineKind kind = DayLineKind::ignored;
    MarkedDay day;
    std::string_view comment; // a day's trailing "# …" with the blanks before it; empty when none
};

// One line without its line end.
DayLine readDayLine(std::string_view line);

// Calls `visit(line, ending)` for every line of `text`; `ending` is "\n", "\r\n" or empty for a
// last line without one, and is not part of `line`.
template <class Visit> void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t lineFeed = text.find('\n');
        std::string_view line = text.substr(0, lineFeed);
        std::string_view ending;
        if (lineFeed != std::string_view::npos) {
            const bool carriageReturn = line.ends_with('\r');
            if (carriageReturn) line.remove_suffix(1);
            ending = text.substr(line.size(), carriageReturn ? 2 : 1);
        }
        text.remove_prefix(line.size() + ending.size());
        visit(line, ending);
    }
}

std::string_view withoutByteOrderMark(std::string_view text);

// The line end the text's first ended line has, a line feed when none has one: what a line added
// to a file ends with.
std::string_view firstLineEnd(std::string_view text);

// A day's line as the program writes it: "2026-10-01 rest".
std::string dayLineText(CivilDate date, bool working);

// The days and bad lines of a whole file: days ascending, one per date, the last line for a date
// winning; bad lines in file order.
struct DayList {
    std::vector<MarkedDay> days;
    std::vector<BadLine> badLines;
};
DayList readDayLines(std::string_view bytes);

// What reading a day file found: its bytes (none when it is missing), and whether it is there but
// could not be read or is larger than largestDayFile.
struct DayFileBytes {
    std::string bytes;
    bool unreadable = false;
};
DayFileBytes readDayFile(const std::wstring& path);

// The day file at `path` as `parse` reads its bytes, marked unreadable when it is there but could
// not be read.
template <class Parse> auto loadDayFile(const std::wstring& path, Parse parse) {
    const DayFileBytes file = readDayFile(path);
    auto read = parse(file.bytes);
    read.unreadable = file.unreadable;
    return read;
}

// Keeps the last of the days of each date, sorted by date; the order among the days of one date
// is the order they were read in.
std::vector<MarkedDay> lastDayOfEachDate(std::vector<MarkedDay> days);
