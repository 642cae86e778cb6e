// Reading and writing the lines of the day files. A line's meaning depends on its own bytes
// only, never on where it stands in the file, so that rewriting one line of a file can never
// change what another line says.
#include "model/day_lines.h"

#include <algorithm>
#include <optional>

#include "base/ascii_text.h"
#include "base/file_io.h"

namespace {

constexpr std::string_view restWord = "rest";
constexpr std::string_view workWord = "work";

// A byte-order mark opens a file, and opens a line where two files were joined. (Blanks around a
// line are those of ascii_text.h, stray carriage returns among them: a line that ends in two of them
// means what it says.)
std::string_view withoutLeadingMarks(std::string_view line) {
    while (line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
    return line;
}

bool equalIgnoringCase(std::string_view text, std::string_view lowercase) {
    return text.size() == lowercase.size() && std::ranges::equal(text, lowercase, [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

} // namespace

std::string dateText(CivilDate date) {
    return paddedDigits(date.year, 4) + "-" + paddedDigits(date.month, 2) + "-" + paddedDigits(date.day, 2);
}

std::optional<CivilDate> dateFromText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = smallDigitsValue(text.substr(0, 4));
    const auto month = smallDigitsValue(text.substr(5, 2));
    const auto day = smallDigitsValue(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const CivilDate date{*year, *month, *day};
    if (!isRealDate(date)) return std::nullopt;
    return date;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return text;
}

std::string_view firstLineEnd(std::string_view text) {
    const std::size_t lineFeed = text.find('\n');
    if (lineFeed == std::string_view::npos) return "\n";
    return lineFeed > 0 && text[lineFeed - 1] == '\r' ? "\r\n" : "\n";
}

DayLine readDayLine(std::string_view line) {
    line = trimmed(withoutLeadingMarks(trimmed(line)));
    if (line.empty() || line.front() == '#') return {};
    const DayLine bad{DayLineKind::bad, {}, {}};
    const auto date = dateFromText(line.substr(0, std::min<std::size_t>(line.size(), 10)));
    if (!date || line.size() < 11 || !isBlank(line[10])) return bad;
    const std::string_view afterDate = trimmed(line.substr(10));
    const std::size_t wordEnd = std::min(afterDate.find_first_of(" \t\r#"), afterDate.size());
    const std::string_view word = afterDate.substr(0, wordEnd);
    const std::string_view comment = afterDate.substr(wordEnd);
    if (!trimmed(comment).empty() && trimmed(comment).front() != '#') return bad;
    const bool working = equalIgnoringCase(word, workWord);
    if (!working && !equalIgnoringCase(word, restWord)) return bad;
    return {DayLineKind::day, {dateKey(*date), working}, comment};
}

std::string dayLineText(CivilDate date, bool working) {
    std::string line = dateText(date);
    line += ' ';
    line += working ? workWord : restWord;
    return line;
}

std::vector<MarkedDay> lastDayOfEachDate(std::vector<MarkedDay> days) {
    // Stable, so that among the lines of one date the last stays last and is the one kept.
    std::ranges::stable_sort(days, {}, &MarkedDay::date);
    std::vector<MarkedDay> unique;
    for (const MarkedDay& day : days) {
        if (!unique.empty() && unique.back().date == day.date)
            unique.back() = day;
        else
            unique.push_back(day);
    }
    return unique;
}

DayList readDayLines(std::string_view bytes) {
    DayList result;
    int number = 0;
    forEachLine(withoutByteOrderMark(bytes), [&](std::string_view line, std::string_view) {
        ++number;
        const DayLine read = readDayLine(line);
        if (read.kind == DayLineKind::day) result.days.push_back(read.day);
        if (read.kind == DayLineKind::bad) result.badLines.push_back({number, std::string(line)});
    });
    result.days = lastDayOfEachDate(std::move(result.days));
    return result;
}

DayFileBytes readDayFile(const std::wstring& path) {
    if (auto bytes = readSmallFile(path, largestDayFile)) return {std::move(*bytes), false};
    return {{}, entryKind(path) != EntryKind::nothing};
}
