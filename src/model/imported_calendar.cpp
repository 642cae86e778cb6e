// calendar.txt: read as every day file is, its section lines telling which years it covers;
// written a whole section at a time.
#include "model/imported_calendar.h"

#include <algorithm>

#include "base/ascii_text.h"
#include "base/file_io.h"
#include "model/cn_holidays.h"

namespace {

// The year of a section's opening line "# YYYY …", four digits and no fewer: any other line, "# 3"
// among them, is a comment. A carriage return may end the year, as it does a last line that has
// no line feed.
std::optional<int> sectionYear(std::string_view line) {
    line = withoutByteOrderMark(line);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    constexpr std::size_t yearDigits = 4;
    if (leadingDigits(line) != yearDigits) return std::nullopt;
    if (line.size() > yearDigits && line[yearDigits] != ' ' && line[yearDigits] != '\t' && line[yearDigits] != '\r') {
        return std::nullopt;
    }
    return smallDigitsValue(line.substr(0, yearDigits));
}

std::string sectionHeading(const HolidayNotice& notice) {
    std::string heading = "# " + paddedDigits(notice.year, 4);
    if (!notice.documentNumber.empty()) heading += " " + notice.documentNumber;
    return heading;
}

} // namespace

ImportedCalendar parseImportedCalendar(std::string_view bytes) {
    DayList read = readDayLines(bytes);
    ImportedCalendar calendar{std::move(read.days), {}, std::move(read.badLines), false};
    forEachLine(withoutByteOrderMark(bytes), [&](std::string_view line, std::string_view) {
        if (const auto year = sectionYear(line)) calendar.years.push_back(*year);
    });
    std::ranges::sort(calendar.years);
    calendar.years.erase(std::unique(calendar.years.begin(), calendar.years.end()), calendar.years.end());
    return calendar;
}

std::wstring importedCalendarPath(const std::wstring& settingsPath) {
    return pathBeside(settingsPath, L"calendar.txt");
}

ImportedCalendar loadImportedCalendar(const std::wstring& path) { return loadDayFile(path, parseImportedCalendar); }

std::string calendarTextImporting(std::string_view text, const HolidayNotice& notice) {
    const std::string_view body = withoutByteOrderMark(text);
    std::string_view lineEnd = "\n";
    bool lineEndSeen = false;
    forEachLine(body, [&](std::string_view, std::string_view ending) {
        if (!lineEndSeen && !ending.empty()) {
            lineEnd = ending;
            lineEndSeen = true;
        }
    });
    std::string section = sectionHeading(notice);
    section += lineEnd;
    // Each day names its holiday in a comment, for whoever opens the file.
    for (const NoticeDay& day : noticeDays(notice)) {
        section.append(dayLineText(civilDateOfKey(day.day.date), day.day.working)).append(" # ").append(day.holiday);
        section.append(lineEnd);
    }

    // Lines before the first section stay first; the sections of the notice's year go, and the new
    // one stands where the first of them stood, or before the first section of a later year.
    const std::size_t markSize = text.size() - body.size();
    std::string result(text.substr(0, markSize));
    const auto addSection = [&] {
        if (result.size() > markSize && !result.ends_with('\n')) result += lineEnd;
        result += section;
    };
    std::optional<int> current;
    bool placed = false;
    forEachLine(body, [&](std::string_view line, std::string_view ending) {
        if (const auto year = sectionYear(line)) {
            current = year;
            if (!placed && *year >= notice.year) {
                addSection();
                placed = true;
            }
        }
        if (current != notice.year) result.append(line).append(ending);
    });
    if (!placed) addSection();
    return result;
}

CalendarImport importNotice(const std::wstring& path, const HolidayNotice& notice) {
    const DayFileBytes file = readDayFile(path);
    if (file.unreadable) return CalendarImport::unreadable;
    if (!replaceFileAtomically(path, calendarTextImporting(file.bytes, notice))) return CalendarImport::unwritten;
    return CalendarImport::imported;
}

std::optional<bool> officialWorkingDay(CalendarImports imports, int dateKey) {
    const auto found = std::ranges::lower_bound(imports.days, dateKey, {}, &MarkedDay::date);
    if (found != imports.days.end() && found->date == dateKey) return found->working;
    if (std::ranges::binary_search(imports.years, dateKey / 10000)) return std::nullopt;
    return officialWorkingDay(dateKey);
}

bool calendarKnowsYear(CalendarImports imports, int year) {
    const CalendarYears table = officialCalendarYears();
    return (year >= table.first && year <= table.last) || std::ranges::binary_search(imports.years, year);
}
