// overtime.txt: read line by line as the day files are; a change rewrites only the running lines
// and appends, so that the user's own lines and comments stay as they were.
#include "model/overtime_file.h"

#include <algorithm>

#include "base/ascii_text.h"
#include "base/file_io.h"
#include "model/calendar.h"

namespace {

constexpr std::string_view runningMark = "-";

// Seconds after midnight of exactly "HH:MM:SS"; 24:00:00 when `midnightAllowed`.
std::optional<int> secondOfText(std::string_view text, bool midnightAllowed) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const auto hours = smallDigitsValue(text.substr(0, 2));
    const auto minutes = smallDigitsValue(text.substr(3, 2));
    const auto seconds = smallDigitsValue(text.substr(6, 2));
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59) return std::nullopt;
    const int second = *hours * 3600 + *minutes * 60 + *seconds;
    if (*hours > 24 || second > secondsPerDay || (second == secondsPerDay && !midnightAllowed)) return std::nullopt;
    return second;
}

std::string secondText(int second) {
    return paddedDigits(second / 3600, 2) + ":" + paddedDigits(second / 60 % 60, 2) + ":" +
        paddedDigits(second % 60, 2);
}

// The line's next blank-separated word, taken off its front.
std::string_view nextWord(std::string_view& line) {
    line = trimmed(line);
    std::size_t end = 0;
    while (end < line.size() && !isBlank(line[end])) ++end;
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

enum class LineKind { ignored, period, bad };

struct Line {
    LineKind kind = LineKind::ignored;
    OvertimePeriod period;
};

Line readLine(std::string_view line) {
    while (line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
    line = trimmed(line);
    if (line.empty() || line.front() == '#') return {};
    const Line bad{LineKind::bad, {}};
    const std::string_view day = nextWord(line);
    const std::string_view from = nextWord(line);
    const std::string_view to = nextWord(line);
    if (!trimmed(line).empty()) return bad;
    const auto date = dateFromText(day);
    const auto start = secondOfText(from, false);
    if (!date || !start) return bad;
    OvertimePeriod period{dateKey(*date), *start, std::nullopt};
    if (to != runningMark) {
        period.end = secondOfText(to, true);
        if (!period.end || *period.end <= *start) return bad;
    }
    return {LineKind::period, period};
}

} // namespace

OvertimeList parseOvertime(std::string_view bytes) {
    OvertimeList list;
    int number = 0;
    forEachLine(withoutByteOrderMark(bytes), [&](std::string_view line, std::string_view) {
        ++number;
        const Line read = readLine(line);
        if (read.kind == LineKind::ignored) return;
        const bool secondRunning = read.kind == LineKind::period && !read.period.end &&
            std::ranges::any_of(list.periods,
                                [&](const OvertimePeriod& p) { return !p.end && p.date == read.period.date; });
        if (read.kind == LineKind::bad || secondRunning) {
            list.badLines.push_back({number, std::string(line)});
            return;
        }
        // Kept in order as they come: a file holds a few periods a day.
        const auto later = std::ranges::find_if(list.periods, [&](const OvertimePeriod& p) {
            return p.date > read.period.date || (p.date == read.period.date && p.start > read.period.start);
        });
        list.periods.insert(later, read.period);
    });
    return list;
}

std::wstring overtimePath(const std::wstring& settingsPath) { return pathBeside(settingsPath, L"overtime.txt"); }

OvertimeList loadOvertime(const std::wstring& path) {
    const DayFileBytes file = readDayFile(path);
    OvertimeList read = parseOvertime(file.bytes);
    read.unreadable = file.unreadable;
    return read;
}

std::string overtimeLineText(const OvertimePeriod& period) {
    return dateText(civilDateOfKey(period.date)) + " " + secondText(period.start) + " " +
        (period.end ? secondText(*period.end) : std::string(runningMark));
}

std::string overtimeTextWith(std::string_view text, std::span<const OvertimePeriod> ended,
                             const std::optional<OvertimePeriod>& started) {
    const std::string_view body = withoutByteOrderMark(text);
    const std::string_view lineEnd = firstLineEnd(body);
    std::string result(text.substr(0, text.size() - body.size()));
    const std::size_t markSize = result.size();
    std::vector<int> runningDays; // a second running line of a day is a bad line, and stays as it is
    forEachLine(body, [&](std::string_view line, std::string_view ending) {
        Line read = readLine(line);
        if (read.kind == LineKind::period && !read.period.end &&
            std::ranges::find(runningDays, read.period.date) == runningDays.end()) {
            runningDays.push_back(read.period.date);
            const auto end = std::ranges::find_if(ended, [&](const OvertimePeriod& p) {
                return p.date == read.period.date && p.start == read.period.start && p.end;
            });
            if (end != ended.end()) {
                read.period.end = std::max(*end->end, read.period.start + 1);
                result.append(overtimeLineText(read.period)).append(ending);
                return;
            }
        }
        result.append(line).append(ending);
    });
    if (started) {
        if (result.size() > markSize && !result.ends_with('\n')) result += lineEnd;
        result.append(overtimeLineText(*started)).append(lineEnd);
    }
    return result;
}

bool rewriteOvertime(const std::wstring& path, std::span<const OvertimePeriod> ended,
                     const std::optional<OvertimePeriod>& started) {
    const DayFileBytes file = readDayFile(path);
    if (file.unreadable) return false;
    const std::string next = overtimeTextWith(file.bytes, ended, started);
    if (next == file.bytes) return true;
    return replaceFileAtomically(path, next);
}
