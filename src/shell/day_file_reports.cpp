#include "shell/day_file_reports.h"

#include <algorithm>

#include "base/unicode_text.h"
#include "model/cn_holidays.h"

namespace {

// A skipped line is shown up to this many characters, as the working-week window's boxes hold them.
constexpr std::size_t shownCharacters = 60;

std::wstring dayFileLines(std::wstring_view file, const std::vector<BadLine>& lines, std::size_t room) {
    return skippedLinesText(file, lines.size(), room, [&](std::size_t i) {
        return filledText(TextKey::skippedLine,
                          {wideDecimal(lines[i].number), shortenedLine(lines[i].text, shownCharacters)});
    });
}

} // namespace

std::wstring shortenedLine(const std::string& bytes, std::size_t most) {
    const std::size_t cut = std::min(bytes.size(), 4 * most);
    std::wstring text = wideOfUtf8(std::string_view(bytes).substr(0, cut));
    if (text.size() > most || bytes.size() > cut) {
        text.resize(std::min(text.size(), most));
        text += shownText(TextKey::cutMark);
    }
    return text;
}

std::wstring calendarYearsText(CalendarImports imports, int thisYear) {
    const CalendarYears years = officialCalendarYears();
    std::wstring text = filledText(TextKey::builtInYears, {wideDecimal(years.first), wideDecimal(years.last)});
    if (!imports.years.empty()) {
        std::wstring imported;
        for (const int year : imports.years) {
            if (!imported.empty()) imported += shownText(TextKey::listJoiner);
            imported += wideDecimal(year);
        }
        text += filledText(TextKey::importedYears, {imported});
    }
    text += shownText(TextKey::otherYears);
    if (!calendarKnowsYear(imports, thisYear))
        text += L"\r\n" + filledText(TextKey::thisYearUnknown, {wideDecimal(thisYear)});
    return text;
}

std::wstring userDaysReport(const UserDays& read, bool present, std::size_t room) {
    if (read.unreadable) return std::wstring(shownText(TextKey::userDaysUnreadable));
    if (!present) return std::wstring(shownText(TextKey::userDaysMissing));
    if (read.badLines.empty()) return std::wstring(shownText(TextKey::userDaysAllRead));
    return dayFileLines(L"", read.badLines, room);
}

std::wstring calendarFileReport(const ImportedCalendar& read, bool present) {
    if (read.unreadable) return std::wstring(shownText(TextKey::calendarUnreadable));
    if (!present) return L"";
    if (read.badLines.empty()) return std::wstring(shownText(TextKey::calendarKept));
    return dayFileLines(L"calendar.txt", read.badLines, 1);
}

std::wstring overtimeFileReport(const OvertimeList& read, std::size_t room) {
    if (read.unreadable) return std::wstring(shownText(TextKey::overtimeUnreadable));
    if (read.badLines.empty()) return L"";
    return dayFileLines(L"overtime.txt", read.badLines, room);
}
