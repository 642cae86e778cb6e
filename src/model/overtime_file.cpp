// overtime.txt: read line by line as the day files are; a change rewrites only running lines and
// appends, so that the user's own lines and comments stay as they were and mean what they meant.
// A file near the largest read holds some 40,000 lines: nothing here looks through all the others
// for each line.
#include "model/overtime_file.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "base/ascii_text.h"
#include "base/file_io.h"
#include "model/calendar.h"

namespace {

constexpr std::string_view runningMark = "-";
constexpr std::string_view commentMark = "# ";

// Periods are ordered by day, then by start.
std::pair<int, int> dayAndStart(const OvertimePeriod& period) { return {period.date, period.start}; }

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
    std::set<int> runningDays; // a day's first running line is its running overtime
    int number = 0;
    forEachLine(withoutByteOrderMark(bytes), [&](std::string_view line, std::string_view) {
        ++number;
        const Line read = readLine(line);
        if (read.kind == LineKind::ignored) return;
        if (read.kind == LineKind::bad || (!read.period.end && !runningDays.insert(read.period.date).second)) {
            list.badLines.push_back({number, std::string(line)});
            return;
        }
        list.periods.push_back(read.period);
    });
    // Stable, so that periods of a day that start together stay in the file's order.
    std::ranges::stable_sort(list.periods, {}, dayAndStart);
    return list;
}

std::wstring overtimePath(const std::wstring& settingsPath) { return pathBeside(settingsPath, L"overtime.txt"); }

OvertimeList loadOvertime(const std::wstring& path) { return loadDayFile(path, parseOvertime); }

std::string overtimeLineText(const OvertimePeriod& period) {
    return dateText(civilDateOfKey(period.date)) + " " + secondText(period.start) + " " +
        (period.end ? secondText(*period.end) : std::string(runningMark));
}

std::string overtimeTextWith(std::string_view text, std::span<const OvertimePeriod> ended,
                             const std::optional<OvertimePeriod>& started) {
    // Looked up by day and start; of several ends given for one line, the first.
    std::vector<OvertimePeriod> ends;
    std::ranges::copy_if(ended, std::back_inserter(ends), [](const OvertimePeriod& p) { return p.end.has_value(); });
    std::ranges::stable_sort(ends, {}, dayAndStart);
    const std::string_view body = withoutByteOrderMark(text);
    const std::string_view lineEnd = firstLineEnd(body);
    std::string result(text.substr(0, text.size() - body.size()));
    const std::size_t markSize = result.size();
    // Each day with a running line, and whether that line is ended here. A later running line of
    // the day is a bad line while the first runs and would be read as the day's running overtime
    // once it has ended, so it then becomes a comment.
    std::map<int, bool> runningDays;
    forEachLine(body, [&](std::string_view line, std::string_view ending) {
        Line read = readLine(line);
        if (read.kind == LineKind::period && !read.period.end) {
            const auto [day, first] = runningDays.try_emplace(read.period.date, false);
            if (!first) {
                if (day->second) result.append(commentMark);
            } else if (const auto end = std::ranges::lower_bound(ends, dayAndStart(read.period), {}, dayAndStart);
                       end != ends.end() && dayAndStart(*end) == dayAndStart(read.period)) {
                day->second = true;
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
